/*
 * Runs the sound folder writer on real files in a temporary folder and reads back what it wrote.
 * The fixture parses a small manifest and table, which tests may edit between runs to see what is
 * made again. A shell script stands in for the speech program and logs its arguments and input, so
 * tests can count calls and inspect the text. Results are judged by the report's counts, by
 * decoding the Ogg files and by file sizes, where an empty file means a silent line. The last test
 * calls narrateLine directly with an installed espeak-ng.
 */
#include "tools/asset_generator/sound_folder_writer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tools/asset_generator/ogg_vorbis_file.h"
#include "tools/sound_reading.h"

namespace assets {
namespace {

namespace fs = std::filesystem;

// Five sounds cover the kinds: touch and 01Ibu are absent from the table and become tones, theme
// is music, and vid01a and vid01b are spoken lines.
const char* const kManifest = R"({
  "packs": [], "pictures": [], "fonts": [],
  "sounds": [ "sfx/touch", "sfx/Shared/01Ibu", "sfx/theme", "sfx/vid01a", "sfx/vid01b" ]
})";

// The second text starts with "-s", which a speech program would read as its speed option if it
// came as an argument. Its 2.0 seconds are also too short for the fake's 3-second reading.
const char* const kTable = R"({"voice": "id",
  "lines": [{"clip": "sfx/vid01a", "seconds": 5.1, "text": "Pada zaman dahulu"},
            {"clip": "sfx/vid01b", "seconds": 2.0, "text": "-s tinggallah seorang Ibu"}],
  "music": ["sfx/theme"]})";

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class SoundFolderWriter : public ::testing::Test {
protected:
    void SetUp() override {
        if (!canWriteOggVorbis()) GTEST_SKIP() << "this build has no Vorbis encoder";
        // The process id and test name keep tests that run at the same time out of each other's
        // folders. The sounds folder itself is not created here, so the writer has to make it.
        root_ = fs::temp_directory_path() / ("sound_folder_writer_" + std::to_string(::getpid()) + "_" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        fs::create_directories(root_);
        folder_ = root_ / "sounds";
        std::string error;
        ASSERT_TRUE(parseAssetManifest(kManifest, manifest_, error)) << error;
        ASSERT_TRUE(parsePlaceholderSoundTable(kTable, table_, error)) << error;
    }
    void TearDown() override {
        // TearDown also runs after a skip in SetUp, when root_ is still an empty path. The error
        // code form reports a failure here instead of throwing.
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    // A stand-in for the synthesiser: notes its arguments and the text it
    // was given, and says a long line at the usual pace, a short one faster.
    std::string fakeSynthesiser(bool fails = false) {
        // The script appends to its logs, so calls and texts add up over the runs of one test.
        // With fails set it exits with 3 after logging but before any sound is output. Otherwise
        // "-s 175 " selects the 3-second file and any other speed the 1.5-second one.
        const fs::path script = root_ / "fake-espeak";
        std::ofstream out(script);
        out << "#!/bin/sh\n"
            << "echo \"$@\" >> '" << (root_ / "calls").string() << "'\n"
            << "cat >> '" << (root_ / "texts").string() << "'\n"
            << (fails ? "exit 3\n" : "")
            << "case \"$*\" in *'-s 175 '*) cat '" << (root_ / "long.wav").string() << "';; *) cat '"
            << (root_ / "short.wav").string() << "';; esac\n";
        // Closing flushes the script to disk; while it was still buffered, a run could find it
        // empty or cut short.
        out.close();
        ::chmod(script.c_str(), 0755);
        writeWav(root_ / "long.wav", 3.0);
        writeWav(root_ / "short.wav", 1.5);
        return script.string();
    }
    static void writeWav(const fs::path& path, double seconds) {
        const int rate = 22050;
        const auto frames = static_cast<std::uint32_t>(seconds * rate);
        std::string wav = "RIFF";
        auto put = [&wav](std::uint32_t v, int n) {
            for (int i = 0; i < n; ++i) wav.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
        };
        put(0x7ffff000u, 4);  // as through a pipe
        wav += "WAVEfmt ";
        // Two 16-bit fields share a word, low half first: 0x00010001 is PCM with one channel, and
        // 0x00100002 is 2 bytes per frame at 16 bits.
        for (std::uint32_t v : {16u, 0x00010001u, 22050u, 44100u, 0x00100002u}) put(v, 4);
        wav += "data";
        put(0x7ffff000u, 4);
        // A square wave of 64 samples a period, loud enough to be told from silence. The cast
        // keeps the two's complement bits, so -8000 is written as 0xE0C0.
        for (std::uint32_t i = 0; i < frames; ++i) put(static_cast<std::uint16_t>(i % 64 < 32 ? 8000 : -8000), 2);
        std::ofstream(path, std::ios::binary) << wav;
    }
    // A log that was never written gives an empty list, not a failure.
    std::vector<std::string> lines(const std::string& file) const {
        std::vector<std::string> out;
        std::ifstream in(root_ / file);
        for (std::string line; std::getline(in, line);) out.push_back(line);
        return out;
    }
    // The same report_ is passed on every run, and the tests expect its counts to describe the
    // latest run alone.
    bool write(const SoundFolderSettings& settings, std::string& error) {
        return writeSoundFolder(manifest_, table_, folder_.string(), settings, report_, error);
    }

    fs::path root_, folder_;
    AssetManifest manifest_;
    PlaceholderSoundTable table_;
    SoundFolderReport report_;
};

TEST_F(SoundFolderWriter, TonesTunesAndSilentLinesWithoutASynthesiser) {
    std::string error;
    ASSERT_TRUE(write({}, error)) << error;
    EXPECT_EQ(report_.tones, 2);
    EXPECT_EQ(report_.tunes, 1);
    EXPECT_EQ(report_.silent, 2);
    EXPECT_EQ(report_.spoken, 0);
    for (const char* name : {"sfx/touch.ogg", "sfx/Shared/01Ibu.ogg", "sfx/theme.ogg"}) {
        DecodedSound sound;
        ASSERT_TRUE(decodeOggVorbis((folder_ / name).string(), sound)) << name;
        EXPECT_EQ(sound.channels, 1) << name;
        EXPECT_GT(sound.peak(), 0.1) << name;
    }
    DecodedSound tone, tune;
    ASSERT_TRUE(decodeOggVorbis((folder_ / "sfx/touch.ogg").string(), tone));
    ASSERT_TRUE(decodeOggVorbis((folder_ / "sfx/theme.ogg").string(), tune));
    // The length is compared with a tolerance, not the samples, because Vorbis is lossy.
    EXPECT_NEAR(tone.seconds(), placeholderTone("sfx/touch").seconds(), 0.01);
    EXPECT_GT(tune.seconds(), 4.0);
    // Story lines stay silent, as the asset folder's sounds: empty files.
    EXPECT_EQ(fs::file_size(folder_ / "sfx/vid01a.ogg"), 0u);
    // This file sets a generated folder apart; RefusesAFolderItDoesNotOwn uses a folder without
    // it.
    EXPECT_TRUE(fs::exists(folder_ / kGeneratedSoundsMarker));
}

TEST_F(SoundFolderWriter, LinesAreSpokenThroughStandardInputAndFittedToTheirSeconds) {
    SoundFolderSettings settings;
    settings.espeak = fakeSynthesiser();
    std::string error;
    ASSERT_TRUE(write(settings, error)) << error;
    EXPECT_EQ(report_.spoken, 2);
    // The text goes in on standard input, never as an argument, so "-s ..." is only text.
    const std::vector<std::string> texts = lines("texts");
    // Twice, because this line is spoken again at a higher speed. Whole lines match only if each
    // text ends with a line break, as the fake appends them all to one file.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "-s tinggallah seorang Ibu"), 2);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Pada zaman dahulu"), 1);
    // 3 s fits 5.1 s; in 2.0 s it is said again at 175 * 3 / 1.8 words a minute.
    const std::vector<std::string> calls = lines("calls");
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "-v id -s 175 --stdout --stdin"), 2);
    // A line may fill nine tenths of its time, here 0.9 * 2.0 = 1.8 s, and 175 * 3 / 1.8 = 291.7
    // rounds to 292. The other line may take 4.59 s, so its 3 s stand.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "-v id -s 292 --stdout --stdin"), 1);
    DecodedSound longer, shorter;
    ASSERT_TRUE(decodeOggVorbis((folder_ / "sfx/vid01a.ogg").string(), longer));
    ASSERT_TRUE(decodeOggVorbis((folder_ / "sfx/vid01b.ogg").string(), shorter));
    EXPECT_NEAR(longer.seconds(), 3.0, 0.01);
    EXPECT_NEAR(shorter.seconds(), 1.5, 0.01);
}

TEST_F(SoundFolderWriter, OnlyWhatChangedIsMadeAgain) {
    SoundFolderSettings settings;
    settings.espeak = fakeSynthesiser();
    std::string error;
    ASSERT_TRUE(write(settings, error)) << error;
    const std::string tone = readFile(folder_ / "sfx/touch.ogg");

    ASSERT_TRUE(write(settings, error)) << error;
    EXPECT_EQ(report_.unchanged, 5);
    // Still the three calls of the first run: one for vid01a and two for vid01b.
    EXPECT_EQ(lines("calls").size(), 3u);  // the synthesiser was not run again

    // Three changes for one run: a new text, a missing output and a sound dropped from the
    // manifest. Of the four sounds left, touch and vid01b are unchanged.
    table_.lines[0].text = "Pada zaman dahulu kala";
    fs::remove(folder_ / "sfx/theme.ogg");
    manifest_.sounds.erase(std::find(manifest_.sounds.begin(), manifest_.sounds.end(), "sfx/Shared/01Ibu"));
    ASSERT_TRUE(write(settings, error)) << error;
    EXPECT_EQ(report_.spoken, 1);
    EXPECT_EQ(report_.tunes, 1);  // its file was gone
    EXPECT_EQ(report_.unchanged, 2);
    EXPECT_EQ(report_.removed, 1);
    EXPECT_FALSE(fs::exists(folder_ / "sfx/Shared/01Ibu.ogg"));
    // One more call, since the new text of vid01a fits at the first speed.
    EXPECT_EQ(lines("calls").size(), 4u);
    EXPECT_EQ(readFile(folder_ / "sfx/touch.ogg"), tone);  // the same bytes on every run

    // Without the synthesiser the lines fall back to silence.
    ASSERT_TRUE(write({}, error)) << error;
    // Dropping the synthesiser counts as a change, so lines already spoken are replaced by empty
    // files.
    EXPECT_EQ(report_.silent, 2);
    EXPECT_EQ(fs::file_size(folder_ / "sfx/vid01a.ogg"), 0u);
}

TEST_F(SoundFolderWriter, AFailingSynthesiserLeavesTheLineSilentUntilTheNextRun) {
    SoundFolderSettings settings;
    settings.espeak = fakeSynthesiser(true);
    std::string error;
    // A failing synthesiser gives warnings, not an error: the write still succeeds.
    ASSERT_TRUE(write(settings, error)) << error;
    ASSERT_EQ(report_.warnings.size(), 2u);
    EXPECT_NE(report_.warnings[0].find("failed on"), std::string::npos) << report_.warnings[0];
    EXPECT_EQ(report_.silent, 2);
    EXPECT_EQ(fs::file_size(folder_ / "sfx/vid01a.ogg"), 0u);
    EXPECT_EQ(report_.tones, 2);  // the rest was made

    // The script is rewritten at the same path, so the settings match the failed run. The lines
    // are tried again because they failed, while the two tones and the tune make up the three
    // unchanged.
    settings.espeak = fakeSynthesiser(false);
    ASSERT_TRUE(write(settings, error)) << error;
    EXPECT_EQ(report_.spoken, 2);
    EXPECT_EQ(report_.unchanged, 3);
    EXPECT_TRUE(report_.warnings.empty());

    // Another synthesiser speaks every line again; one that cannot run leaves them silent.
    settings.espeak = (root_ / "no-such-program").string();
    ASSERT_TRUE(write(settings, error)) << error;
    ASSERT_EQ(report_.warnings.size(), 2u);
    EXPECT_NE(report_.warnings[0].find("cannot be run"), std::string::npos) << report_.warnings[0];
}

TEST_F(SoundFolderWriter, RefusesAFolderItDoesNotOwn) {
    fs::create_directories(folder_);
    // The temporary stream closes at the end of the statement, so the bytes are on disk before the
    // writer looks.
    std::ofstream(folder_ / "music.ogg") << "a real file";
    std::string error;
    EXPECT_FALSE(write({}, error));
    EXPECT_NE(error.find("not a generated sound folder"), std::string::npos) << error;
    EXPECT_EQ(readFile(folder_ / "music.ogg"), "a real file");
    // The refusal has to come before any output, not partway through.
    EXPECT_FALSE(fs::exists(folder_ / "sfx"));
}

// The real synthesiser, where the machine has it.
TEST_F(SoundFolderWriter, EspeakNgSpeaksIndonesian) {
    const char* const candidates[] = {"/usr/bin/espeak-ng", "/usr/local/bin/espeak-ng"};
    std::string espeak;
    // There is no break, so if both paths can be run the later one is used.
    for (const char* path : candidates) {
        if (::access(path, X_OK) == 0) espeak = path;
    }
    if (espeak.empty()) GTEST_SKIP() << "espeak-ng is not installed";
    SoundClip clip;
    std::string error;
    ASSERT_TRUE(narrateLine(espeak, "id", {"sfx/vid01a", 5.1, "Pada zaman dahulu di sebuah bukit"}, clip, error))
        << error;
    EXPECT_GT(clip.seconds(), 1.0);
    // The same nine-tenths limit as for the fake: at most 4.59 s of the 5.1.
    EXPECT_LE(clip.seconds(), 0.9 * 5.1);
    float peak = 0.0f;
    for (float s : clip.samples) peak = std::max(peak, std::fabs(s));
    EXPECT_GT(peak, 0.1f);
}

}  // namespace
}  // namespace assets
