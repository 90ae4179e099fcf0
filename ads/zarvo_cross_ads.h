// ZarvoCrossAds: the client of the maker's cross-promotion server.
//
// Once, at launch, it downloads the catalogue of promoted apps ("units")
// into "internal/ZRVAds.json" of the writable folder and then the picture of
// every unit into "internal/unit_NAME_ads.png". The three cross-promotion
// views ask it, by unit name, whether a picture is on disk, for a sprite of
// it (each sprite reports one impression) and to open the unit's click
// address in the browser. A failed catalogue download is started again by
// the retry thread's step, which runs at once and then every 25 s; a
// catalogue that downloads but does not parse is not fetched again.
//
// Threads: the main thread (launch and the views), the retry thread and the
// downloader's handlers on the network worker all reach the client. One lock
// guards its state; no blocking call (file reads, parsing, requests, the
// browser) is made while it is held, and a download's file task is started
// only after the lock is released, so a handler can always take it. The
// state is never destroyed: the retry thread is never stopped.
//
// Outside input: a unit name names a file only when it is made of letters,
// digits, '_', '.' and '-' without ".." (see zarvo_cross_ads_catalogue.h);
// only http and https addresses are fetched or opened. A picture counts as
// on disk only when it is a readable picture of more than 0 bytes.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Sprite;
}

class ZarvoCrossAds {
public:
    ZarvoCrossAds() = delete;

    struct AdsStruct {
        int id = 0;
        std::string name;
        std::string imageUrl;
    };

    static constexpr int kDownloaderSlots = 25;
    static constexpr std::uint32_t kRetryPeriodMs = 25000;

    // Launch, once: the addresses, the retry thread, the catalogue download.
    static void initWithPackageName(std::string packageName);

    // Starts the one retry thread (once per process; later calls only start
    // its schedule again at the director's present time): `step` at once,
    // then every `periodMs`, on the director's virtual clock unless the
    // network runs on real time.
    static void downloadFailScheduler(std::function<void()> step, std::uint32_t periodMs);
    // The retry step: after a failed catalogue download, starts it again.
    static void retryDownload();

    // The lowest idle slot; slot 0 when all are busy.
    static int getIdleDownloader();
    static void downloadAds();
    // Parses the catalogue text last read from disk and fetches its pictures.
    static void parseAds();
    static void downloadImage(std::string name, std::string url);

    // The id of the last entry with exactly this name; 0 when none.
    static int getAdIdByName(std::string name);
    static void registerImpression(std::string name);
    static bool isLoaded(std::string name);
    // A new sprite of the unit's picture (an empty sprite when there is
    // none); reports one impression in every case. Main thread.
    static engine::Sprite* getSprite(std::string name);
    static void open(std::string name);

    // The picture's full path in the writable folder; empty for a name that
    // may not name a file.
    static std::string picturePath(const std::string& name);

    // --- for tests and the player ------------------------------------------------
    static std::vector<AdsStruct> entries();
    static bool isFailedDownload();
    static bool isSlotBusy(int slot);
    static std::string requestURL();
    static std::uint64_t retryTurnsTaken();
    static int retryThreadsStarted();
    // Forgets the catalogue, the flags and the addresses and releases the
    // downloaders (abandoning their downloads), as at process start, for
    // tests and for the player, which may run the app more than once in one
    // process. The retry thread goes on.
    static void resetState();
};
