// Where the main menu's pickers lead: the story page for each preview and
// the mini-game for each game button, with the results-record values a
// game expects to find when it is built.
#pragma once

// The screen of story page pageIndex + 1 (pageIndex 0 to 8); null for any other index.
const char* storyPageScreen(int pageIndex);

struct GameDestination {
    int resultsType;     // GlobalVar::resultsType: 0 stars and a picture, 1 stars and a score
    int resultsGame;     // GlobalVar::resultsGame: 1 to 4
    const char* screen;  // class name in the directory of screens
};

// The game behind game button gameIndex (0 to 3); null for any other index.
const GameDestination* gameDestination(int gameIndex);
