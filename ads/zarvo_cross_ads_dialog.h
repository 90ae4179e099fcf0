// ZarvoCrossAdsDialog: the main menu's other exit dialog. Over a dimmed
// screen it drops in a panel showing the exit promotion unit's picture,
// with an install button (opens the unit's click address), an exit button
// (the goodbye screen) and the caller's close button.
//
// The dialog is the host layer's child named "ZARVO_EXIT_ADS" while it is
// shown; closing renames it "LAYER_USED" as it moves out, so a new opening
// never meets the old one. Closing runs the caller's close action once more
// through the "CLOSE" button: an action that itself leads here must do
// nothing on that second run. Main thread only.
#pragma once

#include <functional>
#include <string>

namespace engine {
class MenuItemSprite;
class Node;
class Ref;
class Sprite;
}  // namespace engine

class ZarvoCrossAdsDialog {
public:
    ZarvoCrossAdsDialog() = delete;

    using CloseCallback = std::function<void(engine::Ref* sender)>;

    // The dialog is on screen (set by showExitAds, cleared by hideExitAds).
    static bool isShowingExitAds;
    // The next exit request may show this dialog; showExitAds clears it and
    // the menu sets it again when it shows its own exit dialog instead.
    static bool shouldShowExitAds;

    static bool isExitAdsLoaded();
    // The panel and the close button from texture-pack frames.
    static void showExitAds(engine::Node* layer, std::string dialogPicture, std::string closePicture,
                            CloseCallback closeAction, int zOrder);
    static void showExitAds(engine::Node* layer, engine::Sprite* panel, engine::MenuItemSprite* closeButton,
                            CloseCallback closeAction, int zOrder);
    static void hideExitAds(engine::Node* layer);
};
