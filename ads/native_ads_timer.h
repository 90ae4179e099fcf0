// NativeAdsTimer: the native-ad client's one background thread, which calls
// the client's tick once at start and then once per interval, forever.
//
// The rule that matters: the thread starts once per process and is never
// stopped; what paces it is the clock.
// - RealSeconds (a phone): the thread sleeps the interval between ticks.
// - VirtualSeconds (the player and the tests; the default, as the engine's
//   clock is virtual unless a real window drives it): the ticks follow the
//   director's clock, one per interval of virtual time, each at a frame start
//   (a named frame-start hook), and that frame waits until the tick is done.
//   A run therefore starts its requests at the same virtual times however
//   long a tick's blocking calls take.
// - Manual (unit tests): nothing ticks by itself; a test calls the tick
//   function (NativeAds::timer) directly.
// A later start (a new launch in the same process) ticks at once again and
// counts the intervals from there; in real seconds it changes nothing.
// Until a clock is set, the start takes real seconds when the network
// services run on a real-time clock (a phone), else virtual seconds.
// A frame waits for a tick at most a bounded time.
#pragma once

#include <functional>

class NativeAdsTimer {
public:
    enum class Clock { RealSeconds, VirtualSeconds, Manual };

    NativeAdsTimer() = delete;

    // Any time; takes effect from the next tick.
    static void setClock(Clock clock);
    static Clock clock();

    // Starts the thread on the first call. Main thread (the launch).
    static void start(std::function<void()> tick, unsigned intervalMs);
    static bool isStarted();

    // Blocking work off the main thread and the network worker (a
    // synchronous fetch through the Java part): in real seconds it runs on
    // the timer thread before its next tick, delaying only the ticks; on the
    // other clocks, and on the timer thread itself, it runs at once, so a
    // virtual run stays repeatable.
    static void runBeside(std::function<void()> work);

    // Ticks the thread has run since the process started.
    static unsigned long long ticksRun();
};
