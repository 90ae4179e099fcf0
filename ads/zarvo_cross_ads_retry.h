// The clock of the cross-promotion client's retry thread: when the thread
// may take its next turn (run its step once).
//
// The rule that matters: on the virtual clock the thread's turns follow the
// director, not the wall clock. A turn due at time t is given at the first
// frame whose clock has reached t, and that frame waits until the thread
// has finished its turn and waits again, so a run gives the same trace
// every time, as the network's hand-overs do. On a real-time clock the
// thread simply sleeps.
//
// Threads: `takeTurn` only on the one retry thread; `frame` and `restart`
// only on the main thread. The turn must not wait for the main thread.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>

class ZarvoCrossAdsRetryClock {
public:
    explicit ZarvoCrossAdsRetryClock(double periodSeconds);

    // Real time instead of the director's (a phone's own loop).
    void useRealTime(bool realTime);

    // Retry thread: returns when the next turn is due. The first turn is due
    // at once (at the next frame on the virtual clock); each later one a
    // period after the one before. Calling it again ends the turn before.
    void takeTurn();
    // Retry thread: ends the turn under way without waiting for the next
    // (a thread that stops; the client's never does).
    void finishTurn();

    // Main thread, once a frame, with the director's time: gives a due turn
    // and waits until the thread has finished it.
    void frame(double now);

    // Main thread: the next turn is due at `now` (a fresh director starts
    // its clock again).
    void restart(double now);

    // Turns finished so far.
    std::uint64_t turnsTaken() const;

private:
    enum class Phase { Idle, Waiting, Given };

    const double period_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    bool realTime_ = false;
    Phase phase_ = Phase::Idle;
    double due_ = 0.0;
    bool started_ = false;  // the virtual schedule has an origin
    std::uint64_t turns_ = 0;
    std::chrono::steady_clock::time_point realDue_{};
};
