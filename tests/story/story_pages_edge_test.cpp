// The moments of story pages 2 to 8 that their tables single out:
// overlapping rectangles, speech bubbles that float unseen, a second reading
// of a line, text moved up for a fifth line, pictures that leave the screen
// and come back, two poses of one grasshopper, blinking eyes, a drifting
// butterfly, and fades whose easing overshoots.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/resources/sprite_frame_cache.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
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

class StoryPagesEdgeTest : public story_testing::StoryPageTest {
protected:
    story::StoryPage* openQuiet(engine::Scene* (*scene)()) {
        chooseMode(Mode::ReadItMyself);
        CustomVar::playVoice = false;
        return open<story::StoryPage>(scene);
    }
    static bool near(const engine::Vec2& a, const engine::Vec2& b, float within = 1e-3f) {
        return std::fabs(a.x - b.x) <= within && std::fabs(a.y - b.y) <= within;
    }
};

// --- overlapping rectangles ----------------------------------------------------------------

struct Overlap {
    const char* name;
    engine::Scene* (*scene)();
    engine::Vec2 point;
    std::vector<const char*> targets;  // whose rectangles hold the point, in touch-test order
};

void PrintTo(const Overlap& overlap, std::ostream* out) { *out << overlap.name; }

class StoryPagesOverlapTest : public StoryPagesEdgeTest, public ::testing::WithParamInterface<Overlap> {};

// Each touch starts the first of the targets there that is ready; with all
// of them busy the touch is still taken and starts nothing.
TEST_P(StoryPagesOverlapTest, ABusyTargetPassesTheTouchOn) {
    const Overlap& overlap = GetParam();
    story::StoryPage* page = openQuiet(overlap.scene);
    ASSERT_NE(page, nullptr);
    auto busy = [&]() {
        std::vector<std::string> names;
        for (const story::TouchTarget& target : page->getContent().targets) {
            if (!page->isReady(target.name)) names.push_back(target.name);
        }
        return names;
    };
    std::vector<std::string> expected;
    for (const char* target : overlap.targets) {
        EXPECT_TRUE(touchTaken(page, overlap.point));
        expected.push_back(target);
        EXPECT_EQ(busy(), expected) << "after the touch that should start " << target;
        frames(1);
    }
    EXPECT_TRUE(touchTaken(page, overlap.point));
    EXPECT_EQ(busy(), expected);
}

const Overlap kOverlaps[] = {
    {"Page2AnakMakanan", &SceneRead02::scene, {437, 340}, {"Anak", "Makanan"}},
    {"Page2IbuMakanan", &SceneRead02::scene, {665, 300}, {"Ibu", "Makanan"}},
    {"Page2IbuLaba", &SceneRead02::scene, {670, 260}, {"Ibu", "Laba"}},
    {"Page2KucingLaba", &SceneRead02::scene, {640, 196}, {"Kucing", "Laba"}},
    {"Page3IbuVas1", &SceneRead03::scene, {400, 620}, {"Ibu", "Vas1"}},
    {"Page3Vas1Vas2OnTheEdge", &SceneRead03::scene, {316, 620}, {"Vas1", "Vas2"}},
    {"Page4IbuBuah1", &SceneRead04::scene, {300, 450}, {"Ibu", "Buah1"}},
    {"Page4AnakBuah2", &SceneRead04::scene, {600, 550}, {"Anak", "Buah2"}},
    {"Page4Burung1Buah1", &SceneRead04::scene, {400, 660}, {"Burung1", "Buah1"}},
    {"Page4Burung2Buah2", &SceneRead04::scene, {530, 500}, {"Burung2", "Buah2"}},
    {"Page4Burung3Buah1", &SceneRead04::scene, {400, 420}, {"Burung3", "Buah1"}},
    {"Page5IbuAyam", &SceneRead05::scene, {535, 400}, {"Ibu", "Ayam"}},
    {"Page5Pedagang1Pedagang2", &SceneRead05::scene, {816.5f, 300}, {"Pedagang1", "Pedagang2"}},
    {"Page6Pemuda1Pemuda2OnTheEdge", &SceneRead06::scene, {360, 300}, {"Pemuda1", "Pemuda2"}},
    {"Page6Buah1KelelawarOnTheEdge", &SceneRead06::scene, {130, 650}, {"Buah1", "Kelelawar"}},
    {"Page7IbuPemuda1Buah", &SceneRead07::scene, {450, 500}, {"Ibu", "Pemuda1", "Buah"}},
    {"Page8Kelelawar1Buah", &SceneRead08::scene, {40, 630}, {"Kelelawar1", "Buah"}},
    {"Page8Kelelawar2Buah", &SceneRead08::scene, {300, 700}, {"Kelelawar2", "Buah"}},
};

INSTANTIATE_TEST_SUITE_P(Pages, StoryPagesOverlapTest, ::testing::ValuesIn(kOverlaps),
                         [](const ::testing::TestParamInfo<Overlap>& info) { return info.param.name; });

// --- page 2 ----------------------------------------------------------------------------------

// The bubbles float from the opening, voice or not, and show only while the
// daughter speaks: they fade in wherever their loops have taken them.
TEST_F(StoryPagesEdgeTest, Page2BubblesFloatUnseenAndShowOnlyWhileTheDaughterSpeaks) {
    story::StoryPage* page = openQuiet(&SceneRead02::scene);
    ASSERT_NE(page, nullptr);
    engine::Sprite* small = page->getPicture("BallText3");
    engine::Sprite* dream = page->getPicture("BallTextPerhiasan");
    runUntilPageTime(0.15);
    EXPECT_NEAR(small->getRotation(), -5.0f, 0.5f);  // rotateto -10 over 0.3 s, half way
    EXPECT_GT(dream->getPositionY(), 597.0f);
    for (const char* bubble : {"BallText1", "BallText2", "BallText3", "BallTextPerhiasan"}) {
        EXPECT_EQ(page->getPicture(bubble)->getOpacity(), 0) << bubble;
    }

    runUntilPageTime(3.0);
    page->playAnim("Anak");
    runFor(1.0);
    for (const char* bubble : {"BallText1", "BallText2", "BallText3", "BallTextPerhiasan"}) {
        EXPECT_EQ(page->getPicture(bubble)->getOpacity(), 255) << bubble;
    }
    runFor(1.4 + kFrame);
    EXPECT_TRUE(page->isReady("Anak"));
    for (const char* bubble : {"BallText1", "BallText2", "BallText3", "BallTextPerhiasan"}) {
        EXPECT_EQ(page->getPicture(bubble)->getOpacity(), 0) << bubble;
        EXPECT_GT(page->getPicture(bubble)->getNumberOfRunningActions(), 0u) << bubble << " stopped floating";
    }
}

// Makanan is ready again at 1.0 s while its other tracks run to 1.4 s: a
// second run on top of the first still brings every picture home.
TEST_F(StoryPagesEdgeTest, Page2FoodTouchedAgainBeforeItsTracksEndStillComesHome) {
    story::StoryPage* page = openQuiet(&SceneRead02::scene);
    ASSERT_NE(page, nullptr);
    const char* food[] = {"Apel 1", "Apel 2", "Apel 3", "SayurTempat", "SayurPiring", "Gelas 1", "Gelas 2"};
    std::vector<engine::Vec2> places;
    for (const char* name : food) places.push_back(page->getPicture(name)->getPosition());
    const engine::Vec2 point(550, 340);
    tap(point);
    runFor(1.0 + kFrame);
    ASSERT_TRUE(page->isReady("Makanan"));
    tap(point);
    EXPECT_FALSE(page->isReady("Makanan"));
    runFor(1.5);
    for (std::size_t i = 0; i < places.size(); ++i) {
        EXPECT_TRUE(near(page->getPicture(food[i])->getPosition(), places[i])) << food[i];
        EXPECT_EQ(page->getPicture(food[i])->getNumberOfRunningActions(), 0u) << food[i];
    }
}

// --- second readings of a line --------------------------------------------------------------

// A line read by two clips: the voice toggle stops whichever of the two the
// line's slot holds; the second, due while the voice is off, neither plays
// nor recolours anything; on again, the reading starts over, both clips of
// the line included.
struct VoiceOffCase {
    const char* name;
    engine::Scene* (*scene)();
    double offAt;
    const char* stopped;  // the clip the toggle stops
    const char* second;   // the line's second clip
    bool secondPlays;
    int line;
    double lookAt;    // after the second clip's time
    double secondAt;  // the second clip's time in a reading
};

void PrintTo(const VoiceOffCase& c, std::ostream* out) { *out << c.name; }

class SecondReadingVoiceOffTest : public StoryPagesEdgeTest, public ::testing::WithParamInterface<VoiceOffCase> {};

TEST_P(SecondReadingVoiceOffTest, TheToggleStopsTheClipTheLineHoldsNow) {
    const VoiceOffCase& c = GetParam();
    chooseMode(Mode::ReadItMyself);
    story::StoryPage* page = open<story::StoryPage>(c.scene);
    ASSERT_NE(page, nullptr);
    runUntilPageTime(c.offAt);
    tap(page->getVoiceToggle());
    const auto clip = traced("effect", "name", std::string(c.stopped) + ".ogg");
    ASSERT_EQ(clip.size(), 1u);
    std::vector<long long> stopped;
    for (const engine::TraceEvent& stop : traced("effect_stop")) stopped.push_back(stop.integer("id"));
    EXPECT_NE(std::find(stopped.begin(), stopped.end(), clip[0].integer("id")), stopped.end());
    EXPECT_EQ(redLine(page), c.line);
    runUntilPageTime(c.lookAt);
    const std::size_t secondPlays = c.secondPlays ? 1u : 0u;
    EXPECT_EQ(effectTimes(c.second).size(), secondPlays);
    EXPECT_EQ(redLine(page), c.line);

    tap(page->getVoiceToggle());  // on again
    runUntilPageTime(c.lookAt + 1.0 + kFrame);
    EXPECT_EQ(redLine(page), 1);
    runUntilPageTime(c.lookAt + c.secondAt - 2 * kFrame);
    EXPECT_EQ(effectTimes(c.second).size(), secondPlays);
    runUntilPageTime(c.lookAt + c.secondAt + kFrame);
    ASSERT_EQ(effectTimes(c.second).size(), secondPlays + 1);
    EXPECT_NEAR(effectTimes(c.second).back(), c.lookAt + c.secondAt, kHalfFrame);
    EXPECT_EQ(redLine(page), c.line);
}

const VoiceOffCase kVoiceOffCases[] = {
    {"Page3BetweenTheReadings", &SceneRead03::scene, 5.5, "sfx/vid03b", "sfx/vid03badd", false, 2, 7.5, 6.8},
    {"Page3DuringTheSecondReading", &SceneRead03::scene, 7.0, "sfx/vid03badd", "sfx/vid03badd", true, 2, 7.5, 6.8},
    {"Page7BetweenTheReadings", &SceneRead07::scene, 16.0, "sfx/vid07d", "sfx/vid07dadd", false, 4, 18.0, 17.6},
    {"Page7DuringTheSecondReading", &SceneRead07::scene, 18.0, "sfx/vid07dadd", "sfx/vid07dadd", true, 4, 19.0, 17.6},
    {"Page8BetweenTheReadings", &SceneRead08::scene, 7.0, "sfx/vid08b", "sfx/vid08badd", false, 2, 10.0, 9.3},
    {"Page8DuringTheSecondReading", &SceneRead08::scene, 9.8, "sfx/vid08badd", "sfx/vid08badd", true, 2, 10.5, 9.3},
};

INSTANTIATE_TEST_SUITE_P(Pages, SecondReadingVoiceOffTest, ::testing::ValuesIn(kVoiceOffCases),
                         [](const ::testing::TestParamInfo<VoiceOffCase>& info) { return info.param.name; });

// --- page 3 ----------------------------------------------------------------------------------

// The chair tips over; the mouse runs off the right edge, is put beyond the
// left edge and walks back to its place.
TEST_F(StoryPagesEdgeTest, Page3MouseRunsOffTheRightEdgeAndComesBackFromTheLeft) {
    story::StoryPage* page = openQuiet(&SceneRead03::scene);
    ASSERT_NE(page, nullptr);
    engine::Sprite* mouse = page->getPicture("Tikus");
    page->playAnim("Kursi");
    // Its run ends at (1085, 148) in the frame that puts it back: one frame
    // earlier it is one frame's run short of there.
    runUntilPageTime(2.6 - kFrame);
    EXPECT_TRUE(near(mouse->getPosition(), engine::Vec2(1085, 148), 450.0f / 1.2f * kFrame + 1e-3f));
    runUntilPageTime(2.6 + kFrame);
    EXPECT_TRUE(near(mouse->getPosition(), engine::Vec2(-38, 341)));
    runUntilPageTime(3.1);  // resting off screen, then back in 0.7 s
    EXPECT_NEAR(mouse->getPositionX(), -38.0f, 220.0f * kFrame / 0.7f + 1e-3f);
    runUntilPageTime(3.8 + kFrame);
    EXPECT_TRUE(near(mouse->getPosition(), engine::Vec2(182, 341)));
    EXPECT_TRUE(page->isReady("Kursi"));
}

// The flowers' back-out fade-in overshoots full opacity: it stays at 255 and
// never wraps round to transparent.
TEST_F(StoryPagesEdgeTest, Page3BackOutFadeInStopsAtFullOpacity) {
    story::StoryPage* page = openQuiet(&SceneRead03::scene);
    ASSERT_NE(page, nullptr);
    engine::Sprite* flower = page->getPicture("BungaKuning 1");
    page->playAnim("Vas2");
    runFor(2.4 + kFrame);  // faded out, back on its stem, fading in
    int last = flower->getOpacity();
    EXPECT_LT(last, 64);
    bool reachedFull = false;
    while (!page->isReady("Vas2")) {
        frames(1);
        const int now = flower->getOpacity();
        EXPECT_GE(now, last) << "at " << pageTime();
        reachedFull = reachedFull || now == 255;
        last = now;
    }
    EXPECT_TRUE(reachedFull);
    EXPECT_EQ(flower->getOpacity(), 255);
}

// --- page 4 ----------------------------------------------------------------------------------

// Two poses of one grasshopper: the jumping one during the jumps, the resting
// one between and after them.
TEST_F(StoryPagesEdgeTest, Page4GrasshopperShowsOnePoseAtATime) {
    story::StoryPage* page = openQuiet(&SceneRead04::scene);
    ASSERT_NE(page, nullptr);
    engine::Sprite* resting = page->getPicture("BelalangSprite1");
    engine::Sprite* jumping = page->getPicture("BelalangSprite2");
    auto seen = [](engine::Sprite* sprite) { return sprite->getOpacity() > 0; };
    EXPECT_TRUE(seen(resting));
    EXPECT_FALSE(seen(jumping));

    page->playAnim("Belalang");
    struct Moment {
        double at;
        bool restingSeen;
        bool jumpingSeen;
        bool flipped;
        engine::Vec2 place;  // where the pose seen stands; y 0: mid-jump, x only
    };
    const Moment moments[] = {
        {0.4, false, true, false, {69 + 65 * 0.5f, 0}},   {1.2, true, false, false, {134, 275}},
        {2.5, false, true, true, {134 - 210 * 0.7f, 0}}, {3.5, false, true, true, {-76, 205}},
        {3.95, true, false, false, {69, 300}},
    };
    for (const Moment& moment : moments) {
        runUntilPageTime(moment.at);
        EXPECT_EQ(seen(resting), moment.restingSeen) << moment.at;
        EXPECT_EQ(seen(jumping), moment.jumpingSeen) << moment.at;
        engine::Sprite* shown = moment.jumpingSeen ? jumping : resting;
        EXPECT_EQ(shown->isFlippedX(), moment.flipped) << moment.at;
        EXPECT_NEAR(shown->getPositionX(), moment.place.x, 1e-3f) << moment.at;
        if (moment.place.y != 0) {
            EXPECT_NEAR(shown->getPositionY(), moment.place.y, 1e-3f) << moment.at;
        }
    }
    runUntilPageTime(4.1 + kFrame);
    EXPECT_TRUE(page->isReady("Belalang"));
    EXPECT_EQ(resting->getOpacity(), 255);
    EXPECT_EQ(jumping->getOpacity(), 0);
    EXPECT_TRUE(near(resting->getPosition(), engine::Vec2(69, 300)));
    EXPECT_FALSE(resting->isFlippedX());
}

// The fourth fruit on the right is home 0.2 s before the finish; a touch
// right after the finish finds all four in their places.
TEST_F(StoryPagesEdgeTest, Page4RightFruitsAreHomeWhenTheirTargetIsReadyAgain) {
    story::StoryPage* page = openQuiet(&SceneRead04::scene);
    ASSERT_NE(page, nullptr);
    const engine::Vec2 places[] = {{551, 618}, {714, 591}, {802, 501}, {994, 513}};
    const char* fruits[] = {"Buah1 1", "Buah1 2", "Buah1 3", "Buah1 4"};
    tap(900, 650);
    runUntilPageTime(3.2 + kFrame);
    EXPECT_TRUE(near(page->getPicture("Buah1 4")->getPosition(), places[3]));
    EXPECT_EQ(page->getPicture("Buah1 4")->getOpacity(), 255);
    EXPECT_FALSE(page->isReady("Buah2"));
    runUntilPageTime(3.4 + kFrame);
    ASSERT_TRUE(page->isReady("Buah2"));
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(near(page->getPicture(fruits[i])->getPosition(), places[i])) << fruits[i];
        EXPECT_EQ(page->getPicture(fruits[i])->getOpacity(), 255) << fruits[i];
    }
    tap(900, 650);
    EXPECT_FALSE(page->isReady("Buah2"));
}

// --- page 5 ----------------------------------------------------------------------------------

// The daughter blinks three times and ends with her eyes open.
TEST_F(StoryPagesEdgeTest, Page5EyesBlinkThreeTimesAndEndOpen) {
    story::StoryPage* page = openQuiet(&SceneRead05::scene);
    ASSERT_NE(page, nullptr);
    engine::SpriteFrameCache* frames_ = engine::SpriteFrameCache::getInstance();
    engine::SpriteFrame* open = frames_->getSpriteFrameByName("SceneRead05/CewekMataSprite_01.png");
    engine::SpriteFrame* shut = frames_->getSpriteFrameByName("SceneRead05/CewekMataSprite_02.png");
    ASSERT_NE(open, nullptr);
    ASSERT_NE(shut, nullptr);
    engine::Sprite* eyes = page->getPicture("CewekMataSprite_01");
    EXPECT_EQ(eyes->getSpriteFrame(), open);

    page->playAnim("Anak");
    const double shutFrom[] = {0.6, 1.2, 1.6};
    for (double at = 0.1; at < 2.0; at += 0.2) {
        runUntilPageTime(at);
        bool shouldBeShut = false;
        for (double from : shutFrom) shouldBeShut = shouldBeShut || (at > from && at < from + 0.2);
        EXPECT_EQ(eyes->getSpriteFrame(), shouldBeShut ? shut : open) << at;
    }
    runUntilPageTime(2.0 + kFrame);
    EXPECT_TRUE(page->isReady("Anak"));
    EXPECT_EQ(eyes->getSpriteFrame(), open);
}

TEST_F(StoryPagesEdgeTest, Page5JewelsPlayBothSoundsAtOnce) {
    story::StoryPage* page = openQuiet(&SceneRead05::scene);
    ASSERT_NE(page, nullptr);
    runUntilPageTime(0.5);
    tap(80, 260);
    frames(1);
    const std::vector<double> first = effectTimes("sfx/Shared/05Permata1");
    const std::vector<double> second = effectTimes("sfx/Shared/05Permata2");
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_DOUBLE_EQ(first[0], second[0]);
}

// --- page 6 ----------------------------------------------------------------------------------

class Page6TextTest : public StoryPagesEdgeTest {
protected:
    static constexpr const char* kLines[] = {
        "Saat berjalan pulang, mereka berdua berpapasan dengan sekelompok pemuda.",
        "Para pemuda itu sangat kagum dengan kecantikan sang anak,",
        "sekaligus merasa heran dengan wanita tua yang berjalan dibelakangnya.",
        "Seorang pemuda kemudian bertanya : \"Apakah itu ibumu?\"",
        "Karena malu, si anak pun menjawab : \"Bukan, dia bukan siapa-siapa!\"",
    };
    void openPage(bool voice) {
        chooseMode(Mode::ReadItMyself);
        CustomVar::playVoice = voice;
        page = open<story::StoryPage>(&SceneRead06::scene);
        ASSERT_NE(page, nullptr);
    }
    // The labels show the story lines from `first` on.
    void expectLinesFrom(int first, const std::string& when) {
        for (int k = 1; k <= 4; ++k) {
            EXPECT_EQ(page->getLine(k)->getString(), kLines[first - 2 + k]) << when << ", label " << k;
        }
    }
    story::StoryPage* page = nullptr;
};

TEST_F(Page6TextTest, TheFifthClipMovesTheTextUpAndTheEndOfTheVoicePutsItBack) {
    openPage(true);
    runUntilPageTime(19.6 - 2 * kFrame);
    expectLinesFrom(1, "before the fifth clip");
    EXPECT_EQ(redLine(page), 4);
    runUntilPageTime(19.6 + kFrame);
    expectLinesFrom(2, "during the fifth clip");
    EXPECT_EQ(redLine(page), 4);
    ASSERT_EQ(effectTimes("sfx/vid06e").size(), 1u);
    EXPECT_EQ(page->getVoiceClipId(5), traced("effect", "name", "sfx/vid06e.ogg")[0].integer("id"));
    runUntilPageTime(25.9 - 2 * kFrame);
    expectLinesFrom(2, "just before the end of the voice");
    runUntilPageTime(25.9 + kFrame);
    expectLinesFrom(1, "after the end of the voice");
    EXPECT_EQ(redLine(page), 0);
}

TEST_F(Page6TextTest, WithTheVoiceOffFromTheOpeningTheTextNeverMoves) {
    openPage(false);
    for (double at : {10.0, 20.0, 26.0}) {
        runUntilPageTime(at);
        expectLinesFrom(1, "at " + std::to_string(at));
    }
    EXPECT_TRUE(effectTimes("sfx/vid06e").empty());
}

TEST_F(Page6TextTest, VoiceOffDuringTheFifthClipStopsItAndKeepsTheMovedTextToTheEnd) {
    openPage(true);
    runUntilPageTime(21.0);
    const int fifth = page->getVoiceClipId(5);
    ASSERT_GT(fifth, 0);
    tap(page->getVoiceToggle());
    bool stoppedFifth = false;
    for (const engine::TraceEvent& stop : traced("effect_stop")) stoppedFifth = stoppedFifth || stop.integer("id") == fifth;
    EXPECT_TRUE(stoppedFifth);
    runUntilPageTime(25.9 - 2 * kFrame);
    expectLinesFrom(2, "voice off, before the end");
    EXPECT_EQ(redLine(page), 4);
    runUntilPageTime(25.9 + kFrame);
    expectLinesFrom(1, "voice off, after the end");
    EXPECT_EQ(redLine(page), 0);
}

// Reading again from the start after the text moved up reads lines 1 to 4,
// which are back at the tap itself, not only when clip 1 comes.
TEST_F(Page6TextTest, VoiceOnAgainAfterTheTextMovedUpShowsTheFirstFourLinesAtOnce) {
    openPage(true);
    runUntilPageTime(21.0);
    tap(page->getVoiceToggle());  // off
    runUntilPageTime(22.0);
    tap(page->getVoiceToggle());  // on again
    expectLinesFrom(1, "at the restart");
    runUntilPageTime(23.0 + kFrame);
    expectLinesFrom(1, "clip 1 of the new reading");
    EXPECT_EQ(redLine(page), 1);
    EXPECT_EQ(effectTimes("sfx/vid06a").size(), 2u);
    runUntilPageTime(22.0 + 19.6 + kFrame);  // the restarted fifth clip moves it up again
    expectLinesFrom(2, "the new fifth clip");
}

// Of the tracks the right part of the tree could get, each of its eight
// fruits has one: the first falls 350 units, not twice that.
TEST_F(StoryPagesEdgeTest, Page6EachRightFruitFallsOnce) {
    story::StoryPage* page = openQuiet(&SceneRead06::scene);
    ASSERT_NE(page, nullptr);
    engine::Sprite* first = page->getPicture("Buah1 5");
    float lowest = first->getPositionY();
    page->playAnim("Buah2");
    while (!page->isReady("Buah2")) {
        frames(1);
        lowest = std::min(lowest, first->getPositionY());
    }
    EXPECT_NEAR(lowest, 720.0f - 350.0f, 1e-3f);
    EXPECT_NEAR(first->getPositionY(), 720.0f, 1e-3f);
    EXPECT_EQ(effectTimes("sfx/Shared/04Buah3").size(), 1u);
    EXPECT_EQ(effectTimes("sfx/Shared/06Jatuh").size(), 1u);
}

// --- page 7 ----------------------------------------------------------------------------------

TEST_F(StoryPagesEdgeTest, Page7LineFourStaysRedThroughBothOfItsClips) {
    chooseMode(Mode::ReadItMyself);
    story::StoryPage* page = open<story::StoryPage>(&SceneRead07::scene);
    ASSERT_NE(page, nullptr);
    runUntilPageTime(15.1 + kFrame);
    const int first = page->getVoiceClipId(4);
    for (double at = 15.2; at < 22.2 - kFrame; at += 0.5) {
        runUntilPageTime(at);
        EXPECT_EQ(redLine(page), 4) << at;
    }
    EXPECT_NE(page->getVoiceClipId(4), first);  // the second clip took the slot
    EXPECT_EQ(page->getVoiceClipId(4), traced("effect", "name", "sfx/vid07dadd.ogg")[0].integer("id"));
    runUntilPageTime(22.2 + kFrame);
    EXPECT_EQ(redLine(page), 0);
}

TEST_F(StoryPagesEdgeTest, Page7GrasshopperLeavesAtTheBottomAndComesBackFromTheLeft) {
    story::StoryPage* page = openQuiet(&SceneRead07::scene);
    ASSERT_NE(page, nullptr);
    engine::Sprite* resting = page->getPicture("BelalangSprite1");
    engine::Sprite* jumping = page->getPicture("BelalangSprite2");
    EXPECT_EQ(resting->getOpacity(), 255);
    EXPECT_EQ(jumping->getOpacity(), 0);
    page->playAnim("Belalang");
    runUntilPageTime(0.6);
    EXPECT_EQ(resting->getOpacity(), 0);
    EXPECT_EQ(jumping->getOpacity(), 255);
    runUntilPageTime(1.5);  // resting below the bottom edge
    EXPECT_TRUE(near(jumping->getPosition(), engine::Vec2(174, -38)));
    runUntilPageTime(1.7 + kFrame);  // put beyond the left edge, the second jump begun
    EXPECT_NEAR(jumping->getPositionX(), -16.0f, 100.0f * kFrame + 1e-3f);
    EXPECT_EQ(jumping->getOpacity(), 255);
    runUntilPageTime(2.7 + kFrame);
    EXPECT_TRUE(page->isReady("Belalang"));
    EXPECT_EQ(resting->getOpacity(), 255);
    EXPECT_EQ(jumping->getOpacity(), 0);
    EXPECT_TRUE(near(resting->getPosition(), engine::Vec2(84, 162)));
}

// --- page 8 ----------------------------------------------------------------------------------

// The butterfly flaps and drifts from the opening, whatever the mode.
TEST_F(StoryPagesEdgeTest, Page8ButterflyFlapsAndDriftsFromTheOpening) {
    story::StoryPage* page = openQuiet(&SceneRead08::scene);
    ASSERT_NE(page, nullptr);
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    engine::SpriteFrame* spread = cache->getSpriteFrameByName("SceneRead08/KupukupuSprite_01.png");
    engine::SpriteFrame* folded = cache->getSpriteFrameByName("SceneRead08/KupukupuSprite_02.png");
    engine::Sprite* butterfly = page->getPicture("KupukupuSprite");
    EXPECT_EQ(butterfly->getSpriteFrame(), spread);
    frames(1);
    EXPECT_EQ(butterfly->getSpriteFrame(), folded);
    runUntilPageTime(0.3);
    EXPECT_EQ(butterfly->getSpriteFrame(), spread);
    runUntilPageTime(0.5);
    EXPECT_EQ(butterfly->getSpriteFrame(), folded);
    EXPECT_TRUE(near(butterfly->getPosition(), engine::Vec2(761 + 2.5f, 572 + 2.0f), 0.1f));
    runUntilPageTime(2.0);
    EXPECT_TRUE(near(butterfly->getPosition(), engine::Vec2(761, 572), 0.1f));
}

// The place step of the flight sets the position outright under the drift,
// so the butterfly comes home off by the drift it had then.
TEST_F(StoryPagesEdgeTest, Page8ButterflyFlightPlacesItOutrightUnderTheDrift) {
    story::StoryPage* page = openQuiet(&SceneRead08::scene);
    ASSERT_NE(page, nullptr);
    engine::Sprite* butterfly = page->getPicture("KupukupuSprite");
    runUntilPageTime(0.5);
    tap(761, 572);
    EXPECT_FALSE(page->isReady("Kupu"));
    runUntilPageTime(4.0);
    EXPECT_TRUE(touchTaken(page, engine::Vec2(761, 572)));  // its rectangle stays; the butterfly is busy
    EXPECT_EQ(effectTimes("sfx/Shared/08Kupu1").size(), 1u);
    runUntilPageTime(0.5 + 11.6 + kFrame);
    ASSERT_TRUE(page->isReady("Kupu"));
    // Drift at the place step (8.5 s): half way up, (2.5, 2); now (12.1 s): 0.1 s into a rise, (0.5, 0.4).
    EXPECT_TRUE(near(butterfly->getPosition(), engine::Vec2(761 - 2.5f + 0.5f, 572 - 2.0f + 0.4f), 0.2f))
        << butterfly->getPositionX() << ", " << butterfly->getPositionY();
}

TEST_F(StoryPagesEdgeTest, Page8DaughterTouchedAgainStaysStoneAndShakesAgain) {
    story::StoryPage* page = openQuiet(&SceneRead08::scene);
    ASSERT_NE(page, nullptr);
    const engine::Vec2 daughter(645, 300);
    tap(daughter);
    runFor(2.8 + kFrame);
    ASSERT_TRUE(page->isReady("Anak"));
    EXPECT_EQ(page->getPicture("CewekBadan1")->getOpacity(), 0);
    EXPECT_EQ(page->getPicture("CewekBadan2")->getOpacity(), 0);
    EXPECT_EQ(page->getPicture("CewekBadan3")->getOpacity(), 255);
    EXPECT_EQ(effectTimes("sfx/Shared/08Anak").size(), 3u);

    tap(daughter);
    runFor(0.6);
    EXPECT_EQ(page->getPicture("CewekBadan1")->getOpacity(), 0);
    EXPECT_EQ(page->getPicture("CewekBadan3")->getOpacity(), 255);
    runFor(2.2 + kFrame);
    EXPECT_TRUE(page->isReady("Anak"));
    EXPECT_EQ(page->getPicture("CewekBadan1")->getOpacity(), 0);
    EXPECT_EQ(page->getPicture("CewekBadan3")->getOpacity(), 255);
    EXPECT_EQ(effectTimes("sfx/Shared/08Anak").size(), 6u);
}

}  // namespace
