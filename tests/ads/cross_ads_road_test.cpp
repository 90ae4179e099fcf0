// The cross-promotion road through the player, as a phone runs it, against
// the fixture server in tests/fixtures/cross_ads/ and the scripts in
// host/scripts/: the menu's side panel and Back alternation, the result
// screen's interstitial, and a failing server retried every 25 s.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ads/zarvo_cross_ads.h"
#include "engine/audio/simple_audio_player.h"
#include "engine/base/recorder.h"
#include "engine/resources/sprite_frame_cache.h"
#include "host/player/player.h"
#include "support/engine_fixture.h"

namespace {

namespace fs = std::filesystem;
using engine::TraceEvent;

// A port nothing listens on right now.
int freePort() {
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    // sin_port is still zero from the braces, so the kernel picks an unused port here, and
    // getsockname below writes the choice back into the address.
    bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
    getsockname(s, reinterpret_cast<sockaddr*>(&address), &size);
    // Closed before the number is returned, so that this socket does not itself hold the port the
    // player is then told to use.
    close(s);
    return ntohs(address.sin_port);
}

// Reads the bytes unchanged, with no line-end translation. A file that cannot be opened gives an
// empty string, not an exception, so a wrong script name shows up later, in what the script did or
// in its parsing.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Plays a whole script through player::run and then judges the run by what the Recorder kept,
// since the scenes themselves are no longer at hand. A test calls play() first; impressions(),
// clicks() and sceneStep() turn the recorded events into short texts that can be compared as
// lists.
class CrossAdsRoadTest : public testing_support::EngineTest {
protected:
    void TearDown() override {
        // The audio player and the frame cache are singletons that would carry one run's state
        // into the next test, so they are emptied before the base fixture takes its own things
        // down.
        engine::SimpleAudioPlayer::destroyInstance();
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        EngineTest::TearDown();
        std::error_code ec;
        // The error_code form keeps a folder that cannot be deleted from throwing out of the
        // teardown. The name is empty when a test ended before serverFolder() ran, and then there
        // is nothing to delete.
        if (!served.empty()) fs::remove_all(served, ec);
    }

    // The fixture server's folder copied, its catalogue pointing at `port`.
    std::string serverFolder(const std::string& fixture, int port) {
        // The process id keeps test processes running side by side apart. Tests of one process
        // share the name, so leftovers are removed first: fs::copy is given no overwrite option
        // and would fail on a file already there.
        served = (fs::temp_directory_path() / ("mevi-cross-road-" + std::to_string(getpid()))).string();
        fs::remove_all(served);
        fs::copy(std::string(MEVI_SOURCE_DIR) + "/tests/fixtures/cross_ads/" + fixture, served,
                 fs::copy_options::recursive);
        for (const auto& entry : fs::recursive_directory_iterator(served)) {
            // Just the files named exactly "android" are rewritten; the rest of the copy keeps its
            // bytes. The fixture in the source tree is never touched.
            if (!entry.is_regular_file() || entry.path().filename() != "android") continue;
            std::string text = readFile(entry.path());
            for (std::size_t at; (at = text.find("18437")) != std::string::npos;) text.replace(at, 5, std::to_string(port));
            // The file has been read whole into the string before this stream opens, because
            // opening it for output empties it.
            std::ofstream(entry.path(), std::ios::binary) << text;
        }
        return served;
    }

    // Runs the script to its end, at most until the given second, and returns when the player has.
    // A script that does not parse is reported but does not stop the run, so the later checks of
    // the test may fail as well.
    void play(const std::string& fixture, const std::string& scriptFile, double until, const std::string& start = "") {
        player::Script script;
        std::string error;
        EXPECT_TRUE(player::parseScript(readFile(std::string(MEVI_SOURCE_DIR) + "/host/scripts/" + scriptFile), script,
                                        error))
            << error;
        player::Options options;
        options.port = freePort();
        // The port has to be chosen first: the same number goes to the player and into the copied
        // catalogue, and the addresses in it lead nowhere if the two differ.
        options.serve = serverFolder(fixture, options.port);
        options.until = until;
        options.start = start;
        std::ostringstream summary;
        EXPECT_EQ(player::run(options, script, summary), 0);
    }

    static std::vector<TraceEvent> events(const std::string& kind) { return engine::Recorder::instance().events(kind); }
    // Impression requests started, as "time id".
    static std::vector<std::string> impressions() {
        std::vector<std::string> seen;
        for (const TraceEvent& e : events("http")) {
            const std::string url = e.str("url");
            const std::size_t at = url.find("/ads_view/");
            // A request can leave other events than its start under the same address, so counting
            // the starts alone gives one entry a request. It also leaves the loop before a
            // position that was not found is used below.
            if (e.str("op") != "start" || at == std::string::npos) continue;
            char time[16];
            std::snprintf(time, sizeof time, "%.1f", e.time);
            // "/ads_view/" has 10 characters, and the id runs from there to the next slash. In
            // "/ads_view/201/x" the match is at 0 and the next slash at 13, so 13 - 0 - 10 = 3
            // characters are taken: "201". With a time of 16.04 the entry reads "16.0 201".
            seen.push_back(std::string(time) + " " + url.substr(at + 10, url.find('/', at + 10) - at - 10));
        }
        return seen;
    }
    static std::vector<std::string> clicks() {
        std::vector<std::string> seen;
        for (const TraceEvent& e : events("url")) {
            const std::string url = e.str("url");
            const std::size_t at = url.find("/ads_click/");
            // The same cut as in impressions(), with the 11 characters of "/ads_click/". No time
            // is kept, so the tests compare the order of the clicks alone.
            if (at != std::string::npos) seen.push_back(url.substr(at + 11, url.find('/', at + 11) - at - 11));
        }
        return seen;
    }
    // Gives a scene change as one text, for example "replace SceneBye fade".
    static std::string sceneStep(const TraceEvent& e) {
        return e.str("op") + " " + e.str("scene") + " " + e.str("transition");
    }

    // The copied server folder, set by serverFolder() and deleted in TearDown.
    std::string served;
};

TEST_F(CrossAdsRoadTest, TheMenusSidePanelAndBackAlternatingTheTwoExitDialogs) {
    play("server", "cross_ads_menu.txt", 26);
    const std::vector<std::string> expected = {
        // The side panel's four icons when the menu is built (the time varies with the splash; checked below).
        "101", "102", "103", "104",
        "16.0 201", "16.0 201", "16.0 201",  // the first Back: the exit-ad dialog
        "22.5 201", "22.5 201", "22.5 201",  // the third Back: the exit-ad dialog again
    };
    std::vector<std::string> seen = impressions();
    // An assertion, not an expectation: the loop below indexes the first four entries.
    ASSERT_EQ(seen.size(), expected.size());
    // Drops the time from the side panel's entries, so "7.3 101" becomes "101"; the exit dialogs'
    // entries keep theirs.
    for (std::size_t i = 0; i < 4; ++i) seen[i] = seen[i].substr(seen[i].find(' ') + 1);
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(clicks(), (std::vector<std::string>{"101", "201"}));
    const std::vector<TraceEvent> scenes = events("scene");
    ASSERT_FALSE(scenes.empty());
    EXPECT_EQ(sceneStep(scenes.back()), "replace SceneBye fade");
    EXPECT_DOUBLE_EQ(scenes.back().num("duration"), 0.2);
    EXPECT_EQ(events("end").size(), 1u);
}

TEST_F(CrossAdsRoadTest, LeavingTheResultScreenShowsTheInterstitialWhoseCloseContinuesToTheMenu) {
    play("server", "cross_ads_result.txt", 5, "SceneResult");
    std::vector<std::string> steps;
    for (const TraceEvent& e : events("scene")) {
        // The scene changes of the first half second belong to opening the start scene and are
        // left out.
        if (e.time > 0.5) steps.push_back(sceneStep(e));
    }
    EXPECT_EQ(steps, (std::vector<std::string>{"push ZarvoCrossAdsInterstitial move_in_t", "pop SceneResult none",
                                               "replace SceneMenu fade"}));
    const std::vector<std::string> seen = impressions();
    ASSERT_FALSE(seen.empty());
    // The first entry alone is compared, so impressions that the menu asks for after the pop do
    // not disturb the check.
    EXPECT_EQ(seen.front(), "1.5 201") << "one impression for the showing";
}

TEST_F(CrossAdsRoadTest, AFailingServerIsRetriedEvery25SecondsAndEveryViewStaysHidden) {
    play("failing", "cross_ads_failing.txt", 80);
    std::vector<double> starts;
    for (const TraceEvent& e : events("download")) {
        if (e.str("op") == "start" && e.str("id") == "ZRVAds.json") starts.push_back(e.time);
    }
    // In 80 seconds the tries fall at 0, 25, 50 and 75; the fifth would come at 100.
    ASSERT_EQ(starts.size(), 4u);
    // The tolerance is one frame at 60 a second plus a little for rounding, because a timer can
    // fire no sooner than the frame that passes its time.
    for (std::size_t i = 0; i < starts.size(); ++i) EXPECT_NEAR(starts[i], 25.0 * i, 1.0 / 60 + 1e-6) << i;
    EXPECT_TRUE(impressions().empty());
    for (const TraceEvent& e : events("snapshot")) {
        // Searching the whole snapshot line finds a panel or picture by its name wherever it hangs
        // in the scene.
        const std::string line = e.toJsonLine();
        EXPECT_EQ(line.find("icon_ads"), std::string::npos);
        EXPECT_EQ(line.find("PanelGameAd"), std::string::npos);
        EXPECT_EQ(line.find("ZARVO_EXIT_ADS"), std::string::npos);
    }
}

}  // namespace
