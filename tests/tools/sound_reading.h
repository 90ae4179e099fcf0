// Reads back what the generator writes as sound, as a player would.
#pragma once

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace assets {

struct DecodedSound {
    int channels = 0;
    int rate = 0;
    std::vector<short> samples;  // interleaved

    double seconds() const { return channels && rate ? static_cast<double>(samples.size()) / channels / rate : 0.0; }
    double peak() const {
        int peak = 0;
        for (short s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
        return peak / 32768.0;
    }
};

// False when the file is no Ogg Vorbis stream.
inline bool decodeOggVorbis(const std::string& path, DecodedSound& sound) {
    short* samples = nullptr;
    const int frames = stb_vorbis_decode_filename(path.c_str(), &sound.channels, &sound.rate, &samples);
    if (frames < 0 || !samples) return false;
    sound.samples.assign(samples, samples + static_cast<std::size_t>(frames) * sound.channels);
    std::free(samples);
    return true;
}

}  // namespace assets
