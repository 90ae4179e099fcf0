// What the three cross-promotion views (side panel, exit-ad dialog,
// interstitial) build the same way.
#pragma once

namespace engine {
class Node;
}  // namespace engine

namespace cross_ads {

// The exit promotion unit for the picture language: "exit_ads_en" when
// GlobalVar::language is 1, else "exit_ads_id".
const char* exitUnitName();

// The tag of the views' log lines.
constexpr const char* kLogTag = "ZarvoCrossAds";

// True when the node has an area to scale by: a missing or undecodable
// picture gives a 0 x 0 sprite, which is never divided by.
bool hasArea(const engine::Node* node);

}  // namespace cross_ads
