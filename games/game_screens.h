#pragma once

// The four mini-games and the result screen, into the directory of screens (core/screen_directory.h).
void registerGameScreens();
