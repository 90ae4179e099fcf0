// The player run in-process as its command line would run it: each test on a
// fresh engine with a folder of its own (its writable folder inside), removed
// when the test ends.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/simple_audio_player.h"
#include "engine/resources/sprite_frame_cache.h"
#include "host/player/player.h"
#include "support/engine_fixture.h"

namespace testing_support {

class PlayerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        folder_ = std::filesystem::temp_directory_path() /
                  ("mevi-player-" + std::to_string(getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_ / "writable");
    }
    void TearDown() override {
        engine::SimpleAudioPlayer::destroyInstance();
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        EngineTest::TearDown();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    // A fresh engine, audio player and folder, as a new process would have.
    void startAfresh() {
        TearDown();
        SetUp();
    }

    // Runs `player ARGS` with the script text; returns its exit code. The
    // arguments and the script are expected to be well formed.
    static int runPlayer(std::vector<std::string> args, const std::string& scriptText, std::ostream& summary) {
        args.insert(args.begin(), "player");
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        player::Options options;
        player::Script script;
        std::string error;
        EXPECT_TRUE(player::parseOptions(static_cast<int>(argv.size()), argv.data(), options, error)) << error;
        EXPECT_TRUE(player::parseScript(scriptText, script, error)) << error;
        return player::run(options, script, summary);
    }

    std::filesystem::path folder_;
};

}  // namespace testing_support
