// ActionManager: runs every node's actions, once per frame.
//
// A target's actions update in the order they were started. While a target
// has actions it is retained, so an action can never outlive its node's
// memory. Removing actions during an update (from a callback inside an action,
// or by removing the node) is safe: the removed actions are stopped at once
// and never stepped again.
#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace engine {

class Action;
class Node;

class ActionManager {
public:
    ActionManager();
    ~ActionManager();

    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeAllActionsFromTarget(const Node* target);
    void removeActionByTag(int tag, const Node* target);
    void removeAllActionsByTag(int tag, const Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    std::size_t getNumberOfRunningActions() const;

    void pauseTarget(const Node* target);
    void resumeTarget(const Node* target);
    bool isTargetPaused(const Node* target) const;

    void update(double dt);

private:
    struct Entry {
        Node* target = nullptr;
        std::vector<Action*> actions;  // null slots are removed actions
        bool paused = false;
        unsigned long long order = 0;
    };

    Entry* entryFor(const Node* target) const;
    void releaseEntryIfEmpty(const Node* target);
    void detach(Entry& entry, std::size_t index);

    std::unordered_map<const Node*, Entry*> entries_;
    std::vector<Entry*> order_;  // entries in the order their first action started
    unsigned long long nextOrder_ = 0;
    int updating_ = 0;
};

}  // namespace engine
