// Scheduler: timed callbacks per target, driven by the director's virtual
// clock.
//
// A callback scheduled with an interval first runs one interval after it was
// scheduled (after the delay, when one is given) and then every interval; the
// remainder of a frame carries over, so callbacks do not drift. The interval
// counts from the clock's time when the callback was scheduled: one scheduled
// during a frame (from an action's callback or another timer) starts counting
// in the next frame, one scheduled between frames (a touch, a key) with it. An interval of
// 0 means every frame. Scheduling the same (target, key) again replaces the
// earlier callback. Callbacks of a paused target wait. While a callback runs
// its target is retained, so it may remove or release its own node.
//
// The scheduler also drains the queue of work posted from other threads
// (`performFunctionInMainThread`), at the start of every frame.
#pragma once

#include <functional>
#include <limits>
#include <mutex>
#include <string>
#include <unordered_set>
#include <vector>

namespace engine {

class Ref;

class Scheduler {
public:
    using Callback = std::function<void(float)>;
    static constexpr unsigned int REPEAT_FOREVER = std::numeric_limits<unsigned int>::max() - 1;
    static const char* const UPDATE_KEY;

    Scheduler();
    ~Scheduler();

    // repeat: how many times after the first call (0: once); REPEAT_FOREVER.
    void schedule(const Callback& callback, Ref* target, float interval, unsigned int repeat, float delay,
                  bool paused, const std::string& key);
    void schedule(const Callback& callback, Ref* target, float interval, bool paused, const std::string& key) {
        schedule(callback, target, interval, REPEAT_FOREVER, 0.0f, paused, key);
    }
    void unschedule(const std::string& key, const Ref* target);
    void unscheduleAllForTarget(const Ref* target);
    void unscheduleAll();
    // Drops everything known about a target that is being destroyed.
    void forgetTarget(const Ref* target);
    bool isScheduled(const std::string& key, const Ref* target) const;

    void pauseTarget(const Ref* target);
    void resumeTarget(const Ref* target);
    bool isTargetPaused(const Ref* target) const;

    // System updates run every frame before the timers, in the order added
    // (the action manager is one). They are not tied to a target.
    void addSystemUpdate(const std::string& key, std::function<void(double)> update);

    // Advances every timer by dt seconds of virtual time.
    void update(double dt);

    // Thread-safe: queue work for the main thread.
    void performFunctionInMainThread(std::function<void()> function);
    // Runs the queued work; the director calls it at the start of every frame.
    void drainMainThreadQueue();
    std::size_t pendingMainThreadFunctions() const;

    std::size_t timerCount() const { return timers_.size(); }

private:
    struct Timer {
        Ref* target = nullptr;
        std::string key;
        Callback callback;
        double interval = 0.0;
        double delay = 0.0;
        double elapsed = 0.0;
        bool inDelay = false;
        unsigned int repeat = 0;  // calls left after the next one
        bool forever = false;
        bool removed = false;
    };

    Timer* find(const std::string& key, const Ref* target);
    const Timer* find(const std::string& key, const Ref* target) const;

    std::vector<Timer*> timers_;
    std::unordered_set<const Ref*> pausedTargets_;
    std::vector<std::pair<std::string, std::function<void(double)>>> systemUpdates_;

    mutable std::mutex queueMutex_;
    // A vector: an empty one costs no allocation, and most frames find the queue empty.
    std::vector<std::function<void()>> mainThreadQueue_;
};

}  // namespace engine
