// HttpClient: GET requests whose reply comes back to a callback.
//
// A request is an address, a tag for the caller and an optional callback.
// The callback gets the reply once, when the outcome is handed over (see
// network_service.h), never inside `send`; without a callback the reply is
// dropped (impression requests). A reply that is not 2xx is no success: its
// status and body are still given.
//
// Threads: `send` may be called from any thread. The callback runs on the
// network worker thread, never on the main thread; it must post anything
// that touches nodes to the main thread's queue and must not wait for the
// main thread.
//
// Trace: "http" events {"op":"start","url"} and
// {"op":"end","url","outcome","status","bytes"}.
#pragma once

#include <functional>
#include <string>

#include "engine/network/network_error.h"
#include "engine/network/network_settings.h"

namespace engine {

struct HttpResponse {
    std::string url;
    std::string tag;
    bool succeed = false;       // a 2xx answer came whole
    long responseCode = 0;      // 0 when no answer came
    std::string data;           // the body, also of a non-2xx answer
    NetworkError error = NetworkError::None;
    std::string errorBuffer;    // for people
};

struct HttpRequest {
    std::string url;
    std::string tag;
    std::function<void(const HttpResponse& response)> callback;  // may be empty
    ReplyKind kind = ReplyKind::AdReply;                        // the reply's size limit
};

class HttpClient {
public:
    static HttpClient& getInstance();
    void send(HttpRequest request);

private:
    HttpClient() = default;
};

}  // namespace engine
