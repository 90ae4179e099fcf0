// The native-ad client's state, shared by native_ads.cpp (the client) and
// text_ads_ribbon.cpp (the ribbon and panel). Not for other code: everything
// here is guarded by `mutex`, the client lock.
#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "ads/native_ads.h"
#include "engine/base/ref.h"
#include "engine/network/downloader.h"
#include "engine/ui/menu_item_sprite.h"

namespace native_ads {

struct ClientState {
    std::mutex mutex;

    bool timerEnabled = true;
    int refreshTime = 0;
    int timer = 0;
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
    std::unique_ptr<engine::Downloader> downloader;
    // Which download's handlers are in place: a handler whose number is no
    // longer this one belongs to an earlier download and does nothing.
    unsigned long long handlerSerial = 0;

    // The ribbon and panel placed last (counted, so never dangling).
    engine::RefPtr<engine::MenuItemSprite> ribbon;
    engine::RefPtr<engine::MenuItemSprite> panel;
    NativeAds::textAdsSettingsStruct textAdsSettings;
    NativeAds::iconAdsSettingsStruct iconAdsSettings;
    bool textAdsAllowedScene = false;
    bool iconAdsAllowedScene = false;
    // Counts removeAds calls: a placement retry made before the last one builds nothing.
    unsigned long long removals = 0;
};

// Made on first use and never destroyed: the timer thread and the network
// worker may use it until the process ends.
ClientState& clientState();

// Parts of the client that the ribbon uses with the lock already held.
void impressionOnceLocked(ClientState& state);
bool isReadyLocked(const ClientState& state);

}  // namespace native_ads
