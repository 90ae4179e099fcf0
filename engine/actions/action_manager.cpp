/*
 * Steps the running actions and keeps them and their nodes retained meanwhile. An action is
 * reached through its target's entry in entries_ or by address in running_; order_ fixes the
 * update order, and hot_ is a flat copy of it for update to walk. During an update a removal only
 * empties the slot, and sweep clears slots, entries and node references once the outermost update
 * ends, so indexes and entry pointers held by a walk stay good. A change to slots, entries or
 * pause states must mark hot_ stale.
 */
#include "engine/actions/action_manager.h"

#include <algorithm>

#include "engine/actions/action.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"

namespace engine {

void ActionManager::Slots::push_back(const Slot& slot) {
    if (size_ == capacity_) {
        // Capacity doubles, 2 to 4 to 8. The slots move to new memory, so a reference to a Slot
        // does not survive an addAction on the same target.
        Slot* grown = new Slot[capacity_ * 2];
        std::copy(data_, data_ + size_, grown);
        if (data_ != inline_) delete[] data_;
        data_ = grown;
        capacity_ *= 2;
    }
    data_[size_++] = slot;
}

void ActionManager::Slots::eraseRemoved() {
    size_ = static_cast<std::uint32_t>(std::remove_if(data_, data_ + size_, [](const Slot& s) { return !s.action; }) -
                                       data_);
}

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() {
    // Dropping an entry only clears its target; the compaction that follows frees the entry
    // itself.
    removeAllActions();
    compactEntries();
}

ActionManager::Entry* ActionManager::entryFor(const Node* target) const {
    auto it = entries_.find(target);
    return it == entries_.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) {
        log("ActionManager::addAction: no %s; ignored", action ? "target" : "action");
        return;
    }
    if (running_.count(action)) {
        log("ActionManager::addAction: the action runs already; ignored");
        return;
    }
    Entry* entry = entryFor(target);
    if (!entry) {
        // Compaction frees entries that a running walk may still point to, so it waits until no
        // update runs. With 17 dropped of 30 entries, 34 > 30 compacts; 16 dropped are never
        // enough.
        if (updating_ == 0 && droppedEntries_ > 16 && droppedEntries_ * 2 > order_.size()) compactEntries();
        entry = new Entry();
        entry->target = target;
        entry->paused = paused;
        target->retain();
        entries_[target] = entry;
        order_.push_back(entry);
    }
    action->retain();
    // Update serials start at 1, so a stamp of 0 is skipped by no update. An action added during
    // update 7 carries 7, is passed over by update 7 and steps in update 8.
    entry->slots.push_back({action, updating_ > 0 ? updateSerial_ : 0});
    ++entry->live;
    running_[action] = entry;
    changed();
    action->startWithTarget(target);
}

// Empties the slot instead of erasing it, so the other slots keep their indexes during a walk. The
// slot and running_ are cleared before stop(), so removing the same action again from inside
// stop() finds nothing and cannot release it twice.
void ActionManager::detach(Entry& entry, std::size_t index) {
    Action* action = entry.slots[index].action;
    if (!action) return;
    entry.slots[index].action = nullptr;
    --entry.live;
    sweepDue_ = true;
    changed();
    running_.erase(action);
    action->stop();
    if (action == stepping_) {
        stepping_ = nullptr;  // its step is still on the stack: released when it returns
    } else {
        action->release();
    }
}

void ActionManager::dropIfEmpty(Entry& entry) {
    // During an update an entry without live actions keeps its target until sweep drops it. An
    // entry already dropped has no target, so the node is released just once.
    if (updating_ > 0 || entry.live > 0 || !entry.target) return;
    Node* target = entry.target;
    entry.target = nullptr;
    entry.slots.clear();
    entries_.erase(target);
    ++droppedEntries_;
    target->release();  // last: it may free the node
}

void ActionManager::removeAction(Action* action) {
    auto it = running_.find(action);
    if (it == running_.end()) return;  // finished, stopped or never started here
    Entry* entry = it->second;
    for (std::size_t i = 0; i < entry->slots.size(); ++i) {
        if (entry->slots[i].action == action) {
            detach(*entry, i);
            break;
        }
    }
    dropIfEmpty(*entry);
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
    Entry* entry = entryFor(target);
    if (!entry) return;
    for (std::size_t i = 0; i < entry->slots.size(); ++i) detach(*entry, i);
    dropIfEmpty(*entry);
}

void ActionManager::removeActionByTag(int tag, const Node* target) {
    Entry* entry = entryFor(target);
    if (!entry) return;
    for (std::size_t i = 0; i < entry->slots.size(); ++i) {
        Action* action = entry->slots[i].action;
        if (action && action->getTag() == tag) {
            detach(*entry, i);
            break;
        }
    }
    dropIfEmpty(*entry);
}

void ActionManager::removeAllActionsByTag(int tag, const Node* target) {
    Entry* entry = entryFor(target);
    if (!entry) return;
    for (std::size_t i = 0; i < entry->slots.size(); ++i) {
        Action* action = entry->slots[i].action;
        if (action && action->getTag() == tag) detach(*entry, i);
    }
    dropIfEmpty(*entry);
}

void ActionManager::removeAllActions() {
    // The targets are copied first because stopping an action may change order_. One that has lost
    // its entry by its turn is only looked up by address and skipped.
    std::vector<const Node*> targets;
    targets.reserve(entries_.size());
    for (Entry* entry : order_) {
        if (entry->target) targets.push_back(entry->target);
    }
    for (const Node* target : targets) removeAllActionsFromTarget(target);
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    Entry* entry = entryFor(target);
    if (!entry) return nullptr;
    for (const Slot& slot : entry->slots) {
        if (slot.action && slot.action->getTag() == tag) return slot.action;
    }
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    Entry* entry = entryFor(target);
    return entry ? entry->live : 0;
}

void ActionManager::pauseTarget(const Node* target) {
    // Without an entry nothing is remembered: a pause before the first action has to come through
    // addAction's paused argument.
    if (Entry* entry = entryFor(target)) {
        entry->paused = true;
        changed();
    }
}

void ActionManager::resumeTarget(const Node* target) {
    if (Entry* entry = entryFor(target)) {
        entry->paused = false;
        changed();
    }
}

bool ActionManager::isTargetPaused(const Node* target) const {
    Entry* entry = entryFor(target);
    return entry && entry->paused;
}

// Inlined into both walks: it runs for every action, every frame.
__attribute__((always_inline)) inline void ActionManager::stepSlot(Entry& entry, std::size_t index, Action* action, double dt) {
    Action* const outer = stepping_;  // null unless updates nest
    stepping_ = action;
    const bool done = action->stepFrame(dt);
    // A match means the step did not remove its own action, as detach would have cleared
    // stepping_. The outer value goes back before detach, so a finished action is not taken for
    // one still being stepped.
    if (stepping_ == action) {
        stepping_ = outer;
        if (done) detach(entry, index);
    } else {
        // The step removed it (or every action of the node): its release waited for the step to return.
        stepping_ = outer;
        action->release();  // may free it
    }
}

void ActionManager::rebuildHot() {
    hot_.clear();
    for (Entry* entry : order_) {
        if (!entry->target) continue;
        for (std::size_t i = 0; i < entry->slots.size(); ++i) {
            if (Action* action = entry->slots[i].action) {
                hot_.push_back({action, entry, static_cast<std::uint32_t>(i), entry->paused});
            }
        }
    }
    hotStale_ = false;
}

void ActionManager::update(double dt) {
    ++updating_;
    const unsigned long long serial = ++updateSerial_;
    // A nested update (from inside a step) cannot rebuild the walk the outer
    // one is reading; it then walks the entries.
    if (hotStale_ && updating_ > 1) {
        updateEntries(dt, serial);
    } else {
        if (updating_ == 1) {
            if (hotStale_) rebuildHot();
            // Only the outermost update resets the flag; a nested one leaves it set, so the outer
            // walk still learns of earlier changes.
            changedInUpdate_ = false;
        }
        // Actions and targets that start during this update are not in the walk: they start next frame.
        const std::size_t count = hot_.size();
        for (std::size_t h = 0; h < count; ++h) {
            const Hot hot = hot_[h];
            if (changedInUpdate_) {
                // Something stopped, paused or resumed since the walk was built: ask the entry.
                Entry* entry = hot.entry;
                // Slots do not shift while an update runs, so the index and the action's address
                // together tell whether it still stands where the walk recorded it.
                if (!entry->target || entry->paused || hot.slot >= entry->slots.size() ||
                    entry->slots[hot.slot].action != hot.action || entry->slots[hot.slot].addedInUpdate == serial) {
                    continue;
                }
            } else if (hot.paused) {
                continue;
            }
            stepSlot(*hot.entry, hot.slot, hot.action, dt);
        }
    }
    --updating_;
    // Most frames nothing was removed: then there is nothing to sweep.
    if (updating_ == 0 && (sweepDue_ || droppedEntries_ > 0)) sweep();
}

void ActionManager::updateEntries(double dt, unsigned long long serial) {
    // Entries are reached by index up to the starting count, since a step may append to order_ and
    // move its memory; targets added meanwhile wait.
    const std::size_t entryCount = order_.size();
    for (std::size_t e = 0; e < entryCount; ++e) {
        Entry* entry = order_[e];
        if (!entry->target || entry->paused) continue;
        for (std::size_t i = 0; i < entry->slots.size(); ++i) {
            const Slot slot = entry->slots[i];
            if (!slot.action || slot.addedInUpdate == serial) continue;
            stepSlot(*entry, i, slot.action, dt);
            // A step that pauses its own target also holds back that target's remaining actions in
            // this update.
            if (entry->paused) break;
        }
    }
}

void ActionManager::sweep() {
    // Cleared first, so a removal set off by a node released below asks for another sweep.
    sweepDue_ = false;
    for (std::size_t e = 0; e < order_.size(); ++e) {
        Entry* entry = order_[e];
        if (!entry->target) continue;
        if (entry->live < entry->slots.size()) {
            entry->slots.eraseRemoved();
        }
        dropIfEmpty(*entry);
    }
    if (droppedEntries_ > 0) compactEntries();
    // Erased slots shifted the indexes stored in hot_, even when no entry was dropped.
    hotStale_ = true;
}

void ActionManager::compactEntries() {
    // remove_if calls the predicate exactly once per entry, so each dropped entry is deleted once,
    // and the others keep their order.
    order_.erase(std::remove_if(order_.begin(), order_.end(),
                                [](Entry* entry) {
                                    if (entry->target) return false;
                                    delete entry;
                                    return true;
                                }),
                 order_.end());
    droppedEntries_ = 0;
    hotStale_ = true;
}

}  // namespace engine
