#include "engine/network/http_client.h"

#include "engine/base/log.h"
#include "engine/network/network_service.h"

namespace engine {

namespace {
constexpr const char* kTraceKind = TraceKind::kHttp;
}

HttpClient& HttpClient::getInstance() {
    static HttpClient client;
    return client;
}

void HttpClient::send(HttpRequest request) {
    NetworkService::recordStart(kTraceKind, request.url);
    const std::string url = request.url;
    TransferOptions options;
    options.kind = request.kind;
    NetworkService::instance().start(url, [request = std::move(request)](TransferOutcome& outcome) {
        NetworkService::recordEnd(kTraceKind, request.url, outcome.error, outcome.httpStatus, outcome.body.size());
        if (!outcome.succeeded()) {
            log("HttpClient: \"%s\" failed: %s", request.url.c_str(), networkErrorName(outcome.error));
        }
        if (!request.callback) return;
        HttpResponse response;
        response.url = request.url;
        response.tag = request.tag;
        response.succeed = outcome.succeeded();
        response.responseCode = outcome.httpStatus;
        response.data = std::move(outcome.body);
        response.error = outcome.error;
        response.errorBuffer = std::move(outcome.message);
        request.callback(response);
    }, {}, options);
}

}  // namespace engine
