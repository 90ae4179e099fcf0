#include "core/screen_directory.h"
#include "story/scene_read01.h"

void registerStoryScreens() {
    ScreenDirectory::registerScreen("SceneRead01", &SceneRead01::scene);
}
