// The retry thread's clock on its own: the first turn at once, then one
// turn a period later each, given by the frames that reach their time.
#include "ads/zarvo_cross_ads_retry.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

class RetryClockTest : public ::testing::Test {
protected:
    void SetUp() override {
        thread = std::thread([this] {
            for (;;) {
                clock.takeTurn();
                if (stopping) break;
                ++steps;
            }
            clock.finishTurn();
        });
    }
    void TearDown() override {
        stopping = true;
        clock.restart(1e9);
        thread.join();
    }

    ZarvoCrossAdsRetryClock clock{25.0};
    std::atomic<int> steps{0};
    std::atomic<bool> stopping{false};
    std::thread thread;
};

TEST_F(RetryClockTest, TurnsComeAtOnceAndThenEveryPeriodOfTheFramesClock) {
    clock.restart(3.0);
    EXPECT_EQ(steps, 1) << "the first turn is taken before restart returns";
    const struct {
        double now;
        int steps;
    } frames[] = {{3.0, 1}, {10.0, 1}, {27.99, 1}, {28.0, 2}, {28.02, 2}, {52.99, 2}, {53.0, 3}, {200.0, 4}, {200.0, 5}};
    for (const auto& f : frames) {
        clock.frame(f.now);
        EXPECT_EQ(steps, f.steps) << "at " << f.now;
    }
    EXPECT_EQ(clock.turnsTaken(), 5u);
}

TEST_F(RetryClockTest, AFrameJustBelowTheDueTimeStillGivesTheTurn) {
    clock.restart(0.0);
    // 1500 frames of 1/60 s sum to a hair below 25.
    double now = 0.0;
    for (int i = 0; i < 1500; ++i) now += 1.0 / 60.0;
    clock.frame(now);
    EXPECT_EQ(steps, 2);
}

TEST_F(RetryClockTest, ARestartMakesTheNextTurnDueAtOnce) {
    clock.restart(100.0);
    clock.frame(110.0);
    EXPECT_EQ(steps, 1);
    clock.restart(0.0);
    EXPECT_EQ(steps, 2);
    clock.frame(25.0);
    EXPECT_EQ(steps, 3);
}

}  // namespace
