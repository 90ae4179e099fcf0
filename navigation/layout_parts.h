// The parts the parent area's layout tables are made of: a picture with its
// place; their bounces and wobbles are every screen's scale steps
// (core/scale_steps.h).
#pragma once

#include "core/scale_steps.h"
#include "engine/base/types.h"

namespace navigation {

// A texture-pack frame and where it stands.
struct Picture {
    const char* name;
    engine::Vec2 place;
};

}  // namespace navigation
