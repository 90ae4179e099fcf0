/*
 * Runs the native-ad client as a chain of steps over one shared ClientState. The timer starts a
 * request, the reply file is checked and parsed, the icon is downloaded, and only an acceptable
 * icon turns the readers from the offline advertisement to the online one. Each end of the chain
 * goes through settleLocked, which lets the timer count towards the next refresh. Functions ending
 * in Locked expect the caller to hold the client lock, while the public ones take it themselves
 * and so must be called without it. Downloads share one downloader, and a serial number tells
 * current handlers from stale ones.
 */
#include "ads/native_ads.h"

#include <cstdio>

#include "ads/native_ads_reply.h"
#include "ads/native_ads_state.h"
#include "ads/native_ads_timer.h"
#include "core/app_config.h"
#include "core/global_var.h"
#include "core/zarvo_analytics.h"
#include "engine/base/log.h"
#include "engine/network/http_client.h"
#include "engine/network/web_address.h"
#include "engine/platform/application.h"
#include "engine/platform/file_utils.h"
#include "engine/resources/image_header.h"
#include "engine/scene/sprite.h"

namespace web_address = engine::web_address;

namespace native_ads {

// Allocated once and never deleted, so the timer thread or the network worker cannot meet a
// destroyed state while the process exits.
ClientState& clientState() {
    static ClientState* state = new ClientState();
    return *state;
}

namespace {

const char* const kLogTag = "NativeAds";
const char* const kAdFile = "ad.json";
const char* const kLocationFile = "location.json";
// Held as the location after a reply with missing keys. It is longer than two characters, so
// onIcon does not ask for the location again, and it never equals a country name in isIndonesia.
const char* const kIgnoreLocation = "IGNORE_LOCATION";
// A held reply this short holds no advertisement.
constexpr std::size_t kShortestReply = 14;
// The ribbon shows the icon at a third of its size or less: a larger icon is
// refused before it is decoded.
constexpr int kMostIconPixelsASide = 2048;

using Lock = std::unique_lock<std::mutex>;

void note(engine::LogPriority priority, const std::string& text) { engine::androidLogText(priority, kLogTag, text); }

// Gives the full path for reading, checking and deleting. Downloads are started with the bare name
// instead.
std::string inWritable(const std::string& name) {
    return engine::FileUtils::getInstance()->getWritablePath() + name;
}

// Number 3 gives adicon3.png. The longest int still fits the buffer.
std::string iconFileName(int number) {
    char name[32];
    std::snprintf(name, sizeof name, "adicon%d.png", number);
    return name;
}

// Leaves activeURL alone, so a ribbon already on screen keeps the address its tap opens.
void clearParsedLocked(ClientState& s) {
    s.parsedIconUrl.clear();
    s.parsedImpUrl.clear();
    s.parsedUrl.clear();
    s.parsedTitle.clear();
    s.parsedAdvertiserName.clear();
}

void resetLocked(ClientState& s) {
    clearParsedLocked(s);
    // The old downloader goes with its handlers; none of them starts afterwards.
    s.downloader = std::make_unique<engine::Downloader>();
    // A handler that has already started and is waiting for the lock cannot be called back. The
    // new number makes it return once it gets the lock.
    ++s.handlerSerial;
}

enum class Outcome { Online, Offline };

// A request settles: the next refresh counts from here, and an offline
// outcome gives up the impression of what was read.
void settleLocked(ClientState& s, Outcome outcome) {
    // Clearing onProgress is what allows another request, so each path that ends a request has to
    // come through here. Otherwise downloadAds keeps returning early and the timer never
    // refreshes.
    s.timer = 0;
    s.adsReady = true;
    s.onProgress = false;
    s.offlineMode = outcome == Outcome::Offline;
    if (outcome == Outcome::Offline) s.hasRegistered = true;
}

// downloadParseFailed with the lock held: the parsed values go too.
void failLocked(ClientState& s) {
    clearParsedLocked(s);
    settleLocked(s, Outcome::Offline);
}

// There is no downloader before the first reset or after restoreStartState. Making one here also
// clears the parsed values, so callers must not pass on references to them.
engine::Downloader& downloaderLocked(ClientState& s) {
    if (!s.downloader) resetLocked(s);
    return *s.downloader;
}

// Installs a download's two handlers, each of which runs only while they are
// still the ones in place, and starts its task, all under the lock.
template <typename OnSuccess, typename OnFailure>
void startDownloadLocked(ClientState& s, const std::string& url, const std::string& file, engine::ReplyKind kind,
                         OnSuccess onSuccess, OnFailure onFailure) {
    // Comes before the serial is taken, because making a downloader raises the number too. From 4,
    // the reset gives 5 and this download takes 6; in the other order the handlers would be stale
    // from the start.
    engine::Downloader& downloader = downloaderLocked(s);
    const unsigned long long serial = ++s.handlerSerial;
    // The downloader has one pair of handlers, so a new download replaces those of the one before,
    // whatever it was fetching. The handlers run without the lock and must take it before they
    // compare the serial.
    downloader.setOnFileTaskSuccess([serial, onSuccess](const engine::DownloadTask& task) { onSuccess(serial, task); });
    downloader.setOnTaskError([serial, onFailure](const engine::DownloadTask& task,
                                                  const engine::TransferFailure& failure) {
        onFailure(serial, task, failure);
    });
    // Relative to the writable folder, so the trace names the same file in every run.
    downloader.createDownloadFileTask(url, file, file, kind);
}

bool isCurrent(const ClientState& s, unsigned long long serial) { return s.handlerSerial == serial; }

// Does not look at hasRegistered; impressionOnceLocked is the caller that limits sending to once.
void registerImpressionLocked(ClientState& s) {
    if (s.offlineMode) return;
    if (!web_address::isWebAddress(s.parsedImpUrl)) {
        note(engine::LogPriority::Warn, std::string("the impression address \"") + s.parsedImpUrl + "\" is not http or https; not sent");
        return;
    }
    engine::HttpClient::getInstance().send({s.parsedImpUrl, "impression", nullptr});
}

std::string getUrlLocked(const ClientState& s) {
    // The package name is appended as it is, so the store address must end where the name belongs.
    if (s.offlineMode) return AppConfig::appStoreDetailsPage() + s.offlinePackage;
    return s.parsedUrl;
}

// --- download handlers (network worker) ---------------------------------------------

void onAdFile(unsigned long long serial) {
    ClientState& s = clientState();
    {
        Lock lock(s.mutex);
        if (!isCurrent(s, serial)) return;
        // Ends the early requests at the seventh tick (see timer). A file that arrives counts even
        // if its content then proves unreadable; from here on only the full refresh interval
        // starts requests.
        s.nativeLoaded = true;
    }
    const std::string fileText = engine::FileUtils::getInstance()->getStringFromFile(inWritable(kAdFile));
    std::string chosen;
    {
        Lock lock(s.mutex);
        // Asked a second time because the file was read without the lock, and a newer request may
        // have taken over meanwhile.
        if (!isCurrent(s, serial)) return;
        // The file wins over the reply held from the synchronous fetch. When the file is too
        // short, the held reply is used if it is long enough, and only when both are too short
        // does the request fail.
        if (fileText.size() > kShortestReply) {
            s.jsonData = fileText;
        } else if (s.jsonData.size() <= kShortestReply) {
            note(engine::LogPriority::Warn, "the ad reply is empty; showing the offline advertisement");
            failLocked(s);
            return;
        }
        chosen = s.jsonData;
    }
    // Works on the copy with the lock released, as both functions called from here take the lock
    // themselves.
    if (!hasItems(chosen)) {
        note(engine::LogPriority::Warn, "the ad reply is no JSON object with \"items\"; showing the offline advertisement");
        NativeAds::downloadParseFailed();
        return;
    }
    NativeAds::downloadParseSuccess();
}

void onAdFileFailed(unsigned long long serial, const engine::TransferFailure& failure) {
    ClientState& s = clientState();
    Lock lock(s.mutex);
    if (!isCurrent(s, serial)) return;
    note(engine::LogPriority::Info, std::string("the ad request failed (") + std::string(engine::networkErrorName(failure.error)) + "); showing the offline advertisement");
    // nativeLoaded stays as it was, so if no ad file has ever arrived, the next attempt comes
    // seven ticks later and not after the whole interval.
    failLocked(s);
}

void onIcon(unsigned long long serial, const engine::DownloadTask& task) {
    ClientState& s = clientState();
    // Only a picture the engine can show makes the advertisement go online.
    const engine::DownloadedPicture picture =
        engine::checkDownloadedPicture(inWritable(task.identifier), kMostIconPixelsASide);
    bool askLocation = false;
    {
        Lock lock(s.mutex);
        if (!isCurrent(s, serial)) return;
        if (!picture.acceptable) {
            note(engine::LogPriority::Warn, std::string("the icon \"") + task.requestURL + "\" " + picture.refusal + "; showing the offline advertisement");
            settleLocked(s, Outcome::Offline);  // the parsed values stay
            return;
        }
        settleLocked(s, Outcome::Online);
        // Under three characters means no country is known yet, for example because the lookup at
        // launch failed or was dropped by the first ad request.
        askLocation = s.location.size() < 3;
    }
    // Comes after settling, because the lookup takes over the downloader's handlers, and after the
    // lock's block, because downloadLocation locks again.
    if (askLocation) NativeAds::downloadLocation();
}

void onIconFailed(unsigned long long serial, const engine::TransferFailure& failure) {
    ClientState& s = clientState();
    Lock lock(s.mutex);
    if (!isCurrent(s, serial)) return;
    note(engine::LogPriority::Info, std::string("the icon download failed (") + std::string(engine::networkErrorName(failure.error)) + "); showing the offline advertisement");
    settleLocked(s, Outcome::Offline);  // the parsed values stay
}

void onLocation(unsigned long long serial) {
    const std::string text = engine::FileUtils::getInstance()->getStringFromFile(inWritable(kLocationFile));
    const GeoReply reply = readGeoReply(text);
    ClientState& s = clientState();
    Lock lock(s.mutex);
    if (!isCurrent(s, serial)) return;
    if (!reply.parsed) {
        note(engine::LogPriority::Warn, "the geo reply is no JSON object; the country stays unknown");
        // An empty location makes onIcon ask again after the next online advertisement.
        s.location.clear();
    } else {
        // A reply without a country is kept whole. It cannot equal a bare country name, and at
        // three characters or more it stops onIcon from repeating the lookup.
        s.location = reply.hasCountry ? reply.country : text;
    }
}

// Its own failure handler: a failed geo lookup leaves the advertisement as it is.
void onLocationFailed(unsigned long long serial, const engine::TransferFailure& failure) {
    ClientState& s = clientState();
    Lock lock(s.mutex);
    if (!isCurrent(s, serial)) return;
    note(engine::LogPriority::Info, std::string("the geo lookup failed (") + std::string(engine::networkErrorName(failure.error)) + "); the advertisement stays as it is");
}

}  // namespace

// Call this only while online. Offline nothing is sent, yet hasRegistered is set and the
// impression is used up. An address that is not http or https also counts as done, so its warning
// is not logged at each read.
void impressionOnceLocked(ClientState& s) {
    if (!s.hasRegistered) registerImpressionLocked(s);
    s.hasRegistered = true;
}

// With refreshTime 61, a timer at 10 is ready. At 61 with a request still running, it is ready
// only if an earlier outcome has settled since the last refresh began. Before the start both
// numbers are 0, so nothing is ready.
bool isReadyLocked(const ClientState& s) { return s.timer < s.refreshTime || s.adsReady; }

}  // namespace native_ads

using native_ads::ClientState;
using native_ads::clientState;
using Lock = std::unique_lock<std::mutex>;

// --- start --------------------------------------------------------------------------------

void NativeAds::initWithAdspotID(const char* adspotId) {
    // Must precede the timer's start. With refreshTime still 0, the first tick would count as a
    // due refresh and request an address that has not been built.
    setRefreshRate(60);
    adsScheduler(&NativeAds::timer, 1000);
    {
        ClientState& s = clientState();
        Lock lock(s.mutex);
        s.textAdsSettings = textAdsSettingsStruct();
        s.textAdsSettings.position = engine::Vec2(GlobalVar::relativeSize.x + 512.0f, 50.0f);
        s.textAdsSettings.font = "fonts/Dimbo.ttf";
        s.textAdsSettings.fontSize = 25.0f;
        s.textAdsSettings.textColor = engine::Color3B(0, 0, 0);
        s.textAdsSettings.ribbonColor = engine::Color3B(255, 255, 255);
        s.textAdsSettings.zOrder = 10;
        s.iconAdsSettings = iconAdsSettingsStruct();
        s.iconAdsSettings.position = engine::Vec2(2.0f * GlobalVar::relativeSize.x + 935.0f, 675.0f);
        s.iconAdsSettings.zOrder = 10;
        // Encoding keeps the id a single parameter even if it contains characters such as an
        // ampersand. A null id is sent as an empty one.
        s.nativeURL = AppConfig::nativeAdServer() + "/ad?adspot_id=" + web_address::percentEncoded(adspotId ? adspotId : "") +
                      "&ad_type=5&audience_id_type=3&os=android&number=1";
        s.locationURL = AppConfig::geoLocationService() + "/json/";
    }
    // Goes before the lookup, since a reset drops the downloader and makes the handlers in place
    // stale.
    reset();
    downloadLocation();
}

void NativeAds::setOfflineData(const char* title, const char* text, const char* packageName, const char* iconPath) {
    ClientState& s = clientState();
    Lock lock(s.mutex);
    s.offlineTitle = title ? title : "";
    s.offlineText = text ? text : "";
    s.offlinePackage = packageName ? packageName : "";
    s.offlineIconPath = iconPath ? iconPath : "";
}

// --- the timer ----------------------------------------------------------------------------

void NativeAds::setRefreshRate(int ticks) {
    ClientState& s = clientState();
    Lock lock(s.mutex);
    s.refreshTime = ticks + 1;
}

void NativeAds::setTimerEnabled(bool enabled, int ticks) {
    ClientState& s = clientState();
    Lock lock(s.mutex);
    s.timerEnabled = enabled;
    // Off, the value 1 makes isReadyLocked true while the timer stands at 0, so readiness does not
    // wait for ticks that no longer count.
    s.refreshTime = enabled ? ticks + 1 : 1;
}

void NativeAds::adsScheduler(void (*function)(), unsigned int intervalMs) {
    bool enabled = false;
    {
        ClientState& s = clientState();
        Lock lock(s.mutex);
        enabled = s.timerEnabled;
    }
    // With the timer disabled no thread is started. Enabling it later through setTimerEnabled only
    // sets the flag, so this function has to be called again.
    if (enabled && function) NativeAdsTimer::start(function, intervalMs);
}

void NativeAds::timer() {
    ClientState& s = clientState();
    bool firstRequest = false;
    {
        Lock lock(s.mutex);
        if (!s.timerEnabled) return;
        engine::androidLog(engine::LogPriority::Debug, native_ads::kLogTag, "refresh %d", s.timer);
        if (s.onProgress) engine::androidLog(engine::LogPriority::Debug, native_ads::kLogTag, "is on progress");
        s.timer += 1;
        // The timer restarts from 0 whenever a request settles, so until a first ad file arrives
        // this comes true again seven ticks after each failure.
        firstRequest = s.timer == 7 && !s.nativeLoaded;
    }
    if (firstRequest) downloadAds();
    {
        Lock lock(s.mutex);
        // During a request the timer counts on past refreshTime without starting another; settling
        // then sets it back to 0. With a rate of 60, the refresh comes at tick 61.
        if (s.timer < s.refreshTime || s.onProgress) return;
        s.timer = 0;
        s.adsReady = false;
        // From here until the new icon arrives, the readers return the offline advertisement.
        s.offlineMode = true;
    }
    downloadAds();
}

// --- requests -----------------------------------------------------------------------------

void NativeAds::reset() {
    ClientState& s = clientState();
    Lock lock(s.mutex);
    native_ads::resetLocked(s);
}

void NativeAds::downloadAds() {
    ClientState& s = clientState();
    std::string url;
    {
        Lock lock(s.mutex);
        if (s.onProgress) return;
        native_ads::resetLocked(s);
        // Set in the same locked block as the check above, so of two callers arriving together
        // only one starts a request.
        s.onProgress = true;
        url = s.nativeURL;
    }
    // Blocking calls into the Java part, with the lock released and, on a
    // phone's clock, on the timer thread, never on the main thread.
    NativeAdsTimer::runBeside([url] {
        ClientState& client = clientState();
        const bool internet = GlobalVar::jniHasInternet();
        std::string reply;
        if (internet) reply = GlobalVar::jniGetStringFromURL(url.c_str());
        Lock lock(client.mutex);
        // Without internet access the reply held from before stays, and onAdFile can still fall
        // back on it.
        if (internet) client.jsonData = std::move(reply);
        // Started even without internet access: the download's handlers are what settle the
        // request, and without them onProgress would stay set.
        native_ads::startDownloadLocked(
            client, url, native_ads::kAdFile, engine::ReplyKind::AdReply,
            [](unsigned long long serial, const engine::DownloadTask&) { native_ads::onAdFile(serial); },
            [](unsigned long long serial, const engine::DownloadTask&, const engine::TransferFailure& failure) {
                native_ads::onAdFileFailed(serial, failure);
            });
    });
}

void NativeAds::downloadParseSuccess() {
    ClientState& s = clientState();
    std::string text;
    std::string url;
    {
        Lock lock(s.mutex);
        // Copied so that parsing runs without the lock, while a refill may replace the held reply.
        text = s.jsonData;
        url = s.nativeURL;
    }
    const native_ads::AdReply reply = native_ads::readAdReply(text);
    if (!reply.isRead()) {
        native_ads::note(engine::LogPriority::Warn, "the ad reply holds no advertisement; showing the offline advertisement");
        downloadParseFailed();
        return;
    }
    {
        Lock lock(s.mutex);
        // The parsed values are in place but not shown yet. onIcon switches to online once the
        // picture has passed its check.
        s.offlineMode = true;
        s.parsedIconUrl = reply.iconUrl;
        s.parsedImpUrl = reply.impressionUrl;
        s.parsedUrl = reply.clickUrl;
        s.parsedTitle = reply.title;
        s.parsedAdvertiserName = reply.advertiserName;
    }
    if (!reply.cutKeys.empty()) {
        native_ads::note(engine::LogPriority::Warn, "the ad reply's texts are cut at " +
                                                        std::to_string(native_ads::kLongestText) + " bytes: " + reply.cutKeys);
    }
    if (reply.missingKeys.empty() && !reply.refusedKeys.empty()) {
        native_ads::note(engine::LogPriority::Warn, "the ad reply's addresses cannot be fetched (not http or https, or too long): " +
                                                        reply.refusedKeys + " showing the offline advertisement");
        downloadParseFailed();
    }
    if (!reply.missingKeys.empty()) {
        native_ads::note(engine::LogPriority::Warn, std::string("the ad reply lacks usable keys: ") + reply.missingKeys + " showing the offline advertisement");
        downloadParseFailed();
        {
            Lock lock(s.mutex);
            s.location = native_ads::kIgnoreLocation;
        }
        ZarvoAnalytics::logAction("PERINGATAN", ("Native_Key invalid : " + reply.missingKeys).c_str());
    }
    {
        Lock lock(s.mutex);
        // Opens one impression for the advertisement just read; the first reader that returns it
        // online sends it.
        s.hasRegistered = false;
    }
    downloadIcon();
    // Refills the held reply; made without asking for internet access, and on
    // a phone's clock on the timer thread, so no frame waits for it.
    NativeAdsTimer::runBeside([url] {
        std::string refill = GlobalVar::jniGetStringFromURL(url.c_str());
        ClientState& client = clientState();
        Lock lock(client.mutex);
        // Replaces the held reply whatever came back, even an empty text.
        client.jsonData = std::move(refill);
    });
}

void NativeAds::downloadParseFailed() {
    ClientState& s = clientState();
    Lock lock(s.mutex);
    native_ads::failLocked(s);
}

void NativeAds::downloadIcon() {
    ClientState& s = clientState();
    Lock lock(s.mutex);
    // A copy, not a reference: if startDownloadLocked has to make a downloader, it clears
    // parsedIconUrl before the address is used.
    const std::string address = s.parsedIconUrl;
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // Taken before the counter goes up. With the counter at 5, adicon3.png is removed, 4 and 5
    // stay, and the new icon becomes adicon6.png, so a download does not overwrite the icon before
    // it.
    const std::string oldest = native_ads::inWritable(native_ads::iconFileName(s.refreshCounter - 2));
    if (files->isFileExist(oldest)) files->removeFile(oldest);
    s.refreshCounter += 1;
    native_ads::startDownloadLocked(
        s, address, native_ads::iconFileName(s.refreshCounter), engine::ReplyKind::Picture,
        [](unsigned long long serial, const engine::DownloadTask& task) { native_ads::onIcon(serial, task); },
        [](unsigned long long serial, const engine::DownloadTask&, const engine::TransferFailure& failure) {
            native_ads::onIconFailed(serial, failure);
        });
}

// Sends at each call while online, without checking or setting hasRegistered.
void NativeAds::registerImpression() {
    ClientState& s = clientState();
    Lock lock(s.mutex);
    native_ads::registerImpressionLocked(s);
}

// Call it only when no ad request is running. It takes over the handlers, so a running request
// would never settle and onProgress would stay set.
void NativeAds::downloadLocation() {
    ClientState& s = clientState();
    Lock lock(s.mutex);
    native_ads::startDownloadLocked(
        s, s.locationURL, native_ads::kLocationFile, engine::ReplyKind::AdReply,
        [](unsigned long long serial, const engine::DownloadTask&) { native_ads::onLocation(serial); },
        [](unsigned long long serial, const engine::DownloadTask&, const engine::TransferFailure& failure) {
            native_ads::onLocationFailed(serial, failure);
        });
}

// --- readers ------------------------------------------------------------------------------

std::string NativeAds::getAdvertiserName() {
    ClientState& s = clientState();
    Lock lock(s.mutex);
    if (s.offlineMode) {
        // Each reader records which advertisement it handed out, and the tap follows this record
        // instead of offlineMode.
        s.isShowingOnlineAds = false;
        return s.offlineTitle;
    }
    s.isShowingOnlineAds = true;
    native_ads::impressionOnceLocked(s);
    return s.parsedAdvertiserName;
}

std::string NativeAds::getTitle() {
    ClientState& s = clientState();
    Lock lock(s.mutex);
    if (s.offlineMode) {
        s.isShowingOnlineAds = false;
        return s.offlineText;
    }
    s.isShowingOnlineAds = true;
    // Keeps the address that belongs to the title being shown, since a later refresh clears
    // parsedUrl. Only this reader sets it, so a ribbon that opens online addresses has to read the
    // title.
    s.activeURL = native_ads::getUrlLocked(s);
    native_ads::impressionOnceLocked(s);
    return s.parsedTitle;
}

std::string NativeAds::getUrl() {
    ClientState& s = clientState();
    Lock lock(s.mutex);
    return native_ads::getUrlLocked(s);
}

engine::Sprite* NativeAds::getAdvertiserIcon() {
    ClientState& s = clientState();
    Lock lock(s.mutex);
    if (!s.offlineMode) {
        const std::string path = native_ads::inWritable(native_ads::iconFileName(s.refreshCounter));
        // Judged again: the file may have been replaced since it arrived.
        engine::Sprite* icon =
            engine::FileUtils::getInstance()->isFileExist(path) &&
                    engine::checkDownloadedPicture(path, native_ads::kMostIconPixelsASide).acceptable
                ? engine::Sprite::create(path)
                : nullptr;
        if (icon) {
            icon->setScale(0.33f);
            s.isShowingOnlineAds = true;
            native_ads::impressionOnceLocked(s);
            return icon;
        }
        native_ads::note(engine::LogPriority::Warn, std::string("the icon \"") + path + "\" cannot be shown; showing the offline advertisement");
        // Later reads of the name and the text now return the offline advertisement too. Texts
        // read before this call are still the online ones, so a caller that wants them to match
        // should ask for the icon first.
        native_ads::failLocked(s);
    }
    s.isShowingOnlineAds = false;
    engine::Sprite* icon = engine::Sprite::create(s.offlineIconPath);
    if (!icon) {
        native_ads::note(engine::LogPriority::Error, std::string("the offline icon \"") + s.offlineIconPath + "\" is missing");
        icon = engine::Sprite::create();
    }
    return icon;
}

bool NativeAds::isOfflineMode() {
    ClientState& s = clientState();
    Lock lock(s.mutex);
    return s.offlineMode;
}

bool NativeAds::isIndonesia() {
    ClientState& s = clientState();
    {
        Lock lock(s.mutex);
        // Only a yes is remembered; after a no, the next call asks the phone again.
        if (s.isIndonesia) return true;
    }
    const std::string country = GlobalVar::jniGetCountry();
    Lock lock(s.mutex);
    if (country == "Indonesia") {
        s.isIndonesia = true;
        return true;
    }
    s.isIndonesia = false;
    // The phone's own answer wins. If it says Malaysia, the result is false even when the geo
    // lookup found Indonesia; the lookup decides only when the phone names no country.
    if (!country.empty()) return false;
    if (s.location == "Indonesia") {
        s.isIndonesia = true;
        return true;
    }
    return false;
}

void NativeAds::TextAdsClickCallback(engine::Ref*) {
    ClientState& s = clientState();
    bool online = false;
    std::string address;
    std::string package;
    {
        Lock lock(s.mutex);
        // A ribbon can outlast its advertisement: after a refresh has set offlineMode, one drawn
        // online still opens its own address. The values are copied so that the calls out of the
        // client run without the lock.
        online = s.isShowingOnlineAds;
        address = s.activeURL;
        package = s.offlinePackage;
    }
    if (!online) {
        GlobalVar::jniOpenOtherApps(package.c_str());
    } else if (web_address::isWebAddress(address)) {
        engine::Application::getInstance()->openURL(address);
    } else {
        native_ads::note(engine::LogPriority::Warn, std::string("the click address \"") + address + "\" is not http or https; not opened");
    }
}

// --- state ----------------------------------------------------------------------------------

NativeAds::Status NativeAds::status() {
    ClientState& s = clientState();
    Lock lock(s.mutex);
    Status out;
    // Copies only the State part; the lock, the downloader and the counted references stay with
    // the client. The two node pointers are not counted, so they are good only while the client
    // still holds the nodes.
    static_cast<State&>(out) = s;
    out.ribbon = s.ribbon.get();
    out.panel = s.panel.get();
    return out;
}

void NativeAds::restoreStartState() {
    ClientState& s = clientState();
    std::unique_ptr<engine::Downloader> downloader;
    engine::RefPtr<engine::MenuItemSprite> ribbon;
    engine::RefPtr<engine::MenuItemSprite> panel;
    {
        Lock lock(s.mutex);
        downloader = std::move(s.downloader);
        ribbon = std::move(s.ribbon);
        panel = std::move(s.panel);
        State fresh;
        // Counted on, so that the handlers of the old downloads and the retries
        // of the old placements find themselves stale.
        fresh.handlerSerial = s.handlerSerial + 1;
        fresh.removals = s.removals + 1;
        // Assigns only the State part, so the mutex being held is untouched. The downloader is now
        // null until downloaderLocked makes another.
        static_cast<State&>(s) = std::move(fresh);
    }
    // The downloader and the nodes go with the lock released.
}
