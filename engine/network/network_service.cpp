#include "engine/network/network_service.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cerrno>
#include <cstring>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/base/log.h"
#include "engine/director/director.h"
#include "engine/network/web_address.h"

namespace engine {

namespace {

// curl's global set-up is not safe once threads run; a program (or the
// loaded library) does it while it loads.
const bool g_curlReady = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;

// A transfer that has not finished this long after its timeouts is ended by
// the frame that waits for it.
constexpr std::chrono::milliseconds kGrace{2000};
// Frame times are sums of frame intervals; a due time equal to a frame time
// must not slip to the next frame by a rounding.
constexpr double kTimeSlack = 1e-9;

std::mutex g_instanceMutex;
std::atomic<NetworkService*> g_instance{nullptr};
// Names of the temporary files that downloads are written to.
std::atomic<unsigned> g_nextPart{0};
// Ids stay unique across restarts of the service, so a downloader that
// outlived one cannot cancel a transfer of the next.
std::atomic<NetworkService::TransferId> g_nextId{1};

enum class State { Waiting, Running, Finished, Handing };

struct Transfer {
    NetworkService::TransferId id = 0;
    std::string url;
    NetworkService::Completion completion;
    NetworkSettings settings;
    std::size_t limit = 0;
    std::string savePath;  // the temporary file of a saved body; empty when held in memory
    double due = 0.0;
    std::uint64_t startBoundary = 0;
    std::chrono::steady_clock::time_point realDeadline;

    // Guarded by the service's mutex.
    State state = State::Waiting;
    bool cancelled = false;
    bool stopCurl = false;
    TransferOutcome outcome;

    // The worker's alone.
    CURL* easy = nullptr;
    std::string body;
    std::size_t received = 0;
    std::size_t held = 0;  // of `received`, in memory
    int file = -1;
    bool tooLarge = false;
    bool writeFailed = false;
    char errorText[CURL_ERROR_SIZE] = {};

    // Unless the completion moved it into place, a saved body goes with its transfer.
    ~Transfer() { discardFile(); }
    bool savesToFile() const { return !savePath.empty(); }
    // A body that will not be used leaves no partial file behind.
    void discardFile() {
        if (file >= 0) ::close(file);
        file = -1;
        if (!savePath.empty()) ::unlink(savePath.c_str());
    }
};

// Bytes held in memory by the transfers under way, and the most at one time
// (since the service started).
std::atomic<std::size_t> g_bufferedNow{0};
std::atomic<std::size_t> g_bufferedPeak{0};

bool openSaveFile(Transfer& transfer) {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(transfer.savePath).parent_path(), ec);
    transfer.file = ::open(transfer.savePath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (transfer.file < 0) {
        logWarning("NetworkService: cannot write \"%s\": %s", transfer.savePath.c_str(), std::strerror(errno));
        return false;
    }
    return true;
}

bool writeToFile(Transfer& transfer, const char* data, std::size_t bytes) {
    if (transfer.file < 0 && !openSaveFile(transfer)) return false;
    while (bytes > 0) {
        const ssize_t written = ::write(transfer.file, data, bytes);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            logWarning("NetworkService: cannot write \"%s\": %s", transfer.savePath.c_str(), std::strerror(errno));
            return false;
        }
        data += written;
        bytes -= static_cast<std::size_t>(written);
    }
    return true;
}

// The saved body whole on disk (an empty body makes an empty file).
bool closeSaveFile(Transfer& transfer) {
    if (transfer.file < 0 && !openSaveFile(transfer)) return false;
    const bool synced = ::fsync(transfer.file) == 0;
    const bool closed = ::close(transfer.file) == 0;
    transfer.file = -1;
    if (!synced || !closed) {
        logWarning("NetworkService: cannot write \"%s\": %s", transfer.savePath.c_str(), std::strerror(errno));
    }
    return synced && closed;
}

std::size_t writeBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    if (transfer->received + bytes > transfer->limit) {
        transfer->tooLarge = true;
        return 0;  // anything but `bytes` stops the transfer
    }
    transfer->received += bytes;
    if (transfer->savesToFile()) {
        if (writeToFile(*transfer, data, bytes)) return bytes;
        transfer->writeFailed = true;
        return 0;
    }
    transfer->body.append(data, bytes);
    transfer->held += bytes;
    const std::size_t now = g_bufferedNow.fetch_add(bytes) + bytes;
    std::size_t peak = g_bufferedPeak.load();
    while (now > peak && !g_bufferedPeak.compare_exchange_weak(peak, now)) {
    }
    return bytes;
}


TransferOutcome outcomeOf(Transfer& transfer, CURLcode code) {
    TransferOutcome outcome;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &outcome.httpStatus);
    outcome.bytes = transfer.received;
    if (transfer.savesToFile() && code == CURLE_OK && !closeSaveFile(transfer)) transfer.writeFailed = true;
    if (transfer.writeFailed) {
        outcome.error = NetworkError::WriteFailed;
        outcome.message = "the file could not be stored";
        return outcome;
    }
    if (code == CURLE_OK) {
        if (outcome.httpStatus < 200 || outcome.httpStatus > 299) {
            outcome.error = NetworkError::HttpStatus;
            outcome.message = "the server answered " + std::to_string(outcome.httpStatus);
        }
        outcome.body = std::move(transfer.body);
        if (transfer.savesToFile() && outcome.error == NetworkError::None) outcome.bodyFile = transfer.savePath;
        return outcome;
    }
    if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        outcome.error = NetworkError::TooLarge;
    } else {
        switch (code) {
            case CURLE_OPERATION_TIMEDOUT: outcome.error = NetworkError::Timeout; break;
            case CURLE_COULDNT_CONNECT:
            case CURLE_COULDNT_RESOLVE_HOST:
            case CURLE_COULDNT_RESOLVE_PROXY: outcome.error = NetworkError::ConnectFailed; break;
            case CURLE_PARTIAL_FILE: outcome.error = NetworkError::Truncated; break;
            case CURLE_UNSUPPORTED_PROTOCOL:
            case CURLE_URL_MALFORMAT: outcome.error = NetworkError::BadAddress; break;
            default: outcome.error = NetworkError::TransferFailed; break;
        }
    }
    outcome.message = transfer.errorText[0] ? transfer.errorText : curl_easy_strerror(code);
    return outcome;
}

TransferOutcome outcomeOf(const TransferFailure& failure) {
    TransferOutcome outcome;
    outcome.error = failure.error;
    outcome.httpStatus = failure.httpStatus;
    outcome.message = failure.message;
    return outcome;
}

// Why a transfer fails without a connection; None when it may connect.
TransferFailure refusalOf(const std::string& url, const NetworkSettings& settings) {
    if (settings.offline) return {NetworkError::Offline, 0, "the network is offline"};
    if (!web_address::isWebAddress(url)) return {NetworkError::BadAddress, 0, "not an http or https address"};
    if (!g_curlReady) return {NetworkError::TransferFailed, 0, "libcurl did not start"};
    return {};
}

}  // namespace

const char* networkErrorName(NetworkError error) {
    switch (error) {
        case NetworkError::None: return "none";
        case NetworkError::Offline: return "offline";
        case NetworkError::BadAddress: return "address";
        case NetworkError::BadTarget: return "target";
        case NetworkError::ConnectFailed: return "connect";
        case NetworkError::Timeout: return "timeout";
        case NetworkError::HttpStatus: return "http_error";
        case NetworkError::Truncated: return "truncated";
        case NetworkError::TooLarge: return "too_large";
        case NetworkError::WriteFailed: return "write";
        case NetworkError::TransferFailed: return "transfer";
    }
    return "?";
}

struct NetworkService::Impl {
    mutable std::mutex mutex;
    std::condition_variable changed;
    NetworkSettings settings;
    std::map<TransferId, std::shared_ptr<Transfer>> transfers;  // started, not yet handed over
    std::vector<std::shared_ptr<Transfer>> toAdd;               // for the worker to give to curl
    std::vector<std::shared_ptr<Transfer>> handOver;            // a frame's outcomes, for the worker
    bool handOverPending = false;
    std::uint64_t handOversDone = 0;
    std::uint64_t boundary = 0;
    bool stopping = false;
    CURLM* multi = nullptr;
    std::thread worker;
    std::atomic<std::thread::id> workerId{};
    std::atomic<std::uint64_t> connections{0};
    std::atomic<std::uint64_t> abandonments{0};  // how often abandonAll ran: immediate fetches stop

    // The worker's alone.
    std::vector<std::shared_ptr<Transfer>> active;
    std::deque<std::shared_ptr<Transfer>> queued;  // held-in-memory replies waiting for a place
    std::size_t bufferedRunning = 0;

    // Under the mutex.
    void ensureWorker() {
        if (worker.joinable() || stopping) return;
        multi = curl_multi_init();
        worker = std::thread([this] { run(); });
    }
    void wake() {
        if (multi) curl_multi_wakeup(multi);
    }

    void run();
    void admit(std::vector<std::shared_ptr<Transfer>>& adds);
    void addToCurl(const std::shared_ptr<Transfer>& transfer);
    void removeFromCurl(Transfer& transfer);
    void finish(Transfer& transfer, CURLcode code);
    void handOverBatch(std::vector<std::shared_ptr<Transfer>>& batch);
};

namespace {

// The one set of libcurl options of every transfer, queued or immediate.
void setTransferOptions(Transfer& t) {
    CURL* easy = t.easy;
    curl_easy_setopt(easy, CURLOPT_URL, t.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &t);
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "MeviKarsolan");
    // The machine's own addresses never go through a proxy.
    curl_easy_setopt(easy, CURLOPT_NOPROXY, "127.0.0.1,localhost,::1");
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, t.settings.connectTimeoutMs);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, t.settings.totalTimeoutMs);
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t.limit));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, writeBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t.errorText);
}

}  // namespace

void NetworkService::Impl::addToCurl(const std::shared_ptr<Transfer>& transfer) {
    CURL* easy = curl_easy_init();
    Transfer& t = *transfer;
    t.easy = easy;
    setTransferOptions(t);
    curl_multi_add_handle(multi, easy);
    active.push_back(transfer);
    if (!t.savesToFile()) ++bufferedRunning;
    connections.fetch_add(1);
}

void NetworkService::Impl::removeFromCurl(Transfer& transfer) {
    if (!transfer.easy) return;
    curl_multi_remove_handle(multi, transfer.easy);
    curl_easy_cleanup(transfer.easy);
    transfer.easy = nullptr;
    if (!transfer.savesToFile()) {
        --bufferedRunning;
        g_bufferedNow.fetch_sub(transfer.held);
        transfer.held = 0;
    }
}

// New transfers join the ones waiting; saved ones start at once, held ones
// while there is room, in the order they were started.
void NetworkService::Impl::admit(std::vector<std::shared_ptr<Transfer>>& adds) {
    for (auto& transfer : adds) queued.push_back(std::move(transfer));
    adds.clear();
    std::deque<std::shared_ptr<Transfer>> waiting;
    for (auto& transfer : queued) {
        bool drop = false;
        {
            std::lock_guard<std::mutex> lock(mutex);
            drop = transfer->cancelled || transfer->stopCurl;
        }
        if (drop) continue;
        const std::size_t room = std::max<std::size_t>(1, transfer->settings.maxBufferedTransfers);
        if (transfer->savesToFile() || bufferedRunning < room) {
            addToCurl(transfer);
        } else {
            waiting.push_back(std::move(transfer));
        }
    }
    queued.swap(waiting);
}

void NetworkService::Impl::finish(Transfer& transfer, CURLcode code) {
    TransferOutcome outcome = outcomeOf(transfer, code);
    removeFromCurl(transfer);
    if (!outcome.succeeded()) transfer.discardFile();
    std::lock_guard<std::mutex> lock(mutex);
    // A frame that gave up waiting has already ended it as a timeout.
    if (transfer.state == State::Running && !transfer.stopCurl) {
        transfer.outcome = std::move(outcome);
        transfer.state = State::Finished;
    }
    changed.notify_all();
}

void NetworkService::Impl::handOverBatch(std::vector<std::shared_ptr<Transfer>>& batch) {
    for (const std::shared_ptr<Transfer>& transfer : batch) {
        Completion completion;
        {
            std::lock_guard<std::mutex> lock(mutex);
            if (transfer->cancelled) continue;
            transfer->state = State::Handing;
            completion = std::move(transfer->completion);
        }
        if (completion) completion(transfer->outcome);
        std::lock_guard<std::mutex> lock(mutex);
        transfers.erase(transfer->id);
    }
}

void NetworkService::Impl::run() {
    workerId.store(std::this_thread::get_id());
    for (;;) {
        std::vector<std::shared_ptr<Transfer>> adds;
        std::vector<std::shared_ptr<Transfer>> batch;
        bool hasBatch = false;
        {
            std::lock_guard<std::mutex> lock(mutex);
            if (stopping) break;
            adds.swap(toAdd);
            if (handOverPending) {
                batch.swap(handOver);
                handOverPending = false;
                hasBatch = true;
            }
            // Cancelled, or ended by a frame that gave up waiting, before it got here.
            adds.erase(std::remove_if(adds.begin(), adds.end(),
                                      [](const auto& t) { return t->cancelled || t->stopCurl; }),
                       adds.end());
            for (const auto& transfer : adds) transfer->state = State::Running;
        }
        admit(adds);
        if (hasBatch) {
            handOverBatch(batch);
            std::lock_guard<std::mutex> lock(mutex);
            ++handOversDone;
            changed.notify_all();
            continue;  // pick up what the completions started
        }

        std::vector<std::shared_ptr<Transfer>> dropped;
        {
            std::lock_guard<std::mutex> lock(mutex);
            for (const auto& transfer : active) {
                if (transfer->cancelled || transfer->stopCurl) dropped.push_back(transfer);
            }
        }
        for (const auto& transfer : dropped) {
            removeFromCurl(*transfer);
            transfer->discardFile();
            active.erase(std::find(active.begin(), active.end(), transfer));
        }

        int running = 0;
        curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            auto it = std::find_if(active.begin(), active.end(),
                                   [&](const std::shared_ptr<Transfer>& t) { return t->easy == message->easy_handle; });
            if (it == active.end()) continue;
            std::shared_ptr<Transfer> transfer = *it;
            active.erase(it);
            finish(*transfer, message->data.result);
        }
        if (!queued.empty()) admit(adds);
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    for (const auto& transfer : active) removeFromCurl(*transfer);
    active.clear();
    queued.clear();
}

NetworkService& NetworkService::instance() {
    NetworkService* service = g_instance.load(std::memory_order_acquire);
    if (service) return *service;
    std::lock_guard<std::mutex> lock(g_instanceMutex);
    service = g_instance.load(std::memory_order_relaxed);
    if (!service) {
        service = new NetworkService();
        g_instance.store(service, std::memory_order_release);
        Director::setFrameStartHook([](double now) {
            if (NetworkService* running = NetworkService::peekInstance()) running->deliverDue(now);
        });
    }
    return *service;
}

NetworkService* NetworkService::peekInstance() { return g_instance.load(std::memory_order_acquire); }

void NetworkService::shutdown() {
    NetworkService* service = nullptr;
    {
        std::lock_guard<std::mutex> lock(g_instanceMutex);
        service = g_instance.exchange(nullptr);
    }
    delete service;
}

NetworkService::NetworkService() : impl_(std::make_unique<Impl>()) {
    g_bufferedPeak.store(g_bufferedNow.load());
    if (!g_curlReady) log("NetworkService: libcurl did not start; every transfer will fail");
}

NetworkService::~NetworkService() {
    {
        std::lock_guard<std::mutex> lock(impl_->mutex);
        impl_->stopping = true;
        impl_->wake();
        impl_->changed.notify_all();
    }
    if (impl_->worker.joinable()) impl_->worker.join();
    if (impl_->multi) curl_multi_cleanup(impl_->multi);
}

void NetworkService::setSettings(const NetworkSettings& settings) {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->settings = settings;
}

NetworkSettings NetworkService::getSettings() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->settings;
}

NetworkService::TransferId NetworkService::start(const std::string& url, Completion completion,
                                                 TransferFailure refusal, TransferOptions options) {
    auto transfer = std::make_shared<Transfer>();
    transfer->url = url;
    transfer->completion = std::move(completion);
    if (!options.saveBeside.empty()) {
        transfer->savePath = options.saveBeside + ".part-" + std::to_string(::getpid()) + "-" +
                             std::to_string(g_nextPart.fetch_add(1));
    }
    const double now = Recorder::instance().now();
    std::lock_guard<std::mutex> lock(impl_->mutex);
    Transfer& t = *transfer;
    t.id = g_nextId.fetch_add(1);
    t.settings = impl_->settings;
    t.limit = t.settings.replyLimits.of(options.kind);
    t.due = now + std::max(0.0, t.settings.latency);
    t.startBoundary = impl_->boundary;
    t.realDeadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(t.settings.totalTimeoutMs) +
                     std::chrono::milliseconds(t.settings.connectTimeoutMs) + kGrace;
    if (refusal.error == NetworkError::None) refusal = refusalOf(url, t.settings);
    if (refusal.error != NetworkError::None) {
        t.outcome = outcomeOf(refusal);
        t.state = State::Finished;
    } else {
        impl_->toAdd.push_back(transfer);
    }
    impl_->transfers[t.id] = transfer;
    impl_->ensureWorker();
    impl_->wake();
    return t.id;
}

namespace {

// Stops an immediate fetch once every transfer has been abandoned since it began.
struct AbandonWatch {
    const std::atomic<std::uint64_t>* abandonments;
    std::uint64_t atStart;
};

int stopWhenAbandoned(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto* watch = static_cast<const AbandonWatch*>(user);
    return watch->abandonments->load() != watch->atStart ? 1 : 0;
}

}  // namespace

TransferOutcome NetworkService::fetchNow(const std::string& url, ReplyKind kind) {
    Transfer t;
    t.url = url;
    t.settings = getSettings();
    t.limit = t.settings.replyLimits.of(kind);
    const AbandonWatch watch{&impl_->abandonments, impl_->abandonments.load()};
    const TransferFailure refusal = refusalOf(url, t.settings);
    if (refusal.error != NetworkError::None) return outcomeOf(refusal);
    t.easy = curl_easy_init();
    if (!t.easy) return outcomeOf({NetworkError::TransferFailed, 0, "libcurl could not make a transfer"});
    setTransferOptions(t);
    curl_easy_setopt(t.easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(t.easy, CURLOPT_XFERINFOFUNCTION, stopWhenAbandoned);
    curl_easy_setopt(t.easy, CURLOPT_XFERINFODATA, &watch);
    impl_->connections.fetch_add(1);
    const CURLcode code = curl_easy_perform(t.easy);
    TransferOutcome outcome = outcomeOf(t, code);
    curl_easy_cleanup(t.easy);
    g_bufferedNow.fetch_sub(t.held);
    return outcome;
}

void NetworkService::cancel(TransferId id) {
    std::shared_ptr<Transfer> dropped;  // let go of outside the lock: its completion may own anything
    std::lock_guard<std::mutex> lock(impl_->mutex);
    auto it = impl_->transfers.find(id);
    if (it == impl_->transfers.end()) return;
    Transfer& t = *it->second;
    t.cancelled = true;
    t.stopCurl = true;
    if (t.state != State::Handing) {
        dropped = it->second;
        impl_->transfers.erase(it);
    }
    impl_->wake();
    impl_->changed.notify_all();
}

void NetworkService::deliverDue(double now) {
    std::vector<std::shared_ptr<Transfer>> due;  // outlives the lock
    std::unique_lock<std::mutex> lock(impl_->mutex);
    const std::uint64_t boundary = ++impl_->boundary;
    if (impl_->transfers.empty()) return;
    const bool realTime = impl_->settings.realTimeClock;
    for (const auto& entry : impl_->transfers) {
        Transfer& t = *entry.second;
        if (t.cancelled || t.state == State::Handing || t.startBoundary >= boundary) continue;
        if (t.due > now + kTimeSlack) continue;
        if (realTime && t.state != State::Finished) continue;
        due.push_back(entry.second);
    }
    if (due.empty()) return;
    for (const auto& transfer : due) {
        Transfer& t = *transfer;
        while (t.state != State::Finished && !t.cancelled && !impl_->stopping) {
            if (impl_->changed.wait_until(lock, t.realDeadline) == std::cv_status::timeout &&
                t.state != State::Finished && !t.cancelled) {
                t.outcome = outcomeOf({NetworkError::Timeout, 0, "no answer within the timeout"});
                t.state = State::Finished;
                t.stopCurl = true;
                impl_->wake();
            }
        }
    }
    due.erase(std::remove_if(due.begin(), due.end(), [](const auto& t) { return t->cancelled; }), due.end());
    if (due.empty() || impl_->stopping) return;
    impl_->handOver = due;
    impl_->handOverPending = true;
    const std::uint64_t target = impl_->handOversDone + 1;
    impl_->wake();
    const NetworkSettings& settings = impl_->settings;
    const auto limit = std::chrono::milliseconds(settings.connectTimeoutMs + settings.totalTimeoutMs) + kGrace;
    if (!impl_->changed.wait_for(lock, limit, [&] { return impl_->handOversDone >= target || impl_->stopping; })) {
        log("NetworkService: the completions of this frame still run after %lld ms; the frame goes on",
            static_cast<long long>(limit.count()));
    }
}

void NetworkService::abandonAll() {
    std::vector<std::shared_ptr<Transfer>> dropped;  // let go of outside the lock
    impl_->abandonments.fetch_add(1);
    std::lock_guard<std::mutex> lock(impl_->mutex);
    for (auto it = impl_->transfers.begin(); it != impl_->transfers.end();) {
        Transfer& t = *it->second;
        t.cancelled = true;
        t.stopCurl = true;
        if (t.state == State::Handing) {
            ++it;
            continue;
        }
        dropped.push_back(it->second);
        it = impl_->transfers.erase(it);
    }
    impl_->wake();
    impl_->changed.notify_all();
}

std::size_t NetworkService::bufferedBytesPeak() const { return g_bufferedPeak.load(); }

bool NetworkService::awaitFinished(std::chrono::milliseconds limit) const {
    std::unique_lock<std::mutex> lock(impl_->mutex);
    return impl_->changed.wait_for(lock, limit, [&] {
        for (const auto& entry : impl_->transfers) {
            if (entry.second->state == State::Finished && !entry.second->cancelled) return true;
        }
        return false;
    });
}

std::size_t NetworkService::pendingTransfers() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->transfers.size();
}

std::uint64_t NetworkService::connectionsStarted() const { return impl_->connections.load(); }

bool NetworkService::isWorkerThread() const { return impl_->workerId.load() == std::this_thread::get_id(); }

void NetworkService::recordStart(const std::string& kind, const std::string& url, Recorder::Fields extra) {
    Recorder::Fields fields = {{"op", "start"}, {"url", url}};
    for (auto& field : extra) fields.push_back(std::move(field));
    Recorder::instance().record(kind, std::move(fields));
}

void NetworkService::recordEnd(const std::string& kind, const std::string& url, NetworkError error, long httpStatus,
                               std::size_t bytes, Recorder::Fields extra) {
    Recorder::Fields fields = {{"op", "end"},
                               {"url", url},
                               {"outcome", error == NetworkError::None ? "success" : networkErrorName(error)},
                               {"status", httpStatus},
                               {"bytes", static_cast<unsigned long long>(bytes)}};
    for (auto& field : extra) fields.push_back(std::move(field));
    Recorder::instance().record(kind, std::move(fields));
}

}  // namespace engine
