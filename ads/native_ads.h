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

    // --- what the client holds, for the player and tests -------------------------------------------
    struct Status {
        bool timerEnabled, onProgress, adsReady, offlineMode, nativeLoaded, hasRegistered, isShowingOnlineAds;
        bool textAdsAllowedScene, iconAdsAllowedScene;
        int refreshTime, timer, refreshCounter;
        unsigned long long removals;  // removeAds calls and fresh starts so far
        std::string nativeURL, jsonData, location, activeURL;
        std::string parsedIconUrl, parsedImpUrl, parsedUrl, parsedTitle, parsedAdvertiserName;
        std::string offlineTitle, offlineText, offlinePackage, offlineIconPath;
        textAdsSettingsStruct textAdsSettings;
        iconAdsSettingsStruct iconAdsSettings;
        engine::Node* ribbon;  // the ribbon placed last, or null
        engine::Node* panel;
    };
    static Status status();

    // Back to the state the library starts with: the downloader and the
    // ribbon references go, pending handlers and retries stay silent. The
    // timer thread keeps running. Tests and the player's fresh runs; a phone
    // loads the library once.
    static void restoreStartState();
};
