// Sequence: steps run one after the other.
//
// A step starts when the sequence reaches it (a move-to takes its change
// from where the node is then). When a step ends inside a frame, the rest of
// that frame's time goes on into the next step at once, so a long timeline
// lands every step in the frame where the clock crosses its time, and
// instant steps at a boundary run in that frame, in order. The sequence's
// length is the sum of its steps; it ends when its last step ends.
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/actions/action.h"
#include "engine/actions/child_action.h"

namespace engine {

class Sequence : public FiniteTimeAction {
public:
    // Null steps are left out (with a log line).
    static Sequence* create(std::initializer_list<FiniteTimeAction*> steps);
    static Sequence* create(const std::vector<FiniteTimeAction*>& steps);

    std::size_t getStepCount() const { return steps_.size(); }
    void startWithTarget(Node* target) override;
    void stop() override;
    double advance(double dt) override;

protected:
    explicit Sequence(const std::vector<FiniteTimeAction*>& steps);

private:
    std::vector<ChildAction> steps_;
    std::size_t current_ = 0;
};

}  // namespace engine
