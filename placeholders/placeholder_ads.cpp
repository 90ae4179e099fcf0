#include "placeholders/placeholder_ads.h"

#include "engine/base/log.h"
#include "engine/director/director.h"
#include "engine/scene/scene.h"

namespace {
void note(const char* call) { engine::androidLog(engine::LogPriority::Info, "placeholder", "%s", call); }
}  // namespace

void ZarvoAds::hideBanner() { note("ZarvoAds::hideBanner"); }
void ZarvoAds::showBanner() { note("ZarvoAds::showBanner"); }
void ZarvoAds::showInterstitial(bool show) {
    note(show ? "ZarvoAds::showInterstitial(true)" : "ZarvoAds::showInterstitial(false)");
}
bool ZarvoAds::placeholderInterstitialReady = false;
bool ZarvoAds::isInterstitialReady() { return placeholderInterstitialReady; }

void NativeAds::initWithAdspotID(const char*) { note("NativeAds::initWithAdspotID"); }
void NativeAds::setOfflineData(const char*, const char*, const char*, const char*) { note("NativeAds::setOfflineData"); }
void NativeAds::createTextAds(engine::Node*, float, float, const char*, float, const engine::Color3B&,
                              const engine::Color3B&, int) {
    note("NativeAds::createTextAds");
}
void NativeAds::removeAds() { note("NativeAds::removeAds"); }
