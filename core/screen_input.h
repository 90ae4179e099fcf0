// The input a screen listens to: one-by-one touches that it swallows, and the
// keys (the Back key arrives as KeyCode::Back). Both listeners live at the
// layer's place in the scene graph, so they go when the layer goes. A handler
// left empty is never called; an empty `began` claims no finger, so a screen
// that only blocks touches passes one that returns true.
#pragma once

#include <functional>

namespace engine {
class Event;
class Node;
class Touch;
enum class KeyCode : int;
}  // namespace engine

using TouchBegan = std::function<bool(engine::Touch*, engine::Event*)>;
using TouchHandler = std::function<void(engine::Touch*, engine::Event*)>;
using KeyPressed = std::function<void(engine::KeyCode, engine::Event*)>;

void listenToTouchesAndKeys(engine::Node* layer, TouchBegan began, KeyPressed keyPressed,
                            TouchHandler moved = nullptr, TouchHandler ended = nullptr);

// For a screen with its own onTouchBegan, onTouchMoved, onTouchEnded and
// onKeyPressed.
template <typename Screen>
void listenToScreenInput(Screen* screen) {
    listenToTouchesAndKeys(
        screen, [screen](engine::Touch* touch, engine::Event* event) { return screen->onTouchBegan(touch, event); },
        [screen](engine::KeyCode code, engine::Event* event) { screen->onKeyPressed(code, event); },
        [screen](engine::Touch* touch, engine::Event* event) { screen->onTouchMoved(touch, event); },
        [screen](engine::Touch* touch, engine::Event* event) { screen->onTouchEnded(touch, event); });
}

// Runs `back` for the Back key; other keys do nothing.
KeyPressed onBackKey(std::function<void()> back);
