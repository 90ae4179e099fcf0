#include "core/screen_directory.h"

// The advertising layer's screens (the web-view pages) register here as they are built.
void registerAdsScreens() {}
