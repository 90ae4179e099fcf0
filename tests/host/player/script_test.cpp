// The player's script: one step a line, comments, order of equal times, and
// malformed lines named by their number.
#include "host/player/script.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace player {
namespace {

using Kind = ScriptStep::Kind;

// One row of the step table: a script line and the values its step must hold. Fields a step does
// not take are expected as 0, so a row also checks that the parser leaves them at zero.
struct StepCase {
    const char* line;
    Kind kind;
    double time;
    float x, y;
    int keyCode;
};

TEST(PlayerScriptTest, EveryStepKindIsRead) {
    const std::vector<StepCase> cases = {
        {"0 tap 512 384", Kind::Tap, 0.0, 512.0f, 384.0f, 0},
        {"1.5 press 10.5 -20", Kind::Press, 1.5, 10.5f, -20.0f, 0},
        {"2 move 30 40", Kind::Move, 2.0, 30.0f, 40.0f, 0},
        {"2.25 release 50 60", Kind::Release, 2.25, 50.0f, 60.0f, 0},
        {"3 key 6", Kind::Key, 3.0, 0.0f, 0.0f, 6},
        {"4 background", Kind::Background, 4.0, 0.0f, 0.0f, 0},
        {"5 foreground", Kind::Foreground, 5.0, 0.0f, 0.0f, 0},
        {"6 java-pause", Kind::JavaPause, 6.0, 0.0f, 0.0f, 0},
        {"7 java-resume", Kind::JavaResume, 7.0, 0.0f, 0.0f, 0},
        {"8 stats", Kind::Stats, 8.0, 0.0f, 0.0f, 0},
        {"9 snapshot", Kind::Snapshot, 9.0, 0.0f, 0.0f, 0},
    };
    // The ASSERTs below return from the whole test, so the rows after a line that does not parse
    // go unchecked. They must stay ASSERTs, because steps[0] is read right after them.
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.line);
        Script script;
        std::string error;
        ASSERT_TRUE(parseScript(c.line, script, error)) << error;
        ASSERT_EQ(script.steps.size(), 1u);
        const ScriptStep& step = script.steps[0];
        EXPECT_EQ(step.kind, c.kind);
        EXPECT_DOUBLE_EQ(step.time, c.time);
        EXPECT_FLOAT_EQ(step.x, c.x);
        EXPECT_FLOAT_EQ(step.y, c.y);
        EXPECT_EQ(step.keyCode, c.keyCode);
        EXPECT_EQ(step.line, 1);
        // The second word of the line is the step's name as a script spells it, and stepKindName
        // must give back exactly that: "6 java-pause" yields "java-pause". A new kind therefore
        // needs the same spelling in the parser and in the name function.
        std::istringstream words(c.line);
        std::string time, word;
        words >> time >> word;
        EXPECT_STREQ(stepKindName(c.kind), word.c_str());
    }
}

TEST(PlayerScriptTest, NetworkStepsKeepTheirPathAndFile) {
    Script script;
    std::string error;
    ASSERT_TRUE(parseScript("1 get /json/\r\n2 download /ad?adspot_id=k ad.json\r\n3 link https://a.example/?x=1\r\n",
                            script, error))
        << error;
    ASSERT_EQ(script.steps.size(), 3u);
    EXPECT_EQ(script.steps[0].kind, Kind::Get);
    EXPECT_STREQ(stepKindName(Kind::Get), "get");
    EXPECT_EQ(script.steps[0].path, "/json/");
    EXPECT_EQ(script.steps[1].kind, Kind::Download);
    EXPECT_STREQ(stepKindName(Kind::Download), "download");
    EXPECT_EQ(script.steps[1].path, "/ad?adspot_id=k");
    EXPECT_EQ(script.steps[1].file, "ad.json");
    EXPECT_EQ(script.steps[2].kind, Kind::Link);
    EXPECT_STREQ(stepKindName(Kind::Link), "link");
    EXPECT_EQ(script.steps[2].path, "https://a.example/?x=1");
}

TEST(PlayerScriptTest, AScreenshotNamesItsFile) {
    Script script;
    std::string error;
    ASSERT_TRUE(parseScript("2 screenshot shots/page1.png\n", script, error)) << error;
    ASSERT_EQ(script.steps.size(), 1u);
    EXPECT_EQ(script.steps[0].kind, Kind::Screenshot);
    EXPECT_STREQ(stepKindName(Kind::Screenshot), "screenshot");
    EXPECT_EQ(script.steps[0].file, "shots/page1.png");
    // Only a part of the message is looked for here; the malformed-line test below compares whole
    // messages, line number included.
    EXPECT_FALSE(parseScript("2 screenshot\n", script, error));
    EXPECT_NE(error.find("screenshot needs a FILE"), std::string::npos) << error;
}

TEST(PlayerScriptTest, CommentsAndBlankLinesAreSkippedAndLinesKeepTheirNumbers) {
    const std::string text =
        "# the story road\n"
        "\n"
        "   \t \n"
        "1 tap 100 200   # the Start button\n"
        "#2 tap 1 1\n"
        "3 key 6\t# Back\n";
    Script script;
    std::string error;
    ASSERT_TRUE(parseScript(text, script, error)) << error;
    ASSERT_EQ(script.steps.size(), 2u);
    EXPECT_EQ(script.steps[0].kind, Kind::Tap);
    EXPECT_EQ(script.steps[0].line, 4);
    EXPECT_EQ(script.steps[1].kind, Kind::Key);
    EXPECT_EQ(script.steps[1].keyCode, 6);
    EXPECT_EQ(script.steps[1].line, 6);
}

TEST(PlayerScriptTest, AnAddressKeepsItsFragment) {
    Script script;
    std::string error;
    // A "#" opens a comment only at the start of a word. In "/p#part # the second part" the first
    // one stays in the path and the second, after a space, cuts off the rest. A tab before it
    // counts as a blank too, even when nothing follows the "#".
    ASSERT_TRUE(parseScript("1 link https://a.example/p#part # the second part\n"
                            "2 get /p?q=1#frag\n"
                            "3 download /x#y#z x.json\t#\n",
                            script, error))
        << error;
    ASSERT_EQ(script.steps.size(), 3u);
    EXPECT_EQ(script.steps[0].path, "https://a.example/p#part");
    EXPECT_EQ(script.steps[1].path, "/p?q=1#frag");
    EXPECT_EQ(script.steps[2].path, "/x#y#z");
    EXPECT_EQ(script.steps[2].file, "x.json");
}

TEST(PlayerScriptTest, AScriptIsBoundInSize) {
    // This is 4194304, the number spelled out in the error text below and in the /dev/zero case of
    // the file test, so a new bound has to be changed in all three places.
    const std::size_t bound = 4 * 1024 * 1024;
    // Comment lines fill it to the byte; one byte more is refused.
    std::string text = "1 stats\n";
    // A comment line is 2 + 97 + 1 = 100 bytes and the stats line is 8. The loop adds 41942 of
    // them, giving 4194208 bytes, with 96 left over.
    const std::string comment = "# " + std::string(97, '-') + "\n";
    while (text.size() + comment.size() <= bound) text += comment;
    // The last line takes the 96 bytes left: 95 "#" and a newline. At least one byte must be left,
    // or the unsigned subtraction would wrap round to a huge count.
    text += std::string(bound - text.size() - 1, '#') + "\n";
    ASSERT_EQ(text.size(), bound);
    Script script;
    std::string error;
    ASSERT_TRUE(parseScript(text, script, error)) << error;
    EXPECT_EQ(script.steps.size(), 1u);
    // The extra byte is a blank line, which is valid in itself, so the size alone can cause the
    // refusal. The script still holds the stats step from the call before, so the empty check
    // shows that a refusal clears it.
    EXPECT_FALSE(parseScript(text + "\n", script, error));
    EXPECT_EQ(error, "a script is at most 4194304 bytes");
    EXPECT_TRUE(script.steps.empty());
}

TEST(PlayerScriptTest, WindowsLineEndingsAndAnEmptyScriptAreFine) {
    Script script;
    std::string error;
    ASSERT_TRUE(parseScript("1 tap 1 2\r\n2 background\r\n", script, error)) << error;
    EXPECT_EQ(script.steps.size(), 2u);
    // The script still holds the two steps parsed above, so this also shows that a successful
    // parse replaces old steps and does not add to them.
    ASSERT_TRUE(parseScript("", script, error)) << error;
    EXPECT_TRUE(script.steps.empty());
}

TEST(PlayerScriptTest, StepsAreSortedByTimeAndEqualTimesKeepTheFileOrder) {
    const std::string text =
        "2 tap 1 1\n"
        "1 key 4\n"
        "2 press 3 3\n"
        "1 background\n"
        "0.5 foreground\n"
        "2 release 3 3\n";
    Script script;
    std::string error;
    ASSERT_TRUE(parseScript(text, script, error)) << error;
    std::vector<int> lines;
    for (const ScriptStep& step : script.steps) lines.push_back(step.line);
    EXPECT_EQ(lines, (std::vector<int>{5, 2, 4, 1, 3, 6}));
}

TEST(PlayerScriptTest, ARepeatBlockRunsItsLinesEachRoundCountedFromTheRoundsStart) {
    const std::string text =
        "1 tap 5 5\n"
        "10 repeat 3 every 4   # three rounds\n"
        "0.5 tap 1 2\n"
        "2 stats\n"
        "end\n"
        "11 key 6\n";
    Script script;
    std::string error;
    ASSERT_TRUE(parseScript(text, script, error)) << error;
    std::vector<double> times;
    std::vector<int> rounds;
    for (const ScriptStep& step : script.steps) {
        times.push_back(step.time);
        rounds.push_back(step.round);
    }
    // The rounds start at 10, 14 and 18. The tap at 0.5 lands on 10.5, 14.5 and 18.5, the stats at
    // 2 on 12, 16 and 20, and the key at 11 falls between steps of round 1. All the times are
    // multiples of 0.5, which a double holds exactly, so comparing with == is sound.
    EXPECT_EQ(times, (std::vector<double>{1, 10.5, 11, 12, 14.5, 16, 18.5, 20}));
    // Rounds count from 1; 0 marks a step outside a repeat block, here the tap at 1 and the key at
    // 11.
    EXPECT_EQ(rounds, (std::vector<int>{0, 1, 0, 1, 2, 2, 3, 3}));
    EXPECT_EQ(script.steps[3].kind, Kind::Stats);
    EXPECT_EQ(script.steps[3].line, 4);
}

TEST(PlayerScriptTest, AMalformedLineIsNamedByItsNumberAndLeavesNoSteps) {
    struct Case {
        const char* text;
        const char* error;
    };
    // A time must be a whole word and a finite number: "1s" fails, and "1e999" overflows a double.
    // A key code reads as far as its digits go, so "6.5" leaves ".5" over as unexpected. A repeat
    // without end is reported at its opening line, and so is one that grows too large: 1000000
    // rounds of 2 steps make 2000000, although the count alone is allowed.
    const std::vector<Case> cases = {
        {"tap 1 2", "line 1: expected \"TIME STEP ...\""},
        {"1 tap 1 2\n\n-1 tap 1 2", "line 3: expected \"TIME STEP ...\""},
        {"1s tap 1 2", "line 1: expected \"TIME STEP ...\""},
        {"1", "line 1: expected \"TIME STEP ...\""},
        {"nan tap 1 2", "line 1: expected \"TIME STEP ...\""},
        {"inf background", "line 1: expected \"TIME STEP ...\""},
        {"1e999 background", "line 1: expected \"TIME STEP ...\""},
        {"# start\n1 jump 1 2", "line 2: unknown step \"jump\""},
        {"1 Tap 1 2", "line 1: unknown step \"Tap\""},
        {"1 tap 5", "line 1: tap needs X Y"},
        {"1 move five 5", "line 1: move needs X Y"},
        {"1 key", "line 1: key needs a CODE"},
        {"1 key six", "line 1: key needs a CODE"},
        {"1 tap 1 2 3", "line 1: unexpected \"3\""},
        {"1 key 6.5", "line 1: unexpected \".5\""},
        {"1 background now", "line 1: unexpected \"now\""},
        {"1 repeat 3\n0 tap 1 1\nend", "line 1: expected \"TIME repeat COUNT every SECONDS\""},
        {"1 repeat 0 every 2\nend", "line 1: a repeat count lies in 1 to 1000000"},
        {"1 repeat 2 every -2\nend", "line 1: expected \"TIME repeat COUNT every SECONDS\""},
        {"1 repeat 2 every 2\n0 tap 1 1", "line 1: repeat without end"},
        {"1 repeat 2 every 2\n0 repeat 2 every 1\nend\nend", "line 2: a repeat inside a repeat"},
        {"1 tap 1 1\nend", "line 2: end without repeat"},
        {"1 repeat 2 every 2\n0 jump\nend", "line 2: unknown step \"jump\""},
        {"0 repeat 1000000 every 1\n0 tap 1 1\n1 tap 2 2\nend", "line 1: the repeat makes more than 1000000 steps"},
        {"1 get", "line 1: get needs a PATH"},
        {"1 link", "line 1: link needs a PATH"},
        {"1 download /ad", "line 1: download needs a FILE"},
        {"1 download /ad ad.json more", "line 1: unexpected \"more\""},
        // A "#" inside a word starts no comment.
        {"1 key 6#Back", "line 1: unexpected \"#Back\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Script script;
        // A step is put in beforehand, so the empty check fails if the parser returns early
        // without clearing the script.
        script.steps.push_back(ScriptStep{});
        std::string error;
        EXPECT_FALSE(parseScript(c.text, script, error));
        EXPECT_EQ(error, c.error);
        EXPECT_TRUE(script.steps.empty());
    }
}

// A path that is no readable script file is an error naming it, never an
// empty script that runs as if nothing were asked.
TEST(PlayerScriptTest, AScriptFileThatCannotBeReadIsAnError) {
    namespace fs = std::filesystem;
    // The process id keeps test runs at the same time out of each other's folder. A leftover from
    // an earlier run with the same id is removed before the files are written.
    const fs::path folder = fs::temp_directory_path() / ("mevi-script-test-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "a-folder");
    // The stream is a temporary, closed at the end of the statement, so the text is in the file
    // before anything reads it.
    std::ofstream(folder / "good.txt") << "1 tap 2 3\n0.5 key 6\n";
    std::ofstream(folder / "bad.txt") << "1 tap 2 3\n1 jump\n";
    struct Case {
        std::string path;
        std::string error;  // empty: read
    };
    // A parser message gets the path put in front of it, while a failed open ends in the system's
    // own error text, so that row depends on the wording of the platform.
    const std::vector<Case> cases = {
        {(folder / "good.txt").string(), ""},
        {(folder / "a-folder").string(), (folder / "a-folder").string() + ": a folder, not a script file"},
        {(folder / "missing.txt").string(),
         "cannot read " + (folder / "missing.txt").string() + ": No such file or directory"},
        {(folder / "bad.txt").string(), (folder / "bad.txt").string() + ": line 2: unknown step \"jump\""},
        // A file without end is read only up to what a script may hold.
        {"/dev/zero", "/dev/zero: a script is at most 4194304 bytes"},
    };
    // The checks in this loop are EXPECTs, so a failed row does not return before the folder is
    // removed below.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        Script script;
        script.steps.push_back(ScriptStep{});
        std::string error;
        EXPECT_EQ(readScriptFile(c.path, script, error), c.error.empty());
        EXPECT_EQ(error, c.error);
        // good.txt has two steps; a size of 3 would mean that the step put in beforehand was kept.
        EXPECT_EQ(script.steps.size(), c.error.empty() ? 2u : 0u);
    }
    fs::remove_all(folder);
}

}  // namespace
}  // namespace player
