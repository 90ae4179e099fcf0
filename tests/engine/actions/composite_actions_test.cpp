// Sequences, spawns and repeats: leftover time, instants at boundaries, rounds.
#include <functional>
#include <string>
#include <vector>

#include "tests/engine/actions/action_test_fixture.h"

namespace engine::testing {
namespace {

using CompositeActionTest = ActionTest;

// Frame numbers at which calls happened.
struct CallLog {
    // Entry i here and entry i in names describe the same call, since both are pushed together.
    std::vector<unsigned long long> frames;
    std::vector<std::string> names;

    // The returned action keeps a pointer to this log, so the log must stay alive and in place
    // while frames are run.
    CallFunc* call(const std::string& name) {
        return CallFunc::create([this, name] {
            frames.push_back(Director::getInstance()->getTotalFrames());
            names.push_back(name);
        });
    }
};

TEST_F(CompositeActionTest, ATwentySecondTimelineDoesNotDrift) {
    // 160 steps of 7.5 frames each, a call after every one.
    CallLog log;
    std::vector<FiniteTimeAction*> steps;
    // The delays add up to 160 * 0.125 = 20 s, which is 1200 frames. A rounding error gathered
    // from step to step would push the last calls out of frame 1200.
    for (int i = 0; i < 160; ++i) {
        steps.push_back(DelayTime::create(0.125));
        steps.push_back(log.call("step"));
    }
    steps.push_back(log.call("end"));
    addNode()->runAction(Sequence::create(steps));
    // Step 159 ends at 159 * 7.5 = 1192.5 frames, so its call falls in frame 1193, and step 160 is
    // due exactly at frame 1200.
    frames(1199);
    EXPECT_EQ(log.frames.size(), 159u);
    frames(1);
    // Frame 1200 adds two entries, the last step at index 159 and "end" at index 160. The size is
    // asserted because a shorter log would make the indexing below read out of bounds.
    ASSERT_EQ(log.frames.size(), 161u);
    EXPECT_EQ(log.frames[159], 1200u);
    EXPECT_EQ(log.names.back(), "end");
    EXPECT_EQ(log.frames.back(), 1200u);
}

TEST_F(CompositeActionTest, ReadingTimelineLandsEachLineInItsFrame) {
    // wait 1.0, line 1, wait 5.1, line 2, wait 4.1, line 3, wait 4.85, line 4, wait 5.8, end.
    CallLog log;
    addNode()->runAction(Sequence::create({DelayTime::create(1.0), log.call("line 1"), DelayTime::create(5.1),
                                           log.call("line 2"), DelayTime::create(4.1), log.call("line 3"),
                                           DelayTime::create(4.85), log.call("line 4"), DelayTime::create(5.8),
                                           log.call("end")}));
    // The timeline is over after 20.85 s, or 1251 frames. The frames beyond that would reveal a
    // call made twice.
    frames(1300);
    // The waits add up to 1.0, 6.1, 10.2, 15.05 and 20.85 s, and sixty times these sums gives the
    // frame numbers.
    EXPECT_EQ(log.frames, (std::vector<unsigned long long>{60, 366, 612, 903, 1251}));
}

TEST_F(CompositeActionTest, StepsEndingInsideAFrameCarryTheRestIntoTheNextStep) {
    // Steps of 7.5 frames: eight of them take exactly one second.
    CallLog log;
    std::vector<FiniteTimeAction*> steps;
    for (int i = 0; i < 8; ++i) {
        steps.push_back(DelayTime::create(0.125));
        steps.push_back(log.call("step"));
    }
    addNode()->runAction(Sequence::create(steps));
    frames(60);
    // Step k ends at 7.5 * k frames and its call lands in the frame that contains that moment: 7.5
    // gives 8, 15 stays 15, 22.5 gives 23. If the half frame were dropped at a boundary, steps
    // would take 8 frames and the last call would come at 64.
    EXPECT_EQ(log.frames, (std::vector<unsigned long long>{8, 15, 23, 30, 38, 45, 53, 60}));
}

TEST_F(CompositeActionTest, LeftoverTimeMovesTheNextStepInTheSameFrame) {
    Node* node = addNode();
    node->runAction(Sequence::create({DelayTime::create(0.125), MoveBy::create(0.5, {60, 0})}));
    frames(8);  // 8/60 s: 1/120 s into the move
    // The delay ends at 7.5 frames, leaving half a frame for the move. Half a frame is 1/60 of its
    // 0.5 s, and 1/60 of 60 is 1.
    EXPECT_EQ(node->getPosition(), Vec2(1, 0));
    // The move is due at 0.625 s, or 37.5 frames, so frame 38 finishes it.
    frames(30);
    EXPECT_EQ(node->getPosition(), Vec2(60, 0));
}

TEST_F(CompositeActionTest, InstantStepsAtABoundaryRunInThatFrameInOrder) {
    CallLog log;
    Node* node = addNode();
    node->runAction(Sequence::create({DelayTime::create(0.5), log.call("a"), Place::create({7, 7}), log.call("b"),
                                      Hide::create(), FlipX::create(true), DelayTime::create(0.5), log.call("c"),
                                      Show::create(), FlipX::create(false)}));
    // After 29 frames 0.4833 s have passed, so the first delay is still running and no instant may
    // have fired.
    frames(29);
    EXPECT_TRUE(log.names.empty());
    frames(1);
    // The instants up to the second delay take no time, so they run one after another in frame 30.
    // Checks on place, visibility and flip below cover the steps that leave no entry in the log.
    EXPECT_EQ(log.names, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(log.frames, (std::vector<unsigned long long>{30, 30}));
    EXPECT_EQ(node->getPosition(), Vec2(7, 7));
    EXPECT_FALSE(node->isVisible());
    EXPECT_TRUE(node->isFlippedX());
    frames(30);
    EXPECT_EQ(log.names.back(), "c");
    EXPECT_EQ(log.frames.back(), 60u);
    EXPECT_TRUE(node->isVisible());
    EXPECT_FALSE(node->isFlippedX());
    // The instants after the last delay also finish in frame 60, so the sequence must not linger
    // for another frame.
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(CompositeActionTest, CallFuncNHandsOverTheNodeTheStepRunsOn) {
    Node* node = addNode();
    Node* received = nullptr;
    node->runAction(Sequence::create({DelayTime::create(0.1), CallFuncN::create([&](Node* n) { received = n; })}));
    // The delay of 0.1 s ends in frame 6, so five frames leave the pointer untouched.
    frames(5);
    EXPECT_EQ(received, nullptr);
    frames(1);
    EXPECT_EQ(received, node);
}

TEST_F(CompositeActionTest, AZeroLengthMoveBetweenFadesHappensWhereTheFadeEnds) {
    // fadeout 0.4; move (0, 200) 0; fadein 0.4
    Node* node = addNode({0, 0});
    node->runAction(Sequence::create({FadeOut::create(0.4), MoveBy::create(0.0, {0, 200}), FadeIn::create(0.4)}));
    // FadeOut takes 24 frames. One frame before its end the node must still be in its old place,
    // otherwise the jump would show while the node is partly visible.
    frames(23);
    EXPECT_EQ(node->getPosition(), Vec2(0, 0));
    frames(1);
    EXPECT_EQ(node->getPosition(), Vec2(0, 200));
    // Frame 24 ends exactly on the boundary, so FadeIn has no leftover time yet and the node is
    // fully transparent when it appears in its new place.
    EXPECT_EQ(node->getOpacity(), 0);
    frames(24);
    EXPECT_EQ(node->getOpacity(), 255);
}

TEST_F(CompositeActionTest, RepeatRunsItsInstantStepsEveryRound) {
    CallLog log;
    Node* node = addNode();
    node->runAction(Repeat::create(Sequence::create({log.call("round"), MoveBy::create(0.5, {10, 0})}), 3));
    frames(90);
    // The call comes first in its round, so round 1 logs in frame 1. Rounds 2 and 3 begin in the
    // frames where the previous move ends, 30 and 60, without waiting for the next frame.
    EXPECT_EQ(log.frames, (std::vector<unsigned long long>{1, 30, 60}));
    // MoveBy starts afresh from the current position in each round, so three rounds of 10 add up
    // to 30.
    EXPECT_EQ(node->getPosition(), Vec2(30, 0));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(CompositeActionTest, RepeatCarriesLeftoverTimeBetweenRounds) {
    CallLog log;
    // A round lasts 7.5 frames, so the half frame left at its end has to go into the next round.
    // The expected frames are the same as for eight such steps written out in one sequence.
    addNode()->runAction(Repeat::create(Sequence::create({DelayTime::create(0.125), log.call("tick")}), 8));
    frames(60);
    EXPECT_EQ(log.frames, (std::vector<unsigned long long>{8, 15, 23, 30, 38, 45, 53, 60}));
}

TEST_F(CompositeActionTest, RepeatedTurnsComeBackExactly) {
    // (rotate -7 0.5; rotate 7 0.5) x 3: each round turns from where the last left off.
    Node* node = addNode();
    node->runAction(Repeat::create(Sequence::create({RotateBy::create(0.5, -7), RotateBy::create(0.5, 7)}), 3));
    frames(30);
    EXPECT_EQ(node->getRotation(), -7);
    // With the first 30 frames this makes 180, the full 3 s of three rounds. The comparison with 0
    // is exact, so the turns there and back may leave no rounding residue.
    frames(150);
    EXPECT_EQ(node->getRotation(), 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(CompositeActionTest, RepeatOfZeroRoundsEndsAtOnce) {
    CallLog log;
    Node* node = addNode();
    // With a count of zero the child must not run even once, yet the repeat still has to finish
    // and leave the node's running actions.
    node->runAction(Repeat::create(log.call("never"), 0));
    frames(1);
    EXPECT_TRUE(log.frames.empty());
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(CompositeActionTest, RepeatForeverCarriesLeftoverTime) {
    CallLog log;
    addNode()->runAction(RepeatForever::create(Sequence::create({DelayTime::create(0.125), log.call("tick")})));
    frames(1200);
    // 1200 frames hold 1200 / 7.5 = 160 rounds. The size is asserted first because the next lines
    // index into the log.
    ASSERT_EQ(log.frames.size(), 160u);
    // Index 6 is the seventh round, which ends at 52.5 frames and so logs in frame 53.
    EXPECT_EQ(log.frames[6], 53u);
    EXPECT_EQ(log.frames.back(), 1200u);
}

TEST_F(CompositeActionTest, RepeatForeverOfAnInstantRunsOncePerFrame) {
    CallLog log;
    // An instant uses up no time, so repeating it until the frame's time is spent would loop
    // without end. The expected rule is one round per frame.
    addNode()->runAction(RepeatForever::create(log.call("frame")));
    frames(10);
    EXPECT_EQ(log.frames, (std::vector<unsigned long long>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST_F(CompositeActionTest, AFloatForeverSwingsExactlyBetweenItsPlaces) {
    // forever: move to (x, y + 50) in 3.5 s, then to (x, y - 50) in 3.5 s, both sine in-out.
    Node* node = addNode({517, 600});
    // The first way up starts from 600 and later ones from 550, because MoveTo reads its start
    // when its step begins. That is why the loop checks the halfway point on the way down, where
    // both ends are the same in each cycle.
    node->runAction(RepeatForever::create(Sequence::create({EaseSineInOut::create(MoveTo::create(3.5, {517, 650})),
                                                            EaseSineInOut::create(MoveTo::create(3.5, {517, 550}))})));
    // One cycle is 7 s, or 420 frames: 210 up to 650, 105 to the middle of the way down, where
    // sine in-out gives one half, and 105 more to 550. Ten cycles with exact comparisons would
    // show a drift in place or time.
    for (int cycle = 0; cycle < 10; ++cycle) {
        frames(210);
        ASSERT_EQ(node->getPosition(), Vec2(517, 650)) << "cycle " << cycle;
        frames(105);
        ASSERT_EQ(node->getPosition(), Vec2(517, 600)) << "cycle " << cycle;
        frames(105);
        ASSERT_EQ(node->getPosition(), Vec2(517, 550)) << "cycle " << cycle;
    }
}

TEST_F(CompositeActionTest, SpawnRunsItsPartsTogetherAndEndsWithTheLongest) {
    CallLog log;
    Node* node = addNode();
    node->runAction(Sequence::create(
        {Spawn::create({MoveBy::create(1.0, {60, 0}), RotateBy::create(0.5, 90),
                        Sequence::create({DelayTime::create(0.25), log.call("inside")})}),
         log.call("after")}));
    frames(30);
    // Halfway through the 1 s move, while the turn of 0.5 s has just ended. The finished turn must
    // keep its 90 degrees until the longest part is done.
    EXPECT_EQ(node->getPosition(), Vec2(30, 0));
    EXPECT_EQ(node->getRotation(), 90);
    // Frame 59 is the last one before the spawn ends, so the step behind it must not have run yet,
    // although two of the three parts are long finished.
    frames(29);
    EXPECT_EQ(log.names, std::vector<std::string>{"inside"});
    frames(1);
    EXPECT_EQ(log.names, (std::vector<std::string>{"inside", "after"}));
    EXPECT_EQ(log.frames, (std::vector<unsigned long long>{15, 60}));
    EXPECT_EQ(node->getPosition(), Vec2(60, 0));
    EXPECT_EQ(node->getRotation(), 90);
}

TEST_F(CompositeActionTest, MovesInsideASpawnAddUp) {
    // { rotate 7 0.5 } + { move (0, 4) 0.5 } beside a second move track on the same node.
    Node* node = addNode();
    node->runAction(Spawn::create({RotateBy::create(0.5, 7), MoveBy::create(0.5, {0, 4})}));
    // Both moves change the same position during the same frames. Their changes must add up to
    // (30, 4), so neither may write back a position computed from its own start alone.
    node->runAction(MoveBy::create(0.5, {30, 0}));
    frames(30);
    EXPECT_EQ(node->getPosition(), Vec2(30, 4));
    EXPECT_EQ(node->getRotation(), 7);
}

TEST_F(CompositeActionTest, ForeverSpawnCyclesWithItsLongestPart) {
    // A hop (0.4 up, 0.4 bounce down, 0.2 rest) beside a 1.2 s part: the cycle is 1.2 s.
    CallLog log;
    Node* node = addNode({100, 100});
    // In frames the second part goes up until 24, down until 48 and rests until 60, then idles
    // until the first part ends at 72. The hop must not start again before that.
    node->runAction(RepeatForever::create(Spawn::create(
        {Sequence::create({DelayTime::create(1.2), log.call("cycle")}),
         Sequence::create({MoveBy::create(0.4, {0, 30}), EaseBounceOut::create(MoveBy::create(0.4, {0, -30})),
                           DelayTime::create(0.2)})})));
    frames(24);
    EXPECT_EQ(node->getPosition(), Vec2(100, 130));
    frames(24);
    EXPECT_EQ(node->getPosition(), Vec2(100, 100));
    frames(24);
    EXPECT_EQ(log.frames, std::vector<unsigned long long>{72});
    frames(24);
    EXPECT_EQ(node->getPosition(), Vec2(100, 130));
    // These are nine cycles of 72 frames, so with the 96 before them the total is 744. That is ten
    // full cycles plus 24 frames, which puts the node at the top of its hop again, with the tenth
    // call in frame 720.
    frames(24 * 3 * 9);
    EXPECT_EQ(log.frames.size(), 10u);
    EXPECT_EQ(log.frames.back(), 720u);
    EXPECT_EQ(node->getPosition(), Vec2(100, 130));
}

// The rule of every composite: when a callback inside a child stops the
// composite, nothing more of it runs, in this frame or later.
TEST_F(CompositeActionTest, ACallbackThatStopsItsCompositeEndsItInEveryKind) {
    struct Case {
        const char* kind;
        // Builds the composite so that the stopper comes before the other step, directly or inside
        // a repeated sequence.
        std::function<Action*(FiniteTimeAction* stopper, FiniteTimeAction* after)> make;
    };
    const Case cases[] = {
        {"sequence", [](FiniteTimeAction* stopper, FiniteTimeAction* after) { return Sequence::create({stopper, after}); }},
        {"spawn", [](FiniteTimeAction* stopper, FiniteTimeAction* after) { return Spawn::create({stopper, after}); }},
        {"repeat",
         [](FiniteTimeAction* stopper, FiniteTimeAction* after) {
             return Repeat::create(Sequence::create({stopper, after}), 3);
         }},
        {"repeat forever",
         [](FiniteTimeAction* stopper, FiniteTimeAction* after) {
             return RepeatForever::create(Sequence::create({stopper, after}));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Node* node = addNode();
        // The callbacks write to these locals through references, so they must not run after this
        // pass of the loop has ended.
        int stops = 0;
        int after = 0;
        Action* composite = nullptr;
        // The stopper captures the pointer by reference because its value is known only once
        // runAction returns. This relies on the callback first running in a later frame step, not
        // inside runAction.
        composite = node->runAction(c.make(CallFunc::create([&] {
                                               ++stops;
                                               // The stop arrives while the composite is in the
                                               // middle of stepping its own children, so the
                                               // composite must notice it before going on to the
                                               // next child or round.
                                               node->stopAction(composite);
                                           }),
                                           CallFunc::create([&] { ++after; })));
        // One frame would show that the next child is skipped. Further frames show that neither
        // repeat starts another round.
        frames(3);
        EXPECT_EQ(stops, 1);
        EXPECT_EQ(after, 0);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
        node->removeFromParent();
    }
}

TEST_F(CompositeActionTest, NullStepsAreLeftOut) {
    CallLog log;
    Node* node = addNode();
    // The null entry is dropped and the remaining call runs in frame 1 as if it stood alone.
    node->runAction(Sequence::create({nullptr, log.call("only")}));
    // With its single entry dropped this spawn is empty, and it must finish in the first frame
    // instead of running on without parts.
    node->runAction(Spawn::create({nullptr}));
    frames(1);
    EXPECT_EQ(log.frames, std::vector<unsigned long long>{1});
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    // A repeat has no meaning without a child, so a null child gives no action at all, unlike a
    // null entry in a list.
    EXPECT_EQ(Repeat::create(nullptr, 2), nullptr);
    EXPECT_EQ(RepeatForever::create(nullptr), nullptr);
}

}  // namespace
}  // namespace engine::testing
