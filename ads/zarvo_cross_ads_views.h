// What the three cross-promotion views (side panel, exit-ad dialog,
// interstitial) build the same way.
#pragma once

#include <functional>

namespace engine {
class MenuItemSprite;
class Node;
class Ref;
}  // namespace engine

namespace cross_ads {

// The exit promotion unit for the picture language: "exit_ads_en" when
// GlobalVar::language is 1, else "exit_ads_id".
const char* exitUnitName();

// A three-state button of a plain picture under "internal/"; when the
// picture is missing, a button of empty pictures (logged), so a view still
// has its buttons and its caller's actions still run.
engine::MenuItemSprite* plainButton(const char* picture, const std::function<void(engine::Ref*)>& callback,
                                    int placement);

// True when the node has an area to scale by: a missing or undecodable
// picture gives a 0 x 0 sprite, which is never divided by.
bool hasArea(const engine::Node* node);

}  // namespace cross_ads
