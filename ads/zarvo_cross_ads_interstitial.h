// ZarvoCrossAdsInterstitial: a full-screen promotion of the exit promotion
// unit, pushed over the running scene (sliding in from the top in 0.25 s)
// with a pulsing install button and a pulsing close button. Closing pops it
// without a transition and then runs the caller's continuation.
//
// The rule that matters: every showInterstitial runs its continuation
// exactly once: at the close, or at once when there is nothing to show (the
// unit's picture is not on disk, or the scene cannot be built). The scene
// closes once; a close that comes after the first (a second tap, Back)
// neither pops a second scene nor runs the continuation again. Main thread
// only.
#pragma once

#include <functional>

#include "engine/input/key_code.h"
#include "engine/scene/scene.h"

namespace engine {
class Event;
class MenuItemSprite;
class Node;
class Ref;
}  // namespace engine

class ZarvoCrossAdsInterstitial : public engine::Scene {
public:
    using Continuation = std::function<void(engine::Node* sender)>;

    // The caller's continuation of the showing under way; empty once it has run.
    static Continuation _closeAdsCallback;

    static bool isLoaded();
    static void showInterstitial(Continuation continuation);
    // A new, built interstitial, or null when it cannot be built.
    static ZarvoCrossAdsInterstitial* scene();

    static void ButtonCloseCallback(engine::Ref* sender);
    static void ButtonInstallCallback(engine::Ref* sender);

    // The interstitial on screen (pushed and not yet closed), or null.
    static ZarvoCrossAdsInterstitial* showing();

    ~ZarvoCrossAdsInterstitial() override;

protected:
    ZarvoCrossAdsInterstitial() = default;
    bool init() override;

private:
    void onKeyPressed(engine::KeyCode keyCode, engine::Event* event);
    // True once: pops this scene when it is the running one.
    static bool close();

    engine::MenuItemSprite* installButton_ = nullptr;
    engine::MenuItemSprite* closeButton_ = nullptr;
};
