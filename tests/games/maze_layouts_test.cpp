/*
 * Checks the five maze layouts, both as tables and as the records that writeMazeRecord fills from
 * them. Layout numbers start at 1, while tables and pieces are indexed from 0. A record can be
 * written more than once, and some tests use a new one for each layout while another reuses one on
 * purpose to see what stays in it.
 */
#include "games/maze_layouts.h"

#include <gtest/gtest.h>

namespace games {
namespace {

constexpr MazeOrientation Horizontal = MazeOrientation::Horizontal;
constexpr MazeOrientation Vertical = MazeOrientation::Vertical;

TEST(MazeLayouts, TheTablesAreSound) { EXPECT_EQ(checkMazeLayouts(mazeLayouts()), std::vector<std::string>{}); }

TEST(MazeLayouts, EachLayoutHasItsPieceCountStartAndJewel) {
    const struct {
        int pieces;
        engine::Vec2 start;
        engine::Vec2 jewel;
    } expected[] = {
        {69, {277, 363}, {751, 664}}, {65, {849, 175}, {565, 651}}, {65, {850, 461}, {183, 651}},
        {65, {467, 458}, {566, 360}}, {65, {849, 652}, {187, 179}},
    };
    ASSERT_EQ(mazeLayouts().size(), 5u);
    for (int n = 1; n <= 5; ++n) {
        // A new record for each layout keeps values written by an earlier one from satisfying
        // these checks.
        MazeRecord record;
        writeMazeRecord(n, record);
        EXPECT_EQ(record.pieceCount, expected[n - 1].pieces) << n;
        EXPECT_EQ(record.startPoint, expected[n - 1].start) << n;
        EXPECT_EQ(record.jewelPoint, expected[n - 1].jewel) << n;
    }
}

// Rows copied from the layouts' source tables, piece by piece.
TEST(MazeLayouts, PiecesLandWhereTheSourceTablesPutThem) {
    // The samples include the places where the direction changes and the ends of the tables. In
    // layout 1, piece 35 is the last horizontal, 36 the first vertical, and 68 the last of 69.
    const struct {
        int layout;
        int piece;
        MazeOrientation orientation;
        engine::Vec2 centre;
    } pieces[] = {
        {1, 0, Horizontal, {180, 699}},  {1, 10, Horizontal, {372, 601}}, {1, 13, Horizontal, {750, 601}},
        {1, 15, Horizontal, {465, 509}}, {1, 35, Horizontal, {847, 129}}, {1, 36, Vertical, {138, 650}},
        {1, 41, Vertical, {138, 177}},   {1, 68, Vertical, {894, 177}},   {2, 22, Horizontal, {753, 320}},
        {2, 34, Vertical, {133, 653}},   {2, 58, Vertical, {802, 559}},   {3, 12, Horizontal, {756, 604}},
        {3, 36, Horizontal, {849, 129}}, {3, 43, Vertical, {230, 271}},   {4, 0, Horizontal, {181, 700}},
        {4, 40, Vertical, {231, 272}},   {4, 54, Vertical, {708, 174}},   {5, 13, Horizontal, {755, 511}},
        {5, 30, Horizontal, {848, 126}}, {5, 31, Vertical, {135, 652}},   {5, 64, Vertical, {898, 177}},
    };
    for (const auto& p : pieces) {
        MazeRecord record;
        writeMazeRecord(p.layout, record);
        const std::size_t i = static_cast<std::size_t>(p.piece);
        EXPECT_EQ(record.pieceOrientation[i], p.orientation) << p.layout << " " << p.piece;
        EXPECT_EQ(record.pieceCentre[i], p.centre) << p.layout << " " << p.piece;
    }
}

TEST(MazeLayouts, EveryLayoutOpensWithThreePiecesOnOneSpotAndHorizontalsFirst) {
    for (int n = 1; n <= 5; ++n) {
        MazeRecord record;
        writeMazeRecord(n, record);
        EXPECT_EQ(record.pieceCentre[0], record.pieceCentre[1]) << n;
        EXPECT_EQ(record.pieceCentre[1], record.pieceCentre[2]) << n;
        // Once a vertical piece has been seen this stays true, so horizontal, vertical, horizontal
        // fails at the third piece.
        bool vertical = false;
        for (int i = 0; i < record.pieceCount; ++i) {
            const bool isVertical = record.pieceOrientation[static_cast<std::size_t>(i)] != Horizontal;
            EXPECT_FALSE(vertical && !isVertical) << n << " " << i;
            vertical = vertical || isVertical;
        }
    }
}

TEST(MazeLayouts, LaterLayoutsKeepLayoutOnesLastFourEntriesAndOtherNumbersWriteNothing) {
    // The same record is used throughout, since the test is about what a later write leaves in
    // place.
    MazeRecord record;
    writeMazeRecord(1, record);
    const MazeRecord afterOne = record;
    for (int n = 2; n <= 5; ++n) {
        writeMazeRecord(n, record);
        // Layout 1 fills entries 0 to 68, but the others have 65 pieces and fill only 0 to 64.
        // Entries 65 to 68 must therefore still hold layout 1's values, which means pieceCount,
        // not the array's size, tells how far a record is valid.
        for (std::size_t i = 65; i < 69; ++i) {
            EXPECT_EQ(record.pieceCentre[i], afterOne.pieceCentre[i]) << n << " " << i;
            EXPECT_EQ(record.pieceOrientation[i], afterOne.pieceOrientation[i]) << n << " " << i;
        }
    }
    const MazeRecord afterFive = record;
    // 0 and 6 lie just outside the valid numbers 1 to 5.
    for (int number : {0, 6, -1}) {
        writeMazeRecord(number, record);
        EXPECT_EQ(record.pieceCount, afterFive.pieceCount);
        EXPECT_EQ(record.startPoint, afterFive.startPoint);
        EXPECT_EQ(record.pieceCentre, afterFive.pieceCentre);
    }
}

TEST(MazeLayouts, TheCheckNamesEachFault) {
    std::vector<MazeLayout> broken = mazeLayouts();
    // Pieces 10 to 13 need four coordinates, and this leaves three.
    broken[0].rows[1].others.pop_back();
    // The row still ends at 14, so this one change gives two problems: piece 13 is skipped, and
    // two coordinates remain for a single piece.
    broken[1].rows[2].first = 14;
    // Piece 65 follows on from 64, so the numbering holds. The row is still reported twice, for a
    // horizontal piece after the verticals and for a total of 66.
    broken[2].rows.push_back({65, 65, Horizontal, 300, {500}});
    // The height of 300 is within the range the real jewels use, so it is the 1100 across that
    // puts this one outside.
    broken[3].jewelPoint = {1100, 300};
    const std::vector<std::string> expected = {
        "layout 1 pieces 10 to 13: 3 coordinates",
        "layout 2 pieces 14 to 14: expected piece 13 first",
        "layout 2 pieces 14 to 14: 2 coordinates",
        "layout 3 pieces 65 to 65: horizontal after vertical",
        "layout 3: the rows give 66 pieces, not 65",
        "layout 4: the jewel lies outside the screen",
    };
    // The order counts as well: problems come layout by layout, with those of the rows before the
    // total.
    EXPECT_EQ(checkMazeLayouts(broken), expected);
}

}  // namespace
}  // namespace games
