// What the mini-games and the result screen do the same way: the home
// button and the bounce of a button that leaves the screen, the text-ad
// ribbon's place, the results record a finished game writes, and the
// hand-over to the next screen.
//
// The rules that matter: a hand-over always lands somewhere (when the named
// screen cannot be built, the child goes to the main menu instead of staying
// on a screen that has already let go of its sounds and ribbon), and a screen
// hands over once (`HandOver` is claimed by the first step that starts
// leaving; every later claim fails).
#pragma once

#include <functional>

#include "engine/input/event_dispatcher.h"
#include "engine/input/event_listener_keyboard.h"
#include "engine/input/event_listener_touch.h"

namespace engine {
class MenuItemSprite;
class Node;
class Ref;
class Sequence;
class Sprite;
class Touch;
}  // namespace engine

namespace games {

// Scale to 1.3 in 0.15 s, 0.5 in 0.1 s, 1.0 in 0.1 s, 0.7 in 0.075 s and
// 1.0 in 0.075 s, then `then` (when given): 0.5 s in all.
engine::Sequence* buttonBounce(const std::function<void()>& then);
void runButtonBounce(engine::Node* button, const std::function<void()>& then);
constexpr double kButtonBounceSeconds = 0.5;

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

// Registers the screen's swallowing one-by-one touch listener and its
// keyboard listener, which call its onTouchBegan, onTouchMoved,
// onTouchEnded and onKeyPressed.
template <typename Screen>
void listenToTouchesAndKeys(Screen* screen) {
    auto* touches = engine::EventListenerTouchOneByOne::create();
    touches->setSwallowTouches(true);
    touches->onTouchBegan = [screen](engine::Touch* t, engine::Event* e) { return screen->onTouchBegan(t, e); };
    touches->onTouchMoved = [screen](engine::Touch* t, engine::Event* e) { screen->onTouchMoved(t, e); };
    touches->onTouchEnded = [screen](engine::Touch* t, engine::Event* e) { screen->onTouchEnded(t, e); };
    screen->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, screen);
    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyPressed = [screen](engine::KeyCode code, engine::Event* e) { screen->onKeyPressed(code, e); };
    screen->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, screen);
}

using TouchHandler = std::function<void(engine::Touch*)>;

// A swallowing one-by-one touch listener (`began` says whether the touch is
// taken; moves and ends do nothing without a handler) and a keyboard listener
// whose Back key (code 6) runs `back`, both on the layer.
void listenToTouchesAndBack(engine::Node* layer, const std::function<bool(engine::Touch*)>& began,
                            const TouchHandler& moved, const TouchHandler& ended, const std::function<void()>& back);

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
