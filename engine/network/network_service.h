// The network worker behind the HTTP client, the file downloader and the web
// view: one thread drives every transfer through one libcurl multi handle,
// so many transfers run at once without a thread each.
//
// The rule that matters: outcomes are handed over at frame boundaries of the
// director's clock, never inside the call that starts a transfer. A transfer
// started at virtual time t is handed over at the first frame start at or
// after t + latency (NetworkSettings), and never at the frame start during
// which it was started. On the virtual clock that frame waits until the
// transfer has finished in real time (at most its timeout, which then ends it
// as Timeout), so a run against a local server gives the same trace every
// time, however fast the machine. On a real-time clock a frame hands over
// only what has already finished and never waits for the network.
//
// Threads: the completion of a transfer runs on the network worker thread,
// never on the main thread, and never while a frame runs: the main thread
// waits at the frame start until that frame's completions have run (on
// either clock), at most the transfers' timeouts; a completion that takes
// longer finishes beside the frame. So a completion may start or cancel
// transfers, record, and post work to the main thread's queue (it runs in
// the same frame), but must not wait for the main thread, and on a real-time
// clock must not make blocking calls (the frame would wait for them).
// Completions of one frame run one after another in the order their
// transfers were started.
//
// Memory: a reply is held in memory up to its kind's limit (ReplyLimits),
// and at most `maxBufferedTransfers` such replies are received at once; a
// transfer with a file to save beside goes to disk as it arrives.
//
// Only what web_address::isWebAddress passes (http and https with a plain
// host) is fetched; anything else, and every transfer while the network is
// offline, fails without a connection (the outcome still comes at a frame
// start, through the same path). Peers are
// checked (TLS verification stays on); redirects are followed only to http
// and https.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/base/recorder.h"
#include "engine/network/network_error.h"
#include "engine/network/network_settings.h"

namespace engine {

struct TransferOutcome {
    NetworkError error = NetworkError::None;
    long httpStatus = 0;
    std::string body;     // also for a non-2xx answer; empty when saved to a file
    std::string message;  // for people; empty on success
    std::size_t bytes = 0;  // of the body, in memory or on disk
    // A transfer saved to a file, on success: the complete body's temporary
    // file beside the target. The completion moves it into place; whatever
    // is left there is removed once the transfer is forgotten.
    std::string bodyFile;
    bool succeeded() const { return error == NetworkError::None; }
};

struct TransferOptions {
    ReplyKind kind = ReplyKind::AdReply;
    // Not empty: the body is written to a new temporary file beside this
    // path as it arrives (its folder is made), instead of into memory.
    std::string saveBeside;
};

class NetworkService {
public:
    using TransferId = std::uint64_t;
    using Completion = std::function<void(TransferOutcome& outcome)>;

    // Made on first use from any thread (curl's global set-up happens when
    // the program loads, before any thread starts).
    static NetworkService& instance();
    // The service if it exists (never makes one).
    static NetworkService* peekInstance();
    // Stops the worker and forgets every transfer without handing it over;
    // the next use starts afresh. Only while no other thread uses the
    // network, never from a completion (tests, the player's end).
    static void shutdown();

    void setSettings(const NetworkSettings& settings);
    NetworkSettings getSettings() const;

    // Starts a GET of `url`; `completion` runs once when the outcome is
    // handed over, unless the transfer is cancelled first. With `refusal`
    // other than None the transfer fails with it without a connection (a
    // front's own checks, such as a storage path outside the writable folder).
    TransferId start(const std::string& url, Completion completion, TransferFailure refusal = {},
                     TransferOptions options = {});
    // A GET of `url` run on the calling thread, returning when it has ended
    // (within the settings' timeouts, or at once once every transfer is
    // abandoned), for a caller that must answer synchronously. Same address
    // rule, offline switch, libcurl options and size limit (of `kind`) as
    // start(), but no frame hands it over and no latency applies, so it may
    // be called from any thread but the main one (whose frame would stop that
    // long), a completion included. Nothing is recorded.
    TransferOutcome fetchNow(const std::string& url, ReplyKind kind = ReplyKind::AdReply);
    // Abandons a transfer: once this returns its completion does not start
    // (one already running on the worker finishes). Unknown ids are ignored.
    void cancel(TransferId id);

    // Abandons every transfer at once, as `cancel` does each (their partial
    // files go); a frame waiting for one stops waiting. Any thread (a
    // player stopped by a signal).
    void abandonAll();

    // The frame boundary; the director's frame-start hook calls it on the
    // main thread with the clock's time.
    void deliverDue(double now);

    // Transfers started and not yet handed over or cancelled.
    std::size_t pendingTransfers() const;
    // Connections attempted (transfers given to libcurl) since the service started.
    std::uint64_t connectionsStarted() const;
    bool isWorkerThread() const;
    // The most reply bytes held in memory by transfers under way at one time.
    std::size_t bufferedBytesPeak() const;
    // Waits until a transfer has finished and awaits its hand-over, at most
    // `limit`; true when one has (tests on a real-time clock).
    bool awaitFinished(std::chrono::milliseconds limit) const;

    // The trace events of the fronts: {"op":"start","url",...} when a
    // transfer starts, {"op":"end","url","outcome","status","bytes",...}
    // when its outcome is handed over ("outcome" is "success" or the error's name).
    static void recordStart(const std::string& kind, const std::string& url, Recorder::Fields extra = {});
    static void recordEnd(const std::string& kind, const std::string& url, NetworkError error, long httpStatus,
                          std::size_t bytes, Recorder::Fields extra = {});

    ~NetworkService();
    NetworkService(const NetworkService&) = delete;
    NetworkService& operator=(const NetworkService&) = delete;

private:
    struct Impl;
    NetworkService();
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
