// NativeAds: the native-ad client and its text-ad ribbon. Static operations
// over one static state; nothing makes instances.
//
// The client asks the native-ad server for one advertisement (advertiser
// name, text, icon, click and impression addresses) about six seconds after
// launch and a minute after each request has settled, downloads the icon, and
// shows the online advertisement only between the icon's arrival and the
// next refresh or failure; every failure falls back to the offline
// advertisement (another of the maker's apps). At most one impression is sent
// per advertisement read, when it is first put on screen.
//
// Threads: the timer thread (NativeAdsTimer) runs `timer` and the requests it
// starts; the download handlers run on the network worker; the ribbon, the
// readers and the tap run on the main thread. One lock, the client lock,
// guards all of this state and the downloader, and no blocking call (the Java
// part's internet check and its synchronous fetches) is made while it is
// held. On a phone's clock the synchronous fetches run on the timer thread
// only (NativeAdsTimer::runBeside), also those of a placement on the main
// thread and the refill after a read reply, so no frame waits for them. The
// timer thread and the handlers never touch nodes.
//
// Ribbon and panel (text_ads_ribbon.cpp): one of each per layer, found by
// their holders' names "nativeadsribbon" and "nativeadsicon". The client keeps
// a counted reference to the ones placed last until `removeAds`, so it never
// touches a node that is gone, and a retry still pending when `removeAds`
// runs builds nothing.
#pragma once

#include <string>

#include "engine/base/types.h"

namespace engine {
class MenuItemSprite;
class Node;
class Ref;
class Sprite;
}  // namespace engine

class NativeAds {
public:
    NativeAds() = delete;

    // The ribbon's placement record.
    struct textAdsSettingsStruct {
        engine::Node* layer = nullptr;  // not owned; cleared by removeAds
        engine::Vec2 position;
        std::string font;
        float fontSize = 0.0f;
        engine::Color3B textColor;
        engine::Color3B ribbonColor;
        int zOrder = 0;
    };
    // The icon panel's placement record.
    struct iconAdsSettingsStruct {
        engine::Node* layer = nullptr;
        engine::Vec2 position;
        int zOrder = 0;
    };

    // --- start (the launch) ----------------------------------------------------
    static void initWithAdspotID(const char* adspotId);
    static void setOfflineData(const char* title, const char* text, const char* packageName, const char* iconPath);

    // --- the timer --------------------------------------------------------------
    static void setRefreshRate(int ticks);                 // refresh after ticks + 1
    static void setTimerEnabled(bool enabled, int ticks);
    // Starts the timer thread (once per process) when the timer is enabled.
    static void adsScheduler(void (*function)(), unsigned int intervalMs);
    // One tick: the step the timer thread runs every second.
    static void timer();

    // --- requests ------------------------------------------------------------------
    static void reset();
    static void downloadAds();
    static void downloadParseSuccess();
    static void downloadParseFailed();
    static void downloadIcon();
    static void registerImpression();
    static void downloadLocation();

    // --- readers (main thread) ----------------------------------------------------------
    static std::string getAdvertiserName();
    static std::string getTitle();
    static std::string getUrl();
    // A new sprite: the icon online, the offline icon otherwise.
    static engine::Sprite* getAdvertiserIcon();
    static bool isOfflineMode();
    static bool isIndonesia();
    // The ribbon's and the panel's tap.
    static void TextAdsClickCallback(engine::Ref* sender);

    // --- ribbon and panel (main thread) -----------------------------------------------------
    static void createTextAds(engine::Node* layer, float x, float y, const char* font, float fontSize,
                              const engine::Color3B& textColor, const engine::Color3B& ribbonColor, int zOrder);
    static void createIconAds(engine::Node* layer, float x, float y, int zOrder);
    static void removeAds();
    static engine::MenuItemSprite* createButton(const engine::Color3B& color, engine::Sprite* normal,
                                                engine::Sprite* pressed);
    // The pressed picture's tint for a ribbon colour.
    static engine::Color3B pressedColor(const engine::Color3B& color);

    // --- what the client holds -----------------------------------------------------------------
    // The client's state as one record, its start values written here and
    // nowhere else: `status` copies it, `restoreStartState` assigns a fresh
    // one. Guarded by the client lock.
    struct State {
        bool timerEnabled = true;
        int refreshTime = 0;
        int timer = 0;
        // Three separate facts (a request runs; the current refresh has settled;
        // the readers return the offline advertisement): a first request made
        // again after a failure runs while that failure stays settled and offline.
        bool onProgress = false;
        bool adsReady = false;
        bool offlineMode = true;
        bool nativeLoaded = false;
        bool hasRegistered = false;
        bool isShowingOnlineAds = false;
        int refreshCounter = 2;
        std::string nativeURL;
        std::string locationURL;  // the geo lookup's address, built at start
        std::string jsonData;
        std::string parsedIconUrl, parsedImpUrl, parsedUrl, parsedTitle, parsedAdvertiserName;
        std::string activeURL;
        std::string offlineTitle, offlineText, offlinePackage, offlineIconPath;
        std::string location;
        bool isIndonesia = false;
        // Which download's handlers are in place: a handler whose number is no
        // longer this one belongs to an earlier download and does nothing.
        unsigned long long handlerSerial = 0;

        // The ribbon's and the panel's placements (text_ads_ribbon.cpp).
        textAdsSettingsStruct textAdsSettings;
        iconAdsSettingsStruct iconAdsSettings;
        bool textAdsAllowedScene = false;
        bool iconAdsAllowedScene = false;
        // Counts removeAds calls and fresh starts: a placement retry made before
        // the last one builds nothing.
        unsigned long long removals = 0;
    };
    // The record as the player and tests read it, with the ribbon and the
    // panel placed last (null when none is), which the client holds counted.
    struct Status : State {
        engine::Node* ribbon = nullptr;
        engine::Node* panel = nullptr;
    };
    static Status status();

    // Back to the state the library starts with: a fresh record, but for the
    // handler and removal counts, which go on so that pending handlers and
    // retries stay silent; the downloader and the ribbon references go. The
    // timer thread keeps running. Tests and the player's fresh runs; a phone
    // loads the library once.
    static void restoreStartState();
};
