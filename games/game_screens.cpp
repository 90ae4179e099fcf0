#include "core/screen_directory.h"

// The mini-games and the result screen register here as they are built.
void registerGameScreens() {}
