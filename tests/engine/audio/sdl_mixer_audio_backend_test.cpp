// The SDL_mixer backend on SDL's "dummy" driver (a device that plays into
// nothing at the real rate) and its "disk" driver (one that writes what it
// plays to a file), so the backend is tested without a sound card. The mixer
// runs on its own real-time thread: where a test needs a sound to end, it
// waits for the mixer with a bounded poll; the audio player's own timing is
// tested on the virtual clock in simple_audio_player_test.cpp.
#include "engine/audio/sdl_mixer_audio_backend.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <thread>
#include <vector>

#include "engine/audio/simple_audio_player.h"
#include "engine/base/recorder.h"
#include "engine/resources/resource_fixture.h"

#ifdef MEVI_HAVE_SDL_MIXER

using namespace engine;
using Sound = SdlMixerAudioBackend::Sound;

namespace {

// A 16-bit stereo WAV file of a sine tone (amplitude 0 writes silence).
std::string wavFile(double seconds, double hertz, double amplitude) {
    const int rate = 44100;
    // The fraction of a frame is cut off: 0.05 s gives 2205 frames. Each frame takes 4 bytes, two
    // channels of 2 bytes, which is where every factor of 4 below comes from.
    const auto frames = static_cast<std::uint32_t>(seconds * rate);
    std::string data;
    // Writes the lowest `bytes` bytes of the value, least significant first, as RIFF requires
    // whatever the byte order of the host.
    auto put = [&data](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) data.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
    };
    data += "RIFF";
    // The RIFF size leaves out its own 8 bytes: 36 bytes of header follow it, then the samples.
    // For 0.05 s that is 36 + 8820 = 8856.
    put(36 + frames * 4, 4);
    data += "WAVEfmt ";
    // The size of the format block, which is 16 bytes for plain PCM; the six fields after it must
    // add up to that.
    put(16, 4);
    put(1, 2);  // PCM
    put(2, 2);
    put(rate, 4);
    put(rate * 4, 4);
    put(4, 2);
    put(16, 2);
    data += "data";
    put(frames * 4, 4);
    for (std::uint32_t i = 0; i < frames; ++i) {
        // Amplitude is a share of full scale and must stay within 0 to 1 for the result to fit 16
        // bits; 0.5 peaks near 16383. The same sample goes to left and right.
        const auto sample = static_cast<std::int16_t>(amplitude * 32767.0 * std::sin(2.0 * M_PI * hertz * i / rate));
        put(static_cast<std::uint16_t>(sample), 2);
        put(static_cast<std::uint16_t>(sample), 2);
    }
    return data;
}

// Waits for the mixer's thread, at most `seconds` of wall time.
bool waitFor(const std::function<bool()>& done, double seconds = 5.0) {
    // The steady clock keeps the limit right even if the system time is changed during the wait.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // The condition is tested before the deadline, so one that already holds returns true without
    // sleeping. The 5 ms pause leaves the processor to the mixer's thread.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

class SdlMixerAudioBackendTest : public testing_support::ResourceTest {
protected:
    void SetUp() override {
        ResourceTest::SetUp();
        // The short tone is over in 50 ms, for tests that wait for an end; the long one lasts 2 s,
        // for tests that need a sound still playing. The empty file stands for a silent sound,
        // while the broken one has content that cannot be decoded.
        writeAsset("sfx/short.wav", wavFile(0.05, 440.0, 0.5));
        writeAsset("sfx/long.wav", wavFile(2.0, 660.0, 0.5));
        writeAsset("sfx/silent.ogg", "");
        writeAsset("sfx/broken.ogg", "not a sound file at all");
    }
    void TearDown() override {
        // Only one device can be open at a time, so it has to be closed here or the next test
        // could not open its own. On a test that opened none, the reset does nothing.
        backend.reset();
        ResourceTest::TearDown();
    }
    void openDummy(SdlMixerSettings settings = {}) {
        // The driver is forced whatever the caller passed, so callers set only the other settings,
        // such as channels or the sound folder.
        settings.driver = "dummy";
        std::string error;
        // The new backend is opened before the assignment drops the old one, so a test that
        // already holds a device must reset `backend` before calling this again.
        backend = SdlMixerAudioBackend::open(settings, error);
        ASSERT_TRUE(backend) << error;
    }
    std::vector<std::string> logTexts() const {
        std::vector<std::string> texts;
        for (const TraceEvent& e : Recorder::instance().events("log")) texts.push_back(e.str("text"));
        return texts;
    }
    std::size_t logsMentioning(const std::string& part) const {
        std::size_t n = 0;
        // The comparison adds 0 or 1, so this counts log lines, not occurrences: a line that has
        // the part twice counts once.
        for (const std::string& text : logTexts()) n += text.find(part) != std::string::npos;
        return n;
    }

    std::unique_ptr<SdlMixerAudioBackend> backend;
};

TEST_F(SdlMixerAudioBackendTest, OneDeviceAtATimeAndAnUnknownDriverOpensNothing) {
    openDummy();
    std::string error;
    SdlMixerSettings settings;
    settings.driver = "dummy";
    // The backend from openDummy is still held here, and that alone makes this second open fail,
    // since the driver name is a good one.
    EXPECT_FALSE(SdlMixerAudioBackend::open(settings, error));
    EXPECT_NE(error.find("already open"), std::string::npos);
    backend.reset();
    openDummy();  // closing gave the device back
    backend.reset();

    settings.driver = "no-such-driver";
    EXPECT_FALSE(SdlMixerAudioBackend::open(settings, error));
    EXPECT_NE(error.find("no sound device"), std::string::npos) << error;
    openDummy();  // a failed open leaves nothing behind
}

TEST_F(SdlMixerAudioBackendTest, WithoutADeviceTheAudioPlayerStaysHeadlessWithOneLogLine) {
    SdlMixerSettings settings;
    settings.driver = "no-such-driver";
    EXPECT_FALSE(useSdlMixerAudio(settings));
    EXPECT_EQ(logsMentioning("playing silently"), 1u);
    // The headless player goes on as before: ids, states and the trace.
    SimpleAudioPlayer* player = SimpleAudioPlayer::getInstance();
    // The first id is still 1, so the failed attempt to open a device used up none.
    EXPECT_EQ(player->playEffect("sfx/short.wav"), 1);
    EXPECT_EQ(player->getEffectState(1), SimpleAudioPlayer::EffectState::Playing);
}

TEST_F(SdlMixerAudioBackendTest, AnEffectEndsByItselfWhenItsFileEnds) {
    openDummy();
    backend->playEffect(1, "sfx/short.wav", false, 1.0f, 0.0f, 1.0f);
    EXPECT_NE(backend->effectSound(1), Sound::None);
    // The mixer's thread ends the sound about 50 ms after it starts, at a moment the test cannot
    // know, hence the poll instead of a fixed sleep.
    EXPECT_TRUE(waitFor([&] { return backend->effectSound(1) == Sound::None; }));
    backend->stopEffect(1);  // an ended effect: nothing to stop
}

TEST_F(SdlMixerAudioBackendTest, LoopStopPauseAndResumeActOnTheirOwnEffect) {
    openDummy();
    backend->playEffect(1, "sfx/short.wav", true, 1.0f, 0.0f, 1.0f);
    // The second effect is the control: it plays for 2 s, far longer than the test sleeps, and
    // must stay Playing whatever is done to the first.
    backend->playEffect(2, "sfx/long.wav", false, 1.0f, 0.0f, 1.0f);
    // Looping outlasts the file many times over.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(backend->effectSound(1), Sound::Playing);

    backend->pauseEffect(1);
    EXPECT_EQ(backend->effectSound(1), Sound::Paused);
    EXPECT_EQ(backend->effectSound(2), Sound::Playing);
    backend->resumeEffect(1);
    EXPECT_EQ(backend->effectSound(1), Sound::Playing);

    backend->stopEffect(1);
    EXPECT_EQ(backend->effectSound(1), Sound::None);
    EXPECT_EQ(backend->effectSound(2), Sound::Playing);
    // None of these ids was ever played. To SDL_mixer a channel of -1 means all channels, so an
    // unknown id that got through as a channel could halt or pause effect 2; the check after the
    // loop guards against that.
    for (int unknown : {0, -1, 7}) {
        backend->stopEffect(unknown);
        backend->pauseEffect(unknown);
        EXPECT_EQ(backend->effectSound(unknown), Sound::None);
    }
    EXPECT_EQ(backend->effectSound(2), Sound::Playing);
}

TEST_F(SdlMixerAudioBackendTest, AFinishedEffectsIdDoesNotReachTheNextEffectOnItsChannel) {
    SdlMixerSettings one;
    // With a single channel that cannot grow, the second effect has to land on the channel the
    // first one used.
    one.channels = 1;
    one.maxChannels = 1;
    openDummy(one);
    backend->playEffect(1, "sfx/short.wav", false, 1.0f, 0.0f, 1.0f);
    ASSERT_TRUE(waitFor([&] { return backend->effectSound(1) == Sound::None; }));
    backend->playEffect(2, "sfx/long.wav", false, 1.0f, 0.0f, 1.0f);
    // Id 1 has ended, so these calls must find nothing. If the id still led to its old channel,
    // they would pause and stop effect 2.
    backend->pauseEffect(1);
    backend->stopEffect(1);
    EXPECT_EQ(backend->effectSound(2), Sound::Playing);
    // With every channel busy the effect is not played, and that is said once.
    backend->playEffect(3, "sfx/long.wav", false, 1.0f, 0.0f, 1.0f);
    // Two effects are refused, yet the log may hold one line, which is why a fourth is played at
    // all.
    backend->playEffect(4, "sfx/long.wav", false, 1.0f, 0.0f, 1.0f);
    EXPECT_EQ(backend->effectSound(3), Sound::None);
    EXPECT_EQ(backend->effectSound(2), Sound::Playing);
    EXPECT_EQ(logsMentioning("every mixer channel is busy"), 1u);
}

TEST_F(SdlMixerAudioBackendTest, ChannelsAreAddedWhenEveryOneIsBusyUpToTheLimit) {
    SdlMixerSettings settings;
    settings.channels = 2;
    settings.maxChannels = 5;
    openDummy(settings);
    // The effects loop, so no channel comes free by itself. Ids 1 and 2 take the initial channels,
    // 3 to 5 each need one more, and the sixth meets the limit and is not played.
    for (int id = 1; id <= 6; ++id) backend->playEffect(id, "sfx/long.wav", true, 1.0f, 0.0f, 1.0f);
    EXPECT_EQ(backend->allocatedChannels(), 5);
    for (int id = 1; id <= 5; ++id) EXPECT_EQ(backend->effectSound(id), Sound::Playing) << id;
    EXPECT_EQ(backend->effectSound(6), Sound::None);
}

TEST_F(SdlMixerAudioBackendTest, VolumesReachTheMixerWithEachEffectsGain) {
    openDummy();
    backend->setEffectsVolume(0.5f);
    backend->playEffect(1, "sfx/long.wav", false, 1.0f, 0.0f, 0.5f);
    backend->playEffect(2, "sfx/long.wav", false, 1.0f, -1.0f, 1.0f);
    // The mixer's scale ends at 128, and an effect gets 128 times the common volume times its own
    // gain: 128 * 0.5 * 0.5 = 32, and 128 * 0.5 * 1.0 = 64. The -1.0 passed to the second effect
    // does not change its volume.
    EXPECT_EQ(backend->effectMixerVolume(1), 32);
    EXPECT_EQ(backend->effectMixerVolume(2), 64);
    // A new common volume must reach effects already playing and still respect their gains, so the
    // first rises to 64 and not to 128.
    backend->setEffectsVolume(1.0f);
    EXPECT_EQ(backend->effectMixerVolume(1), 64);
    EXPECT_EQ(backend->effectMixerVolume(2), 128);

    // The volume is set while no track is loaded, and 128 * 0.25 = 32 must hold both then and
    // after a track starts.
    backend->setMusicVolume(0.25f);
    EXPECT_EQ(backend->musicMixerVolume(), 32);
    backend->playMusic("sfx/long.wav", true);
    EXPECT_EQ(backend->musicMixerVolume(), 32);  // kept across tracks
}

TEST_F(SdlMixerAudioBackendTest, MusicLoopsPausesResumesStopsAndEndsByItself) {
    openDummy();
    backend->playMusic("sfx/short.wav", true);
    // 200 ms is four times the length of the file, so music still playing afterwards can only be
    // looping.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(backend->musicSound(), Sound::Playing);
    backend->pauseMusic();
    EXPECT_EQ(backend->musicSound(), Sound::Paused);
    backend->resumeMusic();
    EXPECT_EQ(backend->musicSound(), Sound::Playing);
    backend->stopMusic();
    EXPECT_EQ(backend->musicSound(), Sound::None);

    backend->playMusic("sfx/short.wav", false);
    EXPECT_TRUE(waitFor([&] { return backend->musicSound() == Sound::None; }));
}

TEST_F(SdlMixerAudioBackendTest, SilentMissingAndBrokenFilesPlayNothing) {
    openDummy();
    // An empty file counts as existing although it plays nothing; only the missing one is reported
    // as absent.
    EXPECT_TRUE(backend->soundExists("sfx/silent.ogg"));
    EXPECT_FALSE(backend->soundExists("sfx/missing.ogg"));
    // Two rounds, each trying every file as effect and as music, give the broken file four chances
    // to be logged; the count of 1 below shows that later failures stay quiet. The id changes with
    // the round, so the second does not reuse the first one's.
    for (int round = 0; round < 2; ++round) {
        for (const char* name : {"sfx/silent.ogg", "sfx/missing.ogg", "sfx/broken.ogg"}) {
            backend->playEffect(10 + round, name, false, 1.0f, 0.0f, 1.0f);
            EXPECT_EQ(backend->effectSound(10 + round), Sound::None) << name;
            backend->playMusic(name, true);
            EXPECT_EQ(backend->musicSound(), Sound::None) << name;
        }
    }
    // The placeholder of a silent sound is no fault; an unreadable file is said once.
    EXPECT_EQ(logsMentioning("silent.ogg"), 0u);
    EXPECT_EQ(logsMentioning("broken.ogg"), 1u);
    // A negative length means that the length is unknown.
    EXPECT_LT(backend->soundLength("sfx/broken.ogg"), 0.0);
}

TEST_F(SdlMixerAudioBackendTest, TheSoundFolderComesFirstAndCannotBeClimbedOutOf) {
    const std::string sounds = root + "/sounds/";
    writeFile(sounds + "sfx/short.wav", "");  // silent here, a tone under the asset root
    writeFile(sounds + "sfx/only-here.wav", wavFile(1.0, 880.0, 0.5));
    // The file really exists, one level above the sound folder, so the refusals below cannot be
    // put down to a missing file.
    writeFile(root + "/outside.wav", wavFile(1.0, 880.0, 0.5));
    SdlMixerSettings settings;
    settings.soundFolder = sounds;
    openDummy(settings);

    // The effect loops, so silence cannot mean that it has already ended: the empty file in the
    // sound folder was chosen over the tone of the same name.
    backend->playEffect(1, "sfx/short.wav", true, 1.0f, 0.0f, 1.0f);
    EXPECT_EQ(backend->effectSound(1), Sound::None);
    backend->playEffect(2, "sfx/only-here.wav", false, 1.0f, 0.0f, 1.0f);
    EXPECT_EQ(backend->effectSound(2), Sound::Playing);
    EXPECT_TRUE(backend->soundExists("sfx/long.wav"));  // the asset root still serves
    // Three ways to name the outside file: climbing at once, climbing from inside a subfolder, and
    // by its full path.
    EXPECT_FALSE(backend->soundExists("../outside.wav"));
    EXPECT_FALSE(backend->soundExists("sfx/../../outside.wav"));
    EXPECT_FALSE(backend->soundExists(root + "/outside.wav"));
}

TEST_F(SdlMixerAudioBackendTest, UnloadStopsWhatPlaysTheSoundAndFreesIt) {
    openDummy();
    backend->preload("sfx/long.wav");
    EXPECT_EQ(backend->loadedEffectCount(), 1u);
    // Both effects loop, so None after the unload means effect 1 was stopped. Two sounds are
    // loaded by then, since the preloaded one is not counted again, and the unload leaves the
    // short one.
    backend->playEffect(1, "sfx/long.wav", true, 1.0f, 0.0f, 1.0f);
    backend->playEffect(2, "sfx/short.wav", true, 1.0f, 0.0f, 1.0f);
    backend->unload("sfx/long.wav");
    EXPECT_EQ(backend->effectSound(1), Sound::None);
    EXPECT_EQ(backend->effectSound(2), Sound::Playing);
    EXPECT_EQ(backend->loadedEffectCount(), 1u);
    // Unloading a name that was never loaded must do nothing.
    backend->unload("sfx/never-loaded.wav");
}

TEST_F(SdlMixerAudioBackendTest, TheAudioPlayerRecordsTheSameEventsThroughTheMixer) {
    SdlMixerSettings settings;
    settings.driver = "dummy";
    // This time the audio player holds the device, not `backend`, so the reset in TearDown would
    // not close it.
    ASSERT_TRUE(useSdlMixerAudio(settings));
    SimpleAudioPlayer* player = SimpleAudioPlayer::getInstance();
    player->playBackgroundMusic("sfx/long.wav", true);
    const int id = player->playEffect("sfx/long.wav", true);
    player->pauseAllEffects();
    player->resumeAllEffects();
    player->stopEffect(id);
    player->end();
    std::vector<std::string> kinds;
    for (const TraceEvent& e : Recorder::instance().events()) {
        // Log lines are left out, because only the order of the audio events is compared. Ending
        // while music plays gives audio_end alone, with no music_stop before it.
        if (e.kind != "log") kinds.push_back(e.kind);
    }
    EXPECT_EQ(kinds, (std::vector<std::string>{"music", "effect", "effect_pause_all", "effect_resume_all",
                                                 "effect_stop", "audio_end"}));
    SimpleAudioPlayer::destroyInstance();  // closes the device before the next test opens one
}

#ifdef MEVI_GENERATED_SOUNDS_DIR
// The generator's placeholder sounds are Ogg Vorbis files the mixer plays
// and whose length the audio player reads.
TEST_F(SdlMixerAudioBackendTest, TheGeneratedOggSoundsPlay) {
    SdlMixerSettings settings;
    settings.soundFolder = MEVI_GENERATED_SOUNDS_DIR;
    openDummy(settings);
    const double length = backend->soundLength("sfx/touch.ogg");
    // The bounds are loose so that the generator may change the sound. The upper one keeps it well
    // inside the 5 s that waitFor allows below.
    EXPECT_GT(length, 0.02);
    EXPECT_LT(length, 2.0);
    backend->playEffect(1, "sfx/touch.ogg", false, 1.0f, 0.0f, 1.0f);
    EXPECT_EQ(backend->effectSound(1), Sound::Playing);
    EXPECT_TRUE(waitFor([&] { return backend->effectSound(1) == Sound::None; }));
}
#endif

// The disk driver writes what the device would play: the tone reaches it.
TEST_F(SdlMixerAudioBackendTest, TheDeviceReceivesTheEffectsSamples) {
    const std::string output = root + "/device.raw";
    SdlMixerSettings settings;
    // openDummy would replace this driver with its own, so the backend is opened by hand; for the
    // disk driver the device is the path of the file it writes.
    settings.driver = "disk";
    settings.device = output;
    std::string error;
    backend = SdlMixerAudioBackend::open(settings, error);
    ASSERT_TRUE(backend) << error;
    backend->playEffect(1, "sfx/long.wav", false, 1.0f, 0.0f, 1.0f);
    // The file grows while the mixer runs, so each poll reads it again from the start.
    const bool heard = waitFor([&] {
        std::ifstream in(output, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Taking two bytes at a time and stopping before a lone last byte keeps a half-written
        // sample from being read.
        for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
            // Going through unsigned char matters: a low byte of 0x80 taken as a negative char
            // would set every bit above it and wipe out the high byte.
            const auto sample = static_cast<std::int16_t>(static_cast<unsigned char>(bytes[i]) |
                                                          (static_cast<unsigned char>(bytes[i + 1]) << 8));
            // The tone peaks near 16383, so 4000 is well within its reach, while silence stays at
            // zero.
            if (std::abs(sample) > 4000) return true;
        }
        return false;
    });
    EXPECT_TRUE(heard);
}

}  // namespace

#endif  // MEVI_HAVE_SDL_MIXER
