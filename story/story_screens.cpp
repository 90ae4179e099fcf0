#include "core/screen_directory.h"
#include "story/scene_read01.h"
#include "story/scene_read09.h"
#include "story/scene_tamat.h"

void registerStoryScreens() {
    ScreenDirectory::registerScreen("SceneRead01", &SceneRead01::scene);
    ScreenDirectory::registerScreen("SceneRead09", &SceneRead09::scene);
    ScreenDirectory::registerScreen("SceneTamat", &SceneTamat::scene);
}
