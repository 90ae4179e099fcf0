// Downloader: fetches files into the writable folder.
//
// A file task is an address, a storage path and an identifier. Each
// downloader has one success handler and one error handler at a time; either
// may be replaced at any time from any thread, also from inside a running
// handler, and a task reports to the handler in place when its outcome is
// handed over. Every task ends exactly once: success, or error with the
// reason. A handler never runs inside the call that starts its task.
//
// Threads: both handlers run on the network worker thread, never on the main
// thread and never inside a frame (see network_service.h: the main thread
// waits at the frame start while they run). They may
// make blocking calls (the Java part), start tasks, replace handlers and
// release the downloader; they must not wait for the main thread, and must
// post anything that touches nodes to the main thread's queue.
//
// Release: destroying the downloader abandons its tasks; once the destructor
// has returned none of their handlers starts. It may be destroyed from inside
// its own handler (the handler runs to its end; later tasks of it stay
// silent). From another thread it does not wait for a handler that is
// already running on the worker, so it never deadlocks against a lock that
// handler takes.
//
// Files: success is reported only once the whole body is stored under the
// storage path: written to a temporary file in the same folder as it arrives
// (never held in memory) and renamed over the target, so on any error an
// older file stays as it was and no partial file is kept. A missing target
// folder is made. The body may be as large as its kind's limit
// (NetworkSettings::replyLimits). The storage path
// (absolute, or relative to the writable folder) must lie inside the
// writable folder; otherwise the task fails as BadTarget without a
// connection. The file takes its place when the outcome is handed over, so on
// the virtual clock it appears at the same frame in every run.
//
// Trace: "download" events {"op":"start","url","id","file"} and
// {"op":"end","url","id","file","outcome","status","bytes"}.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/network/network_error.h"
#include "engine/network/network_settings.h"

namespace engine {

struct DownloadTask {
    std::string identifier;
    std::string requestURL;
    std::string storagePath;  // as given
};

class Downloader {
public:
    using SuccessHandler = std::function<void(const DownloadTask& task)>;
    using ErrorHandler = std::function<void(const DownloadTask& task, const TransferFailure& failure)>;

    Downloader();
    ~Downloader();
    Downloader(const Downloader&) = delete;
    Downloader& operator=(const Downloader&) = delete;

    void setOnFileTaskSuccess(SuccessHandler handler);
    void setOnTaskError(ErrorHandler handler);

    // Starts a task; its outcome comes through the handlers in place then.
    // Any thread. The returned task is a copy for the caller to keep or drop.
    std::shared_ptr<const DownloadTask> createDownloadFileTask(const std::string& url, const std::string& storagePath,
                                                               const std::string& identifier = std::string(),
                                                               ReplyKind kind = ReplyKind::Picture);

    // Tasks started and not yet ended.
    std::size_t pendingTasks() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace engine
