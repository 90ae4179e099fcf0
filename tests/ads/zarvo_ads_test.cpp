// The ad helper: its routing over the ad-service ids, the first-interstitial
// rule, the banner flag and its callbacks, and the exported native functions.
#include "ads/zarvo_ads.h"

#include <gtest/gtest.h>
#include <jni.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "ads_fixture.h"
#include "engine/java/standin_java.h"

extern "C" {
#define MEVI_DECLARE(wrapper, method) \
    JNIEXPORT void JNICALL Java_com_zarvoworks_library_##wrapper##_##method(JNIEnv*, jclass);
// The macro pastes both names into the symbol that JNI looks up, so this line declares
// Java_com_zarvoworks_library_AdMobInterstitialAdsWrapper_onInterstitialShown. The extern "C"
// block keeps C++ name mangling away, so that the symbol matches. A callback has to be declared
// here before kExported can take its address.
MEVI_DECLARE(AdMobInterstitialAdsWrapper, onInterstitialShown)
MEVI_DECLARE(VmaxInterstitialWrapper, onInterstitialShown)
MEVI_DECLARE(ChartboostWrapper, onInterstitialShown)
MEVI_DECLARE(InmobiInterstitialAdsWrapper, onInterstitialShown)
MEVI_DECLARE(KidozInterstitialAdsWrapper, onInterstitialShown)
MEVI_DECLARE(AmazonInterstitialAdsWrapper, onAmazonInterstitialShown)
MEVI_DECLARE(AdMobInterstitialAdsWrapper, onInterstitialDismissed)
MEVI_DECLARE(VmaxInterstitialWrapper, onInterstitialDismissed)
MEVI_DECLARE(ChartboostWrapper, onInterstitialDismissed)
MEVI_DECLARE(InmobiInterstitialAdsWrapper, onInterstitialDismissed)
MEVI_DECLARE(KidozInterstitialAdsWrapper, onInterstitialDismissed)
MEVI_DECLARE(AmazonInterstitialAdsWrapper, onAmazonInterstitialDismissed)
MEVI_DECLARE(AdMobBannerWrapper, onBannerLoaded)
MEVI_DECLARE(InmobiBannerAdsWrapper, onBannerLoaded)
MEVI_DECLARE(KidozBannerWrapper, onBannerLoaded)
MEVI_DECLARE(AdMobBannerWrapper, onBannerNotLoaded)
MEVI_DECLARE(InmobiBannerAdsWrapper, onBannerNotLoaded)
MEVI_DECLARE(KidozBannerWrapper, onBannerNotLoaded)
#undef MEVI_DECLARE
}

namespace {

using host::JavaPartStandin;

// The ad wrappers' package: calls read as "Wrapper.method" below.
constexpr const char* kLibraryPackage = "com/zarvoworks/library/";

// Adds to the shared fixture a compact view of the wrapper calls and a short way to plant a
// readiness answer.
class ZarvoAdsTest : public ads_testing::AdsTest {
protected:
    // "Wrapper.method(args)" for every call into an ad wrapper, in order.
    static std::vector<std::string> adCalls() {
        // Reads without clearing: the list grows over a test until the recorder is cleared, and
        // some tests count on that.
        std::vector<std::string> calls;
        const std::string prefix = kLibraryPackage;
        for (const auto& e : events("java")) {
            const std::string cls = e.str("class");
            // Searching backwards from position 0 can match only at the very start, so this is a
            // "starts with" test. Java calls to classes outside the ad package are left out.
            if (cls.rfind(prefix, 0) != 0) continue;
            // For example, class com/zarvoworks/library/AdMobBannerWrapper with method hideBanner
            // and signature ()V becomes "AdMobBannerWrapper.hideBanner ()V".
            std::string call = cls.substr(prefix.size()) + "." + e.str("method") + " " + e.str("sig");
            const engine::TraceValue* args = e.find("args");
            // An empty argument list is left off, so a call without arguments ends at its
            // signature; a call with one true argument ends in " [true]".
            if (args && !args->asArray().empty()) call += " " + args->toJson();
            calls.push_back(call);
        }
        return calls;
    }
    // The answer is registered for the signature ()Z, so it suits methods that take nothing and
    // return a boolean. The wrapper is given by its bare name, as in the expected strings.
    static void answerTruth(const char* wrapper, const char* method, bool value) {
        engine::StandinJava::instance().answer(std::string(kLibraryPackage) + wrapper, method, "()Z",
                                               engine::StandinValue::boolean(value));
    }
};

// One row of the table: with this service id, the call must produce exactly these Java calls in
// this order. An empty list means that no wrapper may be called; the operation's name serves the
// failure message.
struct Route {
    const char* operation;
    int id;
    std::function<void()> call;
    std::vector<std::string> javaCalls;
};

// The routing table, id by id; id 4 stands for every id outside 0 to 3.
std::vector<Route> routes() {
    // The lambdas drop any return value, because the table checks the calls made and not the
    // answers given.
    auto hide = [] { ZarvoAds::hideBanner(); };
    auto top = [] { ZarvoAds::setBannerToTop(); };
    auto bottom = [] { ZarvoAds::setBannerToBottom(); };
    auto backdrop = [] { ZarvoAds::setBannerBackdropVisible(true); };
    auto bannerReady = [] { ZarvoAds::isBannerReady(); };
    auto ready = [] { ZarvoAds::isInterstitialReady(); };
    auto show = [] { ZarvoAds::showInterstitial(false); };
    auto triggered = [] { ZarvoAds::showTriggeredAds(); };
    // No answers are planted for these rows. That is why id 3 goes on to Kidoz: AdMob is asked
    // first and is not ready, so the readiness row expects two questions and the show row a
    // question followed by a Kidoz show.
    return {
        {"hideBanner", 0, hide, {"AdMobBannerWrapper.hideBanner ()V"}},
        {"hideBanner", 1, hide, {"VmaxBannerWrapperNoAPI.hideBanner ()V"}},
        {"hideBanner", 2, hide, {"KidozBannerWrapper.hideBanner ()V"}},
        {"hideBanner", 3, hide, {"AdMobBannerWrapper.hideBanner ()V"}},
        {"hideBanner", 4, hide, {}},
        {"setBannerToTop", 1, top, {"VmaxBannerWrapperNoAPI.changeBannerToTop ()V"}},
        {"setBannerToBottom", 2, bottom, {"KidozBannerWrapper.changeBannerToBottom ()V"}},
        {"setBannerBackdropVisible", 0, backdrop, {"AdMobBannerWrapper.setBackdropVisibility (Z)V [true]"}},
        {"setBannerBackdropVisible", 1, backdrop, {}},
        {"setBannerBackdropVisible", 2, backdrop, {"KidozBannerWrapper.setBackdropVisibility (Z)V [true]"}},
        {"isBannerReady", 1, bannerReady, {}},
        {"isBannerReady", 3, bannerReady, {"AdMobBannerWrapper.isBannerReady ()Z"}},
        {"isInterstitialReady", 0, ready, {"AdMobInterstitialAdsWrapper.isInterstitialReady ()Z"}},
        {"isInterstitialReady", 1, ready, {"VmaxInterstitialWrapper.isInterstitialReady ()Z"}},
        {"isInterstitialReady", 2, ready, {"KidozInterstitialAdsWrapper.isInterstitialReady ()Z"}},
        {"isInterstitialReady", 3, ready,
         {"AdMobInterstitialAdsWrapper.isInterstitialReady ()Z", "KidozInterstitialAdsWrapper.isInterstitialReady ()Z"}},
        {"isInterstitialReady", 4, ready, {}},
        {"showInterstitial", 0, show, {"AdMobInterstitialAdsWrapper.showInterstitialAds (Z)V [false]"}},
        {"showInterstitial", 1, show, {"VmaxInterstitialWrapper.showInterstitial ()V"}},
        {"showInterstitial", 2, show, {"KidozInterstitialAdsWrapper.showInterstitialAds (Z)V [false]"}},
        {"showInterstitial", 3, show,
         {"AdMobInterstitialAdsWrapper.isInterstitialReady ()Z",
          "KidozInterstitialAdsWrapper.showInterstitialAds (Z)V [false]"}},
        {"showInterstitial", 4, show, {}},
        {"showTriggeredAds", 2, triggered, {"AdMobTriggeredAdsWrapper.showTriggeredAds ()V"}},
    };
}

TEST_F(ZarvoAdsTest, EachOperationCallsTheWrapperItsServiceIdRoutesTo) {
    for (const Route& route : routes()) {
        // Rows share the static state, so each starts afresh. The id and the flag are set after
        // this call so that the restore cannot overwrite them.
        ZarvoAds::restoreStartState();
        // With the flag still set, the showInterstitial rows would use up the first request and
        // record no call.
        ZarvoAds::_isFirstAd = false;  // past the run's first request
        ZarvoAds::_AdServiceID = route.id;
        // Cleared right before the call, so that the comparison sees this row's calls alone.
        engine::Recorder::instance().clear();
        route.call();
        EXPECT_EQ(adCalls(), route.javaCalls) << route.operation << " with id " << route.id;
    }
}

TEST_F(ZarvoAdsTest, TheFirstInterstitialRequestOfARunShowsNothing) {
    EXPECT_FALSE(ZarvoAds::isInterstitialReady());
    EXPECT_TRUE(ZarvoAds::_isFirstAd);  // asking leaves the flag alone
    engine::Recorder::instance().clear();
    // This request is swallowed but uses up the flag, so the next one goes through.
    ZarvoAds::showInterstitial(false);
    EXPECT_TRUE(adCalls().empty());
    EXPECT_FALSE(ZarvoAds::_isFirstAd);
    ZarvoAds::showInterstitial(true);
    // Nothing was cleared between the two requests, so a single entry also confirms that the first
    // made no call. The argument true is handed on to Java.
    EXPECT_EQ(adCalls(), std::vector<std::string>{"AdMobInterstitialAdsWrapper.showInterstitialAds (Z)V [true]"});
}

TEST_F(ZarvoAdsTest, IdThreeFallsBackToKidozWhenAdMobIsNotReady) {
    ZarvoAds::_AdServiceID = 3;
    ZarvoAds::_isFirstAd = false;
    // AdMob has no planted answer yet and counts as not ready, so the true below can come only
    // from Kidoz.
    answerTruth("KidozInterstitialAdsWrapper", "isInterstitialReady", true);
    EXPECT_TRUE(ZarvoAds::isInterstitialReady());
    answerTruth("AdMobInterstitialAdsWrapper", "isInterstitialReady", true);
    engine::Recorder::instance().clear();
    EXPECT_TRUE(ZarvoAds::isInterstitialReady());
    ZarvoAds::showInterstitial(true);
    // Once AdMob is ready, Kidoz is not asked at all. The first entry comes from
    // isInterstitialReady; the other two come from showInterstitial, which asks again for itself
    // before it shows.
    EXPECT_EQ(adCalls(), (std::vector<std::string>{"AdMobInterstitialAdsWrapper.isInterstitialReady ()Z",
                                                   "AdMobInterstitialAdsWrapper.isInterstitialReady ()Z",
                                                   "AdMobInterstitialAdsWrapper.showInterstitialAds (Z)V [true]"}));
}

TEST_F(ZarvoAdsTest, AMissingJavaMethodIsReportedAndAnswersFalse) {
    // Removing the whole class makes both the readiness question and the show call fail to find
    // their method.
    engine::StandinJava::instance().removeClass(std::string(kLibraryPackage) + "AdMobInterstitialAdsWrapper");
    ZarvoAds::_isFirstAd = false;
    EXPECT_FALSE(ZarvoAds::isInterstitialReady());
    ZarvoAds::showInterstitial(true);
    const auto lines = logTexts("JavaBridge");
    // An ASSERT, because the checks below index both lines and must not run on a shorter list. One
    // line is expected from each of the two failed calls.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("AdMobInterstitialAdsWrapper, method name: isInterstitialReady, signature: ()Z"),
              std::string::npos);
    EXPECT_NE(lines[1].find("method name: showInterstitialAds, signature: (Z)V"), std::string::npos);
}

TEST_F(ZarvoAdsTest, ShowBannerHidesFirstThenAllowsAndShows) {
    ZarvoAds::showBanner();
    // The hide inside showBanner comes before the flag is raised; in the other order, the flag
    // would end up false, as hideBanner lowers it.
    EXPECT_EQ(adCalls(), (std::vector<std::string>{"AdMobBannerWrapper.hideBanner ()V",
                                                   "AdMobBannerWrapper.showBanner ()V"}));
    EXPECT_TRUE(ZarvoAds::_allowBanner);
    ZarvoAds::hideBanner();
    EXPECT_FALSE(ZarvoAds::_allowBanner);
    // Flags change even where the id makes no call.
    ZarvoAds::_AdServiceID = 9;
    // The flag is false here from the hideBanner above, so the check below shows that this call
    // raised it, although id 9 has no route.
    ZarvoAds::showBanner();
    EXPECT_TRUE(ZarvoAds::_allowBanner);
}

TEST_F(ZarvoAdsTest, CrossInterstitialShowsOnEverySecondRequest) {
    std::vector<std::size_t> callsAfter;
    for (int i = 0; i < 4; ++i) {
        ZarvoAds::showCrossInterstitial();
        // Stores the running total, not the calls of one request. Totals of 0, 1, 1, 2 therefore
        // mean that the second and fourth requests showed something.
        callsAfter.push_back(adCalls().size());
    }
    EXPECT_EQ(callsAfter, (std::vector<std::size_t>{0, 1, 1, 2}));
    // The counter counts requests, shown or not, and is not set back after a show.
    EXPECT_EQ(ZarvoAds::_crossInterstitialCounter, 4);
}

TEST_F(ZarvoAdsTest, VideoRequestsMakeOneRequestEach) {
    ZarvoAds::_isFirstAd = false;
    ZarvoAds::showInterstitialVideo();  // id 0, nothing ready: one interstitial request
    EXPECT_EQ(adCalls(), (std::vector<std::string>{"AdMobInterstitialAdsWrapper.isInterstitialReady ()Z",
                                                   "AdMobInterstitialAdsWrapper.showInterstitialAds (Z)V [true]"}));
    // Id 1 has a video wrapper of its own: when that reports a video available, the video is shown
    // and no interstitial is requested.
    ZarvoAds::_AdServiceID = 1;
    answerTruth("VmaxInterstitialVideoWrapper", "isInterstitialVideoAvailable", true);
    engine::Recorder::instance().clear();
    ZarvoAds::showInterstitialVideo();
    EXPECT_EQ(adCalls(), (std::vector<std::string>{"VmaxInterstitialVideoWrapper.isInterstitialVideoAvailable ()Z",
                                                   "VmaxInterstitialVideoWrapper.showInterstitialVideo ()V"}));
}

using NativeCallback = void (*)(JNIEnv*, jclass);

// A callback with its label for failure messages; banner marks those expected to hide an unwanted
// banner.
struct ExportedCallback {
    const char* name;
    NativeCallback function;
    bool banner;
};

// Builds the label and the function address from the same two names, so they cannot drift apart.
// The label reads like "AdMobBannerWrapper_onBannerLoaded".
#define MEVI_EXPORTED(wrapper, method, banner) \
    {#wrapper "_" #method, &Java_com_zarvoworks_library_##wrapper##_##method, banner}
// Taking each address also makes the link fail if one of these functions is not defined. A new
// callback needs a declaration above and a row here.
const ExportedCallback kExported[] = {
    MEVI_EXPORTED(AdMobInterstitialAdsWrapper, onInterstitialShown, false),
    MEVI_EXPORTED(VmaxInterstitialWrapper, onInterstitialShown, false),
    MEVI_EXPORTED(ChartboostWrapper, onInterstitialShown, false),
    MEVI_EXPORTED(InmobiInterstitialAdsWrapper, onInterstitialShown, false),
    MEVI_EXPORTED(KidozInterstitialAdsWrapper, onInterstitialShown, false),
    MEVI_EXPORTED(AmazonInterstitialAdsWrapper, onAmazonInterstitialShown, false),
    MEVI_EXPORTED(AdMobInterstitialAdsWrapper, onInterstitialDismissed, false),
    MEVI_EXPORTED(VmaxInterstitialWrapper, onInterstitialDismissed, false),
    MEVI_EXPORTED(ChartboostWrapper, onInterstitialDismissed, false),
    MEVI_EXPORTED(InmobiInterstitialAdsWrapper, onInterstitialDismissed, false),
    MEVI_EXPORTED(KidozInterstitialAdsWrapper, onInterstitialDismissed, false),
    MEVI_EXPORTED(AmazonInterstitialAdsWrapper, onAmazonInterstitialDismissed, false),
    MEVI_EXPORTED(AdMobBannerWrapper, onBannerLoaded, true),
    MEVI_EXPORTED(InmobiBannerAdsWrapper, onBannerLoaded, true),
    MEVI_EXPORTED(KidozBannerWrapper, onBannerLoaded, true),
    MEVI_EXPORTED(AdMobBannerWrapper, onBannerNotLoaded, true),
    MEVI_EXPORTED(InmobiBannerAdsWrapper, onBannerNotLoaded, true),
    MEVI_EXPORTED(KidozBannerWrapper, onBannerNotLoaded, true),
};
#undef MEVI_EXPORTED

// A late banner callback hides the banner again while banners are not
// wanted; the interstitial callbacks do nothing at all.
TEST_F(ZarvoAdsTest, ExportedCallbacksHideAnUnwantedBannerAndNothingElse) {
    for (const ExportedCallback& callback : kExported) {
        for (bool wanted : {false, true}) {
            wanted ? ZarvoAds::showBanner() : ZarvoAds::hideBanner();
            // showBanner and hideBanner make wrapper calls themselves; these must be gone before
            // the callback runs.
            engine::Recorder::instance().clear();
            // Both JNI arguments are null, so this test relies on the callbacks not using them.
            callback.function(nullptr, nullptr);
            // The expected call names AdMobBannerWrapper even for the Inmobi and Kidoz callbacks:
            // the hide follows the current service id, not the wrapper that called back. It is
            // expected for "not loaded" as well as "loaded".
            const std::vector<std::string> expected =
                callback.banner && !wanted ? std::vector<std::string>{"AdMobBannerWrapper.hideBanner ()V"}
                                           : std::vector<std::string>{};
            EXPECT_EQ(adCalls(), expected) << callback.name << (wanted ? " while wanted" : " while not wanted");
            EXPECT_EQ(ZarvoAds::_allowBanner, wanted) << callback.name;
        }
    }
}

// The Java part calls back on its own threads while the screens show and
// hide the banner on the main thread (the ThreadSanitizer build checks this).
TEST_F(ZarvoAdsTest, BannerCallbacksFromJavaThreadsRaceWithNothing) {
    // Holds the threads back until all four exist, so that their callbacks overlap with the main
    // thread's loop.
    std::atomic<bool> go{false};
    std::vector<std::thread> javaThreads;
    for (int t = 0; t < 4; ++t) {
        // t is copied because the loop changes it while threads are starting; go can be a
        // reference because the threads are joined before it goes out of scope.
        javaThreads.emplace_back([&go, t] {
            while (!go.load()) std::this_thread::yield();
            // Threads 1 and 3 report a loaded AdMob banner, 0 and 2 a Kidoz banner that did not
            // load, which makes 800 callbacks in all.
            for (int i = 0; i < 200; ++i) {
                (t % 2 ? Java_com_zarvoworks_library_AdMobBannerWrapper_onBannerLoaded
                       : Java_com_zarvoworks_library_KidozBannerWrapper_onBannerNotLoaded)(nullptr, nullptr);
            }
        });
    }
    go.store(true);
    // Even rounds hide and odd rounds show, so the last round, 199, is a show. An odd number of
    // rounds would end on a hide and break the final check.
    for (int i = 0; i < 200; ++i) i % 2 ? ZarvoAds::showBanner() : ZarvoAds::hideBanner();
    // Joining comes before the flag is read and is required anyway: destroying a std::thread that
    // is still joinable ends the program.
    for (std::thread& thread : javaThreads) thread.join();
    // The recorded calls are not compared, since their number depends on how the threads
    // interleave; the flag does not, because the callbacks leave it alone.
    EXPECT_TRUE(ZarvoAds::_allowBanner);  // the last screen call was a show
}

}  // namespace
