#include "core/screen_directory.h"
#include "games/scene_game02.h"
#include "games/scene_game03.h"
#include "games/scene_game04.h"

// The mini-games and the result screen register here as they are built.
void registerGameScreens() {
    ScreenDirectory::registerScreen("SceneGame02", &SceneGame02::scene);
    ScreenDirectory::registerScreen("SceneGame03", &SceneGame03::scene);
    ScreenDirectory::registerScreen("SceneGame04", &SceneGame04::scene);
}
