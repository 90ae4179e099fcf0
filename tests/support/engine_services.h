// Engine services that keep their state between tests unless reset.
#pragma once

#include "engine/audio/simple_audio_player.h"
#include "engine/network/network_service.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/settings_store.h"
#include "engine/resources/sprite_frame_cache.h"
#include "engine/resources/texture_cache.h"

namespace testing_support {

// The next use of each service starts afresh (a restart of the app, as far as they go).
inline void resetEngineServices() {
    engine::NetworkService::shutdown();  // first: its transfers write through the file layer
    engine::SimpleAudioPlayer::destroyInstance();
    engine::SettingsStore::destroyInstance();
    engine::SpriteFrameCache::destroyInstance();
    engine::TextureCache::destroyInstance();
    engine::FileUtils::destroyInstance();
}

}  // namespace testing_support
