/*
 * Keeps the one installed page layout and runs layout jobs on a single background thread. start
 * queues a job, the worker runs its work in queue order without holding the lock, and handOver
 * later calls the job's second function on whichever thread asks, normally from the director's
 * frame-start hook. run ties these together: it waits for the job unless the network settings name
 * a real-time clock. One mutex guards the job lists and flags, another the installed layout.
 */
#include "engine/network/web_page_layout.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/base/log.h"
#include "engine/director/director.h"
#include "engine/network/network_service.h"

namespace engine {

namespace {
std::mutex g_installedMutex;
std::atomic<long> g_waitLimitMs{WebPageLayoutThread::kWaitMs};

// Built on first use, so it exists even for an install made during static initialisation. Callers
// hold g_installedMutex.
std::shared_ptr<WebPageLayout>& installedLayout() {
    static std::shared_ptr<WebPageLayout> layout;
    return layout;
}
}  // namespace

// The lock covers only the lookup. The returned reference does not keep the layout alive, so it
// must not outlast the installation; current() shares ownership instead, and is empty when none is
// installed.
WebPageLayout& WebPageLayout::installed() {
    static NullWebPageLayout none;
    std::lock_guard<std::mutex> lock(g_installedMutex);
    const std::shared_ptr<WebPageLayout>& layout = installedLayout();
    return layout ? *layout : none;
}

std::shared_ptr<WebPageLayout> WebPageLayout::current() {
    std::lock_guard<std::mutex> lock(g_installedMutex);
    return installedLayout();
}

void WebPageLayout::install(std::shared_ptr<WebPageLayout> layout) {
    // Declared before the lock, so it is destroyed after the unlock; a layout whose destructor
    // calls back into installed() would otherwise block on this mutex.
    std::shared_ptr<WebPageLayout> replaced;  // let go of outside the lock
    std::lock_guard<std::mutex> lock(g_installedMutex);
    replaced = std::move(installedLayout());
    installedLayout() = std::move(layout);
}

// ------------------------------------------------------------ the layout thread

struct WebPageLayoutThread::Job {
    JobId id = 0;
    std::function<void()> work;
    std::function<void()> handOver;
    bool done = false;  // guarded by the thread's mutex
};

namespace {

class LayoutThread {
public:
    static LayoutThread& instance() {
        static LayoutThread thread;
        return thread;
    }

    // A job already running is finished before join returns; jobs still queued are dropped without
    // running.
    ~LayoutThread() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
        }
        changed_.notify_all();
        if (thread_.joinable()) thread_.join();
    }

    WebPageLayoutThread::JobId start(std::function<void()> work, std::function<void()> handOver) {
        auto job = std::make_shared<WebPageLayoutThread::Job>();
        job->work = std::move(work);
        job->handOver = std::move(handOver);
        {
            std::lock_guard<std::mutex> lock(mutex_);
            // Checked under the lock, so concurrent first calls make one thread and register the
            // hook once. The new thread waits for the mutex until this block ends.
            if (!thread_.joinable()) {
                thread_ = std::thread([this] { run(); });
                Director::setFrameStartHook("web-page-layouts", [](double) { WebPageLayoutThread::handOver(); });
            }
            job->id = ++lastId_;
            queued_.push_back(job);
            jobs_.push_back(job);
        }
        changed_.notify_all();
        return job->id;
    }

    bool await(WebPageLayoutThread::JobId id, std::chrono::milliseconds limit) {
        {
            std::unique_lock<std::mutex> lock(mutex_);
            const auto found = std::find_if(jobs_.begin(), jobs_.end(), [id](const auto& job) { return job->id == id; });
            // An id no longer listed has been taken for hand-over already, so there is nothing to
            // wait for.
            if (found == jobs_.end()) return true;
            std::shared_ptr<WebPageLayoutThread::Job> job = *found;
            if (!changed_.wait_for(lock, limit, [&] { return job->done; })) return false;
        }
        // Called after the lock's scope ends because handOver takes the same non-recursive mutex.
        // It hands over every finished job, not just this one; after a timeout the job stays
        // listed for a later call.
        handOver();
        return true;
    }

    // In start order, so an earlier job that waited is not overtaken.
    void handOver() {
        std::vector<std::shared_ptr<WebPageLayoutThread::Job>> done;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            for (auto it = jobs_.begin(); it != jobs_.end();) {
                // Finished jobs leave the list under the lock but are called after it is released,
                // so each is handed over once and its callback may start further jobs.
                if ((*it)->done) {
                    done.push_back(std::move(*it));
                    it = jobs_.erase(it);
                } else {
                    ++it;
                }
            }
        }
        for (const auto& job : done) {
            if (job->handOver) job->handOver();
            job->handOver = nullptr;
            job->work = nullptr;
        }
    }

    bool awaitIdle(std::chrono::milliseconds limit) {
        std::unique_lock<std::mutex> lock(mutex_);
        // The running flag is needed because a job leaves the queue before its work begins. Idle
        // says nothing about hand-over: finished jobs may still be waiting in jobs_.
        return changed_.wait_for(lock, limit, [&] { return queued_.empty() && !running_; });
    }

private:
    void run() {
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            changed_.wait(lock, [&] { return stopping_ || !queued_.empty(); });
            if (stopping_) return;
            std::shared_ptr<WebPageLayoutThread::Job> job = std::move(queued_.front());
            queued_.pop_front();
            running_ = true;
            lock.unlock();
            if (job->work) job->work();
            lock.lock();
            // Set under the lock, so a thread that sees it there also sees everything the work
            // wrote.
            job->done = true;
            running_ = false;
            // The main thread lets go of the job (and what its work holds).
            job.reset();
            changed_.notify_all();
        }
    }

    std::mutex mutex_;
    // Shared by the worker, await and awaitIdle, which wait for different conditions; hence
    // notify_all, as notify_one could wake the wrong one.
    std::condition_variable changed_;
    std::thread thread_;
    bool stopping_ = false;
    bool running_ = false;
    WebPageLayoutThread::JobId lastId_ = 0;
    std::deque<std::shared_ptr<WebPageLayoutThread::Job>> queued_;
    std::vector<std::shared_ptr<WebPageLayoutThread::Job>> jobs_;  // started, not yet handed over
};

}  // namespace

WebPageLayoutThread::JobId WebPageLayoutThread::start(std::function<void()> work, std::function<void()> handOver) {
    return LayoutThread::instance().start(std::move(work), std::move(handOver));
}

void WebPageLayoutThread::run(std::function<void()> work, std::function<void()> handOver, const std::string& what) {
    const JobId job = start(std::move(work), std::move(handOver));
    const NetworkService* network = NetworkService::peekInstance();
    // Without a service the clock counts as virtual and the call waits. On a real-time clock it
    // returns at once and a later frame start hands the job over.
    if (network && network->getSettings().realTimeClock) return;
    const long limit = g_waitLimitMs.load();
    // On success the hand-over has already run on this thread. A timeout does not cancel the job.
    if (!await(job, std::chrono::milliseconds(limit))) {
        log("WebView: the layout of \"%s\" still runs after %ld ms; the frame goes on", what.c_str(), limit);
    }
}

void WebPageLayoutThread::setWaitLimit(std::chrono::milliseconds limit) {
    g_waitLimitMs.store(static_cast<long>(limit.count()));
}

bool WebPageLayoutThread::await(JobId job, std::chrono::milliseconds limit) {
    return LayoutThread::instance().await(job, limit);
}

void WebPageLayoutThread::handOver() { LayoutThread::instance().handOver(); }

bool WebPageLayoutThread::awaitIdle(std::chrono::milliseconds limit) {
    return LayoutThread::instance().awaitIdle(limit);
}

}  // namespace engine
