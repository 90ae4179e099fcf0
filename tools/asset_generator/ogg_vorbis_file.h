// Writes a sound as an Ogg Vorbis file (libvorbisenc), the format the app's
// sounds come in. The same sound gives the same bytes on every run: the
// stream's serial number comes from the sound, not from a clock.
#pragma once

#include <string>

#include "tools/asset_generator/sound_clip.h"

namespace assets {

// False when this build has no Vorbis encoder.
bool canWriteOggVorbis();

// False, with the reason in `error`, when the file cannot be written.
bool writeOggVorbisFile(const std::string& path, const SoundClip& clip, std::string& error);

}  // namespace assets
