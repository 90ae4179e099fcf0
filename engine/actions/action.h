// Action: something that changes a node over virtual time.
//
// The action manager starts an action on its target (`startWithTarget`), then
// calls `step(dt)` once per frame until `isDone()`, then `stop()`. Time is in
// seconds of the director's virtual clock, as double, so long timelines stay
// exact. A started action is its own handle: `Node::stopAction(action)` stops
// it alone, and stopping one that has finished does nothing.
//
// `FiniteTimeAction` is an action with a known length. Its `advance(dt)`
// reports the part of dt it did not need once it is done, so a sequence or a
// repeat carries that time into its next step within the same frame and long
// timelines do not drift. Anything due within `kActionTimeEpsilon` of a frame
// boundary happens in that frame (1/60 s summed 60 times is not exactly 1.0).
//
// A callback inside an action may stop that action, or stop it and start it
// again; every start and stop changes `getRunGeneration()`, which composites
// check after each part so they never go on with a run that has ended.
#pragma once

#include "engine/base/ref.h"

namespace engine {

class Node;

constexpr double kActionTimeEpsilon = 1e-7;

class Action : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    virtual void startWithTarget(Node* target);
    virtual void stop();
    virtual bool isDone() const { return true; }
    // Advance by dt seconds of virtual time.
    virtual void step(double dt);
    // step(dt), then isDone(): the one call the action manager makes per
    // action and frame (kinds that know the answer skip the second call).
    virtual bool stepFrame(double dt) {
        step(dt);
        return isDone();
    }
    // Set the state at progress t: 0 at the start, 1 at the end (an eased
    // progress may overshoot either end).
    virtual void update(double t);

    Node* getTarget() const { return target_; }
    Node* getOriginalTarget() const { return originalTarget_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    unsigned long long getRunGeneration() const { return runGeneration_; }

protected:
    Action() = default;

    // First, so it fills the padding after the reference count: every action
    // object is a few bytes smaller, and a frame walks thousands of them.
    int tag_ = INVALID_TAG;
    Node* target_ = nullptr;
    Node* originalTarget_ = nullptr;

private:
    unsigned long long runGeneration_ = 0;
};

class FiniteTimeAction : public Action {
public:
    double getDuration() const { return duration_; }
    bool isDone() const final { return done_; }
    void startWithTarget(Node* target) override;
    void step(double dt) final { advance(dt); }
    bool stepFrame(double dt) final {
        advance(dt);
        return done_;
    }
    // Advances by dt. While the action runs this returns 0; in the step that
    // completes it, the time left over after its end (within the epsilon it
    // may be slightly negative, which keeps later steps on the exact clock).
    virtual double advance(double dt) = 0;

protected:
    explicit FiniteTimeAction(double duration);

    double duration_ = 0.0;
    bool done_ = false;
};

}  // namespace engine
