#include "engine/network/downloader.h"

#include <cstdio>
#include <cstring>
#include <cerrno>
#include <mutex>
#include <set>

#include "engine/base/log.h"
#include "engine/network/network_service.h"
#include "engine/platform/file_utils.h"

namespace engine {

namespace {
constexpr const char* kTraceKind = TraceKind::kDownload;
}

// Shared with the tasks' completions, so a completion that outlives the
// downloader finds it released instead of freed.
struct Downloader::State {
    mutable std::mutex mutex;
    SuccessHandler onSuccess;
    ErrorHandler onError;
    bool released = false;
    std::set<NetworkService::TransferId> transfers;
};

Downloader::Downloader() : state_(std::make_shared<State>()) {}

Downloader::~Downloader() {
    std::set<NetworkService::TransferId> transfers;
    {
        std::lock_guard<std::mutex> lock(state_->mutex);
        state_->released = true;
        transfers.swap(state_->transfers);
    }
    if (NetworkService* service = NetworkService::peekInstance()) {
        for (NetworkService::TransferId id : transfers) service->cancel(id);
    }
}

void Downloader::setOnFileTaskSuccess(SuccessHandler handler) {
    std::lock_guard<std::mutex> lock(state_->mutex);
    state_->onSuccess = std::move(handler);
}

void Downloader::setOnTaskError(ErrorHandler handler) {
    std::lock_guard<std::mutex> lock(state_->mutex);
    state_->onError = std::move(handler);
}

std::size_t Downloader::pendingTasks() const {
    std::lock_guard<std::mutex> lock(state_->mutex);
    return state_->transfers.size();
}

std::shared_ptr<const DownloadTask> Downloader::createDownloadFileTask(const std::string& url,
                                                                       const std::string& storagePath,
                                                                       const std::string& identifier,
                                                                       ReplyKind kind) {
    auto task = std::make_shared<DownloadTask>(DownloadTask{identifier, url, storagePath});
    const std::string target = FileUtils::getInstance()->fullPathForWriting(storagePath);
    TransferFailure refusal;
    if (target.empty()) refusal = {NetworkError::BadTarget, 0, "the storage path leaves the writable folder"};

    const Recorder::Fields names = {{"id", identifier}, {"file", storagePath}};
    NetworkService::recordStart(kTraceKind, url, names);

    // The id is noted (under the state's lock) before the transfer can end,
    // and forgotten when it ends.
    auto id = std::make_shared<NetworkService::TransferId>(0);
    std::weak_ptr<State> weakState = state_;
    auto completion = [weakState, id, task, target, names](TransferOutcome& outcome) {
        std::shared_ptr<State> state = weakState.lock();
        if (!state) return;
        {
            std::lock_guard<std::mutex> lock(state->mutex);
            if (state->released) return;
            state->transfers.erase(*id);
        }
        TransferFailure failure{outcome.error, outcome.httpStatus, outcome.message};
        // The whole body lies beside the target already; it takes the target's place now.
        if (outcome.succeeded() && std::rename(outcome.bodyFile.c_str(), target.c_str()) != 0) {
            log("Downloader: cannot replace \"%s\": %s", target.c_str(), std::strerror(errno));
            failure = {NetworkError::WriteFailed, outcome.httpStatus, "the file could not be stored"};
        }
        NetworkService::recordEnd(kTraceKind, task->requestURL, failure.error, failure.httpStatus, outcome.bytes,
                                  names);
        if (failure.error != NetworkError::None) {
            log("Downloader: \"%s\" failed: %s", task->requestURL.c_str(), networkErrorName(failure.error));
        }
        // The handler in place now, unless a handler before this one released the downloader.
        SuccessHandler onSuccess;
        ErrorHandler onError;
        {
            std::lock_guard<std::mutex> lock(state->mutex);
            if (state->released) return;
            onSuccess = state->onSuccess;
            onError = state->onError;
        }
        if (failure.error == NetworkError::None) {
            if (onSuccess) onSuccess(*task);
        } else if (onError) {
            onError(*task, failure);
        }
    };

    NetworkService& service = NetworkService::instance();
    std::lock_guard<std::mutex> lock(state_->mutex);
    TransferOptions options;
    options.kind = kind;
    options.saveBeside = target;
    *id = service.start(url, std::move(completion), refusal, std::move(options));
    state_->transfers.insert(*id);
    return task;
}

}  // namespace engine
