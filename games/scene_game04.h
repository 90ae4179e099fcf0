// SceneGame04: the counting game, a quiz against a sixty-second clock.
//
// Each question names one kind of object ("Berapakah Jumlah %s?"), shows a
// 3 x 3 grid of that kind and one other, and offers three different numbers
// on three panels. A right tap scores 10 and brings a new question after
// 1.5 s; a wrong one costs 2 (never below 0) and the question stays. The
// clock starts 2.0 s after the opening and steps once a second; at 0 the game
// writes the score and its stars into the results record and fades down to
// the result screen. Home and Back lead to the main menu, also while frozen.
//
// The rules that matter:
// - One hand-over, claimed by the first closing that runs (the clock
//   reaching 0, or Home at the end of its bounce), going where `nextScreen`
//   says then; a later closing does nothing.
// - Closing stops the clock and a pending name sound, so neither runs on
//   into the fade (the label would otherwise count below zero).
// - Tables and places come from counting_content.h.
#pragma once

#include <array>
#include <functional>

#include "engine/base/types.h"
#include "core/screen_kit.h"
#include "engine/scene/layer.h"
#include "games/game_support.h"

namespace engine {
class FiniteTimeAction;
class Label;
class MenuItemSprite;
class Ref;
class Scene;
class Sprite;
class Touch;
}  // namespace engine

class SceneGame04 : public engine::Layer {
public:
    enum class NextScreen { Menu, Result };

    static engine::Scene* scene();
    bool init() override;

    // --- the steps of the game ----------------------------------------------------
    void playOpening();
    void Sceduler();
    void updateTimer(float dt);
    void generateSoal();
    // Fisher-Yates from the last element down, with the C library's rand().
    void randomize(int* values, int count);
    void swap(int& a, int& b);
    void playNama(float dt);
    void showBenar(int panel);  // 1 to 3
    void showSalah(int panel);  // 1 to 3
    void unfreeze();
    void defaultButtonCallback(engine::Ref* sender);
    void playClosing();
    void afterClosing();

    // --- what tests look at -----------------------------------------------------------
    bool isFrozen() const { return frozen; }
    NextScreen getNextScreen() const { return nextScreen; }
    int getTimeLeft() const { return timeLeft; }
    int getScore() const { return score; }
    int getAnswer() const { return answer; }
    int getAskedKind() const { return askedKind; }
    bool isClockRunning() const;
    // k from 1 to 3; null outside.
    engine::Sprite* getAnswerPanel(int k) const;
    engine::Sprite* getNumberSprite(int k) const;
    // i from 0 to 8 in grid order; null outside.
    engine::Sprite* getCell(int i) const;
    int getCellKind(int i) const;
    engine::Label* getTimerLabel() const { return timerLabel; }
    engine::Label* getScoreLabel() const { return scoreLabel; }
    engine::Label* getQuestionLabel() const { return questionLabel; }
    engine::MenuItemSprite* getHomeButton() const { return buttonHome; }

private:
    SceneGame04() = default;

    void buildNodes();
    bool onTouchBegan(engine::Touch* touch);
    void showScore();
    // The tapped panel and its number pulse; the other two run what `others` makes.
    void answerFeedback(int panel, const std::function<engine::FiniteTimeAction*()>& others);

    engine::Sprite* background = nullptr;
    engine::Sprite* questionBoard = nullptr;
    engine::Sprite* gridBox = nullptr;
    std::array<engine::Sprite*, 3> answerPanels{};
    std::array<engine::Sprite*, 3> numberSprites{};
    std::array<engine::Sprite*, 9> cells{};
    engine::Sprite* scorePanel = nullptr;
    engine::Sprite* timePanel = nullptr;
    engine::MenuItemSprite* buttonHome = nullptr;
    engine::Label* timerLabel = nullptr;
    engine::Label* scoreLabel = nullptr;
    engine::Label* questionLabel = nullptr;

    bool frozen = false;
    NextScreen nextScreen = NextScreen::Menu;
    int kindCount = 16;
    int cellCount = 9;
    int timeLeft = 60;
    int score = 0;
    int answer = 0;
    int askedKind = 0;
    std::array<int, 9> cellKinds{};
    screen_kit::HandOver handOver_;
};
