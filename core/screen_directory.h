// The app's one directory of screens. A screen is named by its class name
// (which is also its analytics screen name) and built through here, so no
// subsystem includes another subsystem's screen headers. Each subsystem
// registers its own screens; registering under a name that is taken
// replaces the screen there (tests put stand-ins in this way).
//
// Only the main thread builds screens. Nothing is registered until the
// launch registers each subsystem's screens.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Layer;
class Scene;
}  // namespace engine

class ScreenDirectory {
public:
    using SceneFactory = std::function<engine::Scene*()>;

    // Adds the screen, or replaces whatever was registered under its name.
    static void registerScreen(const std::string& className, SceneFactory factory);

    // A new scene of the named screen; null, with a log line, for a name that
    // nobody registered or a screen that could not give a scene.
    static engine::Scene* createScene(const std::string& className);

    static bool isRegistered(const std::string& className);
    static std::vector<std::string> names();
};

// Builds the screen (init) and puts it, tagged 1, into a new scene. A screen
// that fails to build is dropped with a log line and the scene stays empty,
// so a hand-over to it still lands somewhere instead of crashing.
engine::Scene* sceneWithScreen(engine::Layer* screen);
