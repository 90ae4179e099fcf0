/*
 * Makes short sounds by adding decaying sine notes into a sample buffer, and reads WAV bytes into
 * the same kind of clip. The placeholder sounds take every choice from bits of the name's hash,
 * with no clock or random source, so a name gives the same notes on each run. Tones are one or two
 * notes; tunes are a walk of sixteen notes over a drone fitted to the loop. The WAV reader walks
 * the chunks in order and needs the format before the data.
 */
#include "tools/asset_generator/sound_clip.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace assets {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kRate = 22050;
// Semitones above C5 of a major pentatonic scale over two octaves.
constexpr int kPentatonic[] = {0, 2, 4, 7, 9, 12, 14, 16, 19, 21};
constexpr int kScaleSize = sizeof(kPentatonic) / sizeof(kPentatonic[0]);

// Twelve semitones double the frequency: 0 gives 523.25 Hz, 12 gives 1046.5 and -12 gives 261.625.
double noteHertz(int semitonesAboveC5) { return 523.25 * std::pow(2.0, semitonesAboveC5 / 12.0); }

// Adds a note with a short attack and an exponential decay; the frequency
// glides from `from` to `to` Hz over the note. A soft second harmonic gives it body.
void addNote(SoundClip& clip, double start, double length, double from, double to, double amplitude, double decay) {
    const auto first = static_cast<std::size_t>(start * clip.rate);
    const auto count = static_cast<std::size_t>(length * clip.rate);
    // The buffer only grows, and samples are added to rather than replaced, so notes may overlap
    // or follow each other in one clip.
    if (clip.samples.size() < first + count) clip.samples.resize(first + count, 0.0f);
    double phase = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / clip.rate;
        const double progress = static_cast<double>(i) / static_cast<double>(count);
        // The phase is summed step by step because the frequency changes. Computing sin(2 * pi * f
        // * t) with a moving f would overshoot the glide's target pitch.
        phase += 2.0 * kPi * (from + (to - from) * progress) / clip.rate;
        const double attack = std::min(1.0, t / 0.005);
        const double release = std::min(1.0, (length - t) / 0.01);  // no click at the end
        const double envelope = attack * release * std::exp(-decay * t);
        const double wave = std::sin(phase) + 0.25 * std::sin(2.0 * phase);
        // The two sines can reach at most 1 + 0.25, so dividing by 1.25 keeps a note within its
        // amplitude.
        clip.samples[first + i] += static_cast<float>(amplitude * envelope * wave / 1.25);
    }
}

// Does no bounds check: the caller must know that at + size lies within the bytes.
std::uint32_t readLittleEndian(const std::string& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = 0; i < size; ++i) value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    return value;
}

}  // namespace

// Sound choices and the stamps kept on disk both depend on this result, so changing it changes the
// placeholder sounds and makes old stamps stop matching. The multiplication wraps at 64 bits by
// design of the hash.
std::uint64_t stableHash(const std::string& text) {
    std::uint64_t hash = 1469598103934665603ull;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

SoundClip placeholderTone(const std::string& name) {
    const std::uint64_t hash = stableHash(name);
    SoundClip clip;
    clip.rate = kRate;
    const double pitch = noteHertz(kPentatonic[hash % kScaleSize]);
    // Pitch, length and shape are drawn from different shifts of the hash, so names with the same
    // pitch can still differ. The length is 0.18, 0.24, 0.30 or 0.36 s.
    const double length = 0.18 + 0.06 * static_cast<double>((hash >> 8) % 4);
    switch ((hash >> 16) % 4) {
        case 0:  // a pluck
            addNote(clip, 0.0, length, pitch, pitch, 0.45, 9.0);
            break;
        case 1:  // up a fifth
            addNote(clip, 0.0, length / 2, pitch, pitch, 0.4, 6.0);
            addNote(clip, length / 2, length / 2, pitch * 1.5, pitch * 1.5, 0.4, 8.0);
            break;
        case 2:  // down a fourth
            addNote(clip, 0.0, length / 2, pitch * 1.335, pitch * 1.335, 0.4, 6.0);
            addNote(clip, length / 2, length / 2, pitch, pitch, 0.4, 8.0);
            break;
        default:  // a glide up an octave
            addNote(clip, 0.0, length, pitch, pitch * 2.0, 0.35, 4.0);
            break;
    }
    return clip;
}

SoundClip placeholderTune(const std::string& name) {
    std::uint64_t hash = stableHash(name);
    SoundClip clip;
    clip.rate = kRate;
    // A beat lasts 0.26 to 0.32 s, so sixteen of them make a loop of 4.16 to 5.12 s.
    const double beat = 0.26 + 0.02 * static_cast<double>(hash % 4);
    // One of the first five scale steps, an octave lower: -12, -10, -8, -5 or -3 semitones from
    // C5.
    const int root = kPentatonic[(hash >> 4) % 5] - 12;
    const int noteCount = 16;
    // A walk over the scale, from the root and back to it, so the loop closes.
    int degree = 0;
    for (int i = 0; i < noteCount; ++i) {
        // Steps a linear congruential generator, relying on unsigned wrap-around. The step below
        // is taken from the high bits, since the low bits of such a generator repeat quickly.
        hash = hash * 6364136223846793005ull + 1442695040888963407ull;
        // Moves by -2 to 2 scale steps and stays within the table; the first and last notes are
        // left on the root.
        if (i > 0 && i < noteCount - 1) degree = std::clamp(degree + static_cast<int>((hash >> 33) % 5) - 2, 0, kScaleSize - 1);
        if (i == noteCount - 1) degree = 0;
        const double hertz = noteHertz(root + kPentatonic[degree]);
        addNote(clip, i * beat, beat, hertz, hertz, 0.16, 5.0);
    }
    const double length = noteCount * beat;
    // Notes are cut to whole samples one at a time, so their sum can differ slightly from the full
    // length; this sets the size the drone is fitted to.
    clip.samples.resize(static_cast<std::size_t>(length * clip.rate), 0.0f);
    // The drone: the root two octaves down, steady, so the loop has no seam.
    const double drone = noteHertz(root - 24);
    // Rounding to whole cycles makes the drone end where it began. With the root at -12 it is
    // about 65.41 Hz, or 272.09 cycles in 4.16 s; 272 are played, a change too small to notice.
    const double cycles = std::round(drone * length);
    for (std::size_t i = 0; i < clip.samples.size(); ++i) {
        const double t = static_cast<double>(i) / clip.rate;
        clip.samples[i] += static_cast<float>(0.05 * std::sin(2.0 * kPi * cycles * t / length));
    }
    return clip;
}

// Chunks other than the format and the data are skipped. A failure after the format chunk leaves
// the file's rate in the clip, so use the clip only when this returns true.
bool parseWav(const std::string& bytes, SoundClip& clip, std::string& error) {
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
        error = "not a WAV file";
        return false;
    }
    int channels = 0;
    int bits = 0;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::string id = bytes.substr(at, 4);
        const std::size_t size = readLittleEndian(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        if (id == "fmt ") {
            if (size < 16 || body + 16 > bytes.size() || readLittleEndian(bytes, body, 2) != 1) {
                error = "not plain PCM";
                return false;
            }
            channels = static_cast<int>(readLittleEndian(bytes, body + 2, 2));
            clip.rate = static_cast<int>(readLittleEndian(bytes, body + 4, 4));
            bits = static_cast<int>(readLittleEndian(bytes, body + 14, 2));
        } else if (id == "data") {
            // bits and channels start at 0, so data that comes before any format chunk is refused
            // here too.
            if (bits != 16 || channels < 1 || channels > 8 || clip.rate <= 0) {
                error = "not 16-bit PCM, or the format comes after the data";
                return false;
            }
            // A pipe cannot seek back to write the length: trust the bytes that came.
            const std::size_t available = std::min(size, bytes.size() - body);
            const std::size_t frameBytes = static_cast<std::size_t>(2 * channels);
            // Whole frames only: a last frame cut short by the end of the bytes is dropped.
            const std::size_t frames = available / frameBytes;
            clip.samples.assign(frames, 0.0f);
            for (std::size_t f = 0; f < frames; ++f) {
                float sum = 0.0f;
                for (int c = 0; c < channels; ++c) {
                    // The cast to 16 bits restores the sign: bytes FF FF read as 65535 and become
                    // -1. Dividing by 32768 maps the lowest value to exactly -1.0.
                    const auto value = static_cast<std::int16_t>(readLittleEndian(bytes, body + f * frameBytes + 2 * c, 2));
                    sum += static_cast<float>(value) / 32768.0f;
                }
                // The average, not the sum, so that several loud channels stay within -1..1.
                clip.samples[f] = sum / static_cast<float>(channels);
            }
            return true;
        }
        // Chunks are padded to an even length: a size of 5 moves on by 6.
        at = body + size + (size & 1);
        if (at < body) break;  // a length that wraps
    }
    error = "no sound data";
    return false;
}

}  // namespace assets
