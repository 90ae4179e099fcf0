// Back, the menu exit dialog and the goodbye road, the parent and store
// buttons, and the menu's single hand-over.
#include "menu_fixture.h"
#include "navigation/scene_bye.h"

using namespace engine;
namespace layout = menu_layout;

namespace {

// The parameterized hand-over suite further down derives from this class as well, so a change here
// reaches both sets of tests.
class MenuExitTest : public testing_support::MenuTest {
protected:
    static std::size_t rateCalls() {
        // Each comparison adds 0 or 1, so calls to other Java methods in the trace leave the count
        // alone.
        std::size_t n = 0;
        for (const auto& e : events("java")) n += e.str("method") == "showRate";
        return n;
    }
};

TEST_F(MenuExitTest, BackOpensTheMenuExitDialogAndBackClosesIt) {
    openMenu();
    pastOpening();
    back();
    EXPECT_TRUE(menu->isFrozen());
    EXPECT_EQ(menu->getExitState(), SceneMenu::ExitDialogState::Moving);
    // Panel state 4 stands for the exit dialog and is set as soon as Back is taken, while the
    // dialog is still moving.
    EXPECT_EQ(menu->getPanelState(), 4);
    EXPECT_FALSE(menu->getButtonMenu()->isEnabled());
    EXPECT_EQ(effectTimes("sfx/touch").size(), 1u);
    const double opened = now();

    // The dialog is in place after 0.5 s, but the menu stays frozen for another second, so
    // position alone does not tell whether it takes input.
    runUntil(opened + 0.5);
    EXPECT_EQ(menu->getExitDialog()->getPosition(), down);
    runUntil(opened + 1.5 - 2 * frame);
    EXPECT_TRUE(menu->isFrozen());
    runUntil(opened + 1.5);
    EXPECT_FALSE(menu->isFrozen());
    EXPECT_EQ(menu->getExitState(), SceneMenu::ExitDialogState::Shown);

    back();
    EXPECT_EQ(menu->getExitState(), SceneMenu::ExitDialogState::Moving);
    // The panel state returns to 1 at once, whereas the exit state stays Moving until the 1.0 s
    // close has ended. The two must not be used for each other.
    EXPECT_EQ(menu->getPanelState(), 1);
    const double closing = now();
    runUntil(closing + 1.0);
    EXPECT_EQ(menu->getExitState(), SceneMenu::ExitDialogState::None);
    EXPECT_FALSE(menu->isFrozen());
    EXPECT_TRUE(menu->getButtonMenu()->isEnabled());
    EXPECT_EQ(menu->getExitDialog()->getPosition(), parked);
    EXPECT_TRUE(handOvers().empty());
}

TEST_F(MenuExitTest, BackWhileTheDialogMovesDoesNothing) {
    openMenu();
    pastOpening();
    back();
    // 0.7 s falls inside the 1.5 s opening.
    runFor(0.7);
    const std::size_t sounds = effectTimes("sfx/touch").size();
    back();
    EXPECT_EQ(menu->getExitState(), SceneMenu::ExitDialogState::Moving);
    EXPECT_EQ(effectTimes("sfx/touch").size(), sounds);
    // This makes 1.6 s since the first Back. Had the second one restarted the move at 0.7 s, the
    // dialog would be Moving until 2.2 s.
    runFor(0.9);
    EXPECT_EQ(menu->getExitState(), SceneMenu::ExitDialogState::Shown);
}

TEST_F(MenuExitTest, AfterTheExitAdDialogWasShownBackShowsTheMenuDialogAndRearmsTheAd) {
    // The flag is static and is set before the menu opens; false makes Back skip the ad for the
    // menu's own dialog and raise the flag again.
    ZarvoCrossAdsDialog::shouldShowExitAds = false;
    openMenu();
    pastOpening();
    back();
    EXPECT_TRUE(ZarvoCrossAdsDialog::shouldShowExitAds);
    EXPECT_EQ(menu->getPanelState(), 4);
    EXPECT_EQ(menu->getChildByName("ZARVO_EXIT_ADS"), nullptr);
}

TEST_F(MenuExitTest, TheCloseButtonBouncesWithoutASoundAndClosesTheDialog) {
    openMenu();
    openExitDialog();
    // Opening the dialog has already played a touch sound, so the checks compare with this count
    // instead of with zero.
    const std::size_t sounds = effectTimes("sfx/touch").size();
    // Press and release are split to tell the silent bounce apart from the sound that closing
    // makes on release.
    press(layout::dialogCloseButton.place);
    EXPECT_EQ(effectTimes("sfx/touch").size(), sounds);
    release(layout::dialogCloseButton.place);
    EXPECT_EQ(menu->getExitState(), SceneMenu::ExitDialogState::Moving);
    EXPECT_EQ(effectTimes("sfx/touch").size(), sounds + 1);  // the dialog's own closing sound
    runFor(1.0);
    EXPECT_EQ(menu->getExitState(), SceneMenu::ExitDialogState::None);
}

TEST_F(MenuExitTest, TheReviewButtonOpensTheRatingPageAndLeavesTheDialogOpen) {
    openMenu();
    openExitDialog();
    tap(layout::reviewButton.place);
    EXPECT_EQ(rateCalls(), 1u);
    EXPECT_EQ(menu->getExitState(), SceneMenu::ExitDialogState::Shown);
    EXPECT_EQ(menu->getPanelState(), 4);
    EXPECT_FALSE(menu->isPressedOnButton());
}

TEST_F(MenuExitTest, TheExitButtonReachesTheGoodbyeScreenWhichEndsTheAppTwoSecondsLater) {
    openMenu();
    // The theme has to be playing, or there would be no music for the exit to stop.
    runUntil(4.0);  // the theme plays
    ASSERT_FALSE(musicTimes("sfx/theme").empty());
    openExitDialog();
    tap(layout::exitButton.place);
    const double left = now();
    const auto changes = handOvers();
    // No time is run after the tap: the goodbye screen is handed over at once and without a
    // transition, unlike the parent button's road.
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].str("transition"), "none");
    EXPECT_EQ(changes[0].str("scene"), "SceneBye");
    EXPECT_FALSE(events("music_stop").empty());
    frames(1);
    EXPECT_NE(runningScreen<SceneBye>(), nullptr);

    // The end is bracketed from two frames before to one frame after the 2.0 s mark, counted from
    // the tap.
    runUntil(left + 2.0 - 2 * frame);
    EXPECT_FALSE(director->isEnded());
    runUntil(left + 2.0 + frame);
    EXPECT_TRUE(director->isEnded());
    const auto ends = events("end");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_AT(ends[0].time, left + 2.0);
}

TEST_F(MenuExitTest, ATouchFromTheReviewButtonToTheExitButtonLeaves) {
    openMenu();
    openExitDialog();
    press(layout::reviewButton.place);
    // The button under the lifted finger decides, not the one first pressed, so no rating call is
    // made.
    release(layout::exitButton.place);
    EXPECT_EQ(rateCalls(), 0u);
    ASSERT_EQ(handOvers().size(), 1u);
    EXPECT_EQ(handOvers()[0].str("scene"), "SceneBye");
}

TEST_F(MenuExitTest, TheParentButtonBouncesThenFadesToTheParentGate) {
    openMenu();
    runUntil(1.2);
    tap(parentButtonAtRest);
    // The guard drops on the tap and not at the hand-over, which covers the whole 0.5 s bounce.
    // Back and the store button are tried inside that gap, and the single change counted below
    // shows that neither got in.
    EXPECT_FALSE(CustomVar::isReplacable);
    EXPECT_TRUE(menu->isFrozen());
    const double touched = now();
    back();  // frozen: nothing
    tap(storeButtonPlace());
    runUntil(touched + 0.5 - 2 * frame);  // the bounce lasts 0.5 s
    EXPECT_TRUE(handOvers().empty());
    runUntil(touched + 0.5);
    const auto changes = handOvers();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].str("scene"), "ScenePersetujuan");
    EXPECT_EQ(changes[0].str("transition"), "fade");
    EXPECT_DOUBLE_EQ(changes[0].num("duration"), 0.5);
    EXPECT_AT(changes[0].time, touched + 0.5);
}

TEST_F(MenuExitTest, TheStoreButtonFadesToTheWebStorePageAtOnce) {
    openMenu();
    runUntil(0.3);
    // At 0.3 s the menu is still in its opening freeze; the same tap at 1.0 s is taken.
    tap(storeButtonPlace());  // frozen: nothing
    EXPECT_TRUE(handOvers().empty());
    runUntil(1.0);
    tap(storeButtonPlace());
    const auto changes = handOvers();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].str("scene"), "SceneTokoZarvo");
    EXPECT_EQ(changes[0].str("transition"), "fade");
    EXPECT_DOUBLE_EQ(changes[0].num("duration"), 0.25);
    EXPECT_EQ(effectTimes("sfx/touch").size(), 1u);
    EXPECT_TRUE(menu->isFrozen());
}

TEST_F(MenuExitTest, TheStoreButtonDoesNothingWhileAPickerOrTheDialogIsOpen) {
    openMenu();
    openPagePicker();
    tap(storeButtonPlace());
    // Back puts the page picker away, and the second that follows lets it finish before the dialog
    // is opened. The one check at the end covers both store taps.
    back();
    runFor(1.0);
    openExitDialog();
    tap(storeButtonPlace());
    EXPECT_TRUE(handOvers().empty());
}

// Once a choice has started its hand-over, nothing else may replace the menu.
class MenuSingleHandOverTest : public MenuExitTest, public testing::WithParamInterface<bool> {};

TEST_P(MenuSingleHandOverTest, BackStoreAndParentDoNothingWhileAChoiceWaits) {
    const bool story = GetParam();
    openMenu();
    if (story) {
        openPagePicker();
        tap(layout::autoButton.place);
    } else {
        openGamePicker();
        tap(gameButtonPlace(0));
    }
    // Read after the choice was tapped, so the check below shows that Back changes nothing from
    // then on.
    const int panel = menu->getPanelState();
    const std::size_t sounds = effectTimes("sfx/touch").size();
    runFor(0.1);
    back();
    EXPECT_EQ(menu->getPanelState(), panel);  // the picker stays down
    EXPECT_EQ(effectTimes("sfx/touch").size(), sounds);
    tap(storeButtonPlace());
    tap(parentButtonAtRest);
    back();
    // The Backs are spread over the wait, at about 0.1 s and 0.3 s after the choice, to catch a
    // guard that holds for just part of it.
    runFor(0.2);
    back();

    // Long enough for a second hand-over to show up in the trace, had one been started.
    runFor(2.0);
    const auto changes = handOvers();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].str("scene"), story ? "SceneRead01" : "SceneGame01");
}

INSTANTIATE_TEST_SUITE_P(Choices, MenuSingleHandOverTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             // The suffix replaces the plain index in the test's name: true runs
                             // as StoryPage, false as Game.
                             return std::string(info.param ? "StoryPage" : "Game");
                         });

TEST_F(MenuExitTest, TheGoodbyeAndStoreStepsDoNothingOnceAChoiceIsUnderWay) {
    openMenu();
    openPagePicker();
    tap(layout::readButton.place);
    // Called directly, past the touch handling, so the step itself has to notice that the story
    // choice is already under way.
    menu->showExit();
    runFor(2.0);
    const auto changes = handOvers();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].str("scene"), "SceneRead01");
}

TEST_F(MenuExitTest, TheParentButtonIsNotTakenOnceAHandOverIsUnderWay) {
    openMenu();
    runUntil(1.2);
    // Set by hand, so the menu is not frozen and the guard alone has to refuse the tap, before any
    // freeze or sound.
    CustomVar::isReplacable = false;  // as a choice leaves it
    tap(parentButtonAtRest);
    EXPECT_FALSE(menu->isFrozen());
    EXPECT_TRUE(effectTimes("sfx/touch").empty());
    runFor(1.0);
    EXPECT_TRUE(handOvers().empty());
}

}  // namespace
