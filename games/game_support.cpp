#include "games/game_support.h"

#include "core/global_var.h"
#include "core/zarvo_res.h"
#include "engine/base/log.h"
#include "engine/scene/sprite.h"
#include "engine/ui/menu_item_sprite.h"

namespace games {

engine::MenuItemSprite* packButton(const char* name, const std::function<void(engine::Ref*)>& callback,
                                   int placement) {
    if (engine::MenuItemSprite* button = ZarvoRes::createButton(name, callback, placement, 0)) return button;
    engine::androidLog(engine::LogPriority::Error, "games", "missing button picture \"%s\"", name ? name : "");
    return engine::MenuItemSprite::create(engine::Sprite::create(), engine::Sprite::create(), callback);
}

void writeResults(int game, int type, int stars) {
    GlobalVar::resultsGame = game;
    GlobalVar::resultsType = type;
    GlobalVar::resultsStar = stars;
}

}  // namespace games
