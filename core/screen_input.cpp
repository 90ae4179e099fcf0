/*
 * Wires a layer's handlers to one touch listener and one keyboard listener, and wraps a plain
 * function as a Back key handler.
 */
#include "core/screen_input.h"

#include <utility>

#include "engine/input/event_dispatcher.h"
#include "engine/input/event_listener_keyboard.h"
#include "engine/input/event_listener_touch.h"
#include "engine/scene/node.h"

using namespace engine;

void listenToTouchesAndKeys(Node* layer, TouchBegan began, KeyPressed keyPressed, TouchHandler moved,
                            TouchHandler ended) {
    auto* touches = EventListenerTouchOneByOne::create();
    // Swallowing applies to touches that began claims by returning true; those do not reach the
    // listeners behind this layer.
    touches->setSwallowTouches(true);
    touches->onTouchBegan = std::move(began);
    touches->onTouchMoved = std::move(moved);
    touches->onTouchEnded = std::move(ended);
    layer->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, layer);
    auto* keys = EventListenerKeyboard::create();
    keys->onKeyPressed = std::move(keyPressed);
    layer->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, layer);
}

KeyPressed onBackKey(std::function<void()> back) {
    return [back = std::move(back)](KeyCode code, Event*) {
        // The check on back matters because calling an empty std::function throws.
        if (code == KeyCode::Back && back) back();
    };
}
