#include "engine/actions/action_manager.h"

#include <algorithm>

#include "engine/actions/action.h"
#include "engine/scene/node.h"

namespace engine {

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() { removeAllActions(); }

ActionManager::Entry* ActionManager::entryFor(const Node* target) const {
    auto it = entries_.find(target);
    return it == entries_.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    Entry* entry = entryFor(target);
    if (!entry) {
        entry = new Entry();
        entry->target = target;
        entry->paused = paused;
        entry->order = nextOrder_++;
        target->retain();
        entries_[target] = entry;
        order_.push_back(entry);
    }
    action->retain();
    entry->actions.push_back(action);
    action->startWithTarget(target);
}

void ActionManager::detach(Entry& entry, std::size_t index) {
    Action* action = entry.actions[index];
    if (!action) return;
    entry.actions[index] = nullptr;
    action->stop();
    action->release();
}

void ActionManager::releaseEntryIfEmpty(const Node* target) {
    if (updating_ > 0) return;  // swept after the update
    Entry* entry = entryFor(target);
    if (!entry) return;
    entry->actions.erase(std::remove(entry->actions.begin(), entry->actions.end(), nullptr), entry->actions.end());
    if (!entry->actions.empty()) return;
    entries_.erase(target);
    order_.erase(std::remove(order_.begin(), order_.end(), entry), order_.end());
    Node* node = entry->target;
    delete entry;
    node->release();
}

void ActionManager::removeAction(Action* action) {
    if (!action || !action->getOriginalTarget()) return;
    Entry* entry = entryFor(action->getOriginalTarget());
    if (!entry) return;
    for (std::size_t i = 0; i < entry->actions.size(); ++i) {
        if (entry->actions[i] == action) {
            const Node* target = entry->target;
            detach(*entry, i);
            releaseEntryIfEmpty(target);
            return;
        }
    }
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
    Entry* entry = entryFor(target);
    if (!entry) return;
    for (std::size_t i = 0; i < entry->actions.size(); ++i) detach(*entry, i);
    releaseEntryIfEmpty(target);
}

void ActionManager::removeActionByTag(int tag, const Node* target) {
    Entry* entry = entryFor(target);
    if (!entry) return;
    for (std::size_t i = 0; i < entry->actions.size(); ++i) {
        if (entry->actions[i] && entry->actions[i]->getTag() == tag) {
            detach(*entry, i);
            break;
        }
    }
    releaseEntryIfEmpty(target);
}

void ActionManager::removeAllActionsByTag(int tag, const Node* target) {
    Entry* entry = entryFor(target);
    if (!entry) return;
    for (std::size_t i = 0; i < entry->actions.size(); ++i) {
        if (entry->actions[i] && entry->actions[i]->getTag() == tag) detach(*entry, i);
    }
    releaseEntryIfEmpty(target);
}

void ActionManager::removeAllActions() {
    std::vector<const Node*> targets;
    for (Entry* entry : order_) targets.push_back(entry->target);
    for (const Node* target : targets) removeAllActionsFromTarget(target);
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    Entry* entry = entryFor(target);
    if (!entry) return nullptr;
    for (Action* action : entry->actions) {
        if (action && action->getTag() == tag) return action;
    }
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    Entry* entry = entryFor(target);
    if (!entry) return 0;
    return static_cast<std::size_t>(std::count_if(entry->actions.begin(), entry->actions.end(),
                                                  [](Action* a) { return a != nullptr; }));
}

std::size_t ActionManager::getNumberOfRunningActions() const {
    std::size_t n = 0;
    for (Entry* entry : order_) n += getNumberOfRunningActionsInTarget(entry->target);
    return n;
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
    // Actions started during this update begin counting next frame.
    std::vector<std::pair<Entry*, std::size_t>> work;
    work.reserve(order_.size());
    for (Entry* entry : order_) work.emplace_back(entry, entry->actions.size());
    for (auto& [entry, count] : work) {
        if (entry->paused) continue;
        for (std::size_t i = 0; i < count; ++i) {
            Action* action = entry->actions[i];
            if (!action) continue;
            action->retain();
            action->step(dt);
            // The step may have stopped it (or every action of the node).
            if (entry->actions[i] == action && action->isDone()) detach(*entry, i);
            action->release();
            if (entry->paused) break;
        }
    }
    --updating_;
    std::vector<const Node*> targets;
    for (Entry* entry : order_) targets.push_back(entry->target);
    for (const Node* target : targets) releaseEntryIfEmpty(target);
}

}  // namespace engine
