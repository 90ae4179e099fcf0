/*
 * Tracks music and effects by clock arithmetic, in step with a replaceable backend. Starting a
 * sound builds a Track from its length and start time, then hands the name to the backend; whether
 * it has ended is later worked out from those times, without asking the backend. Pause, resume and
 * stop therefore change the bookkeeping and the backend together, and then write a trace event.
 * Ended effects stay in the map until a later call sweeps or erases them.
 */
#include "engine/audio/simple_audio_player.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/audio/headless_audio_backend.h"
#include "engine/base/log.h"
#include "engine/base/recorder.h"

namespace engine {

namespace {

std::unique_ptr<SimpleAudioPlayer> g_instance;

bool clampVolume(float volume, float& out) {
    if (std::isnan(volume)) return false;
    out = std::clamp(volume, 0.0f, 1.0f);
    return true;
}

}  // namespace

SimpleAudioPlayer* SimpleAudioPlayer::getInstance() {
    if (!g_instance) g_instance.reset(new SimpleAudioPlayer());
    return g_instance.get();
}

void SimpleAudioPlayer::destroyInstance() { g_instance.reset(); }

SimpleAudioPlayer::SimpleAudioPlayer() : backend_(std::make_unique<HeadlessAudioBackend>()) {}

void SimpleAudioPlayer::setBackend(std::unique_ptr<AudioBackend> backend) {
    // backend_ is used without a null check everywhere else, so an empty pointer must not replace
    // the current one.
    if (!backend) {
        log("SimpleAudioPlayer: ignored an empty backend");
        return;
    }
    backend_ = std::move(backend);
}

void SimpleAudioPlayer::setClock(std::function<double()> clock) { clock_ = std::move(clock); }

double SimpleAudioPlayer::now() const { return clock_ ? clock_() : Recorder::instance().now(); }

bool SimpleAudioPlayer::hasEnded(const Track& track) const {
    if (track.loop || track.length < 0.0) return false;
    // With a length of 3 s, a start at 10, a pause at 11 and a resume at 20, playedBefore is 1 and
    // the track ends at 22. While paused, runningSince is stale and is left out.
    const double played = track.playedBefore + (track.paused ? 0.0 : now() - track.runningSince);
    return played >= track.length;
}

void SimpleAudioPlayer::reportIfMissing(const std::string& name) {
    // The name is inserted only when the file is absent, and insert reports true only the first
    // time, so repeats stay quiet.
    if (!backend_->soundExists(name) && reportedMissing_.insert(name).second) {
        log("SimpleAudioPlayer: sound file \"%s\" not found", name.c_str());
    }
}

SimpleAudioPlayer::Track SimpleAudioPlayer::startTrack(const std::string& name, bool loop) {
    reportIfMissing(name);
    Track track;
    track.name = name;
    track.loop = loop;
    track.length = backend_->soundLength(name);
    track.runningSince = now();
    return track;
}

// Needs a running track: a second pause would add the span since runningSince again. Callers check
// paused first.
void SimpleAudioPlayer::pauseTrack(Track& track) const {
    track.playedBefore += now() - track.runningSince;
    track.paused = true;
}

void SimpleAudioPlayer::resumeTrack(Track& track) const {
    track.runningSince = now();
    track.paused = false;
}

bool SimpleAudioPlayer::isMusicLive() const { return hasMusic_ && !hasEnded(music_); }

void SimpleAudioPlayer::playBackgroundMusic(const std::string& name, bool loop) {
    if (hasMusic_) backend_->stopMusic();
    music_ = startTrack(name, loop);
    hasMusic_ = true;
    backend_->playMusic(name, loop);
    Recorder::instance().record(TraceKind::kMusic, {{"name", name}, {"loop", loop}});
}

void SimpleAudioPlayer::stopBackgroundMusic() {
    // Worked out before hasMusic_ is cleared, since isMusicLive reads it. Music that ended by the
    // clock still gets the backend's stop but leaves no event.
    const bool live = isMusicLive();
    if (hasMusic_) backend_->stopMusic();
    hasMusic_ = false;
    if (live) Recorder::instance().record(TraceKind::kMusicStop);
}

void SimpleAudioPlayer::pauseBackgroundMusic() {
    if (!isMusicLive() || music_.paused) return;
    pauseTrack(music_);
    backend_->pauseMusic();
    Recorder::instance().record(TraceKind::kMusicPause);
}

void SimpleAudioPlayer::resumeBackgroundMusic() {
    if (!isMusicLive() || !music_.paused) return;
    resumeTrack(music_);
    backend_->resumeMusic();
    Recorder::instance().record(TraceKind::kMusicResume);
}

bool SimpleAudioPlayer::isBackgroundMusicPlaying() { return isMusicLive() && !music_.paused; }

void SimpleAudioPlayer::setBackgroundMusicVolume(float volume) {
    if (!clampVolume(volume, musicVolume_)) {
        log("SimpleAudioPlayer: ignored a music volume that is not a number");
        return;
    }
    backend_->setMusicVolume(musicVolume_);
    Recorder::instance().record(TraceKind::kMusicVolume, {{"volume", musicVolume_}});
}

void SimpleAudioPlayer::forgetEndedEffects() {
    for (auto it = effects_.begin(); it != effects_.end();) {
        it = hasEnded(it->second) ? effects_.erase(it) : std::next(it);
    }
}

int SimpleAudioPlayer::playEffect(const std::string& name, bool loop, float pitch, float pan, float gain) {
    // Checked before the increment, which could otherwise overflow; the highest id handed out is
    // INT_MAX - 1.
    if (nextEffectId_ == INT_MAX) {
        log("SimpleAudioPlayer: out of effect ids; \"%s\" not played", name.c_str());
        return -1;
    }
    // Sweeping here keeps finished effects from piling up in the map over a long run.
    forgetEndedEffects();
    const int id = nextEffectId_++;
    effects_[id] = startTrack(name, loop);
    backend_->playEffect(id, name, loop, pitch, pan, gain);
    Recorder::instance().record(TraceKind::kEffect, {{"name", name}, {"id", id}, {"loop", loop}});
    return id;
}

void SimpleAudioPlayer::stopEffect(int id) {
    const auto it = effects_.find(id);
    if (it == effects_.end()) return;
    // Must be read before the erase, which destroys the track.
    const bool ended = hasEnded(it->second);
    effects_.erase(it);
    if (ended) return;
    backend_->stopEffect(id);
    Recorder::instance().record(TraceKind::kEffectStop, {{"id", id}});
}

void SimpleAudioPlayer::stopAllEffects() {
    for (const auto& [id, track] : effects_) {
        if (!hasEnded(track)) backend_->stopEffect(id);
    }
    effects_.clear();
    Recorder::instance().record(TraceKind::kEffectStop, {{"id", "all"}});
}

void SimpleAudioPlayer::pauseAllEffects() {
    // Ended effects go first; otherwise they would be paused and counted. With three live effects,
    // one of them already paused, count is 2.
    forgetEndedEffects();
    int count = 0;
    for (auto& [id, track] : effects_) {
        if (track.paused) continue;
        pauseTrack(track);
        backend_->pauseEffect(id);
        ++count;
    }
    Recorder::instance().record(TraceKind::kEffectPauseAll, {{"count", count}});
}

void SimpleAudioPlayer::resumeAllEffects() {
    int count = 0;
    for (auto& [id, track] : effects_) {
        if (!track.paused) continue;
        resumeTrack(track);
        backend_->resumeEffect(id);
        ++count;
    }
    Recorder::instance().record(TraceKind::kEffectResumeAll, {{"count", count}});
}

SimpleAudioPlayer::EffectState SimpleAudioPlayer::getEffectState(int id) {
    const auto it = effects_.find(id);
    if (it == effects_.end() || hasEnded(it->second)) return EffectState::None;
    return it->second.paused ? EffectState::Paused : EffectState::Playing;
}

void SimpleAudioPlayer::setEffectsVolume(float volume) {
    if (!clampVolume(volume, effectsVolume_)) {
        log("SimpleAudioPlayer: ignored an effects volume that is not a number");
        return;
    }
    backend_->setEffectsVolume(effectsVolume_);
    Recorder::instance().record(TraceKind::kEffectsVolume, {{"volume", effectsVolume_}});
}

void SimpleAudioPlayer::preloadEffect(const std::string& name) {
    reportIfMissing(name);
    backend_->preload(name);
    Recorder::instance().record(TraceKind::kEffectPreload, {{"name", name}});
}

void SimpleAudioPlayer::unloadEffect(const std::string& name) {
    backend_->unload(name);
    Recorder::instance().record(TraceKind::kEffectUnload, {{"name", name}});
}

void SimpleAudioPlayer::end() {
    if (hasMusic_) backend_->stopMusic();
    hasMusic_ = false;
    // Unlike stopAllEffects, this does not test whether an effect has ended. nextEffectId_ and the
    // volumes are left alone, so a later playEffect goes on from the next id.
    for (const auto& entry : effects_) backend_->stopEffect(entry.first);
    effects_.clear();
    Recorder::instance().record(TraceKind::kAudioEnd);
}

}  // namespace engine
