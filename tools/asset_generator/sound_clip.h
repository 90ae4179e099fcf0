// A sound as the generator makes it: mono samples in -1..1 at a sample rate,
// and the placeholder sounds made from a name. Each name gets its own sound,
// the same on every run: effects a short tone (a pitch from a pentatonic
// scale, one of four shapes, 0.18 to 0.36 s), music a soft looping tune of
// sixteen notes with a low drone, quiet enough for a voice to be heard over it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assets {

struct SoundClip {
    int rate = 22050;
    std::vector<float> samples;

    double seconds() const { return rate > 0 ? static_cast<double>(samples.size()) / rate : 0.0; }
};

// FNV-1a: a stable hash of a text, for the sounds made from names and for stamps.
std::uint64_t stableHash(const std::string& text);

SoundClip placeholderTone(const std::string& name);
SoundClip placeholderTune(const std::string& name);

// Reads a 16-bit PCM WAV file (as a speech synthesiser writes it to a pipe,
// with a length field that may overstate the data), mixed down to mono.
// False, with the reason in `error`, for anything else.
bool parseWav(const std::string& bytes, SoundClip& clip, std::string& error);

}  // namespace assets
