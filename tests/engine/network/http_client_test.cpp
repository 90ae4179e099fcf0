// The HTTP client: the reply (or its failure) comes once to the callback, on
// the network worker; a request without a callback is still made and traced.
#include "engine/network/http_client.h"

#include <gtest/gtest.h>

#include <string>

#include "network_fixture.h"

namespace network_testing {
namespace {

using Fault = host::LoopbackServer::Fault;

// Sends requests to a loopback server and checks both the reply object and the recorded trace. The
// fixture's helper sends one GET, steps one frame and hands back a copy of the reply, so a table
// of addresses can be checked field by field. The second test passes no callback and reads the
// server's request count and the recorder's events instead. Files and faults must be in place
// before a request is sent, because its outcome is read after a single frame.
class HttpClientTest : public NetworkTest {
protected:
    // Sends one GET, steps a frame and returns the reply it got.
    engine::HttpResponse getOnce(const std::string& address) {
        engine::HttpResponse got;
        int calls = 0;
        bool onWorker = false;
        // The callback writes to locals by reference, so it has to run before this function
        // returns; the one frame stepped below is what delivers it.
        engine::HttpClient::getInstance().send({address, "tag", [&](const engine::HttpResponse& response) {
                                                    got = response;
                                                    onWorker = network().isWorkerThread();
                                                    ++calls;
                                                }});
        // Still zero here: send() must not call back from inside the call, only once a frame is
        // stepped.
        EXPECT_EQ(calls, 0);
        frames(1);
        EXPECT_EQ(calls, 1);
        EXPECT_TRUE(onWorker);
        return got;
    }
};

TEST_F(HttpClientTest, RepliesAndFailures) {
    serve("/json/index.json", "{\"country\":\"Indonesia\"}");
    serve("/cut.json", "0123456789");
    server->setFault("/cut.json", Fault::CutShort);
    server->setFault("/gone", Fault::NotFound);
    struct Case {
        std::string address;
        bool succeed;
        // Stays 0 when no HTTP status was received, as with a refused connection or an address
        // that is not fetched.
        long code;
        engine::NetworkError error;
        std::string data;
    };
    // A status of 200 is not enough to succeed: /cut.json gets its 200 but ends early, so the
    // reply fails and the bytes that did come are withheld. A 404 fails too, yet keeps its body.
    const std::vector<Case> cases = {
        {url("/json/"), true, 200, engine::NetworkError::None, "{\"country\":\"Indonesia\"}"},
        {url("/json/?fields=country"), true, 200, engine::NetworkError::None, "{\"country\":\"Indonesia\"}"},
        {url("/gone"), false, 404, engine::NetworkError::HttpStatus, "not found\n"},
        {url("/cut.json"), false, 200, engine::NetworkError::Truncated, ""},
        {url("/../../etc/passwd"), false, 404, engine::NetworkError::HttpStatus, "not found\n"},
        {server->refusingUrl() + "/json/", false, 0, engine::NetworkError::ConnectFailed, ""},
        {"mailto:someone@example.com", false, 0, engine::NetworkError::BadAddress, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        const engine::HttpResponse response = getOnce(c.address);
        EXPECT_EQ(response.url, c.address);
        EXPECT_EQ(response.tag, "tag");
        EXPECT_EQ(response.succeed, c.succeed);
        EXPECT_EQ(response.responseCode, c.code);
        EXPECT_EQ(response.error, c.error);
        EXPECT_EQ(response.data, c.data);
        // Error text is present exactly when the request failed.
        EXPECT_EQ(response.errorBuffer.empty(), c.succeed);
    }
}

TEST_F(HttpClientTest, ARequestWithoutCallbackIsMadeAndTraced) {
    serve("/cross/v2/ads_view/9/com.example/android", "");
    const std::string address = url("/cross/v2/ads_view/9/com.example/android");
    engine::HttpClient::getInstance().send({address, "", nullptr});
    frames(1);
    EXPECT_EQ(server->requestCount(), 1u);
    const auto events = engine::Recorder::instance().events("http");
    // Asserted rather than expected, since the lines below index both events.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].str("op"), "start");
    EXPECT_EQ(events[0].str("url"), address);
    EXPECT_EQ(events[1].str("op"), "end");
    EXPECT_EQ(events[1].str("outcome"), "success");
    EXPECT_EQ(events[1].integer("status"), 200);
    // The served file is empty, so zero bytes with status 200 still counts as a success.
    EXPECT_EQ(events[1].integer("bytes"), 0);
}

}  // namespace
}  // namespace network_testing
