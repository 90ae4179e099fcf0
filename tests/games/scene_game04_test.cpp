/*
 * Drives a whole round of the counting game on a simulated clock and checks it through the scene's
 * getters, the recorded sounds and the recorded scene changes. A round opens frozen, asks its
 * first question at 2.0 s, takes its first clock step at 3.0 s and ends at 62.0 s, so the times in
 * the tests are sums on that scale. runUntilGameTime() goes to a moment counted from the opening,
 * while runFor() adds to the present one. The later tests set the two ways of leaving, home and
 * the clock, against each other.
 */
#include "games/scene_game04.h"

#include <algorithm>
#include <set>

#include "core/custom_var.h"
#include "core/global_var.h"
#include "engine/platform/random.h"
#include "engine/resources/sprite_frame_cache.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "engine/ui/menu_item_sprite.h"
#include "games/counting_content.h"
#include "mini_game_fixture.h"

namespace {

using games_testing::MiniGameTest;

// Finds the right panel by comparing each number sprite's tag with the scene's answer, so a test
// can answer correctly whatever numbers were drawn.
class CountingGameTest : public MiniGameTest {
protected:
    void SetUp() override {
        MiniGameTest::SetUp();
        game = open<SceneGame04>();
        // A fatal failure here keeps the test body from running, so the tests use game without
        // checking it again.
        ASSERT_NE(game, nullptr);
    }

    // The panel that holds the right number, 1 to 3.
    int rightPanel() const {
        for (int k = 1; k <= 3; ++k) {
            if (game->getNumberSprite(k)->getTag() == game->getAnswer()) return k;
        }
        // 0 means that no panel carries the answer; wrongPanel() then gives 1.
        return 0;
    }
    // Gives panel 2 when the answer is on 1, and panel 1 when it is on 2 or 3. This holds only
    // because the three numbers differ.
    int wrongPanel() const { return rightPanel() == 1 ? 2 : 1; }
    void tapPanel(int k) { tap(game->getAnswerPanel(k)->getPosition()); }
    // A right answer, then the wait for the next question.
    void answerRight() {
        tapPanel(rightPanel());
        // The next question comes 1.5 s after a right tap, so the caller goes on just as it is
        // asked.
        runFor(1.5);
    }

    SceneGame04* game = nullptr;
};

TEST_F(CountingGameTest, OpensFrozenWithAFullMinuteAndAsksTheFirstQuestionAfterTwoSeconds) {
    EXPECT_EQ(analyticsScreens(), std::vector<std::string>{"SceneGame04"});
    EXPECT_TRUE(game->isFrozen());
    EXPECT_EQ(game->getTimerLabel()->getString(), "01:00");
    EXPECT_EQ(game->getScoreLabel()->getString(), "0000");
    EXPECT_EQ(game->getQuestionLabel()->getString(), "Berapakah Jumlah ...");
    EXPECT_EQ(effectGameTimes("sfx/title_bermain_menghitung_benda"), std::vector<double>{0.0});
    EXPECT_EQ(musicTimes("sfx/gameplay").size(), 1u);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(game->getCell(i)->getScale(), 0.0f);

    tapPanel(1);  // not taken while frozen
    runUntilGameTime(2.0);
    EXPECT_FALSE(game->isFrozen());
    // Passes whether or not the clock already runs at 2.0 s; it fails only if the clock runs with
    // something other than 60 seconds left.
    EXPECT_FALSE(game->isClockRunning() && game->getTimeLeft() != 60);
    const std::vector<double> quests = effectGameTimes("sfx/quest_bermain_menghitung_benda");
    ASSERT_EQ(quests.size(), 1u);
    EXPECT_EXACTLY_AT(quests[0], 2.0);
    // The asked kind is an index into the content table, which supplies the name in the label.
    const auto& kind = games::countingContent().kinds[static_cast<std::size_t>(game->getAskedKind())];
    EXPECT_EQ(game->getQuestionLabel()->getString(), std::string("Berapakah Jumlah ") + kind.name + "?");

    // The clock's first step comes at 3.0 s to the frame, not one frame before.
    runUntilGameTime(3.0 - 1.0 / 60);
    EXPECT_EQ(game->getTimerLabel()->getString(), "01:00");
    runUntilGameTime(3.0);
    EXPECT_EQ(game->getTimerLabel()->getString(), "00:59");
    // The second step is pinned as tightly as the first, which fixes the interval at one second
    // and not just the start.
    runUntilGameTime(4.0 - 1.0 / 60);
    EXPECT_EQ(game->getTimerLabel()->getString(), "00:59");
    runUntilGameTime(4.0);
    EXPECT_EQ(game->getTimerLabel()->getString(), "00:58");
}

TEST_F(CountingGameTest, TheNameSoundFollowsEveryQuestionByExactlyOnePointTwoSeconds) {
    // The first question's name sounds at 3.2 s, so answering at 3.3 s does not cut it off. The
    // next questions then come at about 4.8 s and 6.3 s.
    runUntilGameTime(3.3);
    answerRight();
    answerRight();
    // The third name is due 1.2 s after its question, so 1.3 s is just enough to hear it.
    runFor(1.3);
    const std::vector<double> quests = effectGameTimes("sfx/quest_bermain_menghitung_benda");
    ASSERT_EQ(quests.size(), 3u);
    std::vector<double> names;
    // Each kind has its own sound, so the times are gathered kind by kind and have to be sorted
    // before they can be paired with the questions.
    for (const auto& kind : games::countingContent().kinds) {
        for (double t : effectGameTimes(kind.sound)) names.push_back(t);
    }
    std::sort(names.begin(), names.end());
    ASSERT_EQ(names.size(), quests.size());
    for (std::size_t n = 0; n < quests.size(); ++n) EXPECT_EXACTLY_AT(names[n], quests[n] + 1.2) << "question " << n;
}

TEST_F(CountingGameTest, EveryQuestionOffersThreeNumbersAndShowsTheAnswerManyOfTheAskedKind) {
    runUntilGameTime(2.1);
    std::set<int> answers;
    // 25 answers at 1.5 s each take 37.5 s from 2.1 s, ending near 39.6 s, well before the clock
    // closes the round at 62.0 s.
    for (int question = 0; question < 25; ++question) {
        // A set drops duplicates, so a size of 3 proves that the numbers all differ.
        std::set<int> offered;
        int right = 0;
        for (int k = 1; k <= 3; ++k) {
            const int number = game->getNumberSprite(k)->getTag();
            EXPECT_GE(number, 1);
            EXPECT_LE(number, 9);
            offered.insert(number);
            if (number == game->getAnswer()) ++right;
        }
        EXPECT_EQ(offered.size(), 3u);
        EXPECT_EQ(right, 1);
        answers.insert(game->getAnswer());

        int asked = 0;
        std::set<int> kinds;
        for (int i = 0; i < 9; ++i) {
            kinds.insert(game->getCellKind(i));
            if (game->getCellKind(i) == game->getAskedKind()) ++asked;
            const auto& picture = games::countingContent().kinds[static_cast<std::size_t>(game->getCellKind(i))];
            EXPECT_EQ(game->getCell(i)->getSpriteFrame(),
                      engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(picture.picture));
        }
        EXPECT_EQ(asked, game->getAnswer());
        // The cells that do not show the asked kind share one other kind. With an answer of 6, six
        // cells show the asked kind and three the other, giving two kinds; with 9 no cell is left
        // for a second one.
        EXPECT_EQ(kinds.size(), game->getAnswer() == 9 ? 1u : 2u);
        answerRight();
    }
    // A loose bound, since the answers are drawn at random: it only shows that they vary.
    EXPECT_GT(answers.size(), 3u);
}

TEST_F(CountingGameTest, TheThreeNumbersAreDrawnBeforeAnyIsDrawnAgain) {
    // Seed 16 draws 3, 3, 5, 1, ... from 1 to 9: d = 3 and e = 3, f = 5, then
    // e is drawn again (1) while f stands.
    runUntilGameTime(1.9);
    // Seeded after the opening and just before the question at 2.0 s, so that the question's draws
    // start at the head of the sequence.
    engine::seedRandom(16);
    runUntilGameTime(2.0);
    ASSERT_FALSE(game->isFrozen());
    const int offered[3] = {game->getNumberSprite(1)->getTag(), game->getNumberSprite(2)->getTag(),
                            game->getNumberSprite(3)->getTag()};
    // Drawing e again as soon as it matched d would give 3, 5, 1. The order 3, 1, 5 shows that f
    // was drawn first.
    EXPECT_EQ(offered[0], 3);
    EXPECT_EQ(offered[1], 1);
    EXPECT_EQ(offered[2], 5);
}

TEST_F(CountingGameTest, CellsPopInTurnToTheScaleOfTheirPictureWidth) {
    runUntilGameTime(2.0);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(game->getCell(i)->getScale(), 0.0f) << i;
    runUntilGameTime(2.0 + 0.45 + 0.2 + 0.02);
    for (int i = 0; i < 9; ++i) {
        engine::Sprite* cell = game->getCell(i);
        // The expected scale is worked out from each cell's own width, because pictures of
        // different widths end at different scales.
        EXPECT_FLOAT_EQ(cell->getScale(), games::countingCellScale(cell->getContentSize().width)) << i;
    }
}

TEST_F(CountingGameTest, ARightTapScoresTenAndBringsANewQuestionAfterOneAndAHalfSeconds) {
    runUntilGameTime(3.2);  // the panels have popped in
    const int right = rightPanel();
    tapPanel(right);
    EXPECT_TRUE(game->isFrozen());
    EXPECT_EQ(game->getScore(), 10);
    EXPECT_EQ(game->getScoreLabel()->getString(), "0010");
    // The cheer may be any of four sounds, so their counts are added up: exactly one must have
    // played, whichever it was.
    std::size_t cheers = 0;
    for (int n = 1; n <= 4; ++n) cheers += effectTimes("sfx/true" + std::to_string(n)).size();
    EXPECT_EQ(cheers, 1u);
    tapPanel(right);  // frozen: not taken
    EXPECT_EQ(game->getScore(), 10);

    // By now the two other panels have shrunk away, while the tapped one stays at full size.
    runFor(0.55);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_FLOAT_EQ(game->getAnswerPanel(k)->getScale(), k == right ? 1.0f : 0.0f) << k;
    }
    // 0.55 + 0.9 = 1.45 s after the tap, still short of the new question; the next 0.1 s carries
    // the test past 1.5 s.
    runFor(0.9);
    EXPECT_EQ(effectTimes("sfx/quest_bermain_menghitung_benda").size(), 1u);
    runFor(0.1);
    EXPECT_EQ(effectTimes("sfx/quest_bermain_menghitung_benda").size(), 2u);
    EXPECT_FALSE(game->isFrozen());
}

TEST_F(CountingGameTest, AWrongTapCostsTwoNeverBelowZeroAndKeepsTheQuestion) {
    runUntilGameTime(2.5);
    const int asked = game->getAskedKind();
    tapPanel(wrongPanel());
    // The score stays at 0 and does not become -2.
    EXPECT_EQ(game->getScore(), 0);
    EXPECT_EQ(game->getScoreLabel()->getString(), "0000");
    EXPECT_EQ(effectTimes("sfx/wrong").size(), 1u);
    EXPECT_TRUE(game->isFrozen());
    runFor(0.55);
    EXPECT_TRUE(game->isFrozen());
    // The freeze after a wrong tap ends between 0.55 s and 0.65 s, much sooner than the 1.5 s
    // after a right one.
    runFor(0.1);
    EXPECT_FALSE(game->isFrozen());
    EXPECT_EQ(game->getAskedKind(), asked);
    EXPECT_EQ(effectTimes("sfx/quest_bermain_menghitung_benda").size(), 1u);
    for (int k = 1; k <= 3; ++k) EXPECT_FLOAT_EQ(game->getAnswerPanel(k)->getScale(), 1.0f) << k;

    answerRight();  // 10
    tapPanel(wrongPanel());
    // 0.7 s outlasts the freeze, so the next tap counts: 10, then 8, then 6.
    runFor(0.7);
    EXPECT_EQ(game->getScore(), 8);
    tapPanel(wrongPanel());
    runFor(0.7);
    EXPECT_EQ(game->getScore(), 6);
    EXPECT_EQ(game->getScoreLabel()->getString(), "0006");
}

TEST_F(CountingGameTest, ATapBesideThePanelsIsTakenAndChangesNothing) {
    runUntilGameTime(2.9);
    // The panel reaches 70 to either side of 876, so its edge is at 946 and this tap at 951 misses
    // it by 5.
    tap({876 + 75, 511});  // just outside panel 1 at rest (140 wide)
    tap({450, 353});
    // A right answer would score and freeze, a wrong one would sound and freeze. None of these
    // happened, so neither path ran.
    EXPECT_EQ(game->getScore(), 0);
    EXPECT_FALSE(game->isFrozen());
    EXPECT_TRUE(effectTimes("sfx/wrong").empty());
}

TEST_F(CountingGameTest, APanelStillPoppingAnswersWithItsBoxAtItsScaleOfTheMoment) {
    // Panel 3 grows to 1.2 over the question's first 0.6 s: at 0.59 s its box is about 84 wide either side.
    runUntilGameTime(2.0 + 0.59);
    // Half the panel's width is 70, and 70 * 1.15 = 80.5, just enough to cover the tap 80 from the
    // centre. At rest the same tap would miss.
    ASSERT_GT(game->getAnswerPanel(3)->getScale(), 1.15f);
    tap({876 + 80, 195});
    // Panel 3 may hold the right number or a wrong one, so either outcome proves that the tap
    // reached it.
    const bool answered = game->getScore() == 10 || !effectTimes("sfx/wrong").empty();
    EXPECT_TRUE(answered);
}

TEST_F(CountingGameTest, TheClockTicksFromEightSecondsLeftAndAtZeroHandsOverDownToTheResults) {
    runUntilGameTime(2.5);
    answerRight();
    answerRight();
    tapPanel(wrongPanel());  // 18
    // The clock shows n seconds at 62 - n, so 8 is due at 54.0 s and one frame earlier it still
    // shows 9.
    runUntilGameTime(54.0 - 1.0 / 60);
    EXPECT_TRUE(effectTimes("sfx/timetick").empty());
    EXPECT_EQ(game->getTimerLabel()->getString(), "00:09");
    runUntilGameTime(62.0 - 1.0 / 60);
    const std::vector<double> ticks = effectGameTimes("sfx/timetick");
    // Eight ticks, from 54.0 s to 61.0 s, for 8 seconds left down to 1. The ninth comes at zero,
    // together with the ring.
    ASSERT_EQ(ticks.size(), 8u);
    for (std::size_t n = 0; n < ticks.size(); ++n) EXPECT_EXACTLY_AT(ticks[n], 54.0 + static_cast<double>(n));
    EXPECT_TRUE(handOvers().empty());

    runUntilGameTime(62.0);
    EXPECT_EQ(effectGameTimes("sfx/timetick").size(), 9u);
    const std::vector<double> rings = effectGameTimes("sfx/timering");
    ASSERT_EQ(rings.size(), 1u);
    EXPECT_EXACTLY_AT(rings[0], 62.0);
    const auto changes = handOvers();
    ASSERT_EQ(changes.size(), 1u);
    // Scene changes are recorded on the overall clock; taking off the opening time gives game
    // time.
    EXPECT_EXACTLY_AT(changes[0].time - opened, 62.0);
    EXPECT_EQ(changes[0].str("transition"), "fade_down");
    EXPECT_DOUBLE_EQ(changes[0].num("duration"), 1.0);
    EXPECT_EQ(changes[0].str("scene"), "SceneResult");
    EXPECT_EQ(GlobalVar::resultsGame, 4);
    EXPECT_EQ(GlobalVar::resultsType, 1);
    // Two right answers and one wrong one: 10 + 10 - 2 = 18, which earns one star.
    EXPECT_EQ(GlobalVar::resultsScore, 18);
    EXPECT_EQ(GlobalVar::resultsStar, 1);
}

TEST_F(CountingGameTest, ClosingStopsTheClockAndTheResultsLeaveNoTimeBelowZero) {
    runUntilGameTime(62.5);
    ASSERT_EQ(handOvers().size(), 1u);
    EXPECT_FALSE(game->isClockRunning());
    EXPECT_EQ(game->getTimeLeft(), 0);
    EXPECT_EQ(game->getTimerLabel()->getString(), "00:00");
    EXPECT_EQ(GlobalVar::resultsStar, 0);
}

TEST_F(CountingGameTest, HomeBouncesAndFadesToTheMenuAlsoWhileFrozen) {
    runUntilGameTime(1.0);
    back();
    // Cleared by the press itself, before the bounce has ended.
    EXPECT_FALSE(CustomVar::isReplacable);
    EXPECT_EQ(effectGameTimes("sfx/touch").size(), 1u);
    runFor(0.2);
    back();  // a second press only sounds
    tap(game->getHomeButton()->getPosition());
    // All three presses sound, but only the first starts a bounce, as the single hand-over below
    // shows.
    EXPECT_EQ(effectGameTimes("sfx/touch").size(), 3u);
    runUntilGameTime(1.5 - 0.05);
    EXPECT_TRUE(handOvers().empty());
    runUntilGameTime(1.5 + 0.02);
    const auto changes = handOvers();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_AT(changes[0].time - opened, 1.5);
    EXPECT_EQ(changes[0].str("transition"), "fade");
    EXPECT_EQ(changes[0].str("scene"), "SceneMenu");
    // Runs on past 2.0 s, when the first question would have come, to show that nothing hands over
    // a second time.
    runFor(2.0);
    EXPECT_EQ(handOvers().size(), 1u);
    // Leaving by home writes no results record, unlike the end of the clock.
    EXPECT_EQ(GlobalVar::resultsGame, 0);
}

TEST_F(CountingGameTest, HomeCancelsAPendingNameSoundAndStopsTheClock) {
    runUntilGameTime(2.1);
    back();  // closes at 2.6, before the name sound due at 3.2 and the first clock step at 3.0
    // Late enough for both the name sound and the first clock steps to have happened, had they not
    // been cancelled.
    runUntilGameTime(5.0);
    const auto& kind = games::countingContent().kinds[static_cast<std::size_t>(game->getAskedKind())];
    EXPECT_TRUE(effectTimes(kind.sound).empty());
    EXPECT_FALSE(game->isClockRunning());
    EXPECT_EQ(game->getTimerLabel()->getString(), "01:00");
}

// Home's closing waits for its bounce; the clock's closing runs first and
// hands over, to the results; the bounce's end then starts nothing.
TEST_F(CountingGameTest, TheClockReachingZeroDuringHomesBounceIsTheOnlyHandOverToTheResults) {
    // The bounce would end at 61.8 + 0.5 = 62.3 s, so the clock reaches zero 0.3 s before it.
    runUntilGameTime(61.8);
    back();
    runUntilGameTime(65.0);
    const auto changes = handOvers();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].str("scene"), "SceneResult");
    EXPECT_EXACTLY_AT(changes[0].time - opened, 62.0);
    EXPECT_EQ(effectGameTimes("sfx/timering").size(), 1u);
    EXPECT_EQ(game->getTimerLabel()->getString(), "00:00");
    EXPECT_EQ(GlobalVar::resultsGame, 4);
}

TEST_F(CountingGameTest, HomesBounceEndingBeforeTheClockReachesZeroIsTheOnlyHandOverToTheMenu) {
    // The bounce ends at 61.4 + 0.5 = 61.9 s, 0.1 s before the clock would reach zero.
    runUntilGameTime(61.4);
    back();
    runUntilGameTime(65.0);
    const auto changes = handOvers();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].str("scene"), "SceneMenu");
    EXPECT_EXACTLY_AT(changes[0].time - opened, 61.9);
    // The run went past 62.0 s without a ring, so home's closing had stopped the clock.
    EXPECT_TRUE(effectTimes("sfx/timering").empty());
    EXPECT_EQ(GlobalVar::resultsGame, 0);
}

}  // namespace
