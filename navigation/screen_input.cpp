/*
 * Builds one touch listener and one key listener from the caller's two callbacks and ties both to
 * the layer.
 */
#include "navigation/screen_input.h"

#include <utility>

#include "engine/input/event_dispatcher.h"
#include "engine/scene/layer.h"

using namespace engine;

void listenToTouchesAndKeys(Layer* layer, TouchBegan touchBegan, KeyPressed keyPressed) {
    auto* touches = EventListenerTouchOneByOne::create();
    // Swallowing applies only to touches that touchBegan claims by returning true; a refused touch
    // still travels on to the listeners behind this layer.
    touches->setSwallowTouches(true);
    touches->onTouchBegan = std::move(touchBegan);
    touches->onTouchMoved = [](Touch*, Event*) {};
    touches->onTouchEnded = [](Touch*, Event*) {};
    layer->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, layer);
    auto* keys = EventListenerKeyboard::create();
    keys->onKeyPressed = std::move(keyPressed);
    keys->onKeyReleased = [](KeyCode, Event*) {};
    layer->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, layer);
}
