// The find game's road through the player, as a phone runs it: launch, the
// menu's game picker, game 1 played from the scripts in host/scripts, the
// result screen, then replay or the menu.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/simple_audio_player.h"
#include "engine/base/recorder.h"
#include "engine/resources/sprite_frame_cache.h"
#include "host/player/player.h"
#include "support/engine_fixture.h"

namespace {

namespace fs = std::filesystem;

class Game01RoadTest : public testing_support::EngineTest {
protected:
    void TearDown() override {
        engine::SimpleAudioPlayer::destroyInstance();
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        EngineTest::TearDown();
    }

    // Plays the script (seed 7 draws the list the scripts tap) and returns the scene changes.
    std::vector<engine::TraceEvent> play(const std::string& scriptFile, double until) {
        std::ifstream in(std::string(MEVI_SOURCE_DIR) + "/host/scripts/" + scriptFile);
        std::stringstream text;
        text << in.rdbuf();
        player::Script script;
        std::string error;
        EXPECT_TRUE(player::parseScript(text.str(), script, error)) << error;
        player::Options options;
        options.seeded = true;
        options.seed = 7;
        options.until = until;
        std::ostringstream summary;
        EXPECT_EQ(player::run(options, script, summary), 0);
        return engine::Recorder::instance().events("scene");
    }
    static std::vector<double> effectTimes(const std::string& sound) {
        std::vector<double> times;
        for (const auto& e : engine::Recorder::instance().events("effect")) {
            if (e.str("name") == sound + ".ogg") times.push_back(e.time);
        }
        return times;
    }
    static std::string step(const engine::TraceEvent& e) { return e.str("scene") + " " + e.str("transition"); }
};

TEST_F(Game01RoadTest, FiveFindsAndOneWrongTapThenReplay) {
    const auto scenes = play("game01_replay.txt", 36);
    ASSERT_EQ(scenes.size(), 6u);
    EXPECT_EQ(step(scenes[2]), "SceneMenu fade");
    EXPECT_EQ(step(scenes[3]), "SceneGame01 fade");
    EXPECT_EQ(step(scenes[4]), "SceneResult fade_bl");
    EXPECT_EQ(step(scenes[5]), "SceneGame01 fade");
    EXPECT_EQ(effectTimes("sfx/coret").size(), 5u) << "the early tap was ignored";
    EXPECT_EQ(effectTimes("sfx/wrong").size(), 1u);
    // The result 1.0 s after the fifth find, four stars popping from 1.0 s after that.
    EXPECT_NEAR(scenes[4].time - effectTimes("sfx/coret").back(), 1.0, 1e-6);
    const double result = scenes[4].time;
    std::vector<double> pops;
    for (double t : effectTimes("sfx/star")) {
        if (t > result) pops.push_back(t - result);
    }
    ASSERT_EQ(pops.size(), 4u);
    for (std::size_t k = 0; k < pops.size(); ++k) EXPECT_NEAR(pops[k], 1.0 + 0.5 * static_cast<double>(k), 1e-6);
    EXPECT_EQ(effectTimes("sfx/result4").size(), 1u);
}

TEST_F(Game01RoadTest, FiveFindsThenTheMenu) {
    const auto scenes = play("game01_menu.txt", 36);
    ASSERT_EQ(scenes.size(), 6u);
    EXPECT_EQ(step(scenes[4]), "SceneResult fade_bl");
    EXPECT_EQ(step(scenes[5]), "SceneMenu fade");
    EXPECT_EQ(effectTimes("sfx/starall").size(), 1u);
    EXPECT_EQ(effectTimes("sfx/result5").size(), 1u);
}

}  // namespace
