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

// What a run of the soak script left: the stats of every round, the scenes
// in order, and the advertiser icons downloaded.
struct SoakRun {
    std::map<long long, engine::TraceEvent> statsByRound;
    std::vector<std::string> scenes;
    int iconsDownloaded = 0;
};

SoakRun soak(Options options) {
    SoakRun out;
    std::ifstream file(std::string(MEVI_SOURCE_DIR) + "/host/scripts/soak.txt");
    EXPECT_TRUE(file) << "host/scripts/soak.txt";
    std::stringstream text;
    text << file.rdbuf();
    Script script;
    std::string error;
    EXPECT_TRUE(parseScript(text.str(), script, error)) << error;

    // As on a phone: no timeline, the stats reach a sink.
    engine::Recorder& recorder = engine::Recorder::instance();
    recorder.stopKeepingTimeline();
    const int sink = recorder.addSink([&](const engine::TraceEvent& e) {
        if (e.kind == "stats") out.statsByRound[e.integer("round")] = e;
        if (e.kind == "scene") out.scenes.push_back(e.str("scene"));
        if (e.kind == "download" && e.str("op") == "end" && e.str("id").rfind("adicon", 0) == 0 &&
            e.str("outcome") == "success") {
            ++out.iconsDownloaded;
        }
    });
    options.until = 4700.0;
    std::ostringstream unused, problems;
    EXPECT_EQ(run(options, script, unused, &problems), 0) << problems.str();
    recorder.removeSink(sink);
    return out;
}

void expectEveryStoreAsAfterTheTenthRound(SoakRun& run) {
    ASSERT_EQ(run.statsByRound.size(), 500u);
    const engine::TraceEvent& tenth = run.statsByRound[10];
    const engine::TraceEvent& last = run.statsByRound[500];
    for (const char* store : {"live_objects", "textures", "frames", "effects", "settings", "scenes",
                              "action_targets", "running_actions", "timers", "queued_functions"}) {
        EXPECT_EQ(last.integer(store), tenth.integer(store)) << store;
    }
    // Every round went back into page 1, and the book went on past it in auto mode.
    EXPECT_GE(std::count(run.scenes.begin(), run.scenes.end(), "SceneRead01"), 501);
    EXPECT_EQ(run.scenes.back() == "SceneRead01", false) << "auto mode did not turn the page";
}

TEST_F(SoakTest, FiveHundredRoundsLeaveEveryStoreAsItWasAfterTheTenth) {
    SoakRun run = soak(Options());
    expectEveryStoreAsAfterTheTenthRound(run);
}

// Online, the advertisement refreshes about once a minute, each time with a
// new icon file and the oldest deleted: their textures must not pile up.
TEST_F(SoakTest, OnlineFiveHundredRoundsWithAnIconPerRefreshLeaveEveryStoreAsItWasAfterTheTenth) {
    Options options;
    options.serve = std::string(MEVI_SOURCE_DIR) + "/tests/fixtures/ads/online";
    options.online = true;
    SoakRun run = soak(options);
    expectEveryStoreAsAfterTheTenthRound(run);
    EXPECT_GE(run.iconsDownloaded, 70) << "the advertisement refreshed all along";
}

}  // namespace
}  // namespace player
