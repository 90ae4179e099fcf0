#include "ads/ads_screens.h"

#include "ads/scene_more.h"
#include "ads/scene_toko_zarvo.h"
#include "core/screen_directory.h"

// The advertising layer's screens (the web-view pages).
void registerAdsScreens() {
    ScreenDirectory::registerScreen("SceneMore", &SceneMore::scene);
    ScreenDirectory::registerScreen("SceneTokoZarvo", &SceneTokoZarvo::scene);
}
