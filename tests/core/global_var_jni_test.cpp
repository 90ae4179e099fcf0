/*
 * Checks the GlobalVar shortcuts that the engine handles without Java: leaving the app, seen
 * through the order of recorded events, and reading the version text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/global_var.h"
#include "core/zarvo_audio.h"
#include "core_folder_fixture.h"
#include "engine/platform/application.h"

using namespace engine;

namespace {

class GlobalVarShortcutTest : public testing_support::CoreFolderTest {
protected:
    // The version text is process-wide, and the version test expects it to start empty.
    void TearDown() override {
        Application::setVersionText("");
        CoreFolderTest::TearDown();
    }
};

TEST_F(GlobalVarShortcutTest, ExitAppEndsTheSoundThenTheDirectorWithoutJava) {
    ZarvoAudio::playBackgroundMusic("sfx/theme", true);
    ZarvoAudio::playEffect("sfx/touch", true);
    // Drops the events of starting the sounds.
    Recorder::instance().clear();

    GlobalVar::jniExitApp();
    EXPECT_FALSE(ZarvoAudio::isBackgroundMusicPlaying());
    // Ending takes effect only with the next frame, so one is run before the second check.
    EXPECT_FALSE(director->isEnded());
    frames(1);
    EXPECT_TRUE(director->isEnded());

    std::vector<std::string> kinds;
    for (const auto& e : Recorder::instance().events()) {
        // Java calls are collected too, so one would break the comparison.
        if (e.kind == "audio_end" || e.kind == "end" || e.kind == "java") kinds.push_back(e.kind);
    }
    EXPECT_EQ(kinds, (std::vector<std::string>{"audio_end", "end"}));
}

TEST_F(GlobalVarShortcutTest, VersionComesFromTheApplication) {
    EXPECT_EQ(GlobalVar::jniGetVersion(), "");
    Application::setVersionText("1.4.2");
    EXPECT_EQ(GlobalVar::jniGetVersion(), "1.4.2");
    EXPECT_TRUE(javaCalls().empty());
}

}  // namespace
