/*
 * Answers two small questions afresh on each call and caches nothing; a null node counts as having
 * no area.
 */
#include "ads/zarvo_cross_ads_views.h"

#include "core/global_var.h"
#include "engine/scene/node.h"

namespace cross_ads {

const char* exitUnitName() { return GlobalVar::language == 1 ? "exit_ads_en" : "exit_ads_id"; }

bool hasArea(const engine::Node* node) {
    return node && node->getContentSize().width > 0 && node->getContentSize().height > 0;
}

}  // namespace cross_ads
