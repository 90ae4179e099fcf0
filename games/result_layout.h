// The result screen's layout and timings: what it shows, where, and when
// its stars pop, as plain tables that SceneResult reads.
//
// Pictures are frames of the texture packs, added to the screen in the
// order of the struct's members (their drawing order). The rule that
// matters: the screen reads the results record and nothing else decides
// what it shows; `checkResultLayout` names every table mistake (a missing
// star, a game without its icon or its replay screen) so it shows in a test
// and in the log.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/screen_kit.h"
#include "engine/base/types.h"

namespace games {

struct ResultTimings {
    double firstStar;           // star 1 pops this long after the opening starts
    double starInterval;        // each further star this much later
    double popSeconds;          // a star grows to 1.0 with a back-out easing
    float resultPictureScale;   // the result picture grows to this
    double resultPictureSeconds;
    double buttonSeconds;       // the two buttons grow to 1.0, no easing
    double handOverSeconds;     // the fade to the next screen
};

struct ResultSounds {
    const char* applause;
    const char* star;
    const char* allStars;  // the fifth of five
    std::array<const char*, 5> results;  // for 1 to 5 stars
    const char* touch;
};

struct ScoreLabel {
    const char* font;
    float fontSize;
    engine::Size box;  // centred both ways, black
    engine::Vec2 position;
};

// A mini-game as the record names it (1 to 4): its icon and the screen replay opens.
struct ResultGame {
    const char* icon;
    const char* screen;
};

struct ResultLayout {
    const char* className;  // also the analytics screen name
    screen_kit::Picture background;
    screen_kit::Picture resultsPanel;
    screen_kit::Picture resultsTitle;
    engine::Vec2 iconPosition;
    std::array<ResultGame, 4> games;
    screen_kit::Picture scorePanel;
    screen_kit::Picture scorePicture;
    const char* greyStar;
    const char* goldStar;
    std::array<engine::Vec2, 5> starPositions;
    screen_kit::Picture replayButton;
    screen_kit::Picture menuButton;
    std::array<const char*, 5> resultPictures;  // for 1 to 5 stars
    engine::Vec2 resultPicturePosition;
    ScoreLabel scoreLabel;
    ResultTimings timings;
    ResultSounds sounds;
    const char* menuScreen;
};

const ResultLayout& resultLayout();

// Every fault of the tables, one line each; empty when the layout is sound.
std::vector<std::string> checkResultLayout(const ResultLayout& layout);

}  // namespace games
