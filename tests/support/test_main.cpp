/*
 * Runs a test program's gtest suite with the log echo off and the timeline kept, optionally with
 * the app composed and frame misses watched.
 */
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/base/recorder.h"
#ifdef MEVI_WATCH_FRAME_MISSES
#include "support/frame_miss_watcher.h"
#endif
#ifdef MEVI_COMPOSE_APP
#include "launch/launch.h"
#endif

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    engine::setLogEcho(false);
    // The tests read what the app did from the timeline.
    engine::Recorder::instance().keepTimeline();
#ifdef MEVI_COMPOSE_APP
    composeApp();
#endif
#ifdef MEVI_WATCH_FRAME_MISSES
    if (!testing_support::installFrameMissWatcher(MEVI_ASSET_MANIFEST)) return 1;
    const int result = RUN_ALL_TESTS();
    const bool cleanOutsideTests = testing_support::finishFrameMissWatcher();
    // A gtest failure code wins; otherwise names noted outside any test still fail the program.
    return result != 0 ? result : (cleanOutsideTests ? 0 : 1);
#else
    return RUN_ALL_TESTS();
#endif
}
