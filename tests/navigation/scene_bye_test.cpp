// The goodbye screen: farewell, the end of the app 2.0 s later, and no way back.
#include "navigation/scene_bye.h"

#include "core/zarvo_audio.h"
#include "navigation_fixture.h"

using namespace engine;

namespace {

// Starts the goodbye screen, steps time forward frame by frame and compares the recorded events
// with the expected schedule. One test adds taps and Back presses before the end, the other turns
// the effect switch off; in both the end must come at the same moment.
class SceneByeTest : public testing_support::NavigationTest {
protected:
    void SetUp() override {
        NavigationTest::SetUp();
        loadAppPacks();
    }
};

TEST_F(SceneByeTest, StopsTheMusicSaysGoodbyeAndEndsTheAppAfterTwoSeconds) {
    ZarvoAudio::setMusicEnabled(false);  // the music stops whatever the switch says
    ZarvoAudio::playBackgroundMusic("sfx/theme", true);
    // Drops what starting the theme recorded, so the single music_stop counted below can only come
    // from starting the screen.
    Recorder::instance().clear();
    SceneBye* bye = start<SceneBye>();
    ASSERT_NE(bye, nullptr);
    EXPECT_FALSE(ZarvoAudio::isBackgroundMusicPlaying());
    EXPECT_EQ(events("music_stop").size(), 1u);
    ASSERT_EQ(effectTimes("sfx/tamat_bye").size(), 1u);
    EXPECT_TRUE(analyticsScreens().empty());

    runUntil(1.0);
    EXPECT_FLOAT_EQ(bye->getChildren().at(1)->getScale(), 1.0f);  // the mascot has popped up
    for (double at = 1.1; at < 2.0; at += 0.3) {
        runUntil(at);
        tap(Vec2(512, 384));
        back();
    }
    // Two frames early the app must still run; three more frames carry it one frame past 2.0 s.
    runUntil(2.0 - 2 * frame);
    EXPECT_FALSE(director->isEnded());
    frames(3);
    EXPECT_TRUE(director->isEnded());
    ASSERT_EQ(events("end").size(), 1u);
    EXPECT_AT(events("end")[0].time, 2.0);
    EXPECT_FALSE(events("audio_end").empty());
}

TEST_F(SceneByeTest, IsSilentWithTheEffectSwitchOffAndStillEndsOnTime) {
    ZarvoAudio::setEffectEnabled(false);
    start<SceneBye>();
    runUntil(2.0 + frame);
    EXPECT_TRUE(events("effect").empty());
    EXPECT_TRUE(director->isEnded());
}

}  // namespace
