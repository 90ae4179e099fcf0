// The device bridge: functions exported under plain names, each calling one
// static method of the app's Java part and handing back its answer. Every
// call looks the class and method up anew; on a failed look-up the bridge
// logs the class, method and signature and the call yields false, 0, 0.0 or
// empty text. Any thread may call; a slow Java method blocks the caller.
#pragma once

#include <string>

extern "C" {

// Device wrapper (com/zarvoworks/wrapper/VezoraruRuvezaz).
std::string getUUID();
std::string getCountry();
bool isInternetAvailable();
void displayToast(const char* text, int duration);
void showMore();
void showMail();
void openOtherApps(const char* packageName);
std::string getStringFromURL(const char* address);
std::string getPackageName();
bool isTablet();
void copyScreenshot(const char* path, const char* fileName);
void showRate();

// The maker's interface to the Java part's other wrappers and services.
void showBanner();
void hideBanner();
void changeBannerToTop();
void changeBannerToBottom();
void showInterstitial();
void showCrossPromotion();
void showInterstitialID();
void showInterstitialEN();
bool isInterstitialVideoAvailable();
bool isRewardVideoAvailable();
void showRewardVideo();
void showCloseAds();
void showCloseAdsMust();
bool isTriggeredAdsReady();
void showBannerAdmob();
void hideBannerAdmob();
void logScreen(const char* name);
void logEvent(const char* name);
void logAction(const char* category, const char* action);
void logScreenGA(const char* name);
void logEventGA(const char* category, const char* action);
bool isBannerLoaded();
bool isAppInstalled(const char* packageName);
void loginFB();
void showLoadingDialog(const char* title, const char* message);
void hideLoadingDialog();
int getVersionSDK();
double getAvailableMemory();
int getDeviceCapabilityCode();
void clearAllNotification();
void updateNotification(int id, const char* title, const char* message);
void showDialogUpdate(bool force);
void exitApp();
bool isGPGSignedIn();
void GPGOpenLeaderboard();
void GPGSubmitScore(int score, const char* leaderboard);
std::string GPGGetPlayerName();
bool GPGIsScoreLoaded(const char* leaderboard);
int GPGGetScore(const char* leaderboard);
void showInterstitialVideo();
void showTriggeredAds();
void showInterstitialAdmob();
void shareFB();

}  // extern "C"

namespace java_classes {
constexpr const char* kDeviceWrapper = "com/zarvoworks/wrapper/VezoraruRuvezaz";
constexpr const char* kFirebase = "com/zarvoworks/library/FirebaseWrapper";
constexpr const char* kAnalytics = "com/zarvoworks/library/AnalyticsWrapper";
constexpr const char* kVmaxBanner = "com/zarvoworks/library/VmaxBannerWrapperNoAPI";
constexpr const char* kChartboost = "com/zarvoworks/library/ChartboostWrapper";
constexpr const char* kVmaxInterstitialVideo = "com/zarvoworks/library/VmaxInterstitialVideoWrapper";
constexpr const char* kAdMobRewardedVideo = "com/zarvoworks/library/AdMobRewardedVideoWrapper";
constexpr const char* kVmaxInterstitial = "com/zarvoworks/library/VmaxInterstitialWrapper";
constexpr const char* kAdMobTriggered = "com/zarvoworks/library/AdMobTriggeredAdsWrapper";
constexpr const char* kAdMobBanner = "com/zarvoworks/library/AdMobBannerWrapper";
constexpr const char* kFacebook = "com/zarvoworks/library/FacebookWrapper";
constexpr const char* kAdMobInterstitial = "com/zarvoworks/library/AdMobInterstitialAdsWrapper";
constexpr const char* kGameServices = "com/zarvoworks/wrapper/RiravozaDeriRavod";
constexpr const char* kNotifications = "com/zarvoworks/toraveli/AppActivity";
constexpr const char* kSharing = "com/vostrum/fenmarrow/AppActivity";
}  // namespace java_classes
