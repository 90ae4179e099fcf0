// Event: what a listener is told about besides the touch or key itself.
//
// The dispatcher makes one Event per delivery round. The current target is
// the node whose listener is being called (null for fixed-priority
// listeners). A listener that calls stopPropagation() keeps the event from
// the listeners after it in this round.
#pragma once

namespace engine {

class Node;

class Event {
public:
    enum class Type { Touch, Keyboard };

    explicit Event(Type type) : type_(type) {}

    Type getType() const { return type_; }
    Node* getCurrentTarget() const { return currentTarget_; }
    void setCurrentTarget(Node* node) { currentTarget_ = node; }
    void stopPropagation() { stopped_ = true; }
    bool isStopped() const { return stopped_; }

private:
    Type type_;
    Node* currentTarget_ = nullptr;
    bool stopped_ = false;
};

}  // namespace engine
