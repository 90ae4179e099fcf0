// SceneBye: the goodbye screen that ends the app.
//
// The mascot pops up with a farewell sound; 2.0 s after the screen opens
// it shuts the audio player down and ends the director. There is no way
// back: touches are taken and ignored, and so is the Back key. Music that
// was playing stops when the screen opens. No analytics event.
#pragma once

#include "engine/scene/layer.h"

namespace engine {
class Scene;
class Sprite;
}  // namespace engine

class SceneBye : public engine::Layer {
public:
    static engine::Scene* scene();

    bool init() override;

    void playOpening();
    void exitApp();

    static constexpr float secondsUntilExit = 2.0f;

private:
    SceneBye() = default;

    engine::Sprite* background = nullptr;
    engine::Sprite* mascot = nullptr;
};
