// Touch: one finger on the screen, from the moment it lands until it lifts.
//
// The dispatcher makes one Touch per finger and moves it as the finger
// moves; listeners read it. Every location is in design space (1024 x 768,
// origin bottom-left). The id is the host's finger number; two fingers down
// at once have different ids.
#pragma once

#include "engine/base/ref.h"
#include "engine/base/types.h"

namespace engine {

class Touch : public Ref {
public:
    static Touch* create(int id, const Vec2& location);

    int getID() const { return id_; }
    Vec2 getLocation() const { return location_; }
    // Where the finger was at the event before this one (the start, for began).
    Vec2 getPreviousLocation() const { return previousLocation_; }
    // Where the finger landed.
    Vec2 getStartLocation() const { return startLocation_; }
    Vec2 getDelta() const { return location_ - previousLocation_; }

    // The finger moved to a new place; the old one becomes the previous location.
    void moveTo(const Vec2& location) {
        previousLocation_ = location_;
        location_ = location;
    }

private:
    friend class EventDispatcher;
    Touch(int id, const Vec2& location)
        : id_(id), location_(location), previousLocation_(location), startLocation_(location) {}

    int id_ = 0;
    Vec2 location_;
    Vec2 previousLocation_;
    Vec2 startLocation_;
};

}  // namespace engine
