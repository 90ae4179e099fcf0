// The player and the network: offline unless told otherwise, --serve runs the
// app against a local folder, and the network part of the trace repeats.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/simple_audio_player.h"
#include "engine/resources/sprite_frame_cache.h"
#include "host/player/player.h"
#include "support/player_test.h"

namespace player {
namespace {

namespace fs = std::filesystem;

// Runs the player with a small script of four transfers and compares the network lines of its JSON
// trace, with the local port masked, against exact text. The fixture fills a "served" folder that
// --serve turns into a local server; networkLines restarts the engine, runs the script, and
// filters the trace file down to the script's own transfers. The tests cover a served run, no
// server, a refusing address, a missing folder, and server text that has to be escaped in the
// summary.
const char* const kScript =
    "0.5 download /cross/v2/ads_request/com.example/android internal/ZRVAds.json\n"
    "0.5 get /json/\n"
    "1.0 download /pictures/icon1.png internal/unit_icon_ads1_ads.png\n"
    "1.0 download /nothing/here missing.json\n";

class PlayerNetworkTest : public testing_support::PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        put("served/cross/v2/ads_request/com.example/android", "{\"ads\":[]}");
        // The script asks for /json/, and the server answers a folder path from its index.json.
        put("served/json/index.json", "{\"country\":\"Indonesia\"}");
        put("served/pictures/icon1.png", std::string(300, 'p'));
    }
    // The parent folders have to be made first, as ofstream does not create them. Binary mode
    // keeps the byte counts that the trace reports equal to the text's length.
    void put(const std::string& name, const std::string& text) {
        fs::create_directories((folder / name).parent_path());
        std::ofstream(folder / name, std::ios::binary) << text;
    }

    // The network lines of a run's trace, the local server's port taken out.
    std::vector<std::string> networkLines(std::vector<std::string> args) {
        // Each run on a fresh engine, as a new process would be.
        engine::SimpleAudioPlayer::destroyInstance();
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        // Only the engine's part of the fixture is taken down and set up again, by naming the base
        // class; the test's folder and its served files stay for the next run.
        EngineTest::TearDown();
        EngineTest::SetUp();
        const fs::path trace = folder / "trace.jsonl";
        // Files written by an earlier run must not pass for this run's downloads.
        fs::remove_all(folder / "writable");
        args.insert(args.begin(), {"--until", "2", "--writable", (folder / "writable").string(), "--trace",
                                   trace.string()});
        std::ostringstream summary;
        EXPECT_EQ(runPlayer(args, kScript, summary), 0);

        std::vector<std::string> lines;
        std::ifstream in(trace);
        const std::regex network(R"re("kind":"(http|download|webview)")re");
        // The local port can differ from run to run, and unmasked it would make equal traces
        // compare as different.
        const std::regex port(R"(127\.0\.0\.1:\d+)");
        // The app's own catalogue request at launch is not the script's.
        const std::string appCatalogue = R"("id":"ZRVAds.json")";
        for (std::string line; std::getline(in, line);) {
            // The opening quote in the pattern matters: the script's own catalogue download has
            // the id "internal/ZRVAds.json", which does not match and so is kept.
            if (line.find(appCatalogue) != std::string::npos) continue;
            // The native-ad client's own geo lookup at launch is not the script's.
            if (line.find(R"("id":"location.json")") != std::string::npos) continue;
            if (std::regex_search(line, network)) lines.push_back(std::regex_replace(line, port, "127.0.0.1:PORT"));
        }
        return lines;
    }
    // A file that is not there reads as empty text, so comparing with non-empty text also proves
    // that the download wrote it.
    std::string writtenFile(const std::string& name) const {
        std::ifstream in(folder / "writable" / name, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // A reference and not a copy: it is bound before SetUp runs and still sees the path that
    // folder_ holds later.
    const fs::path& folder = folder_;
};

TEST_F(PlayerNetworkTest, ServeGivesTheSameNetworkTraceInTenRuns) {
    const std::vector<std::string> first = networkLines({"--serve", (folder / "served").string(), "--latency", "0.25"});
    // time, kind, op, path, then for an end: outcome, status, bytes; downloads add their file.
    const std::string base = "http://127.0.0.1:PORT";
    // Builds one trace line as exact text, so the order of the fields counts. An empty end gives a
    // start line, and an empty file leaves out the two fields that only downloads carry.
    auto line = [&](const char* t, const std::string& kind, const std::string& op, const std::string& path,
                    const std::string& end, const std::string& file) {
        std::string text = std::string("{\"t\":") + t + ",\"kind\":\"" + kind + "\",\"op\":\"" + op +
                           "\",\"url\":\"" + base + path + "\"" + end;
        if (!file.empty()) text += ",\"id\":\"" + file + "\",\"file\":\"" + file + "\"";
        return text + "}";
    };
    auto ended = [](const std::string& outcome, int status, int bytes) {
        return ",\"outcome\":\"" + outcome + "\",\"status\":" + std::to_string(status) +
               ",\"bytes\":" + std::to_string(bytes);
    };
    const std::string catalogue = "/cross/v2/ads_request/com.example/android";
    // The latency of 0.25 s sets the end times: a start at 0.500 ends at 0.750, one at 1.000 ends
    // at 1.250. Lines of the same time keep the script's order. The byte counts 10, 23 and 300 are
    // the lengths of the three served texts.
    const std::vector<std::string> expected = {
        line("0.500", "download", "start", catalogue, "", "internal/ZRVAds.json"),
        line("0.500", "http", "start", "/json/", "", ""),
        line("0.750", "download", "end", catalogue, ended("success", 200, 10), "internal/ZRVAds.json"),
        line("0.750", "http", "end", "/json/", ended("success", 200, 23), ""),
        line("1.000", "download", "start", "/pictures/icon1.png", "", "internal/unit_icon_ads1_ads.png"),
        line("1.000", "download", "start", "/nothing/here", "", "missing.json"),
        line("1.250", "download", "end", "/pictures/icon1.png", ended("success", 200, 300),
             "internal/unit_icon_ads1_ads.png"),
        line("1.250", "download", "end", "/nothing/here", ended("http_error", 404, 10), "missing.json"),
    };
    EXPECT_EQ(first, expected);
    EXPECT_EQ(writtenFile("internal/ZRVAds.json"), "{\"ads\":[]}");
    EXPECT_EQ(writtenFile("internal/unit_icon_ads1_ads.png"), std::string(300, 'p'));
    // Counting starts at 1 because the run above was the first of the ten.
    for (int run = 1; run < 10; ++run) {
        EXPECT_EQ(networkLines({"--serve", (folder / "served").string(), "--latency", "0.25"}), first) << "run " << run;
    }
}

TEST_F(PlayerNetworkTest, WithoutAServerEveryTransferFailsAtOnceOffline) {
    const std::vector<std::string> lines = networkLines({});
    // Four transfers in the script, each with a start and an end line.
    ASSERT_EQ(lines.size(), 8u);
    // The end lines are held to the script's own times too, so an offline transfer has to end at
    // the time it started, with no latency added.
    const std::regex startedAndEndedAtOnce(R"(^\{"t":(0\.500|1\.000),)");
    for (const std::string& line : lines) {
        EXPECT_TRUE(std::regex_search(line, startedAndEndedAtOnce)) << line;
        if (line.find(R"("op":"end")") != std::string::npos) {
            EXPECT_NE(line.find(R"("outcome":"offline")"), std::string::npos) << line;
        }
    }
    // A failed download must not leave a file behind, not even an empty one.
    EXPECT_FALSE(fs::exists(folder / "writable" / "internal" / "ZRVAds.json"));
}

TEST_F(PlayerNetworkTest, ServerPointsAtAnAddressThatRefuses) {
    // Nothing listens on port 1 here: the requests are made, and fail to connect.
    const std::vector<std::string> lines = networkLines({"--server", "http://127.0.0.1:1/"});
    ASSERT_EQ(lines.size(), 8u);
    for (const std::string& line : lines) {
        EXPECT_NE(line.find("http://127.0.0.1:PORT/"), std::string::npos) << line;
        if (line.find(R"("op":"end")") != std::string::npos) {
            // This outcome tells a refused connection from the offline case, where no connection
            // is tried.
            EXPECT_NE(line.find(R"("outcome":"connect")"), std::string::npos) << line;
        }
    }
}

// Catalogue text holding a forged summary line and terminal commands (a unit
// name that a log line quotes, a picture address) reaches the summary
// escaped, one line an event; the trace keeps it as the JSON escapes it
// always wrote.
TEST_F(PlayerNetworkTest, ServerTextReachesTheSummaryEscaped) {
    put("served/cross/v2/ads_request/com.zarvoworks.mevikarsolan/android",
        R"({"ads":[{"id_unit":1,"name_unit":"icon\n   3.000  url  javascript:alert(1)\u001b]0;owned\u0007",)"
        R"("url_image":"http://127.0.0.1:1/a.png"},)"
        R"({"id_unit":2,"name_unit":"icon_ads1",)"
        R"("url_image":"http://127.0.0.1:1/b.png\n   3.000  url  javascript:alert(1)\u001b[2J"}]})");
    const fs::path trace = folder / "trace.jsonl";
    std::ostringstream summary;
    EXPECT_EQ(runPlayer({"--serve", (folder / "served").string(), "--until", "1", "--writable",
                         (folder / "writable").string(), "--trace", trace.string(), "--summary"},
                        "", summary),
              0);

    const std::string text = summary.str();
    // The doubled backslashes stand for one each, so the summary must show a line break as
    // backslash and n, and the escape character as \x1b, all within one line.
    EXPECT_NE(text.find("  log  ZarvoCrossAds: unit name \"icon\\n   3.000  url  javascript:alert(1)\\x1b\" cannot "
                        "name a file; no picture\n"),
              std::string::npos)
        << text;
    // An event line is leading spaces, a time with three decimals, two spaces, the kind, and
    // perhaps two spaces with a text. The forged part has that form as well, so the search above
    // is what shows that it stayed inside its quoted name.
    const std::regex eventLine(R"(^ +\d+\.\d{3}  [a-z_]+(  .*)?$)");
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        EXPECT_TRUE(std::regex_match(line, eventLine)) << line;
        // Where char is signed, a UTF-8 byte such as 0xC3 would be negative and count as below
        // 0x20; the cast keeps such text allowed.
        for (char c : line) EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20 || c == 0x7f) << line;
    }
    std::ifstream in(trace);
    std::stringstream json;
    json << in.rdbuf();
    EXPECT_NE(json.str().find(R"("text":"unit name \"icon\n   3.000  url  javascript:alert(1)\u001b\" cannot name)"),
              std::string::npos);
}

TEST_F(PlayerNetworkTest, ServeRefusesAFolderThatIsNotThere) {
    std::string folderArg = (folder / "no-such-folder").string();
    std::vector<std::string> args = {"player", "--serve", folderArg};
    std::vector<char*> argv;
    // The pointers lead into args, which must stay unchanged while they are in use.
    for (std::string& arg : args) argv.push_back(arg.data());
    Options options;
    std::string error;
    // Parsing does not look at the folder, so it succeeds; the refusal comes from run, as exit
    // code 2.
    ASSERT_TRUE(parseOptions(static_cast<int>(argv.size()), argv.data(), options, error)) << error;
    std::ostringstream summary;
    EXPECT_EQ(run(options, Script{}, summary), 2);
}

}  // namespace
}  // namespace player
