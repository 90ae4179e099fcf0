/*
 * Checks the table that says which sounds are spoken lines or music, the tones and tunes generated
 * from a sound's name, and the parser for WAV bytes. Table tests parse JSON text and look at both
 * the result and the error message. Tone and tune tests measure length, peak and end samples
 * instead of comparing with stored audio. WAV tests build their input with wavHeader and then
 * append samples or alter single header bytes.
 */
#include "tools/asset_generator/placeholder_sounds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

#include "tools/asset_generator/asset_manifest.h"
#include "tools/asset_generator/sound_clip.h"

namespace assets {
namespace {

TEST(PlaceholderSoundTable, ReadsLinesAndMusic) {
    PlaceholderSoundTable table;
    std::string error;
    ASSERT_TRUE(parsePlaceholderSoundTable(R"({"voice": "id",
        "lines": [{"clip": "sfx/vid01a", "seconds": 5.1, "text": "Pada zaman dahulu"}],
        "music": ["sfx/theme"]})", table, error)) << error;
    EXPECT_EQ(table.voice, "id");
    // This must be fatal, since the next checks dereference the pointer findLine returns.
    ASSERT_NE(table.findLine("sfx/vid01a"), nullptr);
    EXPECT_EQ(table.findLine("sfx/vid01a")->text, "Pada zaman dahulu");
    EXPECT_DOUBLE_EQ(table.findLine("sfx/vid01a")->seconds, 5.1);
    EXPECT_EQ(table.findLine("sfx/theme"), nullptr);
    EXPECT_TRUE(table.isMusic("sfx/theme"));
    EXPECT_FALSE(table.isMusic("sfx/vid01a"));
}

TEST(PlaceholderSoundTable, RefusesAWrongTableNamingTheEntry) {
    // One valid entry shared by two cases: listed twice it is a duplicate line, and with "sfx/a"
    // under music as well it is a clip with two roles.
    const std::string line = R"({"clip": "sfx/a", "seconds": 1, "text": "x"})";
    struct Case {
        std::string json;
        std::string reason;
    };
    // Each reason is a fragment the error must contain. Where it has an index, that is the
    // zero-based place of the offending entry: for a duplicate, lines[1], the second one, is
    // blamed.
    const std::vector<Case> cases = {
        {"[", "not JSON"},
        {R"({"lines": [], "music": []})", "wants {"},
        {R"({"voice": "id; rm -rf /", "lines": [], "music": []})", "wants a voice name"},
        {R"({"voice": "-w", "lines": [], "music": []})", "wants a voice name"},
        {R"({"voice": "id", "lines": [{"clip": "sfx/a", "text": "x"}], "music": []})", "lines[0]: wants"},
        {R"({"voice": "id", "lines": [{"clip": "../a", "seconds": 1, "text": "x"}], "music": []})", "not a safe"},
        {R"({"voice": "id", "lines": [{"clip": "sfx/a", "seconds": 0, "text": "x"}], "music": []})", "seconds above 0"},
        {R"({"voice": "id", "lines": [{"clip": "sfx/a", "seconds": 1, "text": "  "}], "music": []})", "wants a text"},
        {R"({"voice": "id", "lines": [)" + line + "," + line + R"(], "music": []})", "lines[1]: \"sfx/a\" is listed twice"},
        {R"({"voice": "id", "lines": [)" + line + R"(], "music": ["sfx/a"]})", "music[0]"},
        {R"({"voice": "id", "lines": [], "music": ["/abs"]})", "music[0]"},
    };
    for (const Case& c : cases) {
        PlaceholderSoundTable table;
        // Several cases have a valid voice "id" and fail only at a later entry. A parser that
        // filled the table as it went would overwrite this marker before refusing.
        table.voice = "kept";
        std::string error;
        EXPECT_FALSE(parsePlaceholderSoundTable(c.json, table, error)) << c.json;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.json << " -> " << error;
        EXPECT_EQ(table.voice, "kept") << "a refused table changes nothing";
    }
}

// The table beside the manifest names only sounds the manifest lists.
TEST(PlaceholderSoundTable, TheProjectsTableNamesSoundsOfTheManifest) {
    PlaceholderSoundTable table;
    AssetManifest manifest;
    std::string error;
    ASSERT_TRUE(loadPlaceholderSoundTable(MEVI_SOURCE_DIR "/assets/placeholder_sounds.json", table, error)) << error;
    ASSERT_TRUE(loadAssetManifest(MEVI_ASSET_MANIFEST, manifest, error)) << error;
    // Repeated manifest names collapse in the set, so a count of 1 below means that the name is
    // listed, not that it is listed once.
    const std::set<std::string> sounds(manifest.sounds.begin(), manifest.sounds.end());
    for (const NarrationLine& line : table.lines) EXPECT_EQ(sounds.count(line.clip), 1u) << line.clip;
    for (const std::string& music : table.music) EXPECT_EQ(sounds.count(music), 1u) << music;
}

TEST(PlaceholderTones, EachNameHasItsOwnShortToneTheSameOnEveryRun) {
    const std::vector<std::string> names = {"sfx/touch", "sfx/true1", "sfx/true2", "sfx/wrong", "sfx/star",
                                            "sfx/Shared/01Ibu", "sfx/Shared/01Kucing", "sfx/Shared/01Ayam"};
    // Holds whole sample vectors, so two names with identical tones would leave it smaller than
    // the list of names.
    std::set<std::vector<float>> distinct;
    for (const std::string& name : names) {
        const SoundClip tone = placeholderTone(name);
        EXPECT_GE(tone.seconds(), 0.17) << name;
        EXPECT_LE(tone.seconds(), 0.37) << name;
        float peak = 0.0f;
        for (float s : tone.samples) peak = std::max(peak, std::fabs(s));
        EXPECT_GT(peak, 0.2f) << name;
        EXPECT_LE(peak, 1.0f) << name;
        // It starts and ends at rest: no click.
        EXPECT_LT(std::fabs(tone.samples.front()), 0.01f) << name;
        EXPECT_LT(std::fabs(tone.samples.back()), 0.01f) << name;
        // Samples are compared exactly, so a tone may depend on nothing but its name: no random
        // seed, clock or state left by an earlier call.
        EXPECT_EQ(placeholderTone(name).samples, tone.samples) << name;
        distinct.insert(tone.samples);
    }
    EXPECT_EQ(distinct.size(), names.size());
}

TEST(PlaceholderTunes, MusicIsASoftLoopOfSeveralSeconds) {
    const SoundClip tune = placeholderTune("sfx/theme");
    EXPECT_GT(tune.seconds(), 4.0);
    EXPECT_LT(tune.seconds(), 6.0);
    float peak = 0.0f;
    for (float s : tune.samples) peak = std::max(peak, std::fabs(s));
    // The lower bound rules out a silent tune; with the upper one the peak must fall between 0.05
    // and 0.35 of full scale.
    EXPECT_GT(peak, 0.05f);
    EXPECT_LT(peak, 0.35f);  // a voice is heard over it
    // The loop closes: the last sample leads into the first.
    EXPECT_LT(std::fabs(tune.samples.back() - tune.samples.front()), 0.02f);
    // The tune, like the tones, has to vary with the name.
    EXPECT_NE(placeholderTune("sfx/Shared/BS01").samples, tune.samples);
}

// Builds the 44-byte header of a 16-bit PCM WAV file, to which a caller appends the samples. The
// data length is taken as given and need not match what follows, which lets a test claim a length
// it does not supply.
std::string wavHeader(int channels, int rate, std::uint32_t dataBytes) {
    std::string h = "RIFF";
    // Writes the low byte first, as WAV requires: put(22050, 4), which is 0x5622, gives 22 56 00
    // 00.
    auto put = [&h](std::uint32_t v, int n) {
        for (int i = 0; i < n; ++i) h.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    // The RIFF length leaves out its own first 8 bytes, so it is the other 36 header bytes plus
    // the data.
    put(36 + dataBytes, 4);
    h += "WAVEfmt ";
    put(16, 4);
    put(1, 2);
    put(static_cast<std::uint32_t>(channels), 2);
    put(static_cast<std::uint32_t>(rate), 4);
    put(static_cast<std::uint32_t>(rate * channels * 2), 4);
    put(static_cast<std::uint32_t>(channels * 2), 2);
    put(16, 2);
    h += "data";
    put(dataBytes, 4);
    return h;
}

TEST(ParseWav, ReadsWhatASynthesiserWritesToAPipe) {
    // A length field of "unknown" (as through a pipe) and stereo mixed down.
    std::string wav = wavHeader(2, 22050, 0x7ffff000u);
    // Two stereo frames, left sample first: (16384, 0) and (-16384, -16384).
    for (short s : {16384, 0, -16384, -16384}) {
        wav.push_back(static_cast<char>(s & 0xff));
        wav.push_back(static_cast<char>((s >> 8) & 0xff));
    }
    wav.push_back('\x01');  // half a frame at the end is dropped
    SoundClip clip;
    std::string error;
    ASSERT_TRUE(parseWav(wav, clip, error)) << error;
    EXPECT_EQ(clip.rate, 22050);
    ASSERT_EQ(clip.samples.size(), 2u);
    // Mixing down averages the channels and scales by 32768: (16384 + 0) / 2 / 32768 = 0.25, and
    // the second frame gives -0.5.
    EXPECT_FLOAT_EQ(clip.samples[0], 0.25f);
    EXPECT_FLOAT_EQ(clip.samples[1], -0.5f);
}

TEST(ParseWav, RefusesWhatIsNotSixteenBitPcm) {
    std::string eightBit = wavHeader(1, 8000, 0);
    // Byte 34 is the low byte of the bits per sample, and byte 20 below is that of the format
    // code, where 1 means PCM. If wavHeader's layout changes, both offsets must follow.
    eightBit[34] = 8;
    std::string floatFormat = wavHeader(1, 8000, 0);
    floatFormat[20] = 3;
    // Besides the altered headers, the inputs are empty bytes, a RIFF file that ends before its
    // first chunk, another container and a header with zero channels.
    for (const std::string& bytes : {std::string(), std::string("RIFF1234WAVE"), std::string("OggS and more bytes"),
                                     eightBit, floatFormat, wavHeader(0, 8000, 0)}) {
        SoundClip clip;
        std::string error;
        EXPECT_FALSE(parseWav(bytes, clip, error));
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
}  // namespace assets
