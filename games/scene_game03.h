// SceneGame03: the maze game, five fixed mazes (maze_layouts.h) walked by
// drawing a path.
//
// The child puts a finger on the walking child and draws toward the blinking
// jewel; every eighth move event is kept as a path point. When the finger
// lifts, or touches a wall, the child walks the kept points at 150 units a
// second, turning to each stretch's direction, with the walk sound looping.
// A walk that ends on the jewel bursts it and builds the next maze; after the
// fifth the game fades up to the result screen with five stars. A walk that
// ends elsewhere leaves the child there, ready for a new path. Home and Back
// lead to the main menu, also during the opening.
//
// The rules that matter:
// - One hand-over, claimed by the first closing that runs (the fifth jewel,
//   or Home at the end of its bounce), going where `nextScreen` says then.
// - The maze nodes carry tags 0 to 103 (walls by index, then the start marker
//   101, the jewel 102 and the child 103); nothing else on the layer does.
// - The child's walk and jump run on the child, so they go on after the
//   closing; the child may rebuild the maze from its own step (and so remove
//   itself), which is why the maze after the fifth jewel is layout 5 again.
#pragma once

#include <string>
#include <vector>

#include "core/screen_kit.h"
#include "engine/scene/layer.h"
#include "games/maze_layouts.h"
#include "games/game_support.h"

namespace engine {
class DrawNode;
class MenuItemSprite;
class Node;
class Ref;
class Scene;
class Sprite;
class Touch;
}  // namespace engine

class SceneGame03 : public engine::Layer {
public:
    enum class NextScreen { NoneYet, Menu, Result };
    enum Direction { Front = 1, Back = 2, Left = 3, Right = 4 };
    static constexpr int kStartTag = 101;
    static constexpr int kJewelTag = 102;
    static constexpr int kChildTag = 103;
    static constexpr int kSampleEvery = 8;     // move events per path point
    static constexpr float kWalkSpeed = 150;   // design units a second

    static engine::Scene* scene();
    bool init() override;

    // --- the steps of the game -----------------------------------------------------
    void playOpening();
    void afterOpening();
    void startGame();
    void resetLabirin();
    void startJalan(const engine::Vec2& point);
    void animasiGambar(int direction);
    void hapus();
    void cekSelesai();
    void bTouchFinish();
    void sStar();
    void sTitle_Quest();
    virtual void ButtonHomeCallback(engine::Ref* sender);
    void playClosing();
    void afterClosing();

    // The direction of a stretch: down (ties included), up, left, right.
    static int directionOf(const engine::Vec2& from, const engine::Vec2& to);

    // --- what tests look at -----------------------------------------------------------
    bool isFrozen() const { return frozen; }
    bool isTouchReady() const { return touchReady; }
    bool isWalkPending() const { return walkPending; }
    bool isDrawing() const { return drawing; }
    int getLabirinNumber() const { return labirinNumber; }
    NextScreen getNextScreen() const { return nextScreen; }
    int getMoveCount() const { return moveCount; }
    const std::vector<float>& getPathX() const { return pathX; }
    const std::vector<float>& getPathY() const { return pathY; }
    int getWalkSoundId() const { return walkSoundId; }
    const games::MazeRecord& getRecord() const { return record; }
    engine::DrawNode* getPathNode() const { return pathNode; }
    engine::Node* getChild() const;
    engine::Node* getJewel() const;
    // The direction sprite shown, 0 when none is.
    int getShownDirection() const;
    engine::MenuItemSprite* getHomeButton() const { return buttonHome; }
    // The walk sound as asked of the audio helper.
    const std::string& getWalkSoundName() const { return walkSoundName; }

protected:
    SceneGame03() = default;

private:
    bool onTouchBegan(engine::Touch* touch);
    void onTouchMoved(engine::Touch* touch);
    void onTouchEnded(engine::Touch* touch);
    engine::Sprite* makeDirectionSprite(const char* first, const char* second, int tag);

    engine::DrawNode* pathNode = nullptr;
    engine::MenuItemSprite* buttonHome = nullptr;

    bool frozen = false;
    bool touchReady = false;
    bool walkPending = false;
    bool drawing = false;
    int labirinNumber = 0;
    NextScreen nextScreen = NextScreen::NoneYet;
    int moveCount = 0;
    std::vector<float> pathX;
    std::vector<float> pathY;
    int walkSoundId = -1;
    std::string walkSoundName;
    games::MazeRecord record;
    screen_kit::HandOver handOver_;
};
