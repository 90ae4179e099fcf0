// The soak run: the player's long visit (500 rounds of page 1, Home and back,
// then the book in auto mode) leaves every store of the engine as it was
// after round 10. The sanitizer build runs it with leak checking on.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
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

class SoakTest : public testing_support::EngineTest {
protected:
    void TearDown() override {
        engine::SimpleAudioPlayer::destroyInstance();
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        engine::Recorder::instance().keepTimeline();
        EngineTest::TearDown();
    }
};

TEST_F(SoakTest, FiveHundredRoundsLeaveEveryStoreAsItWasAfterTheTenth) {
    std::ifstream file(std::string(MEVI_SOURCE_DIR) + "/host/scripts/soak.txt");
    ASSERT_TRUE(file) << "host/scripts/soak.txt";
    std::stringstream text;
    text << file.rdbuf();
    Script script;
    std::string error;
    ASSERT_TRUE(parseScript(text.str(), script, error)) << error;

    // As on a phone: no timeline, the stats reach a sink.
    engine::Recorder& recorder = engine::Recorder::instance();
    recorder.stopKeepingTimeline();
    std::map<long long, engine::TraceEvent> statsByRound;
    std::vector<std::string> scenes;
    const int sink = recorder.addSink([&](const engine::TraceEvent& e) {
        if (e.kind == "stats") statsByRound[e.integer("round")] = e;
        if (e.kind == "scene") scenes.push_back(e.str("scene"));
    });
    Options options;
    options.until = 4700.0;
    std::ostringstream unused;
    EXPECT_EQ(run(options, script, unused), 0);
    recorder.removeSink(sink);

    ASSERT_EQ(statsByRound.size(), 500u);
    const engine::TraceEvent& tenth = statsByRound[10];
    const engine::TraceEvent& last = statsByRound[500];
    for (const char* store : {"live_objects", "textures", "frames", "effects", "settings", "scenes",
                              "action_targets", "running_actions", "timers", "queued_functions"}) {
        EXPECT_EQ(last.integer(store), tenth.integer(store)) << store;
    }
    // Every round went back into page 1, and the book went on past it in auto mode.
    EXPECT_GE(std::count(scenes.begin(), scenes.end(), "SceneRead01"), 501);
    EXPECT_EQ(scenes.back() == "SceneRead01", false) << "auto mode did not turn the page";
}

}  // namespace
}  // namespace player
