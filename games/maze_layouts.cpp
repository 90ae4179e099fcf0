// The five mazes. Rows: pieces first to last, orientation, shared coordinate
// (y of horizontal pieces, x of vertical ones), the other coordinate piece by piece.
#include "games/maze_layouts.h"

namespace games {

namespace {
// As the source tables name them.
constexpr MazeOrientation Horizontal = MazeOrientation::Horizontal;
// The short names serve the tables as well as the comparisons in writeMazeRecord and
// checkMazeLayouts.
constexpr MazeOrientation Vertical = MazeOrientation::Vertical;
}  // namespace

// Reading a row: in layout 1, {10, 13, Horizontal, 601, {372, 564, 660, 750}} puts piece 10 at
// (372, 601) and piece 13 at (750, 601), while {39, 40, Vertical, 139, {369, 272}} puts piece 39
// at (139, 369). A row has a single shared coordinate, so a piece that is off by even one unit
// needs a row of its own, as pieces 14, 15 and 16 do with y 510, 509 and 510. Maze n stands at
// index n - 1, so the order of the layouts is their numbering.
const std::vector<MazeLayout>& mazeLayouts() {
    static const std::vector<MazeLayout> layouts{
        // Layout 1: pieces 0 to 35 horizontal, 36 to 68 vertical.
        {69, {277, 363}, {751, 664}, {
            {0, 9, Horizontal, 699, {180, 180, 180, 275, 370, 465, 560, 655, 750, 845}},
            {10, 13, Horizontal, 601, {372, 564, 660, 750}},
            {14, 14, Horizontal, 510, {369}},
            {15, 15, Horizontal, 509, {465}},
            {16, 16, Horizontal, 510, {845}},
            {17, 20, Horizontal, 414, {273, 371, 562, 749}},
            {21, 21, Horizontal, 321, {181}},
            {22, 24, Horizontal, 318, {371, 466, 843}},
            {25, 26, Horizontal, 225, {275, 467}},
            {27, 27, Horizontal, 227, {655}},
            {28, 35, Horizontal, 129, {182, 277, 372, 467, 562, 657, 752, 847}},
            {36, 38, Vertical, 138, {650, 557, 463}},
            {39, 40, Vertical, 139, {369, 272}},
            {41, 41, Vertical, 138, {177}},
            {42, 44, Vertical, 229, {649, 554, 459}},
            {45, 48, Vertical, 324, {649, 553, 364, 272}},
            {49, 52, Vertical, 424, {647, 552, 364, 177}},
            {53, 53, Vertical, 518, {460}},
            {54, 54, Vertical, 519, {177}},
            {55, 55, Vertical, 613, {556}},
            {56, 57, Vertical, 611, {364, 272}},
            {58, 60, Vertical, 706, {555, 461, 272}},
            {61, 62, Vertical, 800, {366, 178}},
            {63, 68, Vertical, 894, {652, 557, 458, 364, 272, 177}},
        }},
        // Layout 2: pieces 0 to 33 horizontal, 34 to 64 vertical.
        {65, {849, 175}, {565, 651}, {
            {0, 9, Horizontal, 700, {180, 180, 180, 275, 370, 465, 560, 655, 750, 845}},
            {10, 12, Horizontal, 605, {275, 562, 754}},
            {13, 14, Horizontal, 510, {466, 753}},
            {15, 19, Horizontal, 415, {371, 466, 561, 656, 848}},
            {20, 21, Horizontal, 318, {277, 372}},
            {22, 22, Horizontal, 320, {753}},
            {23, 25, Horizontal, 222, {659, 754, 849}},
            {26, 33, Horizontal, 128, {182, 277, 372, 467, 562, 657, 752, 847}},
            {34, 39, Vertical, 133, {653, 558, 463, 368, 273, 178}},
            {40, 43, Vertical, 231, {557, 462, 367, 272}},
            {44, 46, Vertical, 324, {653, 464, 176}},
            {47, 49, Vertical, 419, {651, 558, 270}},
            {50, 51, Vertical, 515, {272, 176}},
            {52, 55, Vertical, 611, {652, 557, 462, 271}},
            {56, 57, Vertical, 707, {465, 364}},
            {58, 58, Vertical, 802, {559}},
            {59, 64, Vertical, 898, {653, 558, 463, 368, 273, 178}},
        }},
        // Layout 3: pieces 0 to 36 horizontal, 37 to 64 vertical.
        {65, {850, 461}, {183, 651}, {
            {0, 9, Horizontal, 700, {180, 180, 180, 275, 370, 465, 560, 655, 750, 845}},
            {10, 11, Horizontal, 605, {182, 277}},
            {12, 12, Horizontal, 604, {756}},
            {13, 17, Horizontal, 508, {276, 374, 563, 659, 850}},
            {18, 21, Horizontal, 415, {184, 278, 659, 753}},
            {22, 24, Horizontal, 318, {469, 563, 755}},
            {25, 28, Horizontal, 222, {277, 370, 659, 755}},
            {29, 36, Horizontal, 129, {184, 279, 374, 469, 564, 659, 754, 849}},
            {37, 42, Vertical, 135, {654, 559, 464, 369, 274, 179}},
            {43, 43, Vertical, 230, {271}},
            {44, 45, Vertical, 324, {558, 365}},
            {46, 49, Vertical, 419, {652, 460, 365, 270}},
            {50, 53, Vertical, 517, {558, 463, 368, 176}},
            {54, 55, Vertical, 611, {653, 267}},
            {56, 56, Vertical, 707, {558}},
            {57, 58, Vertical, 803, {461, 364}},
            {59, 64, Vertical, 897, {651, 556, 461, 366, 271, 176}},
        }},
        // Layout 4: pieces 0 to 32 horizontal, 33 to 64 vertical.
        {65, {467, 458}, {566, 360}, {
            {0, 9, Horizontal, 700, {181, 181, 181, 276, 371, 466, 561, 656, 751, 846}},
            {10, 11, Horizontal, 604, {565, 659}},
            {12, 15, Horizontal, 508, {278, 373, 468, 563}},
            {16, 19, Horizontal, 414, {181, 275, 658, 753}},
            {20, 22, Horizontal, 319, {279, 374, 563}},
            {23, 24, Horizontal, 222, {468, 566}},
            {25, 32, Horizontal, 127, {183, 278, 373, 468, 563, 658, 753, 848}},
            {33, 38, Vertical, 135, {653, 558, 463, 368, 273, 178}},
            {39, 39, Vertical, 230, {558}},
            {40, 40, Vertical, 231, {272}},
            {41, 42, Vertical, 325, {651, 175}},
            {43, 46, Vertical, 420, {558, 463, 368, 273}},
            {47, 49, Vertical, 516, {652, 462, 367}},
            {50, 50, Vertical, 612, {367}},
            {51, 54, Vertical, 708, {555, 460, 268, 174}},
            {55, 58, Vertical, 803, {558, 463, 368, 273}},
            {59, 64, Vertical, 896, {653, 558, 463, 368, 273, 178}},
        }},
        // Layout 5: pieces 0 to 30 horizontal, 31 to 64 vertical.
        {65, {849, 652}, {187, 179}, {
            {0, 9, Horizontal, 700, {180, 180, 180, 275, 370, 465, 560, 655, 750, 845}},
            {10, 12, Horizontal, 604, {182, 371, 660}},
            {13, 13, Horizontal, 511, {755}},
            {14, 17, Horizontal, 415, {372, 464, 658, 849}},
            {18, 22, Horizontal, 318, {277, 371, 564, 659, 754}},
            {23, 30, Horizontal, 126, {183, 278, 373, 468, 563, 658, 753, 848}},
            {31, 36, Vertical, 135, {652, 557, 462, 367, 272, 177}},
            {37, 40, Vertical, 229, {462, 367, 272, 177}},
            {41, 43, Vertical, 326, {555, 460, 176}},
            {44, 45, Vertical, 420, {557, 269}},
            {46, 50, Vertical, 517, {653, 558, 463, 272, 177}},
            {51, 53, Vertical, 612, {460, 365, 270}},
            {54, 55, Vertical, 708, {559, 174}},
            {56, 58, Vertical, 803, {651, 561, 271}},
            {59, 64, Vertical, 898, {652, 557, 462, 367, 272, 177}},
        }},
    };
    // The static is built once, on the first call, and the reference stays valid until the program
    // ends.
    return layouts;
}

// Unfolds the rows of one layout into the record's flat arrays, which are indexed by piece number.
// The record is updated in place and not cleared first, so a reader must stop at pieceCount:
// entries from there on may belong to an earlier maze.
void writeMazeRecord(int number, MazeRecord& record) {
    const std::vector<MazeLayout>& layouts = mazeLayouts();
    // This has to precede the subtraction below, because number 0 would turn into a huge unsigned
    // index. It also comes before the first write, so a refused number cannot leave the record
    // half changed.
    if (number < 1 || number > static_cast<int>(layouts.size())) return;
    const MazeLayout& layout = layouts[static_cast<std::size_t>(number - 1)];
    record.pieceCount = layout.pieceCount;
    record.startPoint = layout.startPoint;
    record.jewelPoint = layout.jewelPoint;
    for (const MazeRow& row : layout.rows) {
        // The range includes row.last, so a row from 10 to 13 writes four pieces, with k running
        // from 0 to 3.
        for (int piece = row.first; piece <= row.last; ++piece) {
            const std::size_t k = static_cast<std::size_t>(piece - row.first);
            // The first two tests keep the write inside the record's arrays, the third keeps the
            // read inside the row's coordinates. A piece that fails is skipped, its entry keeps
            // what it held, and the loop goes on with the next one; checkMazeLayouts is what
            // reports such a row.
            if (piece < 0 || piece >= kMazeMaxPieces || k >= row.others.size()) continue;
            const std::size_t i = static_cast<std::size_t>(piece);
            record.pieceOrientation[i] = row.orientation;
            // The shared value is y for a horizontal piece and x for a vertical one, so the two
            // arguments change places. Piece 36 of layout 1 is vertical with shared 138 and first
            // coordinate 650, which gives (138, 650).
            record.pieceCentre[i] = row.orientation == Horizontal ? engine::Vec2(row.others[k], row.shared)
                                                                  : engine::Vec2(row.shared, row.others[k]);
        }
    }
}

// Walks the rows of each layout in order, carrying along the piece number expected next, and goes
// on after a fault so that one run lists them all. It takes the tables as a parameter, so it can
// be run on others than those of mazeLayouts().
std::vector<std::string> checkMazeLayouts(const std::vector<MazeLayout>& layouts) {
    std::vector<std::string> problems;
    // The edges 0, 1024 and 768 count as inside. For walls this tests the centre only, so a wall
    // picture may still reach past the edge.
    auto inDesignSpace = [](const engine::Vec2& p) { return p.x >= 0 && p.x <= 1024 && p.y >= 0 && p.y <= 768; };
    for (std::size_t n = 0; n < layouts.size(); ++n) {
        const MazeLayout& layout = layouts[n];
        const std::string maze = "layout " + std::to_string(n + 1);
        // The arrays of MazeRecord hold kMazeMaxPieces entries. A new layout with more pieces
        // needs that constant raised first, as writeMazeRecord skips the pieces beyond it.
        if (layout.pieceCount < 1 || layout.pieceCount > kMazeMaxPieces) {
            problems.push_back(maze + ": " + std::to_string(layout.pieceCount) + " pieces");
        }
        if (!inDesignSpace(layout.startPoint)) problems.push_back(maze + ": the start lies outside the screen");
        if (!inDesignSpace(layout.jewelPoint)) problems.push_back(maze + ": the jewel lies outside the screen");
        // Both start afresh for each layout: numbering begins at 0, and no vertical row has been
        // seen yet.
        int next = 0;
        bool vertical = false;
        for (const MazeRow& row : layout.rows) {
            const std::string where = maze + " pieces " + std::to_string(row.first) + " to " + std::to_string(row.last);
            // A higher number than expected means a gap, a lower one a piece given twice. After
            // pieces 0 to 9 the next row has to begin with 10.
            if (row.first != next) problems.push_back(where + ": expected piece " + std::to_string(next) + " first");
            // The empty range is ruled out before the sizes are compared, because a range such as
            // 10 to 8 gives -1, which as an unsigned size would be a huge number. For 10 to 13 the
            // row needs 13 - 10 + 1 = 4 coordinates.
            if (row.last < row.first) problems.push_back(where + ": an empty range");
            else if (row.others.size() != static_cast<std::size_t>(row.last - row.first + 1)) {
                problems.push_back(where + ": " + std::to_string(row.others.size()) + " coordinates");
            }
            // The flag is never reset within a layout, so each horizontal row after the first
            // vertical one is reported.
            if (row.orientation == Horizontal && vertical) problems.push_back(where + ": horizontal after vertical");
            if (row.orientation == Vertical) vertical = true;
            for (float other : row.others) {
                // Builds the centre in the same way as writeMazeRecord; if the meaning of the
                // shared coordinate changes, both places must change together.
                const engine::Vec2 centre = row.orientation == Horizontal ? engine::Vec2(other, row.shared)
                                                                          : engine::Vec2(row.shared, other);
                if (!inDesignSpace(centre)) problems.push_back(where + ": a piece outside the screen");
            }
            // Follows the row as written, not the number that was expected, so a single slip gives
            // one message instead of one for each later row.
            next = row.last + 1;
        }
        // Catches rows missing at the end, which the loop cannot notice. Layout 1 ends with piece
        // 68, so next is 69 and equals its piece count; a layout with no rows leaves next at 0.
        if (next != layout.pieceCount) {
            problems.push_back(maze + ": the rows give " + std::to_string(next) + " pieces, not " +
                               std::to_string(layout.pieceCount));
        }
    }
    return problems;
}

}  // namespace games
