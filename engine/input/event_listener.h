// EventListener: the common part of touch and keyboard listeners.
//
// A listener is registered with the EventDispatcher either for a node
// (scene-graph priority: it hears input while the node is in the running
// scene and not paused, in the order the node is drawn, front first) or with
// a fixed priority (no node; it always hears input while the dispatcher is
// enabled). The dispatcher retains a registered listener until it is removed
// or its node is cleaned up. A disabled listener keeps its registration but
// is passed over.
#pragma once

#include "engine/base/ref.h"

namespace engine {

class Node;

class EventListener : public Ref {
public:
    enum class Type { TouchOneByOne, Keyboard };

    Type getType() const { return type_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    bool isRegistered() const { return registered_; }
    // The node of a scene-graph listener; null for fixed-priority or removed listeners.
    Node* getAssociatedNode() const { return node_; }
    bool hasFixedPriority() const { return hasFixedPriority_; }
    int getFixedPriority() const { return fixedPriority_; }

protected:
    explicit EventListener(Type type) : type_(type) {}

private:
    friend class EventDispatcher;
    Type type_;
    bool enabled_ = true;
    bool paused_ = false;
    bool registered_ = false;
    bool hasFixedPriority_ = false;
    Node* node_ = nullptr;
    int fixedPriority_ = 0;
    unsigned long long registrationOrder_ = 0;
};

}  // namespace engine
