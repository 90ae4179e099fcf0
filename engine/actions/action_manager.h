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
#include <cstdint>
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
    // A target's actions in the order they started. The first few live in
    // the entry itself, so a frame finds a node's actions where it finds the
    // node, without a further pointer to follow.
    class Slots {
    public:
        Slots() = default;
        ~Slots() {
            if (data_ != inline_) delete[] data_;
        }
        Slots(const Slots&) = delete;
        Slots& operator=(const Slots&) = delete;

        std::size_t size() const { return size_; }
        Slot& operator[](std::size_t i) { return data_[i]; }
        const Slot& operator[](std::size_t i) const { return data_[i]; }
        const Slot* begin() const { return data_; }
        const Slot* end() const { return data_ + size_; }
        void push_back(const Slot& slot);
        // Drops the removed slots, keeping the order of the others.
        void eraseRemoved();
        void clear() { size_ = 0; }

    private:
        static constexpr std::uint32_t kInline = 2;
        Slot* data_ = inline_;  // inline_, or an owned array once more than kInline actions ran at once
        std::uint32_t size_ = 0;
        std::uint32_t capacity_ = kInline;
        Slot inline_[kInline];
    };
    // 64 bytes: a frame reads a node's entry and its first actions together.
    struct Entry {
        Node* target = nullptr;  // null once the entry is dropped; swept later
        std::uint32_t live = 0;
        bool paused = false;
        Slots slots;
    };

    // The frame's walk: every live action at the last change, in update
    // order, beside its entry and slot, so a frame reads memory in one line
    // and leaves the entries alone while nothing changes.
    struct Hot {
        Action* action;
        Entry* entry;
        std::uint32_t slot;
        bool paused;  // the entry's, when the walk was built
    };

    Entry* entryFor(const Node* target) const;
    void rebuildHot();
    void updateEntries(double dt, unsigned long long serial);
    void stepSlot(Entry& entry, std::size_t index, Action* action, double dt);
    // Structure or pause states changed: the walk is rebuilt before the next
    // update, and the one running checks each action against its entry.
    void changed() {
        hotStale_ = true;
        changedInUpdate_ = true;
    }
    void detach(Entry& entry, std::size_t index);
    // Releases the target of an entry left without actions (deferred while updating).
    void dropIfEmpty(Entry& entry);
    void sweep();
    void compactEntries();

    std::unordered_map<const Node*, Entry*> entries_;
    std::unordered_map<const Action*, Entry*> running_;
    std::vector<Entry*> order_;  // in the order each target's first action started
    std::vector<Hot> hot_;
    bool hotStale_ = true;
    bool changedInUpdate_ = false;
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
