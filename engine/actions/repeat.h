// Repeat and RepeatForever: an action run again and again.
//
// Each round starts the inner action afresh (its instant steps run every
// round, a move-by moves from where the node is). The time left over when a
// round ends inside a frame goes into the next round at once, so rounds do
// not drift. `Repeat` runs n rounds; `RepeatForever` never ends on its own
// and so cannot be a step of a sequence or a part of a spawn. An inner
// action of no length repeats once per frame.
#pragma once

#include "engine/actions/action.h"
#include "engine/actions/child_action.h"

namespace engine {

class Repeat : public FiniteTimeAction {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned int times);

    FiniteTimeAction* getInnerAction() const { return inner_.get(); }
    unsigned int getTimes() const { return times_; }
    void startWithTarget(Node* target) override;
    void stop() override;
    double advance(double dt) override;

protected:
    Repeat(FiniteTimeAction* action, unsigned int times);

private:
    ChildAction inner_;
    unsigned int times_;
    unsigned int round_ = 0;
};

class RepeatForever : public Action {
public:
    static RepeatForever* create(FiniteTimeAction* action);

    FiniteTimeAction* getInnerAction() const { return inner_.get(); }
    bool isDone() const override { return false; }
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(double dt) override;

protected:
    explicit RepeatForever(FiniteTimeAction* action) : inner_(action) {}

private:
    // Rounds after one that ended in this frame's step, with the time it left.
    __attribute__((noinline)) void nextRounds(unsigned long long run, double time);

    ChildAction inner_;
};

}  // namespace engine
