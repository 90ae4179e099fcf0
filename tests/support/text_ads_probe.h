// What a screen did with the text-ad ribbon, read from the native-ad client
// itself: whether the ribbon is placed on a layer now, and how many removals
// the client has seen since a mark (a screen removes it once as it leaves).
#pragma once

#include "ads/native_ads.h"

namespace testing_support {

// Placed on this layer and not removed since.
inline bool textAdsPlacedOn(const engine::Node* layer) {
    const NativeAds::Status ads = NativeAds::status();
    return ads.textAdsAllowedScene && ads.textAdsSettings.layer == layer;
}

class AdRemovalCounter {
public:
    void mark() { mark_ = NativeAds::status().removals; }
    unsigned long long sinceMark() const { return NativeAds::status().removals - mark_; }

private:
    unsigned long long mark_ = 0;
};

}  // namespace testing_support
