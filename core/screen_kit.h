// What every screen builds and decides the same way: its pictures (never
// null), the home button, the text-ad ribbon's place, the hit test of a
// button, and the hand-over to the next screen.
//
// The rules that matter: a hand-over always lands somewhere (when the named
// screen cannot be built, the child goes to the main menu instead of staying
// on a screen that has already let go of its sounds and ribbon), and a screen
// hands over once (`HandOver` is claimed by the first step that starts
// leaving; every later claim fails).
#pragma once

#include <functional>

#include "engine/base/types.h"
#include "engine/director/transition.h"

namespace engine {
class MenuItemSprite;
class Node;
class Ref;
class Sprite;
}  // namespace engine

namespace screen_kit {

// A texture-pack frame and where it stands, as the layout tables write it.
struct Picture {
    const char* name;
    engine::Vec2 place;
};

// A sprite of a pack frame, or an empty stand-in (logged under `logTag`) so
// the screen still builds and every step that moves or tests the picture
// runs on something.
engine::Sprite* pictureOrBlank(const char* name, const char* logTag);
// The same, placed where the table says.
engine::Sprite* placedPicture(const Picture& picture, const char* logTag);
// A plain picture file of the app ("internal/..."), or an empty stand-in.
engine::Sprite* fileOrBlank(const char* fileName);

using ButtonCallback = std::function<void(engine::Ref*)>;

// A button whose normal and pressed pictures are the same frame (no grey, no
// shrink).
engine::MenuItemSprite* pictureButton(const char* name, const ButtonCallback& callback, const char* logTag);

// A three-state button (`ZarvoRes::createButton`, its pressed picture grey
// and shrunk toward `placement`) of a plain picture file or of a loaded
// pack's frame, or a button of empty pictures (logged under `logTag`), so the
// screen keeps its buttons and their actions run.
engine::MenuItemSprite* fileButtonOrBlank(const char* fileName, const ButtonCallback& callback, int placement,
                                          const char* logTag);
engine::MenuItemSprite* packButtonOrBlank(const char* frameName, const ButtonCallback& callback, int placement,
                                          const char* logTag);

// "ButtonHome.png" at the top left, where every story page and game has it.
constexpr engine::Vec2 kHomeButtonPlace{47, 710};
engine::MenuItemSprite* makeHomeButton(const ButtonCallback& callback, const char* logTag);

// Where and how the text-ad ribbon stands at the bottom of a page or game.
struct RibbonLayout {
    engine::Vec2 place;
    const char* font;
    float fontSize;
    engine::Color3B text;
    engine::Color3B ribbon;
    int zOrder;
};
constexpr RibbonLayout kTextAdRibbon{{512, 50}, "fonts/Dimbo.ttf", 35, {0, 0, 0}, {100, 100, 255}, 10};
void placeTextAdRibbon(engine::Node* layer, const RibbonLayout& ribbon = kTextAdRibbon);

// A touch at `world` on the node's bounding box, in its parent's space.
bool hits(const engine::Node* node, const engine::Vec2& world);
// The same for the box as drawn now: a hidden node, or one at scale 0, has
// no area to hit.
bool hitsAsDrawn(const engine::Node* node, const engine::Vec2& world);

// --- leaving -------------------------------------------------------------------

constexpr const char* kMenuScreen = "SceneMenu";

struct Destination {
    const char* screen;  // class name in the directory of screens
    engine::TransitionKind transition;
    double seconds;
};

// Runs just before a destination is built: the one asked for, then the main
// menu when that one could not be built (a screen sets the director's depth
// test there, before the next screen's opening reads it).
using BeforeBuilding = std::function<void(const Destination& building, bool toMenuInstead)>;

// Replaces the running scene with `to`; with the main menu through a plain
// fade of the same length when `to` cannot be built (logged under `logTag`).
// False, logged, only when no scene could be built.
bool handOverTo(const Destination& to, const char* logTag, const BeforeBuilding& beforeBuilding = nullptr);

// A screen's one hand-over.
class HandOver {
public:
    // True for the first claim only.
    bool claim();
    // Takes the hand-over together with `CustomVar::isReplacable`, which a
    // screen's buttons share; false, taking nothing, when either is taken.
    bool claimWithReplacable();
    bool isClaimed() const { return claimed_; }
    // Nothing could be built: a later close may try again, and so may any
    // button that waits for `CustomVar::isReplacable`.
    void release();

private:
    bool claimed_ = false;
};

}  // namespace screen_kit
