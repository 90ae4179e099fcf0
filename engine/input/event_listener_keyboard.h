// EventListenerKeyboard: hears key presses and releases (the device's Back
// key arrives as KeyCode::Back, 6). Every eligible keyboard listener hears
// every key; there is no claiming or swallowing, only stopPropagation().
#pragma once

#include <functional>

#include "engine/input/event.h"
#include "engine/input/event_listener.h"
#include "engine/input/key_code.h"

namespace engine {

class EventListenerKeyboard : public EventListener {
public:
    static EventListenerKeyboard* create();

    std::function<void(KeyCode, Event*)> onKeyPressed;
    std::function<void(KeyCode, Event*)> onKeyReleased;

private:
    EventListenerKeyboard() : EventListener(Type::Keyboard) {}
};

}  // namespace engine
