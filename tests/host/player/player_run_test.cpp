// The player end to end: launch as a phone starts the app, --start and
// --mode, scripted input and lifecycle steps, read back from the JSON-lines
// trace the way other tools read it.
#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/custom_var.h"
#include "core/java_classes.h"
#include "engine/audio/simple_audio_player.h"
#include "engine/platform/file_utils.h"
#include "engine/resources/sprite_frame_cache.h"
#include "host/player/player.h"
#include "host/test_server/loopback_server.h"
#include "support/player_test.h"

namespace player {
namespace {

namespace fs = std::filesystem;

// The length of one frame at 60 frames a second, about 0.0167 s. The tests use it as slack where
// an event or the end of a run may fall a frame away from its nominal time.
constexpr double kFrame = 1.0 / 60.0;

// One trace line as another tool sees it: each field as JSON text, strings
// without their quotes.
struct TraceLine {
    // The raw line is kept for failure messages and for the snapshot test, which parses it again
    // to reach the nested arrays.
    std::string text;
    // Stays -1 when the line has no numeric "t". The times in a trace are written without a sign,
    // so no real time can be taken for it.
    double t = -1.0;
    std::string kind;
    std::map<std::string, std::string> fields;

    // Finds without inserting, so it works on a const line, which the map's own operator[] does
    // not. An absent field gives a visible marker instead of an empty string, so a field that is
    // missing cannot pass for one that is empty.
    std::string operator[](const std::string& key) const {
        const auto it = fields.find(key);
        return it == fields.end() ? std::string("<absent>") : it->second;
    }
};

using Trace = std::vector<TraceLine>;

// Strings come back bare, anything else as compact JSON: true gives "true" and a pair gives
// "[960,768]" with no blank after the comma. The expectations below are written in this form, so
// numbers and arrays are compared as text.
std::string jsonText(const rapidjson::Value& value) {
    if (value.IsString()) return value.GetString();
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    value.Accept(writer);
    return buffer.GetString();
}

TraceLine readTraceLine(const std::string& text) {
    TraceLine line;
    line.text = text;
    rapidjson::Document json;
    json.Parse(text.c_str());
    EXPECT_FALSE(json.HasParseError()) << text;
    // A broken line is already counted as a failure above; returning it with its text and default
    // fields lets the rest of the trace be read. GetObject may not be called on a value that is
    // not an object.
    if (json.HasParseError() || !json.IsObject()) return line;
    for (const auto& member : json.GetObject()) line.fields[member.name.GetString()] = jsonText(member.value);
    // The member is checked before it is read, since rapidjson asserts when operator[] names a
    // member that is not there.
    if (json.HasMember("t") && json["t"].IsNumber()) line.t = json["t"].GetDouble();
    if (json.HasMember("kind") && json["kind"].IsString()) line.kind = json["kind"].GetString();
    return line;
}

// The index of the first line at or after `from` that matches, or -1.
int find(const Trace& trace, const std::function<bool(const TraceLine&)>& matches, int from = 0) {
    // A negative start is raised to 0. The index is an int so that -1 can stand for "not found",
    // and adding 1 to that -1 gives the first line again.
    for (int i = std::max(from, 0); i < static_cast<int>(trace.size()); ++i) {
        if (matches(trace[static_cast<std::size_t>(i)])) return i;
    }
    return -1;
}

Trace linesOfKind(const Trace& trace, const std::string& kind) {
    Trace out;
    for (const TraceLine& line : trace) {
        if (line.kind == kind) out.push_back(line);
    }
    return out;
}

class PlayerRunTest : public testing_support::PlayerTest {
protected:
    // Runs `player ARGS` with the script text, the writable folder and the
    // trace file in this test's folder, and reads the trace back.
    Trace play(std::vector<std::string> args, const std::string& scriptText = "", std::ostream* summary = nullptr) {
        const fs::path traceFile = folder_ / "trace.jsonl";
        // No program name is put in here, unlike in the argument lists that other tests build for
        // parseOptions themselves.
        args.insert(args.begin(), {"--writable", (folder_ / "writable").string(), "--trace", traceFile.string()});
        std::ostringstream unused;
        exitCode = runPlayer(args, scriptText, summary ? *summary : unused);

        Trace trace;
        // The file is opened after the run has returned. If the run wrote no trace, the loop reads
        // nothing and the result is empty, so callers assert the number of lines before they index
        // them.
        std::ifstream in(traceFile);
        // A line has to begin like {"t":0.500,"kind":"touch", the time with exactly three
        // decimals. Times read back are therefore rounded to a millisecond, which is why close
        // comparisons below allow 0.0005.
        const std::regex lineStart(R"(^\{"t":\d+\.\d{3},"kind":"[a-z_]+")");
        for (std::string text; std::getline(in, text);) {
            EXPECT_TRUE(std::regex_search(text, lineStart)) << text;
            trace.push_back(readTraceLine(text));
        }
        return trace;
    }

    // Set by play(), whose return value is taken by the trace. It stays -1 until a run has ended.
    int exitCode = -1;
};

TEST_F(PlayerRunTest, LaunchRunsInTheAppsStartUpOrder) {
    const Trace trace = play({"--screen", "1280x1024", "--until", "1"});
    EXPECT_EQ(exitCode, 0);

    struct Milestone {
        const char* what;
        std::function<bool(const TraceLine&)> matches;
    };
    // Just the order is fixed: other lines may stand between two milestones.
    const std::vector<Milestone> order = {
        {"the start hook's debug line",
         [](const TraceLine& l) {
             return l.kind == "log" && l["priority"] == "debug" && l["tag"] == "main" &&
                    l["text"].find("appStartHook") != std::string::npos;
         }},
        {"the drawing-context attributes",
         [](const TraceLine& l) {
             return l.kind == "context_attributes" && l["red"] == "8" && l["green"] == "8" && l["blue"] == "8" &&
                    l["alpha"] == "8" && l["depth"] == "24" && l["stencil"] == "8";
         }},
        {"the view on the device screen",
         [](const TraceLine& l) {
             return l.kind == "view" && l["title"] == "Mevi Vivoved Karsolan" && l["width"] == "1280" &&
                    l["height"] == "1024";
         }},
        {"the native-ad client's start",
         [](const TraceLine& l) {
             return l.kind == "download" && l["op"] == "start" && l["id"] == "location.json";
         }},
        {"the package name asked of the Java part",
         [](const TraceLine& l) {
             return l.kind == "java" && l["class"] == java_classes::kDeviceWrapper &&
                    l["method"] == "getPackageName" && l["sig"] == "()Ljava/lang/String;";
         }},
        {"the first scene, run without transition",
         [](const TraceLine& l) {
             return l.kind == "scene" && l["op"] == "run" && l["scene"] == "SceneSplash" && l["transition"] == "none";
         }},
        {"the window geometry of launch",
         [](const TraceLine& l) {
             return l.kind == "launch" && l["result"] == "true" && l["window"] == "[960,768]" &&
                    l["relativeSize"] == "[-32,0]";
         }},
    };
    int at = -1;
    for (const Milestone& milestone : order) {
        const int next = find(trace, milestone.matches, at + 1);
        ASSERT_NE(next, -1) << milestone.what << " is missing or out of order";
        // Launch has to be complete before the clock moves, so even the last milestone carries
        // time 0.
        EXPECT_DOUBLE_EQ(trace[static_cast<std::size_t>(next)].t, 0.0) << milestone.what;
        at = next;
    }
    // The first scene is the only one; the run ends at --until.
    EXPECT_EQ(linesOfKind(trace, "scene").size(), 1u);
    // The total may carry rounding from adding up frame times, so it is compared within a tiny
    // margin and not exactly.
    EXPECT_NEAR(director->getTotalTime(), 1.0, 1e-9);
}

TEST_F(PlayerRunTest, TheScreenSizeDecidesTheWindowAndRelativeSize) {
    struct Case {
        const char* screen;
        const char* window;
        const char* relativeSize;
    };
    // For 1280x1024, bringing the height to 768 is a factor of 0.75, which makes the width 960.
    // That is 64 less than 1024, and half of the difference is the -32 in relativeSize. 2048x1536
    // is halved to 1024x768, so nothing is left over.
    const std::vector<Case> cases = {
        {"1280x1024", "[960,768]", "[-32,0]"},  // 5:4 keeps the fixed height
        {"1024x768", "[1024,768]", "[0,0]"},
        {"2048x1536", "[1024,768]", "[0,0]"},   // 4:3 at twice the size
        {"1920x1080", "[1024,768]", "[0,0]"},   // wider than 4:3 shows all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        // The app runs several times in one process, so what the last case left behind has to be
        // cleared before the next one.
        startAfresh();
        // Even a run of no length launches the app, and the launch line is all that is needed
        // here.
        const Trace launch = linesOfKind(play({"--screen", c.screen, "--until", "0"}), "launch");
        ASSERT_EQ(launch.size(), 1u);
        EXPECT_EQ(launch[0]["window"], c.window);
        EXPECT_EQ(launch[0]["relativeSize"], c.relativeSize);
    }
}

TEST_F(PlayerRunTest, StartReplacesTheFirstSceneAndModeSetsTheReadingFlags) {
    struct Case {
        const char* mode;  // empty: no --mode
        bool playVoice, autoPlay, showNaration;
    };
    // The rows give the flags expected after the run: auto turns the pages and hides the
    // narration, read does the reverse, and both switch the voice on.
    const std::vector<Case> cases = {
        {"auto", true, true, false},
        {"read", true, false, true},
        {"", false, true, true},  // the flags as they were
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        startAfresh();
        // Set after the fresh start and before the run. The values are chosen so that each flag
        // has to change in some row: both modes must switch playVoice on, read must clear autoPlay
        // and auto must clear showNaration. A mode that did nothing would fail, and the row
        // without a mode must leave all three as they are.
        CustomVar::playVoice = false;
        CustomVar::autoPlay = true;
        CustomVar::showNaration = true;
        std::vector<std::string> args = {"--start", "SceneRead02", "--until", "0.5"};
        if (*c.mode) args.insert(args.end(), {"--mode", c.mode});
        const Trace scenes = linesOfKind(play(args), "scene");
        // The splash scene is still run first and then replaced, so --start gives two scene lines
        // and not one.
        ASSERT_EQ(scenes.size(), 2u);
        EXPECT_EQ(scenes[0]["op"], "run");
        EXPECT_EQ(scenes[0]["scene"], "SceneSplash");
        EXPECT_EQ(scenes[1]["op"], "replace");
        EXPECT_EQ(scenes[1]["scene"], "SceneRead02");
        EXPECT_EQ(scenes[1]["transition"], "none");
        EXPECT_EQ(CustomVar::playVoice, c.playVoice);
        EXPECT_EQ(CustomVar::autoPlay, c.autoPlay);
        EXPECT_EQ(CustomVar::showNaration, c.showNaration);
        // The story packs are loaded, as the menu leaves them for a page.
        EXPECT_TRUE(engine::SpriteFrameCache::getInstance()->isPackLoaded("tpack/MeviKarsolan-0.plist"));
        EXPECT_TRUE(engine::SpriteFrameCache::getInstance()->isPackLoaded("tpack/MeviKarsolan-7.plist"));
    }
}

TEST_F(PlayerRunTest, ScriptedTouchesAndKeysReachTheAppAtTheirTimes) {
    const Trace trace = play({"--until", "3"},
                             "0.5 tap 100 200\n"
                             "1 press 10 20\n"
                             "1.25 move 30 40\n"
                             "1.5 release 50 60\n"
                             "2 key 6\n"
                             "3 tap 1 1\n");  // at --until: not reached
    struct Expected {
        double t;
        const char* phase;
        const char* x;
        const char* y;
    };
    // One tap gives two touches at the same time and place, while press, move and release give one
    // each. The five lines leave no room for the tap at 3 s, so a step that falls on the end of
    // the run is not carried out.
    const std::vector<Expected> expected = {
        {0.5, "began", "100", "200"}, {0.5, "ended", "100", "200"}, {1.0, "began", "10", "20"},
        {1.25, "moved", "30", "40"},  {1.5, "ended", "50", "60"},
    };
    const Trace touches = linesOfKind(trace, "touch");
    ASSERT_EQ(touches.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(touches[i].text);
        // The scripted times fall on whole frames (0.5 s is frame 30 and 1.25 s is frame 75), so
        // the rounding of the trace is the only slack needed.
        EXPECT_NEAR(touches[i].t, expected[i].t, 0.0005);
        EXPECT_EQ(touches[i]["phase"], expected[i].phase);
        EXPECT_EQ(touches[i]["x"], expected[i].x);
        EXPECT_EQ(touches[i]["y"], expected[i].y);
    }
    const Trace keys = linesOfKind(trace, "key");
    // One key step is a press followed by its release.
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_NEAR(keys[0].t, 2.0, 0.0005);
    EXPECT_EQ(keys[0]["code"], "6");
    EXPECT_EQ(keys[0]["pressed"], "true");
    EXPECT_EQ(keys[1]["pressed"], "false");
}

TEST_F(PlayerRunTest, LifecycleStepsReachTheApp) {
    struct Case {
        const char* name;
        bool withMusic;  // on story page 1, whose opening starts its music
        const char* script;
        std::vector<std::string> soundSteps;
        bool drawingAtEnd;
        double appSeconds;  // of the 2 s run
    };
    // A run of 2 s that is away from 0.5 to 1.5 moves the app's clock by 0.5 before and 0.5 after,
    // hence 1.0. Where nothing brings the app back, the clock stops at 0.5. Effects are expected
    // to pause and resume ahead of the music.
    const std::vector<Case> cases = {
        {"background, foreground", false, "0.5 background\n1.5 foreground\n",
         {"effect_pause_all", "effect_resume_all"}, true, 1.0},
        {"background, foreground with music", true, "0.5 background\n1.5 foreground\n",
         {"effect_pause_all", "music_pause", "effect_resume_all", "music_resume"}, true, 1.0},
        {"java pause, resume", false, "0.5 java-pause\n1.5 java-resume\n",
         {"effect_pause_all", "effect_resume_all"}, true, 1.0},
        {"java pause, resume with music", true, "0.5 java-pause\n1.5 java-resume\n",
         {"effect_pause_all", "music_pause", "effect_resume_all", "music_resume"}, true, 1.0},
        // Drawing stays stopped; the run still ends at --until.
        {"background only", true, "0.5 background\n", {"effect_pause_all", "music_pause"}, false, 0.5},
        {"java pause only", false, "0.5 java-pause\n", {"effect_pause_all"}, false, 0.5},
    };
    // The four kinds are picked out in one walk over the trace, since the order between kinds is
    // part of what is checked; filtering kind by kind would lose it.
    const std::vector<std::string> soundKinds = {"effect_pause_all", "effect_resume_all", "music_pause",
                                                 "music_resume"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startAfresh();
        std::vector<std::string> args = {"--until", "2"};
        if (c.withMusic) args.insert(args.end(), {"--start", "SceneRead01", "--mode", "read"});
        const Trace trace = play(args, c.script);
        // Makes sure of the premise first: music lines appear exactly in the cases that ask for
        // music. Otherwise a missing music_pause could simply mean that nothing was playing.
        ASSERT_EQ(linesOfKind(trace, "music").empty(), !c.withMusic);
        std::vector<std::string> soundSteps;
        for (const TraceLine& line : trace) {
            if (std::find(soundKinds.begin(), soundKinds.end(), line.kind) != soundKinds.end())
                soundSteps.push_back(line.kind);
        }
        EXPECT_EQ(soundSteps, c.soundSteps);
        // The director keeps the state in which the run ended, so it can still be asked after
        // play() has returned.
        EXPECT_EQ(director->isAnimating(), c.drawingAtEnd);
        // The app's clock stood still while drawing was stopped (the first
        // frame after a restart may pass no time).
        EXPECT_NEAR(director->getTotalTime(), c.appSeconds, kFrame + 1e-9);
    }
}

// Steps of one time act in the order of the script, whichever part sends them.
TEST_F(PlayerRunTest, LifecycleStepsOfOneTimeActInScriptOrder) {
    struct Case {
        const char* script;
        bool drawingAtEnd;
        const char* lastMusicStep;
    };
    // In the first script the app is already away when both steps of 3.0 arrive, and the
    // foreground step, being last, has to win. Were the pause handled after it, drawing would end
    // stopped. The second script is the mirror case: the resume comes first, so the background
    // step decides.
    const std::vector<Case> cases = {
        {"2.0 background\n3.0 java-pause\n3.0 foreground\n", true, "music_resume"},
        {"3.0 java-resume\n3.0 background\n", false, "music_pause"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        startAfresh();
        const Trace trace = play({"--start", "SceneRead01", "--mode", "read", "--until", "4"}, c.script);
        EXPECT_EQ(director->isAnimating(), c.drawingAtEnd);
        // Overwritten at each match, so after the loop it holds the last music step, which shows
        // whether the music ended paused or playing.
        std::string lastMusicStep;
        for (const TraceLine& line : trace) {
            if (line.kind == "music_pause" || line.kind == "music_resume") lastMusicStep = line.kind;
        }
        EXPECT_EQ(lastMusicStep, c.lastMusicStep);
    }
}

TEST_F(PlayerRunTest, ScriptTimesCountThePhonesTimeAlsoWhileTheAppIsAway) {
    // The tap is due at 1.75 s of the phone's time. The app was away from 0.5 to 1.5, so its own
    // clock shows 1.75 - 1.0 = 0.75 when the touch is recorded.
    const Trace trace = play({"--until", "2"}, "0.5 background\n1.5 foreground\n1.75 tap 5 5\n");
    const Trace touches = linesOfKind(trace, "touch");
    ASSERT_EQ(touches.size(), 2u);
    // On the app's clock, the second away is missing.
    EXPECT_NEAR(touches[0].t, 0.75, kFrame + 0.0005);
}

TEST_F(PlayerRunTest, TheSummaryIsReadableAndLeavesOutDebugLines) {
    std::ostringstream summary;
    play({"--screen", "1280x1024", "--until", "0.1", "--summary"}, "", &summary);
    const std::string text = summary.str();
    EXPECT_NE(text.find("   0.000  scene  run SceneSplash\n"), std::string::npos) << text;
    EXPECT_NE(text.find("   0.000  launch  window [960,768], relativeSize [-32,0]\n"), std::string::npos) << text;
    // The summary shortens the Java class to its last part and shows the answer in quotes.
    EXPECT_NE(text.find("java  VezoraruRuvezaz.getPackageName -> \"com.zarvoworks.mevikarsolan\"\n"),
              std::string::npos)
        << text;
    // The launch test finds this text in the trace at debug priority, so its absence here shows
    // that the summary filters it out.
    EXPECT_EQ(text.find("appStartHook"), std::string::npos) << text;
}

// What page 1 shows five seconds in: its 26 pictures, the text panel's four
// lines, its five buttons and the offline text-ad ribbon, in the trace and as
// the summary's tree.
TEST_F(PlayerRunTest, ASnapshotStepRecordsWhatTheScreenShows) {
    std::ostringstream summary;
    const Trace trace = play({"--start", "SceneRead01", "--mode", "read", "--until", "6", "--summary"},
                             "5.0 snapshot\n", &summary);
    const Trace snapshots = linesOfKind(trace, "snapshot");
    ASSERT_EQ(snapshots.size(), 1u);
    // The step may be carried out a frame away from 5 s, so a whole frame is allowed here.
    EXPECT_NEAR(snapshots[0].t, 5.0, kFrame);
    EXPECT_EQ(snapshots[0]["screen"], "SceneRead01");

    // Read as another tool would: rows of values under the named columns.
    rapidjson::Document json;
    // Parsed again from the raw line, because the fields of a TraceLine hold nested arrays as
    // plain text.
    json.Parse(snapshots[0].text.c_str());
    ASSERT_TRUE(json["columns"].IsArray());
    // Maps each column name to its position in a row, so the test does not depend on the order of
    // the columns.
    std::map<std::string, rapidjson::SizeType> column;
    for (rapidjson::SizeType i = 0; i < json["columns"].Size(); ++i) column[json["columns"][i].GetString()] = i;
    // Checked before the map is used for reading: operator[] would add an unknown name with
    // position 0, and the test would silently read the first column instead.
    for (const char* name : {"depth", "class", "picture", "text", "button", "x", "y", "opacity"})
        ASSERT_EQ(column.count(name), 1u) << name;
    int pagePictures = 0, labels = 0, buttons = 0;
    std::vector<std::string> texts;
    for (const auto& row : json["nodes"].GetArray()) {
        // Rows as long as the column list keep the positions looked up below within range.
        ASSERT_EQ(row.Size(), json["columns"].Size());
        const std::string picture = row[column["picture"]].GetString();
        // Pictures of the page carry the screen's name as a folder. Others, such as
        // ButtonHome.png, do not and stay out of the count.
        if (picture.rfind("SceneRead01/", 0) == 0) ++pagePictures;
        if (std::string(row[column["class"]].GetString()) == "Label") {
            ++labels;
            texts.push_back(row[column["text"]].GetString());
        }
        if (row[column["button"]].GetBool()) ++buttons;
    }
    EXPECT_EQ(pagePictures, 26);
    // The text panel's four lines and five buttons, and the text-ad ribbon: one button, two lines.
    EXPECT_EQ(labels, 6);
    // Five buttons of the panel and one of the ribbon make 6; the labels add up to 6 as well, from
    // four lines and two.
    EXPECT_EQ(buttons, 6);
    ASSERT_EQ(texts.size(), 6u);
    // The first label has to be the opening line of the story. The ribbon's text is looked for
    // anywhere, so its place among the labels is left open.
    EXPECT_EQ(texts[0], "Pada zaman dahulu di sebuah bukit yang jauh dari desa,");
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Darure Zodu Duveraderi : Solvaran"), texts.end());

    // The summary: the event's line, then one line a node indented by its depth.
    const std::string text = summary.str();
    EXPECT_NE(text.find("snapshot  SceneRead01\n  Scene  at (0, 0) size 1024x768\n    SceneRead01 tag 1  at (0, 0)"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("\n      Sprite SceneRead01/Background.jpg  at (512, 384) size 1024x768\n"),
              std::string::npos)
        << text;
    // The figures fit together: the picture is anchored at its corner (2, 665) and is 90 wide and
    // high, so its centre is at 2 + 45 = 47 and 665 + 45 = 710, which is where its menu item
    // stands. Each level of the tree adds two blanks.
    EXPECT_NE(text.find("\n        MenuItemSprite [button]  at (47, 710) size 90x90\n"
                        "          Sprite ButtonHome.png  at (2, 665) size 90x90 anchor (0, 0)\n"),
              std::string::npos)
        << text;
}

TEST_F(PlayerRunTest, AFolderOrFileThatCannotBeUsedStopsTheRunBeforeTheAppStarts) {
    struct Case {
        const char* option;
        std::string value;
    };
    // The second path leads through trace.jsonl, which is a plain file when the run starts, so no
    // folder can be made below it. The other two lead through a folder that does not exist.
    const std::vector<Case> cases = {
        {"--assets", (folder_ / "no-such-folder").string()},
        {"--writable", (folder_ / "trace.jsonl" / "inside-a-file").string()},
        {"--trace", (folder_ / "no-such-folder" / "trace.jsonl").string()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        fs::remove(folder_ / "trace.jsonl");
        std::ofstream(folder_ / "trace.jsonl").put('\n');  // a file where the writable folder case wants a folder
        const char* argv[] = {"player", c.option, c.value.c_str()};
        Options options;
        std::string error;
        // Parsing accepts all three paths; it is run() that finds them unusable.
        ASSERT_TRUE(parseOptions(3, const_cast<char**>(argv), options, error)) << error;
        std::ostringstream summary;
        // An exit code of 2 is not enough by itself, so the recorder is checked as well: with no
        // event recorded, the refusal came before the app did anything.
        EXPECT_EQ(run(options, Script{}, summary), 2);
        EXPECT_TRUE(engine::Recorder::instance().events().empty()) << "the app did not start";
    }
}

// An asset folder with packs missing, cut short or unreadable: each failure
// is one line on the error stream, and the app runs on with what it has.
TEST_F(PlayerRunTest, PacksAndPicturesThatCannotBeLoadedAreToldOnTheErrorStream) {
    const fs::path assets = folder_ / "assets";
    // The damage is done to a copy, since the generated assets must stay whole for other tests.
    fs::copy(MEVI_GENERATED_ASSETS_DIR, assets, fs::copy_options::recursive);
    fs::remove(assets / "tpack/MeviKarsolan-3.plist");
    // Ten bytes hold the 8-byte PNG signature and little more, so the file exists and can be
    // opened but cannot be decoded. The other two kinds of damage are a missing frame list and one
    // that breaks off before its tags are closed.
    fs::resize_file(assets / "tpack/MeviKarsolan-5.png", 10);
    std::ofstream(assets / "tpack/MeviKarsolan-6.plist", std::ios::trunc) << "<plist><dict>";

    std::ostringstream summary, errors;
    const fs::path traceFile = folder_ / "trace.jsonl";
    std::vector<std::string> args = {"player", "--assets", assets.string(), "--writable",
                                     (folder_ / "writable").string(), "--until", "8"};
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    Options options;
    std::string error;
    ASSERT_TRUE(parseOptions(static_cast<int>(argv.size()), argv.data(), options, error)) << error;
    EXPECT_EQ(run(options, Script{}, summary, &errors), 0);

    std::vector<std::string> lines;
    std::istringstream text(errors.str());
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    // Three damaged packs give four lines, because pack 5 is told twice: first its picture, then
    // the pack that needed it. The line for pack 6 is checked by its start alone, below.
    const std::vector<std::string> expected = {
        "player: SpriteFrameCache: frame list \"tpack/MeviKarsolan-3.plist\" not found",
        "player: TextureCache: \"tpack/MeviKarsolan-5.png\" is not a readable PNG or JPEG picture",
        "player: SpriteFrameCache: pack \"tpack/MeviKarsolan-5.plist\" not loaded: its picture "
        "\"tpack/MeviKarsolan-5.png\" cannot be read",
    };
    // The count is asserted first, since the lines are read by index afterwards. It also rules out
    // extra lines, such as one for a whole pack.
    ASSERT_EQ(lines.size(), 4u) << errors.str();
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[i], expected[i]);
    EXPECT_EQ(lines[3].rfind("player: texture pack \"tpack/MeviKarsolan-6.plist\" not loaded: ", 0), 0u) << lines[3];
    // The trace holds them as events of their own.
    const std::vector<engine::TraceEvent> failures =
        engine::Recorder::instance().events(engine::TraceKind::kLoadFailure);
    // The events stand in the order of the printed lines, so index 1 is the picture of pack 5 and
    // index 2 the pack itself.
    ASSERT_EQ(failures.size(), 4u);
    EXPECT_EQ(failures[1].str("what"), "picture");
    EXPECT_EQ(failures[1].str("name"), "tpack/MeviKarsolan-5.png");
    EXPECT_EQ(failures[2].str("what"), "pack");
    // The packs that are whole are there.
    EXPECT_TRUE(engine::SpriteFrameCache::getInstance()->isPackLoaded("tpack/MeviKarsolan-4.plist"));
}

// SIGINT or SIGTERM ends the run at the next frame, still removing the
// temporary folder; the run says which signal stopped it.
TEST_F(PlayerRunTest, ASignalStopsTheRunAndTheTemporaryFolderStillGoes) {
    for (int signalNumber : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signalNumber);
        // The sink is called as events are recorded, so the signal is raised in the middle of the
        // run, at a moment fixed by the script and not by a timer.
        startAfresh();
        // Sent while the app runs, when the scripted tap arrives.
        const int raiser = engine::Recorder::instance().addSink([signalNumber](const engine::TraceEvent& e) {
            if (e.kind == engine::TraceKind::kTouch) raise(signalNumber);
        });
        Script script;
        std::string error;
        ASSERT_TRUE(parseScript("0.5 tap 1 1\n", script, error)) << error;
        const char* argv[] = {"player", "--until", "30"};
        Options options;
        ASSERT_TRUE(parseOptions(3, const_cast<char**>(argv), options, error)) << error;
        std::ostringstream summary;
        // Follows the shell's convention of 128 plus the signal number: 130 for SIGINT and 143 for
        // SIGTERM.
        EXPECT_EQ(run(options, script, summary), 128 + signalNumber);
        // Taken out within its own round, so that the next round's tap meets just the sink made
        // for it.
        engine::Recorder::instance().removeSink(raiser);
        EXPECT_EQ(stoppingSignal(), signalNumber);
        // The run was to last 30 s, so a clock near 0.5 shows that the signal ended it. Two frames
        // are allowed for the stop to take effect.
        EXPECT_NEAR(director->getTotalTime(), 0.5, 2 * kFrame);
        // The path can still be asked for after the run, though the folder itself has to be gone
        // by then. The name check makes sure that this was the temporary folder.
        const std::string used = engine::FileUtils::getInstance()->getWritablePath();
        EXPECT_NE(used.find("mevi-player-"), std::string::npos) << used;
        EXPECT_FALSE(fs::exists(used)) << used;
    }
    // The handlers of the run are gone with it.
    struct sigaction now {};
    // With a null new action, sigaction just reports the current one and changes nothing.
    sigaction(SIGTERM, nullptr, &now);
    EXPECT_EQ(now.sa_handler, SIG_DFL);
}

TEST_F(PlayerRunTest, ASignalWhileAFrameWaitsForAHeldReplyAbandonsItAndEndsTheRun) {
    fs::create_directories(folder_ / "served");
    host::LoopbackServer server((folder_ / "served").string());
    std::string error;
    // Port 0 lets the system choose a free port, so the address has to be asked of the server
    // afterwards with baseUrl().
    ASSERT_TRUE(server.start(0, error)) << error;
    // Set before the run starts, so that the request cannot be answered before the hold is in
    // place.
    server.setFault("/held", host::LoopbackServer::Fault::Hold);
    // On the virtual clock the frame after the request waits for it; the signal comes meanwhile.
    std::thread signaller([&] {
        // The signal is sent once the server really holds the request, not after a guessed delay.
        // The wait ends after 20 s, and then no signal is sent.
        if (server.awaitHeld(1, std::chrono::seconds(20))) raise(SIGTERM);
    });
    Script script;
    ASSERT_TRUE(parseScript("0.5 get /held\n", script, error)) << error;
    const std::string base = server.baseUrl();
    const char* argv[] = {"player", "--until", "30", "--server", base.c_str()};
    Options options;
    ASSERT_TRUE(parseOptions(5, const_cast<char**>(argv), options, error)) << error;
    std::ostringstream summary;
    EXPECT_EQ(run(options, script, summary), 128 + SIGTERM);
    // The thread uses the server by reference, so it has to end before the server goes out of
    // scope. Joining comes before release() because the thread may still be waiting for the held
    // request.
    signaller.join();
    server.release();
    // The request goes out at 0.5 s and the next frame waits for it, so the clock should stand one
    // frame later, give or take two.
    EXPECT_NEAR(director->getTotalTime(), 0.5 + kFrame, 2 * kFrame);
    bool started = false;
    // Other requests of the app are skipped by their address. The held one has to show a start,
    // which proves that it was sent, and no end, so that its reply was not handed to the app while
    // the run was closing.
    for (const auto& event : engine::Recorder::instance().events("http")) {
        if (event.str("url").find("/held") == std::string::npos) continue;
        started = started || event.str("op") == "start";
        EXPECT_NE(event.str("op"), "end") << "the held transfer is abandoned, not handed over";
    }
    EXPECT_TRUE(started);
}

TEST_F(PlayerRunTest, ATemporaryWritableFolderIsRemovedWhenTheRunEnds) {
    // No --writable is given, so the run has to make a folder of its own. This is the ordinary
    // ending, next to the one by a signal above.
    const char* argv[] = {"player", "--until", "0.1"};
    Options options;
    std::string error;
    ASSERT_TRUE(parseOptions(3, const_cast<char**>(argv), options, error)) << error;
    std::ostringstream summary;
    ASSERT_EQ(run(options, Script{}, summary), 0);
    const std::string used = engine::FileUtils::getInstance()->getWritablePath();
    EXPECT_NE(used.find("mevi-player-"), std::string::npos) << used;
    EXPECT_FALSE(fs::exists(used)) << used;
}

}  // namespace
}  // namespace player

namespace player {
namespace {

// A file that cannot be opened gives an empty string, not an error, so the caller has to check for
// that.
std::string readSourceFile(const std::string& relative) {
    std::ifstream in(std::string(MEVI_SOURCE_DIR) + "/" + relative);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The README's main job: from launch through the menu into page 1 in auto
// mode, which turns to page 2 when its voice clips end.
TEST_F(PlayerRunTest, TheStoryRoadGoesFromLaunchThroughTheMenuToTheNextPage) {
    const std::string script = readSourceFile("host/scripts/story_road.txt");
    ASSERT_FALSE(script.empty());
    // Page 1 alone takes 20.85 s, so 40 s leave room for the splash, the menu and the turn to page
    // 2.
    const Trace scenes = linesOfKind(play({"--until", "40"}, script), "scene");
    EXPECT_EQ(exitCode, 0);
    struct Step {
        const char* scene;
        const char* transition;
        const char* duration;
    };
    // The whole list of scenes and not a selection: the count is asserted below, so an extra scene
    // fails as well as a missing one. Durations are in seconds, compared as the trace writes them,
    // so one second is "1" and not "1.0".
    const std::vector<Step> road = {
        {"SceneSplash", "none", "0"},        {"SceneSplashAnimation", "none", "0"},
        {"SceneMenu", "fade", "0.5"},        {"SceneRead01", "fade", "1"},
        {"SceneRead02", "page_turn", "1"},
    };
    ASSERT_EQ(scenes.size(), road.size());
    for (std::size_t i = 0; i < road.size(); ++i) {
        EXPECT_EQ(scenes[i]["scene"], road[i].scene) << i;
        EXPECT_EQ(scenes[i]["transition"], road[i].transition) << i;
        EXPECT_EQ(scenes[i]["duration"], road[i].duration) << i;
    }
    // Page 1 turns when its last clip's delay has run: 20.85 s after it opened.
    EXPECT_NEAR(scenes[4].t - scenes[3].t, 20.85, 1e-3);
}

}  // namespace
}  // namespace player
