/*
 * Checks that composing the app registers its screens and its advertising, and that loading the
 * library and launching runs its steps in a fixed order. The composition tests call composeApp()
 * and then query ScreenDirectory or Advertising, while the launch tests go through
 * loadAndLaunch(), which sets the screen size, runs the start hook and launches the lifecycle
 * found afterwards. Screen registrations are reached through static functions and outlive a test,
 * so a test that replaces one has to put it back. The last test rebuilds the launch order from
 * recorded events and pairs it with values sampled while the launch was running.
 */
#include "launch/launch.h"

#include <gtest/gtest.h>
#include <jni.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "ads/advertising.h"
#include "ads/native_ads.h"
#include "ads/zarvo_cross_ads.h"
#include "core/app_config.h"
#include "core/app_lifecycle.h"
#include "core/core_folder_fixture.h"
#include "core/global_var.h"
#include "core/screen_directory.h"
#include "engine/director/director.h"
#include "engine/director/view.h"
#include "engine/java/java_bridge.h"
#include "engine/java/java_start_hook.h"
#include "engine/network/network_service.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "navigation/menu_destinations.h"
#include "navigation/navigation_screens.h"
#include "story/content/pages.h"

using namespace engine;

namespace {

class LaunchTest : public testing_support::CoreFolderTest {
protected:
    void SetUp() override {
        CoreFolderTest::SetUp();
        // The cross-promotion client fetches its catalogue at launch: offline here.
        ZarvoCrossAds::resetState();
        NetworkSettings offline;
        offline.offline = true;
        NetworkService::instance().setSettings(offline);
    }

    // What the loadable library does when the Java part loads it, then the engine's launch.
    void loadAndLaunch(const Size& screen) {
        // The size is set before the launch, which creates the view. A failed ASSERT_NE below
        // leaves only this helper, so the calling test still runs on.
        View::setDeviceScreenSize(screen);
        applicationStartHook(JavaBridge::getEnv());
        ASSERT_NE(currentAppLifecycle(), nullptr);
        currentAppLifecycle()->contextAttributes();
        EXPECT_TRUE(currentAppLifecycle()->launch());
    }
};

// Every screen of the app, by the class name the others ask for.
const char* const kAppScreens[] = {
    "SceneSplash",   "SceneSplashAnimation", "SceneMenu",      "ScenePersetujuan", "SceneSetting",
    "SceneBye",      "SceneRead01",          "SceneRead02",    "SceneRead03",      "SceneRead04",
    "SceneRead05",   "SceneRead06",          "SceneRead07",    "SceneRead08",      "SceneRead09",
    "SceneTamat",    "SceneGame01",          "SceneGame02",    "SceneGame03",      "SceneGame04",
    "SceneResult",   "SceneMore",            "SceneTokoZarvo",
};

TEST_F(LaunchTest, EveryScreenOfTheAppIsRegisteredAndBuildsUnderItsName) {
    composeApp();
    for (const char* name : kAppScreens) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(ScreenDirectory::isRegistered(name));
        Scene* scene = ScreenDirectory::createScene(name);
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->getScreenName(), name);
    }
    // The whole sorted list is compared, so a screen registered beyond kAppScreens fails here just
    // as a missing one does. A new screen needs its name in that array.
    std::vector<std::string> expected(std::begin(kAppScreens), std::end(kAppScreens));
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(ScreenDirectory::names(), expected);
}

TEST_F(LaunchTest, EveryNameThatTheSubsystemsAskForIsRegistered) {
    composeApp();
    for (const story::PageContent* page : story::allPageContents()) {
        EXPECT_TRUE(ScreenDirectory::isRegistered(page->settings.previous.screen)) << page->settings.className;
        EXPECT_TRUE(ScreenDirectory::isRegistered(page->settings.next.screen)) << page->settings.className;
    }
    // Indexes count from 0, so 8 is the ninth page. gameDestination() has to return a destination
    // for each index from 0 to 3, as the result is dereferenced at once.
    for (int page = 0; page < 9; ++page) EXPECT_TRUE(ScreenDirectory::isRegistered(storyPageScreen(page)));
    for (int game = 0; game < 4; ++game) EXPECT_TRUE(ScreenDirectory::isRegistered(gameDestination(game)->screen));
}

TEST_F(LaunchTest, TheAdvertisingLayerIsInstalled) {
    composeApp();
    EXPECT_EQ(&Advertising::installed(), &adsAdvertising());
}

class MenuStandIn : public Layer {};

// The launch composes once: a stand-in that a test registers afterwards is
// what a later load of the library hands over to.
TEST_F(LaunchTest, AStandInRegisteredAfterTheCompositionStaysThroughALaterLoad) {
    composeApp();
    ScreenDirectory::registerScreen("SceneMenu", [] { return sceneWithScreen(new MenuStandIn()); });
    // The destructor registers the real menu again even when an ASSERT ends the test early. A
    // later composeApp() would not do it, because the composition happens once.
    struct RestoreMenu {
        ~RestoreMenu() { registerNavigationScreens(); }
    } restore;

    loadAndLaunch(Size(1024, 768));
    composeApp();
    Scene* menu = ScreenDirectory::createScene("SceneMenu");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getScreenName(), "(anonymous namespace)::MenuStandIn");
}

TEST_F(LaunchTest, ALoadMakesTheLifecycleWhoseLaunchStartsBothAdvertisingClientsAroundTheGeometry) {
    // The relative size as each advertising client saw it when it started.
    std::vector<std::pair<std::string, Vec2>> seen;
    // The sink runs in the middle of the launch, so it reads relativeSize as it is at that step;
    // the events read back afterwards do not hold it. It captures a local by reference and has to
    // be removed before the test returns.
    const int sink = Recorder::instance().addSink([&](const TraceEvent& e) {
        if (e.kind != "download" || e.str("op") != "start") return;
        seen.emplace_back("download " + e.str("id"), GlobalVar::relativeSize);
        // The native-ad client's start ends with its geo lookup.
        if (e.str("id") == "location.json") seen.emplace_back("NativeAds start", GlobalVar::relativeSize);
    });
    // This screen shape gives a relative size other than zero, so a value read before the geometry
    // differs from one read after it.
    loadAndLaunch(Size(1280, 1024));
    Recorder::instance().removeSink(sink);

    std::vector<std::string> steps;
    for (const TraceEvent& e : Recorder::instance().events()) {
        if (e.kind == "log" && e.str("tag") == "main") steps.push_back("log " + e.str("text"));
        if (e.kind == "view") steps.push_back("view");
        if (e.kind == "download" && e.str("op") == "start") steps.push_back("download " + e.str("id"));
        if (e.kind == "java" && e.str("method") == "getPackageName") {
            steps.push_back("java getPackageName -> " + e.str("result"));
        }
        if (e.kind == "scene") {
            steps.push_back("scene " + e.str("op") + " " + e.str("transition") + " " + e.str("scene"));
        }
    }
    // The full sequence has to match. The package name is asked for before ZRVAds.json because it
    // is part of that request's address, as the requestURL() check below shows.
    const std::vector<std::string> expected = {
        "log appStartHook: the library is loaded",
        "view",
        "download location.json",
        std::string("java getPackageName -> ") + host::JavaPartStandin::kPackageName,
        "download ZRVAds.json",
        "scene run none SceneSplash",
    };
    EXPECT_EQ(steps, expected);

    // A call that was not seen yields (999, 999), which matches neither expected value, so a
    // missing download cannot pass for an early one at (0, 0).
    auto sawAt = [&](const std::string& call) {
        auto it = std::find_if(seen.begin(), seen.end(), [&](const auto& s) { return s.first == call; });
        return it == seen.end() ? Vec2(999, 999) : it->second;
    };
    EXPECT_EQ(sawAt("NativeAds start"), Vec2(0, 0));
    // The ribbon's default place was taken from the relative size at that moment.
    const NativeAds::Status ads = NativeAds::status();
    EXPECT_EQ(ads.textAdsSettings.position, Vec2(512, 50));
    EXPECT_NE(ads.nativeURL.find("/ad?adspot_id=" + AppConfig::nativeAdSpotKey() + "&"), std::string::npos);
    EXPECT_EQ(ads.offlineTitle, "Darure Zodu Duveraderi : Solvaran");
    EXPECT_EQ(ads.offlinePackage, "com.zarvoworks.mevisolvaran");
    EXPECT_EQ(ads.offlineIconPath, "native_data/icon.png");
    // The view already exists when location.json starts, yet the relative size is still (0, 0)
    // there; by this second download it is (-32, 0). Moving either client's start across the
    // geometry step breaks one of the two checks.
    EXPECT_EQ(sawAt("download ZRVAds.json"), Vec2(-32, 0));
    EXPECT_EQ(ZarvoCrossAds::requestURL(), AppConfig::crossPromotionServer() + "/cross/v2/ads_request/" +
                                               host::JavaPartStandin::kPackageName + "/android");
    ASSERT_NE(director->getRunningScene(), nullptr);
    EXPECT_EQ(director->getRunningScene()->getScreenName(), "SceneSplash");
}

}  // namespace
