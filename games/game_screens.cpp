/*
 * Ties five screen names to the scene functions that the directory keeps for them.
 */
#include "games/game_screens.h"

#include "core/screen_directory.h"
#include "games/scene_game01.h"
#include "games/scene_game02.h"
#include "games/scene_game03.h"
#include "games/scene_game04.h"
#include "games/scene_result.h"

// game01Content gives "SceneResult" as its result screen, so a new name here has to be matched
// there.
void registerGameScreens() {
    ScreenDirectory::registerScreen("SceneGame01", &SceneGame01::scene);
    ScreenDirectory::registerScreen("SceneGame02", &SceneGame02::scene);
    ScreenDirectory::registerScreen("SceneGame03", &SceneGame03::scene);
    ScreenDirectory::registerScreen("SceneGame04", &SceneGame04::scene);
    ScreenDirectory::registerScreen("SceneResult", &SceneResult::scene);
}
