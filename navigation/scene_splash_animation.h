// SceneSplashAnimation: the title splash that follows the logo splash.
//
// A fixed 7.5 s animation: the title pops, the mascot drops in and lands
// with a squash about its feet, a bar fills while the star sound plays, the
// star pops with a burst. Then it fades for 0.5 s into the main menu.
//
// It cannot be skipped: the frozen flag is set while it opens and nothing
// clears it, so no touch is ever taken; the Back key does nothing. It sends
// no analytics event and plays no music.
#pragma once

#include "engine/scene/layer.h"

namespace engine {
class Menu;
class ProgressTimer;
class Scene;
class Sprite;
}  // namespace engine

class SceneSplashAnimation : public engine::Layer {
public:
    static engine::Scene* scene();

    bool init() override;

    void playOpening();
    void afterOpening();
    void playClosing();
    void afterClosing();
    void sStar();

    bool isFrozen() const { return frozen; }

    // Where the mascot's picture sits once it has landed.
    static constexpr float mascotX = 334;
    static constexpr float mascotY = 477;

private:
    SceneSplashAnimation() = default;

    engine::Sprite* background = nullptr;
    engine::Sprite* logo = nullptr;
    engine::Sprite* title = nullptr;
    engine::Sprite* mascot = nullptr;
    engine::Sprite* bar = nullptr;
    engine::ProgressTimer* barFill = nullptr;
    engine::Sprite* star = nullptr;
    engine::Menu* buttonMenu = nullptr;
    bool frozen = false;
};
