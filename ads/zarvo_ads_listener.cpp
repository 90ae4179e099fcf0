/*
 * Receives the ad wrappers' events from Java and hides a banner that arrives when none is wanted.
 * One macro makes an exported function for each wrapper and event, and that function forwards to
 * one of four targets. The two banner targets read the shared flag and may hide the banner; the
 * two interstitial targets have empty bodies.
 */
#include "ads/zarvo_ads_listener.h"

#include <jni.h>

#include "ads/zarvo_ads.h"

// Each exported function only calls its listener target, on the calling thread.

void ZarvoAdsListener::onInterstitialShown() {}

void ZarvoAdsListener::onInterstitialDismissed() {}

// A load ends some time after it was asked for, so the flag may have turned false meanwhile. False
// hides the banner now; true leaves it alone.
void ZarvoAdsListener::onBannerLoaded() {
    if (!ZarvoAds::_allowBanner.load()) ZarvoAds::hideBanner();
}

void ZarvoAdsListener::onBannerFailedToLoad() {
    if (!ZarvoAds::_allowBanner.load()) ZarvoAds::hideBanner();
}

// The JVM finds these functions by name, so wrapper and method must match the Java class and its
// static native method exactly, and extern "C" keeps the name unmangled. An underscore within a
// Java name would have to be written _1.
#define MEVI_AD_CALLBACK(wrapper, method, target)                                                          \
    extern "C" JNIEXPORT void JNICALL Java_com_zarvoworks_library_##wrapper##_##method(JNIEnv*, jclass) { \
        ZarvoAdsListener::target();                                                                        \
    }

MEVI_AD_CALLBACK(AdMobInterstitialAdsWrapper, onInterstitialShown, onInterstitialShown)
MEVI_AD_CALLBACK(VmaxInterstitialWrapper, onInterstitialShown, onInterstitialShown)
MEVI_AD_CALLBACK(ChartboostWrapper, onInterstitialShown, onInterstitialShown)
MEVI_AD_CALLBACK(InmobiInterstitialAdsWrapper, onInterstitialShown, onInterstitialShown)
MEVI_AD_CALLBACK(KidozInterstitialAdsWrapper, onInterstitialShown, onInterstitialShown)
MEVI_AD_CALLBACK(AmazonInterstitialAdsWrapper, onAmazonInterstitialShown, onInterstitialShown)

MEVI_AD_CALLBACK(AdMobInterstitialAdsWrapper, onInterstitialDismissed, onInterstitialDismissed)
MEVI_AD_CALLBACK(VmaxInterstitialWrapper, onInterstitialDismissed, onInterstitialDismissed)
MEVI_AD_CALLBACK(ChartboostWrapper, onInterstitialDismissed, onInterstitialDismissed)
MEVI_AD_CALLBACK(InmobiInterstitialAdsWrapper, onInterstitialDismissed, onInterstitialDismissed)
MEVI_AD_CALLBACK(KidozInterstitialAdsWrapper, onInterstitialDismissed, onInterstitialDismissed)
MEVI_AD_CALLBACK(AmazonInterstitialAdsWrapper, onAmazonInterstitialDismissed, onInterstitialDismissed)

MEVI_AD_CALLBACK(AdMobBannerWrapper, onBannerLoaded, onBannerLoaded)
MEVI_AD_CALLBACK(InmobiBannerAdsWrapper, onBannerLoaded, onBannerLoaded)
MEVI_AD_CALLBACK(KidozBannerWrapper, onBannerLoaded, onBannerLoaded)

MEVI_AD_CALLBACK(AdMobBannerWrapper, onBannerNotLoaded, onBannerFailedToLoad)
MEVI_AD_CALLBACK(InmobiBannerAdsWrapper, onBannerNotLoaded, onBannerFailedToLoad)
MEVI_AD_CALLBACK(KidozBannerWrapper, onBannerNotLoaded, onBannerFailedToLoad)

#undef MEVI_AD_CALLBACK
