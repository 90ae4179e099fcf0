// Choosing pictures on the parent gate: landings, the check, a wrong order,
// undo, and which touches act while a wobble runs.
#include "engine/platform/random.h"
#include "gate_fixture.h"

using namespace engine;
using Stage = ScenePersetujuan::Stage;

namespace {

class GateChoosingTest : public testing_support::GateTest {
protected:
    // Each test starts with the gate open and its pictures fully popped in, so taps are not lost
    // to the opening animation.
    void SetUp() override {
        GateTest::SetUp();
        openGate();
        allPoppedIn();
    }

    // A picture that slot 1 does not ask for.
    int notAsked(int slot) const { return gate->expectedPicture(slot) % 5 + 1; }

    void expectPicturesAtScale(float scale) const {
        for (int picture = 1; picture <= 5; ++picture) {
            EXPECT_FLOAT_EQ(gate->getChoice(picture)->getScale(), scale) << "picture " << picture;
        }
    }
    void expectOpenHidden() const {
        EXPECT_FALSE(gate->getOpenButton()->isVisible());
        EXPECT_FLOAT_EQ(gate->getOpenButton()->getScale(), 0.0f);
    }
};

TEST_F(GateChoosingTest, APictureWobblesThenLandsInTheNextSlotWithTheTouchSound) {
    const int picture = gate->expectedPicture(1);
    const double tapped = now();
    tap(choicePlace(picture));
    EXPECT_FALSE(gate->areChoicesOpen());
    EXPECT_FALSE(gate->isChoiceReady(picture));
    EXPECT_FALSE(gate->isFrozen());  // a picture does not freeze the gate
    runUntil(tapped + 0.1);
    EXPECT_FLOAT_EQ(gate->getChoice(picture)->getScale(), 1.1f);
    // One frame short of 0.4 s nothing has landed and no sound has played, which pins the landing
    // to the end of the wobble.
    runUntil(tapped + 0.4 - frame);
    EXPECT_EQ(gate->getChosenCount(), 0);
    EXPECT_TRUE(effectTimes("sfx/touch").empty());

    runUntil(tapped + 0.4);
    ASSERT_EQ(effectTimes("sfx/touch").size(), 1u);
    EXPECT_AT(effectTimes("sfx/touch")[0], tapped + 0.4);
    EXPECT_EQ(gate->getChosenCount(), 1);
    EXPECT_EQ(gate->chosenPicture(1), picture);
    EXPECT_EQ(gate->getLastChoice(), picture);
    EXPECT_TRUE(gate->getSlot(1)->isVisible());
    EXPECT_TRUE(shows(gate->getSlot(1), "PersetujuanObject" + std::to_string(picture) + ".png"));
    EXPECT_TRUE(gate->areChoicesOpen());
    EXPECT_TRUE(gate->isChoiceReady(picture));
    // The check shows undo at once.
    EXPECT_TRUE(gate->getUndoButton()->isVisible());
    EXPECT_FLOAT_EQ(gate->getUndoButton()->getScale(), 0.8f);
    expectOpenHidden();
}

TEST_F(GateChoosingTest, TheAskedOrderShowsTheOpenButtonAtOnceAndPutsThePicturesAway) {
    solve();
    EXPECT_EQ(gate->stage(), Stage::Solved);
    EXPECT_TRUE(gate->getOpenButton()->isVisible());
    EXPECT_FLOAT_EQ(gate->getOpenButton()->getScale(), 1.0f);
    expectPicturesAtScale(0.0f);
    EXPECT_FALSE(gate->areChoicesOpen());
    for (int slot = 1; slot <= 3; ++slot) {
        EXPECT_TRUE(shows(gate->getSlot(slot), "PersetujuanObject" + std::to_string(gate->expectedPicture(slot)) + ".png"));
    }
    // Put away, the pictures take no touch.
    tap(choicePlace(gate->expectedPicture(1)));
    // A tap that counts makes the picture not ready at once, so a picture still ready after the
    // tap has ignored it.
    EXPECT_TRUE(gate->isChoiceReady(gate->expectedPicture(1)));
    EXPECT_EQ(handOvers().size(), 0u);
}

TEST_F(GateChoosingTest, TheRightPicturesInTheWrongOrderLeaveItShutAndThePicturesDeaf) {
    // Slots 1 and 2 never ask for the same picture, so swapping them is always wrong.
    chooseInOrder(gate->expectedPicture(2), gate->expectedPicture(1), gate->expectedPicture(3));
    EXPECT_EQ(gate->stage(), Stage::Wrong);
    EXPECT_EQ(gate->getChosenCount(), 3);
    expectOpenHidden();
    expectPicturesAtScale(1.0f);
    EXPECT_FALSE(gate->areChoicesOpen());

    // The sounds so far are counted first, since the three landings already made some. The 0.5 s
    // wait outlasts a 0.4 s wobble, so a picture that had taken its tap would have been heard.
    const std::size_t sounds = effectTimes("sfx/touch").size();
    for (int picture = 1; picture <= 5; ++picture) tap(choicePlace(picture));
    runFor(0.5);
    EXPECT_EQ(effectTimes("sfx/touch").size(), sounds);  // no message, no sound
    EXPECT_EQ(gate->getChosenCount(), 3);
    tap(openPlace());  // hidden: nothing
    EXPECT_TRUE(CustomVar::isReplacable);

    // Undo twice, then the right pictures.
    undo();
    // Two undos leave slot 1 holding the picture meant for slot 2. If the gate asks for 2, 4, 1,
    // the slots held 4, 2, 1 and now hold only 4; choosing 4 and 1 gives 4, 4, 1, which is still
    // wrong because of slot 1.
    undo();
    EXPECT_EQ(gate->stage(), Stage::Choosing);
    EXPECT_TRUE(gate->areChoicesOpen());
    choose(gate->expectedPicture(2));
    choose(gate->expectedPicture(3));
    EXPECT_EQ(gate->chosenPicture(1), gate->expectedPicture(2));
    EXPECT_EQ(gate->stage(), Stage::Wrong);
    // Slot 1 holds the wrong picture, so all three slots have to be emptied before solve() can
    // fill them in order.
    undo();
    undo();
    undo();
    solve();
    EXPECT_EQ(gate->stage(), Stage::Solved);
}

TEST_F(GateChoosingTest, UndoFreezesForItsWobbleThenEmptiesTheLastSlot) {
    choose(gate->expectedPicture(1));
    // notAsked() takes the next picture number and wraps after 5: if slot 2 asks for 3 it gives 4,
    // and if it asks for 5 it gives 1.
    choose(notAsked(2));
    const double tapped = now();
    const std::size_t sounds = effectTimes("sfx/touch").size();
    tap(undoPlace());
    EXPECT_TRUE(gate->isFrozen());
    runUntil(tapped + 0.2);
    EXPECT_FLOAT_EQ(gate->getUndoButton()->getScale(), 0.7f);
    tap(choicePlace(1));  // frozen
    back();               // frozen
    EXPECT_TRUE(gate->isChoiceReady(1));
    EXPECT_TRUE(CustomVar::isReplacable);

    runUntil(tapped + 0.4);
    EXPECT_FALSE(gate->isFrozen());
    EXPECT_EQ(effectTimes("sfx/touch").size(), sounds + 1);
    EXPECT_EQ(gate->getChosenCount(), 1);
    // An empty slot reports -1 as its picture.
    EXPECT_EQ(gate->chosenPicture(2), -1);
    EXPECT_FALSE(gate->getSlot(2)->isVisible());
    EXPECT_TRUE(gate->getSlot(1)->isVisible());
    EXPECT_TRUE(gate->getUndoButton()->isVisible());
    EXPECT_FLOAT_EQ(gate->getUndoButton()->getScale(), 0.8f);

    // Down to no choice: undo hides itself and takes no more touches.
    undo();
    EXPECT_EQ(gate->getChosenCount(), 0);
    EXPECT_FALSE(gate->getUndoButton()->isVisible());
    EXPECT_FLOAT_EQ(gate->getUndoButton()->getScale(), 0.0f);
    tap(undoPlace());
    // An undo that acts freezes the gate as soon as it is tapped, so an unfrozen gate here means
    // the tap was ignored.
    EXPECT_FALSE(gate->isFrozen());
    EXPECT_EQ(gate->getChosenCount(), 0);
}

TEST_F(GateChoosingTest, UndoAfterTheRightOrderHidesOpenAndBringsThePicturesBack) {
    solve();
    undo();
    EXPECT_EQ(gate->stage(), Stage::Choosing);
    expectOpenHidden();
    expectPicturesAtScale(1.0f);
    EXPECT_TRUE(gate->areChoicesOpen());
    tap(openPlace());
    EXPECT_TRUE(CustomVar::isReplacable);
    // Undo emptied only slot 3, so its one picture is enough to solve the gate again.
    choose(gate->expectedPicture(3));
    EXPECT_EQ(gate->stage(), Stage::Solved);
}

TEST_F(GateChoosingTest, DuringAPicturesWobbleOtherPicturesAreDeafWhileUndoAndCloseAct) {
    choose(gate->expectedPicture(1));
    const int first = notAsked(2);
    // The two pictures always differ: if slot 2 asks for 4, first is 5 and second is 1. Otherwise
    // the readiness check on second would be reading the picture already wobbling.
    const int second = first % 5 + 1;
    tap(choicePlace(first));
    tap(choicePlace(second));
    EXPECT_TRUE(gate->isChoiceReady(second));
    runFor(0.4);
    EXPECT_EQ(gate->getChosenCount(), 2);
    EXPECT_EQ(gate->chosenPicture(2), first);

    tap(choicePlace(second));
    tap(undoPlace());  // acts during the wobble
    EXPECT_TRUE(gate->isFrozen());
    runFor(0.4);
    // The picture landed first, undo then took it out again.
    EXPECT_EQ(gate->getChosenCount(), 2);
    EXPECT_EQ(gate->chosenPicture(3), -1);
    // The count is back at two, but the last choice is still second: undo empties the slot without
    // resetting it.
    EXPECT_EQ(gate->getLastChoice(), second);
    EXPECT_FALSE(gate->isFrozen());

    tap(choicePlace(second));
    // A third picture is wobbling again when close is tapped. Closing clears isReplacable at once,
    // without waiting for the landing.
    tap(closePlace());  // and so does close
    EXPECT_FALSE(CustomVar::isReplacable);
    EXPECT_EQ(gate->stage(), Stage::Closing);
}

TEST_F(GateChoosingTest, AnOrderThatRepeatsAPictureNeedsItTappedTwice) {
    // The first seed whose slot 3 repeats slot 1.
    for (std::uint32_t seed = 1;; ++seed) {
        // These draws have to mirror the gate's own, in number, range and order, or the seed found
        // would not give the gate this sequence. Draws of 2, 4, 2 are accepted; 2, 2, 2 is passed
        // over because slots 1 and 2 must differ.
        seedRandom(seed);
        const int slot1 = randomInt(1, 5);
        const int slot2 = randomInt(1, 5);
        const int slot3 = randomInt(1, 5);
        if (slot1 != slot2 && slot3 == slot1) {
            // The search has used up three numbers, so the same seed is set again for the new gate
            // to draw them from the start.
            seedRandom(seed);
            break;
        }
        // Ends the otherwise unbounded search with a failure if no seed below 1000 fits.
        ASSERT_LT(seed, 1000u);
    }
    director->replaceScene(ScenePersetujuan::scene());
    frames(1);
    // The gate that SetUp opened has been replaced, so the pointer is fetched again once a frame
    // has let the new scene run.
    gate = runningScreen<ScenePersetujuan>();
    ASSERT_EQ(gate->expectedPicture(3), gate->expectedPicture(1));
    runFor(2.1);  // its own opening
    solve();
    EXPECT_EQ(gate->stage(), Stage::Solved);
    EXPECT_EQ(gate->chosenPicture(1), gate->chosenPicture(3));
}

}  // namespace
