// Placeholders for screens that are not built yet. Each is an empty layer
// of the real screen's class name, so hand-overs to it work and the trace
// names it. The issue that builds a screen deletes its placeholder here.
#pragma once

#include "engine/scene/layer.h"

namespace engine {
class Scene;
}

class PlaceholderScreen : public engine::Layer {
public:
    bool init() override;
};

#define MEVI_PLACEHOLDER_SCREEN(Name)     \
    class Name : public PlaceholderScreen { \
    public:                                \
        static engine::Scene* scene();     \
    };

MEVI_PLACEHOLDER_SCREEN(SceneRead02)
MEVI_PLACEHOLDER_SCREEN(SceneRead03)
MEVI_PLACEHOLDER_SCREEN(SceneRead04)
MEVI_PLACEHOLDER_SCREEN(SceneRead05)
MEVI_PLACEHOLDER_SCREEN(SceneRead06)
MEVI_PLACEHOLDER_SCREEN(SceneRead07)
MEVI_PLACEHOLDER_SCREEN(SceneRead08)
MEVI_PLACEHOLDER_SCREEN(SceneRead09)
MEVI_PLACEHOLDER_SCREEN(SceneGame01)
MEVI_PLACEHOLDER_SCREEN(SceneGame02)
MEVI_PLACEHOLDER_SCREEN(SceneGame03)
MEVI_PLACEHOLDER_SCREEN(SceneGame04)
MEVI_PLACEHOLDER_SCREEN(ScenePersetujuan)
MEVI_PLACEHOLDER_SCREEN(SceneTokoZarvo)

#undef MEVI_PLACEHOLDER_SCREEN
