#pragma once

// The story pages and the ending page, into the directory of screens (core/screen_directory.h).
void registerStoryScreens();
