// The find-the-objects game's content: the picture with its sixteen
// objects, the list panel, the sounds, the sparkles and the game's timings,
// as plain tables that SceneGame01 reads.
//
// The rule that matters: content is data only. `checkGame01Content` names
// every mistake a table can make (a list longer than there are objects, so
// that drawing it could never finish; two objects with one name; a row
// outside the picture) so it shows in a test and in the log, not as a game
// that silently does less.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/screen_kit.h"
#include "engine/base/types.h"

namespace games {

struct FindObject {
    const char* picture;    // frame name
    const char* listName;   // what the list shows
    const char* nameSound;  // spoken when the list shows it
    engine::Vec2 position;  // node centre, scale 1; the picture's box takes the taps
};

// The list's rows, top first: a label and the strike mark that crosses it out.
struct ListRows {
    const char* font;
    float fontSize;
    engine::Size box;       // left-aligned, vertically centred, black
    float labelX;
    float strikeX;
    const char* strikePicture;
    std::array<float, 5> y;  // one per row, top first
};

// Rows on the list: objects drawn for one game.
constexpr int kListLength = 5;

struct Sparkles {
    const char* texture;  // frame name
    float duration;       // emission, seconds
    float life;           // per particle; the preset's variance stays
    float speed;
    int zOrder;
};

struct Game01Timings {
    double questDelay;       // quest sound after the opening starts
    double startDelay;       // the list is drawn
    double nameInterval;     // row k speaks k intervals after the list is drawn
    double labelGrowSeconds;
    double jumpSeconds;      // a found object jumps in place
    float jumpHeight;
    double fadeSeconds;      // then fades away
    float wiggleAngle;       // a wrong object tilts to +angle, -angle, 0
    double wiggleSeconds;    // the whole wiggle; the swing through 0 takes half
    double closingDelay;     // after the last find
    double handOverSeconds;  // the fades to the menu and to the result screen
};

struct Game01Sounds {
    const char* title;
    const char* quest;
    const char* wrong;
    const char* strike;  // "sCoret"
    const char* star;    // with the sparkles
    const char* touch;   // home button and Back
};

struct Game01Content {
    const char* className;  // also the analytics screen name
    screen_kit::Picture background;
    screen_kit::Picture listPanel;
    std::vector<FindObject> objects;  // in number order: object k has tag k
    ListRows list;
    screen_kit::Picture homeButton;
    int homeMenuZ;
    Sparkles sparkles;
    Game01Timings timings;
    Game01Sounds sounds;
    const char* menuScreen;
    const char* resultScreen;
};

const Game01Content& game01Content();

// Every fault of the tables, one line each; empty when the content is sound.
std::vector<std::string> checkGame01Content(const Game01Content& content);

// The result screen's stars for the taps a game took: the whole part of
// 5 / taps x 5 in single precision, so 5 taps give 5 stars and 26 give none.
// Counts below 1 give none.
int starsForTaps(int taps);

}  // namespace games
