// The screens and clients outside the story reader that story pages reach:
// the main menu, the pages not built yet, and the native-ad client with its
// text-ad ribbon. Story code includes them from here only, so switching a
// stand-in for the real thing changes this one file.
#pragma once

#include "navigation/scene_menu.h"
#include "placeholders/placeholder_ads.h"
#include "placeholders/placeholder_screens.h"
