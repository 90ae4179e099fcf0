// SceneSetting: the parent area behind the parent gate.
//
// A dialog with a bar of four link buttons (rate the app, the Java part's
// more-apps action, mail, the maker's social page), the maker's sticker set
// with its button, a close button and the app's version. Each link tap
// sends its "Button" analytics action, plays the touch sound and bounces
// the button; its device step runs when the bounce ends, and the screen
// stays. Close and Back fade to the main menu. The screen changes no stored
// setting and leaves the music alone.
//
// The buttons are one menu of three-state buttons; the menu fires a button
// when the touch ends on it. While the screen is frozen (its 1.0 s opening,
// and from close on) a tap only shows the button's pressed picture.
//
// The rule that matters: the screen leaves once. Close freezes it for
// good, so a second close or Back, and every later link tap, do nothing.
#pragma once

#include <array>
#include <string>

#include "engine/scene/layer.h"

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

class SceneSetting : public engine::Layer {
public:
    enum class Stage {
        Opening,  // the first 1.0 s: frozen
        Open,     // the buttons act
        Closing,  // close or Back has started the fade to the menu: frozen
    };
    // The buttons in menu order.
    enum class ButtonSlot { Close, Rate, More, Mail, Facebook, GetSticker };
    static constexpr int buttonCount = 6;

    static engine::Scene* scene();

    bool init() override;

    // --- button callbacks (the tapped button is ignored) -----------------------------
    virtual void ButtonCloseCallback(engine::Ref* sender);
    virtual void ButtonRateCallback(engine::Ref* sender);
    virtual void ButtonMoreCallback(engine::Ref* sender);
    virtual void ButtonMailCallback(engine::Ref* sender);
    virtual void ButtonFacebookCallback(engine::Ref* sender);
    virtual void ButtonGetStickerCallback(engine::Ref* sender);

    // --- screen steps ------------------------------------------------------------------
    void playOpening();
    void afterOpening();
    void playClosing();
    void afterClosing();

    // --- device steps, each at the end of its button's bounce ---------------------------
    void rate();
    void more();
    void mail();
    void fb();
    void getsticker();

    // --- state, for tests and the player -------------------------------------------------
    Stage getStage() const { return stage; }
    bool isFrozen() const { return stage != Stage::Open; }
    engine::MenuItemSprite* getButton(ButtonSlot slot) const;
    engine::Sprite* getButtonBar() const { return buttonBar; }
    engine::Label* getVersionLabel() const { return versionLabel; }

    // "v" followed by the version text, taken as it is.
    static std::string versionText(const std::string& version);

private:
    // What a tap on a link button does after the frozen test.
    struct LinkButton {
        ButtonSlot slot;
        const char* analyticsAction;  // with the category "Button"
        void (SceneSetting::*deviceStep)();
    };
    static const std::array<LinkButton, 5> linkButtons;

    SceneSetting() = default;

    void buildPictures();
    void buildButtons();
    void buildVersionLabel();
    void linkTapped(ButtonSlot slot);
    void onKeyPressed(engine::KeyCode code, engine::Event* event);

    engine::Sprite* background = nullptr;
    engine::Sprite* dialogPanel = nullptr;
    engine::Sprite* stickerPicture = nullptr;
    engine::Sprite* buttonBar = nullptr;
    std::array<engine::MenuItemSprite*, buttonCount> buttons{};
    engine::Label* versionLabel = nullptr;
    Stage stage = Stage::Open;
};
