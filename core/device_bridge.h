// The device bridge: functions exported under plain names, each calling one
// static method of the app's Java part and handing back its answer. Every
// call looks the class and method up anew; on a failed look-up the bridge
// logs the class, method and signature and the call yields false, 0, 0.0 or
// empty text. Any thread may call; a slow Java method blocks the caller.
#pragma once

#include <string>

#include "core/java_classes.h"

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

