// The page and game pickers: opening and closing, the reading modes, the
// game choice, the hand-overs and the moves that add up.
#include <functional>

#include "ads/zarvo_cross_ads_side.h"
#include "core/screen_directory.h"
#include "story/story_screens.h"
#include "menu_fixture.h"

using namespace engine;
namespace layout = menu_layout;

namespace {

// Follows the two pickers from opening to either closing or handing over to a chosen page or game.
// Choices are checked in two stages: the shared flags change at the touch itself, and the scene
// change appears in the trace half a second later. Tests that need to see state during that change
// hook the recorder, and the hook is removed in TearDown.
class MenuPickersTest : public testing_support::MenuTest {
protected:
    // The sink may hold references to locals of a test body that has already ended, so it must go
    // before the base class tears down the director and anything more is recorded. Zero means no
    // sink was added.
    void TearDown() override {
        if (sink) Recorder::instance().removeSink(sink);
        MenuTest::TearDown();
    }
    // While the screen is built: it sends its analytics event.
    void onScreenBuilt(const std::string& screen, std::function<void()> action) {
        // Only the latest sink id is kept, so call this once per test; a second call would leave
        // the first sink registered after TearDown.
        sink = Recorder::instance().addSink([screen, action](const TraceEvent& e) {
            // Called for every recorded event, so it filters first. The screen name is matched as
            // a substring of the arguments, and an event without arguments is passed over.
            const TraceValue* args = e.find("args");
            if (e.kind == "java" && e.str("method") == "logScreen" && args &&
                args->toText().find(screen) != std::string::npos) {
                action();
            }
        });
    }
    // Where a point of a panel is on screen right now (the panel may be moving).
    static Vec2 onPanel(Node* panel, const Vec2& local) { return panel->convertToWorldSpace(local); }
    // The picker's children in the order they were added.
    static Node* pageChild(SceneMenu* menu, std::size_t index) {
        return menu->getPagePicker()->getChildren().at(index);
    }
    // These indexes follow the order in which the menu adds the picker's children. A child added
    // before them shifts both, and the title at index 1 likewise.
    Node* autoButton() const { return pageChild(menu, 5); }
    Node* readButton() const { return pageChild(menu, 6); }

    int sink = 0;
};

TEST_F(MenuPickersTest, OpeningThePagePickerDropsItAndFadesItsModeButtonsIn) {
    openMenu();
    pastOpening();
    tap(layout::storyButton.place);
    EXPECT_EQ(menu->getPanelState(), 3);
    EXPECT_FALSE(menu->getButtonMenu()->isEnabled());
    EXPECT_FALSE(ZarvoCrossAdsSide::isVisible(menu));
    EXPECT_FALSE(menu->isPressedOnButton());
    const double opened = now();

    // The mode buttons are still fully clear 0.7 s after the tap and fully shown at 1.0 s, when
    // the picker is down too. The title needs until 1.3 s to reach full scale.
    runUntil(opened + 0.7);
    EXPECT_EQ(autoButton()->getOpacity(), 0);
    EXPECT_EQ(readButton()->getOpacity(), 0);
    runUntil(opened + 1.0);
    EXPECT_EQ(menu->getPagePicker()->getPosition(), down);
    EXPECT_EQ(autoButton()->getOpacity(), 255);
    EXPECT_EQ(readButton()->getOpacity(), 255);
    runUntil(opened + 1.3);
    EXPECT_FLOAT_EQ(pageChild(menu, 1)->getScaleX(), 1.0f);  // the title
}

// The page index counts from 0 while the screen names count from 1, so index 4 leads to
// SceneRead05.
struct ReadingChoice {
    int pageIndex;
    bool autoMode;
};

class MenuReadingModeTest : public MenuPickersTest, public testing::WithParamInterface<ReadingChoice> {};

TEST_P(MenuReadingModeTest, AModeButtonSetsTheFlagsAndFadesToTheSelectedPageHalfASecondLater) {
    const ReadingChoice choice = GetParam();
    CustomVar::showNaration = choice.autoMode;  // the opposite of what the mode writes
    openMenu();
    openPagePicker();
    // Page index 0 is what the picker opens with, so that case taps no preview and covers the
    // default selection.
    if (choice.pageIndex != 0) tap(previewPlace(choice.pageIndex));
    ASSERT_EQ(menu->getPageIndex(), choice.pageIndex);
    tap(choice.autoMode ? layout::autoButton.place : layout::readButton.place);
    const double chosen = now();

    EXPECT_FALSE(CustomVar::isReplacable);
    EXPECT_TRUE(CustomVar::playVoice);
    EXPECT_EQ(CustomVar::autoPlay, choice.autoMode);
    EXPECT_EQ(CustomVar::showNaration, !choice.autoMode);
    // Both modes give choice 1; only the flags above tell them apart.
    EXPECT_EQ(menu->getChoice(), 1);

    runUntil(chosen + 0.5 - 2 * frame);
    EXPECT_TRUE(handOvers().empty());
    runUntil(chosen + 0.5);
    const auto changes = handOvers();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_AT(changes[0].time, chosen + 0.5);
    EXPECT_EQ(changes[0].str("op"), "replace");
    EXPECT_EQ(changes[0].str("transition"), "fade");
    EXPECT_DOUBLE_EQ(changes[0].num("duration"), 1.0);
    // The fixed "0" suits single digits only: index 8 gives SceneRead09, but index 9 would give
    // SceneRead010.
    const std::string page = "SceneRead0" + std::to_string(choice.pageIndex + 1);
    EXPECT_EQ(changes[0].str("scene"), page);
    EXPECT_EQ(javaCalls(java_classes::kAdMobBanner, "showBanner"), 1u);
    EXPECT_FALSE(events("music_stop").empty());

    // Long enough for the 1.0 s fade to finish, to show that no second hand-over follows.
    runFor(1.5);
    EXPECT_EQ(handOvers().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Pages, MenuReadingModeTest,
                         testing::Values(ReadingChoice{0, true}, ReadingChoice{0, false}, ReadingChoice{4, false},
                                         ReadingChoice{8, true}),
                         [](const testing::TestParamInfo<ReadingChoice>& info) {
                             return "Page" + std::to_string(info.param.pageIndex + 1) +
                                    (info.param.autoMode ? "Auto" : "Read");
                         });

TEST_F(MenuPickersTest, ATouchFromAPreviewToAModeButtonStartsThatPageInThatMode) {
    openMenu();
    openPagePicker();
    press(previewPlace(2));
    // The preview is selected when the touch begins, before any release. The mode button acts on
    // the touch's end, so one finger does both.
    EXPECT_EQ(menu->getPageIndex(), 2);
    release(layout::readButton.place);
    EXPECT_FALSE(CustomVar::autoPlay);
    EXPECT_TRUE(CustomVar::showNaration);
    runFor(0.5);
    ASSERT_EQ(handOvers().size(), 1u);
    EXPECT_EQ(handOvers()[0].str("scene"), "SceneRead03");
}

TEST_F(MenuPickersTest, TheModeButtonsTakeTouchesBeforeTheyHaveFadedIn) {
    openMenu();
    pastOpening();
    tap(layout::storyButton.place);
    runFor(0.6);
    ASSERT_EQ(autoButton()->getOpacity(), 0);
    // The picker is still on its way down, so the button's layout place is converted to where it
    // is on screen at this moment.
    tap(onPanel(menu->getPagePicker(), layout::autoButton.place));
    EXPECT_FALSE(CustomVar::isReplacable);
    EXPECT_TRUE(CustomVar::autoPlay);
}

TEST_F(MenuPickersTest, ASecondModeTapDuringTheWaitStartsNothing) {
    openMenu();
    openPagePicker();
    tap(layout::autoButton.place);
    runFor(0.2);
    // Opening the picker and the first choice have already sounded, so the check compares with a
    // count taken just before the second tap.
    const std::size_t sounds = effectTimes("sfx/touch").size();
    tap(layout::readButton.place);
    EXPECT_EQ(effectTimes("sfx/touch").size(), sounds + 1);  // it still sounds and bounces
    EXPECT_TRUE(CustomVar::autoPlay);                        // but changes nothing
    EXPECT_FALSE(CustomVar::showNaration);
    runFor(2.0);
    EXPECT_EQ(handOvers().size(), 1u);
}

// A chosen screen that cannot be built: the child lands on a fresh menu
// instead of a menu whose one hand-over is spent.
TEST_F(MenuPickersTest, AChoiceThatCannotBeBuiltLeadsBackToAFreshMenu) {
    ASSERT_TRUE(ScreenDirectory::isRegistered("SceneRead05"));
    // The screen registry outlives the test. A destructor puts the real pages back even when a
    // failed ASSERT leaves the test early.
    struct RestorePages {
        ~RestorePages() { registerStoryScreens(); }
    } restore;
    // The cast gives the lambda the return type Scene*; a bare nullptr would make it
    // std::nullptr_t.
    ScreenDirectory::registerScreen("SceneRead05", [] { return static_cast<Scene*>(nullptr); });
    openMenu();
    openPagePicker();
    tap(previewPlace(4));
    tap(layout::readButton.place);
    runFor(0.5 + frame);
    const auto changes = handOvers();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].str("scene"), "SceneMenu");
    EXPECT_EQ(changes[0].str("transition"), "fade");
    EXPECT_DOUBLE_EQ(changes[0].num("duration"), 1.0);
    EXPECT_EQ(logLines("SceneMenu", "SceneRead05 could not be built, going to the menu"), 1u);

    // The new menu takes a choice again.
    runFor(1.5);
    // The earlier pointer belongs to the menu that was replaced, so the new one is fetched from
    // the running scene, whose layer has tag 1.
    menu = dynamic_cast<SceneMenu*>(director->getRunningScene()->getChildByTag(1));
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(CustomVar::isReplacable);
}

// The expected results values for one game button. Indexes 0 to 2 give type 0 with games 1 to 3,
// while index 3 gives type 1 with game 4.
struct GameChoice {
    int gameIndex;
    int resultsType;
    int resultsGame;
};

class MenuGameChoiceTest : public MenuPickersTest, public testing::WithParamInterface<GameChoice> {};

TEST_P(MenuGameChoiceTest, AGameButtonRecordsTheGameBeforeTheGameIsBuiltAndFadesToIt) {
    const GameChoice game = GetParam();
    const std::string screen = "SceneGame0" + std::to_string(game.gameIndex + 1);
    int typeSeen = -1;
    int gameSeen = -1;
    onScreenBuilt(screen, [&] {
        typeSeen = GlobalVar::resultsType;
        gameSeen = GlobalVar::resultsGame;
    });
    // No case expects 7, so the outcomes can be told apart: -1 means the screen never reported
    // itself, 7 means the game was recorded only after it was built.
    GlobalVar::resultsType = 7;
    GlobalVar::resultsGame = 7;

    openMenu();
    openGamePicker();
    press(gameButtonPlace(game.gameIndex));  // a game starts when the touch begins
    EXPECT_FALSE(CustomVar::isReplacable);
    EXPECT_EQ(menu->getGameIndex(), game.gameIndex);
    // Taken between press and release because the half second counts from the touch's beginning.
    const double chosen = now();
    release(gameButtonPlace(game.gameIndex));

    runUntil(chosen + 0.5);
    const auto changes = handOvers();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_AT(changes[0].time, chosen + 0.5);
    EXPECT_EQ(changes[0].str("transition"), "fade");
    EXPECT_DOUBLE_EQ(changes[0].num("duration"), 1.0);
    EXPECT_EQ(changes[0].str("scene"), screen);
    EXPECT_EQ(typeSeen, game.resultsType);
    EXPECT_EQ(gameSeen, game.resultsGame);
}

INSTANTIATE_TEST_SUITE_P(Games, MenuGameChoiceTest,
                         testing::Values(GameChoice{0, 0, 1}, GameChoice{1, 0, 2}, GameChoice{2, 0, 3},
                                         GameChoice{3, 1, 4}),
                         [](const testing::TestParamInfo<GameChoice>& info) {
                             return "Game" + std::to_string(info.param.gameIndex + 1);
                         });

TEST_F(MenuPickersTest, AGameButtonAfterAChoiceIsNotTaken) {
    openMenu();
    openGamePicker();
    tap(gameButtonPlace(1));
    runFor(0.2);
    const std::size_t sounds = effectTimes("sfx/touch").size();
    tap(gameButtonPlace(3));
    // Unlike a mode button during the wait, a refused game button makes no sound at all.
    EXPECT_EQ(effectTimes("sfx/touch").size(), sounds);
    EXPECT_EQ(menu->getGameIndex(), 1);
    runFor(1.0);
    ASSERT_EQ(handOvers().size(), 1u);
    EXPECT_EQ(handOvers()[0].str("scene"), "SceneGame02");
}

TEST_F(MenuPickersTest, TheGamePickerClosesOnlyWhenTheTouchEndsInsideItsCloseButton) {
    openMenu();
    openGamePicker();
    const Vec2 close = layout::pickerCloseButton.place;
    const std::size_t sounds = effectTimes("sfx/touch").size();
    press(close);
    EXPECT_EQ(effectTimes("sfx/touch").size(), sounds + 1);
    // The press sounded, but a release outside the button leaves the picker open in state 2.
    release(Vec2(512, 600));
    EXPECT_EQ(menu->getPanelState(), 2);
    press(close);
    release(close);
    EXPECT_EQ(menu->getPanelState(), 1);
    EXPECT_TRUE(menu->getButtonMenu()->isEnabled());
    runFor(0.8);
    EXPECT_EQ(menu->getGamePicker()->getPosition(), parked);
}

TEST_F(MenuPickersTest, ThePagePickerCloseFadesTheModeButtonsButBackLeavesThemShown) {
    openMenu();
    openPagePicker();
    tap(layout::pickerCloseButton.place);
    EXPECT_EQ(menu->getPanelState(), 1);
    runFor(0.8);
    EXPECT_EQ(menu->getPagePicker()->getPosition(), parked);
    EXPECT_EQ(autoButton()->getOpacity(), 0);

    openPagePicker();
    const std::size_t sounds = effectTimes("sfx/touch").size();
    back();
    EXPECT_EQ(effectTimes("sfx/touch").size(), sounds + 1);
    EXPECT_EQ(menu->getPanelState(), 1);
    runFor(0.8);
    EXPECT_EQ(menu->getPagePicker()->getPosition(), parked);
    // Back parks the picker without touching the buttons' opacity, so they are still at 255 out of
    // view.
    EXPECT_EQ(autoButton()->getOpacity(), 255);

    tap(layout::storyButton.place);  // opening again fades them in anew
    // No frame has run since the tap, so the opacity is reset at once by opening and not by the
    // fade's first step.
    EXPECT_EQ(autoButton()->getOpacity(), 0);
}

// Runs each move test on both pickers: true stands for the page picker, false for the game picker.
class MenuPanelMoveTest : public MenuPickersTest, public testing::WithParamInterface<bool> {
protected:
    Sprite* picker() const { return GetParam() ? menu->getPagePicker() : menu->getGamePicker(); }
    Vec2 opener() const { return GetParam() ? layout::storyButton.place : layout::gamesButton.place; }
};

TEST_P(MenuPanelMoveTest, BackWhileThePickerComesDownSendsItBackToItsParkedPlace) {
    openMenu();
    pastOpening();
    tap(opener());
    // The picker is still coming down here, so the way back starts while the first move is
    // unfinished. The two must cancel out: 768 down and 768 up end at 1152 again.
    runFor(0.3);
    back();
    EXPECT_EQ(menu->getPanelState(), 1);
    runFor(1.0);  // both moves are over
    EXPECT_NEAR(picker()->getPositionX(), parked.x, 1e-3);
    // Overlapping moves are summed in many small float steps, so a small tolerance replaces the
    // exact comparison used for a single move.
    EXPECT_NEAR(picker()->getPositionY(), parked.y, 1e-3);
}

TEST_P(MenuPanelMoveTest, OpeningAgainWhileItGoesUpBringsItDownToTheCentre) {
    openMenu();
    pastOpening();
    tap(opener());
    runFor(1.0);
    back();
    // Caught on its way up, the picker must still end at the centre, y 384, and not be off by the
    // part of the upward move that was left.
    runFor(0.4);
    tap(opener());
    runFor(1.5);
    EXPECT_NEAR(picker()->getPositionX(), down.x, 1e-3);
    EXPECT_NEAR(picker()->getPositionY(), down.y, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Pickers, MenuPanelMoveTest, testing::Bool(), [](const testing::TestParamInfo<bool>& info) {
    return std::string(info.param ? "PagePicker" : "GamePicker");
});

}  // namespace
