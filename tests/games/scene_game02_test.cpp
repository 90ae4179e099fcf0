/*
 * Plays the picture-pair memory game by its slots and checks the deal, the preview, matches,
 * mismatches, the five levels and the change to the result screen or the menu. SetUp opens the
 * game, so a test body starts at game time 0 and moves the clock on itself; tapCard then picks,
 * and the tests read card states, recorded effects and hand-overs. Two picks are judged 0.7 s
 * after the second one, and picks are refused until the outcome has been shown, so the helpers
 * that play levels wait between pairs.
 */
#include "games/scene_game02.h"

#include <cstdlib>
#include <map>
#include <utility>
#include <vector>

#include "core/custom_var.h"
#include "core/global_var.h"
#include "core/scale_steps.h"
#include "engine/scene/sprite.h"
#include "engine/ui/menu_item_sprite.h"
#include "mini_game_fixture.h"

namespace {

using games_testing::MiniGameTest;

constexpr double kDealt = 6.0;        // level 1, in game time
// Picks open 3 s after the deal, before the level 1 preview is quite over: cards 2 and 3 lose
// their faces at 9.1 and 9.35 s.
constexpr double kPicksFrom = 9.0;
constexpr double kJudged = 0.7;       // after the second pick
constexpr double kMatchReady = 0.5;   // picks again after a match is judged

// SetUp has opened the game and asserted it, so the helpers use the pointer unchecked. The slot
// helpers read the deal of the current level, so they give nothing useful before the cards are
// dealt.
class MemoryGameTest : public MiniGameTest {
protected:
    void SetUp() override {
        MiniGameTest::SetUp();
        game = open<SceneGame02>();
        ASSERT_NE(game, nullptr);
    }

    void tapCard(int slot) { tap(game->getCard(slot)->getPosition()); }

    // Slot pairs of equal pictures, in slot order of their first card.
    std::vector<std::pair<int, int>> pairs() const {
        // A pair is added when its second card is reached, with the slot remembered from the
        // first. Pictures 7, 3, 3, 7 give (1, 2) and then (0, 3). This relies on two cards per
        // picture.
        std::map<int, int> firstSlot;
        std::vector<std::pair<int, int>> found;
        for (int slot = 0; slot < game->getCardCount(); ++slot) {
            const int picture = game->getCardPicture(slot);
            const auto seen = firstSlot.find(picture);
            if (seen == firstSlot.end()) firstSlot[picture] = slot;
            else found.emplace_back(seen->second, slot);
        }
        return found;
    }
    // Two slots with different pictures.
    std::pair<int, int> mismatch() const {
        // Card 0 is compared with the later ones; {0, 0} comes back if they are all equal or none
        // is dealt.
        for (int slot = 1; slot < game->getCardCount(); ++slot) {
            if (game->getCardPicture(slot) != game->getCardPicture(0)) return {0, slot};
        }
        return {0, 0};
    }
    void waitForPicks() {
        // The limit of 600 frames ends the wait when picks do not open; the caller then goes on
        // and is left to its own checks.
        for (int i = 0; i < 600 && !game->isPickReady(); ++i) frames(1);
    }
    // Plays the current level to its last pair; returns the time the last pair was judged.
    double playLevel() {
        waitForPicks();
        double judged = 0;
        for (const auto& pair : pairs()) {
            tapCard(pair.first);
            tapCard(pair.second);
            const double picked = now();
            runFor(kJudged + 0.01);
            judged = picked + kJudged;
            // Level 0 means the fifth level is done: the helper must not wait longer then, because
            // the result screen follows 0.25 s after the judging and a test measures that. After
            // other pairs picks open again 0.5 s later.
            if (game->getLevel() == 0 || game->isPickReady()) continue;
            runFor(kMatchReady);
        }
        return judged;
    }

    // Plays levels 1 to 4 and level 5 up to its last pair, which it picks.
    void pickTheLastPair() {
        for (int level = 1; level <= 4; ++level) playLevel();
        waitForPicks();
        const auto last = pairs();
        for (std::size_t i = 0; i + 1 < last.size(); ++i) {
            tapCard(last[i].first);
            tapCard(last[i].second);
            runFor(kJudged + kMatchReady + 0.02);
        }
        tapCard(last.back().first);
        tapCard(last.back().second);
    }

    SceneGame02* game = nullptr;
};

TEST_F(MemoryGameTest, OpensFrozenDealsLevelOneAtSixSecondsAndTakesPicksFromNine) {
    EXPECT_EQ(analyticsScreens(), std::vector<std::string>{"SceneGame02"});
    EXPECT_TRUE(game->isFrozen());
    EXPECT_EQ(effectGameTimes("sfx/title_bermain_tebak_gambar"), std::vector<double>{0.0});
    EXPECT_EQ(events("effect_preload").size(), 3u);
    runUntilGameTime(4.9);
    ASSERT_EQ(effectGameTimes("sfx/quest_bermain_tebak_gambar").size(), 1u);
    EXPECT_AT(effectGameTimes("sfx/quest_bermain_tebak_gambar")[0], 1.7);
    EXPECT_TRUE(game->isFrozen());
    runUntilGameTime(5.02);
    EXPECT_FALSE(game->isFrozen());
    EXPECT_EQ(game->getLevel(), 1);
    EXPECT_EQ(game->getCardCount(), 0);

    runUntilGameTime(kDealt + 0.02);
    ASSERT_EQ(game->getCardCount(), 4);
    for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(game->getCard(slot)->getTag(), 212 + slot);
    EXPECT_EQ(game->getCard(0)->getPosition(), engine::Vec2(387, 544));
    EXPECT_EQ(game->getCard(3)->getPosition(), engine::Vec2(637, 264));

    // The preview: card i shows its face from i/4 + 0.2 s and is face down again from i/4 + 2.6 s.
    runUntilGameTime(kDealt + 0.25 + 0.2 + 0.02);
    // At 6.47 s card 1 has shown its face since 6.45 s, while card 2 waits until 6.7 s.
    EXPECT_TRUE(game->isFaceUp(0));
    EXPECT_TRUE(game->isFaceUp(1));
    EXPECT_FALSE(game->isFaceUp(2));
    runUntilGameTime(kDealt + 2.6 + 0.02);
    EXPECT_FALSE(game->isFaceUp(0));
    EXPECT_TRUE(game->isFaceUp(3));
    tapCard(2);
    EXPECT_FALSE(game->isPickReady());
    EXPECT_EQ(game->getCardState(2), SceneGame02::FaceDown);
    runUntilGameTime(kPicksFrom - 0.05);
    EXPECT_FALSE(game->isPickReady());
    runUntilGameTime(kPicksFrom + 0.02);
    EXPECT_TRUE(game->isPickReady());
    runUntilGameTime(kDealt + 0.75 + 2.8);
    const std::vector<double> opens = effectGameTimes("sfx/kartu_open");
    // Four cards sound once on showing and once on turning back. The last is card 3 at 6 + 0.75 +
    // 2.6 = 9.35 s.
    ASSERT_EQ(opens.size(), 8u);
    EXPECT_AT(opens[0], kDealt + 0.2);
    EXPECT_AT(opens[7], kDealt + 0.75 + 2.6);
}

TEST_F(MemoryGameTest, LevelOneShowsTwoPicturesTwiceEach) {
    runUntilGameTime(kDealt + 0.02);
    std::map<int, int> count;
    for (int slot = 0; slot < 4; ++slot) ++count[game->getCardPicture(slot)];
    ASSERT_EQ(count.size(), 2u);
    for (const auto& entry : count) EXPECT_EQ(entry.second, 2);
}

TEST_F(MemoryGameTest, AMatchStaysUpAndDipsAndPicksOpenAgainHalfASecondLater) {
    runUntilGameTime(kPicksFrom + 0.05);
    const auto pair = pairs().front();
    const std::size_t sounds = effectTimes("sfx/kartu_open").size();
    tapCard(pair.first);
    tapCard(pair.first);  // the same card again: nothing
    EXPECT_EQ(game->getOpenCount(), 1);
    tapCard(pair.second);
    EXPECT_EQ(game->getOpenCount(), 2);
    EXPECT_FALSE(game->isPickReady());
    const double picked = now();
    // Counted before time moves on: the preview's last sound, due at 9.35 s, would otherwise make
    // it three more.
    EXPECT_EQ(effectTimes("sfx/kartu_open").size(), sounds + 2u);

    const auto other = pairs().back();
    runUntil(picked + 0.5);
    tapCard(other.first);  // during the wait before judging: ignored
    EXPECT_EQ(game->getCardState(other.first), SceneGame02::FaceDown);
    runUntil(picked + kJudged + 0.02);
    EXPECT_EQ(game->getCardState(pair.first), SceneGame02::Matched);
    EXPECT_EQ(game->getCardState(pair.second), SceneGame02::Matched);
    EXPECT_FALSE(game->isPickReady());
    engine::Node* picture = game->getCard(pair.first)->getChildByTag(1);
    ASSERT_NE(picture, nullptr);
    runUntil(picked + kJudged + 0.5 + 0.02);
    EXPECT_LT(picture->getPositionY(), game->getCard(pair.first)->getContentSize().height / 2 - 20);
    EXPECT_TRUE(game->isPickReady());
    ASSERT_EQ(effectTimes("sfx/star").size(), 1u);
    EXPECT_AT(effectTimes("sfx/star")[0], picked + kJudged + 0.5);
    runFor(1.0);
    EXPECT_TRUE(game->isFaceUp(pair.first));
    EXPECT_TRUE(game->isFaceUp(pair.second));
}

TEST_F(MemoryGameTest, AMismatchTurnsBothDownWithOneSoundAndAThirdCardIsIgnored) {
    runUntilGameTime(kPicksFrom + 0.05);
    const auto wrong = mismatch();
    tapCard(wrong.first);
    tapCard(wrong.second);
    const double picked = now();
    for (int slot = 0; slot < 4; ++slot) {
        if (slot != wrong.first && slot != wrong.second) {
            tapCard(slot);
            EXPECT_EQ(game->getCardState(slot), SceneGame02::FaceDown);
        }
    }
    runUntil(picked + kJudged + 0.02);
    EXPECT_EQ(effectTimes("sfx/kartu_back").size(), 1u);
    // The state is face down from the judging on, but picks stay closed until the 0.4 s turn is
    // over, 1.1 s after the second pick.
    EXPECT_EQ(game->getCardState(wrong.first), SceneGame02::FaceDown);
    EXPECT_FALSE(game->isPickReady());
    runUntil(picked + kJudged + 0.4 + 0.02);
    EXPECT_FALSE(game->isFaceUp(wrong.first));
    EXPECT_FALSE(game->isFaceUp(wrong.second));
    EXPECT_TRUE(game->isPickReady());
    EXPECT_FLOAT_EQ(game->getCard(wrong.second)->getScaleX(), 1.0f);
}

TEST_F(MemoryGameTest, APickWhileTheLastCardsStillTurnDownEndsFaceUp) {
    runUntilGameTime(kPicksFrom + 0.02);
    // Card 3 turns down from 6.75 + 2.4 to 6.75 + 2.8 s: its face goes at 9.35 s.
    ASSERT_TRUE(game->isFaceUp(3));
    // At 9.02 s card 3's face is still due to go at 9.35 s; the pick must override that, or the
    // card would be picked but face down.
    tapCard(3);
    EXPECT_EQ(game->getCardState(3), SceneGame02::PickedThisTurn);
    runUntilGameTime(10.0);
    EXPECT_TRUE(game->isFaceUp(3));
}

TEST_F(MemoryGameTest, FiveLevelsEndOnTheResultScreenAQuarterSecondAfterTheLastPair) {
    // The counts are two cards per picture, from 2 pictures on level 1 to 14 on level 5.
    const int cards[] = {4, 6, 12, 18, 28};
    double lastJudged = 0;
    for (int level = 1; level <= 5; ++level) {
        waitForPicks();
        ASSERT_EQ(game->getLevel(), level);
        ASSERT_EQ(game->getCardCount(), cards[level - 1]);
        std::map<int, int> count;
        for (int slot = 0; slot < game->getCardCount(); ++slot) ++count[game->getCardPicture(slot)];
        EXPECT_EQ(count.size(), static_cast<std::size_t>(cards[level - 1] / 2));
        for (const auto& entry : count) EXPECT_EQ(entry.second, 2) << "level " << level;
        lastJudged = playLevel();
    }
    EXPECT_EQ(game->getLevel(), 0);
    EXPECT_EQ(game->getNextScreen(), SceneGame02::NextScreen::Result);
    std::size_t cheers = 0;
    // The four cheers are added up because which one a level plays is not fixed here; five levels
    // make five.
    for (int n = 1; n <= 4; ++n) cheers += effectTimes("sfx/true" + std::to_string(n)).size();
    EXPECT_EQ(cheers, 5u);

    const std::size_t starsBefore = effectTimes("sfx/star").size();
    runUntil(lastJudged + 0.25 + 0.02);
    const auto changes = handOvers();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_AT(changes[0].time, lastJudged + 0.25);
    EXPECT_EQ(changes[0].str("transition"), "fade_bl");
    EXPECT_EQ(changes[0].str("scene"), "SceneResult");
    EXPECT_EQ(GlobalVar::resultsGame, 2);
    EXPECT_EQ(GlobalVar::resultsType, 0);
    EXPECT_EQ(GlobalVar::resultsStar, 5);
    EXPECT_TRUE(game->isFrozen());
    EXPECT_EQ(events("effect_unload").size(), 3u);
    runFor(0.5);
    EXPECT_EQ(effectTimes("sfx/star").size(), starsBefore);  // the star due 0.5 s after the last pair never plays
}

TEST_F(MemoryGameTest, HomeInTheLastQuarterSecondLeadsToTheMenuAndOnlyThere) {
    pickTheLastPair();
    const double judged = now() + kJudged;
    runUntil(judged + 0.1);
    ASSERT_EQ(game->getNextScreen(), SceneGame02::NextScreen::Result);
    // Back at 0.1 s after the judging swaps the target from Result to Menu. Its bounce would end
    // at 0.6 s, so the pair's own closing at 0.25 s comes first and carries the new target.
    back();
    EXPECT_EQ(game->getNextScreen(), SceneGame02::NextScreen::Menu);
    runFor(2.0);
    const auto changes = handOvers();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_AT(changes[0].time, judged + 0.25);
    EXPECT_EQ(changes[0].str("scene"), "SceneMenu");
    EXPECT_EQ(changes[0].str("transition"), "fade");
    EXPECT_NE(GlobalVar::resultsGame, 2);
}

TEST_F(MemoryGameTest, HomeBouncesThenFadesToTheMenuAndASecondPressOnlySounds) {
    runUntilGameTime(1.0);
    tap(game->getHomeButton()->getPosition());
    EXPECT_FALSE(CustomVar::isReplacable);
    // 0.1 s into the 0.5 s bounce: the next press plays the touch sound again, but the scene
    // change stays at 1.5 s and is the sole one.
    runFor(0.1);
    back();
    EXPECT_EQ(effectTimes("sfx/touch").size(), 2u);
    runUntilGameTime(1.5 + 0.02);
    const auto changes = handOvers();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_AT(changes[0].time - opened, 1.5);
    EXPECT_EQ(changes[0].str("scene"), "SceneMenu");
    EXPECT_TRUE(events("depth_test").size() >= 1u);
    EXPECT_FALSE(events("depth_test").back().flag("on"));
    runFor(2.0);
    EXPECT_EQ(handOvers().size(), 1u);
}

// Home's closing waits for its bounce; the last pair judged in the meantime
// sets the target, so that one closing leads to the result screen, and the
// pair's own closing 0.25 s later starts nothing.
TEST_F(MemoryGameTest, HomeJustBeforeTheLastPairLeadsItsClosingToTheResultScreen) {
    pickTheLastPair();
    const double judged = now() + kJudged;
    // Home is pressed 0.4 s after the last pick, 0.3 s before the judging; its 0.5 s bounce ends
    // 0.2 s after the judging and 0.05 s before the pair's own closing.
    runFor(0.4);
    const double pressed = now();
    back();  // bounces until 0.2 s after the last pair is judged
    runUntil(judged + 0.1);
    EXPECT_EQ(game->getNextScreen(), SceneGame02::NextScreen::Result);
    runFor(2.0);
    const auto changes = handOvers();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].str("scene"), "SceneResult");
    EXPECT_EQ(changes[0].str("transition"), "fade_bl");
    EXPECT_EXACTLY_AT(changes[0].time, pressed + kButtonBounceSeconds);
    EXPECT_EQ(GlobalVar::resultsGame, 2);
    EXPECT_EQ(GlobalVar::resultsStar, 5);
    // Three is one unload per preloaded effect, so the pair's later closing did not repeat them.
    EXPECT_EQ(events("effect_unload").size(), 3u);
}

TEST_F(MemoryGameTest, TheSameDrawsOfTheCLibraryGiveTheSameDeal) {
    runUntilGameTime(5.5);
    // The deal at 6.0 s has not come yet, so resetPlay lays out level 1 here by itself. Seeding
    // anew before each call makes both deals start from the same rand sequence.
    std::srand(11);
    game->resetPlay();
    std::vector<int> first;
    for (int slot = 0; slot < game->getCardCount(); ++slot) first.push_back(game->getCardPicture(slot));
    std::srand(11);
    game->resetPlay();
    std::vector<int> second;
    for (int slot = 0; slot < game->getCardCount(); ++slot) second.push_back(game->getCardPicture(slot));
    EXPECT_EQ(first, second);
    // A size of 4 shows that two real deals were compared and not two empty lists.
    EXPECT_EQ(first.size(), 4u);
}

}  // namespace
