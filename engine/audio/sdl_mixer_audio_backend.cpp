/*
 * Plays music and effects through SDL_mixer or, when built without it, logs a warning and returns
 * false. useSdlMixerAudio calls open, which starts SDL audio, the Ogg decoder and the device in
 * that order, and hands the backend to the player. An effect's name is resolved to a path, loaded
 * into chunks_ and played on a free channel. effectChannels_ leads from an effect id to its
 * channel, and channelEffects_ and channelGains_ hold the id and gain by channel. Channels are
 * reused, so calls by id go through liveChannel, which checks both directions.
 */
#include "engine/audio/sdl_mixer_audio_backend.h"

#include "engine/base/log.h"

#ifdef MEVI_HAVE_SDL_MIXER

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "engine/audio/headless_audio_backend.h"
#include "engine/audio/simple_audio_player.h"
#include "engine/platform/file_utils.h"

namespace engine {

namespace {

bool g_open = false;  // SDL_mixer has one device per process

// Clamps before scaling, because the mixer takes a negative volume as a query and would leave the
// old one in place. 0.5 gives 64 of the 128 steps.
int mixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// The path of a name inside the folder, symbolic links followed; empty when
// the name leads out of it or names no regular file.
std::string fileInsideFolder(const std::string& folder, const std::string& name) {
    namespace fs = std::filesystem;
    // A NUL inside the name is refused because the path would end there once it is passed on as a
    // C string.
    if (folder.empty() || name.empty() || name.find('\0') != std::string::npos) return std::string();
    const fs::path relative(name);
    if (relative.is_absolute()) return std::string();
    std::error_code ec;
    // Both paths are made canonical, which resolves ".." and links before they are compared.
    // canonical also fails when the path does not exist.
    const fs::path root = fs::canonical(folder, ec);
    if (ec) return std::string();
    const fs::path path = fs::canonical(root / relative, ec);
    if (ec || !fs::is_regular_file(path, ec)) return std::string();
    auto r = root.begin();
    auto p = path.begin();
    // Compares whole path components, not characters, so a root of /data/sound does not match
    // /data/sounds/a.ogg.
    for (; r != root.end(); ++r, ++p) {
        if (p == path.end() || *p != *r) return std::string();
    }
    return path.string();
}

bool isEmptyFile(const std::string& path) {
    std::error_code ec;
    // file_size gives its largest value on an error, so a file whose size cannot be read does not
    // count as empty.
    return std::filesystem::file_size(path, ec) == 0 && !ec;
}

}  // namespace

std::unique_ptr<SdlMixerAudioBackend> SdlMixerAudioBackend::open(const SdlMixerSettings& settings,
                                                                 std::string& error) {
    // Channels and volumes are global in the mixer, so two backends would halt and resize each
    // other's channels.
    if (g_open) {
        error = "the sound device is already open";
        return nullptr;
    }
    // Set before SDL_InitSubSystem, which chooses the driver.
    if (!settings.driver.empty()) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, settings.driver.c_str(), SDL_HINT_OVERRIDE);
    // Undoes what was started, so a failed open leaves SDL as it was.
    auto fail = [&settings, &error](const std::string& why, bool audioStarted) {
        // why is a finished string by now, so the SDL error text in it was read before the quit
        // calls below could change it.
        error = why;
        if (audioStarted) {
            Mix_Quit();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
        if (!settings.driver.empty()) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        return nullptr;
    };
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fail(std::string("no sound device (") + SDL_GetError() + ")", false);
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) {
        return fail(std::string("the mixer cannot play Ogg Vorbis (") + Mix_GetError() + ")", true);
    }
    const char* device = settings.device.empty() ? nullptr : settings.device.c_str();
    if (Mix_OpenAudioDevice(settings.frequency, MIX_DEFAULT_FORMAT, 2, settings.chunkSamples, device,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE) != 0) {
        return fail(std::string("cannot open the sound device (") + Mix_GetError() + ")", true);
    }
    g_open = true;
    std::unique_ptr<SdlMixerAudioBackend> backend(new SdlMixerAudioBackend(settings));
    return backend;
}

SdlMixerAudioBackend::SdlMixerAudioBackend(const SdlMixerSettings& settings) : settings_(settings) {
    settings_.channels = std::max(1, settings_.channels);
    // A limit below the starting count is raised to it, which means the channels do not grow.
    settings_.maxChannels = std::max(settings_.channels, settings_.maxChannels);
    // Takes the count the mixer really allocated, and the two arrays below must keep that same
    // size. Id 0 marks a channel without an effect.
    channelCount_ = Mix_AllocateChannels(settings_.channels);
    channelEffects_.assign(static_cast<std::size_t>(channelCount_), 0);
    channelGains_.assign(static_cast<std::size_t>(channelCount_), 1.0f);
    Mix_VolumeMusic(mixerVolume(musicVolume_));
}

SdlMixerAudioBackend::~SdlMixerAudioBackend() {
    // Playback stops before the music and chunks are freed, and they are freed before the device
    // closes, because the mixer reads them while it plays.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    for (const auto& entry : chunks_) {
        // Null entries stand for files that were empty or could not be loaded.
        if (entry.second) Mix_FreeChunk(entry.second);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (!settings_.driver.empty()) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    g_open = false;
}

std::string SdlMixerAudioBackend::resolve(const std::string& name) const {
    // The sound folder is asked first, so a file there hides one of the same name that FileUtils
    // would find.
    std::string path = fileInsideFolder(settings_.soundFolder, name);
    if (path.empty()) path = FileUtils::getInstance()->fullPathForFilename(name);
    return path;
}

void SdlMixerAudioBackend::reportOnce(const std::string& name, const std::string& what) {
    // insert tells whether the name is new, so a name gets one line in the backend's lifetime,
    // even when a later message differs.
    if (reported_.insert(name).second) log("SdlMixerAudioBackend: \"%s\" %s", name.c_str(), what.c_str());
}

bool SdlMixerAudioBackend::soundExists(const std::string& name) { return !resolve(name).empty(); }

double SdlMixerAudioBackend::soundLength(const std::string& name) {
    const auto known = lengths_.find(name);
    if (known != lengths_.end()) return known->second;
    const std::string path = resolve(name);
    if (path.empty()) return -1.0;  // not kept: the file may come later
    const double length = oggVorbisFileLength(path);
    // A negative length is kept too, until unload drops the name.
    lengths_[name] = length;
    return length;
}

void SdlMixerAudioBackend::playMusic(const std::string& name, bool loop) {
    // Comes first, so the old music ends even when the new name cannot be found or loaded.
    stopMusic();
    const std::string path = resolve(name);
    if (path.empty() || isEmptyFile(path)) return;
    music_ = Mix_LoadMUS(path.c_str());
    if (!music_) {
        reportOnce(name, std::string("cannot be played: ") + Mix_GetError());
        return;
    }
    Mix_VolumeMusic(mixerVolume(musicVolume_));
    // Mix_PlayMusic counts plays, so 1 means once; Mix_PlayChannel in playEffect counts repeats,
    // so there 0 means once. -1 loops without end in both.
    if (Mix_PlayMusic(music_, loop ? -1 : 1) != 0) reportOnce(name, std::string("cannot be played: ") + Mix_GetError());
}

void SdlMixerAudioBackend::stopMusic() {
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    music_ = nullptr;
}

void SdlMixerAudioBackend::pauseMusic() { Mix_PauseMusic(); }

void SdlMixerAudioBackend::resumeMusic() { Mix_ResumeMusic(); }

void SdlMixerAudioBackend::setMusicVolume(float volume) {
    // Remembered because playMusic applies it again for the next piece.
    musicVolume_ = volume;
    Mix_VolumeMusic(mixerVolume(volume));
}

Mix_Chunk* SdlMixerAudioBackend::loadChunk(const std::string& name) {
    const auto known = chunks_.find(name);
    if (known != chunks_.end()) return known->second;
    const std::string path = resolve(name);
    if (path.empty()) return nullptr;  // not kept: the file may come later
    Mix_Chunk* chunk = nullptr;
    if (!isEmptyFile(path)) {
        chunk = Mix_LoadWAV(path.c_str());
        if (!chunk) reportOnce(name, std::string("cannot be played: ") + Mix_GetError());
    }
    // Null is stored for an empty file or a failed load, so later plays return at once instead of
    // trying the file again.
    chunks_[name] = chunk;
    return chunk;
}

int SdlMixerAudioBackend::liveChannel(int id) const {
    const auto it = effectChannels_.find(id);
    if (it == effectChannels_.end()) return -1;
    const int channel = it->second;
    // The map can still lead from an ended effect to a channel that another one has taken: if 5
    // maps to channel 2 but channelEffects_[2] is 9, then 5 is no longer live. Mix_Playing is also
    // true for a paused channel, so a paused effect stays live and can be resumed.
    if (channelEffects_[static_cast<std::size_t>(channel)] != id || !Mix_Playing(channel)) return -1;
    return channel;
}

int SdlMixerAudioBackend::freeChannel() {
    for (int channel = 0; channel < channelCount_; ++channel) {
        if (!Mix_Playing(channel)) return channel;
    }
    if (channelCount_ >= settings_.maxChannels) return -1;
    const int first = channelCount_;
    // Doubles up to the limit: from 16 channels with a limit of 40 the count goes to 32, then 40.
    // The first of the new channels is handed out, or -1 if the mixer added none.
    channelCount_ = Mix_AllocateChannels(std::min(channelCount_ * 2, settings_.maxChannels));
    channelEffects_.resize(static_cast<std::size_t>(channelCount_), 0);
    channelGains_.resize(static_cast<std::size_t>(channelCount_), 1.0f);
    return first < channelCount_ ? first : -1;
}

void SdlMixerAudioBackend::applyEffectVolume(int channel) {
    // The common volume and the effect's own gain multiply: 0.5 and 0.5 give 0.25, which is 32 of
    // 128.
    Mix_Volume(channel, mixerVolume(effectsVolume_ * channelGains_[static_cast<std::size_t>(channel)]));
}

void SdlMixerAudioBackend::playEffect(int id, const std::string& name, bool loop, float pitch, float pan, float gain) {
    if (pitch != 1.0f) reportOnce(name, "asks for a pitch; the mixer plays it at its own");
    Mix_Chunk* chunk = loadChunk(name);
    if (!chunk) return;
    // Forget effects that have ended, so the map holds only what may still sound.
    for (auto it = effectChannels_.begin(); it != effectChannels_.end();) {
        // erase returns the next entry, so the loop goes on correctly after a removal.
        it = liveChannel(it->first) < 0 ? effectChannels_.erase(it) : std::next(it);
    }
    const int channel = freeChannel();
    if (channel < 0) {
        reportOnce(name, "not played: every mixer channel is busy");
        return;
    }
    const auto index = static_cast<std::size_t>(channel);
    // Recorded before playback, since applyEffectVolume reads the gain from here; a failed play
    // takes the id back out below.
    channelEffects_[index] = id;
    channelGains_[index] = std::isnan(gain) ? 1.0f : std::clamp(gain, 0.0f, 1.0f);
    effectChannels_[id] = channel;
    // Volume and panning are set before the sound starts, so it does not begin with those of the
    // channel's previous effect.
    applyEffectVolume(channel);
    // Pan -1 (left) .. 1 (right); the centre leaves both sides at full.
    const float p = std::isnan(pan) ? 0.0f : std::clamp(pan, -1.0f, 1.0f);
    // Lowers just the side away from the pan: at 0.5 the left gets 127.5, rounded to 128, and the
    // right keeps 255.
    Mix_SetPanning(channel, static_cast<Uint8>(std::lround(255.0f * std::min(1.0f, 1.0f - p))),
                   static_cast<Uint8>(std::lround(255.0f * std::min(1.0f, 1.0f + p))));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        reportOnce(name, std::string("cannot be played: ") + Mix_GetError());
        channelEffects_[index] = 0;
        effectChannels_.erase(id);
    }
}

void SdlMixerAudioBackend::stopEffect(int id) {
    const int channel = liveChannel(id);
    if (channel >= 0) Mix_HaltChannel(channel);
    // Erased even when the effect has already ended and there is nothing to halt.
    effectChannels_.erase(id);
}

void SdlMixerAudioBackend::pauseEffect(int id) {
    const int channel = liveChannel(id);
    if (channel >= 0) Mix_Pause(channel);
}

void SdlMixerAudioBackend::resumeEffect(int id) {
    const int channel = liveChannel(id);
    if (channel >= 0) Mix_Resume(channel);
}

void SdlMixerAudioBackend::setEffectsVolume(float volume) {
    effectsVolume_ = volume;
    // Covers idle channels too; playEffect sets theirs again before it uses them.
    for (int channel = 0; channel < channelCount_; ++channel) applyEffectVolume(channel);
}

void SdlMixerAudioBackend::preload(const std::string& name) {
    loadChunk(name);
    soundLength(name);
}

void SdlMixerAudioBackend::unload(const std::string& name) {
    // Dropped before the chunk lookup, because a length can be known for a name that was not
    // loaded as a chunk.
    lengths_.erase(name);
    const auto it = chunks_.find(name);
    if (it == chunks_.end()) return;
    if (Mix_Chunk* chunk = it->second) {
        // The mixer would go on reading freed samples.
        for (int channel = 0; channel < channelCount_; ++channel) {
            // An idle channel can still report the last chunk it played, so Mix_Playing is asked
            // first. Paused channels count as playing and are halted as well.
            if (Mix_Playing(channel) && Mix_GetChunk(channel) == chunk) Mix_HaltChannel(channel);
        }
        Mix_FreeChunk(chunk);
    }
    chunks_.erase(it);
}

SdlMixerAudioBackend::Sound SdlMixerAudioBackend::effectSound(int id) const {
    const int channel = liveChannel(id);
    if (channel < 0) return Sound::None;
    // Liveness is settled first, because a paused channel also counts as playing.
    return Mix_Paused(channel) ? Sound::Paused : Sound::Playing;
}

SdlMixerAudioBackend::Sound SdlMixerAudioBackend::musicSound() const {
    if (!music_ || !Mix_PlayingMusic()) return Sound::None;
    return Mix_PausedMusic() ? Sound::Paused : Sound::Playing;
}

int SdlMixerAudioBackend::effectMixerVolume(int id) const {
    const int channel = liveChannel(id);
    // A volume of -1 asks for the current value without changing it.
    return channel < 0 ? 0 : Mix_Volume(channel, -1);
}

int SdlMixerAudioBackend::musicMixerVolume() const { return Mix_VolumeMusic(-1); }

bool useSdlMixerAudio(const SdlMixerSettings& settings) {
    std::string error;
    std::unique_ptr<SdlMixerAudioBackend> backend = SdlMixerAudioBackend::open(settings, error);
    if (!backend) {
        // A warning, so a person running the app sees why it is silent.
        androidLog(LogPriority::Warn, "engine", "Sound: %s; playing silently", error.c_str());
        return false;
    }
    // The player takes over ownership here. When open fails, the player is not touched and keeps
    // the backend it has.
    SimpleAudioPlayer::getInstance()->setBackend(std::move(backend));
    return true;
}

}  // namespace engine

#else  // built without SDL_mixer

namespace engine {

// Has the same signature as the version above, so callers need no #ifdef.
bool useSdlMixerAudio(const SdlMixerSettings&) {
    androidLog(LogPriority::Warn, "engine", "Sound: this build has no SDL_mixer; playing silently");
    return false;
}

}  // namespace engine

#endif
