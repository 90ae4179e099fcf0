/*
 * Checks the process-wide event recorder from two sides: what it stores and how stored events
 * print, and how it calls sinks that come and go while it runs. The tests share the one
 * Recorder::instance(), so state would leak between them; the first fixture clears it around each
 * test and the second turns timeline keeping back on afterwards. Events go in through record() and
 * are read back by kind through events(), or are counted as they stream to a sink.
 */
#include "engine/base/recorder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

using namespace engine;

namespace {

class RecorderTest : public ::testing::Test {
protected:
    void SetUp() override { Recorder::instance().clear(); }
    void TearDown() override { Recorder::instance().clear(); }
};

TEST_F(RecorderTest, EventsKeepTheirFieldsAndPrintAsJsonLines) {
    Recorder::instance().record("effect", {{"name", "sfx/touch.ogg"}, {"id", 3}, {"loop", false}});
    const auto events = Recorder::instance().events("effect");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].str("name"), "sfx/touch.ogg");
    EXPECT_EQ(events[0].integer("id"), 3);
    EXPECT_EQ(events[0].toJsonLine(), R"({"t":0.000,"kind":"effect","name":"sfx/touch.ogg","id":3,"loop":false})");
    // The text holds a real quote and a real newline. The expected raw string has them as
    // backslash pairs, so one event stays on one printed line.
    Recorder::instance().record("log", {{"text", "quote \" and\nnewline"}});
    EXPECT_EQ(Recorder::instance().events("log")[0].toJsonLine(),
              R"({"t":0.000,"kind":"log","text":"quote \" and\nnewline"})");
}

TEST_F(RecorderTest, ASinkMayRemoveItselfAndOthersWhileRunning) {
    Recorder& r = Recorder::instance();
    int firstCalls = 0, secondCalls = 0;
    // The first sink captures this by reference while it is still 0. It gets its real id before
    // any record() call can run that sink.
    int second = 0;
    int first = r.addSink([&](const TraceEvent&) {
        ++firstCalls;
        r.removeSink(first);
        r.removeSink(second);  // due later in this same record: skipped, no wait
    });
    second = r.addSink([&](const TraceEvent&) { ++secondCalls; });
    r.record("x");
    r.record("x");
    EXPECT_EQ(firstCalls, 1);
    EXPECT_EQ(secondCalls, 0);
}

TEST_F(RecorderTest, RemovingASinkWaitsForItsCallOnAnotherThread) {
    Recorder& r = Recorder::instance();
    std::mutex m;
    std::condition_variable cv;
    bool inSink = false, release = false;
    // Atomic because the remover reads it without holding m.
    std::atomic<bool> sinkDone{false};
    const int id = r.addSink([&](const TraceEvent&) {
        std::unique_lock<std::mutex> lock(m);
        inSink = true;
        cv.notify_all();
        // Waiting gives m back, so the main thread can see inSink while this call stays
        // unfinished.
        cv.wait(lock, [&] { return release; });
        sinkDone = true;
    });
    std::thread worker([&] { r.record("from-worker"); });
    {
        std::unique_lock<std::mutex> lock(m);
        cv.wait(lock, [&] { return inSink; });
    }
    bool removing = false;
    std::thread remover([&] {
        {
            std::lock_guard<std::mutex> lock(m);
            removing = true;
        }
        // This must come before removeSink(), which is expected to block until the sink returns.
        // The sink returns only after the main thread has seen removing, so notifying later would
        // hang the test.
        cv.notify_all();
        r.removeSink(id);
        // Only after the worker's call has finished.
        EXPECT_TRUE(sinkDone.load());
    });
    {
        // The sink is let go only once the remover is on its way in.
        std::unique_lock<std::mutex> lock(m);
        cv.wait(lock, [&] { return removing; });
        release = true;
    }
    cv.notify_all();
    worker.join();
    remover.join();
}

}  // namespace

namespace {

// A test program keeps the whole timeline; these put that back when they end.
class RecorderTimelineTest : public ::testing::Test {
protected:
    void TearDown() override {
        engine::Recorder::instance().stopKeepingTimeline();
        engine::Recorder::instance().keepTimeline();
    }
};

TEST_F(RecorderTimelineTest, WithoutATimelineEventsOnlyReachTheSinks) {
    engine::Recorder& recorder = engine::Recorder::instance();
    recorder.stopKeepingTimeline();
    int streamed = 0;
    const int sink = recorder.addSink([&](const engine::TraceEvent&) { ++streamed; });
    for (int i = 0; i < 100; ++i) recorder.record("tick");
    recorder.removeSink(sink);
    EXPECT_EQ(streamed, 100);
    EXPECT_TRUE(recorder.events().empty());
    EXPECT_FALSE(recorder.isKeepingTimeline());
}

TEST_F(RecorderTimelineTest, ABoundedTimelineKeepsTheNewestEventsInOrder) {
    engine::Recorder& recorder = engine::Recorder::instance();
    recorder.stopKeepingTimeline();
    recorder.keepTimeline(3);
    // Numbers 0 to 9 go in with room for three, so 7, 8 and 9 stay; shrinking to two then leaves 8
    // at the front.
    for (int i = 0; i < 10; ++i) recorder.record("tick", {{"n", i}});
    const auto kept = recorder.events("tick");
    ASSERT_EQ(kept.size(), 3u);
    EXPECT_EQ(kept[0].integer("n"), 7);
    EXPECT_EQ(kept[2].integer("n"), 9);
    recorder.keepTimeline(2);  // shrinking drops the oldest at once
    EXPECT_EQ(recorder.events().front().integer("n"), 8);
}

}  // namespace
