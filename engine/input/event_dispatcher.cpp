/*
 * Keeps the registered listeners and the fingers in progress, and turns each host touch or key
 * into handler calls. A began or a key runs over a retained, sorted snapshot from
 * collectListeners; moves, ends and cancels go to the claimers stored in activeTouches_. Handlers
 * may call back into the dispatcher, so the loops ask canHear again before each listener, and
 * began and moved rounds also check that their finger is still current. A claim is stored twice,
 * in the finger's claimers and in the listener's claimedTouchIds_, and the two must change
 * together. Listener list, claims and rounds hold separate references.
 */
#include "engine/input/event_dispatcher.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "engine/base/log.h"
#include "engine/base/recorder.h"
#include "engine/director/director.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace engine {

namespace {

const char* phaseName(EventDispatcher::TouchPhase phase) {
    switch (phase) {
        case EventDispatcher::TouchPhase::Began: return "began";
        case EventDispatcher::TouchPhase::Moved: return "moved";
        case EventDispatcher::TouchPhase::Ended: return "ended";
        case EventDispatcher::TouchPhase::Cancelled: return "cancelled";
    }
    return "unknown";
}

void recordTouch(EventDispatcher::TouchPhase phase, int id, const Vec2& location) {
    Recorder::instance().record(TraceKind::kTouch,
                                {{"phase", phaseName(phase)}, {"id", id}, {"x", location.x}, {"y", location.y}});
}

// Null when there is no director or no scene runs; isInScene then answers false, so no scene-graph
// listener is collected.
Scene* runningScene() {
    Director* director = Director::peekInstance();
    return director ? director->getRunningScene() : nullptr;
}

// Climbs to the topmost parent and compares it with the scene, so a node in a detached subtree
// fails the test and the scene itself passes.
bool isInScene(const Node* node, const Scene* scene) {
    if (!scene) return false;
    const Node* root = node;
    while (root->getParent()) root = root->getParent();
    return root == scene;
}

// Numbers the wanted nodes in draw order: negative-z children, the node, the rest.
void numberInDrawOrder(Node* node, const std::unordered_set<const Node*>& wanted,
                       std::unordered_map<const Node*, std::size_t>& drawIndex, std::size_t& next) {
    // The first loop stops at the first child with z of 0 or more, so the children must already be
    // sorted by z. A scene with children A (z -1) and B (z 2) numbers A 0, the scene 1 and B 2;
    // collectListeners sorts these numbers downwards, so B hears first.
    const std::vector<Node*>& children = node->getChildren();
    std::size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) {
        numberInDrawOrder(children[i], wanted, drawIndex, next);
    }
    if (wanted.count(node)) drawIndex[node] = next;
    // Nodes without a wanted listener use up a number too; only the order of the numbers matters,
    // not the gaps.
    ++next;
    for (; i < children.size(); ++i) numberInDrawOrder(children[i], wanted, drawIndex, next);
}

// Releases what a delivery round retained, whatever the handlers did meanwhile.
class RetainedList {
public:
    // Takes over the references that collectListeners made and adds none. Copying is deleted
    // because a second copy would release them again.
    explicit RetainedList(std::vector<EventListener*> listeners) : listeners_(std::move(listeners)) {}
    ~RetainedList() {
        for (EventListener* l : listeners_) l->release();
    }
    RetainedList(const RetainedList&) = delete;
    RetainedList& operator=(const RetainedList&) = delete;
    const std::vector<EventListener*>& get() const { return listeners_; }

private:
    std::vector<EventListener*> listeners_;
};

}  // namespace

EventDispatcher::EventDispatcher() = default;

EventDispatcher::~EventDispatcher() { removeAllEventListeners(); }

// ------------------------------------------------------------ registration

void EventDispatcher::registerListener(EventListener* listener) {
    // This reference belongs to listeners_ and is given back at the end of removeEventListener.
    listener->retain();
    listener->registered_ = true;
    listener->registrationOrder_ = nextRegistrationOrder_++;
    listeners_.push_back(listener);
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!listener || !node) {
        log("EventDispatcher: a scene-graph listener needs a listener and a node; ignored");
        return;
    }
    if (listener->registered_) {
        log("EventDispatcher: the listener is registered already; ignored");
        return;
    }
    // Every priority field is set anew, because a removed listener may come back with the other
    // kind of priority. The node is stored without being retained.
    listener->node_ = node;
    listener->hasFixedPriority_ = false;
    listener->fixedPriority_ = 0;
    // A node that is not on screen yet starts hearing when it enters.
    listener->paused_ = !node->isRunning();
    registerListener(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority) {
    if (!listener) return;
    if (listener->registered_) {
        log("EventDispatcher: the listener is registered already; ignored");
        return;
    }
    listener->node_ = nullptr;
    listener->hasFixedPriority_ = true;
    listener->fixedPriority_ = priority;
    listener->paused_ = false;
    registerListener(listener);
}

// A listener that is not in the list is ignored, so a second removal does nothing.
void EventDispatcher::removeEventListener(EventListener* listener) {
    if (!listener) return;
    auto it = std::find(listeners_.begin(), listeners_.end(), listener);
    if (it == listeners_.end()) return;
    listeners_.erase(it);
    // A round in progress may still hold this listener in its snapshot; the cleared flag makes
    // canHear pass over it there.
    listener->registered_ = false;
    listener->node_ = nullptr;
    listener->paused_ = false;
    if (listener->getType() == EventListener::Type::TouchOneByOne) {
        dropAllClaims(static_cast<EventListenerTouchOneByOne*>(listener));
    }
    // Released last, since dropAllClaims still works on the listener and gives up only the
    // references that belong to claims.
    listener->release();
}

void EventDispatcher::removeEventListenersForTarget(Node* node) {
    if (!node) return;
    // Collected first, because removeEventListener erases from listeners_ and would invalidate a
    // loop running over it.
    std::vector<EventListener*> doomed;
    for (EventListener* l : listeners_) {
        if (l->node_ == node) doomed.push_back(l);
    }
    for (EventListener* l : doomed) removeEventListener(l);
}

void EventDispatcher::removeAllEventListeners() {
    // The fingers leave the map at once and are released without onTouchCancelled. A began round
    // interrupted here learns from isCurrent that its touch is gone and returns.
    std::map<int, ActiveTouch> touches;
    touches.swap(activeTouches_);
    for (auto& entry : touches) releaseActiveTouch(entry.second);
    std::vector<EventListener*> doomed = listeners_;
    for (EventListener* l : doomed) removeEventListener(l);
}

void EventDispatcher::pauseEventListenersForTarget(Node* node) {
    for (EventListener* l : listeners_) {
        if (l->node_ != node) continue;
        l->paused_ = true;
        if (l->getType() == EventListener::Type::TouchOneByOne) {
            dropAllClaims(static_cast<EventListenerTouchOneByOne*>(l));
        }
    }
}

// Claims dropped by the pause stay dropped: a finger held before it stays silent for this listener
// until a new began is claimed.
void EventDispatcher::resumeEventListenersForTarget(Node* node) {
    for (EventListener* l : listeners_) {
        if (l->node_ == node) l->paused_ = false;
    }
}

void EventDispatcher::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    // The flag changes before the cancels go out, so a cancel handler that dispatches a touch
    // finds the dispatcher disabled already.
    enabled_ = enabled;
    if (!enabled) cancelAllTouches();
}

// ------------------------------------------------------------------ order

bool EventDispatcher::canHear(const EventListener* listener, bool mustBeInRunningScene) const {
    // Asked when a round is collected and again before each handler, because an earlier handler
    // may have removed, disabled or paused a later listener. The paused flag counts only for
    // scene-graph listeners.
    if (!listener->registered_ || !listener->enabled_) return false;
    if (listener->hasFixedPriority_) return true;
    const Node* node = listener->node_;
    if (listener->paused_ || !node || !node->isRunning()) return false;
    return !mustBeInRunningScene || isInScene(node, runningScene());
}

// Splits the eligible listeners into three groups, sorts each and joins them: fixed priorities 3,
// -5 and 0 with one node listener give -5, the node's, 0, 3. The caller takes over one reference
// per returned listener, which RetainedList gives back.
std::vector<EventListener*> EventDispatcher::collectListeners(EventListener::Type type) const {
    std::vector<EventListener*> fixedBefore;
    std::vector<EventListener*> sceneGraph;
    std::vector<EventListener*> fixedAfter;
    std::unordered_set<const Node*> nodes;
    for (EventListener* l : listeners_) {
        if (l->getType() != type || !canHear(l)) continue;
        if (!l->hasFixedPriority_) {
            sceneGraph.push_back(l);
            nodes.insert(l->node_);
        } else if (l->fixedPriority_ < 0) {
            fixedBefore.push_back(l);
        } else {
            fixedAfter.push_back(l);
        }
    }
    // listeners_ is in registration order, so stable sorts keep it for ties.
    auto byPriority = [](const EventListener* a, const EventListener* b) { return a->fixedPriority_ < b->fixedPriority_; };
    std::stable_sort(fixedBefore.begin(), fixedBefore.end(), byPriority);
    std::stable_sort(fixedAfter.begin(), fixedAfter.end(), byPriority);
    if (!sceneGraph.empty()) {
        std::unordered_map<const Node*, std::size_t> drawIndex;
        std::size_t next = 0;
        // The running scene cannot be null here, since a listener got into sceneGraph only by
        // passing isInScene against it.
        numberInDrawOrder(runningScene(), nodes, drawIndex, next);
        std::stable_sort(sceneGraph.begin(), sceneGraph.end(), [&drawIndex](const EventListener* a, const EventListener* b) {
            return drawIndex[a->node_] > drawIndex[b->node_];
        });
    }
    std::vector<EventListener*> ordered;
    ordered.reserve(fixedBefore.size() + sceneGraph.size() + fixedAfter.size());
    ordered.insert(ordered.end(), fixedBefore.begin(), fixedBefore.end());
    ordered.insert(ordered.end(), sceneGraph.begin(), sceneGraph.end());
    ordered.insert(ordered.end(), fixedAfter.begin(), fixedAfter.end());
    for (EventListener* l : ordered) l->retain();
    return ordered;
}

// ---------------------------------------------------------------- touches

void EventDispatcher::dispatchTouch(TouchPhase phase, int id, const Vec2& location) {
    if (enabled_ && phase == TouchPhase::Began) {
        auto existing = activeTouches_.find(id);
        if (existing != activeTouches_.end()) {
            // The host lost the end of the earlier finger with this id.
            const Vec2 where = existing->second.touch->getLocation();
            // The location was copied because continueTouch erases the entry. The trace shows
            // "cancelled" for the old finger before "began" for the new one.
            recordTouch(TouchPhase::Cancelled, id, where);
            continueTouch(TouchPhase::Cancelled, id, where);
        }
    }
    // Recorded before the enabled check, so the trace also holds touches that reach no listener.
    recordTouch(phase, id, location);
    // Checked after the cancel above, whose handlers may have disabled the dispatcher.
    if (!enabled_) return;
    if (phase == TouchPhase::Began) {
        if (activeTouches_.count(id)) return;  // a cancel handler began it again
        beginTouch(id, location);
    } else {
        continueTouch(phase, id, location);
    }
}

// An id can be in use again while an older round still runs, so the Touch pointer is compared as
// well. The round's own reference keeps that address from being given to a newer Touch.
bool EventDispatcher::isCurrent(int id, const Touch* touch) const {
    auto it = activeTouches_.find(id);
    return it != activeTouches_.end() && it->second.touch == touch;
}

// Offers a new finger to the touch listeners in order and stores those that claim it. The entry is
// in the map before the first handler runs, so a handler can already cancel or replace the finger.
void EventDispatcher::beginTouch(int id, const Vec2& location) {
    Touch* touch = new Touch(id, location);
    RefPtr<Touch> keepTouch(touch);  // the round's own reference
    ActiveTouch& fresh = activeTouches_[id];
    fresh.touch = touch;  // the entry takes the first reference
    fresh.beginning = true;

    RetainedList round(collectListeners(EventListener::Type::TouchOneByOne));
    Event event(Event::Type::Touch);
    for (EventListener* listener : round.get()) {
        if (event.isStopped()) break;
        if (!canHear(listener)) continue;
        auto* touchListener = static_cast<EventListenerTouchOneByOne*>(listener);
        if (!touchListener->onTouchBegan) continue;
        bool claimed = false;
        {
            // removeEventListener clears node_, so the reference to the target is taken before the
            // handler runs and lasts until this block ends.
            RefPtr<Node> keepTarget(listener->node_);
            event.setCurrentTarget(listener->node_);
            claimed = touchListener->onTouchBegan(touch, &event);
        }
        // Whoever took the entry out has also released it and its claimers, so this round just
        // leaves and its locals drop their own references.
        if (!isCurrent(id, touch)) return;  // cancelled meanwhile
        if (!claimed) continue;
        // A handler that removed or paused its own listener holds nothing, but a
        // swallowing one still keeps the finger from what lies behind.
        if (listener->registered_ && !listener->paused_) {
            // One reference per claim, given back by releaseActiveTouch or dropAllClaims. The id
            // stored on the listener is what isClaimingTouch looks up.
            touchListener->retain();
            activeTouches_[id].claimers.push_back(touchListener);
            touchListener->claimedTouchIds_.push_back(id);
        }
        // If A claims without swallowing, B claims and swallows, and C comes last, the claimers
        // are A and B and C is not asked.
        if (touchListener->isSwallowTouches()) break;
    }

    auto it = activeTouches_.find(id);
    if (it == activeTouches_.end() || it->second.touch != touch) return;
    // From here on dropAllClaims may remove the entry itself when its last claimer goes.
    it->second.beginning = false;
    if (it->second.claimers.empty()) {
        // The copy carries the entry's touch reference past the erase. With the entry gone,
        // continueTouch ignores the finger's later moves and its end.
        ActiveTouch unclaimed = it->second;
        activeTouches_.erase(it);
        releaseActiveTouch(unclaimed);
    }
}

void EventDispatcher::continueTouch(TouchPhase phase, int id, const Vec2& location) {
    auto it = activeTouches_.find(id);
    if (it == activeTouches_.end()) return;
    const bool last = phase != TouchPhase::Moved;
    // The loop runs over a copy, because handlers may change the entry's claimers or erase the
    // entry.
    ActiveTouch active = it->second;
    if (last) {
        // The finger is gone whatever the handlers do next; the entry's
        // references now belong to this round.
        activeTouches_.erase(it);
    } else {
        // For a move the entry stays in the map and keeps its own references, so the round takes
        // extra ones and gives them back below.
        active.touch->retain();
        for (EventListenerTouchOneByOne* l : active.claimers) l->retain();
    }
    active.touch->moveTo(location);

    Event event(Event::Type::Touch);
    for (EventListenerTouchOneByOne* listener : active.claimers) {
        if (event.isStopped()) break;
        if (!last && !isCurrent(id, active.touch)) break;  // cancelled or ended meanwhile
        if (!canHear(listener, false)) continue;
        // An earlier handler may have paused and resumed this listener, which then passes canHear
        // but no longer holds the finger.
        if (!last && !listener->isClaimingTouch(id)) continue;
        const auto& handler = phase == TouchPhase::Moved   ? listener->onTouchMoved
                              : phase == TouchPhase::Ended ? listener->onTouchEnded
                                                           : listener->onTouchCancelled;
        if (!handler) continue;
        RefPtr<Node> keepTarget(listener->node_);
        event.setCurrentTarget(listener->node_);
        handler(active.touch, &event);
    }

    if (last) {
        releaseActiveTouch(active);
    } else {
        for (EventListenerTouchOneByOne* l : active.claimers) l->release();
        active.touch->release();
    }
}

void EventDispatcher::cancelAllTouches() {
    std::map<int, ActiveTouch> touches;
    // The map is emptied first, so a handler that removes or pauses a listener finds no entry here
    // and cannot release a claim that this loop releases itself.
    touches.swap(activeTouches_);
    for (auto& entry : touches) {
        ActiveTouch& active = entry.second;
        recordTouch(TouchPhase::Cancelled, entry.first, active.touch->getLocation());
        // Each finger gets its own Event, so stopPropagation() silences only the remaining
        // claimers of that finger.
        Event event(Event::Type::Touch);
        for (EventListenerTouchOneByOne* listener : active.claimers) {
            if (event.isStopped()) break;
            if (!canHear(listener, false) || !listener->onTouchCancelled) continue;
            RefPtr<Node> keepTarget(listener->node_);
            event.setCurrentTarget(listener->node_);
            listener->onTouchCancelled(active.touch, &event);
        }
        releaseActiveTouch(active);
    }
}

// Gives back all that an entry holds: one reference per claimer and the one on the touch. The
// entry must be out of the map before this call, or it could be released twice. The id is read
// first, as the touch may be destroyed at the end.
void EventDispatcher::releaseActiveTouch(ActiveTouch& active) {
    const int id = active.touch->getID();
    for (EventListenerTouchOneByOne* l : active.claimers) {
        auto& ids = l->claimedTouchIds_;
        auto found = std::find(ids.begin(), ids.end(), id);
        // Only one occurrence goes: during an end or cancel a handler may have begun the same id
        // again, and this listener's newer claim must stay.
        if (found != ids.end()) ids.erase(found);
        l->release();
    }
    active.claimers.clear();
    active.touch->release();
    active.touch = nullptr;
}

// Takes the listener out of each finger it holds without calling a handler. The caller's side must
// still own a reference, because the release below gives up those of the claims.
void EventDispatcher::dropAllClaims(EventListenerTouchOneByOne* listener) {
    const std::vector<int> ids = listener->claimedTouchIds_;
    listener->claimedTouchIds_.clear();
    for (int id : ids) {
        auto it = activeTouches_.find(id);
        if (it == activeTouches_.end()) continue;
        auto& claimers = it->second.claimers;
        auto found = std::find(claimers.begin(), claimers.end(), listener);
        if (found == claimers.end()) continue;
        claimers.erase(found);
        listener->release();
        // An unclaimed finger is forgotten, unless its began round is still
        // running (that round decides).
        if (claimers.empty() && !it->second.beginning) {
            ActiveTouch orphan = it->second;
            activeTouches_.erase(it);
            releaseActiveTouch(orphan);
        }
    }
}

// ------------------------------------------------------------------- keys

void EventDispatcher::dispatchKey(KeyCode code, bool pressed) {
    Recorder::instance().record(TraceKind::kKey, {{"code", static_cast<int>(code)}, {"pressed", pressed}});
    if (!enabled_) return;
    RetainedList round(collectListeners(EventListener::Type::Keyboard));
    Event event(Event::Type::Keyboard);
    for (EventListener* listener : round.get()) {
        if (event.isStopped()) break;
        if (!canHear(listener)) continue;
        auto* keyListener = static_cast<EventListenerKeyboard*>(listener);
        // No record of held keys is kept, so a listener can get a release whose press it did not
        // hear.
        const auto& handler = pressed ? keyListener->onKeyPressed : keyListener->onKeyReleased;
        if (!handler) continue;
        RefPtr<Node> keepTarget(listener->node_);
        event.setCurrentTarget(listener->node_);
        handler(code, &event);
    }
}

}  // namespace engine
