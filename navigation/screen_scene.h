// Every navigation screen is a layer that lives in a scene of its own,
// tagged 1 so traces and other screens can find it.
#pragma once

namespace engine {
class Layer;
class Scene;
}  // namespace engine

// Builds the screen (init) and puts it, tagged 1, into a new scene. A screen
// that fails to build is dropped with a log line and the scene stays empty,
// so a hand-over to it still lands somewhere instead of crashing.
engine::Scene* sceneWithScreen(engine::Layer* screen);
