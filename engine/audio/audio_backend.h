// What the simple audio player needs from a sound system: the file queries
// and the output calls. The player keeps ids, states and the trace; a
// backend only makes (or, headless, does not make) the sound. Names are as
// given to the player, relative to the asset root ("sfx/touch.ogg").
#pragma once

#include <string>

namespace engine {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual bool soundExists(const std::string& name) = 0;
    // Play length in seconds; negative when it cannot be told.
    virtual double soundLength(const std::string& name) = 0;

    virtual void playMusic(const std::string& name, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void setMusicVolume(float volume) = 0;

    virtual void playEffect(int id, const std::string& name, bool loop, float pitch, float pan, float gain) = 0;
    virtual void stopEffect(int id) = 0;
    virtual void pauseEffect(int id) = 0;
    virtual void resumeEffect(int id) = 0;
    virtual void setEffectsVolume(float volume) = 0;

    virtual void preload(const std::string& name) = 0;
    virtual void unload(const std::string& name) = 0;
};

}  // namespace engine
