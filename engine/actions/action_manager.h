// ActionManager: runs every node's actions, once per frame.
//
// A target's actions update in the order they were started; targets update
// in the order their first running action was started. While a target has
// actions it is retained, so an action can never outlive its node's memory.
// An action started during an update (by a callback) begins counting in the
// next frame. Removing actions during an update (from a callback inside an
// action, or by removing the node with clean-up) is safe: the removed
// actions are stopped at once and never stepped again.
//
// Handles: an action is found by its address, never dereferenced, so
// stopping an action that has finished (and may be gone) does nothing. One
// action object runs on one node at a time; starting it again while it runs
// is refused with a log line.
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
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // paused applies when the target has no running actions yet; otherwise
    // the action takes the target's current pause state.
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeAllActionsFromTarget(const Node* target);
    void removeActionByTag(int tag, const Node* target);
    void removeAllActionsByTag(int tag, const Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    std::size_t getNumberOfRunningActions() const { return running_.size(); }
    bool isRunning(const Action* action) const { return running_.count(action) != 0; }
    // Targets the manager keeps an entry for (running actions, or swept later).
    std::size_t getTargetCount() const { return entries_.size(); }

    void pauseTarget(const Node* target);
    void resumeTarget(const Node* target);
    bool isTargetPaused(const Node* target) const;

    void update(double dt);

private:
    struct Slot {
        Action* action = nullptr;  // null once removed; swept after the update
        unsigned long long addedInUpdate = 0;
    };
    struct Entry {
        Node* target = nullptr;  // null once the entry is dropped; swept later
        std::vector<Slot> slots;
        std::size_t live = 0;
        bool paused = false;
    };

    Entry* entryFor(const Node* target) const;
    void detach(Entry& entry, std::size_t index);
    // Releases the target of an entry left without actions (deferred while updating).
    void dropIfEmpty(Entry& entry);
    void sweep();
    void compactEntries();

    std::unordered_map<const Node*, Entry*> entries_;
    std::unordered_map<const Action*, Entry*> running_;
    std::vector<Entry*> order_;  // in the order each target's first action started
    std::size_t droppedEntries_ = 0;
    unsigned long long updateSerial_ = 0;
    int updating_ = 0;
    // An action was removed since the last sweep: the next update ends with one.
    bool sweepDue_ = false;
    // The action being stepped; null once its step removed it, which defers
    // its release until the step returns.
    Action* stepping_ = nullptr;
};

}  // namespace engine
