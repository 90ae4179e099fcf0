// Timed changes on the virtual clock: exact values at each 1/60 s frame.
#include <functional>
#include <string>
#include <vector>

#include "tests/engine/actions/action_test_fixture.h"

namespace engine::testing {
namespace {

using IntervalActionTest = ActionTest;

TEST_F(IntervalActionTest, FirstFrameCountsAndAOneSecondMoveEndsInFrameSixty) {
    Node* node = addNode({100, 200});
    node->runAction(MoveBy::create(1.0, {60, -30}));
    for (int k = 1; k <= 60; ++k) {
        frames(1);
        // A frame moves the node by 60 / 60 = 1 to the right and 30 / 60 = 0.5 down. Frame 1
        // already shows the first step, so an action does not spend a frame just on starting.
        ASSERT_EQ(node->getPosition(), Vec2(100.0f + k, 200.0f - k * 0.5f)) << "frame " << k;
        // The action must leave in frame 60 itself, the frame in which it reaches its end, and not
        // in the one after.
        ASSERT_EQ(node->getNumberOfRunningActions(), k < 60 ? 1u : 0u) << "frame " << k;
    }
    // A frame after the end shows that a finished move changes nothing more.
    frames(1);
    EXPECT_EQ(node->getPosition(), Vec2(160, 170));
}

TEST_F(IntervalActionTest, AnActionDueAtAFrameBoundaryEndsInThatFrame) {
    // Sums of 1/60 s miss these times by a hair in binary, to either side.
    const std::vector<std::pair<double, int>> durationsAndFrames = {
        {0.1, 6},  {0.2, 12},  {0.25, 15}, {0.3, 18},  {0.35, 21},  {0.4, 24},   {0.5, 30},
        {0.6, 36}, {0.65, 39}, {0.7, 42},  {0.85, 51}, {1.2, 72},   {1.6, 96},   {2.0, 120},
        {3.5, 210}, {5.1, 306}, {5.8, 348}, {7.5, 450}, {20.85, 1251},
    };
    std::vector<std::pair<Node*, int>> nodes;
    for (const auto& [duration, frame] : durationsAndFrames) {
        Node* node = addNode();
        node->runAction(DelayTime::create(duration));
        nodes.emplace_back(node, frame);
    }
    // The longest delay is 20.85 * 60 = 1251 frames, so the loop runs just until that one is due.
    for (int k = 1; k <= 1251; ++k) {
        frames(1);
        for (const auto& [node, frame] : nodes) {
            // The count is checked in every frame for every node, so a delay that ends one frame
            // early fails just like one that ends late. The delay of 0.35 s, for example, must
            // still run in frame 20 and be gone in frame 21.
            ASSERT_EQ(node->getNumberOfRunningActions(), k < frame ? 1u : 0u)
                << "due at frame " << frame << ", now " << k;
        }
    }
}

TEST_F(IntervalActionTest, MoveToEndsExactlyOnItsTarget) {
    // Neither coordinate has an exact binary value, so a start plus a rounded change could miss
    // the target by a last bit.
    Node* node = addNode({0.1f, 0.2f});
    node->runAction(MoveTo::create(0.7, {123.456f, -7.89f}));
    // The move takes 0.7 * 60 = 42 frames, so this stops one frame short of its end.
    frames(41);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    EXPECT_NE(node->getPosition(), Vec2(123.456f, -7.89f));
    frames(1);
    EXPECT_EQ(node->getPosition(), Vec2(123.456f, -7.89f));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(IntervalActionTest, MoveToTakesItsChangeFromWhereTheNodeIsWhenItStarts) {
    Node* node = addNode({10, 10});
    // Both actions are created while the node is at (10, 10), but the second one has to start from
    // (30, 10), where the first leaves it.
    node->runAction(Sequence::create({MoveBy::create(0.5, {20, 0}), MoveTo::create(0.5, {0, 0})}));
    frames(30);
    EXPECT_EQ(node->getPosition(), Vec2(30, 10));
    frames(15);
    // Halfway from (30, 10) to (0, 0). A start remembered from creation time would give (5, 5)
    // here.
    EXPECT_EQ(node->getPosition(), Vec2(15, 5));
    frames(15);
    EXPECT_EQ(node->getPosition(), Vec2(0, 0));
}

TEST_F(IntervalActionTest, ConcurrentMovesAddUp) {
    Node* node = addNode();
    node->runAction(MoveBy::create(1.0, {60, 0}));
    node->runAction(MoveBy::create(0.5, {0, 30}));
    for (int k = 1; k <= 60; ++k) {
        frames(1);
        // Both moves advance by 1 per frame on their own axis. The second ends in frame 30, and
        // its 30 must remain while the first one goes on.
        ASSERT_EQ(node->getPosition(), Vec2(static_cast<float>(k), static_cast<float>(std::min(k, 30))))
            << "frame " << k;
    }
}

TEST_F(IntervalActionTest, MoveToAndAConcurrentMoveAddUpAndAPlaceInBetweenIsKept) {
    Node* node = addNode();
    node->runAction(MoveTo::create(1.0, {60, 0}));
    node->runAction(MoveBy::create(1.0, {0, 60}));
    frames(30);
    EXPECT_EQ(node->getPosition(), Vec2(30, 30));
    // Shifts the node from outside while both moves are running. They must add their change to the
    // current position, since writing start plus progress would undo the shift.
    node->setPosition(node->getPosition() + Vec2(0, 5));
    frames(30);
    // The y value is 30 from the first half, 5 from the shift and 30 from the second half. MoveTo
    // therefore guarantees its target only if nothing else moves the node meanwhile.
    EXPECT_EQ(node->getPosition(), Vec2(60, 65));
}

TEST_F(IntervalActionTest, JumpFollowsItsArcAndLandsOnItsOffset) {
    Node* node = addNode({0, 0});
    node->runAction(JumpBy::create(1.0, {60, -20}, 10.0f, 2));
    // f = 0.25 and 0.75 are the tops of the two jumps (g = 0.5).
    frames(15);
    // A quarter of the offset (60, -20) is (15, -5), and the arc adds its full height of 10 on
    // top.
    EXPECT_EQ(node->getPosition(), Vec2(15, -5 + 10));
    frames(30);
    EXPECT_EQ(node->getPosition(), Vec2(45, -15 + 10));
    frames(15);
    // The arc is back at zero at the end, so just the offset remains.
    EXPECT_EQ(node->getPosition(), Vec2(60, -20));
}

TEST_F(IntervalActionTest, JumpInPlaceAddsUpWithAMove) {
    Node* node = addNode();
    // A negative height turns the arc downwards, to -30 halfway through.
    node->runAction(JumpBy::create(1.0, Vec2::ZERO, -30.0f, 1));
    node->runAction(MoveBy::create(1.0, {60, 0}));
    frames(30);
    EXPECT_EQ(node->getPosition(), Vec2(30, -30));
    frames(30);
    EXPECT_EQ(node->getPosition(), Vec2(60, 0));
}

TEST_F(IntervalActionTest, JumpToLandsOnItsPlace) {
    Node* node = addNode({10, 10});
    node->runAction(JumpTo::create(1.0, {50, 20}, 5.0f, 1));
    frames(30);
    // Halfway between (10, 10) and (50, 20) is (30, 15), and the top of the single jump adds 5.
    EXPECT_EQ(node->getPosition(), Vec2(30, 20));
    frames(30);
    EXPECT_EQ(node->getPosition(), Vec2(50, 20));
}

TEST_F(IntervalActionTest, RotateByTurnsFromItsStartAngle) {
    Node* node = addNode();
    node->setRotation(10);
    node->runAction(RotateBy::create(1.0, 90));
    for (int k = 1; k <= 60; ++k) {
        frames(1);
        // The turn adds 90 / 60 = 1.5 degrees a frame to the 10 the node started with.
        ASSERT_EQ(node->getRotation(), 10.0f + 1.5f * k) << "frame " << k;
    }
}

TEST_F(IntervalActionTest, TheLaterRotationDecidesWhileItRunsThenTheEarlierOneAgain) {
    Node* node = addNode();
    // Both turns start from 0, one going up by 1 degree a frame and the other down by 1. Unlike
    // moves they do not add up: the value of the action started later stands.
    node->runAction(RotateBy::create(1.0, 60));
    node->runAction(RotateTo::create(0.5, -30));
    frames(1);
    EXPECT_EQ(node->getRotation(), -1);
    frames(29);
    EXPECT_EQ(node->getRotation(), -30);
    frames(1);
    // The earlier turn kept its own time while it was overridden, so it shows 31 as soon as the
    // other is gone instead of continuing from -30.
    EXPECT_EQ(node->getRotation(), 31);
    frames(29);
    EXPECT_EQ(node->getRotation(), 60);
}

TEST_F(IntervalActionTest, ScaleToSetsBothAxesOrEachAxis) {
    Node* uniform = addNode();
    Node* perAxis = addNode();
    // The change is 0.9375 = 60/64, so a frame adds 1/64. Such steps are exact in binary, which
    // allows an exact comparison in each frame.
    uniform->runAction(ScaleTo::create(1.0, 1.9375f));
    perAxis->runAction(ScaleTo::create(1.0, 1.9375f, 0.0625f));
    for (int k = 1; k <= 60; ++k) {
        frames(1);
        ASSERT_EQ(uniform->getScaleX(), 1.0f + k / 64.0f) << "frame " << k;
        ASSERT_EQ(uniform->getScaleY(), 1.0f + k / 64.0f) << "frame " << k;
        ASSERT_EQ(perAxis->getScaleX(), 1.0f + k / 64.0f) << "frame " << k;
        ASSERT_EQ(perAxis->getScaleY(), 1.0f - k / 64.0f) << "frame " << k;
    }
}

TEST_F(IntervalActionTest, ScaleByMultipliesTheStartScale) {
    Node* node = addNode();
    node->setScale(2.0f, 4.0f);
    // The end scale is the start times the factor, 2 * 0.5 = 1 and 4 * 0.25 = 1. Halfway the axes
    // are midway between start and end, at 1.5 and 2.5.
    node->runAction(ScaleBy::create(1.0, 0.5f, 0.25f));
    frames(30);
    EXPECT_EQ(node->getScaleX(), 1.5f);
    EXPECT_EQ(node->getScaleY(), 2.5f);
    frames(30);
    EXPECT_EQ(node->getScaleX(), 1.0f);
    EXPECT_EQ(node->getScaleY(), 1.0f);
}

TEST_F(IntervalActionTest, FadesGoFromTheCurrentOpacity) {
    Node* in = addNode();
    Node* to = addNode();
    in->setOpacity(0);
    in->runAction(FadeIn::create(0.85));  // 5 a frame
    to->runAction(FadeTo::create(1.0, 15));  // -4 a frame
    for (int k = 1; k <= 60; ++k) {
        frames(1);
        // The fade-in is finished after 0.85 * 60 = 51 frames, and the limit covers the nine
        // frames after that, in which the opacity must stay at 255.
        ASSERT_EQ(in->getOpacity(), std::min(5 * k, 255)) << "frame " << k;
        ASSERT_EQ(to->getOpacity(), 255 - 4 * k) << "frame " << k;
    }
    Node* out = addNode();
    // A start other than 255 shows that the fade begins at the current opacity: halfway it must be
    // at 50, not near 128.
    out->setOpacity(100);
    out->runAction(FadeOut::create(0.5));
    frames(15);
    EXPECT_EQ(out->getOpacity(), 50);
    frames(15);
    EXPECT_EQ(out->getOpacity(), 0);
}

TEST_F(IntervalActionTest, ALaterFadeOverridesAnEarlierOneWhileItRuns) {
    Node* node = addNode();
    node->runAction(FadeOut::create(0.85));      // 255 - 5k
    node->runAction(FadeTo::create(0.5, 135));   // 255 - 4k, started later
    for (int k = 1; k <= 51; ++k) {
        frames(1);
        // In frame 30 the later fade ends at 135. One frame later the earlier one shows again at
        // 255 - 155 = 100, since it went on counting underneath.
        ASSERT_EQ(node->getOpacity(), k <= 30 ? 255 - 4 * k : 255 - 5 * k) << "frame " << k;
    }
}

TEST_F(IntervalActionTest, FadeToClampsAnOpacityOutOfRange) {
    Node* node = addNode();
    node->setOpacity(0);
    // An opacity ends at 255. Kept in eight bits without a limit, 300 would turn into 44.
    node->runAction(FadeTo::create(0.0, 300));
    frames(1);
    EXPECT_EQ(node->getOpacity(), 255);
}

struct ZeroLengthCase {
    std::string name;
    std::function<FiniteTimeAction*()> make;
    // Checks the end state of the node, which the test places at (10, 10) before it runs the
    // action.
    std::function<void(Node*)> expectEnd;
};

TEST_F(IntervalActionTest, ZeroLengthActionsCompleteInTheirFirstStep) {
    // Relative actions add to the start of (10, 10), as in 10 + 200 = 210. The jump must land on
    // its plain offset, with nothing left of its height of 40, and the delays have no effect to
    // check beyond ending.
    const std::vector<ZeroLengthCase> cases = {
        {"move by", [] { return MoveBy::create(0.0, {0, 200}); },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(10, 210)); }},
        {"move to", [] { return MoveTo::create(0.0, {-4, 4}); },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(-4, 4)); }},
        {"jump by", [] { return JumpBy::create(0.0, {5, 5}, 40.0f, 1); },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(15, 15)); }},
        {"rotate to", [] { return RotateTo::create(0.0, 45); }, [](Node* n) { EXPECT_EQ(n->getRotation(), 45); }},
        {"scale to", [] { return ScaleTo::create(0.0, 3); }, [](Node* n) { EXPECT_EQ(n->getScaleY(), 3); }},
        {"fade out", [] { return FadeOut::create(0.0); }, [](Node* n) { EXPECT_EQ(n->getOpacity(), 0); }},
        {"fade to", [] { return FadeTo::create(0.0, 100); }, [](Node* n) { EXPECT_EQ(n->getOpacity(), 100); }},
        {"delay", [] { return DelayTime::create(0.0); }, [](Node*) {}},
        {"negative length counts as zero", [] { return DelayTime::create(-1.0); }, [](Node*) {}},
    };
    for (const ZeroLengthCase& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = addNode({10, 10});
        node->runAction(c.make());
        // A single frame has to be enough both to apply the whole change and to end the action,
        // even though the length gives no sensible share of time to divide by.
        frames(1);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
        c.expectEnd(node);
    }
}

TEST_F(IntervalActionTest, AZeroLengthActionCompletesInAFrameWithoutTime) {
    Node* node = addNode();
    node->runAction(MoveBy::create(0.0, {3, 4}));
    node->runAction(ScaleTo::create(0.5, 2));
    // A frame of zero length must still step the actions. The move is complete as soon as it is
    // stepped, while the scaling has made no progress and keeps running.
    Director::getInstance()->mainLoop(0.0);
    EXPECT_EQ(node->getPosition(), Vec2(3, 4));
    EXPECT_EQ(node->getScale(), 1.0f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(IntervalActionTest, DelayTimeWaitsItsTime) {
    Node* node = addNode();
    node->runAction(DelayTime::create(0.25));
    // The delay is due at 0.25 * 60 = 15 frames, so it must survive the fourteenth.
    frames(14);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    frames(1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

}  // namespace
}  // namespace engine::testing
