// The main menu as a whole: its build, the frozen opening, the title with
// its burst and end step, the characters, and the main screen's touches.
#include "ads/zarvo_ads.h"
#include "engine/scene/particle_system.h"
#include "menu_fixture.h"

using namespace engine;
namespace layout = menu_layout;

namespace {

// Drives the main menu from its construction to rest and checks what it plays, shows and takes
// touches on. Each test opens its own menu at clock time 0, so the times given to runUntil are
// seconds since the menu opened. Input goes through the fixture's press, release and back, which
// do not move the clock. Results are read from the menu's state and from the recorded trace.
class MenuOpeningTest : public testing_support::MenuTest {
protected:
    // Gathers the bursts afresh from the menu's direct children on each call, in child order. The
    // tests rely on that order: index 0 is the opening's burst, index 1 the one a later tap adds.
    std::vector<ParticleExplosion*> bursts() const {
        std::vector<ParticleExplosion*> found;
        for (Node* node : menu->getChildren()) {
            if (auto* burst = dynamic_cast<ParticleExplosion*>(node)) found.push_back(burst);
        }
        return found;
    }
    Node* title() const { return menu->getChildByTag(layout::titleTag); }
};

TEST_F(MenuOpeningTest, BuildsItselfArmedFrozenAndOnTheMainScreen) {
    // The shared state starts with this flag true, so it is cleared first. Otherwise the check
    // below would pass even if the menu never set it.
    CustomVar::isReplacable = false;
    openMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(analyticsScreens(), std::vector<std::string>{"SceneMenu"});
    EXPECT_EQ(javaCalls(java_classes::kAdMobBanner, "hideBanner"), 1u);
    // The run's first request shows nothing: no Java call, only the flag.
    EXPECT_EQ(javaCalls(java_classes::kAdMobInterstitial, "showInterstitialAds"), 0u);
    EXPECT_FALSE(ZarvoAds::_isFirstAd);
    EXPECT_NE(menu->getChildByName("SIDE_ADS"), nullptr);
    EXPECT_TRUE(CustomVar::isReplacable);
    EXPECT_TRUE(menu->isFrozen());
    // Panel states as the tests use them: 1 is the main screen, 2 the game picker, 3 the page
    // picker.
    EXPECT_EQ(menu->getPanelState(), 1);
    EXPECT_EQ(menu->getExitState(), SceneMenu::ExitDialogState::None);
    EXPECT_EQ(menu->getPageIndex(), 0);
    EXPECT_TRUE(menu->getButtonMenu()->isEnabled());
    EXPECT_NE(menu->getChildByTag(layout::backgroundTag), nullptr);
    EXPECT_NE(title(), nullptr);
    for (Sprite* panel : {menu->getPagePicker(), menu->getGamePicker(), menu->getExitDialog()}) {
        // Parked is y 1152, one window height (768) above the centre at 384, so a waiting panel is
        // out of view.
        EXPECT_EQ(panel->getPosition(), parked);
        EXPECT_EQ(panel->getLocalZOrder(), layout::panelZ);
    }
}

TEST_F(MenuOpeningTest, TakesNoTouchAndIgnoresBackDuringItsFirstHalfSecond) {
    openMenu();
    runUntil(0.25);
    tap(layout::storyButton.place);
    tap(layout::title.place);
    back();
    EXPECT_TRUE(effectTimes("sfx/touch").empty());
    EXPECT_FALSE(menu->isPressedOnButton());
    EXPECT_EQ(menu->getExitState(), SceneMenu::ExitDialogState::None);
    // runUntil allows half a frame, so 0.5 s is 30 steps of 1/60 s even when the summed clock is
    // off by a rounding error.
    runUntil(0.5);
    EXPECT_FALSE(menu->isFrozen());
}

TEST_F(MenuOpeningTest, AnimatesTheTitleAtHalfASecondAndStartsTheThemeAtThreePointNine) {
    openMenu();
    runUntil(0.5);
    ASSERT_EQ(effectTimes("sfx/title").size(), 1u);
    EXPECT_AT(effectTimes("sfx/title")[0], 0.5);
    ASSERT_EQ(bursts().size(), 1u);
    EXPECT_EQ(bursts()[0]->getPosition(), layout::title.place);
    EXPECT_EQ(bursts()[0]->getTotalParticles(), 100);
    EXPECT_TRUE(bursts()[0]->isBlendAdditive());
    EXPECT_FALSE(menu->isTitleReady());

    // EXPECT_AT accepts one frame either way, so silence is checked two frames ahead: 3.9 s is
    // frame 234 and this stops at frame 232.
    runUntil(3.9 - 2 * frame);
    EXPECT_TRUE(musicTimes("sfx/theme").empty());
    runUntil(3.9);
    ASSERT_EQ(musicTimes("sfx/theme").size(), 1u);
    EXPECT_AT(musicTimes("sfx/theme")[0], 3.9);
    EXPECT_TRUE(menu->isTitleReady());

    // The title floats between 550 and 650 once the opening is over.
    runUntil(0.5 + 3.5);
    // The top is reached at 4.0 s and the bottom at 7.5 s, 3.5 s apart. Both fall on whole frames
    // (240 and 450), which allows the tight tolerance.
    EXPECT_NEAR(title()->getPositionY(), 650.0f, 1e-3);
    runUntil(0.5 + 7.0);
    EXPECT_NEAR(title()->getPositionY(), 550.0f, 1e-3);
}

TEST_F(MenuOpeningTest, ALaterTitleTapBurstsWhereTheTouchBeganAndOnlyWhileTheTitleIsReady) {
    openMenu();
    const Vec2 onTitle = layout::title.place + Vec2(-150, 20);
    runUntil(1.0);
    tap(onTitle);  // still animating: falls through to nothing
    // The one sound is the opening's own from 0.5 s; the tap added none.
    EXPECT_EQ(effectTimes("sfx/title").size(), 1u);
    EXPECT_FALSE(menu->isPressedOnButton());

    runUntil(4.0);
    ASSERT_TRUE(menu->isTitleReady());
    // The title is floating by now, so the touch point is taken from its present position and not
    // from the layout.
    const Vec2 at = Vec2(title()->getPositionX(), title()->getPositionY()) + Vec2(-150, 20);
    tap(at);
    EXPECT_EQ(effectTimes("sfx/title").size(), 2u);
    ASSERT_EQ(bursts().size(), 2u);
    EXPECT_EQ(bursts()[1]->getPosition(), at);
    EXPECT_TRUE(menu->isPressedOnButton());  // the title sets it; nothing on the main screen clears it
}

TEST_F(MenuOpeningTest, TheCharactersHopEveryEightPointEightSecondsAndATapCannotDoubleAHop) {
    openMenu();
    runUntil(4.0);
    tap(layout::mother.place + Vec2(0, 50));  // a hop of 1.05 s, over the loop's 4.3 s call
    EXPECT_FALSE(menu->isMotherReady());
    runUntil(15.0);
    // The tap's hop lasts from 4.0 to 5.05 s, so the loop's call at 4.3 s falls inside it and is
    // dropped. The next call comes at 4.3 + 8.8 = 13.1 s, which leaves two sounds by 15 s. The
    // girl is not tapped and keeps her plain rhythm of 5.8 and 14.6 s.
    const auto mother = effectTimes("sfx/Ibu");
    ASSERT_EQ(mother.size(), 2u);
    EXPECT_AT(mother[0], 4.0);
    EXPECT_AT(mother[1], 4.3 + 8.8);
    const auto girl = effectTimes("sfx/Shared/01Anak");
    ASSERT_EQ(girl.size(), 2u);
    EXPECT_AT(girl[0], 5.8);
    EXPECT_AT(girl[1], 5.8 + 8.8);
    EXPECT_EQ(menu->getChildren().at(1)->getPosition(), layout::mother.place);  // a hop ends where it began
}

TEST_F(MenuOpeningTest, ParentButtonMusicToggleAndStoreButtonComeToRest) {
    openMenu();
    runUntil(1.2);
    EXPECT_EQ(menu->getMusicToggle()->getPosition(), musicToggleAtRest);
    MenuItemSprite* store = menu->getStoreButton();
    ASSERT_NE(store, nullptr);
    const Size size = store->getContentSize();
    // The button's centre lies half its size plus 15 units in from the top right corner. A button
    // of 100 by 60 would rest at (959, 723).
    EXPECT_EQ(store->getPosition(), Vec2(1024 - size.width / 2 - 15, 768 - size.height / 2 - 15));
    EXPECT_FLOAT_EQ(store->getScale(), 1.0f);
    EXPECT_EQ(store->getOpacity(), 255);
    bool parentAtRest = false;
    // The parent button is recognised by its resting place alone, so one child at exactly that
    // point is enough.
    for (Node* node : menu->getChildren()) parentAtRest |= node->getPosition() == parentButtonAtRest;
    EXPECT_TRUE(parentAtRest);
}

TEST_F(MenuOpeningTest, AButtonTouchCancelsTheTitleEndButItsTouchEndStartsTheTheme) {
    openMenu();
    runUntil(1.0);
    press(layout::gamesButton.place);
    EXPECT_EQ(effectTimes("sfx/touch").size(), 1u);
    runUntil(1.2);
    release(Vec2(100, 700));  // outside both big buttons: opens nothing
    EXPECT_EQ(menu->getPanelState(), 1);
    EXPECT_TRUE(menu->isPressedOnButton());
    ASSERT_EQ(musicTimes("sfx/theme").size(), 1u);
    EXPECT_AT(musicTimes("sfx/theme")[0], 1.2);

    // Runs well past 3.9 s, when the end step would have made the title ready and asked for the
    // theme.
    runUntil(5.0);
    EXPECT_FALSE(menu->isTitleReady());  // the cancelled end step never ran
    EXPECT_EQ(musicTimes("sfx/theme").size(), 1u);
}

TEST_F(MenuOpeningTest, BackAfterTheTitleEndRanStopsAFinishedStepHarmlessly) {
    openMenu();
    runUntil(4.0);
    ASSERT_TRUE(menu->isTitleReady());
    back();
    EXPECT_EQ(menu->getExitState(), SceneMenu::ExitDialogState::Moving);
    EXPECT_EQ(musicTimes("sfx/theme").size(), 1u);  // already playing: not started again
    runFor(1.5);
    // The first back brought the dialog down and 1.5 s let it settle; this one sends it away
    // again.
    back();
    runFor(1.0);
    EXPECT_EQ(menu->getExitState(), SceneMenu::ExitDialogState::None);
}

// One touch that may begin and end on different things, with the panel state expected afterwards.
// The name becomes part of the test's name, so it must be unique and hold only letters and digits.
struct CrossedTouch {
    const char* name;
    Vec2 begin;
    Vec2 end;
    int panelAfter;
};

class MenuCrossedTouchTest : public MenuOpeningTest, public testing::WithParamInterface<CrossedTouch> {};

TEST_P(MenuCrossedTouchTest, WhereTheTouchEndsDecides) {
    openMenu();
    runUntil(4.0);  // the title is ready again
    press(GetParam().begin);
    release(GetParam().end);
    EXPECT_EQ(menu->getPanelState(), GetParam().panelAfter);
    // Whatever the touch began on, an opened page picker shows page 1.
    if (GetParam().panelAfter == 3) {
        EXPECT_EQ(menu->getPageIndex(), 0);
    }
}

// GamesToStory and NothingToStory both end on the story button, yet only the first opens the
// picker: the touch must have begun on something that takes it. After that the end point alone
// picks the panel.
INSTANTIATE_TEST_SUITE_P(
    MainScreen, MenuCrossedTouchTest,
    testing::Values(CrossedTouch{"GamesToStory", layout::gamesButton.place, layout::storyButton.place, 3},
                    CrossedTouch{"StoryToGames", layout::storyButton.place, layout::gamesButton.place, 2},
                    CrossedTouch{"GamesToNowhere", layout::gamesButton.place, Vec2(100, 700), 1},
                    CrossedTouch{"TitleToStory", layout::title.place, layout::storyButton.place, 3},
                    CrossedTouch{"NothingToStory", Vec2(400, 100), layout::storyButton.place, 1}),
    [](const testing::TestParamInfo<CrossedTouch>& info) { return std::string(info.param.name); });

TEST_F(MenuOpeningTest, ThePageWasSelectedBeforeATouchFromElsewhereOpensThePicker) {
    openMenu();
    openPagePicker();
    tap(previewPlace(4));
    // The crossed touches above start with page index 0 and so cannot show a reset. Here index 4
    // is left over from an earlier visit, and opening the picker must bring it back to 0.
    ASSERT_EQ(menu->getPageIndex(), 4);
    back();
    runFor(1.0);
    ASSERT_EQ(menu->getPanelState(), 1);
    press(layout::gamesButton.place);
    release(layout::storyButton.place);
    EXPECT_EQ(menu->getPanelState(), 3);
    EXPECT_EQ(menu->getPageIndex(), 0);
}

}  // namespace
