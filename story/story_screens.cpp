/*
 * Hands ten scenes to the directory of screens, nine numbered pages and the closing one, each as a
 * text name paired with the address of that class's scene member. One call to the function below
 * enters them all.
 */
#include "story/story_screens.h"

#include "core/screen_directory.h"
#include "story/scene_read01.h"
#include "story/scene_read02.h"
#include "story/scene_read03.h"
#include "story/scene_read04.h"
#include "story/scene_read05.h"
#include "story/scene_read06.h"
#include "story/scene_read07.h"
#include "story/scene_read08.h"
#include "story/scene_read09.h"
#include "story/scene_tamat.h"

void registerStoryScreens() {
    // Taking the address of scene does not call it, so these lines build no scene.
    ScreenDirectory::registerScreen("SceneRead01", &SceneRead01::scene);
    ScreenDirectory::registerScreen("SceneRead02", &SceneRead02::scene);
    ScreenDirectory::registerScreen("SceneRead03", &SceneRead03::scene);
    ScreenDirectory::registerScreen("SceneRead04", &SceneRead04::scene);
    ScreenDirectory::registerScreen("SceneRead05", &SceneRead05::scene);
    ScreenDirectory::registerScreen("SceneRead06", &SceneRead06::scene);
    ScreenDirectory::registerScreen("SceneRead07", &SceneRead07::scene);
    ScreenDirectory::registerScreen("SceneRead08", &SceneRead08::scene);
    ScreenDirectory::registerScreen("SceneRead09", &SceneRead09::scene);
    ScreenDirectory::registerScreen("SceneTamat", &SceneTamat::scene);
}
