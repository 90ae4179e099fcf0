// SceneMenu: the main menu, the hub every screen returns to.
//
// The main screen shows the title, the story and games buttons, two
// characters that hop when tapped (and on their own every 8.8 s), the parent
// button, the music toggle, the store button and the side panel. Three
// drop-down panels wait above the window, each on its own dimmer picture:
// the page picker (preview and reading mode), the game picker and the menu
// exit dialog. `panelState` says which part takes touches (a Panel);
// `exitState` follows an exit dialog (an ExitDialogState). While the frozen
// flag is set (the first 0.5 s, while an exit dialog moves, once the parent
// or store button is leaving) the menu takes no touch and ignores Back.
//
// Touches: each panel is a table of buttons (node, sound, bounce, what the
// touch's beginning and end do). A touch that begins on a button plays its
// sound and bounce at once; most buttons act when the touch ends inside
// them, through `pressedOnButton`, while previews, game buttons and the
// parent button act when it begins. The first button of the table under the
// finger takes the touch. Timings, pictures and places are menu_layout.h's.
//
// The rule that matters: the menu hands over at most once. The first
// hand-over (story page, game, parent gate, store page or goodbye) clears
// `CustomVar::isReplacable`; every later one, and the Back key, then does
// nothing, so a choice whose 0.5 s wait is running is never followed by a
// second replace.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "core/screen_kit.h"
#include "engine/base/ref.h"
#include "engine/base/types.h"
#include "engine/scene/layer.h"
#include "navigation/menu_layout.h"

namespace engine {
class Action;
class Event;
class Menu;
class MenuItemSprite;
class MenuItemToggle;
class Node;
class Scene;
class Sprite;
class Touch;
enum class KeyCode : int;
}  // namespace engine

class SceneMenu : public engine::Layer {
public:
    // Which part of the menu takes touches.
    enum Panel { MainScreen = 1, GamePicker = 2, PagePicker = 3, ExitDialog = 4 };
    // Where an exit dialog (the menu's own or the exit-ad one) is.
    enum class ExitDialogState { None, Shown, Moving };
    // Where the next title burst goes off: at the title the first time, then where the touch began.
    enum class BurstPlace { AtTitle, WhereTouched };
    // What afterClosing starts.
    enum Choice { ChoseGame = 0, ChoseStory = 1 };

    static engine::Scene* scene();

    bool init() override;

    // --- main screen --------------------------------------------------------
    void playOpening();
    void afterOpening();
    void aniTitle();
    void bTitleEnd();
    void playAnimCharaA();
    void bCharaAFinish();
    void playAnimCharaC();
    void bCharaCFinish();
    // A Panel; other values do nothing.
    void changeBtnAktif(int panel);

    // --- pickers and hand-overs ---------------------------------------------
    // Selects story page index (0 to 8): it pulses and the glows move onto it.
    void changeStory(int index);
    // The hand-over 0.5 s after a mode or game was chosen.
    void afterClosing();
    void playGames();
    void playStory();

    // --- music, parent, store, Back, exit dialog -----------------------------
    // The toggle has already switched when this runs.
    virtual void ButtonMusikCallback(engine::Ref* sender);
    void showForParents();
    void showExitDialog(bool show);
    // Closes the shown exit dialog of either kind.
    void ButtonCloseCb(engine::Ref* sender);
    void showExit();
    void showRate();

    // --- state, for the side panel, the exit-ad dialog and tests -------------
    bool isFrozen() const { return frozen; }
    Panel getPanelState() const { return panelState; }
    ExitDialogState getExitState() const { return exitState; }
    int getPageIndex() const { return pageIndex; }
    int getGameIndex() const { return gameIndex; }
    Choice getChoice() const { return choice; }
    bool isPressedOnButton() const { return pressedOnButton; }
    bool isTitleReady() const { return titleReady; }
    bool isMotherReady() const { return motherReady; }
    bool isGirlReady() const { return girlReady; }
    engine::Sprite* getPagePicker() const { return pagePicker; }
    engine::Sprite* getGamePicker() const { return gamePicker; }
    engine::Sprite* getExitDialog() const { return exitDialog; }
    engine::MenuItemToggle* getMusicToggle() const { return musicToggle; }
    engine::MenuItemSprite* getStoreButton() const { return storeButton; }
    engine::Menu* getButtonMenu() const { return buttonMenu; }

private:
    // One button of a panel's table, written as
    // Button(node).plays(Button::Touch).bounces().pressed().onEnd(...).
    struct Button {
        enum Sound { Silent, Touch, TouchAlone };  // TouchAlone stops the other effects first

        explicit Button(engine::Node* node) : node(node) {}
        Button& plays(Sound what) { sound = what; return *this; }
        Button& bounces(const menu_layout::Bounce& steps = kButtonBounce) {
            bounce = &steps;
            return *this;
        }
        // The touch's end counts (sets pressedOnButton).
        Button& pressed() { countsPress = true; return *this; }
        // Takes the menu's one hand-over first; refuses the touch once it is taken.
        Button& handingOver() { claimsHandOver = true; return *this; }
        // Answers only while this holds.
        Button& onlyWhile(std::function<bool()> holds) { answers = std::move(holds); return *this; }
        // Runs first when a touch begins on it.
        Button& onBegin(std::function<void()> action) { began = std::move(action); return *this; }
        // When the touch ends on it; a button without one lets a button below answer.
        Button& onEnd(std::function<void()> action) { ended = std::move(action); return *this; }
        Button& afterBounce(std::function<void()> action) { bounced = std::move(action); return *this; }

        engine::Node* node;
        Sound sound = Silent;
        const menu_layout::Bounce* bounce = nullptr;
        bool countsPress = false;
        bool claimsHandOver = false;
        std::function<bool()> answers;
        std::function<void()> began;
        std::function<void()> ended;
        std::function<void()> bounced;
    };

    SceneMenu() = default;

    void buildMainScreen();
    void buildPagePicker();
    void buildGamePicker();
    void buildExitDialog();
    void buildStoreButton();
    engine::Sprite* makeDimmer();

    // The panels' button tables, made once everything is built.
    void buildButtonTables();
    const std::vector<Button>* buttonsOf(Panel panel) const;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onKeyPressed(engine::KeyCode code, engine::Event* event);
    bool touchBeganOn(const Button& button);

    void openPagePicker();
    void openGamePicker();
    void closePagePicker();
    void closeGamePicker();
    void raisePicker(engine::Node* dimmer);
    void chooseReadingMode(bool autoMode);
    void chooseGame(int index);
    void handOverSoon(engine::Node* waiter);
    void onStoreButton();
    void cancelTitleEnd();
    void bounce(engine::Node* button);

    // main screen
    engine::Sprite* background = nullptr;
    engine::Sprite* title = nullptr;
    engine::Sprite* gamesButton = nullptr;
    engine::Sprite* storyButton = nullptr;
    engine::Sprite* mother = nullptr;
    engine::Sprite* girl = nullptr;
    engine::Sprite* parentButton = nullptr;
    engine::MenuItemToggle* musicToggle = nullptr;
    engine::Menu* buttonMenu = nullptr;
    engine::MenuItemSprite* storeButton = nullptr;

    // page picker
    engine::Sprite* pagePicker = nullptr;
    engine::Sprite* pageTitle = nullptr;
    engine::Sprite* pageCloseButton = nullptr;
    engine::Sprite* glow1 = nullptr;
    engine::Sprite* glow2 = nullptr;
    engine::Sprite* autoButton = nullptr;
    engine::Sprite* readButton = nullptr;
    std::array<engine::Sprite*, 9> previews{};
    int previewCount = 0;

    // game picker
    engine::Sprite* gamePicker = nullptr;
    engine::Sprite* gameTitle = nullptr;
    std::array<engine::Sprite*, 4> gameButtons{};
    engine::Sprite* gameCloseButton = nullptr;

    // menu exit dialog
    engine::Sprite* exitDialog = nullptr;
    engine::Sprite* buttonBar = nullptr;
    engine::Sprite* dialogCloseButton = nullptr;
    engine::Sprite* reviewButton = nullptr;
    engine::Sprite* exitButton = nullptr;

    std::vector<Button> mainScreenButtons;
    std::vector<Button> pagePickerButtons;
    std::vector<Button> gamePickerButtons;
    std::vector<Button> exitDialogButtons;

    // Kept so a tap or Back can cancel it; stopping it after it ran is harmless.
    engine::RefPtr<engine::Action> titleEndAction;
    engine::Vec2 lastTouch;
    bool motherReady = false;
    bool girlReady = false;
    bool pressedOnButton = false;
    bool titleReady = false;
    bool frozen = false;
    Choice choice = ChoseGame;
    BurstPlace burstPlace = BurstPlace::AtTitle;
    int gameIndex = 0;
    Panel panelState = MainScreen;
    int pageIndex = 0;
    ExitDialogState exitState = ExitDialogState::None;
    screen_kit::HandOver handOver_;
};
