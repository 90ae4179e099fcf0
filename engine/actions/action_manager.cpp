#include "engine/actions/action_manager.h"

#include <algorithm>

#include "engine/actions/action.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"

namespace engine {

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() {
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
        if (updating_ == 0 && droppedEntries_ > 16 && droppedEntries_ * 2 > order_.size()) compactEntries();
        entry = new Entry();
        entry->target = target;
        entry->paused = paused;
        target->retain();
        entries_[target] = entry;
        order_.push_back(entry);
    }
    action->retain();
    entry->slots.push_back({action, updating_ > 0 ? updateSerial_ : 0});
    ++entry->live;
    running_[action] = entry;
    action->startWithTarget(target);
}

void ActionManager::detach(Entry& entry, std::size_t index) {
    Action* action = entry.slots[index].action;
    if (!action) return;
    entry.slots[index].action = nullptr;
    --entry.live;
    sweepDue_ = true;
    running_.erase(action);
    action->stop();
    if (action == stepping_) {
        stepping_ = nullptr;  // its step is still on the stack: released when it returns
    } else {
        action->release();
    }
}

void ActionManager::dropIfEmpty(Entry& entry) {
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
    if (Entry* entry = entryFor(target)) entry->paused = true;
}

void ActionManager::resumeTarget(const Node* target) {
    if (Entry* entry = entryFor(target)) entry->paused = false;
}

bool ActionManager::isTargetPaused(const Node* target) const {
    Entry* entry = entryFor(target);
    return entry && entry->paused;
}

void ActionManager::update(double dt) {
    ++updating_;
    const unsigned long long serial = ++updateSerial_;
    // Targets that get their first action during this update start next frame.
    const std::size_t entryCount = order_.size();
    for (std::size_t e = 0; e < entryCount; ++e) {
        Entry* entry = order_[e];
        if (!entry->target || entry->paused) continue;
        for (std::size_t i = 0; i < entry->slots.size(); ++i) {
            Action* action = entry->slots[i].action;
            if (!action || entry->slots[i].addedInUpdate == serial) continue;
            Action* const outer = stepping_;  // null unless updates nest
            stepping_ = action;
            action->step(dt);
            if (stepping_ == action) {
                stepping_ = outer;
                if (action->isDone()) detach(*entry, i);
            } else {
                // The step removed it (or every action of the node): its release waited for the step to return.
                stepping_ = outer;
                action->release();  // may free it
            }
            if (entry->paused) break;
        }
    }
    --updating_;
    // Most frames nothing was removed: then there is nothing to sweep.
    if (updating_ == 0 && (sweepDue_ || droppedEntries_ > 0)) sweep();
}

void ActionManager::sweep() {
    sweepDue_ = false;
    for (std::size_t e = 0; e < order_.size(); ++e) {
        Entry* entry = order_[e];
        if (!entry->target) continue;
        if (entry->live < entry->slots.size()) {
            auto& slots = entry->slots;
            slots.erase(std::remove_if(slots.begin(), slots.end(), [](const Slot& s) { return !s.action; }),
                        slots.end());
        }
        dropIfEmpty(*entry);
    }
    if (droppedEntries_ > 0) compactEntries();
}

void ActionManager::compactEntries() {
    order_.erase(std::remove_if(order_.begin(), order_.end(),
                                [](Entry* entry) {
                                    if (entry->target) return false;
                                    delete entry;
                                    return true;
                                }),
                 order_.end());
    droppedEntries_ = 0;
}

}  // namespace engine
