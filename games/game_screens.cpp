#include "core/screen_directory.h"
#include "games/scene_game01.h"
#include "games/scene_result.h"

// The mini-games and the result screen register here as they are built.
void registerGameScreens() {
    ScreenDirectory::registerScreen("SceneGame01", &SceneGame01::scene);
    ScreenDirectory::registerScreen("SceneResult", &SceneResult::scene);
}
