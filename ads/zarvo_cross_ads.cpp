#include "ads/zarvo_cross_ads.h"

#include <array>
#include <atomic>
#include <cstdio>
#include <memory>
#include <mutex>
#include <thread>

#include "ads/zarvo_cross_ads_catalogue.h"
#include "ads/zarvo_cross_ads_retry.h"
#include "core/app_config.h"
#include "engine/base/log.h"
#include "engine/director/director.h"
#include "engine/director/scheduler.h"
#include "engine/network/downloader.h"
#include "engine/network/http_client.h"
#include "engine/network/network_service.h"
#include "engine/network/web_address.h"
#include "engine/platform/application.h"
#include "engine/platform/file_utils.h"
#include "engine/resources/image_header.h"
#include "engine/scene/sprite.h"

namespace {

const char* const kTag = "ZarvoCrossAds";
const char* const kCatalogueFile = "internal/ZRVAds.json";
const char* const kCatalogueId = "ZRVAds.json";
const char* const kPictureFolder = "internal/";
// The largest use of a unit's picture is the interstitial, which fills the
// window: a larger picture is refused before it is decoded.
constexpr int kMostPicturePixelsASide = 4096;
const char* const kRetryClockKey = "ZarvoCrossAds.retryClock";

struct Slot {
    std::shared_ptr<engine::Downloader> downloader;
    bool busy = false;
    // Which download the slot runs: a handler of an earlier one, already
    // running when the slot was taken again, must not free the new one.
    std::uint64_t generation = 0;
};

// All of the client's state, behind one lock. Made once and never
// destroyed: the retry thread and late handlers may reach it until the
// process ends.
struct State {
    std::mutex mutex;
    std::string serverBase;
    std::string packageName;
    std::string platform;
    std::string requestURL;
    std::string jsonData;
    std::vector<ZarvoCrossAds::AdsStruct> adsVector;
    std::array<Slot, ZarvoCrossAds::kDownloaderSlots> slots;
    std::uint64_t nextGeneration = 1;
    bool isFailedDownload = false;
};

State& state() {
    static State* const s = new State();
    return *s;
}

// The retry thread's clock, made with the thread and never destroyed.
std::atomic<ZarvoCrossAdsRetryClock*> g_retryClock{nullptr};
std::atomic<int> g_retryThreads{0};
std::once_flag g_retryThreadOnce;

void log(engine::LogPriority priority, const std::string& text) {
    engine::androidLogText(priority, kTag, text);
}

// "/cross/v2/ads_view/%d/%s/android" and its click twin, on the base.
std::string unitAddress(const char* kind, int id, const std::string& base, const std::string& packageName) {
    return base + "/cross/v2/" + kind + "/" + std::to_string(id) + "/" +
           engine::web_address::percentEncoded(packageName) + "/android";
}

// The unit's impression or click address, from copies taken under the lock;
// empty when the server is no http or https address.
std::string unitAddressFor(const char* kind, const std::string& name) {
    const int id = ZarvoCrossAds::getAdIdByName(name);
    State& s = state();
    std::string base;
    std::string packageName;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        base = s.serverBase;
        packageName = s.packageName;
    }
    if (!engine::web_address::isWebAddress(base)) return std::string();
    return unitAddress(kind, id, base, packageName);
}

using Handlers = std::pair<engine::Downloader::SuccessHandler, engine::Downloader::ErrorHandler>;
using MakeHandlers = std::function<Handlers(int slot, std::uint64_t generation)>;

// Frees the slot when it still runs the download that reported.
void freeSlot(int slot, std::uint64_t generation) {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    Slot& held = s.slots[static_cast<std::size_t>(slot)];
    if (held.generation == generation) held.busy = false;
}

// One download in a slot: choose the slot, put a new downloader in it with
// its handlers and mark it busy in one locked section; release the old
// downloader and start the task after the lock is let go.
void startInSlot(const std::string& url, const std::string& storagePath, const std::string& identifier,
                 engine::ReplyKind kind, const MakeHandlers& makeHandlers) {
    State& s = state();
    std::shared_ptr<engine::Downloader> released;
    std::shared_ptr<engine::Downloader> downloader = std::make_shared<engine::Downloader>();
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        int slot = 0;
        for (int i = 0; i < ZarvoCrossAds::kDownloaderSlots; ++i) {
            if (!s.slots[static_cast<std::size_t>(i)].busy) {
                slot = i;
                break;
            }
        }
        Slot& held = s.slots[static_cast<std::size_t>(slot)];
        released = std::move(held.downloader);
        held.downloader = downloader;
        held.busy = true;
        held.generation = s.nextGeneration++;
        Handlers handlers = makeHandlers(slot, held.generation);
        downloader->setOnFileTaskSuccess(std::move(handlers.first));
        downloader->setOnTaskError(std::move(handlers.second));
    }
    // Releasing abandons the old downloader's task; the engine allows it also
    // from inside that downloader's own handler, which runs to its end.
    released.reset();
    // Should a later download take this slot meanwhile (all 25 busy), the
    // copy held here keeps the downloader whole until the task is started,
    // and letting it go then abandons the task, as taking the slot means to.
    downloader->createDownloadFileTask(url, storagePath, identifier, kind);
}

}  // namespace

// --- start --------------------------------------------------------------------------------

void ZarvoCrossAds::initWithPackageName(std::string packageName) {
    State& s = state();
    std::string base = AppConfig::crossPromotionServer();
    while (!base.empty() && base.back() == '/') base.pop_back();
    if (!engine::web_address::isWebAddress(base)) {
        log(engine::LogPriority::Warn, "server \"" + base + "\" is not an http or https address; nothing is fetched");
    }
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        s.serverBase = base;
        s.packageName = packageName;
        s.platform = "android";
        s.requestURL =
            base + "/cross/v2/ads_request/" + engine::web_address::percentEncoded(packageName) + "/" + s.platform;
    }
    downloadFailScheduler(&ZarvoCrossAds::retryDownload, kRetryPeriodMs);
    downloadAds();
}

void ZarvoCrossAds::downloadFailScheduler(std::function<void()> step, std::uint32_t periodMs) {
    std::call_once(g_retryThreadOnce, [&] {
        auto* clock = new ZarvoCrossAdsRetryClock(periodMs / 1000.0);
        clock->useRealTime(engine::NetworkService::instance().getSettings().realTimeClock);
        g_retryClock.store(clock);
        std::thread([clock, step] {
            for (;;) {
                clock->takeTurn();
                if (step) step();
            }
        }).detach();
        ++g_retryThreads;
    });
    ZarvoCrossAdsRetryClock* clock = g_retryClock.load();
    engine::Director* director = engine::Director::getInstance();
    engine::Scheduler* scheduler = director->getScheduler();
    if (!scheduler->isScheduled(kRetryClockKey, nullptr)) {
        scheduler->schedule(
            [clock](float) {
                if (engine::Director* running = engine::Director::peekInstance()) clock->frame(running->getTotalTime());
            },
            nullptr, 0.0f, false, kRetryClockKey);
    }
    clock->restart(director->getTotalTime());
}

void ZarvoCrossAds::retryDownload() {
    State& s = state();
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        if (!s.isFailedDownload) return;
        s.isFailedDownload = false;
    }
    log(engine::LogPriority::Info, "retrying the catalogue download");
    downloadAds();
}

int ZarvoCrossAds::getIdleDownloader() {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    for (int i = 0; i < kDownloaderSlots; ++i) {
        if (!s.slots[static_cast<std::size_t>(i)].busy) return i;
    }
    return 0;
}

// --- the catalogue ------------------------------------------------------------------------

void ZarvoCrossAds::downloadAds() {
    State& s = state();
    std::string url;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        url = s.requestURL;
    }
    const std::string target = engine::FileUtils::getInstance()->getWritablePath() + kCatalogueFile;
    startInSlot(url, target, kCatalogueId, engine::ReplyKind::Catalogue, [](int slot, std::uint64_t generation) {
        return Handlers(
            [slot, generation](const engine::DownloadTask& task) {
                freeSlot(slot, generation);
                // Read and parsed outside the lock.
                const std::string text = engine::FileUtils::getInstance()->getStringFromFile(task.storagePath);
                {
                    State& s = state();
                    std::lock_guard<std::mutex> lock(s.mutex);
                    s.jsonData = text;
                }
                parseAds();
            },
            [slot, generation](const engine::DownloadTask&, const engine::TransferFailure& failure) {
                {
                    State& s = state();
                    std::lock_guard<std::mutex> lock(s.mutex);
                    Slot& held = s.slots[static_cast<std::size_t>(slot)];
                    if (held.generation == generation) held.busy = false;
                    s.isFailedDownload = true;
                }
                log(engine::LogPriority::Info, std::string("catalogue download failed (") +
                                                   engine::networkErrorName(failure.error) + "); retried later");
            });
    });
}

void ZarvoCrossAds::parseAds() {
    State& s = state();
    std::string text;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        text = s.jsonData;
    }
    const cross_ads::Catalogue catalogue = cross_ads::parseCatalogue(text);
    for (const std::string& problem : catalogue.problems) log(engine::LogPriority::Warn, problem);
    if (!catalogue.parsed) return;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        for (const cross_ads::CatalogueEntry& entry : catalogue.entries) {
            s.adsVector.push_back(AdsStruct{entry.id, entry.name, entry.imageUrl});
        }
    }
    for (const cross_ads::CatalogueEntry& entry : catalogue.entries) {
        if (entry.hasImage) downloadImage(entry.name, entry.imageUrl);
    }
}

void ZarvoCrossAds::downloadImage(std::string name, std::string url) {
    // A refused picture takes no slot, so nothing waits for it.
    if (!cross_ads::isSafeUnitName(name)) {
        log(engine::LogPriority::Warn, "unit name \"" + name.substr(0, 40) + "\" cannot name a file; no picture");
        return;
    }
    if (!engine::web_address::isWebAddress(url)) {
        log(engine::LogPriority::Warn, "picture of \"" + name + "\" is not at an http or https address; no picture");
        return;
    }
    const std::string file = cross_ads::pictureFileName(name);
    const std::string target = engine::FileUtils::getInstance()->getWritablePath() + kPictureFolder + file;
    startInSlot(url, target, file, engine::ReplyKind::Picture, [](int slot, std::uint64_t generation) {
        return Handlers([slot, generation](const engine::DownloadTask&) { freeSlot(slot, generation); },
                        [slot, generation](const engine::DownloadTask& task, const engine::TransferFailure& failure) {
                            freeSlot(slot, generation);
                            log(engine::LogPriority::Info, "picture " + task.identifier + " not downloaded (" +
                                                               engine::networkErrorName(failure.error) + ")");
                        });
    });
}

// --- the views' questions -----------------------------------------------------------------

int ZarvoCrossAds::getAdIdByName(std::string name) {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    int id = 0;
    for (const AdsStruct& entry : s.adsVector) {
        if (entry.name == name) id = entry.id;
    }
    return id;
}

void ZarvoCrossAds::registerImpression(std::string name) {
    const std::string address = unitAddressFor("ads_view", name);
    if (address.empty()) return;
    engine::HttpClient::getInstance().send({address, "cross-impression", nullptr});
}

std::string ZarvoCrossAds::picturePath(const std::string& name) {
    if (!cross_ads::isSafeUnitName(name)) return std::string();
    return engine::FileUtils::getInstance()->getWritablePath() + kPictureFolder + cross_ads::pictureFileName(name);
}

namespace {
// A file that is no picture would give the views a 0 x 0 sprite to scale, and
// one of any size would be drawn at its own size.
bool isShowablePicture(const std::string& path) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // A 0-byte file is not loaded.
    if (path.empty() || !files->isFileExist(path) || files->getFileSize(path) <= 0) return false;
    const engine::DownloadedPicture picture = engine::checkDownloadedPicture(path, kMostPicturePixelsASide);
    if (!picture.acceptable) {
        log(engine::LogPriority::Warn, "the picture \"" + path + "\" " + picture.refusal + "; it is not shown");
    }
    return picture.acceptable;
}
}  // namespace

bool ZarvoCrossAds::isLoaded(std::string name) { return isShowablePicture(picturePath(name)); }

engine::Sprite* ZarvoCrossAds::getSprite(std::string name) {
    const std::string path = picturePath(name);
    // The texture cache reads the file again when a newer download has replaced it.
    engine::Sprite* sprite = isShowablePicture(path) ? engine::Sprite::create(path) : nullptr;
    if (!sprite) sprite = engine::Sprite::create();
    registerImpression(name);
    return sprite;
}

void ZarvoCrossAds::open(std::string name) {
    const std::string address = unitAddressFor("ads_click", name);
    if (address.empty()) {
        log(engine::LogPriority::Warn, "no click address: the server is not an http or https address");
        return;
    }
    engine::Application::getInstance()->openURL(address);
}

// --- for tests and the player ---------------------------------------------------------------

std::vector<ZarvoCrossAds::AdsStruct> ZarvoCrossAds::entries() {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.adsVector;
}

bool ZarvoCrossAds::isFailedDownload() {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.isFailedDownload;
}

bool ZarvoCrossAds::isSlotBusy(int slot) {
    if (slot < 0 || slot >= kDownloaderSlots) return false;
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.slots[static_cast<std::size_t>(slot)].busy;
}

std::string ZarvoCrossAds::requestURL() {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.requestURL;
}

std::uint64_t ZarvoCrossAds::retryTurnsTaken() {
    ZarvoCrossAdsRetryClock* clock = g_retryClock.load();
    return clock ? clock->turnsTaken() : 0;
}

int ZarvoCrossAds::retryThreadsStarted() { return g_retryThreads.load(); }

void ZarvoCrossAds::resetState() {
    State& s = state();
    std::array<std::shared_ptr<engine::Downloader>, kDownloaderSlots> released;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        for (std::size_t i = 0; i < s.slots.size(); ++i) {
            released[i] = std::move(s.slots[i].downloader);
            s.slots[i].busy = false;
            s.slots[i].generation = 0;
        }
        s.serverBase.clear();
        s.packageName.clear();
        s.platform.clear();
        s.requestURL.clear();
        s.jsonData.clear();
        s.adsVector.clear();
        s.isFailedDownload = false;
    }
    // Released outside the lock: a handler running now may still take it.
}
