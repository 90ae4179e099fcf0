// What the mini-games and the result screen do the same way: the home
// button, the text-ad ribbon's place, the results record a finished game writes, and the
// hand-over to the next screen.
//
// The rules that matter: a hand-over always lands somewhere (when the named
// screen cannot be built, the child goes to the main menu instead of staying
// on a screen that has already let go of its sounds and ribbon), and a screen
// hands over once (`HandOver` is claimed by the first step that starts
// leaving; every later claim fails).
#pragma once

#include <functional>

namespace engine {
class MenuItemSprite;
class Node;
class Ref;
class Sprite;
}  // namespace engine

namespace games {

// A sprite of a pack frame, or an empty stand-in (logged) so the screen
// still builds.
engine::Sprite* packPicture(const char* name);

// "ButtonHome.png" as both pictures (no grey, no shrink), at (47, 710).
engine::MenuItemSprite* makeHomeButton(const std::function<void(engine::Ref*)>& callback);

// A three-state button of a pack frame (ZarvoRes::createButton), or a plain
// one of empty pictures (logged), so a screen's Back key still has a button
// to bounce.
engine::MenuItemSprite* packButton(const char* name, const std::function<void(engine::Ref*)>& callback,
                                   int placement);

// The ribbon at the bottom of every game: (512, 50), "fonts/Dimbo.ttf" 35,
// black text on (100, 100, 255), z order 10.
void placeTextAdRibbon(engine::Node* layer);

// The record the result screen reads; the score is left as it stands.
void writeResults(int game, int type, int stars);

enum class Fade {
    Plain,             // to black and back
    TowardBottomLeft,  // tiles fade toward the bottom-left corner
    Up,                // rows fade from bottom to top
    Down,              // rows fade from top to bottom
};

// Replaces the running scene with the named screen through a fade of
// `seconds`; the main menu through a plain fade when that screen cannot be
// built. False, with a log line, only when neither could be built.
bool handOverTo(const char* screen, Fade fade, double seconds = 1.0);

class HandOver {
public:
    // True for the first claim only.
    bool claim() {
        if (claimed_) return false;
        claimed_ = true;
        return true;
    }
    bool isClaimed() const { return claimed_; }

private:
    bool claimed_ = false;
};

}  // namespace games
