// ZarvoAdsListener: what the ad-network wrappers of the Java part call back,
// through the exported native functions in zarvo_ads_listener.cpp (named
// "Java_com_zarvoworks_library_" + class + "_" + method).
//
// They do their work on whatever thread the Java part calls them on, and
// share only ZarvoAds::_allowBanner (atomic) with the main thread.
#pragma once

class ZarvoAdsListener {
public:
    ZarvoAdsListener() = delete;

    static void onInterstitialShown();
    static void onInterstitialDismissed();
    // Both hide the banner again while banners are not wanted.
    static void onBannerLoaded();
    static void onBannerFailedToLoad();
};
