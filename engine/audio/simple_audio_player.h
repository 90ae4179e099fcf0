// Music and sound effects as the app's screens use them: one music track at
// a time, any number of effects, each known by the id that playEffect gives.
//
// The rules that matter:
// - Effect ids start at 1 and only grow; no id is given twice in a run.
//   Stopping 0, -1, an unknown id or an effect that has ended does nothing.
// - A non-looping effect or music ends once its file's length has played on
//   the virtual clock (paused time does not count). When the length cannot
//   be told (the file is missing or unreadable) it plays until stopped, so
//   the trace still shows the app's stops.
// - pauseBackgroundMusic acts only on playing music, resumeBackgroundMusic
//   only on paused music; isBackgroundMusicPlaying is false while paused,
//   stopped or ended.
// - Every change is recorded, at the recorder's virtual time:
//   "music" {name, loop}, "music_stop", "music_pause", "music_resume",
//   "music_volume" {volume}, "effect" {name, id, loop}, "effect_stop" {id, or
//   "all"}, "effect_pause_all" {count}, "effect_resume_all" {count},
//   "effects_volume" {volume}, "effect_preload" {name}, "effect_unload"
//   {name}, "audio_end". A sound file that does not exist is logged once per
//   name (it still gets its id, as on a phone).
//
// Names are file names relative to the asset root ("sfx/touch.ogg").
// Main thread only.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/audio/audio_backend.h"

namespace engine {

class SimpleAudioPlayer {
public:
    enum class EffectState { None, Playing, Paused };  // None: unknown, stopped or ended

    static SimpleAudioPlayer* getInstance();
    // Drops the player; the next getInstance starts afresh (ids from 1).
    static void destroyInstance();

    // The headless backend until replaced.
    void setBackend(std::unique_ptr<AudioBackend> backend);
    // Measures play time; the recorder's virtual clock until replaced.
    void setClock(std::function<double()> clock);

    // Starts the music, replacing whatever music there was.
    void playBackgroundMusic(const std::string& name, bool loop = false);
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    bool isBackgroundMusicPlaying();
    float getBackgroundMusicVolume() const { return musicVolume_; }
    // Clamped to 0..1.
    void setBackgroundMusicVolume(float volume);

    // Returns the new effect's id (1, 2, ...).
    int playEffect(const std::string& name, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                   float gain = 1.0f);
    void stopEffect(int id);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    EffectState getEffectState(int id);
    float getEffectsVolume() const { return effectsVolume_; }
    // Effects the player still tracks: playing or paused, and ended ones not yet forgotten.
    std::size_t getTrackedEffectCount() const { return effects_.size(); }
    // Clamped to 0..1.
    void setEffectsVolume(float volume);

    void preloadEffect(const std::string& name);
    void unloadEffect(const std::string& name);

    // Shuts the sound down: music and effects stop, loaded data goes. The
    // player may be used again afterwards; ids keep growing.
    void end();

private:
    // Play-time bookkeeping shared by the music and each effect.
    struct Track {
        std::string name;
        bool loop = false;
        double length = -1.0;      // seconds; negative when unknown
        double playedBefore = 0.0;  // play time before the latest start or resume
        double runningSince = 0.0;
        bool paused = false;
    };

    SimpleAudioPlayer();
    double now() const;
    void reportIfMissing(const std::string& name);
    bool hasEnded(const Track& track) const;
    Track startTrack(const std::string& name, bool loop);
    void pauseTrack(Track& track) const;
    void resumeTrack(Track& track) const;
    void forgetEndedEffects();
    bool isMusicLive() const;  // playing or paused, not ended

    std::unique_ptr<AudioBackend> backend_;
    std::function<double()> clock_;
    bool hasMusic_ = false;
    Track music_;
    std::map<int, Track> effects_;
    int nextEffectId_ = 1;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
    std::set<std::string> reportedMissing_;
};

}  // namespace engine
