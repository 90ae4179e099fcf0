// The parts the parent area's layout tables are made of: a picture with its
// place, and bounces and wobbles (a button scaled through a few sizes, one
// after the other, each reached in its own time), which scaleSequence turns
// into one action.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "engine/actions/actions.h"
#include "engine/base/types.h"

namespace navigation {

// A texture-pack frame and where it stands.
struct Picture {
    const char* name;
    engine::Vec2 place;
};

struct ScaleStep {
    float scale;
    float seconds;
};

// The steps in order, as one sequence (its length is the sum of the steps).
template <std::size_t N>
engine::FiniteTimeAction* scaleSequence(const std::array<ScaleStep, N>& steps) {
    std::vector<engine::FiniteTimeAction*> scalings;
    scalings.reserve(N);
    for (const ScaleStep& step : steps) scalings.push_back(engine::ScaleTo::create(step.seconds, step.scale));
    return engine::Sequence::create(scalings);
}

template <std::size_t N>
constexpr float lengthOf(const std::array<ScaleStep, N>& steps) {
    float total = 0;
    for (const ScaleStep& step : steps) total += step.seconds;
    return total;
}

}  // namespace navigation
