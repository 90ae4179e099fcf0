// Leaving the parent gate: close and Back to the main menu, open to the
// settings screen, and the gate's single hand-over.
#include "core/zarvo_audio.h"
#include "gate_fixture.h"
#include "navigation/scene_menu.h"
#include "navigation/scene_setting.h"

using namespace engine;
using Stage = ScenePersetujuan::Stage;

namespace {

class GateLeavingTest : public testing_support::GateTest {
protected:
    void SetUp() override {
        GateTest::SetUp();
        openGate();
        allPoppedIn();
    }

    // Index in the whole trace of the first event of the kind with that field value.
    static long indexOf(const std::string& kind, const std::string& field, const std::string& value) {
        const auto all = Recorder::instance().events();
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (all[i].kind == kind && all[i].str(field) == value) return static_cast<long>(i);
        }
        return -1;
    }

    void expectFadeAt(const std::string& screen, double at) {
        const auto changes = handOvers();
        ASSERT_EQ(changes.size(), 1u);
        EXPECT_EQ(changes[0].str("scene"), screen);
        EXPECT_EQ(changes[0].str("transition"), "fade");
        EXPECT_DOUBLE_EQ(changes[0].num("duration"), 0.5);
        EXPECT_AT(changes[0].time, at);
    }
};

enum class Leave { CloseTap, BackKey };

class GateCloseTest : public GateLeavingTest, public testing::WithParamInterface<Leave> {
protected:
    void leave() {
        if (GetParam() == Leave::CloseTap) {
            tap(closePlace());
        } else {
            back();
        }
    }
};

TEST_P(GateCloseTest, WobblesTheCloseButtonThenFadesToTheMenuWithTheTouchSoundAfterTheFadeBegins) {
    runUntil(4.0);  // the theme plays
    ASSERT_TRUE(ZarvoAudio::isBackgroundMusicPlaying());
    const double left = now();
    leave();
    EXPECT_FALSE(CustomVar::isReplacable);
    EXPECT_EQ(gate->stage(), Stage::Closing);
    EXPECT_EQ(gate->isFrozen(), GetParam() == Leave::CloseTap);  // Back does not freeze
    runUntil(left + 0.2);
    EXPECT_FLOAT_EQ(gate->getCloseButton()->getScale(), 0.9f);

    // A second close, Back or open does nothing.
    tap(closePlace());
    back();
    runUntil(left + 0.4 - frame);
    EXPECT_TRUE(handOvers().empty());
    EXPECT_TRUE(effectTimes("sfx/touch").empty());

    runUntil(left + 0.4);
    expectFadeAt("SceneMenu", left + 0.4);
    EXPECT_EQ(gate->getNextScreen(), ScenePersetujuan::NextScreen::Menu);
    ASSERT_EQ(effectTimes("sfx/touch").size(), 1u);
    EXPECT_AT(effectTimes("sfx/touch")[0], left + 0.4);
    // Effects stop, the fade starts, then the touch sound plays.
    const long stopped = indexOf("effect_stop", "id", "all");
    const long faded = indexOf("scene", "scene", "SceneMenu");
    EXPECT_GE(stopped, 0);
    EXPECT_LT(stopped, faded);
    EXPECT_LT(faded, indexOf("effect", "name", "sfx/touch.ogg"));
    EXPECT_TRUE(events("music_stop").empty());  // the music goes on

    runUntil(left + 0.9 + frame);
    EXPECT_NE(runningScreen<SceneMenu>(), nullptr);
    EXPECT_EQ(handOvers().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(CloseAndBack, GateCloseTest, testing::Values(Leave::CloseTap, Leave::BackKey),
                         [](const testing::TestParamInfo<Leave>& info) {
                             return info.param == Leave::CloseTap ? std::string("CloseTap") : std::string("BackKey");
                         });

TEST_F(GateLeavingTest, DuringBacksWobblePicturesAndUndoStillActButCloseAndOpenDoNot) {
    solve();
    back();
    tap(openPlace());
    EXPECT_FALSE(gate->isFrozen());
    undo();  // during Back's wobble: takes the third picture out again
    EXPECT_EQ(gate->getChosenCount(), 2);
    EXPECT_EQ(handOvers().size(), 1u);
    EXPECT_EQ(handOvers()[0].str("scene"), "SceneMenu");
}

TEST_F(GateLeavingTest, DuringBacksWobbleAPictureIsStillTaken) {
    back();
    tap(choicePlace(gate->expectedPicture(1)));
    EXPECT_FALSE(gate->isChoiceReady(gate->expectedPicture(1)));
    runFor(0.4);
    EXPECT_EQ(gate->getChosenCount(), 1);
    expectFadeAt("SceneMenu", now());
}

TEST_F(GateLeavingTest, TheOpenButtonWobblesThenFadesToTheSettings) {
    solve();
    const double opened = now();
    tap(openPlace());
    EXPECT_FALSE(CustomVar::isReplacable);
    EXPECT_TRUE(gate->isFrozen());
    EXPECT_EQ(gate->stage(), Stage::Closing);
    tap(closePlace());
    back();
    runUntil(opened + 0.4);
    expectFadeAt("SceneSetting", opened + 0.4);
    EXPECT_EQ(gate->getNextScreen(), ScenePersetujuan::NextScreen::Settings);
    EXPECT_AT(effectTimes("sfx/touch").back(), opened + 0.4);
    runUntil(opened + 0.9 + frame);
    EXPECT_NE(runningScreen<SceneSetting>(), nullptr);
    EXPECT_EQ(analyticsScreens().back(), "SceneSetting");
    EXPECT_EQ(handOvers().size(), 1u);
}

TEST_F(GateLeavingTest, BackDuringTheOpeningDoesNothingAndTheGateStillClosesLater) {
    director->replaceScene(ScenePersetujuan::scene());
    frames(1);
    gate = runningScreen<ScenePersetujuan>();
    Recorder::instance().clear();
    const double built = now();
    runUntil(built + 0.3);
    back();
    EXPECT_TRUE(CustomVar::isReplacable);
    runUntil(built + 0.8);
    back();
    runFor(0.4);
    expectFadeAt("SceneMenu", now());
}

// The menu the gate fades to sets the shared guard again while the gate is
// still on screen, and an undo wobble that ends after the close step
// unfreezes the gate: nothing it does then hands over a second time.
TEST_F(GateLeavingTest, TheGateHandsOverOnceEvenWhenTheMenuSetsTheSharedGuardAgain) {
    choose(gate->expectedPicture(1));
    back();
    tap(undoPlace());  // its unfreeze comes right after the close step
    runFor(0.4);
    ASSERT_EQ(handOvers().size(), 1u);
    EXPECT_TRUE(CustomVar::isReplacable);  // the menu is built
    EXPECT_FALSE(gate->isFrozen());
    back();
    tap(closePlace());
    runFor(1.0);
    EXPECT_EQ(handOvers().size(), 1u);
    EXPECT_NE(runningScreen<SceneMenu>(), nullptr);
}

}  // namespace
