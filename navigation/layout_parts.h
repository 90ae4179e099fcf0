// The parts the parent area's layout tables are made of: a picture with its
// place; their bounces and wobbles are every screen's scale steps
// (core/scale_steps.h).
#pragma once

#include "core/scale_steps.h"
#include "core/screen_kit.h"
#include "engine/base/types.h"

namespace navigation {

// A texture-pack frame and where it stands.
using screen_kit::Picture;

}  // namespace navigation
