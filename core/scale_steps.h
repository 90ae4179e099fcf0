// A node scaled through a few sizes, one after the other, each reached in its
// own time: the bounce of a pressed button on every screen, and the other
// bounces and wobbles the layout tables hold.
#pragma once

#include <array>
#include <cstddef>
#include <functional>

namespace engine {
class Sequence;
}  // namespace engine

struct ScaleStep {
    float scale;
    double seconds;
};

// The steps in order, then `then` when given, as one sequence (its length is
// the sum of the steps).
engine::Sequence* scaleSequence(const ScaleStep* steps, std::size_t count, const std::function<void()>& then = nullptr);

template <std::size_t N>
engine::Sequence* scaleSequence(const std::array<ScaleStep, N>& steps, const std::function<void()>& then = nullptr) {
    return scaleSequence(steps.data(), N, then);
}

// A pressed button: 1.3, 0.5, 1.0, 0.7 and 1.0, in 0.5 s.
constexpr std::array<ScaleStep, 5> kButtonBounce{{{1.3f, 0.15}, {0.5f, 0.1}, {1.0f, 0.1}, {0.7f, 0.075}, {1.0f, 0.075}}};
constexpr double kButtonBounceSeconds = 0.5;

inline engine::Sequence* buttonBounce(const std::function<void()>& then = nullptr) {
    return scaleSequence(kButtonBounce, then);
}
