#include "ads/zarvo_cross_ads_views.h"

#include "core/global_var.h"
#include "core/zarvo_res.h"
#include "engine/base/log.h"
#include "engine/scene/sprite.h"
#include "engine/ui/menu_item_sprite.h"

namespace cross_ads {

const char* exitUnitName() { return GlobalVar::language == 1 ? "exit_ads_en" : "exit_ads_id"; }

engine::MenuItemSprite* plainButton(const char* picture, const std::function<void(engine::Ref*)>& callback,
                                    int placement) {
    if (engine::MenuItemSprite* button = ZarvoRes::createButton(picture, callback, placement, 1)) return button;
    engine::androidLog(engine::LogPriority::Warn, "ZarvoCrossAds", "button picture %s is missing; an empty button",
                       picture);
    return engine::MenuItemSprite::create(engine::Sprite::create(), engine::Sprite::create(), engine::Sprite::create(),
                                          callback);
}

bool hasArea(const engine::Node* node) {
    return node && node->getContentSize().width > 0 && node->getContentSize().height > 0;
}

}  // namespace cross_ads
