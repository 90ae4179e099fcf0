// ScenePersetujuan: the parent gate between the main menu and the settings.
//
// Three instruction images name three of five pictures; the child must tap
// those pictures in that order. Each tapped picture wobbles and then lands
// in the next of three slots, and `cek` compares the slots with the asked
// order after every landing. Only the right order shows the open button,
// which fades to the settings screen; close and Back fade to the main menu.
// A wrong order says nothing: once the three slots are full the pictures
// stop taking taps until undo empties a slot.
//
// Touches act when they begin, tested against the boxes of the nodes as
// they are drawn at that moment: a node at scale 0 or hidden has no area.
// While the frozen flag is set (the first 0.7 s, an undo wobble, closing)
// touches and Back are ignored.
//
// The rule that matters: the gate hands over at most once. Close, open and
// Back need `CustomVar::isReplacable` and clear it; the gate also remembers
// that it has started its hand-over, because the main menu it fades to sets
// the shared guard again while the gate is still on screen.
#pragma once

#include <array>

#include "core/screen_kit.h"
#include "engine/base/types.h"
#include "engine/scene/layer.h"
#include "navigation/layout_parts.h"

namespace engine {
class Event;
class Scene;
class Sprite;
class Touch;
enum class KeyCode : int;
}  // namespace engine

class ScenePersetujuan : public engine::Layer {
public:
    // Where the closing leads.
    enum class NextScreen { Menu = 0, Settings = 1 };
    // Where the gate stands, read from its state.
    enum class Stage {
        Opening,   // the first 0.7 s: nothing takes touches
        Choosing,  // fewer than three slots filled
        Wrong,     // three slots filled, not in the asked order: only undo, close and Back act
        Solved,    // three slots in the asked order: the open button is shown
        Closing,   // close, open or Back has started the hand-over
    };

    static engine::Scene* scene();

    bool init() override;

    // --- screen steps -----------------------------------------------------------
    void playOpening();
    void afterOpening();
    void unfreeze();
    void playClosing();
    void afterClosing();
    // Compares the slots with the asked order; shows undo, open and the choices to match.
    void cek();

    // --- the end steps of the wobbles ----------------------------------------------
    // Picture 1 to 5 lands in the next slot.
    void ButtonChooseACallback();
    void ButtonChooseBCallback();
    void ButtonChooseCCallback();
    void ButtonChooseDCallback();
    void ButtonChooseECallback();
    void ButtonUndoCallback();
    void ButtonOpenCallback();
    void ButtonCloseCallback();

    // --- state, for tests and the player ------------------------------------------------
    Stage stage() const;
    bool isFrozen() const { return frozen; }
    bool areChoicesOpen() const { return choicesOpen; }
    bool isChoiceReady(int picture) const;
    // Slot 1 to 3: the picture asked for, and the picture placed (-1 while empty).
    int expectedPicture(int slot) const;
    int chosenPicture(int slot) const;
    int getChosenCount() const { return chosenCount; }
    int getLastChoice() const { return lastChoice; }
    NextScreen getNextScreen() const { return nextScreen; }

    engine::Sprite* getTitle() const { return title; }
    engine::Sprite* getSlot(int slot) const;
    engine::Sprite* getInstruction(int slot) const;
    engine::Sprite* getChoice(int picture) const;
    engine::Sprite* getCloseButton() const { return closeButton; }
    engine::Sprite* getUndoButton() const { return undoButton; }
    engine::Sprite* getOpenButton() const { return openButton; }

private:
    // What a touch that begins on one of the three buttons does.
    struct Button {
        engine::Sprite* ScenePersetujuan::*node;
        const std::array<ScaleStep, 4>* wobble;
        bool takesHandOver;   // needs the hand-over guard and clears it
        bool onlyWhileShown;  // hidden, it takes no touch
        void (ScenePersetujuan::*endStep)();
        bool unfreezesAfter;  // the wobble ends with `unfreeze`
    };
    static const std::array<Button, 3> buttons;

    ScenePersetujuan() = default;

    void drawExpectedOrder();
    void buildNodes();
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onKeyPressed(engine::KeyCode code, engine::Event* event);
    // A picture under the point that takes taps starts its wobble; false when none does.
    bool takeChoice(const engine::Vec2& point);
    // True when the touch is taken.
    bool pressButton(const Button& button);
    void land(int picture);
    bool isSolved() const;

    engine::Sprite* background = nullptr;
    engine::Sprite* dialogPanel = nullptr;
    engine::Sprite* picturePanel = nullptr;
    engine::Sprite* title = nullptr;
    std::array<engine::Sprite*, 3> slots{};
    std::array<engine::Sprite*, 3> instructions{};
    engine::Sprite* closeButton = nullptr;
    engine::Sprite* undoButton = nullptr;
    engine::Sprite* openButton = nullptr;
    std::array<engine::Sprite*, 5> choices{};

    std::array<int, 3> expectedOrder{};
    std::array<int, 3> chosenOrder{{-1, -1, -1}};
    int chosenCount = 0;
    int lastChoice = -1;
    NextScreen nextScreen = NextScreen::Menu;
    bool frozen = true;
    bool opening = true;
    bool choicesOpen = true;
    std::array<bool, 5> choiceReady{{true, true, true, true, true}};
    screen_kit::HandOver handOver_;
};
