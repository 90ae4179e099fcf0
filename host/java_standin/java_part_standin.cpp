#include "host/java_standin/java_part_standin.h"

#include <curl/curl.h>

#include "engine/java/java_bridge.h"
#include "engine/network/network_service.h"

namespace host {

using engine::StandinJava;
using engine::StandinValue;
using namespace java_classes;

namespace {
constexpr const char* kVoid = "()V";
constexpr const char* kTruth = "()Z";
constexpr const char* kText = "()Ljava/lang/String;";
constexpr const char* kTextToVoid = "(Ljava/lang/String;)V";
constexpr const char* kTwoTextsToVoid = "(Ljava/lang/String;Ljava/lang/String;)V";
constexpr const char* kTruthToVoid = "(Z)V";
}  // namespace

// The table is a function-local static, built on the first call and then shared, so the returned
// reference stays valid until the program exits.
const std::vector<JavaPartStandin::DefaultMethod>& JavaPartStandin::defaults() {
    using J = JavaPartStandin;
    // A row is class path, name, signature and answer. The name alone is not a key: addToBundle
    // has two rows under kFirebase, one taking two texts and one taking a text and an int. A
    // method added to a Java wrapper needs its own row here to have a default answer.
    static const std::vector<DefaultMethod> table = {
        // Device wrapper.
        {kDeviceWrapper, "getPackageName", kText, StandinValue::text(kPackageName)},
        {kDeviceWrapper, "hasInternetAccess", kTruth, StandinValue::boolean(false)},
        {kDeviceWrapper, "getStringFromURL", "(Ljava/lang/String;)Ljava/lang/String;", StandinValue::text("")},
        {kDeviceWrapper, "isTablet", kTruth, StandinValue::boolean(false)},
        {kDeviceWrapper, "showRate", kVoid, StandinValue::none()},
        {kDeviceWrapper, "showMore", kVoid, StandinValue::none()},
        {kDeviceWrapper, "showMail", kVoid, StandinValue::none()},
        {kDeviceWrapper, "openOtherApp", kTextToVoid, StandinValue::none()},
        {kDeviceWrapper, "getUUID", kText, StandinValue::text(kDeviceId)},
        {kDeviceWrapper, "getCountry", kText, StandinValue::text(kCountry)},
        {kDeviceWrapper, "showToast", "(Ljava/lang/String;I)V", StandinValue::none()},
        {kDeviceWrapper, "copyFileToSD", kTwoTextsToVoid, StandinValue::none()},
        {kDeviceWrapper, "isAppInstalled", "(Ljava/lang/String;)Z", StandinValue::boolean(false)},
        {kDeviceWrapper, "showLoadingDialog", kTwoTextsToVoid, StandinValue::none()},
        {kDeviceWrapper, "hideLoadingDialog", kVoid, StandinValue::none()},
        {kDeviceWrapper, "getVersionSDK", "()I", StandinValue::integer(J::kSdkVersion)},
        {kDeviceWrapper, "getAvailableMemory", "()F", StandinValue::real(J::kAvailableMemory)},
        {kDeviceWrapper, "getDeviceCapabilityCode", "()I", StandinValue::integer(J::kDeviceCapabilityCode)},
        {kDeviceWrapper, "showDialogUpdate", kTruthToVoid, StandinValue::none()},
        {kDeviceWrapper, "exit", kVoid, StandinValue::none()},
        // Analytics wrappers.
        {kFirebase, "logScreen", kTextToVoid, StandinValue::none()},
        {kFirebase, "logEvent", kTwoTextsToVoid, StandinValue::none()},
        {kFirebase, "logCustom", kTextToVoid, StandinValue::none()},
        {kFirebase, "addToBundle", kTwoTextsToVoid, StandinValue::none()},
        {kFirebase, "addToBundle", "(Ljava/lang/String;I)V", StandinValue::none()},
        {kAnalytics, "logScreen", kTextToVoid, StandinValue::none()},
        {kAnalytics, "logEvent", kTwoTextsToVoid, StandinValue::none()},
        // Banners: none ever loads.
        {kAdMobBanner, "showBanner", kVoid, StandinValue::none()},
        {kAdMobBanner, "hideBanner", kVoid, StandinValue::none()},
        {kAdMobBanner, "changeBannerToTop", kVoid, StandinValue::none()},
        {kAdMobBanner, "changeBannerToBottom", kVoid, StandinValue::none()},
        {kAdMobBanner, "setBackdropVisibility", kTruthToVoid, StandinValue::none()},
        {kAdMobBanner, "isBannerReady", kTruth, StandinValue::boolean(false)},
        {kVmaxBanner, "showBanner", kVoid, StandinValue::none()},
        {kVmaxBanner, "hideBanner", kVoid, StandinValue::none()},
        {kVmaxBanner, "changeBannerToTop", kVoid, StandinValue::none()},
        {kVmaxBanner, "changeBannerToBottom", kVoid, StandinValue::none()},
        {kKidozBanner, "showBanner", kVoid, StandinValue::none()},
        {kKidozBanner, "hideBanner", kVoid, StandinValue::none()},
        {kKidozBanner, "changeBannerToTop", kVoid, StandinValue::none()},
        {kKidozBanner, "changeBannerToBottom", kVoid, StandinValue::none()},
        {kKidozBanner, "setBackdropVisibility", kTruthToVoid, StandinValue::none()},
        {kKidozBanner, "isBannerReady", kTruth, StandinValue::boolean(false)},
        // Interstitials and videos: none is ever ready. The AdMob wrapper has
        // only the one-truth-value form of showInterstitialAds.
        {kAdMobInterstitial, "isInterstitialReady", kTruth, StandinValue::boolean(false)},
        {kAdMobInterstitial, "showInterstitialAds", kTruthToVoid, StandinValue::none()},
        {kVmaxInterstitial, "isInterstitialReady", kTruth, StandinValue::boolean(false)},
        {kVmaxInterstitial, "showInterstitial", kVoid, StandinValue::none()},
        {kVmaxInterstitial, "showInterstitialMust", kVoid, StandinValue::none()},
        {kKidozInterstitial, "isInterstitialReady", kTruth, StandinValue::boolean(false)},
        {kKidozInterstitial, "showInterstitialAds", kTruthToVoid, StandinValue::none()},
        {kAdMobTriggered, "isTriggeredAdsReady", kTruth, StandinValue::boolean(false)},
        {kAdMobTriggered, "showTriggeredAds", kVoid, StandinValue::none()},
        {kVmaxInterstitialVideo, "isInterstitialVideoAvailable", kTruth, StandinValue::boolean(false)},
        {kVmaxInterstitialVideo, "showInterstitialVideo", kVoid, StandinValue::none()},
        {kAdMobRewardedVideo, "isRewardedVideoLoaded", kTruth, StandinValue::boolean(false)},
        {kAdMobRewardedVideo, "showRewardedVideo", kVoid, StandinValue::none()},
        {kChartboost, "showCrossInterstitial", kVoid, StandinValue::none()},
        {kChartboost, "showInterstitialID", kVoid, StandinValue::none()},
        {kChartboost, "showInterstitialEN", kVoid, StandinValue::none()},
        // Sign-in, game services, notifications, sharing: nobody signed in.
        {kFacebook, "login", kVoid, StandinValue::none()},
        {kGameServices, "getSignedInGPGS", kTruth, StandinValue::boolean(false)},
        {kGameServices, "getLeaderboardGPGS", kVoid, StandinValue::none()},
        {kGameServices, "submitScoreGPGS", "(ILjava/lang/String;)V", StandinValue::none()},
        {kGameServices, "getPlayerNameGPGS", kText, StandinValue::text("")},
        {kGameServices, "isScoreLoaded", "(Ljava/lang/String;)Z", StandinValue::boolean(false)},
        {kGameServices, "getScore", "(Ljava/lang/String;)I", StandinValue::integer(0)},
        {kNotifications, "clearAllNotification", kVoid, StandinValue::none()},
        {kNotifications, "updateNotification", "(ILjava/lang/String;Ljava/lang/String;)V", StandinValue::none()},
        {kSharing, "share", kVoid, StandinValue::none()},
    };
    return table;
}

// Can be called repeatedly, for example between tests, and ends in the same state each time
// whatever was scripted before.
void JavaPartStandin::install() {
    StandinJava& java = StandinJava::instance();
    // Writing the defaults over the old answers would not be enough: a method that a test defined
    // outside the table would survive without this.
    java.clear();
    for (const DefaultMethod& method : defaults()) {
        java.answer(method.classPath, method.name, method.signature, method.answer);
    }
    // The bridge is switched last, when the table is complete, so a call made through it finds its
    // answer.
    engine::JavaBridge::setJavaVM(java.javaVM());
}

// Touches the AdMob interstitial only; the Vmax and Kidoz ones keep answering false. A later
// setOnline() overwrites this answer.
void JavaPartStandin::setInterstitialReady(bool ready) {
    StandinJava::instance().answer(kAdMobInterstitial, "isInterstitialReady", kTruth, StandinValue::boolean(ready));
}

// Changes only what the check reports. getStringFromURL keeps its current answer, so a test can
// pair a positive check with an empty download.
void JavaPartStandin::setInternetAccess(bool available) {
    StandinJava::instance().answer(kDeviceWrapper, "hasInternetAccess", kTruth, StandinValue::boolean(available));
}

// Shares its key with setOnline(), so whichever runs last decides: called after setOnline(true),
// it replaces the real fetch with this fixed text.
void JavaPartStandin::setStringFromURL(const std::string& text) {
    StandinJava::instance().answer(kDeviceWrapper, "getStringFromURL", "(Ljava/lang/String;)Ljava/lang/String;",
                                   StandinValue::text(text));
}

// Replaces the kPackageName default until the next install().
void JavaPartStandin::setPackageName(const std::string& packageName) {
    StandinJava::instance().answer(kDeviceWrapper, "getPackageName", kText, StandinValue::text(packageName));
}

namespace {

// Carries the state of one transfer between fetchText() and its write callback. The limit must be
// set before the transfer starts, since at the initial 0 the first byte would already count as too
// much.
struct FetchBuffer {
    std::string body;
    std::size_t limit = 0;
    bool tooLarge = false;
};

// The write callback libcurl calls for each piece of the body. Returning a number other than the
// bytes offered makes libcurl abort the transfer with a write error. With a limit of 10 and 8
// bytes held, a piece of 2 fits exactly, while a piece of 3 sets tooLarge and stops.
std::size_t appendBody(char* data, std::size_t size, std::size_t count, void* user) {
    FetchBuffer& buffer = *static_cast<FetchBuffer*>(user);
    const std::size_t bytes = size * count;
    if (buffer.body.size() + bytes > buffer.limit) {
        buffer.tooLarge = true;
        return 0;  // ends the transfer
    }
    // The data is not null-terminated and may contain zero bytes, so the length is passed along.
    buffer.body.append(data, bytes);
    return bytes;
}

}  // namespace

// Every failure gives empty text, so a caller cannot tell it from a successful answer with an
// empty body.
std::string JavaPartStandin::fetchText(const std::string& url) {
    // One local copy is used throughout, so the whole fetch works with a single set of limits and
    // timeouts.
    const engine::NetworkSettings settings = engine::NetworkService::instance().getSettings();
    // Decided before a curl handle exists, so this return has nothing to release and no connection
    // is tried.
    if (settings.offline || !engine::isFetchableAddress(url)) return std::string();
    CURL* easy = curl_easy_init();
    if (!easy) return std::string();
    FetchBuffer buffer;
    buffer.limit = settings.replyLimits.adReply;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects have their own protocol list. The address check above sees only the first address,
    // so this keeps a redirect from leading to another scheme.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // curl_easy_setopt is variadic and reads these options as long, hence the L on the numbers.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    // A sixth redirect makes the transfer fail, which ends as empty text.
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    // Keeps libcurl from using signals for its timeouts, which matters in a program with several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, settings.connectTimeoutMs);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, settings.totalTimeoutMs);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, appendBody);
    // The buffer is a local; that works because curl_easy_perform returns only when the transfer
    // is over.
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &buffer);
    const CURLcode code = curl_easy_perform(easy);
    // Stays 0 when no HTTP response arrived, which the range check below refuses.
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    // The status has to be read before this, as the handle is gone afterwards.
    curl_easy_cleanup(easy);
    // A completed transfer is not enough, because libcurl reports CURLE_OK for a 404 as well. A
    // 204 passes and gives its empty body.
    if (code != CURLE_OK || buffer.tooLarge || status < 200 || status > 299) return std::string();
    return buffer.body;
}

// Sets four answers together: the internet check, the AdMob interstitial, the AdMob banner and
// getStringFromURL. The other networks keep their answers, and single answers scripted earlier for
// these four are lost.
void JavaPartStandin::setOnline(bool online) {
    StandinJava& java = StandinJava::instance();
    setInternetAccess(online);
    java.answer(kAdMobInterstitial, "isInterstitialReady", kTruth, StandinValue::boolean(online));
    java.answer(kAdMobBanner, "isBannerReady", kTruth, StandinValue::boolean(online));
    const char* const signature = "(Ljava/lang/String;)Ljava/lang/String;";
    // Defined as a function rather than a fixed answer, so the fetch happens at each call, with
    // the address taken from the call's first argument.
    if (online) {
        java.defineMethod(kDeviceWrapper, "getStringFromURL", signature,
                          [](engine::StandinCall& call) { return StandinValue::text(fetchText(call.text(0))); });
    } else {
        // Also removes the fetching function that an earlier setOnline(true) left under this key.
        java.answer(kDeviceWrapper, "getStringFromURL", signature, StandinValue::text(""));
    }
}

// Only the answer to isTablet changes; the capability code and memory figures stay at their
// defaults.
void JavaPartStandin::setTablet(bool tablet) {
    StandinJava::instance().answer(kDeviceWrapper, "isTablet", kTruth, StandinValue::boolean(tablet));
}

}  // namespace host
