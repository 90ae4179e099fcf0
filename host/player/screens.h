// The screens the player can open directly (--start), by class name.
#pragma once

#include <string>
#include <vector>

namespace engine {
class Scene;
}

namespace player {

// A new scene of the named screen, or null for an unknown name.
engine::Scene* makeScreen(const std::string& className);
std::vector<std::string> screenNames();
bool isScreenKnown(const std::string& className);

}  // namespace player
