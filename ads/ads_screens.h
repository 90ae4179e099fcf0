#pragma once

// The web-view pages (more apps, the web store), into the directory of screens (core/screen_directory.h).
void registerAdsScreens();
