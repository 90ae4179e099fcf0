/*
 * Forwards ad requests to static methods of Java wrapper classes, picked by the current service
 * id. Ids 0, 1 and 2 stand for AdMob, Vmax and Kidoz, and 3 for AdMob with Kidoz as the
 * interstitial fallback; with any other id, banner and interstitial requests reach no wrapper. The
 * id and the banner permission are atomic, but the first-ad flag and the cross counter are plain,
 * so the methods using those belong on one thread.
 */
#include "ads/zarvo_ads.h"

#include "core/java_classes.h"
#include "engine/java/java_bridge.h"

std::atomic<int> ZarvoAds::_AdServiceID{0};
bool ZarvoAds::_isFirstAd = true;
std::atomic<bool> ZarvoAds::_allowBanner{true};
int ZarvoAds::_crossInterstitialCounter = 0;

namespace {

using namespace java_classes;

// ()V, (Z)V and ()Z: the three shapes every wrapper method has.
void callVoid(const char* wrapper, const char* method) {
    engine::JavaBridge::callStatic<void>(wrapper, method);
}
void callVoid(const char* wrapper, const char* method, bool flag) {
    engine::JavaBridge::callStatic<void>(wrapper, method, flag);
}
bool callTruth(const char* wrapper, const char* method) {
    return engine::JavaBridge::callStatic<bool>(wrapper, method);
}

// The banner wrapper of an id; null where the id has none.
const char* bannerWrapper(int id) {
    switch (id) {
        case 0:
        case 3: return kAdMobBanner;
        case 1: return kVmaxBanner;
        case 2: return kKidozBanner;
        default: return nullptr;
    }
}

void callBanner(const char* method) {
    // The id is read afresh for each call, so a banner must be hidden before the id moves to
    // another wrapper; afterwards the hide goes to the new one. Ids 0 and 3 share a wrapper.
    if (const char* wrapper = bannerWrapper(ZarvoAds::_AdServiceID.load())) callVoid(wrapper, method);
}

}  // namespace

void ZarvoAds::hideBanner() {
    _allowBanner.store(false);
    callBanner("hideBanner");
}

void ZarvoAds::showBanner() {
    hideBanner();
    // Must follow hideBanner, which clears the permission; the other way round it would end up
    // false.
    _allowBanner.store(true);
    callBanner("showBanner");
}

void ZarvoAds::setBannerToTop() { callBanner("changeBannerToTop"); }

void ZarvoAds::setBannerToBottom() { callBanner("changeBannerToBottom"); }

void ZarvoAds::setBannerBackdropVisible(bool visible) {
    const int id = _AdServiceID.load();
    if (id == 1) return;  // Vmax's banner has no backdrop
    if (const char* wrapper = bannerWrapper(id)) callVoid(wrapper, "setBackdropVisibility", visible);
}

bool ZarvoAds::isBannerReady() {
    const int id = _AdServiceID.load();
    if (id == 1) return false;
    const char* wrapper = bannerWrapper(id);
    return wrapper ? callTruth(wrapper, "isBannerReady") : false;
}

bool ZarvoAds::isInterstitialReady() {
    switch (_AdServiceID.load()) {
        case 0: return callTruth(kAdMobInterstitial, "isInterstitialReady");
        case 1: return callTruth(kVmaxInterstitial, "isInterstitialReady");
        case 2: return callTruth(kKidozInterstitial, "isInterstitialReady");
        case 3:
            // A failed look-up counts as not ready, so Kidoz answers then too.
            return callTruth(kAdMobInterstitial, "isInterstitialReady") ||
                   callTruth(kKidozInterstitial, "isInterstitialReady");
        default: return false;
    }
}

void ZarvoAds::showInterstitial(bool flag) {
    // The first request after a start or restoreStartState is swallowed, whatever the id and even
    // if an ad is ready.
    if (_isFirstAd) {
        _isFirstAd = false;
        return;
    }
    switch (_AdServiceID.load()) {
        case 0: callVoid(kAdMobInterstitial, "showInterstitialAds", flag); break;
        case 1: callVoid(kVmaxInterstitial, "showInterstitial"); break;
        case 2: callVoid(kKidozInterstitial, "showInterstitialAds", flag); break;
        case 3:
            if (callTruth(kAdMobInterstitial, "isInterstitialReady")) {
                callVoid(kAdMobInterstitial, "showInterstitialAds", flag);
            } else {
                // Kidoz is asked to show without a readiness check.
                callVoid(kKidozInterstitial, "showInterstitialAds", flag);
            }
            break;
        default: break;
    }
}

void ZarvoAds::showCrossInterstitial() {
    const int counter = _crossInterstitialCounter;
    // Every second call shows an ad: the counter reads 0, 1, 2, 3 on the first four calls, so the
    // second and fourth do. The service id plays no part.
    if (counter > 0 && counter % 2 == 1) callVoid(kChartboost, "showCrossInterstitial");
    _crossInterstitialCounter = counter + 1;
}

bool ZarvoAds::isTriggeredAdsReady() { return callTruth(kAdMobTriggered, "isTriggeredAdsReady"); }

void ZarvoAds::showTriggeredAds() { callVoid(kAdMobTriggered, "showTriggeredAds"); }

bool ZarvoAds::isInterstitialVideoAvailable() {
    if (_AdServiceID.load() == 1) return callTruth(kVmaxInterstitialVideo, "isInterstitialVideoAvailable");
    return isInterstitialReady();
}

void ZarvoAds::showInterstitialVideo() {
    if (!isInterstitialVideoAvailable()) {
        // Goes through the first-ad rule: with id 1 and no video ready, the first request after a
        // start shows nothing. A ready Vmax video bypasses that rule and leaves the flag as it
        // was.
        showInterstitial(true);
        return;
    }
    if (_AdServiceID.load() == 1) {
        callVoid(kVmaxInterstitialVideo, "showInterstitialVideo");
    } else {
        showInterstitial(true);
    }
}

// Mirrors the initial values at the top and must change with them. It makes no Java call, so a
// banner on show is not hidden.
void ZarvoAds::restoreStartState() {
    _AdServiceID.store(0);
    _isFirstAd = true;
    _allowBanner.store(true);
    _crossInterstitialCounter = 0;
}
