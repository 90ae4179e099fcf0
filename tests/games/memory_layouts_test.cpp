/*
 * Checks the memory game's levels: how many cards each deals, where each card stands, and which
 * faults the content check reports. Levels count from 1 but their layouts and card slots from 0,
 * so level 5 is layouts[4].
 */
#include "games/memory_layouts.h"

#include <gtest/gtest.h>

namespace games {
namespace {

TEST(MemoryLayouts, TheTablesAreSound) { EXPECT_EQ(checkMemoryContent(memoryContent()), std::vector<std::string>{}); }

TEST(MemoryLayouts, LevelsDealFourSixTwelveEighteenAndTwentyEightCards) {
    const MemoryContent& content = memoryContent();
    // Stops the test before the loop if the last level is not the fifth.
    ASSERT_EQ(content.lastLevel, 5);
    const int cards[] = {4, 6, 12, 18, 28};
    for (int level = 1; level <= 5; ++level) EXPECT_EQ(content.layouts[level - 1].cards, cards[level - 1]) << level;
}

TEST(MemoryLayouts, SlotsRunRowByRowFromTheTopAndStandThirtyAboveTheirPoint) {
    const MemoryLayout& level1 = memoryContent().layouts[0];
    EXPECT_EQ(memoryCardPlace(level1, 0), engine::Vec2(387, 544));
    EXPECT_EQ(memoryCardPlace(level1, 1), engine::Vec2(637, 544));
    EXPECT_EQ(memoryCardPlace(level1, 2), engine::Vec2(387, 264));
    EXPECT_EQ(memoryCardPlace(level1, 3), engine::Vec2(637, 264));
    const MemoryLayout& level5 = memoryContent().layouts[4];
    // Level 5 has 28 cards, so slot 27 is the last. 28 and -1 lie just past either end and give
    // the zero point.
    EXPECT_EQ(memoryCardPlace(level5, 7), engine::Vec2(152, 485));
    EXPECT_EQ(memoryCardPlace(level5, 27), engine::Vec2(872, 193));
    EXPECT_EQ(memoryCardPlace(level5, 28), engine::Vec2::ZERO);
    EXPECT_EQ(memoryCardPlace(level5, -1), engine::Vec2::ZERO);
}

TEST(MemoryLayouts, TheCheckNamesEachFault) {
    MemoryContent broken = memoryContent();
    broken.pictures[2] = broken.pictures[1];
    // Seven cards break two rules at once: the number is odd, and the grid has six places.
    broken.layouts[1].cards = 7;
    // Losing one row of four leaves 8 places for 12 cards.
    broken.layouts[2].rows.pop_back();
    broken.layouts[3].pictureScale = 0;
    // This is set last but reported before the levels' own faults, and the comparison depends on
    // that order.
    broken.lastLevel = 9;
    const std::vector<std::string> expected = {
        "picture 2: used twice",
        "the last level 9 has no layout",
        "level 2: 7 cards do not make pairs",
        "level 2: 7 cards on a grid of 6",
        "level 3: 12 cards on a grid of 8",
        "level 4: a scale of 0 or less",
    };
    EXPECT_EQ(checkMemoryContent(broken), expected);
}

}  // namespace
}  // namespace games
