#include "engine/director/scheduler.h"

#include <algorithm>

#include "engine/base/ref.h"

namespace engine {

namespace {
// Frame deltas of 1/60 s do not add up exactly in binary; a timer due within
// this margin runs in this frame rather than the next.
constexpr double kTimeEpsilon = 1e-7;
}  // namespace

const char* const Scheduler::UPDATE_KEY = "__update__";

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() {
    for (Timer* t : timers_) delete t;
}

Scheduler::Timer* Scheduler::find(const std::string& key, const Ref* target) {
    for (Timer* t : timers_) {
        if (!t->removed && t->target == target && t->key == key) return t;
    }
    return nullptr;
}

const Scheduler::Timer* Scheduler::find(const std::string& key, const Ref* target) const {
    for (const Timer* t : timers_) {
        if (!t->removed && t->target == target && t->key == key) return t;
    }
    return nullptr;
}

void Scheduler::schedule(const Callback& callback, Ref* target, float interval, unsigned int repeat, float delay,
                         bool paused, const std::string& key) {
    if (Timer* old = find(key, target)) old->removed = true;
    auto* t = new Timer();
    t->target = target;
    t->key = key;
    t->callback = callback;
    t->interval = std::max(0.0f, interval);
    t->delay = std::max(0.0f, delay);
    t->inDelay = delay > 0.0f;
    t->forever = repeat == REPEAT_FOREVER;
    t->repeat = repeat;
    timers_.push_back(t);
    if (paused) pauseTarget(target);
}

void Scheduler::unschedule(const std::string& key, const Ref* target) {
    if (Timer* t = find(key, target)) t->removed = true;
}

void Scheduler::unscheduleAllForTarget(const Ref* target) {
    for (Timer* t : timers_) {
        if (t->target == target) t->removed = true;
    }
}

void Scheduler::forgetTarget(const Ref* target) {
    unscheduleAllForTarget(target);
    pausedTargets_.erase(target);
}

void Scheduler::unscheduleAll() {
    for (Timer* t : timers_) t->removed = true;
}

bool Scheduler::isScheduled(const std::string& key, const Ref* target) const { return find(key, target) != nullptr; }

void Scheduler::pauseTarget(const Ref* target) {
    pausedTargets_.insert(target);
}

void Scheduler::resumeTarget(const Ref* target) {
    pausedTargets_.erase(target);
}

bool Scheduler::isTargetPaused(const Ref* target) const {
    return pausedTargets_.count(target) != 0;
}

void Scheduler::addSystemUpdate(const std::string& key, std::function<void(double)> update) {
    systemUpdates_.emplace_back(key, std::move(update));
}

void Scheduler::update(double dt) {
    // Timers added from here on (by an action's callback in the system
    // updates, or by another timer) sit past `count`: this frame's time passed
    // before they existed, so they start counting next frame.
    const std::size_t count = timers_.size();
    for (auto& system : systemUpdates_) system.second(dt);

    for (std::size_t i = 0; i < count; ++i) {
        Timer* t = timers_[i];
        if (t->removed || isTargetPaused(t->target)) continue;
        t->elapsed += dt;
        // Each pass: how long until the next call.
        while (!t->removed) {
            const double due = t->inDelay ? t->delay : t->interval;
            if (t->elapsed + kTimeEpsilon < due) break;
            t->elapsed -= due;
            if (t->elapsed < 0.0) t->elapsed = 0.0;
            t->inDelay = false;
            const bool last = !t->forever && t->repeat == 0;
            if (last) t->removed = true;
            else if (!t->forever) --t->repeat;
            Ref* target = t->target;
            Callback callback = t->callback;  // the callback may replace or remove its own timer
            if (target) target->retain();
            callback(static_cast<float>(due > 0.0 ? due : dt));
            if (target) target->release();
            if (t->interval <= 0.0 || isTargetPaused(t->target)) break;  // every-frame timers run once per frame
        }
    }

    // Sweep removed timers.
    auto it = std::remove_if(timers_.begin(), timers_.end(), [](Timer* t) {
        if (t->removed) {
            delete t;
            return true;
        }
        return false;
    });
    timers_.erase(it, timers_.end());
}

void Scheduler::performFunctionInMainThread(std::function<void()> function) {
    std::lock_guard<std::mutex> lock(queueMutex_);
    mainThreadQueue_.push_back(std::move(function));
}

void Scheduler::drainMainThreadQueue() {
    std::vector<std::function<void()>> work;
    {
        std::lock_guard<std::mutex> lock(queueMutex_);
        work.swap(mainThreadQueue_);
    }
    for (auto& function : work) function();
}

std::size_t Scheduler::pendingMainThreadFunctions() const {
    std::lock_guard<std::mutex> lock(queueMutex_);
    return mainThreadQueue_.size();
}

}  // namespace engine
