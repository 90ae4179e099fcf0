#include "core/device_bridge.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/global_var.h"
#include "core/zarvo_analytics.h"
#include "core_fixture.h"
#include "engine/platform/file_utils.h"

using namespace engine;

namespace {

class DeviceBridgeTest : public testing_support::CoreTest {};

// One row of the bridge table: a call, and the Java target it has to reach. The call returns
// nothing, so a row checks where a function goes and not what it gives back. The name is used only
// to label failures.
struct BridgeCase {
    const char* name;
    std::function<void()> call;
    const char* cls;
    const char* method;
    const char* sig;
};

// Signatures are in JNI form, with the parameters in parentheses and the result after them:
// "(ILjava/lang/String;)V" takes an int and a String and returns nothing. Rows are not one to one
// with Java methods. For example, showInterstitial and showCrossPromotion both expect
// showCrossInterstitial, so the same target may stand in more than one row. A new bridge function
// needs its own row here to be covered.
std::vector<BridgeCase> bridgeCases() {
    using namespace java_classes;
    return {
        {"getUUID", [] { getUUID(); }, kDeviceWrapper, "getUUID", "()Ljava/lang/String;"},
        {"getCountry", [] { getCountry(); }, kDeviceWrapper, "getCountry", "()Ljava/lang/String;"},
        {"isInternetAvailable", [] { isInternetAvailable(); }, kDeviceWrapper, "hasInternetAccess", "()Z"},
        {"isBannerLoaded", [] { isBannerLoaded(); }, kDeviceWrapper, "hasInternetAccess", "()Z"},
        {"displayToast", [] { displayToast("hi", 1); }, kDeviceWrapper, "showToast", "(Ljava/lang/String;I)V"},
        {"showMore", [] { showMore(); }, kDeviceWrapper, "showMore", "()V"},
        {"showMail", [] { showMail(); }, kDeviceWrapper, "showMail", "()V"},
        {"openOtherApps", [] { openOtherApps("a.b"); }, kDeviceWrapper, "openOtherApp", "(Ljava/lang/String;)V"},
        {"getStringFromURL", [] { getStringFromURL("x"); }, kDeviceWrapper, "getStringFromURL",
         "(Ljava/lang/String;)Ljava/lang/String;"},
        {"getPackageName", [] { getPackageName(); }, kDeviceWrapper, "getPackageName", "()Ljava/lang/String;"},
        {"isTablet", [] { isTablet(); }, kDeviceWrapper, "isTablet", "()Z"},
        {"copyScreenshot", [] { copyScreenshot("a", "b"); }, kDeviceWrapper, "copyFileToSD",
         "(Ljava/lang/String;Ljava/lang/String;)V"},
        {"showRate", [] { showRate(); }, kDeviceWrapper, "showRate", "()V"},
        {"showBanner", [] { showBanner(); }, kVmaxBanner, "showBanner", "()V"},
        {"hideBanner", [] { hideBanner(); }, kVmaxBanner, "hideBanner", "()V"},
        {"changeBannerToTop", [] { changeBannerToTop(); }, kVmaxBanner, "changeBannerToTop", "()V"},
        {"changeBannerToBottom", [] { changeBannerToBottom(); }, kVmaxBanner, "changeBannerToBottom", "()V"},
        {"showInterstitial", [] { showInterstitial(); }, kChartboost, "showCrossInterstitial", "()V"},
        {"showCrossPromotion", [] { showCrossPromotion(); }, kChartboost, "showCrossInterstitial", "()V"},
        {"showInterstitialID", [] { showInterstitialID(); }, kChartboost, "showInterstitialID", "()V"},
        {"showInterstitialEN", [] { showInterstitialEN(); }, kChartboost, "showInterstitialEN", "()V"},
        {"isInterstitialVideoAvailable", [] { isInterstitialVideoAvailable(); }, kVmaxInterstitialVideo,
         "isInterstitialVideoAvailable", "()Z"},
        {"isRewardVideoAvailable", [] { isRewardVideoAvailable(); }, kAdMobRewardedVideo, "isRewardedVideoLoaded",
         "()Z"},
        {"showRewardVideo", [] { showRewardVideo(); }, kAdMobRewardedVideo, "showRewardedVideo", "()V"},
        {"showCloseAds", [] { showCloseAds(); }, kVmaxInterstitial, "showInterstitial", "()V"},
        {"showCloseAdsMust", [] { showCloseAdsMust(); }, kVmaxInterstitial, "showInterstitialMust", "()V"},
        {"isTriggeredAdsReady", [] { isTriggeredAdsReady(); }, kAdMobTriggered, "isTriggeredAdsReady", "()Z"},
        {"showBannerAdmob", [] { showBannerAdmob(); }, kAdMobBanner, "showBanner", "()V"},
        {"hideBannerAdmob", [] { hideBannerAdmob(); }, kAdMobBanner, "hideBanner", "()V"},
        {"logScreen", [] { logScreen("S"); }, kFirebase, "logScreen", "(Ljava/lang/String;)V"},
        {"logEvent", [] { logEvent("S"); }, kFirebase, "logScreen", "(Ljava/lang/String;)V"},
        {"logAction", [] { logAction("c", "a"); }, kFirebase, "logEvent", "(Ljava/lang/String;Ljava/lang/String;)V"},
        {"logScreenGA", [] { logScreenGA("S"); }, kAnalytics, "logScreen", "(Ljava/lang/String;)V"},
        {"logEventGA", [] { logEventGA("c", "a"); }, kAnalytics, "logEvent",
         "(Ljava/lang/String;Ljava/lang/String;)V"},
        {"isAppInstalled", [] { isAppInstalled("a.b"); }, kDeviceWrapper, "isAppInstalled", "(Ljava/lang/String;)Z"},
        {"loginFB", [] { loginFB(); }, kFacebook, "login", "()V"},
        {"showLoadingDialog", [] { showLoadingDialog("t", "m"); }, kDeviceWrapper, "showLoadingDialog",
         "(Ljava/lang/String;Ljava/lang/String;)V"},
        {"hideLoadingDialog", [] { hideLoadingDialog(); }, kDeviceWrapper, "hideLoadingDialog", "()V"},
        {"getVersionSDK", [] { getVersionSDK(); }, kDeviceWrapper, "getVersionSDK", "()I"},
        {"getAvailableMemory", [] { getAvailableMemory(); }, kDeviceWrapper, "getAvailableMemory", "()F"},
        {"getDeviceCapabilityCode", [] { getDeviceCapabilityCode(); }, kDeviceWrapper, "getDeviceCapabilityCode",
         "()I"},
        {"clearAllNotification", [] { clearAllNotification(); }, kNotifications, "clearAllNotification", "()V"},
        {"updateNotification", [] { updateNotification(1, "t", "m"); }, kNotifications, "updateNotification",
         "(ILjava/lang/String;Ljava/lang/String;)V"},
        {"showDialogUpdate", [] { showDialogUpdate(true); }, kDeviceWrapper, "showDialogUpdate", "(Z)V"},
        {"exitApp", [] { exitApp(); }, kDeviceWrapper, "exit", "()V"},
        {"isGPGSignedIn", [] { isGPGSignedIn(); }, kGameServices, "getSignedInGPGS", "()Z"},
        {"GPGOpenLeaderboard", [] { GPGOpenLeaderboard(); }, kGameServices, "getLeaderboardGPGS", "()V"},
        {"GPGSubmitScore", [] { GPGSubmitScore(5, "board"); }, kGameServices, "submitScoreGPGS",
         "(ILjava/lang/String;)V"},
        {"GPGGetPlayerName", [] { GPGGetPlayerName(); }, kGameServices, "getPlayerNameGPGS", "()Ljava/lang/String;"},
        {"GPGIsScoreLoaded", [] { GPGIsScoreLoaded("b"); }, kGameServices, "isScoreLoaded", "(Ljava/lang/String;)Z"},
        {"GPGGetScore", [] { GPGGetScore("b"); }, kGameServices, "getScore", "(Ljava/lang/String;)I"},
        {"showInterstitialVideo", [] { showInterstitialVideo(); }, kVmaxInterstitialVideo, "showInterstitialVideo",
         "()V"},
        {"showTriggeredAds", [] { showTriggeredAds(); }, kAdMobTriggered, "showTriggeredAds", "()V"},
        {"showInterstitialAdmob", [] { showInterstitialAdmob(); }, kAdMobInterstitial, "showInterstitialAds", "()V"},
        {"shareFB", [] { shareFB(); }, kSharing, "share", "()V"},
    };
}

// Each bridge function reaches exactly its class, method and signature; with
// the class gone it logs the one error line and calls nothing.
TEST_F(DeviceBridgeTest, EveryBridgeFunctionUsesItsClassMethodAndSignature) {
    for (const BridgeCase& c : bridgeCases()) {
        SCOPED_TRACE(c.name);
        // Without this the calls of earlier rows would still be counted and the check for exactly
        // one call would fail.
        Recorder::instance().clear();
        StandinJava::instance().defineMethod(c.cls, c.method, c.sig, [](StandinCall&) {
            return StandinValue();
        });
        // A void answer for a non-void signature is the stand-in's misuse; answer by the result code.
        const std::string sig = c.sig;
        // The last character of a signature gives the result type, except for objects, which end
        // in a semicolon. "()Z" gives 'Z', while "()Ljava/lang/String;" ends in ';' and is mapped
        // to 'L'. "(Z)V" gives 'V', so a boolean parameter is not mistaken for a boolean result.
        const char result = sig.back() == ';' ? 'L' : sig.back();
        // Stays as the default value when the result code is 'V', because none of the four
        // conditions below matches it.
        StandinValue answer;
        if (result == 'Z') answer = StandinValue::boolean(false);
        if (result == 'I') answer = StandinValue::integer(0);
        if (result == 'F') answer = StandinValue::real(0.0f);
        if (result == 'L') answer = StandinValue::text("");
        StandinJava::instance().answer(c.cls, c.method, c.sig, answer);
        c.call();
        const auto calls = javaCalls();
        // Stops the test here if the count is wrong, since the lines below read calls[0].
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].str("class"), c.cls);
        EXPECT_EQ(calls[0].str("method"), c.method);
        EXPECT_EQ(calls[0].str("sig"), c.sig);
        // A call that reached Java must not also report a missing method.
        EXPECT_TRUE(errorLines().empty());

        // The second pass starts from an empty record, so the successful call above cannot hide in
        // the check that nothing was called.
        Recorder::instance().clear();
        // Removes the whole class, not just the method. The expected line still names the method
        // and signature, so the report has to carry all three parts.
        StandinJava::instance().removeClass(c.cls);
        c.call();
        EXPECT_TRUE(javaCalls().empty());
        const auto errors = errorLines();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0], missingMethodLine(c.cls, c.method, c.sig));
        // Puts the Java part back before the next row. Many rows share a class, kDeviceWrapper
        // above all, and would otherwise start with it removed.
        host::JavaPartStandin::install();
    }
    // Checked once after all rows, so a local reference kept by any function, in the pass with the
    // class or in the one without it, makes the count differ from zero.
    EXPECT_EQ(StandinJava::instance().liveLocalReferences(), 0u);
}

// With the class gone, a text answer becomes empty, a truth value false and a number zero, so
// callers get a usable value and need not ask first whether Java answered.
TEST_F(DeviceBridgeTest, MissingDeviceWrapperGivesDefaultAnswers) {
    StandinJava::instance().removeClass(java_classes::kDeviceWrapper);
    EXPECT_EQ(GlobalVar::jniGetPackageName(), "");
    EXPECT_FALSE(GlobalVar::jniIsTablet());
    EXPECT_FALSE(GlobalVar::jniHasInternet());
    EXPECT_EQ(GlobalVar::jniGetStringFromURL("https://x"), "");
    EXPECT_EQ(getVersionSDK(), 0);
    EXPECT_EQ(getAvailableMemory(), 0.0);
    const auto errors = errorLines();
    ASSERT_FALSE(errors.empty());
    // Only the first error line is compared, so jniGetPackageName has to stay the first call of
    // this test.
    EXPECT_EQ(errors[0], missingMethodLine(java_classes::kDeviceWrapper, "getPackageName",
                                           "()Ljava/lang/String;"));
}

// A jboolean is an unsigned byte, so values other than 0 and 1 can arrive. A plain test for
// non-zero would turn 2 and 255 into true; the expected answers require a comparison with 1.
TEST_F(DeviceBridgeTest, TruthValuesCountOnlyWhenExactlyOne) {
    const struct {
        jboolean raw;
        bool expected;
    } cases[] = {{0, false}, {1, true}, {2, false}, {255, false}};
    for (const auto& c : cases) {
        StandinJava::instance().answer(java_classes::kDeviceWrapper, "isTablet", "()Z",
                                       StandinValue::rawBoolean(c.raw));
        // The cast makes the failure message show a number; a jboolean would be printed as a
        // character.
        EXPECT_EQ(GlobalVar::jniIsTablet(), c.expected) << int(c.raw);
    }
}

// Covers a missing text in both directions with one call: the null pointer passed in has to reach
// Java as an empty string, and the null that Java answers has to come back as an empty string.
TEST_F(DeviceBridgeTest, TextsCrossBothWays) {
    StandinJava::instance().answer(java_classes::kDeviceWrapper, "getStringFromURL",
                                   "(Ljava/lang/String;)Ljava/lang/String;", StandinValue::nullText());
    EXPECT_EQ(GlobalVar::jniGetStringFromURL(nullptr), "");
    const auto calls = javaCalls();
    ASSERT_EQ(calls.size(), 1u);
    // An absent text goes to Java as an empty string.
    ASSERT_EQ(calls[0].find("args")->asArray().size(), 1u);
    EXPECT_EQ(calls[0].find("args")->asArray()[0].asString(), "");
}

// These shortcuts are answered on the native side: the name is empty, and the two page openers
// record "url" events instead of "java" ones.
TEST_F(DeviceBridgeTest, ShortcutsWithoutJava) {
    EXPECT_EQ(GlobalVar::jniGetName(), "");
    GlobalVar::jniShowFB();
    GlobalVar::jniShowUrl("https://example.org/stickers");
    EXPECT_TRUE(javaCalls().empty());
    const auto urls = Recorder::instance().events("url");
    // jniShowFB gives the first event and jniShowUrl the second. Only the second address is
    // compared, because it is the one this test chose.
    ASSERT_EQ(urls.size(), 2u);
    EXPECT_EQ(urls[1].str("url"), "https://example.org/stickers");
}

// Java gets two texts in a fixed order, the full source path and then the bare file name. Swapping
// them would still fit the signature, so the order is checked here by value.
TEST_F(DeviceBridgeTest, ScreenshotCopyPassesTheWritablePathAndTheName) {
    GlobalVar::jniCopyScreenshot("shot.png");
    const auto calls = javaCalls();
    ASSERT_EQ(calls.size(), 1u);
    const auto& args = calls[0].find("args")->asArray();
    ASSERT_EQ(args.size(), 2u);
    // The name is joined to the writable path without a separator in between.
    EXPECT_EQ(args[0].asString(), FileUtils::getInstance()->getWritablePath() + "shot.png");
    EXPECT_EQ(args[1].asString(), "shot.png");
}

// The calls are compared by position, so the expected table has to keep the order of the five
// calls above it.
TEST_F(DeviceBridgeTest, AnalyticsOverloadsUseTheirSignatures) {
    ZarvoAnalytics::logScreen("SceneMenu");
    ZarvoAnalytics::logAction("Button", "Rate");
    ZarvoAnalytics::logEvent("custom");
    ZarvoAnalytics::addEvent("key", "value");
    // The same key with an int instead of a text selects the other overload. Both go to
    // addToBundle, and only the signature tells them apart.
    ZarvoAnalytics::addEvent("key", 7);
    const auto calls = javaCalls();
    // Also protects the loop below, which runs over the recorded calls and would read past the
    // five expected rows if there were more.
    ASSERT_EQ(calls.size(), 5u);
    const char* expected[][2] = {{"logScreen", "(Ljava/lang/String;)V"},
                                 {"logEvent", "(Ljava/lang/String;Ljava/lang/String;)V"},
                                 {"logCustom", "(Ljava/lang/String;)V"},
                                 {"addToBundle", "(Ljava/lang/String;Ljava/lang/String;)V"},
                                 {"addToBundle", "(Ljava/lang/String;I)V"}};
    for (std::size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].str("class"), java_classes::kFirebase);
        EXPECT_EQ(calls[i].str("method"), expected[i][0]);
        EXPECT_EQ(calls[i].str("sig"), expected[i][1]);
    }
}

// A missing analytics class costs one log line and nothing else: the call returns normally, and
// the checks after it are reached.
TEST_F(DeviceBridgeTest, MissingAnalyticsWrapperLogsAndCarriesOn) {
    StandinJava::instance().removeClass(java_classes::kFirebase);
    ZarvoAnalytics::logScreen("SceneMenu");
    const auto errors = errorLines();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], missingMethodLine(java_classes::kFirebase, "logScreen",
                                           "(Ljava/lang/String;)V"));
}

}  // namespace
