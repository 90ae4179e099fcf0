#include "navigation/menu_destinations.h"

#include <array>

#include "engine/scene/scene.h"
#include "navigation/neighbours.h"

namespace {

using SceneFactory = engine::Scene* (*)();

const std::array<SceneFactory, 9> storyPages{{
    &SceneRead01::scene,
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
