// ActionInterval: a change spread over a duration.
//
// Each step adds the frame's dt to the elapsed time and sets the state at
// the progress elapsed / duration. The first step already counts its whole
// dt, so a 1.0 s action started before frame 1 ends in frame 60 at 1/60 s a
// frame. The step that reaches the end sets progress exactly 1, so "to"
// actions land exactly on their value; a zero-length action completes in its
// first step. Subclasses say what a progress means in `update(t)`.
#pragma once

#include "engine/actions/action.h"

namespace engine {

class ActionInterval : public FiniteTimeAction {
public:
    double getElapsed() const { return elapsed_; }
    void startWithTarget(Node* target) override;
    double advance(double dt) override;

protected:
    explicit ActionInterval(double duration) : FiniteTimeAction(duration) {}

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
