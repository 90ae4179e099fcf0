// The input a navigation screen listens to: one-by-one touches that it
// swallows, and the keys (the Back key among them). Both listeners live at
// the layer's place in the scene graph, so they go when the layer goes.
#pragma once

#include <functional>

namespace engine {
class Event;
class Layer;
class Touch;
enum class KeyCode : int;
}  // namespace engine

using TouchBegan = std::function<bool(engine::Touch*, engine::Event*)>;
using KeyPressed = std::function<void(engine::KeyCode, engine::Event*)>;

// Touch moves and ends, and key releases, do nothing.
void listenToTouchesAndKeys(engine::Layer* layer, TouchBegan touchBegan, KeyPressed keyPressed);
