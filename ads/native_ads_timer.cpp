#include "ads/native_ads_timer.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/base/log.h"
#include "engine/director/director.h"
#include "engine/network/network_service.h"

namespace {

const char* const kFrameHookName = "native-ads-timer";

struct TimerState {
    std::mutex mutex;
    std::condition_variable wake;  // the thread: a tick is owed, or the clock changed
    std::condition_variable done;  // the frame: the owed ticks have run
    std::function<void()> tick;
    unsigned intervalMs = 1000;
    NativeAdsTimer::Clock clock = NativeAdsTimer::Clock::VirtualSeconds;
    bool clockChosen = false;  // by setClock; else the start follows the network's clock
    bool started = false;
    std::thread::id thread;
    // Real seconds: a tick is owed now, else the next is due at `nextReal`.
    bool tickNow = false;
    std::chrono::steady_clock::time_point nextReal;
    // Blocking work handed to the thread (real seconds), run before its next tick.
    std::deque<std::function<void()>> work;
    // Virtual seconds: ticks asked for and ticks run, and when the next is due.
    unsigned long long owed = 0;
    unsigned long long finished = 0;
    double nextDue = 0.0;
    double lastNow = 0.0;
    unsigned long long ticksRun = 0;
};

// Never destroyed: the detached thread may outlive every static object.
TimerState& timerState() {
    static TimerState* state = new TimerState();
    return *state;
}

double intervalSeconds(const TimerState& state) { return state.intervalMs / 1000.0; }

double directorTime() {
    engine::Director* director = engine::Director::peekInstance();
    return director ? director->getTotalTime() : 0.0;
}

// A frame waits this long at most for a tick's blocking calls.
constexpr std::chrono::seconds kLongestTickWait{45};

// Half a frame, so a tick due at a whole second lands on the frame nearest it
// whatever the rounding of the summed frame times.
constexpr double kSlack = 1.0 / 120.0;

void runTick(TimerState& state, std::unique_lock<std::mutex>& lock) {
    std::function<void()> tick = state.tick;
    lock.unlock();
    if (tick) tick();
    lock.lock();
    ++state.ticksRun;
}

void runWork(TimerState& state, std::unique_lock<std::mutex>& lock) {
    while (!state.work.empty()) {
        std::function<void()> work = std::move(state.work.front());
        state.work.pop_front();
        lock.unlock();
        if (work) work();
        lock.lock();
    }
}

void threadLoop() {
    TimerState& state = timerState();
    std::unique_lock<std::mutex> lock(state.mutex);
    state.thread = std::this_thread::get_id();
    for (;;) {
        runWork(state, lock);
        if (state.clock == NativeAdsTimer::Clock::RealSeconds) {
            if (state.tickNow) {
                state.tickNow = false;
                runTick(state, lock);
                state.nextReal = std::chrono::steady_clock::now() + std::chrono::milliseconds(state.intervalMs);
            }
            // Work handed over meanwhile runs at once; the next tick keeps its time.
            if (!state.wake.wait_until(lock, state.nextReal, [&] {
                    return state.clock != NativeAdsTimer::Clock::RealSeconds || !state.work.empty();
                })) {
                state.tickNow = true;
            }
            continue;
        }
        state.wake.wait(lock, [&] {
            return state.owed > state.finished || state.clock == NativeAdsTimer::Clock::RealSeconds ||
                   !state.work.empty();
        });
        if (state.owed <= state.finished) continue;
        runTick(state, lock);
        ++state.finished;
        state.done.notify_all();
    }
}

// The frame waits for the owed ticks, at most a bounded time; a clock
// switched away from virtual seconds meanwhile (a run that stops) ends it.
void waitForOwedTicks(TimerState& state, std::unique_lock<std::mutex>& lock) {
    const bool done = state.done.wait_for(lock, kLongestTickWait, [&] {
        return state.finished >= state.owed || state.clock != NativeAdsTimer::Clock::VirtualSeconds;
    });
    if (!done) engine::log("NativeAdsTimer: a tick still runs after %lld s; the frame goes on",
                           static_cast<long long>(kLongestTickWait.count()));
}

// Owes every tick due by `now` and waits until the thread has run them.
void owePendingTicks(TimerState& state, std::unique_lock<std::mutex>& lock, double now) {
    if (now + kSlack < state.lastNow) state.nextDue = now + intervalSeconds(state);  // a new director's clock
    state.lastNow = now;
    while (now + kSlack >= state.nextDue) {
        ++state.owed;
        state.nextDue += intervalSeconds(state);
    }
    state.wake.notify_all();
    waitForOwedTicks(state, lock);
}

void onFrameStart(double now) {
    TimerState& state = timerState();
    std::unique_lock<std::mutex> lock(state.mutex);
    if (state.clock != NativeAdsTimer::Clock::VirtualSeconds) return;
    owePendingTicks(state, lock, now);
}

}  // namespace

void NativeAdsTimer::setClock(Clock clock) {
    TimerState& state = timerState();
    std::lock_guard<std::mutex> lock(state.mutex);
    if (clock == Clock::VirtualSeconds && state.clock != Clock::VirtualSeconds) {
        // Counting starts afresh from now: nothing is owed for the time before.
        state.owed = state.finished;
        state.lastNow = directorTime();
        state.nextDue = state.lastNow + intervalSeconds(state);
    }
    if (clock == Clock::RealSeconds && state.clock != Clock::RealSeconds) {
        // A pause of the interval before the first tick on the new clock.
        state.tickNow = false;
        state.nextReal = std::chrono::steady_clock::now() + std::chrono::milliseconds(state.intervalMs);
    }
    state.clock = clock;
    state.clockChosen = true;
    state.wake.notify_all();
    state.done.notify_all();
}

NativeAdsTimer::Clock NativeAdsTimer::clock() {
    TimerState& state = timerState();
    std::lock_guard<std::mutex> lock(state.mutex);
    return state.clock;
}

void NativeAdsTimer::start(std::function<void()> tick, unsigned intervalMs) {
    TimerState& state = timerState();
    std::unique_lock<std::mutex> lock(state.mutex);
    state.tick = std::move(tick);
    state.intervalMs = intervalMs == 0 ? 1 : intervalMs;
    if (!state.clockChosen) {
        state.clock = engine::NetworkService::instance().getSettings().realTimeClock ? Clock::RealSeconds
                                                                                      : Clock::VirtualSeconds;
    }
    if (!state.started) {
        state.started = true;
        state.tickNow = true;  // the tick at once, in real seconds
        state.nextReal = std::chrono::steady_clock::now();
        engine::Director::setFrameStartHook(kFrameHookName, onFrameStart);
        std::thread(threadLoop).detach();
    }
    if (state.clock != Clock::VirtualSeconds) return;
    // The tick at once, then one per interval from here.
    const double now = directorTime();
    ++state.owed;
    state.lastNow = now;
    state.nextDue = now + intervalSeconds(state);
    state.wake.notify_all();
    waitForOwedTicks(state, lock);
}

void NativeAdsTimer::runBeside(std::function<void()> work) {
    TimerState& state = timerState();
    {
        std::lock_guard<std::mutex> lock(state.mutex);
        if (state.started && state.clock == Clock::RealSeconds && state.thread != std::this_thread::get_id()) {
            state.work.push_back(std::move(work));
            state.wake.notify_all();
            return;
        }
    }
    if (work) work();
}

bool NativeAdsTimer::isStarted() {
    TimerState& state = timerState();
    std::lock_guard<std::mutex> lock(state.mutex);
    return state.started;
}

unsigned long long NativeAdsTimer::ticksRun() {
    TimerState& state = timerState();
    std::lock_guard<std::mutex> lock(state.mutex);
    return state.ticksRun;
}
