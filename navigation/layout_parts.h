// The parts the parent area's layout tables are made of: a picture with its
// place, and bounces and wobbles (a button scaled through a few sizes, one
// after the other, each reached in its own time), which scaleSequence turns
// into one action.
#pragma once

#include <array>
#include <cstddef>

#include "core/scale_steps.h"
#include "engine/base/types.h"

namespace navigation {

// A texture-pack frame and where it stands.
struct Picture {
    const char* name;
    engine::Vec2 place;
};

// The steps and their sequence are every screen's (core/scale_steps.h).
using ::ScaleStep;
using ::scaleSequence;

template <std::size_t N>
constexpr float lengthOf(const std::array<ScaleStep, N>& steps) {
    float total = 0;
    for (const ScaleStep& step : steps) total += step.seconds;
    return total;
}

}  // namespace navigation
