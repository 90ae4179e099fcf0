/*
 * Reads the current size of the heap and of the engine's stores into one flat list of named
 * numbers. It keeps nothing between calls, so growth shows only by comparing the lists of two
 * moments.
 */
#include "host/player/engine_stats.h"

#include <malloc.h>

#include "engine/actions/action_manager.h"
#include "engine/audio/simple_audio_player.h"
#include "engine/base/ref.h"
#include "engine/director/director.h"
#include "engine/director/scheduler.h"
#include "engine/platform/settings_store.h"
#include "engine/resources/sprite_frame_cache.h"
#include "engine/resources/texture_cache.h"

namespace player {

// The names are the keys a reader of the trace compares between rounds, so renaming one breaks
// that comparison.
engine::Recorder::Fields engineStats() {
    engine::Director* director = engine::Director::getInstance();
    // Read before the list below is built, so the list's own memory is not counted. The fields of
    // mallinfo2 are size_t, so large heaps do not wrap.
    const struct mallinfo2 heap = mallinfo2();
    return {
        {"heap_bytes", static_cast<unsigned long long>(heap.uordblks)},
        {"live_objects", static_cast<unsigned long long>(engine::liveRefCount())},
        {"textures", static_cast<unsigned long long>(engine::TextureCache::getInstance()->getTextureCount())},
        {"frames", static_cast<unsigned long long>(engine::SpriteFrameCache::getInstance()->getSpriteFrameCount())},
        {"effects", static_cast<unsigned long long>(engine::SimpleAudioPlayer::getInstance()->getTrackedEffectCount())},
        {"settings", static_cast<unsigned long long>(engine::SettingsStore::getInstance()->getKeyCount())},
        {"scenes", static_cast<unsigned long long>(director->getSceneStackSize())},
        {"action_targets", static_cast<unsigned long long>(director->getActionManager()->getTargetCount())},
        {"running_actions", static_cast<unsigned long long>(director->getActionManager()->getNumberOfRunningActions())},
        {"timers", static_cast<unsigned long long>(director->getScheduler()->timerCount())},
        {"queued_functions",
         static_cast<unsigned long long>(director->getScheduler()->pendingMainThreadFunctions())},
    };
}

}  // namespace player
