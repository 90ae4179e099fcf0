#include "ads/native_ads_timer.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/director/director.h"

namespace {

const char* const kFrameHookName = "native-ads-timer";

struct TimerState {
    std::mutex mutex;
    std::condition_variable wake;  // the thread: a tick is owed, or the clock changed
    std::condition_variable done;  // the frame: the owed ticks have run
    std::function<void()> tick;
    unsigned intervalMs = 1000;
    NativeAdsTimer::Clock clock = NativeAdsTimer::Clock::VirtualSeconds;
    bool started = false;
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

void threadLoop() {
    TimerState& state = timerState();
    std::unique_lock<std::mutex> lock(state.mutex);
    for (;;) {
        if (state.clock == NativeAdsTimer::Clock::RealSeconds) {
            runTick(state, lock);
            state.wake.wait_for(lock, std::chrono::milliseconds(state.intervalMs),
                                [&] { return state.clock != NativeAdsTimer::Clock::RealSeconds; });
            continue;
        }
        state.wake.wait(lock, [&] {
            return state.owed > state.finished || state.clock == NativeAdsTimer::Clock::RealSeconds;
        });
        if (state.owed <= state.finished) continue;
        runTick(state, lock);
        ++state.finished;
        state.done.notify_all();
    }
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
    state.done.wait(lock, [&] { return state.finished >= state.owed; });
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
    state.clock = clock;
    state.wake.notify_all();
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
    if (!state.started) {
        state.started = true;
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
    state.done.wait(lock, [&] { return state.finished >= state.owed; });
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
