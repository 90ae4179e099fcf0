// ActionInterval: a change spread over a duration.
//
// Each step adds the frame's dt to the elapsed time and sets the state at
// the progress elapsed / duration. The first step already counts its whole
// dt, so a 1.0 s action started before frame 1 ends in frame 60 at 1/60 s a
// frame. The step that reaches the end sets progress exactly 1, so "to"
// actions land exactly on their value; a zero-length action completes in its
// first step. Subclasses say what a progress means in `update(t)`.
#pragma once

#include <algorithm>

#include "engine/actions/action.h"

namespace engine {

class ActionInterval : public FiniteTimeAction {
public:
    double getElapsed() const { return elapsed_; }
    void startWithTarget(Node* target) override;
    double advance(double dt) override { return advanceWith(dt, [this](double t) { update(t); }); }

protected:
    explicit ActionInterval(double duration) : FiniteTimeAction(duration) {}

    // The step, with the update to call: a final class hands its own, which
    // then runs without a virtual call (this runs for every node, every frame).
    template <typename Update>
    double advanceWith(double dt, Update&& update) {
        if (done_) return dt;
        elapsed_ += dt;
        if (elapsed_ + kActionTimeEpsilon >= duration_) {
            done_ = true;
            const double leftover = elapsed_ - duration_;
            update(1.0);
            return leftover;
        }
        update(std::clamp(elapsed_ / duration_, 0.0, 1.0));
        return 0.0;
    }

    double elapsed_ = 0.0;
};

// Waits; changes nothing.
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(double duration);

protected:
    explicit DelayTime(double duration) : ActionInterval(duration) {}
};

}  // namespace engine
