#include "ads/zarvo_cross_ads_retry.h"

#include <thread>

#include "engine/base/log.h"

namespace {
// Half a frame: a turn due at t is given by the frame that reaches t, also
// when the clock's sum of frames lands a hair below it.
constexpr double kDueSlack = 1.0 / 120.0;
// How long the main thread waits for a thread that has only just started.
constexpr std::chrono::seconds kStartWait{5};
}  // namespace

ZarvoCrossAdsRetryClock::ZarvoCrossAdsRetryClock(double periodSeconds) : period_(periodSeconds) {}

void ZarvoCrossAdsRetryClock::useRealTime(bool realTime) {
    std::lock_guard<std::mutex> lock(mutex_);
    realTime_ = realTime;
}

void ZarvoCrossAdsRetryClock::finishTurn() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (phase_ != Phase::Given) return;
        ++turns_;
        due_ += period_;
        phase_ = Phase::Idle;
    }
    changed_.notify_all();
}

void ZarvoCrossAdsRetryClock::takeTurn() {
    std::unique_lock<std::mutex> lock(mutex_);
    // The turn before ends and the wait begins in one step, so the frame
    // that gave it returns only once the next turn can be given.
    if (phase_ == Phase::Given) {
        ++turns_;
        due_ += period_;
    }
    if (realTime_) {
        const auto now = std::chrono::steady_clock::now();
        realDue_ = turns_ == 0 && realDue_ == std::chrono::steady_clock::time_point{}
                       ? now
                       : realDue_ + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                        std::chrono::duration<double>(period_));
        const auto until = realDue_;
        phase_ = Phase::Given;
        lock.unlock();
        changed_.notify_all();
        std::this_thread::sleep_until(until);
        return;
    }
    phase_ = Phase::Waiting;
    changed_.notify_all();
    changed_.wait(lock, [this] { return phase_ == Phase::Given; });
}

void ZarvoCrossAdsRetryClock::frame(double now) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (realTime_ || phase_ != Phase::Waiting) return;
    if (!started_) {
        started_ = true;
        due_ = now;
    }
    if (now + kDueSlack < due_) return;
    phase_ = Phase::Given;
    changed_.notify_all();
    changed_.wait(lock, [this] { return phase_ != Phase::Given; });
}

void ZarvoCrossAdsRetryClock::restart(double now) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (realTime_) return;
    started_ = true;
    due_ = now;
    // The first turn is at once: wait for a thread that is only starting.
    if (!changed_.wait_for(lock, kStartWait, [this] { return phase_ == Phase::Waiting; })) {
        engine::androidLog(engine::LogPriority::Warn, "ZarvoCrossAds", "retry thread did not start in time");
        return;
    }
    lock.unlock();
    frame(now);
}

std::uint64_t ZarvoCrossAdsRetryClock::turnsTaken() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return turns_;
}
