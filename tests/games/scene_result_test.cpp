/*
 * Opens the results screen from a record of game, type, stars and score, then checks what it
 * shows, when its stars and buttons appear and where it leads. The stars pop one by one, a final
 * step follows, and the buttons work once they have grown after it; most waits are reckoned from
 * that moment. Leaving goes through the advertising, which may hold back the change of scene until
 * a promotion is closed. Tests that open several screens in a loop reset the director and the
 * recorder for each, because both outlive a single screen.
 */
#include "games/scene_result.h"

#include <functional>

#include "core/scale_steps.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "game_fixture.h"
#include "games/game_support.h"
#include "games/result_layout.h"

namespace {

using games::resultLayout;

class ResultTest : public testing_support::GameTest {
protected:
    // The scene takes no arguments, so the record has to be filled in before it starts.
    SceneResult* openResult(int game, int type, int stars, int score = 0) {
        setResults(game, type, stars, score);
        result = start<SceneResult>();
        return result;
    }
    // When the buttons have grown to full size: 0.5 s after the final step.
    static double buttonsReady(int stars) {
        // With 3 stars the final step comes at 1.0 + 1.5 = 2.5 s and the buttons are ready at 3.0
        // s. With no stars, or a count above 5, the final step runs at once and they are ready at
        // 0.5 s.
        const double finalStep = stars >= 1 && stars <= 5 ? 1.0 + 0.5 * stars : 0.0;
        return finalStep + 0.5;
    }
    void tapReplay() { tap(resultLayout().replayButton.place); }
    void tapMenu() { tap(resultLayout().menuButton.place); }

    SceneResult* result = nullptr;
};

TEST(ResultLayout, TheTablesAreSound) {
    const auto problems = games::checkResultLayout(resultLayout());
    // The message is built only when the check fails, and then the list has a first entry to read.
    EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST(ResultLayout, TheCheckNamesEachMistake) {
    struct Case {
        std::function<void(games::ResultLayout&)> spoil;
        const char* message;
    };
    // Indexes count from 0 but the messages from 1: games[2] is game 3, and resultPictures[4]
    // belongs to 5 stars.
    const Case cases[] = {
        {[](auto& l) { l.games[2].screen = nullptr; }, "game 3 lacks its icon or its screen"},
        {[](auto& l) { l.resultPictures[4] = ""; }, "no result picture for 5 stars"},
        {[](auto& l) { l.sounds.results[0] = nullptr; }, "no result sound for 1 stars"},
        {[](auto& l) { l.starPositions[1] = {-5, 404}; }, "a star outside the window"},
        {[](auto& l) { l.timings.popSeconds = -0.5; }, "a negative time"},
    };
    for (const Case& c : cases) {
        // Each case spoils its own copy, so the shared tables stay whole and no mistake carries
        // over into the next case.
        games::ResultLayout layout = resultLayout();
        c.spoil(layout);
        const auto problems = games::checkResultLayout(layout);
        // Exactly one problem: a mistake must not set off further messages. Being fatal, this also
        // guards the call to front() below.
        ASSERT_EQ(problems.size(), 1u) << c.message;
        EXPECT_EQ(problems.front(), std::string("SceneResult: ") + c.message);
    }
}

TEST_F(ResultTest, StarsPopHalfASecondApartThenTheResultAndTheButtons) {
    for (int stars = 0; stars <= 5; ++stars) {
        SCOPED_TRACE(stars);
        // Each star count needs a fresh director, so that times count from this screen's start.
        // The fixture's pointer must be fetched again, and the recorder emptied, or sounds of the
        // previous round would be counted.
        engine::Director::resetInstance();
        director = engine::Director::getInstance();
        useWindow(1024, 768);
        engine::Recorder::instance().clear();
        openResult(1, 0, stars);
        EXPECT_EQ(analyticsScreens(), std::vector<std::string>{"SceneResult"});
        EXPECT_EQ(effectTimes("sfx/applause").size(), stars > 0 ? 1u : 0u);
        runUntil(buttonsReady(stars) + 0.1);

        std::vector<double> pops = effectTimes("sfx/star");
        // The fifth star has a sound of its own. Being the last to pop, its time can be appended
        // without sorting: for 5 stars, 1.0 to 2.5 s and then 3.0 s.
        for (double t : effectTimes("sfx/starall")) pops.push_back(t);
        ASSERT_EQ(pops.size(), static_cast<std::size_t>(stars));
        for (int k = 1; k <= stars; ++k) EXPECT_AT(pops[static_cast<std::size_t>(k) - 1], 1.0 + 0.5 * (k - 1));
        EXPECT_EQ(effectTimes("sfx/starall").size(), stars == 5 ? 1u : 0u);
        for (int k = 1; k <= 5; ++k) {
            EXPECT_FLOAT_EQ(result->getGoldStar(k)->getScale(), k <= stars ? 1.0f : 0.0f) << "star " << k;
            EXPECT_TRUE(result->getGreyStar(k)->isVisible());
            const std::vector<double> sound = effectTimes("sfx/result" + std::to_string(k));
            ASSERT_EQ(sound.size(), k == stars ? 1u : 0u);
            if (k == stars) {
                // The result sound belongs to the final step, half a second after the last star's
                // pop: at 2.5 s for 3 stars, whose last pop is at 2.0 s.
                EXPECT_AT(sound[0], 1.0 + 0.5 * stars);
            }
            // Only the picture for this star count grows, and it stops at 0.7, not at full size.
            EXPECT_FLOAT_EQ(result->getResultPicture(k)->getScale(), k == stars ? 0.7f : 0.0f);
        }
        EXPECT_FLOAT_EQ(result->getReplayButton()->getScale(), 1.0f);
        EXPECT_FLOAT_EQ(result->getMenuButton()->getScale(), 1.0f);
        EXPECT_FALSE(result->getScoreLabel()->isVisible());
        EXPECT_FALSE(result->getScorePicture()->isVisible());
    }
}

TEST_F(ResultTest, TheCountingGameShowsItsScoreAndNoResultPicture) {
    openResult(4, 1, 3, 240);
    EXPECT_EQ(result->getScoreLabel()->getString(), "240");
    EXPECT_TRUE(result->getScoreLabel()->isVisible());
    EXPECT_TRUE(result->getScorePicture()->isVisible());
    EXPECT_EQ(effectTimes("sfx/applause").size(), 1u);
    runUntil(buttonsReady(3));
    // The result sound still plays for this type of record; only the picture is left out.
    EXPECT_EQ(effectTimes("sfx/result3").size(), 1u);
    for (int k = 1; k <= 5; ++k) EXPECT_FLOAT_EQ(result->getResultPicture(k)->getScale(), 0.0f);
    EXPECT_TRUE(result->getGameIcon(4)->isVisible());
    for (int game : {1, 2, 3}) EXPECT_FALSE(result->getGameIcon(game)->isVisible());
}

TEST_F(ResultTest, AScoreOfNoughtHasNoApplauseWhateverTheStars) {
    // Two stars but no points: here the applause goes by the score, while the stars still pop.
    openResult(4, 1, 2, 0);
    EXPECT_EQ(result->getScoreLabel()->getString(), "0");
    runUntil(3);
    EXPECT_TRUE(effectTimes("sfx/applause").empty());
    EXPECT_EQ(effectTimes("sfx/star").size(), 2u);
}

TEST_F(ResultTest, ARecordOutsideItsRangePopsNoStarAndShowsNoIcon) {
    // Game 7 and 9 stars both lie outside the ranges, 1 to 4 and 0 to 5.
    openResult(7, 0, 9);
    for (int game = 1; game <= 4; ++game) EXPECT_FALSE(result->getGameIcon(game)->isVisible());
    // The final step runs at 0 s for such a record, so the buttons are full size by 0.5 s.
    runUntil(0.6);
    EXPECT_TRUE(effectTimes("sfx/star").empty());
    EXPECT_FLOAT_EQ(result->getReplayButton()->getScale(), 1.0f) << "the final step ran at once";
}

TEST_F(ResultTest, AButtonAnswersOnlyOnceItHasGrown) {
    openResult(1, 0, 2);
    // Two stars put the final step at 2.0 s and the buttons at 2.5 s, so this press at 2.4 s comes
    // too early.
    runUntil(buttonsReady(2) - 0.1);
    EXPECT_TRUE(takes(result, resultLayout().replayButton.place)) << "taken, and nothing happens";
    tapReplay();
    tapMenu();
    EXPECT_TRUE(effectTimes("sfx/touch").empty());
    // Still set, so the early taps have not begun to leave the screen.
    EXPECT_TRUE(CustomVar::isReplacable);
    runUntil(buttonsReady(2) + 0.02);
    tapReplay();
    EXPECT_EQ(effectTimes("sfx/touch").size(), 1u);
    EXPECT_EQ(result->getNextScreen(), SceneResult::NextScreen::Replay);
    EXPECT_EQ(result->getReplayGame(), 1);
    EXPECT_FALSE(takes(result, resultLayout().menuButton.place)) << "a second press is not taken";
    // Back is ignored as well once a button has been pressed: the touch sound stays at one.
    back();
    EXPECT_EQ(effectTimes("sfx/touch").size(), 1u);
    const double pressed = now();
    runFor(kButtonBounceSeconds + 0.05);
    ASSERT_EQ(handOvers().size(), 1u);
    // The scene changes when the button's bounce ends, not at the press.
    EXPECT_AT(handOvers()[0].time, pressed + kButtonBounceSeconds);
    EXPECT_EQ(lastHandOver(), "SceneGame01 by fade 1.00");
    EXPECT_TRUE(result->isFrozen());
    EXPECT_FALSE(takes(result, resultLayout().menuButton.place));
}

// Games 1 to 4 reopen their own scene; 0 and 7 name no game, so replay falls back to the menu.
TEST_F(ResultTest, ReplayOpensTheGameTheRecordNamesAndOtherwiseTheMenu) {
    const struct {
        int game;
        const char* handOver;
    } cases[] = {{1, "SceneGame01 by fade 1.00"}, {2, "SceneGame02 by fade 1.00"}, {3, "SceneGame03 by fade 1.00"},
                 {4, "SceneGame04 by fade 1.00"}, {0, "SceneMenu by fade 1.00"},   {7, "SceneMenu by fade 1.00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.game);
        engine::Director::resetInstance();
        director = engine::Director::getInstance();
        useWindow(1024, 768);
        engine::Recorder::instance().clear();
        // No stars, so the buttons are ready after 0.5 s whichever game is opened.
        openResult(c.game, c.game == 4 ? 1 : 0, 0, 50);
        runUntil(buttonsReady(0) + 0.02);
        tapReplay();
        runFor(0.6);
        EXPECT_EQ(lastHandOver(), c.handOver);
        EXPECT_EQ(GlobalVar::resultsScore, 50) << "the record keeps its values";
    }
}

TEST_F(ResultTest, MenuLeavesAfterItsBounce) {
    openResult(2, 0, 5);
    runUntil(buttonsReady(5) + 0.02);
    tapMenu();
    runFor(0.25);
    // Halfway through the bounce the button is near half size; the tolerance allows for the frame
    // not falling exactly on that moment.
    EXPECT_NEAR(result->getMenuButton()->getScale(), 0.5f, 0.05f);
    runFor(0.3);
    EXPECT_EQ(lastHandOver(), "SceneMenu by fade 1.00");
}

TEST_F(ResultTest, BackDuringThePopsLeavesAtOnceWithoutABounce) {
    openResult(3, 0, 4);
    // Between the first star's pop at 1.0 s and the second at 1.5 s, when the buttons have not
    // begun to grow.
    runUntil(1.2);
    back();
    ASSERT_EQ(handOvers().size(), 1u);
    // The change comes at the moment of the press, with no bounce to wait for.
    EXPECT_AT(handOvers()[0].time, 1.2);
    EXPECT_EQ(lastHandOver(), "SceneMenu by fade 1.00");
    EXPECT_EQ(effectTimes("sfx/touch").size(), 1u);
    EXPECT_EQ(interstitialsShown(), 1u);
    EXPECT_FLOAT_EQ(result->getReplayButton()->getScale(), 0.0f);
    EXPECT_FLOAT_EQ(result->getMenuButton()->getScale(), 0.0f);
    back();
    EXPECT_EQ(effectTimes("sfx/touch").size(), 1u);
}

// The promotion appears only when the network has nothing ready and a picture is on disk. In the
// other three cases the network is asked, even when it is not ready.
TEST_F(ResultTest, LeavingGivesTheAdvertisingItsChance) {
    const struct {
        bool networkReady;
        bool promotionOnDisk;
        std::size_t network;
        std::size_t promotion;
    } cases[] = {{false, false, 1, 0}, {true, false, 1, 0}, {true, true, 1, 0}, {false, true, 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "ready " << c.networkReady << ", on disk " << c.promotionOnDisk);
        engine::Director::resetInstance();
        director = engine::Director::getInstance();
        useWindow(1024, 768);
        engine::Recorder::instance().clear();
        // Removes any picture an earlier case left on disk, so that each case starts from its own
        // conditions.
        std::filesystem::remove_all(writable + "internal");
        host::JavaPartStandin::setInterstitialReady(c.networkReady);
        if (c.promotionOnDisk) testing_support::putExitPromotionPicture(writable);
        openResult(1, 0, 1);
        back();
        EXPECT_EQ(interstitialsShown(), c.network);
        EXPECT_EQ(pushes(), c.promotion);
        if (c.promotion) {
            // Back leaves without a bounce, so only the open promotion can be holding the change
            // back here.
            EXPECT_TRUE(handOvers().empty()) << "the hand-over waits for the promotion";
            runFor(0.3);
            closePromotion();
        }
        EXPECT_EQ(handOvers().size(), 1u);
    }
}

TEST_F(ResultTest, TheHandOverWaitsForThePromotionAndRunsOnce) {
    testing_support::putExitPromotionPicture(writable);
    openResult(1, 0, 0);
    runUntil(buttonsReady(0) + 0.02);
    tapReplay();
    // Well past the bounce, so the promotion alone accounts for the missing hand-over.
    runFor(2.0);
    EXPECT_EQ(pushes(), 1u);
    ASSERT_NE(ZarvoCrossAdsInterstitial::showing(), nullptr);
    EXPECT_TRUE(handOvers().empty()) << "the promotion is still open";
    EXPECT_FALSE(takes(result, resultLayout().menuButton.place));

    // The uncovered result scene is replaced at once: only the continuation
    // holds the screen then, so the test holds it too for the call below.
    engine::RefPtr<SceneResult> keep(result);
    const engine::Size window = director->getWinSize();
    tap(engine::Vec2(window.width - 60, window.height - 40));
    ASSERT_EQ(handOvers().size(), 1u);
    EXPECT_EQ(lastHandOver(), "SceneGame01 by fade 1.00");
    // Calls the continuation directly, then closes and presses back again: each of these could
    // start a second hand-over if the first had not settled the matter.
    result->afterClosing();
    frames(1);
    closePromotion();
    back();
    EXPECT_EQ(handOvers().size(), 1u) << "a second close or call of the continuation changes nothing";
    EXPECT_EQ(events("scene").size(), 4u) << "run, push, pop, replace";
    EXPECT_EQ(interstitialsShown(), 0u);
}

}  // namespace
