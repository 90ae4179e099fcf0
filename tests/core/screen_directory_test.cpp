#include "core/screen_directory.h"

#include <gtest/gtest.h>

#include <string>

#include "core_fixture.h"
#include "engine/scene/scene.h"
#include "navigation/menu_destinations.h"
#include "story/content/pages.h"

namespace {

using testing_support::CoreTest;

class ScreenDirectoryTest : public CoreTest {};

// Every screen of the app, by the class name the others ask for.
const char* const kAppScreens[] = {
    "SceneSplash",   "SceneSplashAnimation", "SceneMenu",      "ScenePersetujuan", "SceneSetting",
    "SceneBye",      "SceneRead01",          "SceneRead02",    "SceneRead03",      "SceneRead04",
    "SceneRead05",   "SceneRead06",          "SceneRead07",    "SceneRead08",      "SceneRead09",
    "SceneTamat",    "SceneGame01",          "SceneGame02",    "SceneGame03",      "SceneGame04",
    "SceneResult",   "SceneMore",            "SceneTokoZarvo",
};

TEST_F(ScreenDirectoryTest, EveryScreenOfTheAppIsRegisteredAndBuildsUnderItsName) {
    for (const char* name : kAppScreens) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(ScreenDirectory::isRegistered(name));
        engine::Scene* scene = ScreenDirectory::createScene(name);
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->getScreenName(), name);
    }
}

TEST_F(ScreenDirectoryTest, EveryNameThatTheSubsystemsAskForIsRegistered) {
    for (const story::PageContent* page : story::allPageContents()) {
        EXPECT_TRUE(ScreenDirectory::isRegistered(page->settings.previous.screen)) << page->settings.className;
        EXPECT_TRUE(ScreenDirectory::isRegistered(page->settings.next.screen)) << page->settings.className;
    }
    for (int page = 0; page < 9; ++page) EXPECT_TRUE(ScreenDirectory::isRegistered(storyPageScreen(page)));
    for (int game = 0; game < 4; ++game) EXPECT_TRUE(ScreenDirectory::isRegistered(gameDestination(game)->screen));
}

TEST_F(ScreenDirectoryTest, AnUnknownNameGivesNoSceneAndSaysSo) {
    EXPECT_EQ(ScreenDirectory::createScene("SceneNowhere"), nullptr);
    bool logged = false;
    for (const auto& line : engine::Recorder::instance().events("log")) {
        if (line.str("text").find("SceneNowhere") != std::string::npos) logged = true;
    }
    EXPECT_TRUE(logged);
}

}  // namespace
