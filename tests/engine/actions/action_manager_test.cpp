// Running, stopping and removing actions, also from inside their own callbacks.
#include <vector>

#include "engine/actions/action_manager.h"
#include "engine/base/recorder.h"
#include "tests/engine/actions/action_test_fixture.h"

namespace engine::testing {
namespace {

// A node that counts its destruction, to prove who keeps it alive.
class TrackedNode : public Node {
public:
    // The node is handed to the autorelease pool, so the caller owns nothing: it lives on only if
    // a parent or a running action retains it.
    static TrackedNode* create(int* destroyed) {
        auto* node = new TrackedNode(destroyed);
        node->autorelease();
        return node;
    }

protected:
    explicit TrackedNode(int* destroyed) : destroyed_(destroyed) {}
    ~TrackedNode() override { ++*destroyed_; }

private:
    // Points at a counter local to the test, which must outlive the node because the destructor
    // writes to it.
    int* destroyed_;
};

using ActionManagerTest = ActionTest;

TEST_F(ActionManagerTest, AStartedActionIsAHandleThatStopsAlone) {
    Node* node = addNode();
    Action* right = node->runAction(MoveBy::create(1.0, {60, 0}));
    node->runAction(MoveBy::create(1.0, {0, 60}));
    frames(30);
    // The handle stops the sideways move at 30 after half its 60 frames. The upward move is
    // untouched and reaches 60.
    node->stopAction(right);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    frames(30);
    EXPECT_EQ(node->getPosition(), Vec2(30, 60));
}

TEST_F(ActionManagerTest, StoppingAFinishedActionIsHarmless) {
    Node* node = addNode();
    Action* handle = node->runAction(MoveBy::create(0.1, {6, 0}));
    frames(10);  // finished, and its last reference is gone
    // The move lasts 6 of the 10 frames, so the handle now points at a released action. stopAction
    // may compare its address with the running actions but must not read through it.
    node->stopAction(handle);
    node->stopAction(handle);
    node->stopAction(nullptr);
    EXPECT_EQ(node->getPosition(), Vec2(6, 0));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionManagerTest, StopAllActionsLeavesTheChildrenRunning) {
    Node* parent = addNode();
    Node* child = addNode(Vec2::ZERO, parent);
    parent->runAction(MoveBy::create(1.0, {60, 0}));
    child->runAction(MoveBy::create(1.0, {60, 0}));
    frames(30);
    parent->stopAllActions();
    frames(30);
    // The child's position is relative to its parent, so it reaches 60 by its own action whatever
    // the parent did.
    EXPECT_EQ(parent->getPosition(), Vec2(30, 0));
    EXPECT_EQ(child->getPosition(), Vec2(60, 0));
}

TEST_F(ActionManagerTest, ANodesActionsUpdateInTheOrderTheyWereStarted) {
    std::vector<int> order;
    Node* node = addNode();
    // CallFunc takes no time, so the four all run in the one frame below and record their turns.
    for (int i = 0; i < 4; ++i) node->runAction(CallFunc::create([&order, i] { order.push_back(i); }));
    frames(1);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));
}

// A node's first actions are kept apart from the later ones: stopping some
// and starting more must keep every frame in starting order.
TEST_F(ActionManagerTest, StoppedActionsLeaveTheOthersInStartingOrder) {
    std::vector<int> order;
    Node* node = addNode();
    std::vector<Action*> handles;
    auto start = [&](int i) {
        // Repeating an instant action forever calls it once per frame, so one frame records each
        // running action exactly once, in update order. The index is captured by value, because
        // the lambda outlives this call.
        handles.push_back(node->runAction(RepeatForever::create(CallFunc::create([&order, i] { order.push_back(i); }))));
    };
    for (int i = 0; i < 5; ++i) start(i);
    frames(1);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
    node->stopAction(handles[0]);
    node->stopAction(handles[3]);
    order.clear();
    frames(1);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 4}));
    // Five and six are started while 1, 2 and 4 remain, and then 1 is stopped. New actions must
    // join at the end and not fill the gaps left by 0 and 3, which gives 2, 4, 5, 6.
    start(5);
    start(6);
    node->stopAction(handles[1]);
    order.clear();
    frames(1);
    EXPECT_EQ(order, (std::vector<int>{2, 4, 5, 6}));
    EXPECT_EQ(node->getNumberOfRunningActions(), 4u);
}

// An action of its own kind, with only step and isDone, ends when it says so.
class CountedSteps : public Action {
public:
    static CountedSteps* create(int* steps, int until) { return autoreleased(new CountedSteps(steps, until)); }
    // Ignores the elapsed time: this action measures its life in steps. The counter belongs to the
    // test and can be read after the action is released.
    void step(double) override { ++*steps_; }
    bool isDone() const override { return *steps_ >= until_; }

private:
    CountedSteps(int* steps, int until) : steps_(steps), until_(until) {}
    int* steps_;
    int until_;
};

TEST_F(ActionManagerTest, AnActionOfItsOwnKindRunsUntilItSaysItIsDone) {
    int steps = 0;
    Node* node = addNode();
    node->runAction(CountedSteps::create(&steps, 3));
    frames(5);
    // Five frames pass but only three steps are counted, so the manager drops the action as soon
    // as it is done.
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionManagerTest, TagsFindAndStopActions) {
    Node* node = addNode();
    Action* first = node->runAction(DelayTime::create(1.0));
    first->setTag(7);
    // Two actions share tag 7, so the calls below can show the difference between one match and
    // all of them.
    node->runAction(DelayTime::create(1.0))->setTag(7);
    node->runAction(DelayTime::create(1.0))->setTag(8);
    EXPECT_EQ(node->getActionByTag(7), first);
    // Stops a single match: three actions become two and tag 7 can still be found.
    // stopAllActionsByTag then clears the rest and leaves tag 8 alone.
    node->stopActionByTag(7);
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
    EXPECT_NE(node->getActionByTag(7), nullptr);
    node->stopAllActionsByTag(7);
    EXPECT_EQ(node->getActionByTag(7), nullptr);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionManagerTest, ARunningTargetIsKeptAliveUntilItsActionsEnd) {
    int destroyed = 0;
    TrackedNode* node = TrackedNode::create(&destroyed);
    scene_->addChild(node);
    node->runAction(MoveBy::create(1.0, {60, 0}));
    node->removeFromParentAndCleanup(false);  // the parent lets go; the action still holds it
    frames(1);
    EXPECT_EQ(destroyed, 0);
    // Dropping the action releases the last reference, so the node is destroyed within this call,
    // with no frame in between. It must not be used afterwards.
    node->stopAllActions();
    EXPECT_EQ(destroyed, 1);
}

TEST_F(ActionManagerTest, ActionsOfANodeOutsideTheRunningSceneWaitUntilItEnters) {
    Node* node = Node::create();
    node->runAction(MoveBy::create(1.0, {60, 0}));
    frames(30);
    EXPECT_EQ(node->getPosition(), Vec2(0, 0));
    scene_->addChild(node);
    // The 30 frames spent outside the scene do not count. The move starts from zero on entering
    // and stands at 30 after 30 more.
    frames(30);
    EXPECT_EQ(node->getPosition(), Vec2(30, 0));
}

TEST_F(ActionManagerTest, ACallbackMayRemoveItsOwnNode) {
    int destroyed = 0;
    bool reachedAfter = false;
    TrackedNode* node = TrackedNode::create(&destroyed);
    scene_->addChild(node);
    // The delay ends in frame 30, and the callback then destroys the node whose sequence is being
    // stepped. The manager must neither go on to the next step of that sequence nor touch the node
    // again.
    node->runAction(Sequence::create({DelayTime::create(0.5), CallFunc::create([node] { node->removeFromParent(); }),
                                      CallFunc::create([&] { reachedAfter = true; })}));
    // A second action on the same node checks that the removal clears all its actions, not only
    // the one running the callback.
    node->runAction(MoveBy::create(1.0, {60, 0}));
    frames(30);
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(reachedAfter);
    EXPECT_EQ(scene_->getChildrenCount(), 0u);
    EXPECT_EQ(Director::getInstance()->getActionManager()->getNumberOfRunningActions(), 0u);
    // One more frame would step anything still pointing at the destroyed node.
    frames(1);
}

TEST_F(ActionManagerTest, RemoveSelfRemovesTheNodeWithCleanUp) {
    int destroyed = 0;
    bool reachedAfter = false;
    TrackedNode* node = TrackedNode::create(&destroyed);
    scene_->addChild(node);
    node->runAction(Sequence::create(
        {DelayTime::create(0.5), RemoveSelf::create(), CallFunc::create([&] { reachedAfter = true; })}));
    // 0.5 seconds is 30 frames, so the node must still be there after 29 and gone after the next.
    frames(29);
    EXPECT_EQ(scene_->getChildrenCount(), 1u);
    frames(1);
    EXPECT_EQ(scene_->getChildrenCount(), 0u);
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(reachedAfter);
}

TEST_F(ActionManagerTest, ACallbackMayStopItsOwnSequence) {
    int later = 0;
    Node* node = addNode();
    // Declared ahead and captured by reference, since the handle exists only once runAction
    // returns. The callback first runs in a later frame, when the variable is set. It holds the
    // outer Repeat, the action the node actually runs.
    Action* sequence = nullptr;
    sequence = node->runAction(Repeat::create(
        Sequence::create({CallFunc::create([&] { node->stopAction(sequence); }), CallFunc::create([&] { ++later; })}),
        3));
    frames(3);
    // Stopping takes effect in the middle of a step: neither the second call of this round nor the
    // two remaining rounds may run.
    EXPECT_EQ(later, 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionManagerTest, ActionsStartedByACallbackBeginCountingNextFrame) {
    Node* node = addNode();
    node->runAction(Sequence::create({DelayTime::create(0.5), CallFunc::create([node] {
                                          node->stopAllActions();
                                          node->runAction(MoveBy::create(1.0, {60, 0}));
                                      })}));
    frames(30);
    // The move begins in frame 30 but is not stepped in it, so the node stays at 0. Each later
    // frame adds 1, and 1 + 59 reaches the full 60 with nothing lost or counted twice.
    EXPECT_EQ(node->getPosition(), Vec2(0, 0));
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    frames(1);
    EXPECT_EQ(node->getPosition(), Vec2(1, 0));
    frames(59);
    EXPECT_EQ(node->getPosition(), Vec2(60, 0));
}

TEST_F(ActionManagerTest, ACallbackMayRestartTheSequenceItRunsIn) {
    int calls = 0;
    Node* node = addNode();
    // The RefPtr keeps the sequence alive between stopAction and runAction in the callback, when
    // the manager may have let go of it.
    RefPtr<Action> sequence(Sequence::create({DelayTime::create(0.25), CallFunc::create([&] {
                                                  ++calls;
                                                  // Restarts on the first call only; otherwise the
                                                  // sequence would begin again every 15 frames and
                                                  // never reach its move.
                                                  if (calls == 1) {
                                                      node->stopAction(sequence.get());
                                                      node->runAction(sequence.get());
                                                  }
                                              }),
                                              MoveBy::create(0.25, {15, 0})}));
    node->runAction(sequence.get());
    frames(15);
    // Frame 15 makes the first call and restarts the sequence, so the move has not begun. The
    // delay runs again until frame 30 for the second call, and the move fills frames 31 to 45.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node->getPosition(), Vec2(0, 0));
    frames(15);
    EXPECT_EQ(calls, 2);
    frames(15);
    EXPECT_EQ(node->getPosition(), Vec2(15, 0));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionManagerTest, ACallbackMayStopAnotherNodesActions) {
    Node* first = addNode();
    Node* second = addNode();
    // This node started its action first, so it takes its turn first. The other node's move is
    // stopped before its first step and stays at 0.
    first->runAction(CallFunc::create([second] { second->stopAllActions(); }));
    second->runAction(MoveBy::create(1.0, {60, 0}));
    frames(2);
    EXPECT_EQ(second->getPosition(), Vec2(0, 0));
}

TEST_F(ActionManagerTest, RunningOneActionOnTwoNodesAtOnceIsRefused) {
    Node* first = addNode();
    Node* second = addNode();
    Action* move = MoveBy::create(1.0, {60, 0});
    first->runAction(move);
    // Clears the log so that the one entry counted below belongs to the refused call.
    Recorder::instance().clear();
    second->runAction(move);
    EXPECT_EQ(second->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(Recorder::instance().count("log"), 1u);
    // The refusal must not disturb the first run, which still covers its whole distance.
    frames(60);
    EXPECT_EQ(first->getPosition(), Vec2(60, 0));
}

TEST_F(ActionManagerTest, PausedTargetsKeepTheirTime) {
    Node* node = addNode();
    node->runAction(MoveBy::create(1.0, {60, 0}));
    frames(10);
    node->pause();
    frames(20);
    EXPECT_EQ(node->getPosition(), Vec2(10, 0));
    node->resume();
    // 10 frames before the pause and 50 after it make the full 60; the 20 in between add nothing.
    frames(50);
    EXPECT_EQ(node->getPosition(), Vec2(60, 0));
}

TEST_F(ActionManagerTest, ManyNodesStartingAndEndingLeaveNothingBehind) {
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 200; ++i) {
            Node* node = addNode();
            // The delays are 0, 3, 6, 9 and 12 frames, 40 nodes each, so removals fall in several
            // frames while other nodes are still running. 15 frames cover the longest, and the
            // rounds repeat on a manager that has already been filled and emptied.
            node->runAction(Sequence::create({DelayTime::create(0.05 * (i % 5)), RemoveSelf::create()}));
        }
        frames(15);
        EXPECT_EQ(scene_->getChildrenCount(), 0u);
        EXPECT_EQ(Director::getInstance()->getActionManager()->getNumberOfRunningActions(), 0u);
    }
}

}  // namespace
}  // namespace engine::testing

namespace engine::testing {
namespace {

// Pausing and resuming from a callback act within the frame, on nodes whose
// turn comes later in it, even when nothing else changed for many frames.
TEST_F(ActionManagerTest, PausingAndResumingFromACallbackActInTheSameFrame) {
    Node* switcher = addNode();
    Node* running = addNode();
    Node* paused = addNode();
    // The switcher's turn comes first in every frame.
    switcher->runAction(Sequence::create({DelayTime::create(0.5), CallFunc::create([running, paused] {
                                              running->pause();
                                              paused->resume();
                                          })}));
    running->runAction(MoveBy::create(1.0, {60, 0}));
    paused->runAction(MoveBy::create(1.0, {60, 0}));
    // Paused after its action was started, so it holds a move that has not yet taken a step.
    paused->pause();
    frames(30);  // the callback runs in the last of these frames
    // Frame 30 already obeys the callback: the first node is paused before its turn and keeps its
    // 29 steps, while the second is resumed in time to take its first.
    EXPECT_EQ(running->getPosition(), Vec2(29, 0));
    EXPECT_EQ(paused->getPosition(), Vec2(1, 0));
    frames(5);
    EXPECT_EQ(running->getPosition(), Vec2(29, 0));
    EXPECT_EQ(paused->getPosition(), Vec2(6, 0));
}

// A node's own callback pausing it stops its later actions in that frame.
TEST_F(ActionManagerTest, ANodePausedByItsOwnCallbackStopsItsLaterActions) {
    Node* node = addNode();
    node->runAction(Sequence::create({DelayTime::create(0.25), CallFunc::create([node] { node->pause(); })}));
    node->runAction(MoveBy::create(1.0, {60, 0}));
    frames(20);
    // The callback comes in frame 15, ahead of the move's turn, so the move has made 14 steps. The
    // other 5 frames add none, and after resuming 14 + 46 = 60.
    EXPECT_EQ(node->getPosition(), Vec2(14, 0));
    node->resume();
    frames(46);
    EXPECT_EQ(node->getPosition(), Vec2(60, 0));
}

}  // namespace
}  // namespace engine::testing
