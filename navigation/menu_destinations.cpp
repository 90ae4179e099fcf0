/*
 * Turns an index picked in the main menu into the screen to open next, by way of two constant
 * tables. Both lookups test the zero-based index first and return null outside their table, so a
 * caller has to check the result.
 */
#include "navigation/menu_destinations.h"

#include <array>

namespace {

const std::array<const char*, 9> storyPages{{
    "SceneRead01", "SceneRead02", "SceneRead03", "SceneRead04", "SceneRead05",
    "SceneRead06", "SceneRead07", "SceneRead08", "SceneRead09",
}};

const std::array<GameDestination, 4> games{{
    {0, 1, "SceneGame01"},  // find the objects
    {0, 2, "SceneGame02"},  // memory cards
    {0, 3, "SceneGame03"},  // maze
    {1, 4, "SceneGame04"},  // counting
}};

}  // namespace

const char* storyPageScreen(int pageIndex) {
    if (pageIndex < 0 || pageIndex >= static_cast<int>(storyPages.size())) return nullptr;
    return storyPages[static_cast<std::size_t>(pageIndex)];
}

const GameDestination* gameDestination(int gameIndex) {
    if (gameIndex < 0 || gameIndex >= static_cast<int>(games.size())) return nullptr;
    return &games[static_cast<std::size_t>(gameIndex)];
}
