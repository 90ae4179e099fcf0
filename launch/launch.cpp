/*
 * Ties the subsystems together and gives the engine's start hook and direct callers the same
 * start-up path.
 */
#include "launch/launch.h"

#include <mutex>

#include "ads/ads_screens.h"
#include "ads/advertising.h"
#include "core/app_lifecycle.h"
#include "engine/java/java_start_hook.h"
#include "games/game_screens.h"
#include "navigation/navigation_screens.h"
#include "story/story_screens.h"

void composeApp() {
    static std::once_flag once;
    // A second thread arriving meanwhile waits here until registration has finished.
    std::call_once(once, [] {
        registerStoryScreens();
        registerNavigationScreens();
        registerGameScreens();
        registerAdsScreens();
        Advertising::install(&adsAdvertising());
    });
}

void startApp() {
    composeApp();
    appStartHook();
}

void engine::applicationStartHook(JNIEnv*) { startApp(); }
