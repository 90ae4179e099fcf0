/*
 * Registers a factory for each listed name; the factory builds an empty layer that reports that
 * name as its class and logs a warning when it is opened.
 */
#include "placeholders/placeholder_screens.h"

#include "core/screen_directory.h"
#include "engine/base/log.h"

namespace {

// The screens that the built ones reach but that do not stand yet.
const char* const kScreensNotBuilt[] = {
    "SceneTokoZarvo",
    "SceneMore",
};

}  // namespace

bool PlaceholderScreen::init() {
    if (!engine::Layer::init()) return false;
    engine::androidLog(engine::LogPriority::Warn, "placeholder", "placeholder screen %s opened",
                       getClassName().c_str());
    return true;
}

void registerPlaceholderScreens() {
    for (const char* name : kScreensNotBuilt) {
        // The lambda captures its own string, so the factory does not depend on the loop variable,
        // and each call makes a new layer in a new scene.
        const std::string className = name;
        ScreenDirectory::registerScreen(className,
                                        [className] { return sceneWithScreen(new PlaceholderScreen(className)); });
    }
}
