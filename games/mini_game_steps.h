// Steps the memory, maze and counting games share: their home button, the
// bounce of a button that leaves the screen, the text-ad ribbon, and the
// hand-over with its fade.
//
// The rule that matters: a game hands over once. `HandOver` is claimed by
// the first step that starts leaving (a Home bounce, the end of the game);
// every later claim fails, so a second fade never starts over the first and
// a later step cannot change where the first one leads.
#pragma once

#include <functional>

#include "engine/base/types.h"

namespace engine {
class Event;
class MenuItemSprite;
class Node;
class Ref;
class Sprite;
class Touch;
}  // namespace engine

namespace games {

// A picture of the packs, or an empty stand-in (logged) so the game still builds.
engine::Sprite* makeGamePicture(const char* name);

// "ButtonHome.png" as both pictures (no grey, no shrink), at (47, 710).
engine::MenuItemSprite* makeHomeButton(const std::function<void(engine::Ref*)>& callback);

using TouchHandler = std::function<void(engine::Touch*)>;

// A swallowing one-by-one touch listener (`began` says whether the touch is
// taken; moves and ends do nothing without a handler) and a keyboard listener
// whose Back key (code 6) runs `back`, both on the layer.
void listenToTouchesAndBack(engine::Node* layer, const std::function<bool(engine::Touch*)>& began,
                            const TouchHandler& moved, const TouchHandler& ended, const std::function<void()>& back);

// 1.3 in 0.15 s, 0.5 in 0.1 s, 1.0 in 0.1 s, 0.7 in 0.075 s, 1.0 in 0.075 s, then `then`.
void runButtonBounce(engine::Node* button, const std::function<void()>& then);
constexpr double kButtonBounceSeconds = 0.5;

// The ribbon every game places when it opens: (512, 50), Dimbo 35, black on (100, 100, 255), z 10.
void placeTextAdRibbon(engine::Node* layer);

enum class Fade {
    Plain,       // 1.0 s fade, to the menu
    BottomLeft,  // tiles toward the bottom-left corner
    Up,          // rows from the bottom to the top
    Down,        // rows from the top to the bottom
};

// Replaces the running scene with the named screen through a 1.0 s fade of
// that kind. A screen that cannot be built sends the child to the menu
// instead (logged); false only when not even the menu can be built.
bool handOverTo(const char* screen, Fade fade);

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
