// The music switch: what it plays and stops, and that it outlives a restart.
#include "core/zarvo_audio.h"
#include "menu_fixture.h"

using namespace engine;

namespace {

class MenuMusicTest : public testing_support::MenuTest {
protected:
    // What a restart of the player with the same writable folder does to
    // the app's state: everything in memory goes, the files stay.
    void restart() {
        Director::resetInstance();
        testing_support::resetEngineServices();
        FileUtils::getInstance()->setAssetRoot(MEVI_GENERATED_ASSETS_DIR);
        FileUtils::getInstance()->setWritablePath(writable);
        Recorder::instance().clear();
        director = Director::getInstance();
        useWindow(1024, 768);
        loadAppPacks();
    }
};

TEST_F(MenuMusicTest, SwitchingOffStopsTheThemeAndTheSwitchSurvivesARestart) {
    openMenu();
    runUntil(4.0);
    ASSERT_TRUE(ZarvoAudio::isBackgroundMusicPlaying());
    tap(musicToggleAtRest);
    EXPECT_EQ(menu->getMusicToggle()->getSelectedIndex(), 1u);
    EXPECT_FALSE(ZarvoAudio::isBackgroundMusicPlaying());
    EXPECT_EQ(events("music_stop").size(), 1u);
    EXPECT_EQ(effectTimes("sfx/touch").size(), 1u);

    restart();
    EXPECT_FALSE(ZarvoAudio::isMusicEnabled());
    openMenu();
    EXPECT_EQ(menu->getMusicToggle()->getSelectedIndex(), 1u);
    runUntil(10.0);
    EXPECT_TRUE(events("music").empty());  // the theme never starts while it is off
}

TEST_F(MenuMusicTest, SwitchingOnStartsTheThemeOnceAndSurvivesARestart) {
    ZarvoAudio::setMusicEnabled(false);
    openMenu();
    runUntil(1.2);
    tap(musicToggleAtRest);
    EXPECT_EQ(menu->getMusicToggle()->getSelectedIndex(), 0u);
    ASSERT_EQ(musicTimes("sfx/theme").size(), 1u);
    EXPECT_TRUE(events("music").front().flag("loop"));
    runUntil(4.0);  // the title's end step finds the theme playing
    EXPECT_EQ(events("music").size(), 1u);

    restart();
    EXPECT_TRUE(ZarvoAudio::isMusicEnabled());
    openMenu();
    EXPECT_EQ(menu->getMusicToggle()->getSelectedIndex(), 0u);
}

TEST_F(MenuMusicTest, SwitchingOffWhileNothingPlaysOnlyWritesTheSwitch) {
    openMenu();
    runUntil(1.2);
    ASSERT_FALSE(ZarvoAudio::isBackgroundMusicPlaying());
    tap(musicToggleAtRest);
    EXPECT_FALSE(ZarvoAudio::isMusicEnabled());
    EXPECT_TRUE(events("music_stop").empty());
}

TEST_F(MenuMusicTest, TheToggleIsDisabledWhileAPickerIsDown) {
    openMenu();
    openGamePicker();
    tap(musicToggleAtRest);
    EXPECT_EQ(menu->getMusicToggle()->getSelectedIndex(), 0u);
    EXPECT_TRUE(ZarvoAudio::isMusicEnabled());
}

}  // namespace
