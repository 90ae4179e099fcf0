#pragma once

// The splash screens, the main menu, the parent area and the goodbye screen, into the directory of screens (core/screen_directory.h).
void registerNavigationScreens();
