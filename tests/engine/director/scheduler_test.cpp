/*
 * Runs timers on a node of a running scene and compares the virtual clock at each call with the
 * time expected. Time moves only by frames of 1/60 s, through frames(n) or runUntil(t), so the
 * results don't depend on the speed of the machine. An interval of 0 means once per frame; a
 * longer one fires first after a full interval. The last test covers work handed over from another
 * thread.
 */
#include "engine/director/scheduler.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/actions/actions.h"
#include "engine/scene/scene.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

class SchedulerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = Scene::create();
        director->runWithScene(scene);
        node = Node::create();
        scene->addChild(node);
    }
    Scene* scene = nullptr;
    Node* node = nullptr;
};

TEST_F(SchedulerTest, IntervalCallbacksStartOneIntervalLaterAndKeepTheRemainder) {
    std::vector<double> times;
    node->schedule([&](float) { times.push_back(director->getTotalTime()); }, 0.25f, "quarter");
    runUntil(1.01);
    // 0.25 s is 15 frames: calls land exactly on the quarter seconds.
    ASSERT_EQ(times.size(), 4u);
    for (std::size_t i = 0; i < times.size(); ++i) EXPECT_NEAR(times[i], 0.25 * (i + 1), 1e-9);
}

TEST_F(SchedulerTest, RemainderCarriesOverWhenTheIntervalIsNotAFrameMultiple) {
    int calls = 0;
    node->schedule([&](float) { ++calls; }, 0.1f, "tenth");
    // Six frames make a tenth of a second, but 0.1f is a hair more than a tenth. A timer that
    // waited for a seventh frame and then started again from zero would make only 85 calls in 600
    // frames.
    runUntil(10.0);
    EXPECT_EQ(calls, 100);
}

TEST_F(SchedulerTest, OnceAfterADelay) {
    std::vector<double> times;
    node->scheduleOnce([&](float) { times.push_back(director->getTotalTime()); }, 0.5f, "once");
    runUntil(2.0);
    ASSERT_EQ(times.size(), 1u);
    EXPECT_NEAR(times[0], 0.5, 1e-9);
    EXPECT_FALSE(node->isScheduled("once"));
}

TEST_F(SchedulerTest, SchedulingTheSameKeyAgainReplacesTheCallback) {
    int first = 0, second = 0;
    node->schedule([&](float) { ++first; }, 0.0f, "tick");
    frames(2);
    node->schedule([&](float) { ++second; }, 0.0f, "tick");
    frames(2);
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 2);
}

TEST_F(SchedulerTest, CallbacksSurviveStopAllActionsAndEndWithCleanup) {
    int calls = 0;
    node->schedule([&](float) { ++calls; }, 0.0f, "tick");
    // Timers are kept apart from actions: stopping the actions leaves the timer running, and only
    // cleanup() ends it.
    node->stopAllActions();
    frames(2);
    EXPECT_EQ(calls, 2);
    node->cleanup();
    frames(2);
    EXPECT_EQ(calls, 2);
}

TEST_F(SchedulerTest, ACallbackMayUnscheduleItselfAndScheduleAnother) {
    int a = 0, b = 0;
    node->schedule([&](float) {
        ++a;
        // The callback removes its own timer and goes on using its captures, so the function
        // object has to outlive this call.
        node->unschedule("a");
        node->schedule([&](float) { ++b; }, 0.0f, "b");
    }, 0.0f, "a");
    frames(3);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);  // the new timer starts counting next frame
}

// A timer counts from the clock's time when it was scheduled, whoever
// scheduled it: this frame's time passed before a timer made during the frame
// existed.
TEST_F(SchedulerTest, ATimerScheduledDuringAFrameCountsFromThatFrame) {
    enum class From { ActionCallback, AnotherTimer, BetweenFrames };
    const struct {
        From from;
        const char* name;
    } cases[] = {
        {From::ActionCallback, "an action's callback"},
        {From::AnotherTimer, "another timer"},
        {From::BetweenFrames, "a touch between frames"},
    };
    for (const auto& c : cases) {
        node->unscheduleAllCallbacks();
        node->stopAllActions();
        // The clock runs on from case to case, so the times below are relative to this one.
        const double start = director->getTotalTime();
        double scheduledAt = -1.0;
        std::vector<double> fired;
        const auto scheduleTimer = [&] {
            scheduledAt = director->getTotalTime();
            // A repeat count of 2 means two calls after the first, three in all. Scheduled 2 s
            // into the case, they fall at 3, 4 and 5 s; running on to 6 s would show a call too
            // many.
            node->schedule([&](float) { fired.push_back(director->getTotalTime()); }, 1.0f, 2, 0.0f, "timer");
        };
        switch (c.from) {
            case From::ActionCallback:
                node->runAction(Sequence::create({DelayTime::create(2.0), CallFunc::create(scheduleTimer)}));
                break;
            case From::AnotherTimer:
                node->scheduleOnce([&](float) { scheduleTimer(); }, 2.0f, "starter");
                break;
            case From::BetweenFrames:
                runUntil(start + 2.0);
                scheduleTimer();
                break;
        }
        runUntil(start + 6.0);
        ASSERT_NEAR(scheduledAt, start + 2.0, 1e-6) << c.name;
        ASSERT_EQ(fired.size(), 3u) << c.name;
        for (std::size_t i = 0; i < fired.size(); ++i) {
            EXPECT_NEAR(fired[i], scheduledAt + 1.0 * static_cast<double>(i + 1), 1e-6) << c.name << " call " << i;
        }
    }
}

TEST_F(SchedulerTest, RepeatCountIsHonoured) {
    int calls = 0;
    node->schedule([&](float) { ++calls; }, 0.1f, 2, 0.0f, "thrice");
    runUntil(1.0);
    EXPECT_EQ(calls, 3);
}

TEST_F(SchedulerTest, WorkFromOtherThreadsRunsOnTheMainThreadAtTheStartOfAFrame) {
    std::thread::id ranOn;
    std::thread worker([&] {
        director->getScheduler()->performFunctionInMainThread([&] { ranOn = std::this_thread::get_id(); });
    });
    worker.join();
    // The worker has been joined but no frame has run, so its function must still be waiting in
    // the queue.
    EXPECT_EQ(director->getScheduler()->pendingMainThreadFunctions(), 1u);
    director->stopAnimation();  // drained even while drawing is stopped
    director->mainLoop(1.0 / 60.0);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    // The loop ran the queued function without passing any time.
    EXPECT_EQ(director->getTotalTime(), 0.0);
}

}  // namespace
