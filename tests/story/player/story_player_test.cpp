// The story pages as the player runs them: the book read in auto mode from
// page 1 to page 9, each page turning at the end of its voice clips, and
// pages 2 to 8 read in read-it-myself mode with a tap on every target.
#include <gtest/gtest.h>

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

// Length of one frame at 60 frames per second, the unit for the time tolerances below.
constexpr double kFrame = 1.0 / 60.0;

// Runs the real player inside the test process, then judges the run by the events the engine's
// Recorder holds: scene changes, effects and log lines. A test first calls play, then reads the
// recorder through the static helpers, so those helpers describe the run just made.
class StoryPlayerTest : public testing_support::EngineTest {
protected:
    // The audio player and the frame cache are process-wide singletons. They are emptied here,
    // before the base fixture's own teardown, so that nothing loaded by one run is found by the
    // next.
    void TearDown() override {
        engine::SimpleAudioPlayer::destroyInstance();
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        EngineTest::TearDown();
    }

    // Runs the player in this process, as `player ARGS` with the script text.
    int play(std::vector<std::string> args, const std::string& scriptText = "") {
        // Takes the place of the program name, which stands first in an argument list.
        args.insert(args.begin(), "player");
        std::vector<char*> argv;
        // The pointers refer into the strings of args, so args must not change or grow from here
        // until the options are parsed.
        for (std::string& arg : args) argv.push_back(arg.data());
        player::Options options;
        player::Script script;
        std::string error;
        EXPECT_TRUE(player::parseOptions(static_cast<int>(argv.size()), argv.data(), options, error)) << error;
        EXPECT_TRUE(player::parseScript(scriptText, script, error)) << error;
        // Receives the player's output, which the tests don't look at; they read the recorder
        // instead.
        std::ostringstream unused;
        return player::run(options, script, unused);
    }

    static std::string readSourceFile(const std::string& relative) {
        // Built from the source directory, so the result doesn't depend on where the test is
        // started. A file that can't be opened yields an empty string, which callers rule out with
        // an ASSERT before playing.
        std::ifstream in(std::string(MEVI_SOURCE_DIR) + "/" + relative);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    struct Turn {
        double at;
        std::string scene;
        std::string transition;
    };
    // Lists the scene replacements in the order recorded. The opening of the start scene is one of
    // them, at time 0 with the transition "none", so a run through n page turns gives n + 1
    // entries.
    static std::vector<Turn> turns() {
        std::vector<Turn> found;
        for (const engine::TraceEvent& event : engine::Recorder::instance().events("scene")) {
            if (event.str("op") == "replace") found.push_back({event.time, event.str("scene"), event.str("transition")});
        }
        return found;
    }
    // Times of the effects played from a file named without extension.
    static std::vector<double> effectTimes(const std::string& sound) {
        std::vector<double> times;
        for (const engine::TraceEvent& event : engine::Recorder::instance().events("effect")) {
            if (event.str("name") == sound + ".ogg") times.push_back(event.time);
        }
        return times;
    }
    // The run logged no error: no missing picture, sound step or script.
    static void expectNoErrorLines() {
        for (const engine::TraceEvent& log : engine::Recorder::instance().events("log")) {
            EXPECT_NE(log.str("priority"), "error") << log.str("text");
        }
    }
    // True when at least one playing of the sound lies within a frame of the given time. A sound
    // may play several times in a run, so this asks about one moment and not about the total.
    static bool playedAt(const std::string& sound, double at) {
        for (double time : effectTimes(sound)) {
            // The small extra term absorbs rounding in the recorded times, so a sound exactly one
            // frame away still counts.
            if (std::fabs(time - at) <= kFrame + 1e-6) return true;
        }
        return false;
    }
};

// Each page turns forward when its voice clips end: 20.85, 19.2, 19.1, 23.5,
// 19.7, 25.9, 22.2 and 22.7 s after it opened.
TEST_F(StoryPlayerTest, AutoModeReadsFromPageOneOnTurningEachPageAtTheEndOfItsVoice) {
    // The run stops 1.85 s after the last expected turn at 173.15, which leaves time for page 9 to
    // open.
    ASSERT_EQ(play({"--start", "SceneRead01", "--mode", "auto", "--until", "175"}), 0);
    // The times are running sums of the page lengths given above: 20.85, then 20.85 + 19.2 =
    // 40.05, then 40.05 + 19.1 = 59.15, and so on to 173.15. A change to one page's voice timing
    // shifts the turns after it.
    const std::vector<Turn> expected = {
        {0.0, "SceneRead01", "none"},          {20.85, "SceneRead02", "page_turn"},
        {40.05, "SceneRead03", "page_turn"},   {59.15, "SceneRead04", "page_turn"},
        {82.65, "SceneRead05", "page_turn"},   {102.35, "SceneRead06", "page_turn"},
        {128.25, "SceneRead07", "page_turn"},  {150.45, "SceneRead08", "page_turn"},
        {173.15, "SceneRead09", "page_turn"},
    };
    const std::vector<Turn> seen = turns();
    ASSERT_EQ(seen.size(), expected.size());
    for (std::size_t k = 0; k < seen.size(); ++k) {
        EXPECT_EQ(seen[k].scene, expected[k].scene) << k;
        // The first entry is the start of the run, not a turn, so its transition and time aren't
        // compared.
        if (k == 0) continue;
        EXPECT_EQ(seen[k].transition, expected[k].transition) << k;
        // Allows half a frame, since a turn can happen only on a frame. The tolerance doesn't grow
        // from page to page, so an error that added up over the book would show here.
        EXPECT_NEAR(seen[k].at, expected[k].at, kFrame / 2 + 1e-6) << seen[k].scene;
    }
    // Every page read its lines, second readings and page 6's fifth line included, and nothing went wrong.
    for (const char* clip : {"sfx/vid02a", "sfx/vid02d", "sfx/vid03badd", "sfx/vid04d", "sfx/vid05d", "sfx/vid06e",
                             "sfx/vid07dadd", "sfx/vid08badd", "sfx/vid08d"}) {
        // Exactly one playing: none would mean a line was skipped, two that a page was read again.
        EXPECT_EQ(effectTimes(clip).size(), 1u) << clip;
    }
    expectNoErrorLines();
}

TEST_F(StoryPlayerTest, ReadModeTapsStartEachTargetWithItsSoundOnPagesTwoToFive) {
    // The taps come from this file and the table below states their results, so the times in both
    // must agree.
    const std::string script = readSourceFile("host/scripts/story_read_pages2to5.txt");
    ASSERT_FALSE(script.empty());
    ASSERT_EQ(play({"--start", "SceneRead02", "--mode", "read", "--until", "30"}, script), 0);

    // Each tap's target plays its first sound as the touch begins.
    struct Tap {
        double at;
        const char* sound;
    };
    // The gaps in the times are the page changes: up to 5.5 is page 2, from 9.0 page 3, from 16.0
    // page 4 and from 23.0 page 5. The number in a sound's name needn't match the page, as 01Anak
    // on page 4 shows. Three taps on 04Burung half a second apart each need a playing of their
    // own, because a match may be off by a frame at most.
    const Tap taps[] = {
        {1.0, "02Anak"},      {1.5, "02Ibu"},      {2.0, "02Makanan1"},  {2.5, "02Kursi1"},    {3.0, "02Labu1"},
        {3.5, "02Cicak"},     {4.0, "02Kucing"},   {4.5, "02Laba"},      {5.0, "02Bunga"},     {5.5, "02Dupa1"},
        {9.0, "03Ibu1"},      {9.5, "03Sapu"},     {10.0, "03Cicak"},    {10.5, "03VasBiru"},  {11.0, "03BungaKuning1"},
        {11.5, "03Kursi"},    {12.0, "03Gelas"},   {12.5, "03Dupa1"},    {13.0, "03BungaBiru"},
        {16.0, "04Ibu"},      {16.5, "01Anak"},    {17.0, "04Bunga"},    {17.5, "04Siput"},    {18.0, "04Walang1"},
        {18.5, "04Burung"},   {19.0, "04Burung"},  {19.5, "04Burung"},   {20.0, "04Buah1"},    {20.5, "04Buah3"},
        {23.0, "05Anak"},     {23.5, "05Permata1"}, {24.0, "05Ibu"},     {24.5, "05Ayam"},     {25.0, "05Penjual1"},
        {25.5, "05Penjual2"}, {26.0, "05Rusa"},    {26.5, "05Laba"},
    };
    for (const Tap& tap : taps) {
        EXPECT_TRUE(playedAt(std::string("sfx/Shared/") + tap.sound, tap.at)) << tap.sound << " at " << tap.at;
    }
    // The second tap on the busy incense burner starts nothing.
    EXPECT_EQ(effectTimes("sfx/Shared/02Dupa1").size(), 1u);
    expectNoErrorLines();

    const std::vector<Turn> seen = turns();
    const std::vector<Turn> expected = {
        {0.0, "SceneRead02", "none"},        {7.5, "SceneRead03", "page_turn"}, {14.5, "SceneRead04", "page_turn"},
        {22.0, "SceneRead05", "page_turn"},  {28.0, "SceneRead06", "page_turn"},
    };
    ASSERT_EQ(seen.size(), expected.size());
    // Starts at 1 because entry 0 is the opening of the first page. The size check before the loop
    // keeps the indexes valid in both lists.
    for (std::size_t k = 1; k < seen.size(); ++k) {
        EXPECT_EQ(seen[k].scene, expected[k].scene) << k;
        EXPECT_EQ(seen[k].transition, expected[k].transition) << k;
        EXPECT_NEAR(seen[k].at, expected[k].at, kFrame + 1e-6) << seen[k].scene;
    }
}

TEST_F(StoryPlayerTest, ReadModeTapsStartEachTargetWithItsSoundOnPagesSixToEight) {
    const std::string script = readSourceFile("host/scripts/story_read_pages6to8.txt");
    ASSERT_FALSE(script.empty());
    // The last turn is expected at 21.5, so stopping at 23 leaves 1.5 s in which a wrong extra
    // turn would be recorded.
    ASSERT_EQ(play({"--start", "SceneRead06", "--mode", "read", "--until", "23"}, script), 0);

    struct Tap {
        double at;
        const char* sound;
    };
    // Page 6 is tapped up to 4.5, page 7 from 8.0 and page 8 from 16.0. 04Burung appears four
    // times and 06Lawa twice on page 8: those are separate playings half a second apart, so one of
    // them can't satisfy two rows.
    const Tap taps[] = {
        {1.0, "06Anak"},      {1.5, "05Ibu"},      {2.0, "06Pemuda1"},  {2.5, "06Pemuda2"},   {3.0, "06Pemuda3"},
        {3.5, "04Buah1"},     {4.0, "04Buah3"},    {4.5, "06Lawa"},
        {8.0, "07Ibu"},       {8.5, "07Anak"},     {9.0, "06Pemuda1"},  {9.5, "06Pemuda3"},   {10.0, "07Kepik"},
        {10.5, "04Walang1"},  {11.0, "04Burung"},  {11.5, "04Burung"},  {12.0, "04Burung"},   {12.5, "04Burung"},
        {13.0, "04Buah1"},
        {16.0, "08Anak"},     {16.5, "08Pemuda1"}, {17.0, "08Pemuda2"}, {17.5, "08Pemuda3"},  {18.0, "08Ibu"},
        {18.5, "08Kupu1"},    {19.0, "06Lawa"},    {19.5, "06Lawa"},    {20.0, "04Buah1"},
    };
    for (const Tap& tap : taps) {
        EXPECT_TRUE(playedAt(std::string("sfx/Shared/") + tap.sound, tap.at)) << tap.sound << " at " << tap.at;
    }
    EXPECT_EQ(effectTimes("sfx/Shared/08Kupu1").size(), 1u);  // the second tap on the flying butterfly
    expectNoErrorLines();

    const std::vector<Turn> seen = turns();
    const std::vector<Turn> expected = {
        {0.0, "SceneRead06", "none"},
        {6.5, "SceneRead07", "page_turn"},
        {14.5, "SceneRead08", "page_turn"},
        {21.5, "SceneRead09", "page_turn"},
    };
    // Also catches an unexpected extra turn, which comparing entry by entry would miss.
    ASSERT_EQ(seen.size(), expected.size());
    for (std::size_t k = 1; k < seen.size(); ++k) {
        EXPECT_EQ(seen[k].scene, expected[k].scene) << k;
        EXPECT_EQ(seen[k].transition, expected[k].transition) << k;
        EXPECT_NEAR(seen[k].at, expected[k].at, kFrame + 1e-6) << seen[k].scene;
    }
}

}  // namespace
