#include "core/screen_directory.h"
#include "navigation/scene_bye.h"
#include "navigation/scene_menu.h"
#include "navigation/scene_splash.h"
#include "navigation/scene_splash_animation.h"

void registerNavigationScreens() {
    ScreenDirectory::registerScreen("SceneSplash", &SceneSplash::scene);
    ScreenDirectory::registerScreen("SceneSplashAnimation", &SceneSplashAnimation::scene);
    ScreenDirectory::registerScreen("SceneMenu", &SceneMenu::scene);
    ScreenDirectory::registerScreen("SceneBye", &SceneBye::scene);
}
