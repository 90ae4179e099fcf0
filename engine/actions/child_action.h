// ChildAction: one part of a composite action (a sequence's step, a spawn's
// part, the action a repeat runs round after round).
//
// The rule every composite keeps lives here: a round starts the child when it
// is not running, advances it, gives up at once when a callback inside it
// stopped (or restarted) the composite, and stops the child as soon as it is
// done, so its next round starts it afresh.
#pragma once

#include "engine/actions/action.h"
#include "engine/base/ref.h"

namespace engine {

class ChildAction {
public:
    enum class Round {
        Ended,          // the child is done and stopped; `time` holds what it left over
        Running,        // the child goes on in the next frame
        ParentStopped,  // the composite's run ended inside the child: do nothing more
    };

    explicit ChildAction(FiniteTimeAction* action) : action_(action) {}

    FiniteTimeAction* get() const { return action_.get(); }
    FiniteTimeAction* operator->() const { return action_.get(); }
    bool running() const { return running_; }

    void start(Node* target) {
        running_ = true;
        action_->startWithTarget(target);
    }
    // Stops the child if it runs (the composite is stopped).
    void stop() {
        if (!running_) return;
        running_ = false;
        action_->stop();
    }
    // Forgets a run without stopping it (the composite starts again).
    void forget() { running_ = false; }

    // Runs one round of `time` seconds for `parent`, whose run was `parentRun` when its step began.
    Round run(const Action& parent, unsigned long long parentRun, Node* target, double& time) {
        if (!running_) start(target);
        time = action_->advance(time);
        if (parent.getRunGeneration() != parentRun) return Round::ParentStopped;
        if (!action_->isDone()) return Round::Running;
        running_ = false;
        action_->stop();
        return Round::Ended;
    }

private:
    RefPtr<FiniteTimeAction> action_;
    bool running_ = false;
};

}  // namespace engine
