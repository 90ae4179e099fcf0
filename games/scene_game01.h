// SceneGame01: the find-the-objects game.
//
// One picture holds sixteen objects (game01_content). The game draws five
// different ones, lists their names one a second with their spoken names,
// and from 10.7 s takes taps: a listed object is struck off the list, jumps,
// sparkles and fades away; any other object wiggles while "sfx/wrong" plays.
// Every tap on an object counts; 1.0 s after the fifth find the game writes
// the results record (stars from the tap count) and fades to the result
// screen. The home button and the Back key lead to the main menu at any
// time, also while the game is frozen.
//
// The rules that matter:
// - A screen hands over once, claimed by the first closing that runs (the
//   home button's bounce ending, or the second after the fifth find), going
//   where `nextScreen` says by then; a later closing does nothing. So Home
//   or Back inside the second after the fifth find sends the child to the
//   menu, and a fifth find during the home button's bounce leads to the
//   result screen.
// - Objects are reached through the screen's own pointers in number order,
//   never by tag: a found object's tag becomes -1, and the list labels carry
//   the same numbers as tags.
// - A tap on overlapping objects counts for the lowest-numbered one that is
//   not found yet.
#pragma once

#include <array>
#include <vector>

#include "engine/base/types.h"
#include "core/screen_kit.h"
#include "engine/scene/layer.h"
#include "games/game01_content.h"

namespace engine {
class Event;
class Label;
class MenuItemSprite;
class Ref;
class Scene;
class Sprite;
class Touch;
enum class KeyCode : int;
}  // namespace engine

class SceneGame01 : public engine::Layer {
public:
    // Where the closing leads.
    enum class NextScreen { Menu, Result };
    static constexpr int kFoundTag = -1;

    static engine::Scene* scene();

    bool init() override;

    // --- the steps of the game ----------------------------------------------
    void playOpening();
    void sTitle_Quest();
    void startGame();
    // The name sound of the object whose number is the node's tag.
    void sObject(engine::Node* node);
    // Strikes row k (1 to 5) off the list and takes taps again.
    void showBenar(int row);
    void sCoret();
    void sStar();
    void addParticle();
    void unfreeze();
    virtual void ButtonHomeCallback(engine::Ref* sender);
    void playClosing();
    void afterClosing();

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch*, engine::Event*) {}
    void onTouchEnded(engine::Touch*, engine::Event*) {}
    void onKeyPressed(engine::KeyCode keyCode, engine::Event* event);

    // --- what tests and tools look at -------------------------------------------
    bool isFrozen() const { return frozen; }
    NextScreen getNextScreen() const { return nextScreen; }
    int getObjectCount() const { return objectCount; }
    // Object numbers on the list, row 1 first.
    const std::array<int, 5>& getListedObjects() const { return listedObjects; }
    int getTapCount() const { return tapCount; }
    int getFoundCount() const { return foundCount; }
    const engine::Vec2& getFoundPosition() const { return foundPosition; }
    // Null outside 0 to 15.
    engine::Sprite* getObject(int number) const;
    // Rows 1 to 5; null outside.
    engine::Label* getLabel(int row) const;
    engine::Sprite* getStrikeMark(int row) const;
    engine::MenuItemSprite* getButtonHome() const { return buttonHome; }
    bool hasClosed() const { return handOver_.isClaimed(); }

protected:
    SceneGame01();

private:
    void buildList();
    // The row whose object this is, 1 to 5; 0 for an object not listed.
    int listRow(int number) const;
    void find(engine::Sprite* object, int row);
    void wiggle(engine::Sprite* object);

    const games::Game01Content& content_;

    bool frozen = false;
    NextScreen nextScreen = NextScreen::Menu;
    int objectCount = 0;
    std::array<int, 5> listedObjects{};
    int tapCount = 0;
    int foundCount = 0;
    engine::Vec2 foundPosition;

    engine::Sprite* background = nullptr;
    engine::Sprite* listPanel = nullptr;
    std::vector<engine::Sprite*> objects;  // in number order
    std::array<engine::Label*, 5> labels{};
    std::array<engine::Sprite*, 5> strikeMarks{};
    engine::MenuItemSprite* buttonHome = nullptr;
    screen_kit::HandOver handOver_;
};
