// Action: something that changes a node over virtual time.
//
// The action manager starts an action on its target (`startWithTarget`), then
// calls `step(dt)` once per frame until `isDone()`, then `stop()`. Time is in
// seconds (double, to keep long timelines exact). A started action is also
// its own handle: `Node::stopAction(action)` stops it alone.
#pragma once

#include "engine/base/ref.h"

namespace engine {

class Node;

class Action : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    virtual void startWithTarget(Node* target);
    virtual void stop();
    virtual bool isDone() const { return true; }
    // Advance by dt seconds of virtual time.
    virtual void step(double dt) {}
    // Set the state at progress t in [0, 1].
    virtual void update(float t) {}

    Node* getTarget() const { return target_; }
    Node* getOriginalTarget() const { return originalTarget_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }

protected:
    Action() = default;

    Node* target_ = nullptr;
    Node* originalTarget_ = nullptr;
    int tag_ = INVALID_TAG;
};

}  // namespace engine
