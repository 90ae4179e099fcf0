// The audio backend of a machine without sound: plays nothing. It finds
// sound files under the asset root and reads the length of Ogg Vorbis files
// (stb_vorbis), so the player can let a finished effect end on the virtual
// clock. Lengths are read once per name and kept until the name is unloaded.
#pragma once

#include <map>
#include <string>

#include "engine/audio/audio_backend.h"

namespace engine {

// The play length of an Ogg Vorbis file in seconds; negative when the file
// cannot be read as one.
double oggVorbisFileLength(const std::string& path);

class HeadlessAudioBackend : public AudioBackend {
public:
    bool soundExists(const std::string& name) override;
    double soundLength(const std::string& name) override;

    void playMusic(const std::string&, bool) override {}
    void stopMusic() override {}
    void pauseMusic() override {}
    void resumeMusic() override {}
    void setMusicVolume(float) override {}

    void playEffect(int, const std::string&, bool, float, float, float) override {}
    void stopEffect(int) override {}
    void pauseEffect(int) override {}
    void resumeEffect(int) override {}
    void setEffectsVolume(float) override {}

    void preload(const std::string& name) override { soundLength(name); }
    void unload(const std::string& name) override { lengths_.erase(name); }

private:
    std::map<std::string, double> lengths_;
};

}  // namespace engine
