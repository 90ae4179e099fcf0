// The class paths of the app's Java part, written once: the core calls them,
// the stand-in Java part answers under them and the tests script them.
// A path names a Java class in JNI form (packages split by "/").
#pragma once

namespace java_classes {

// The device wrapper: device facts, web texts, sharing, the lifecycle callbacks.
inline constexpr char kDeviceWrapper[] = "com/zarvoworks/wrapper/VezoraruRuvezaz";
inline constexpr char kGameServices[] = "com/zarvoworks/wrapper/RiravozaDeriRavod";
inline constexpr char kFirebase[] = "com/zarvoworks/library/FirebaseWrapper";
inline constexpr char kAnalytics[] = "com/zarvoworks/library/AnalyticsWrapper";
inline constexpr char kAdMobBanner[] = "com/zarvoworks/library/AdMobBannerWrapper";
inline constexpr char kAdMobInterstitial[] = "com/zarvoworks/library/AdMobInterstitialAdsWrapper";
inline constexpr char kAdMobRewardedVideo[] = "com/zarvoworks/library/AdMobRewardedVideoWrapper";
inline constexpr char kAdMobTriggered[] = "com/zarvoworks/library/AdMobTriggeredAdsWrapper";
inline constexpr char kVmaxBanner[] = "com/zarvoworks/library/VmaxBannerWrapperNoAPI";
inline constexpr char kVmaxInterstitial[] = "com/zarvoworks/library/VmaxInterstitialWrapper";
inline constexpr char kVmaxInterstitialVideo[] = "com/zarvoworks/library/VmaxInterstitialVideoWrapper";
inline constexpr char kKidozBanner[] = "com/zarvoworks/library/KidozBannerWrapper";
inline constexpr char kKidozInterstitial[] = "com/zarvoworks/library/KidozInterstitialAdsWrapper";
inline constexpr char kChartboost[] = "com/zarvoworks/library/ChartboostWrapper";
inline constexpr char kFacebook[] = "com/zarvoworks/library/FacebookWrapper";
inline constexpr char kNotifications[] = "com/zarvoworks/toraveli/AppActivity";
inline constexpr char kSharing[] = "com/vostrum/fenmarrow/AppActivity";

}  // namespace java_classes
