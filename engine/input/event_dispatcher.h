// EventDispatcher: delivers the host's touches and keys to listeners.
//
// Order. Fixed-priority listeners with a negative priority come first (lower
// first), then scene-graph listeners in reverse draw order, then fixed
// listeners with priority 0 or more (lower first); equal places go by
// registration. Draw order is a node's children with z < 0, the node, then its
// children with z >= 0 (ties by insertion), so what is drawn in front hears a
// touch first: a node's menu at z >= 0 before the node's own listener.
//
// Who hears. A scene-graph listener hears input only while its node is in the
// running scene and neither it nor the node is paused or disabled; a pushed-
// under scene hears nothing. Visibility does not matter here (a menu checks
// its own). While the dispatcher is disabled (a transition runs) nobody hears
// anything.
//
// Fingers. A began goes down the order until a swallowing listener claims it;
// moves, end and cancel go only to the listeners that claimed that finger.
// A listener that is paused (its scene is pushed under, its node leaves the
// scene) loses its claims silently. Disabling the dispatcher cancels every
// finger in progress at once: its claimers get onTouchCancelled, and the
// finger's later moves and end are ignored even if the dispatcher is enabled
// again before it lifts. A finger that lands while the dispatcher is disabled
// is ignored through to its end. A began for an id that is still down cancels
// the earlier finger first (the host lost its end).
//
// Safety. Handlers may add and remove listeners, remove nodes (their own
// included) and replace the scene: the listeners of one round are fixed when
// it starts, each is retained for the round, and a node is retained while its
// handler runs. A listener added during a round hears the next round.
//
// Every touch and key the host sends is recorded: "touch" {phase, id, x, y}
// and "key" {code, pressed}; the cancels the dispatcher makes itself are
// recorded as "touch" events with phase "cancelled".
#pragma once

#include <cstddef>
#include <map>
#include <vector>

#include "engine/base/types.h"
#include "engine/input/event.h"
#include "engine/input/event_listener.h"
#include "engine/input/event_listener_keyboard.h"
#include "engine/input/event_listener_touch.h"
#include "engine/input/key_code.h"
#include "engine/input/touch.h"

namespace engine {

class Node;

class EventDispatcher {
public:
    enum class TouchPhase { Began, Moved, Ended, Cancelled };

    EventDispatcher();
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // The listener is retained until removed or its node is cleaned up. A
    // listener registers once; a second registration is refused.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    void addEventListenerWithFixedPriority(EventListener* listener, int priority);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* node);
    void removeAllEventListeners();
    void pauseEventListenersForTarget(Node* node);
    void resumeEventListenersForTarget(Node* node);

    // Disabling cancels the fingers in progress (see above).
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }

    // Entry points for the host; locations in design space.
    void dispatchTouch(TouchPhase phase, int id, const Vec2& location);
    void dispatchKey(KeyCode code, bool pressed);

    std::size_t listenerCount() const { return listeners_.size(); }
    // Fingers that are down and held by at least one listener.
    std::size_t activeTouchCount() const { return activeTouches_.size(); }

private:
    struct ActiveTouch {
        Touch* touch = nullptr;                                // retained
        std::vector<EventListenerTouchOneByOne*> claimers;    // retained
        bool beginning = false;                                // its began round runs
    };

    void registerListener(EventListener* listener);
    // Eligible listeners of one type in delivery order, each retained.
    std::vector<EventListener*> collectListeners(EventListener::Type type) const;
    // A claimer keeps hearing its finger without the running-scene check, so
    // a transition's cancel still reaches the outgoing scene.
    bool canHear(const EventListener* listener, bool mustBeInRunningScene = true) const;
    void beginTouch(int id, const Vec2& location);
    void continueTouch(TouchPhase phase, int id, const Vec2& location);
    void cancelAllTouches();
    void dropAllClaims(EventListenerTouchOneByOne* listener);
    bool isCurrent(int id, const Touch* touch) const;
    void releaseActiveTouch(ActiveTouch& active);

    std::vector<EventListener*> listeners_;  // retained, in registration order
    std::map<int, ActiveTouch> activeTouches_;
    bool enabled_ = true;
    unsigned long long nextRegistrationOrder_ = 0;
};

}  // namespace engine
