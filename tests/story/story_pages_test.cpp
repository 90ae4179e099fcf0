// Story pages 2 to 8 against the numbers their tables write out: when each
// clip starts and which line it turns red, when the end of the voice clips
// comes and where the page then turns, the auto chain's order, each target's
// finish time and sounds, and every picture back in its place after each
// target (twice over, so anchors already set are tried too), save what a
// page leaves changed on purpose.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <ostream>
#include <string>
#include <vector>

#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "engine/ui/menu_item_sprite.h"
#include "engine/ui/menu_item_toggle.h"
#include "story/scene_read02.h"
#include "story/scene_read03.h"
#include "story/scene_read04.h"
#include "story/scene_read05.h"
#include "story/scene_read06.h"
#include "story/scene_read07.h"
#include "story/scene_read08.h"
#include "story/story_page_fixture.h"

namespace {

using story_testing::kFrame;
using story_testing::kHalfFrame;
using story_testing::Mode;

struct Clip {
    const char* file;
    // Rows must rise in time, since the test only ever runs the clock forward from one row to the
    // next.
    double at;  // seconds after the opening
    int line;   // the label that turns red
    int slot;   // the clip-id slot it takes
};

struct ChainStep {
    const char* target;
    // Seconds from the target's start until the page calls it ready again. The auto test also
    // takes it as the gap to the next target's start, so a wrong value shifts each later start on
    // that page.
    double finishesAfter;
    // Repeats count: "Makanan" on SceneRead02 must play "02Makanan2" exactly twice. The order
    // within a row is not compared.
    std::vector<const char*> sounds;  // under "sfx/Shared/", each time it plays
};

// A picture a target's run leaves turned, or at another opacity.
struct Change {
    const char* target;
    const char* picture;
    // Added to the rotation the picture had just before the run, so a flower with 100 stands at
    // 100 degrees after the first round and at 200 after the second.
    float turn;   // degrees, clockwise, each run
    int opacity;  // after the run; -1: as before
};

struct PageNumbers {
    // Also becomes the last part of the test's name, so it must be unique and hold only characters
    // gtest accepts there.
    const char* name;
    engine::Scene* (*scene)();
    std::vector<Clip> clips;
    double endOfVoice;
    const char* previous;
    const char* next;
    // Auto mode starts at the first row and wraps to it after the last, so the order of rows is
    // itself under test.
    std::vector<ChainStep> chain;  // from the chain head, once round
    // What a target's run leaves changed on purpose.
    std::vector<Change> changes;
    // Pictures an ambient loop keeps moving, which no run brings back.
    std::vector<std::string> ambient;
    // Read only for pictures listed in ambient: when true, each must be back at opacity 0 after a
    // run. SceneRead08 has it false, so nothing at all is checked of its "KupukupuSprite".
    bool ambientUnseen;  // and which show only while a target shows them
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of PageNumbers.
// Without it a failing test would print the struct's raw bytes instead of the page's name.
void PrintTo(const PageNumbers& page, std::ostream* out) { *out << page.name; }

const PageNumbers kPages[] = {
    {"SceneRead02",
     &SceneRead02::scene,
     {{"sfx/vid02a", 1.0, 1, 1}, {"sfx/vid02b", 4.9, 2, 2}, {"sfx/vid02c", 10.8, 3, 3}, {"sfx/vid02d", 15.0, 4, 4}},
     19.2,
     "SceneRead01",
     "SceneRead03",
     {{"Anak", 2.4, {"02Anak", "02Impian"}},
      {"Ibu", 1.6, {"02Ibu"}},
      {"Makanan", 1.0, {"02Makanan1", "02Makanan2", "02Makanan2"}},
      {"Kursi", 1.0, {"02Kursi1", "02Kursi2"}},
      {"Labu", 1.5, {"02Labu1", "02Labu2"}},
      {"Cicak", 1.6, {"02Cicak", "02Cicak"}},
      {"Kucing", 2.5, {"02Kucing"}},
      {"Laba", 1.6, {"02Laba", "02Laba"}},
      {"Vas", 2.6, {"02Bunga"}},
      {"Tungku", 1.7, {"02Dupa1", "02Dupa2"}}},
     {},
     {"BallText1", "BallText2", "BallText3", "BallTextPerhiasan"},
     true},
    {"SceneRead03",
     &SceneRead03::scene,
     {{"sfx/vid03a", 1.0, 1, 1},
      {"sfx/vid03b", 4.8, 2, 2},
      {"sfx/vid03badd", 6.8, 2, 2},
      {"sfx/vid03c", 11.3, 3, 3},
      {"sfx/vid03d", 15.4, 4, 4}},
     19.1,
     "SceneRead02",
     "SceneRead04",
     {{"Ibu", 1.7, {"03Ibu1", "03Ibu2"}},
      {"Sapu", 2.0, {"03Sapu", "03Sapu"}},
      {"Cicak", 1.6, {"03Cicak", "03Cicak"}},
      {"Vas1", 1.6, {"03VasBiru", "03VasBiru"}},
      {"Vas2",
       2.8,
       {"03BungaKuning1", "03BungaKuning1", "03BungaKuning1", "03BungaKuning1", "03BungaKuning1", "03BungaKuning1",
        "03BungaKuning2"}},
      {"Kursi", 3.8, {"03Kursi", "03Tikus", "03Tikus", "03Tikus"}},
      {"Gelas", 1.3, {"03Gelas", "03Gelas", "03Gelas"}},
      {"Tungku", 1.7, {"03Dupa1", "03Dupa2"}},
      {"Bunga", 1.3, {"03BungaBiru"}}},
     // The falling yellow flowers come back but keep their turn.
     {{"Vas2", "BungaKuning 1", 100.0f, -1},
      {"Vas2", "BungaKuning 2", 100.0f, -1},
      {"Vas2", "BungaKuning 3", 100.0f, -1},
      {"Vas2", "BungaKuning2 1", -100.0f, -1},
      {"Vas2", "BungaKuning2 2", -100.0f, -1},
      {"Vas2", "BungaKuning2 3", -100.0f, -1}},
     {},
     false},
    {"SceneRead04",
     &SceneRead04::scene,
     {{"sfx/vid04a", 1.0, 1, 1}, {"sfx/vid04b", 6.3, 2, 2}, {"sfx/vid04c", 12.4, 3, 3}, {"sfx/vid04d", 17.3, 4, 4}},
     23.5,
     "SceneRead03",
     "SceneRead05",
     {{"Ibu", 2.0, {"04Ibu"}},
      {"Anak", 2.0, {"01Anak"}},
      {"Bunga", 1.6, {"04Bunga", "04Bunga"}},
      {"Siput", 2.0, {"04Siput", "04Siput"}},
      {"Belalang", 4.1, {"04Walang1", "04Walang2"}},
      {"Burung1", 1.6, {"04Burung"}},
      {"Burung2", 1.6, {"04Burung"}},
      {"Burung3", 1.6, {"04Burung"}},
      {"Buah1", 3.9, {"04Buah1", "04Buah2", "04Buah2", "04Buah2", "04Buah2", "04Buah2", "04Buah2"}},
      {"Buah2", 3.4, {"04Buah3", "04Buah4", "04Buah4", "04Buah4", "04Buah4"}}},
     {},
     {},
     false},
    {"SceneRead05",
     &SceneRead05::scene,
     {{"sfx/vid05a", 1.0, 1, 1}, {"sfx/vid05b", 5.8, 2, 2}, {"sfx/vid05c", 9.5, 3, 3}, {"sfx/vid05d", 13.9, 4, 4}},
     19.7,
     "SceneRead04",
     "SceneRead06",
     {{"Anak", 2.0, {"05Anak"}},
      {"Perhiasan", 1.7, {"05Permata1", "05Permata2"}},
      {"Ibu", 1.6, {"05Ibu"}},
      {"Ayam", 2.0, {"05Ayam"}},
      {"Pedagang1", 1.6, {"05Penjual1"}},
      {"Pedagang2", 1.6, {"05Penjual2"}},
      {"Rusa", 1.6, {"05Rusa"}},
      {"Laba", 1.6, {"05Laba", "05Laba"}}},
     {},
     {},
     false},
    {"SceneRead06",
     &SceneRead06::scene,
     {{"sfx/vid06a", 1.0, 1, 1},
      {"sfx/vid06b", 6.5, 2, 2},
      {"sfx/vid06c", 10.1, 3, 3},
      {"sfx/vid06d", 15.0, 4, 4},
      {"sfx/vid06e", 19.6, 4, 5}},
     25.9,
     "SceneRead05",
     "SceneRead07",
     {{"Anak", 2.0, {"06Anak"}},
      {"Ibu", 1.6, {"05Ibu"}},
      {"Pemuda1", 2.0, {"06Pemuda1"}},
      {"Pemuda2", 1.6, {"06Pemuda2"}},
      {"Pemuda3", 1.6, {"06Pemuda3"}},
      {"Kelelawar", 2.0, {"06Lawa", "06Lawa"}},
      {"Buah1", 2.7, {"04Buah1", "06Jatuh2"}},
      {"Buah2", 3.0, {"04Buah3", "06Jatuh"}}},
     {},
     {},
     false},
    {"SceneRead07",
     &SceneRead07::scene,
     {{"sfx/vid07a", 1.0, 1, 1},
      {"sfx/vid07b", 5.7, 2, 2},
      {"sfx/vid07c", 9.4, 3, 3},
      {"sfx/vid07d", 15.1, 4, 4},
      {"sfx/vid07dadd", 17.6, 4, 4}},
     22.2,
     "SceneRead06",
     "SceneRead08",
     {{"Ibu", 2.0, {"07Ibu"}},
      {"Anak", 1.6, {"07Anak"}},
      {"Pemuda1", 1.6, {"06Pemuda1"}},
      {"Pemuda2", 1.6, {"06Pemuda3"}},
      {"Bunga", 2.8, {"07Kepik", "07Kepik"}},
      {"Belalang", 2.7, {"04Walang1", "04Walang1"}},
      {"Burung1", 1.6, {"04Burung"}},
      {"Burung2", 1.6, {"04Burung"}},
      {"Burung3", 1.6, {"04Burung"}},
      {"Burung4", 1.6, {"04Burung"}},
      {"Buah", 2.7, {"04Buah1", "04Buah2", "04Buah2", "04Buah2", "04Buah2"}}},
     {},
     {},
     false},
    {"SceneRead08",
     &SceneRead08::scene,
     {{"sfx/vid08a", 1.0, 1, 1},
      {"sfx/vid08b", 5.4, 2, 2},
      {"sfx/vid08badd", 9.3, 2, 2},
      {"sfx/vid08c", 11.9, 3, 3},
      {"sfx/vid08d", 16.2, 4, 4}},
     22.7,
     "SceneRead07",
     "SceneRead09",
     {{"Anak", 2.8, {"08Anak", "08Anak", "08Anak"}},
      {"Pemuda1", 1.2, {"08Pemuda1"}},
      {"Pemuda2", 1.6, {"08Pemuda2"}},
      {"Pemuda3", 1.6, {"08Pemuda3"}},
      {"Ibu", 2.0, {"08Ibu"}},
      {"Kupu", 11.6, {"08Kupu1", "08Kupu2", "08Kupu2"}},
      {"Kelelawar1", 1.6, {"06Lawa"}},
      {"Kelelawar2", 1.6, {"06Lawa"}},
      {"Buah", 3.1, {"04Buah1", "06Jatuh2"}}},
     // The daughter stays stone: her first body gone, the third shown.
     {{"Anak", "CewekBadan1", 0.0f, 0}, {"Anak", "CewekBadan3", 0.0f, 255}},
     {"KupukupuSprite"},
     false},
};

class StoryPagesTest : public story_testing::StoryPageTest, public ::testing::WithParamInterface<PageNumbers> {
protected:
    // Mode and voice are set before the page opens, so that it starts under them. ASSERT_NE
    // compiles only in a function that returns void, which is why the page is handed over through
    // the member.
    void openPage(Mode mode, bool voice = true) {
        chooseMode(mode);
        CustomVar::playVoice = voice;
        page = open<story::StoryPage>(GetParam().scene);
        ASSERT_NE(page, nullptr);
    }

    bool isAmbient(const std::string& picture) const {
        for (const std::string& name : GetParam().ambient) {
            if (name == picture) return true;
        }
        return false;
    }

    story::StoryPage* page = nullptr;
};

// Runs in read-it-myself mode with the voice on, so the clips follow their own timetable and
// nothing turns the page when they end.
TEST_P(StoryPagesTest, ReadsEachClipOnTimeAndEndsTheVoiceOnTime) {
    const PageNumbers& numbers = GetParam();
    openPage(Mode::ReadItMyself);
    for (const Clip& clip : numbers.clips) {
        // One frame past the due time leaves room for rounding of the clock, yet a clip more than
        // a frame late is still absent and fails the size check below.
        runUntilPageTime(clip.at + kFrame);
        const std::vector<double> times = effectTimes(clip.file);
        // Exactly one start so far: none means late or never, two means the clip was played again.
        // It is an ASSERT because the next line reads the first element.
        ASSERT_EQ(times.size(), 1u) << clip.file;
        EXPECT_NEAR(times[0], clip.at, kHalfFrame) << clip.file;
        EXPECT_EQ(redLine(page), clip.line) << clip.file;
        // The slot must hold the id of this very playback. It has to be compared before the next
        // row runs, because a later clip may take the same slot, as "sfx/vid03badd" does with slot
        // 2.
        EXPECT_EQ(page->getVoiceClipId(clip.slot),
                  traced("effect", "name", std::string(clip.file) + ".ogg")[0].integer("id"))
            << clip.file;
    }
    // Brackets the end of the voice: two frames before it the toggle still shows item 0, one frame
    // after it item 1, with no line left red.
    runUntilPageTime(numbers.endOfVoice - 2 * kFrame);
    EXPECT_EQ(page->getVoiceToggle()->getSelectedIndex(), 0u);
    runUntilPageTime(numbers.endOfVoice + kFrame);
    EXPECT_EQ(page->getVoiceToggle()->getSelectedIndex(), 1u);
    EXPECT_EQ(redLine(page), 0);
    EXPECT_TRUE(traced("scene", "op", "replace").empty());  // read-it-myself: the page stays
}

TEST_P(StoryPagesTest, AutoModeRunsTheChainInOrderAndTurnsAtTheEndOfTheVoice) {
    const PageNumbers& numbers = GetParam();
    openPage(Mode::Auto);

    // The starts the chain must make: each target when the one before finishes, round and round.
    struct Start {
        std::string target;
        double at;
    };
    std::vector<Start> expected;
    // Adds up the finish times to get each start. SceneRead02's ten steps take 17.5 s in all, so
    // "Anak" comes round again at 17.5; it would finish at 19.9, past the end at 19.2, which makes
    // eleven starts. On SceneRead08 the eighth start falls at 22.4 and the next would be at 24.0,
    // past 22.7, so "Buah" is not reached. The half frame keeps out a start due at the end itself,
    // where the page turns instead.
    for (double at = 0.0; at < numbers.endOfVoice - kHalfFrame;) {
        const ChainStep& step = numbers.chain[expected.size() % numbers.chain.size()];
        expected.push_back({step.target, at});
        at += step.finishesAfter;
    }

    std::vector<Start> seen;
    std::map<std::string, bool> wasReady;
    // Each target is taken as ready before the first look, so one that the page has already
    // started on opening is seen as a start at about 0.
    for (const story::TouchTarget& target : page->getContent().targets) wasReady[target.name] = true;
    auto look = [&]() {
        // Bound by reference, so storing the new state writes into the map. A start is the change
        // from ready to busy; a target that stays busy over many frames counts once.
        for (auto& [target, ready] : wasReady) {
            const bool now = page->isReady(target);
            if (ready && !now) seen.push_back({target, pageTime()});
            ready = now;
        }
    };
    look();
    // Stops at the first scene change, or one second past the end of the voice, so a page that
    // never turns fails the checks below instead of looping for ever.
    while (traced("scene", "op", "replace").empty() && pageTime() < numbers.endOfVoice + 1.0) {
        frames(1);
        look();
    }

    // The counts must agree before the loop, which uses one index for both lists.
    ASSERT_EQ(seen.size(), expected.size());
    for (std::size_t k = 0; k < seen.size(); ++k) {
        EXPECT_EQ(seen[k].target, expected[k].target) << "start " << k;
        EXPECT_NEAR(seen[k].at, expected[k].at, kHalfFrame) << expected[k].target;
    }
    const auto turns = traced("scene", "op", "replace");
    ASSERT_EQ(turns.size(), 1u);
    // Event times are on the director's clock, so the page's opening time is taken off to compare
    // with the table.
    EXPECT_NEAR(turns[0].time - openedAt, numbers.endOfVoice, kHalfFrame);
    EXPECT_EQ(turns[0].str("transition"), "page_turn");
    EXPECT_EQ(turns[0].str("scene"), numbers.next);
    EXPECT_TRUE(depthTestAtHandOver());
}

TEST_P(StoryPagesTest, EveryTargetPutsEveryPictureBack) {
    const PageNumbers& numbers = GetParam();
    // What is compared before and after a run. The frame is kept as a bare pointer and only its
    // identity is tested: the sprite must show the same frame object again.
    struct Look {
        engine::Rect box;
        engine::Vec2 position;
        float rotation;
        int opacity;
        bool visible;
        bool flipped;
        engine::Ref* frame;
    };
    auto lookOf = [](engine::Sprite* sprite) {
        return Look{sprite->getBoundingBox(), sprite->getPosition(), sprite->getRotation(), sprite->getOpacity(),
                    sprite->isVisible(),      sprite->isFlippedX(),  sprite->getSpriteFrame()};
    };
    auto near = [](float a, float b) { return std::fabs(a - b) <= 1e-3f; };
    // Compares angles modulo a full turn, from either side: 370 and 10 are 0 apart, and 359.9995
    // and 0 are 0.0005 apart, not 359.9995.
    auto sameTurn = [](float a, float b) {
        const float apart = std::fmod(std::fabs(a - b), 360.0f);
        return std::min(apart, 360.0f - apart) <= 1e-3f;
    };

    // With the voice off and no auto chain, the effects traced during a run are those of the
    // target under test, which the exact comparison of sounds relies on.
    openPage(Mode::ReadItMyself, false);
    const story::PageContent& content = page->getContent();
    for (int round = 1; round <= 2; ++round) {
        for (const ChainStep& step : numbers.chain) {
            const std::string where = std::string(step.target) + ", round " + std::to_string(round);
            // Taken afresh before each target, so a change left on purpose by one run is the
            // starting point of the next and is not charged to it.
            std::map<std::string, Look> before;
            for (const story::PagePicture& picture : content.pictures) {
                before[picture.shortName] = lookOf(page->getPicture(picture.shortName));
            }
            // Drops the sounds of earlier runs, since the comparison below takes every effect in
            // the trace.
            engine::Recorder::instance().clear();
            const double startedAt = director->getTotalTime();
            page->playAnim(step.target);
            // Stays negative until the target is ready again. If that never happens, the time
            // check fails on -1.
            double finishedAfter = -1.0;
            // Ambient pictures are left out because their loops do not end; counting them would
            // hold each run until the time limit.
            auto anyStillMoving = [&]() {
                for (const story::PagePicture& picture : content.pictures) {
                    if (!isAmbient(picture.shortName) &&
                        page->getPicture(picture.shortName)->getNumberOfRunningActions() > 0) {
                        return true;
                    }
                }
                return false;
            };
            // Ready is not enough: actions may still be moving pictures after it, and the places
            // are compared only once they rest. The 15 s limit must stay above the longest finish
            // time in the tables, 11.6 s for "Kupu".
            while (director->getTotalTime() - startedAt < 15.0 && (finishedAfter < 0 || anyStillMoving())) {
                frames(1);
                if (finishedAfter < 0 && page->isReady(step.target)) {
                    finishedAfter = director->getTotalTime() - startedAt;
                }
            }
            EXPECT_NEAR(finishedAfter, step.finishesAfter, kHalfFrame) << where;
            std::multiset<std::string> played, expectedSounds;
            for (const engine::TraceEvent& effect : traced("effect")) played.insert(effect.str("name"));
            for (const char* sound : step.sounds) expectedSounds.insert(std::string("sfx/Shared/") + sound + ".ogg");
            EXPECT_EQ(played, expectedSounds) << where;

            for (const story::PagePicture& picture : content.pictures) {
                const std::string name = picture.shortName;
                const Look now = lookOf(page->getPicture(name));
                const Look& was = before[name];
                if (isAmbient(name)) {
                    if (numbers.ambientUnseen) {
                        EXPECT_EQ(now.opacity, 0) << where << ": " << name << " shows";
                    }
                    continue;
                }
                const Change* change = nullptr;
                for (const Change& c : numbers.changes) {
                    // The conversion to std::string makes this compare text; two const char
                    // pointers would compare addresses.
                    if (step.target == std::string(c.target) && name == c.picture) change = &c;
                }
                // A row that changes only opacity has turn 0, so that picture is still held to its
                // old rotation and box.
                const float turnedBy = change ? change->turn : 0.0f;
                EXPECT_TRUE(sameTurn(now.rotation, was.rotation + turnedBy))
                    << where << ": " << name << " turned " << now.rotation - was.rotation;
                // A turned picture's box is wider: its place is where its anchor stands.
                const engine::Vec2 nowAt = turnedBy != 0.0f ? now.position : now.box.origin;
                const engine::Vec2 wasAt = turnedBy != 0.0f ? was.position : was.box.origin;
                EXPECT_TRUE(near(nowAt.x, wasAt.x) && near(nowAt.y, wasAt.y))
                    << where << ": " << name << " at " << nowAt.x << ", " << nowAt.y << " instead of " << wasAt.x
                    << ", " << wasAt.y;
                // A listed opacity is the value after the run, not a difference, so the second
                // "Anak" run on SceneRead08 again expects 0 and 255 though nothing changes any
                // more.
                EXPECT_EQ(now.opacity, change && change->opacity >= 0 ? change->opacity : was.opacity)
                    << where << ": " << name;
                EXPECT_EQ(now.visible, was.visible) << where << ": " << name;
                EXPECT_EQ(now.flipped, was.flipped) << where << ": " << name;
                EXPECT_EQ(now.frame, was.frame) << where << ": " << name << " shows another picture";
            }
        }
    }
}

// Prev turns back to the page before, Next on to the page after, Home fades
// to the menu; each after its button's 0.5 s bounce.
TEST_P(StoryPagesTest, PrevNextAndHomeLeaveForTheirNeighbours) {
    const PageNumbers& numbers = GetParam();
    struct Way {
        engine::Node* (*button)(story::StoryPage*);
        const char* scene;
        const char* transition;
        bool depthTest;
    };
    const Way ways[] = {
        {[](story::StoryPage* p) -> engine::Node* { return p->getButtonPrev(); }, numbers.previous, "page_turn_back", true},
        {[](story::StoryPage* p) -> engine::Node* { return p->getButtonNext(); }, numbers.next, "page_turn", true},
        {[](story::StoryPage* p) -> engine::Node* { return p->getButtonHome(); }, "SceneMenu", "fade", false},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.scene);
        // Each button leaves the page, so each way needs its own fresh start. gtest has already
        // called SetUp once, hence TearDown comes first; gtest's own TearDown then closes the last
        // way.
        TearDown();
        SetUp();
        openPage(Mode::ReadItMyself);
        runUntilPageTime(1.0);
        tap(way.button(page));
        // The tap comes at 1.0 s and the bounce takes 0.5 s, so the change is due at 1.5: none two
        // frames before, exactly one a frame after.
        runUntilPageTime(1.5 - 2 * kFrame);
        EXPECT_TRUE(traced("scene", "op", "replace").empty());
        runUntilPageTime(1.5 + kFrame);
        const auto turns = traced("scene", "op", "replace");
        ASSERT_EQ(turns.size(), 1u);
        EXPECT_EQ(turns[0].str("scene"), way.scene);
        EXPECT_EQ(turns[0].str("transition"), way.transition);
        EXPECT_DOUBLE_EQ(turns[0].num("duration"), 1.0);
        // Both page turns expect the depth test on at the hand-over, the fade to the menu expects
        // it off.
        EXPECT_EQ(depthTestAtHandOver(), way.depthTest);
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, StoryPagesTest, ::testing::ValuesIn(kPages),
                         [](const ::testing::TestParamInfo<PageNumbers>& info) { return info.param.name; });

}  // namespace
