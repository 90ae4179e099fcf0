// EventListenerTouchOneByOne: hears fingers one at a time.
//
// onTouchBegan decides: returning true claims that finger, and from then on
// its moves, its end or its cancel reach this listener (and any other that
// claimed it too) and no one else. Returning false lets the finger go on to
// the listeners behind. A swallowing listener that claims a finger also hides
// it from every listener behind it. Each finger is claimed on its own, so one
// listener may hold two fingers and two listeners one finger each.
//
// onTouchCancelled ends a claim that will never see its finger lift: the
// dispatcher was disabled for a transition while the finger was down, or the
// host reported a new finger under an id still held. A handler without a
// function is simply not called (a missing onTouchBegan claims nothing).
// Handlers may add or remove listeners and remove nodes, their own included;
// they must not reassign their own function while it runs.
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/input/event.h"
#include "engine/input/event_listener.h"
#include "engine/input/touch.h"

namespace engine {

class EventListenerTouchOneByOne : public EventListener {
public:
    static EventListenerTouchOneByOne* create();

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

    void setSwallowTouches(bool swallow) { swallowTouches_ = swallow; }
    bool isSwallowTouches() const { return swallowTouches_; }

    // Whether this listener holds the finger with this id right now.
    bool isClaimingTouch(int id) const {
        return std::find(claimedTouchIds_.begin(), claimedTouchIds_.end(), id) != claimedTouchIds_.end();
    }

private:
    friend class EventDispatcher;
    EventListenerTouchOneByOne() : EventListener(Type::TouchOneByOne) {}

    bool swallowTouches_ = false;
    std::vector<int> claimedTouchIds_;
};

}  // namespace engine
