// SceneResult: the result screen after every mini-game.
//
// It reads the results record the game left (game, kind of result, stars,
// score) and shows the game's icon, five grey stars over which the earned
// gold stars pop one every 0.5 s from 1.0 s, then the result sound and
// either the result picture for the stars (kind 0) or the score (kind 1),
// and scales in the replay and menu buttons. A button answers only once it
// has grown to full size; the Back key leads to the menu at any time,
// without a bounce. Leaving gives the advertising its chance first: a
// network interstitial when one is ready or no cross-promotion is loaded,
// else the cross-promotion interstitial, which continues the hand-over when
// it closes.
//
// The rules that matter:
// - One hand-over. Replay, menu and Back claim CustomVar::isReplacable
//   before they close, and none acts once the closing has started (the next
//   screen sets the guard again as soon as it is built, before its fade);
//   the hand-over itself runs once, however often the interstitial's
//   continuation is called.
// - A record naming no game (outside 1 to 4) shows no icon, and replay then
//   leads to the menu instead of nowhere.
// - The screen never writes the record and stops nothing when it leaves:
//   what still plays fades out with it.
#pragma once

#include <array>

#include "core/screen_kit.h"
#include "engine/scene/layer.h"
#include "games/result_layout.h"

namespace engine {
class Event;
class Label;
class Scene;
class Sprite;
class Touch;
enum class KeyCode : int;
}  // namespace engine

class SceneResult : public engine::Layer {
public:
    // The menu, or the game the record names again (replay).
    enum class NextScreen { Menu, Replay };

    static engine::Scene* scene();

    bool init() override;

    void playOpening();
    void sStar();
    void sStarAll();
    void showFinal();
    void playClosing();
    void afterClosing();

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch*, engine::Event*) {}
    void onTouchEnded(engine::Touch*, engine::Event*) {}
    void onKeyPressed(engine::KeyCode keyCode, engine::Event* event);

    // --- what tests and tools look at -------------------------------------------
    bool isFrozen() const { return frozen; }
    NextScreen getNextScreen() const { return nextScreen; }
    // The game replay opens: the record's game when replay was pressed.
    int getReplayGame() const { return replayGame; }
    // Game icons 1 to 4, gold and grey stars 1 to 5, result pictures 1 to 5; null outside.
    engine::Sprite* getGameIcon(int game) const;
    engine::Sprite* getGoldStar(int k) const;
    engine::Sprite* getGreyStar(int k) const;
    engine::Sprite* getResultPicture(int stars) const;
    engine::Sprite* getScorePicture() const { return scorePicture; }
    engine::Label* getScoreLabel() const { return scoreLabel; }
    engine::Sprite* getReplayButton() const { return replayButton; }
    engine::Sprite* getMenuButton() const { return menuButton; }
    bool hasHandedOver() const { return handOver_.isClaimed(); }

protected:
    SceneResult();

private:
    // True when the touch starts the closing through this button.
    bool pressButton(engine::Sprite* button, NextScreen target);

    const games::ResultLayout& layout_;

    bool frozen = false;
    NextScreen nextScreen = NextScreen::Menu;
    int replayGame = 0;

    engine::Sprite* background = nullptr;
    engine::Sprite* resultsPanel = nullptr;
    engine::Sprite* resultsTitle = nullptr;
    std::array<engine::Sprite*, 4> gameIcons{};
    engine::Sprite* scorePanel = nullptr;
    engine::Sprite* scorePicture = nullptr;
    std::array<engine::Sprite*, 5> greyStars{};
    std::array<engine::Sprite*, 5> goldStars{};
    engine::Sprite* replayButton = nullptr;
    engine::Sprite* menuButton = nullptr;
    std::array<engine::Sprite*, 5> resultPictures{};
    engine::Label* scoreLabel = nullptr;
    screen_kit::HandOver handOver_;
};
