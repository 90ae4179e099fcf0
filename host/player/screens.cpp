/*
 * Hands creating, checking and listing screens straight on to ScreenDirectory, so the player keeps
 * no list of its own.
 */
#include "host/player/screens.h"

#include "core/screen_directory.h"

namespace player {

engine::Scene* makeScreen(const std::string& className) { return ScreenDirectory::createScene(className); }

bool isScreenKnown(const std::string& className) { return ScreenDirectory::isRegistered(className); }

std::vector<std::string> screenNames() { return ScreenDirectory::names(); }

}  // namespace player
