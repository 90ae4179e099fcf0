// Maze layouts: the five fixed mazes of the maze game, as tables that read
// like their source: each row covers consecutive wall pieces that share an
// orientation and one coordinate (y for horizontal pieces, x for vertical
// ones) and gives the other coordinate piece by piece. Piece i becomes the
// wall node tagged i, a sprite of the horizontal or the vertical wall picture
// with its centre on its point, unscaled and unrotated; its bounding box is
// the wall a path may not cross.
//
// The layout record is what the maze screen keeps between mazes. Writing a
// layout fills only its own pieces: after layout 1 (69 pieces) the entries
// 65 to 68 keep layout 1's values under layouts 2 to 5 (65 pieces), unbuilt.
// A maze number without a layout writes nothing, so the record keeps the
// maze built before. The three pieces on one spot that open every layout
// are three nodes, as the tables give them.
//
// `checkMazeLayouts` names every table mistake (rows that skip or repeat a
// piece, a row whose count disagrees with its range, a horizontal piece after
// a vertical one), so it shows in a test and the log.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/base/types.h"

namespace games {

enum class MazeOrientation { Horizontal, Vertical };

struct MazeRow {
    int first;  // pieces first to last
    int last;
    MazeOrientation orientation;
    float shared;               // y of horizontal pieces, x of vertical ones
    std::vector<float> others;  // the other coordinate, piece by piece
};

struct MazeLayout {
    int pieceCount;
    engine::Vec2 startPoint;
    engine::Vec2 jewelPoint;
    std::vector<MazeRow> rows;
};

constexpr int kMazeMaxPieces = 69;
constexpr int kMazeCount = 5;

struct MazeRecord {
    int pieceCount = 0;
    std::array<MazeOrientation, kMazeMaxPieces> pieceOrientation{};
    std::array<engine::Vec2, kMazeMaxPieces> pieceCentre{};
    engine::Vec2 startPoint;
    engine::Vec2 jewelPoint;
};

// Layouts 1 to 5, in play order.
const std::vector<MazeLayout>& mazeLayouts();

// Writes maze `number` (1 to 5) into the record; any other number leaves it as it is.
void writeMazeRecord(int number, MazeRecord& record);

// Every fault of the tables, one line each; empty when the layouts are sound.
std::vector<std::string> checkMazeLayouts(const std::vector<MazeLayout>& layouts);

namespace maze_layout {

constexpr const char* horizontalWall = "SceneGame03/LabirinBatasMendatar.png";
constexpr const char* verticalWall = "SceneGame03/LabirinBatasMenurun.png";

}  // namespace maze_layout

}  // namespace games
