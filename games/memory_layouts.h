// Memory-cards game content: the sixteen object pictures, the card
// pictures, and the card layouts of the levels (how many cards, the columns'
// x and the rows' y, the scales of the cards and of their pictures), with the
// game's timings.
//
// Slots are numbered row by row from the top row down, left to right within
// a row; a card stands `cardRaise` above its layout point.
//
// The rule that matters: content is data only. `checkMemoryContent` names
// every table mistake (a level whose cards do not fill its grid, more pairs
// than pictures, more cards than the card tags cover), so it shows in a test
// and the log, not as a deal that silently misses a card.
#pragma once

#include <string>
#include <vector>

#include "engine/base/types.h"

namespace games {

struct MemoryLayout {
    int cards;
    std::vector<float> columns;  // x, left to right
    std::vector<float> rows;     // y, top to bottom
    float cardScale;
    float pictureScale;
};

struct MemoryContent {
    std::vector<const char*> pictures;  // by picture number
    const char* cardBack;
    const char* cardFace;
    // By level from 1. The game plays the first `lastLevel` of them.
    std::vector<MemoryLayout> layouts;
    int lastLevel;
};

const MemoryContent& memoryContent();

// Every fault of the tables, one line each; empty when the content is sound.
std::vector<std::string> checkMemoryContent(const MemoryContent& content);

// Where the card of a slot stands (its layout point raised); the origin for a slot outside the layout.
engine::Vec2 memoryCardPlace(const MemoryLayout& layout, int slot);

namespace memory_layout {

constexpr int maxCards = 32;
constexpr int firstCardTag = 212;  // card tags run 212 to 243
constexpr int faceTag = 0;         // children of a face-up card
constexpr int pictureTag = 1;
constexpr float cardRaise = 30;

constexpr const char* background = "BackgroundGame.jpg";

// Seconds.
constexpr float questDelay = 1.7f;
constexpr float openingSeconds = 5.0f;
constexpr float dealDelay = 1.0f;        // after the start, and after a level's last pair
constexpr float flipHalf = 0.2f;         // each half of a flip
constexpr float previewFaceUp = 2.0f;    // between the preview's two flips of a card
constexpr float previewSeconds = 3.0f;   // from the deal until picks are allowed
constexpr float judgeDelay = 0.3f;       // after the second card's flip
constexpr float dipSeconds = 1.0f;       // a matched picture dips this long
constexpr float dipHeight = -30;
constexpr float starDelay = 0.5f;        // after a match
constexpr float closingDelay = 0.25f;    // after the last pair of the last level

}  // namespace memory_layout

}  // namespace games
