// The player's --sound: the same run and trace, the sounds on a device (SDL's
// "dummy" driver here), or silent with one log line when there is none.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/simple_audio_player.h"
#include "engine/base/recorder.h"
#include "engine/resources/sprite_frame_cache.h"
#include "host/player/player.h"
#include "support/engine_fixture.h"

namespace player {
namespace {

class PlayerSoundTest : public testing_support::EngineTest {
protected:
    void TearDown() override {
        unsetenv("SDL_AUDIODRIVER");
        engine::SimpleAudioPlayer::destroyInstance();
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        EngineTest::TearDown();
    }
    // Runs the player with the options and returns the wall-clock seconds it took.
    double play(std::vector<std::string> args) {
        args.insert(args.begin(), "player");
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        Options options;
        std::string error;
        EXPECT_TRUE(parseOptions(static_cast<int>(argv.size()), argv.data(), options, error)) << error;
        EXPECT_TRUE(options.sound);
        std::ostringstream unused;
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(run(options, Script{}, unused), 0);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    static std::size_t soundLogLines() {
        std::size_t n = 0;
        for (const engine::TraceEvent& e : engine::Recorder::instance().events("log")) {
            n += e.str("text").rfind("Sound: ", 0) == 0;
        }
        return n;
    }
};

TEST_F(PlayerSoundTest, PlaysThePageOnTheDeviceInRealTime) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const double seconds = play({"--sound", "--start", "SceneRead01", "--mode", "auto", "--until", "1.2"});
    EXPECT_GE(seconds, 1.1);  // the frames were held to the wall clock
    EXPECT_EQ(soundLogLines(), 0u);
    // The page's music and its first voice clip, recorded as in a headless run.
    const auto music = engine::Recorder::instance().events("music");
    ASSERT_FALSE(music.empty());
    EXPECT_EQ(music.front().str("name"), "sfx/Shared/BS01.ogg");
    bool voice = false;
    for (const engine::TraceEvent& e : engine::Recorder::instance().events("effect")) {
        voice = voice || e.str("name") == "sfx/vid01a.ogg";
    }
    EXPECT_TRUE(voice);
}

TEST_F(PlayerSoundTest, WithoutADeviceTheRunGoesOnSilentlyWithOneLogLine) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    play({"--sound", "--until", "0.2"});
    EXPECT_EQ(soundLogLines(), 1u);
    EXPECT_FALSE(engine::Recorder::instance().events("launch").empty());
}

}  // namespace
}  // namespace player
