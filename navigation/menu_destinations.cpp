#include "navigation/menu_destinations.h"

#include <array>

#include "engine/scene/scene.h"
#include "navigation/neighbours.h"

// Page 1 comes with the story reader; until it is merged its slot opens a
// blank stand-in so the menu's road to it can be run and traced.
class SceneRead01StandIn : public PlaceholderScreen {
public:
    static engine::Scene* scene() {
        engine::Scene* scene = engine::Scene::create();
        auto* layer = new SceneRead01StandIn();
        layer->init();
        layer->autorelease();
        scene->addChild(layer, 0, 1);
        return scene;
    }
};

namespace {

using SceneFactory = engine::Scene* (*)();

const std::array<SceneFactory, 9> storyPages{{
    &SceneRead01StandIn::scene,
    &SceneRead02::scene,
    &SceneRead03::scene,
    &SceneRead04::scene,
    &SceneRead05::scene,
    &SceneRead06::scene,
    &SceneRead07::scene,
    &SceneRead08::scene,
    &SceneRead09::scene,
}};

const std::array<GameDestination, 4> games{{
    {0, 1, &SceneGame01::scene},  // find the objects
    {0, 2, &SceneGame02::scene},  // memory cards
    {0, 3, &SceneGame03::scene},  // maze
    {1, 4, &SceneGame04::scene},  // counting
}};

}  // namespace

engine::Scene* storyPageScene(int pageIndex) {
    if (pageIndex < 0 || pageIndex >= static_cast<int>(storyPages.size())) return nullptr;
    return storyPages[pageIndex]();
}

const GameDestination* gameDestination(int gameIndex) {
    if (gameIndex < 0 || gameIndex >= static_cast<int>(games.size())) return nullptr;
    return &games[gameIndex];
}
