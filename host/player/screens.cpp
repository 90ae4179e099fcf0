#include "host/player/screens.h"

#include <functional>
#include <map>

#include "navigation/scene_bye.h"
#include "navigation/scene_menu.h"
#include "navigation/scene_splash.h"
#include "navigation/scene_splash_animation.h"
#include "placeholders/placeholder_screens.h"
#include "story/scene_read01.h"

namespace player {

namespace {
const std::map<std::string, std::function<engine::Scene*()>>& factories() {
    static const std::map<std::string, std::function<engine::Scene*()>> table = {
        {"SceneSplash", [] { return SceneSplash::scene(); }},
        {"SceneMenu", [] { return SceneMenu::scene(); }},
        {"SceneSplashAnimation", [] { return SceneSplashAnimation::scene(); }},
        {"SceneBye", [] { return SceneBye::scene(); }},
        {"SceneRead01", [] { return SceneRead01::scene(); }},
        {"SceneRead02", [] { return SceneRead02::scene(); }},
        {"SceneRead03", [] { return SceneRead03::scene(); }},
        {"SceneRead04", [] { return SceneRead04::scene(); }},
        {"SceneRead05", [] { return SceneRead05::scene(); }},
        {"SceneRead06", [] { return SceneRead06::scene(); }},
        {"SceneRead07", [] { return SceneRead07::scene(); }},
        {"SceneRead08", [] { return SceneRead08::scene(); }},
        {"SceneRead09", [] { return SceneRead09::scene(); }},
        {"SceneGame01", [] { return SceneGame01::scene(); }},
        {"SceneGame02", [] { return SceneGame02::scene(); }},
        {"SceneGame03", [] { return SceneGame03::scene(); }},
        {"SceneGame04", [] { return SceneGame04::scene(); }},
        {"ScenePersetujuan", [] { return ScenePersetujuan::scene(); }},
        {"SceneTokoZarvo", [] { return SceneTokoZarvo::scene(); }},
    };
    return table;
}
}  // namespace

engine::Scene* makeScreen(const std::string& className) {
    auto it = factories().find(className);
    return it == factories().end() ? nullptr : it->second();
}

bool isScreenKnown(const std::string& className) { return factories().count(className) != 0; }

std::vector<std::string> screenNames() {
    std::vector<std::string> names;
    for (const auto& entry : factories()) names.push_back(entry.first);
    return names;
}

}  // namespace player
