#include "core/screen_directory.h"

#include <gtest/gtest.h>

#include <string>

#include "core_fixture.h"
#include "engine/scene/scene.h"
#include "stand_in_screen.h"

namespace {

using testing_support::CoreTest;
using testing_support::StandInScreen;

class ScreenDirectoryTest : public CoreTest {};

TEST_F(ScreenDirectoryTest, AnUnknownNameGivesNoSceneAndSaysSo) {
    EXPECT_EQ(ScreenDirectory::createScene("SceneNowhere"), nullptr);
    bool logged = false;
    for (const auto& line : engine::Recorder::instance().events("log")) {
        // A substring search, so the wording around the name may change but the name itself must
        // appear.
        if (line.str("text").find("SceneNowhere") != std::string::npos) logged = true;
    }
    EXPECT_TRUE(logged);
}

// Nothing registers behind the test's back: the first build of a name gives
// the stand-in registered under it, and so does every later one until the
// name is registered again.
TEST_F(ScreenDirectoryTest, AStandInIsWhatTheDirectoryBuildsUntilItsNameIsRegisteredAgain) {
    ScreenDirectory::registerScreen("SceneSplash", &StandInScreen::scene);
    // Two rounds show that a build does not use up the registration.
    for (int build = 0; build < 2; ++build) {
        engine::Scene* scene = ScreenDirectory::createScene("SceneSplash");
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->getScreenName(), StandInScreen::screenName());
    }
    EXPECT_TRUE(ScreenDirectory::isRegistered("SceneSplash"));

    // The cast makes the lambda return a scene pointer; a bare nullptr would make its return type
    // std::nullptr_t.
    ScreenDirectory::registerScreen("SceneSplash", [] { return static_cast<engine::Scene*>(nullptr); });
    EXPECT_EQ(ScreenDirectory::createScene("SceneSplash"), nullptr);
    ScreenDirectory::registerScreen("SceneSplash", &StandInScreen::scene);
}

TEST_F(ScreenDirectoryTest, CoreAloneRegistersNoScreenOfTheSubsystems) {
    for (const char* name : {"SceneMenu", "SceneRead01", "SceneGame01", "SceneResult", "SceneMore"}) {
        EXPECT_FALSE(ScreenDirectory::isRegistered(name)) << name;
    }
}

}  // namespace
