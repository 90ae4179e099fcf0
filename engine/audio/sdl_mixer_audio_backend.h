// The audio backend that makes sound: SDL_mixer on the machine's sound
// device. The simple audio player keeps ids, states and the trace on the
// virtual clock; this backend only plays, and lets each sound end by itself
// when its file ends.
//
// The rules that matter:
// - Opening either succeeds whole (SDL audio, the mixer with Ogg Vorbis, the
//   device) or leaves nothing open and says why. useSdlMixerAudio is the one
//   call a program makes: on success the audio player plays through this
//   backend; without a device (CI, a machine without a sound card) it logs
//   one line and the headless backend stays. One backend is open at a time.
// - Names are resolved in the sound folder first (when one is set), then
//   under the asset root; a name that climbs out of the sound folder is
//   refused there. An empty file is the placeholder of a silent sound: it
//   plays nothing and is not an error. A file the mixer cannot read is
//   logged once per name and plays nothing.
// - Each effect takes a mixer channel; a channel whose effect ended or was
//   stopped serves the next effect, so a finished effect's id never acts on
//   a later one. When every channel is busy more are added, up to a limit.
// - Pitch is not supported by the mixer: effects play at their own pitch.
//
// Main thread only. SDL_mixer's own thread mixes; nothing of ours runs on it.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

struct SdlMixerSettings {
    std::string driver;       // SDL's audio driver ("dummy", "disk", ...); empty: SDL's choice
    std::string device;       // the device name; empty: the default (for "disk", the output file)
    std::string soundFolder;  // looked in before the asset root; empty: the asset root only
    int frequency = 44100;
    int chunkSamples = 1024;  // samples per mix; smaller starts sounds sooner
    int channels = 16;        // effect channels to start with
    int maxChannels = 128;    // and at most
};

class SdlMixerAudioBackend : public AudioBackend {
public:
    // The open backend, or null with the reason in `error`.
    static std::unique_ptr<SdlMixerAudioBackend> open(const SdlMixerSettings& settings, std::string& error);
    ~SdlMixerAudioBackend() override;
    SdlMixerAudioBackend(const SdlMixerAudioBackend&) = delete;
    SdlMixerAudioBackend& operator=(const SdlMixerAudioBackend&) = delete;

    bool soundExists(const std::string& name) override;
    double soundLength(const std::string& name) override;

    void playMusic(const std::string& name, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    void setMusicVolume(float volume) override;

    void playEffect(int id, const std::string& name, bool loop, float pitch, float pan, float gain) override;
    void stopEffect(int id) override;
    void pauseEffect(int id) override;
    void resumeEffect(int id) override;
    void setEffectsVolume(float volume) override;

    void preload(const std::string& name) override;
    void unload(const std::string& name) override;

    // What the mixer is doing, as a listener would tell.
    enum class Sound { None, Playing, Paused };  // None: nothing to hear (ended, stopped, silent, never played)
    Sound effectSound(int id) const;
    Sound musicSound() const;
    // The mixer's volume of an effect's channel and of the music, 0..128.
    int effectMixerVolume(int id) const;
    int musicMixerVolume() const;
    int allocatedChannels() const { return channelCount_; }
    // Decoded effects held (preloaded or played, not unloaded).
    std::size_t loadedEffectCount() const { return chunks_.size(); }

private:
    explicit SdlMixerAudioBackend(const SdlMixerSettings& settings);
    // Full path of a sound file; empty when missing or refused.
    std::string resolve(const std::string& name) const;
    // The decoded effect, or null for a silent, missing or unreadable file.
    Mix_Chunk* loadChunk(const std::string& name);
    // The channel the effect plays on, or -1 when it has ended or was stopped.
    int liveChannel(int id) const;
    int freeChannel();
    void applyEffectVolume(int channel);
    void reportOnce(const std::string& name, const std::string& what);

    SdlMixerSettings settings_;
    std::map<std::string, Mix_Chunk*> chunks_;  // null: known to play nothing
    std::map<std::string, double> lengths_;
    Mix_Music* music_ = nullptr;
    std::map<int, int> effectChannels_;   // effect id -> channel it was given
    std::vector<int> channelEffects_;     // channel -> the last effect id it was given (0: none)
    std::vector<float> channelGains_;     // channel -> that effect's gain
    int channelCount_ = 0;
    float effectsVolume_ = 1.0f;
    float musicVolume_ = 1.0f;
    std::set<std::string> reported_;
};

// Makes the simple audio player play through SDL_mixer. False, with one log
// line, when the sound cannot be opened (or the build has no SDL_mixer): the
// player keeps its headless backend.
bool useSdlMixerAudio(const SdlMixerSettings& settings = {});

}  // namespace engine
