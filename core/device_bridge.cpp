/*
 * Wraps static Java methods as plain functions, each making one call through JavaBridge, so
 * callers need no Java class or method names. The template argument gives the Java return type,
 * and the arguments go over in the order written; both have to agree with the Java method. No
 * state is kept here, and no function checks readiness before it shows something. Some functions
 * share a Java method or differ from it in name, so read the string before relying on the name.
 */
#include "core/device_bridge.h"

#include "engine/java/java_bridge.h"

using engine::JavaBridge;
using namespace java_classes;

extern "C" {

// C linkage leaves parameter types out of the symbol, so these functions cannot be overloaded and
// each name must be unique among the program's C symbols. That is why variants carry endings such
// as GA and Admob.
std::string getUUID() { return JavaBridge::callStatic<std::string>(kDeviceWrapper, "getUUID"); }
std::string getCountry() { return JavaBridge::callStatic<std::string>(kDeviceWrapper, "getCountry"); }
bool isInternetAvailable() { return JavaBridge::callStatic<bool>(kDeviceWrapper, "hasInternetAccess"); }
void displayToast(const char* text, int duration) {
    JavaBridge::callStatic<void>(kDeviceWrapper, "showToast", text, duration);
}
void showMore() { JavaBridge::callStatic<void>(kDeviceWrapper, "showMore"); }
void showMail() { JavaBridge::callStatic<void>(kDeviceWrapper, "showMail"); }
void openOtherApps(const char* packageName) {
    JavaBridge::callStatic<void>(kDeviceWrapper, "openOtherApp", packageName);
}
// The text is the return value, so the calling thread waits here until the Java method has
// finished.
std::string getStringFromURL(const char* address) {
    return JavaBridge::callStatic<std::string>(kDeviceWrapper, "getStringFromURL", address);
}
std::string getPackageName() { return JavaBridge::callStatic<std::string>(kDeviceWrapper, "getPackageName"); }
bool isTablet() { return JavaBridge::callStatic<bool>(kDeviceWrapper, "isTablet"); }
// Reports nothing to the caller; the screenshot callback in core/app_lifecycle.cpp shows the
// message that comes back from Java.
void copyScreenshot(const char* path, const char* fileName) {
    JavaBridge::callStatic<void>(kDeviceWrapper, "copyFileToSD", path, fileName);
}
void showRate() { JavaBridge::callStatic<void>(kDeviceWrapper, "showRate"); }

void showBanner() { JavaBridge::callStatic<void>(kVmaxBanner, "showBanner"); }
void hideBanner() { JavaBridge::callStatic<void>(kVmaxBanner, "hideBanner"); }
void changeBannerToTop() { JavaBridge::callStatic<void>(kVmaxBanner, "changeBannerToTop"); }
void changeBannerToBottom() { JavaBridge::callStatic<void>(kVmaxBanner, "changeBannerToBottom"); }
// Reaches the same Java method as showCrossPromotion(), so a change to that method affects both.
void showInterstitial() { JavaBridge::callStatic<void>(kChartboost, "showCrossInterstitial"); }
void showCrossPromotion() { JavaBridge::callStatic<void>(kChartboost, "showCrossInterstitial"); }
void showInterstitialID() { JavaBridge::callStatic<void>(kChartboost, "showInterstitialID"); }
void showInterstitialEN() { JavaBridge::callStatic<void>(kChartboost, "showInterstitialEN"); }
// Goes with showInterstitialVideo(), which calls the same Java class; the rewarded video has its
// own class and its own check.
bool isInterstitialVideoAvailable() {
    return JavaBridge::callStatic<bool>(kVmaxInterstitialVideo, "isInterstitialVideoAvailable");
}
bool isRewardVideoAvailable() { return JavaBridge::callStatic<bool>(kAdMobRewardedVideo, "isRewardedVideoLoaded"); }
void showRewardVideo() { JavaBridge::callStatic<void>(kAdMobRewardedVideo, "showRewardedVideo"); }
void showCloseAds() { JavaBridge::callStatic<void>(kVmaxInterstitial, "showInterstitial"); }
void showCloseAdsMust() { JavaBridge::callStatic<void>(kVmaxInterstitial, "showInterstitialMust"); }
// Goes with showTriggeredAds() near the end, which does not ask this itself.
bool isTriggeredAdsReady() { return JavaBridge::callStatic<bool>(kAdMobTriggered, "isTriggeredAdsReady"); }
// A different Java class from showBanner(). hideBanner() makes no call to this one, so hide this
// banner with hideBannerAdmob().
void showBannerAdmob() { JavaBridge::callStatic<void>(kAdMobBanner, "showBanner"); }
void hideBannerAdmob() { JavaBridge::callStatic<void>(kAdMobBanner, "hideBanner"); }
void logScreen(const char* name) { JavaBridge::callStatic<void>(kFirebase, "logScreen", name); }
// Sends its one text to the screen event, as logScreen does.
void logEvent(const char* name) { JavaBridge::callStatic<void>(kFirebase, "logScreen", name); }
// The Firebase call that reaches the Java logEvent, with two texts; logEvent() above takes one
// text and goes to logScreen.
void logAction(const char* category, const char* action) {
    JavaBridge::callStatic<void>(kFirebase, "logEvent", category, action);
}
void logScreenGA(const char* name) { JavaBridge::callStatic<void>(kAnalytics, "logScreen", name); }
// The analytics counterpart of logAction(), not of logEvent(): it takes a category and an action.
void logEventGA(const char* category, const char* action) {
    JavaBridge::callStatic<void>(kAnalytics, "logEvent", category, action);
}
// The answer is the same internet check as isInternetAvailable(); no banner class is asked.
bool isBannerLoaded() { return JavaBridge::callStatic<bool>(kDeviceWrapper, "hasInternetAccess"); }
bool isAppInstalled(const char* packageName) {
    return JavaBridge::callStatic<bool>(kDeviceWrapper, "isAppInstalled", packageName);
}
void loginFB() { JavaBridge::callStatic<void>(kFacebook, "login"); }
void showLoadingDialog(const char* title, const char* message) {
    JavaBridge::callStatic<void>(kDeviceWrapper, "showLoadingDialog", title, message);
}
void hideLoadingDialog() { JavaBridge::callStatic<void>(kDeviceWrapper, "hideLoadingDialog"); }
int getVersionSDK() { return JavaBridge::callStatic<int>(kDeviceWrapper, "getVersionSDK"); }
// JNI finds a method by its exact signature, in which float and double differ, so the call asks
// for a float and widens the result afterwards. Widening loses nothing.
double getAvailableMemory() {
    return static_cast<double>(JavaBridge::callStatic<float>(kDeviceWrapper, "getAvailableMemory"));
}
int getDeviceCapabilityCode() { return JavaBridge::callStatic<int>(kDeviceWrapper, "getDeviceCapabilityCode"); }
void clearAllNotification() { JavaBridge::callStatic<void>(kNotifications, "clearAllNotification"); }
void updateNotification(int id, const char* title, const char* message) {
    JavaBridge::callStatic<void>(kNotifications, "updateNotification", id, title, message);
}
void showDialogUpdate(bool force) { JavaBridge::callStatic<void>(kDeviceWrapper, "showDialogUpdate", force); }
void exitApp() { JavaBridge::callStatic<void>(kDeviceWrapper, "exit"); }
bool isGPGSignedIn() { return JavaBridge::callStatic<bool>(kGameServices, "getSignedInGPGS"); }
void GPGOpenLeaderboard() { JavaBridge::callStatic<void>(kGameServices, "getLeaderboardGPGS"); }
// The score goes first and the leaderboard second; swapping them would ask for a different Java
// signature.
void GPGSubmitScore(int score, const char* leaderboard) {
    JavaBridge::callStatic<void>(kGameServices, "submitScoreGPGS", score, leaderboard);
}
std::string GPGGetPlayerName() { return JavaBridge::callStatic<std::string>(kGameServices, "getPlayerNameGPGS"); }
// GPGGetScore() does not make this check, so a caller that depends on it asks here first, with the
// same leaderboard.
bool GPGIsScoreLoaded(const char* leaderboard) {
    return JavaBridge::callStatic<bool>(kGameServices, "isScoreLoaded", leaderboard);
}
int GPGGetScore(const char* leaderboard) { return JavaBridge::callStatic<int>(kGameServices, "getScore", leaderboard); }
void showInterstitialVideo() { JavaBridge::callStatic<void>(kVmaxInterstitialVideo, "showInterstitialVideo"); }
void showTriggeredAds() { JavaBridge::callStatic<void>(kAdMobTriggered, "showTriggeredAds"); }
void showInterstitialAdmob() { JavaBridge::callStatic<void>(kAdMobInterstitial, "showInterstitialAds"); }
void shareFB() { JavaBridge::callStatic<void>(kSharing, "share"); }

}  // extern "C"
