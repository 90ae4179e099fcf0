// The native-ad client's state, shared by native_ads.cpp (the client) and
// text_ads_ribbon.cpp (the ribbon and panel). Not for other code: everything
// here is guarded by `mutex`, the client lock.
#pragma once

#include <memory>
#include <mutex>

#include "ads/native_ads.h"
#include "engine/base/ref.h"
#include "engine/network/downloader.h"
#include "engine/ui/menu_item_sprite.h"

namespace native_ads {

// The record (NativeAds::State, with its start values) and what the client
// owns beside it.
struct ClientState : NativeAds::State {
    std::mutex mutex;
    std::unique_ptr<engine::Downloader> downloader;
    // The ribbon and panel placed last (counted, so never dangling).
    engine::RefPtr<engine::MenuItemSprite> ribbon;
    engine::RefPtr<engine::MenuItemSprite> panel;
};

// Made on first use and never destroyed: the timer thread and the network
// worker may use it until the process ends.
ClientState& clientState();

// Parts of the client that the ribbon uses with the lock already held.
void impressionOnceLocked(ClientState& state);
bool isReadyLocked(const ClientState& state);

}  // namespace native_ads
