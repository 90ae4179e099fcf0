/*
 * Checks the counting game's content tables and the small functions that turn a score, a number of
 * seconds or a picture width into what is shown. The tests read the shared tables through
 * countingContent(), and the one that needs faults changes a copy, so the order of the tests does
 * not matter.
 */
#include "games/counting_content.h"

#include <gtest/gtest.h>

namespace games {
namespace {

TEST(CountingContent, TheTablesAreSound) {
    EXPECT_EQ(checkCountingContent(countingContent()), std::vector<std::string>{});
}

TEST(CountingContent, StarsFollowTheScoreBandsAndNeverFall) {
    const struct {
        // Scores stand on both sides of each step: 49 gives one star and 50 gives two. 299 and 300
        // both give four, so no band starts at 300.
        int score;
        int stars;
    } cases[] = {{0, 0},   {1, 1},   {49, 1},  {50, 2},  {119, 2}, {120, 3}, {199, 3},
                 {200, 4}, {299, 4}, {300, 4}, {399, 4}, {400, 5}, {990, 5}};
    for (const auto& c : cases) EXPECT_EQ(starsForScore(countingContent(), c.score), c.stars) << c.score;
    int before = 0;
    for (int score = 0; score <= 1000; ++score) {
        const int stars = starsForScore(countingContent(), score);
        EXPECT_GE(stars, before) << score;
        before = stars;
    }
}

TEST(CountingContent, TheCheckNamesEachFault) {
    CountingContent broken = countingContent();
    broken.kinds[3].sound = "benda_keranjang";
    broken.kinds[5].name = broken.kinds[4].name;
    broken.numberPictures.pop_back();
    // Band 2 starts at 40, below the 50 before it. Band 3 rises to 400 but drops from four stars
    // to two, so each band breaks one rule.
    broken.starBands = {{0, 0}, {50, 3}, {40, 4}, {400, 2}};
    const std::vector<std::string> problems = checkCountingContent(broken);
    const std::vector<std::string> expected = {
        "kind 3: no sfx/ sound",
        "kind 5: name used twice",
        "number pictures: 8 instead of 9",
        "star band 2: scores not ascending",
        "star band 3: fewer stars for more points",
    };
    EXPECT_EQ(problems, expected);
}

TEST(CountingContent, TheClockLabelPadsTheSeconds) {
    const struct {
        // 69 seconds is one minute and 9 seconds, so the 9 needs its leading zero.
        int seconds;
        const char* text;
    } cases[] = {{0, "00:00"}, {8, "00:08"}, {9, "00:09"}, {10, "00:10"}, {59, "00:59"},
                 {60, "01:00"}, {69, "01:09"}, {70, "01:10"}};
    for (const auto& c : cases) EXPECT_EQ(countingTimerText(c.seconds), c.text) << c.seconds;
}

TEST(CountingContent, ACellPopsToTheScaleItsPictureWidthGives) {
    const struct {
        // The quotients aim at a final width: 130 and 121 shrink to 96, 112 and 105 to 75, and 97
        // to 50. The other widths take a fixed scale, so 96 keeps 0.9 while 97 drops to about
        // 0.52.
        float width;
        float scale;
    } cases[] = {{130, 96.0f / 130}, {121, 96.0f / 121}, {120, 0.9f},       {97, 50.0f / 97}, {112, 75.0f / 112},
                 {105, 75.0f / 105}, {44, 1.2f},         {100, 0.9f},       {96, 0.9f}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(countingCellScale(c.width), c.scale) << c.width;
}

}  // namespace
}  // namespace games
