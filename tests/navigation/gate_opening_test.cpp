// The parent gate's build, its asked order and its opening.
#include <set>
#include <utility>

#include "core/zarvo_audio.h"
#include "engine/platform/random.h"
#include "gate_fixture.h"

using namespace engine;
namespace layout = gate_layout;
using Stage = ScenePersetujuan::Stage;

namespace {

// The fixture loads the packs but leaves the gate unopened, so each test can set the shared guard,
// the random seed or the music first and then see what building the gate makes of it.
class GateOpeningTest : public testing_support::GateTest {};

TEST_F(GateOpeningTest, BuildsItsNodesInDrawingOrderAtTheirPlaces) {
    // Lowered on purpose: with the guard already true, the check after opening would pass even if
    // the gate never raised it.
    CustomVar::isReplacable = false;
    openGate();
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(analyticsScreens(), std::vector<std::string>{"ScenePersetujuan"});
    EXPECT_TRUE(CustomVar::isReplacable);

    // Rows are matched to the children by index, and with each local z order at 0 that index is
    // also the drawing order. A node added in the middle of the gate shifts every row after it.
    // The title starts at 795, above the 768 high window, because it has yet to drop in.
    const struct {
        const char* name;
        Vec2 place;
    } expected[] = {
        {"background", {512, 384}}, {"dialogPanel", {512, 384}},   {"picturePanel", {512, 405}},
        {"title", {512, 795}},      {"slot1", {287, 405}},         {"instruction1", {287, 550}},
        {"slot2", {512, 405}},      {"instruction2", {512, 550}},  {"slot3", {737, 405}},
        {"instruction3", {737, 550}}, {"closeButton", {970, 714}}, {"undoButton", {870, 405}},
        {"openButton", {512, 225}}, {"choice1", {232, 235}},       {"choice2", {372, 235}},
        {"choice3", {512, 235}},    {"choice4", {652, 235}},       {"choice5", {792, 235}},
    };
    const auto& children = gate->getChildren();
    // This has to stop the test on a mismatch, since the loop below indexes the table by child and
    // one child too many would read past its end.
    ASSERT_EQ(children.size(), std::size(expected));
    for (std::size_t i = 0; i < children.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(children[i]->getName(), expected[i].name);
        EXPECT_EQ(children[i]->getPosition(), expected[i].place);
        EXPECT_EQ(children[i]->getLocalZOrder(), 0);
    }

    for (int slot = 1; slot <= 3; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(gate->getSlot(slot)->getSpriteFrame(), nullptr);  // nothing drawn
        EXPECT_EQ(gate->chosenPicture(slot), -1);
        EXPECT_FLOAT_EQ(gate->getInstruction(slot)->getScale(), 0.0f);
        // The picture number picks the instruction's frame, so an asked 3 must show
        // PersetujuanTeks3.png. The range is asserted first because the number goes straight into
        // that name.
        const int asked = gate->expectedPicture(slot);
        ASSERT_GE(asked, 1);
        ASSERT_LE(asked, 5);
        EXPECT_TRUE(shows(gate->getInstruction(slot), "PersetujuanTeks" + std::to_string(asked) + ".png"));
    }
    for (int picture = 1; picture <= 5; ++picture) {
        EXPECT_TRUE(shows(gate->getChoice(picture), "PersetujuanPilihan" + std::to_string(picture) + ".png"));
        EXPECT_TRUE(gate->isChoiceReady(picture));
    }
    EXPECT_FALSE(gate->getUndoButton()->isVisible());
    EXPECT_FLOAT_EQ(gate->getUndoButton()->getScale(), 0.0f);
    EXPECT_FALSE(gate->getOpenButton()->isVisible());
    EXPECT_FLOAT_EQ(gate->getOpenButton()->getScale(), 0.0f);
    EXPECT_EQ(gate->getChosenCount(), 0);
    EXPECT_EQ(gate->getLastChoice(), -1);
    EXPECT_EQ(gate->getNextScreen(), ScenePersetujuan::NextScreen::Menu);
    EXPECT_TRUE(gate->areChoicesOpen());
    EXPECT_EQ(gate->stage(), Stage::Opening);
}

// Slots 1, 2, 3 are drawn in turn, then slot 1 again while it equals slot 2.
TEST_F(GateOpeningTest, TheAskedOrderIsDrawnSlotBySlotThenSlotOneRedrawnWhileItEqualsSlotTwo) {
    std::set<std::pair<int, int>> repeats;  // (repeated slot, slot 3) seen
    int redrawn = 0;
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE(seed);
        // The same seed is set twice: once for the test's own draws and once for the gate's. The
        // two orders agree as long as nothing else draws between the seeding and the gate's own
        // draws.
        seedRandom(seed);
        // A braced list is evaluated left to right, so the draws fall to slots 1, 2 and 3 in turn.
        // Draws of 4, 4, 2, 4, 1 give 4, 4, 2 at first; slot 1 then draws another 4, then 1, and
        // the order ends as 1, 4, 2.
        int asked[3] = {randomInt(1, 5), randomInt(1, 5), randomInt(1, 5)};
        if (asked[0] == asked[1]) ++redrawn;
        while (asked[0] == asked[1]) asked[0] = randomInt(1, 5);

        seedRandom(seed);
        director->replaceScene(ScenePersetujuan::scene());
        frames(1);
        gate = runningScreen<ScenePersetujuan>();
        ASSERT_NE(gate, nullptr);
        for (int slot = 1; slot <= 3; ++slot) ASSERT_EQ(gate->expectedPicture(slot), asked[slot - 1]);
        EXPECT_NE(asked[0], asked[1]);
        // An order of 3, 5, 3 records {1, 3}, and 4, 2, 2 records {2, 2}.
        if (asked[2] == asked[0]) repeats.insert({1, asked[2]});
        if (asked[2] == asked[1]) repeats.insert({2, asked[2]});
    }
    // Without a seed whose first two draws match, the loop would never have exercised the redraw.
    EXPECT_GT(redrawn, 0);
    // Slot 3 is never drawn again: it repeats slot 1 or slot 2 for some seeds.
    EXPECT_TRUE(std::any_of(repeats.begin(), repeats.end(), [](auto r) { return r.first == 1; }));
    EXPECT_TRUE(std::any_of(repeats.begin(), repeats.end(), [](auto r) { return r.first == 2; }));
}

TEST_F(GateOpeningTest, TheOpeningPopsEverythingInOnTimeAndStartsTheTheme) {
    openGate();
    EXPECT_EQ(musicTimes("sfx/theme").size(), 1u);

    const struct {
        const char* what;
        Node* node;
        double popStarts;
    } pops[] = {
        {"choice 1", gate->getChoice(1), 0.5},      {"choice 2", gate->getChoice(2), 0.6},
        {"choice 3", gate->getChoice(3), 0.7},      {"choice 4", gate->getChoice(4), 0.8},
        {"choice 5", gate->getChoice(5), 0.9},      {"close", gate->getCloseButton(), 1.0},
        {"instruction 1", gate->getInstruction(1), 1.2}, {"instruction 2", gate->getInstruction(2), 1.4},
        {"instruction 3", gate->getInstruction(3), 1.6},
    };
    for (const auto& pop : pops) EXPECT_FLOAT_EQ(pop.node->getScale(), 0.0f) << pop.what;

    // The last pop starts at 1.6 s and takes 0.5 s, so sampling up to 2.2 s sees every node reach
    // full size.
    while (now() < 2.2) {
        frames(1);
        for (const auto& pop : pops) {
            SCOPED_TRACE(std::string(pop.what) + " at " + std::to_string(now()));
            // Choice 1, for example, must be at 0 until 0.5 s and at 1 from 1.0 s. In between, its
            // scale just has to be above 0 once a frame has passed, which leaves the shape of the
            // pop free.
            if (now() < pop.popStarts - 1e-6) {
                EXPECT_FLOAT_EQ(pop.node->getScale(), 0.0f);
            } else if (now() > pop.popStarts + 0.5 - 1e-6) {
                EXPECT_FLOAT_EQ(pop.node->getScale(), 1.0f);
            } else if (now() > pop.popStarts + frame) {
                EXPECT_GT(pop.node->getScale(), 0.0f);
            }
        }
    }
    // The title bounced down 140 between 0.5 s and 1.5 s.
    EXPECT_EQ(gate->getTitle()->getPosition(), Vec2(512, 655));
    EXPECT_EQ(gate->stage(), Stage::Choosing);
}

TEST_F(GateOpeningTest, TheGateIsFrozenForItsFirstSevenTenthsOfASecond) {
    openGate();
    runUntil(0.7 - 2 * frame);
    EXPECT_TRUE(gate->isFrozen());
    // Choice 1 has been growing since 0.5 s and so has an area to hit, which leaves the freeze as
    // the reason the tap is refused.
    tap(choicePlace(1));  // already popping in, but frozen
    back();
    EXPECT_TRUE(gate->isChoiceReady(1));
    EXPECT_TRUE(CustomVar::isReplacable);
    // Back wobbles the close button when it is accepted, so a second running action here would
    // mean it got through the freeze.
    EXPECT_EQ(gate->getCloseButton()->getNumberOfRunningActions(), 1u);  // only its pop-in
    runUntil(0.7);
    EXPECT_FALSE(gate->isFrozen());
    EXPECT_EQ(gate->stage(), Stage::Choosing);
}

TEST_F(GateOpeningTest, ANodeThatHasNotPoppedInYetHasNoAreaToTouch) {
    openGate();
    // The freeze ended at 0.7 s, while choice 5 starts to grow at 0.9 s and the close button at
    // 1.0 s. At 0.8 s their zero scale alone can turn a touch away.
    runUntil(0.8);
    // Choice 5 and the close button are still at scale 0: even their very centre misses.
    tap(choicePlace(5));
    EXPECT_TRUE(gate->isChoiceReady(5));
    EXPECT_TRUE(gate->areChoicesOpen());
    tap(closePlace());
    EXPECT_TRUE(CustomVar::isReplacable);
    EXPECT_FALSE(gate->isFrozen());

    // Choice 1 is growing: the box it has now takes the touch.
    tap(choicePlace(1));
    EXPECT_FALSE(gate->isChoiceReady(1));
    // The choices close with the tap itself, before the picture's wobble has run.
    EXPECT_FALSE(gate->areChoicesOpen());
}

TEST_F(GateOpeningTest, TheThemeIsLeftAloneWhenMusicPlaysOrIsSwitchedOff) {
    ZarvoAudio::playBackgroundMusic("sfx/theme", true);
    // Clearing the trace drops the start made by the test, so any theme event left would be the
    // gate's.
    Recorder::instance().clear();
    openGate();
    EXPECT_TRUE(musicTimes("sfx/theme").empty());
    // The music is stopped first, so in this half the switch, and not music already playing, has
    // to keep the theme silent.
    ZarvoAudio::stopBackgroundMusic();
    ZarvoAudio::setMusicEnabled(false);
    Recorder::instance().clear();
    director->replaceScene(ScenePersetujuan::scene());
    EXPECT_TRUE(musicTimes("sfx/theme").empty());
}

}  // namespace
