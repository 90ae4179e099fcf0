/*
 * Pairs the name of each navigation screen with the function that builds it, which lets a
 * hand-over ask for a screen by name; the strings must match what callers pass, such as
 * "ScenePersetujuan" in the main menu.
 */
#include "navigation/navigation_screens.h"

#include "core/screen_directory.h"
#include "navigation/scene_bye.h"
#include "navigation/scene_menu.h"
#include "navigation/scene_persetujuan.h"
#include "navigation/scene_setting.h"
#include "navigation/scene_splash.h"
#include "navigation/scene_splash_animation.h"

void registerNavigationScreens() {
    ScreenDirectory::registerScreen("SceneSplash", &SceneSplash::scene);
    ScreenDirectory::registerScreen("SceneSplashAnimation", &SceneSplashAnimation::scene);
    ScreenDirectory::registerScreen("SceneMenu", &SceneMenu::scene);
    ScreenDirectory::registerScreen("ScenePersetujuan", &ScenePersetujuan::scene);
    ScreenDirectory::registerScreen("SceneSetting", &SceneSetting::scene);
    ScreenDirectory::registerScreen("SceneBye", &SceneBye::scene);
}
