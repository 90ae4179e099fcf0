// ZarvoAds: the ad helper. Static operations only, no instances: each asks
// one ad-network wrapper of the app's Java part, through one static Java
// method, to show, hide or move a banner or to show an interstitial.
//
// The rule that matters: the ad-service id alone picks the wrapper class of
// every call (0 AdMob, 1 Vmax, 2 Kidoz, 3 AdMob with Kidoz behind it; any
// other id makes no Java call and a truth-valued operation answers false).
// The app never changes it from 0. The class paths are core/java_classes.h's.
//
// The first showInterstitial of a run shows nothing: it only clears
// _isFirstAd (the main menu's first build is that request). _allowBanner
// says whether a banner is wanted; the wrappers' banner callbacks
// (zarvo_ads_listener.h) read it on the Java part's threads, so it is atomic.
// Everything else runs on the main thread. Nothing is cached: every call
// looks its Java method up anew.
#pragma once

#include <atomic>

class ZarvoAds {
public:
    ZarvoAds() = delete;

    static std::atomic<int> _AdServiceID;          // 0
    static bool _isFirstAd;                        // true
    static std::atomic<bool> _allowBanner;         // true
    static int _crossInterstitialCounter;          // 0

    static void hideBanner();
    // Hides first (the wrapper is told to hide), then allows and shows.
    static void showBanner();
    static void setBannerToTop();
    static void setBannerToBottom();
    static void setBannerBackdropVisible(bool visible);
    static bool isBannerReady();

    static bool isInterstitialReady();
    // The flag goes unchanged to the wrappers that take one.
    static void showInterstitial(bool flag);

    // Chartboost's cross interstitial on every second request.
    static void showCrossInterstitial();
    static bool isTriggeredAdsReady();
    static void showTriggeredAds();
    static bool isInterstitialVideoAvailable();
    static void showInterstitialVideo();

    // Back to the values the library starts with (tests and the player's
    // fresh runs; a phone loads the library once).
    static void restoreStartState();
};
