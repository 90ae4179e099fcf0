#include "placeholders/placeholder_screens.h"

#include "engine/base/log.h"
#include "engine/scene/scene.h"

bool PlaceholderScreen::init() {
    if (!engine::Layer::init()) return false;
    engine::androidLog(engine::LogPriority::Warn, "placeholder", "placeholder screen %s opened",
                       getClassName().c_str());
    return true;
}

namespace {
template <typename T>
engine::Scene* makePlaceholderScene() {
    engine::Scene* scene = engine::Scene::create();
    T* layer = new T();
    layer->init();
    layer->autorelease();
    scene->addChild(layer, 0, 1);
    return scene;
}
}  // namespace

#define MEVI_PLACEHOLDER_SCENE(Name) \
    engine::Scene* Name::scene() { return makePlaceholderScene<Name>(); }

MEVI_PLACEHOLDER_SCENE(SceneRead02)
MEVI_PLACEHOLDER_SCENE(SceneRead03)
MEVI_PLACEHOLDER_SCENE(SceneRead04)
MEVI_PLACEHOLDER_SCENE(SceneRead05)
MEVI_PLACEHOLDER_SCENE(SceneRead06)
MEVI_PLACEHOLDER_SCENE(SceneRead07)
MEVI_PLACEHOLDER_SCENE(SceneRead08)
MEVI_PLACEHOLDER_SCENE(SceneRead09)
MEVI_PLACEHOLDER_SCENE(SceneGame01)
MEVI_PLACEHOLDER_SCENE(SceneGame02)
MEVI_PLACEHOLDER_SCENE(SceneGame03)
MEVI_PLACEHOLDER_SCENE(SceneGame04)
MEVI_PLACEHOLDER_SCENE(ScenePersetujuan)
MEVI_PLACEHOLDER_SCENE(SceneTokoZarvo)
