// The native advertisement through the player, as a person runs it: offline
// by default, and online against the loopback server over the fixture folder
// (`--online --serve tests/fixtures/ads/online`) with the script in
// host/scripts/ads_online.txt.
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

namespace player {
namespace {

namespace fs = std::filesystem;

// Runs the whole player in this process from command line words and a script file, then judges the
// run by the recorder's trace events. The play method parses both, runs until second 17 and hands
// back the events; matching picks transfers and opened addresses out of them, and snapshotTexts
// with holds looks for what was on screen. Each test gets its own folder for the files the run
// writes, and TearDown drops the audio player and the frames before the engine fixture goes down.
class PlayerAdsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The process id keeps test programs that run side by side apart. Ids are reused, so a
        // folder left by an earlier process is removed first.
        folder = fs::temp_directory_path() / ("mevi-player-ads-" + std::to_string(getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override {
        engine::SimpleAudioPlayer::destroyInstance();
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        EngineTest::TearDown();
        std::error_code ec;
        fs::remove_all(folder, ec);
    }

    // The run's trace events, as the recorder kept them.
    std::vector<engine::TraceEvent> play(std::vector<std::string> args) {
        std::ifstream in(std::string(MEVI_SOURCE_DIR) + "/host/scripts/ads_online.txt");
        std::stringstream text;
        text << in.rdbuf();
        // The common words go in front, so the first is the program name that argv expects, and
        // the test's own options come last.
        args.insert(args.begin(), {"player", "--start", "SceneRead01", "--mode", "read", "--until", "17",
                                   "--writable", (folder / "writable").string()});
        std::vector<char*> argv;
        // These pointers lead into the strings of args, so they are taken only after the insert,
        // which can move the strings. The vector must not change until parseOptions is done.
        for (std::string& arg : args) argv.push_back(arg.data());
        Options options;
        Script script;
        std::string error;
        EXPECT_TRUE(parseOptions(static_cast<int>(argv.size()), argv.data(), options, error)) << error;
        EXPECT_TRUE(parseScript(text.str(), script, error)) << error;
        std::ostringstream summary;
        EXPECT_EQ(run(options, script, summary), 0);
        return engine::Recorder::instance().events();
    }
    static std::vector<engine::TraceEvent> matching(const std::vector<engine::TraceEvent>& events,
                                                    const std::string& kind, const std::string& op,
                                                    const std::string& urlPart) {
        std::vector<engine::TraceEvent> found;
        for (const auto& e : events) {
            // An empty op accepts every op, and an empty urlPart is found in any text, so passing
            // both empty selects all events of the kind.
            if (e.kind == kind && (op.empty() || e.str("op") == op) && e.str("url").find(urlPart) != std::string::npos)
                found.push_back(e);
        }
        return found;
    }
    // The texts of the ribbon's labels in the run's snapshot.
    static std::vector<std::string> snapshotTexts(const std::vector<engine::TraceEvent>& events) {
        std::vector<std::string> texts;
        for (const auto& e : events) {
            if (e.kind != engine::TraceKind::kSnapshot) continue;
            // A snapshot's "nodes" is an array of rows, each an array of cells. Every non-empty
            // string cell is taken, which is why a picture's file name can be looked for as well
            // as a label's text.
            for (const auto& row : e.find("nodes")->asArray()) {
                for (const auto& cell : row.asArray()) {
                    if (cell.isString() && !cell.asString().empty()) texts.push_back(cell.asString());
                }
            }
        }
        return texts;
    }
    // Looks for a part of a text, so a label may hold more than the words asked for.
    static bool holds(const std::vector<std::string>& texts, const std::string& text) {
        for (const std::string& t : texts) {
            if (t.find(text) != std::string::npos) return true;
        }
        return false;
    }

    fs::path folder;
};

TEST_F(PlayerAdsTest, OnlineTheNextRibbonShowsTheServedAdvertisementAndItsTapOpensItsAddress) {
    const std::string fixture = std::string(MEVI_SOURCE_DIR) + "/tests/fixtures/ads/online";
    const auto events = play({"--online", "--serve", fixture});

    const auto request = matching(events, "download", "start", "/ad?adspot_id=");
    // Exactly one request in 17 seconds: a served advertisement is not asked for again within the
    // run.
    ASSERT_EQ(request.size(), 1u);
    EXPECT_NEAR(request[0].time, 6.0, 1.0 / 60.0);  // the tick that logs "refresh 6"
    const auto icon = matching(events, "download", "end", "/icons/advertiser.png");
    ASSERT_EQ(icon.size(), 1u);
    EXPECT_EQ(icon[0].str("outcome"), "success");
    EXPECT_EQ(icon[0].str("id"), "adicon3.png");

    const std::vector<std::string> texts = snapshotTexts(events);
    EXPECT_TRUE(holds(texts, "Toko Buku Pelangi"));
    EXPECT_TRUE(holds(texts, "Belajar membaca sambil bermain"));
    EXPECT_TRUE(holds(texts, "adicon3.png"));
    // This is a text of the offline advertisement, which must not appear once one was served.
    EXPECT_FALSE(holds(texts, "Darure Zodu Duveraderi"));

    const auto impression = matching(events, "http", "start", "/impression");
    ASSERT_EQ(impression.size(), 1u);
    // The request at second 6 must not count as a view; the impression is sent only after second
    // 12.
    EXPECT_GT(impression[0].time, 12.0);  // when the second page put it on screen
    const auto opened = matching(events, "url", "", "/click/offer");
    ASSERT_EQ(opened.size(), 1u);
    // One tick of 1/60 s either way is allowed, so about 15.483 to 15.517.
    EXPECT_NEAR(opened[0].time, 15.5, 1.0 / 60.0);
}

TEST_F(PlayerAdsTest, OfflineEveryRibbonShowsTheOfflineAdvertisementAndItsTapOpensThePromotedApp) {
    const auto events = play({});
    EXPECT_EQ(matching(events, "download", "start", "/ad?adspot_id=").size(), 2u);  // at 6 s and 7 ticks after
    // The empty address takes in every download of the run, not just the advertisement requests.
    for (const auto& end : matching(events, "download", "end", "")) EXPECT_EQ(end.str("outcome"), "offline");
    const std::vector<std::string> texts = snapshotTexts(events);
    EXPECT_TRUE(holds(texts, "Darure Zodu Duveraderi : Solvaran"));
    EXPECT_TRUE(holds(texts, "native_data/icon.png"));
    // No "http" event at all means that no impression is reported for the offline advertisement.
    EXPECT_TRUE(matching(events, "http", "", "").empty());
    std::size_t openApp = 0;
    for (const auto& e : events) {
        // The promoted app is opened through a Java method and not through an address, so the tap
        // shows up as a "java" event and the list of "url" events stays empty.
        if (e.kind == "java" && e.str("method") == "openOtherApp") ++openApp;
    }
    EXPECT_EQ(openApp, 1u);
    EXPECT_TRUE(matching(events, "url", "", "").empty());
}

TEST(PlayerAdsOptionsTest, OnlineIsASwitchTheUsageNames) {
    std::string args[] = {"player", "--online", "--server", "http://127.0.0.1:8080"};
    // parseOptions takes writable char pointers, hence the string array in place of literals.
    char* argv[] = {args[0].data(), args[1].data(), args[2].data(), args[3].data()};
    Options options;
    std::string error;
    ASSERT_TRUE(parseOptions(4, argv, options, error)) << error;
    // The switch takes no value: had it consumed the next word, "--server" would be lost and its
    // address left over.
    EXPECT_TRUE(options.online);
    EXPECT_FALSE(Options().online);
    EXPECT_NE(usage().find("--online"), std::string::npos);
}

}  // namespace
}  // namespace player
