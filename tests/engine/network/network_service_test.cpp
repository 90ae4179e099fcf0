// Delivery on the virtual clock: an outcome comes at the first frame start at
// or after its start plus the latency, never in the frame start that began
// it, and the same run gives the same timeline however the machine runs.
#include "engine/network/network_service.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "engine/network/downloader.h"
#include "engine/network/http_client.h"
#include "network_fixture.h"

namespace network_testing {
namespace {

using Fault = host::LoopbackServer::Fault;

// Checks when the network service hands outcomes over and which limits it keeps, using real
// transfers against the fixture's loopback server. Most tests queue transfers through the HTTP
// client, the downloader or the service itself, step frames, and read what the completions noted.
// On the virtual clock a frame waits for a transfer that is due, while on the real-time clock it
// goes on without it. Immediate fetches need no frame, so their tests call them from a thread of
// their own or from inside a completion. Later tests hold replies open to control the order
// between server, worker and frame.
class NetworkServiceTest : public NetworkTest {
protected:
    // The network events so far as "time kind op url outcome bytes" lines.
    std::vector<std::string> networkTimeline() const {
        std::vector<std::string> lines;
        for (const auto& event : engine::Recorder::instance().events()) {
            // Other kinds of event are dropped, so the timeline compares network activity alone.
            if (event.kind != "http" && event.kind != "download" && event.kind != "webview") continue;
            char time[32];
            // Four decimals keep neighbouring frames apart (0.0000, 0.0167, 0.0333) while giving
            // text that can be compared exactly.
            std::snprintf(time, sizeof time, "%.4f", event.time);
            lines.push_back(std::string(time) + " " + event.kind + " " + event.str("op") + " " + event.str("url") +
                            " " + event.str("outcome") + " " + std::to_string(event.integer("bytes")));
        }
        return lines;
    }
};

TEST_F(NetworkServiceTest, TheLatencyPicksTheFrameThatHandsTheOutcomeOver) {
    // Each latency with the frame start (frames stepped after the start)
    // that must hand over a transfer started at time 0.
    struct Case {
        double latency;
        int frame;
    };
    serve("/a.json", "a");
    // Frame n starts at (n - 1) / 60 seconds. A latency of 0.5 falls exactly on frame 31 (30 /
    // 60), while 0.51 has just missed it and waits for frame 32 at about 0.5167.
    for (const Case c : {Case{0.0, 1}, Case{1.0 / 60.0, 2}, Case{0.5, 31}, Case{0.51, 32}}) {
        SCOPED_TRACE(c.latency);
        // A new director starts the clock at 0 again for each case; the fixture's pointer has to
        // be renewed with it.
        engine::Director::resetInstance();
        director = engine::Director::getInstance();
        changeSettings([&](engine::NetworkSettings& s) { s.latency = c.latency; });
        Notebook heard;
        engine::HttpClient::getInstance().send(
            {url("/a.json"), "t", [&](const engine::HttpResponse&) { heard.note(heardNow("success")); }});
        int frame = 0;
        // The cap ends the loop if nothing is ever delivered; the slowest case needs only 32
        // frames.
        while (heard.size() == 0 && frame < 100) {
            frames(1);
            ++frame;
        }
        EXPECT_EQ(frame, c.frame);
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_NEAR(heard.all()[0].time, (c.frame - 1) / 60.0, 1e-9);
    }
}

TEST_F(NetworkServiceTest, AFrameWaitsForATransferThatIsDueButStillRunning) {
    serve("/late.json", "late");
    server->setFault("/late.json", Fault::Late);
    Notebook heard;
    engine::HttpClient::getInstance().send(
        {url("/late.json"), "late", [&](const engine::HttpResponse& r) { heard.note(heardNow(r.data)); }});
    // The server answers late, so this one step has to block until the reply is in. The virtual
    // clock does not move meanwhile, which is why the noted time is still 0.
    frames(1);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard.all()[0].what, "late");
    EXPECT_DOUBLE_EQ(heard.all()[0].time, 0.0);
}

TEST_F(NetworkServiceTest, AnOutcomeStartedAtAFrameStartComesAtTheNextOne) {
    serve("/a.json", "a");
    serve("/b.json", "b");
    Notebook heard;
    engine::HttpClient& http = engine::HttpClient::getInstance();
    // The second request is sent from inside the first one's completion, during the frame start at
    // time 0. Even with its reply ready it must not join that same frame start, so it arrives at
    // 1/60.
    http.send({url("/a.json"), "a", [&](const engine::HttpResponse& first) {
                   heard.note(heardNow(first.data));
                   http.send({url("/b.json"), "b", [&](const engine::HttpResponse& second) {
                                  heard.note(heardNow(second.data));
                              }});
               }});
    frames(1);
    EXPECT_EQ(heard.size(), 1u);
    frames(1);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard.all()[1].what, "b");
    EXPECT_NEAR(heard.all()[1].time, 1.0 / 60.0, 1e-9);
}

TEST_F(NetworkServiceTest, TheSameRunGivesTheSameTimeline) {
    serve("/catalogue.json", "{\"ads\":[]}");
    serve("/picture.png", "png");
    server->setFault("/cut.png", Fault::CutShort);
    serve("/cut.png", "0123456789");
    auto runOnce = [&] {
        // Clearing the recorder and renewing the director make each run begin with no events and
        // at time 0; otherwise later runs would carry older lines and shifted times.
        engine::Recorder::instance().clear();
        engine::Director::resetInstance();
        director = engine::Director::getInstance();
        changeSettings([](engine::NetworkSettings& s) { s.latency = 0.25; });
        engine::Downloader downloader;
        // The pictures are requested from the catalogue's completion, so their start times depend
        // on when that completion was delivered. This is where a difference in machine speed would
        // show.
        downloader.setOnFileTaskSuccess([&](const engine::DownloadTask& task) {
            if (task.identifier == "catalogue") {
                downloader.createDownloadFileTask(url("/picture.png"), "internal/p.png", "picture");
                downloader.createDownloadFileTask(url("/cut.png"), "internal/cut.png", "cut");
            }
        });
        frames(3);
        downloader.createDownloadFileTask(url("/catalogue.json"), "internal/ZRVAds.json", "catalogue");
        engine::HttpClient::getInstance().send({url("/missing"), "impression", nullptr});
        // Sixty frames cover one second, enough for two latencies of 0.25 in a row: the catalogue
        // first, then the pictures it leads to.
        frames(60);
        return networkTimeline();
    };
    const std::vector<std::string> first = runOnce();
    // Four transfers (catalogue, missing, picture, cut) give a start and an end each, and the two
    // that fail are recorded as well.
    ASSERT_EQ(first.size(), 8u);
    for (int run = 0; run < 3; ++run) EXPECT_EQ(runOnce(), first);
}

TEST_F(NetworkServiceTest, OnARealTimeClockFramesDoNotWaitForTheNetwork) {
    server->setFault("/slow.json", Fault::Hang);
    changeSettings([](engine::NetworkSettings& s) { s.realTimeClock = true; });
    Notebook heard;
    engine::HttpClient::getInstance().send({url("/slow.json"), "slow", [&](const engine::HttpResponse& r) {
                                                heard.note(heardNow(r.succeed ? "ok" : "failed"));
                                            }});
    // These frames must return although the answer hangs; on the virtual clock the first would
    // wait for it. The transfer therefore still counts as pending afterwards.
    frames(5);
    EXPECT_EQ(heard.size(), 0u);
    EXPECT_EQ(network().pendingTransfers(), 1u);
    server->stop();  // the hanging answer ends; its outcome comes at a frame after it came
    // Frames run on until it comes, as a real-time host's would.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // The 20 seconds exceed the fixture's total timeout of 10, so a transfer ended by its timeout
    // would still be seen here. Whether it succeeded is left open; only its arrival on the worker
    // matters.
    while (heard.size() == 0 && std::chrono::steady_clock::now() < giveUp) {
        frames(1);
        std::this_thread::yield();
    }
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_TRUE(heard.all()[0].onWorker);
}

TEST_F(NetworkServiceTest, OfflineMakesNoConnection) {
    serve("/a.json", "a");
    changeSettings([](engine::NetworkSettings& s) { s.offline = true; });
    Notebook heard;
    engine::HttpClient::getInstance().send({url("/a.json"), "a", [&](const engine::HttpResponse& r) {
                                                heard.note(heardNow(engine::networkErrorName(r.error)));
                                            }});
    engine::Downloader downloader;
    downloader.setOnTaskError([&](const engine::DownloadTask&, const engine::TransferFailure& f) {
        heard.note(heardNow(engine::networkErrorName(f.error)));
    });
    downloader.createDownloadFileTask(url("/a.json"), "a.json", "a");
    // Being offline is reported like any other outcome, through the usual handlers at a frame
    // start, and for both the client and the downloader.
    frames(1);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard.all()[0].what, "offline");
    EXPECT_EQ(heard.all()[1].what, "offline");
    // Checked on both sides: the service opened no connection and the server saw no request.
    EXPECT_EQ(network().connectionsStarted(), 0u);
    EXPECT_EQ(server->requestCount(), 0u);
}

TEST_F(NetworkServiceTest, OnlyWebAddressesAreFetched) {
    serve("/a.json", "a");
    const std::string port = url("").substr(std::string("http://127.0.0.1").size());
    const std::vector<std::pair<std::string, bool>> cases = {
        {url("/a.json"), true},
        {"HTTP://127.0.0.1" + port + "/a.json", true},
        {"ftp://127.0.0.1" + port + "/a.json", false},
        {"file:///etc/passwd", false},
        {"/cross/v2/ads_request", false},
        {"", false},
        {"http://", false},
        {"http:///path", false},
        {"javascript:alert(1)", false},
        {"httpx://host", false},
        {"mevi://close", false},
        // An http scheme and some host, but nothing two readers would agree on.
        {"http://127.0.0.1" + port + "/a b.json", false},
        {"http://127.0.0.1" + port + "/a.json\r\nX-Injected: 1", false},
        {"http://127.0.0.1%2F" + port + "/a.json", false},
        {"http://127.0.0.1\\@evil.example" + port + "/a.json", false},
        {"http://127.0.0.1" + port + "x/a.json", false},
    };
    for (const auto& [address, fetchable] : cases) {
        SCOPED_TRACE(address);
        // The counter runs on over the whole test, so each case compares the difference. A refused
        // address must add 0, which means it is turned down before connecting.
        const std::uint64_t connections = network().connectionsStarted();
        std::string outcome;
        network().start(address, [&](engine::TransferOutcome& o) { outcome = engine::networkErrorName(o.error); });
        frames(1);
        EXPECT_EQ(outcome, fetchable ? "none" : "address");
        EXPECT_EQ(network().connectionsStarted() - connections, fetchable ? 1u : 0u);
    }
}

TEST_F(NetworkServiceTest, AnImmediateFetchKeepsTheServicesRules) {
    serve("/a.json", "{\"a\":1}");
    struct Case {
        const char* name;
        std::string address;
        // The body {"a":1} is 7 bytes long, so a limit of 4 rejects it and 1024 lets it through.
        // No kind is passed to the immediate fetch, and the ad reply limit is the one that
        // applies.
        std::size_t adReplyLimit;
        bool offline;
        const char* outcome;
        std::string body;
        std::uint64_t connections;
    };
    const Case cases[] = {
        {"answered", url("/a.json"), 1024, false, "none", "{\"a\":1}", 1},
        {"not found", url("/missing"), 1024, false, "http_error", "", 1},
        {"over the size limit", url("/a.json"), 4, false, "too_large", "", 1},
        {"offline", url("/a.json"), 1024, true, "offline", "", 0},
        {"no web address", url("/a b.json"), 1024, false, "address", "", 0},
        {"not http", "file:///etc/passwd", 1024, false, "address", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        changeSettings([&](engine::NetworkSettings& s) {
            s.replyLimits.adReply = c.adReplyLimit;
            s.offline = c.offline;
        });
        const std::uint64_t before = network().connectionsStarted();
        engine::TransferOutcome outcome;
        // No frame is stepped in this test, so the fetch has to finish by itself. Joining the
        // thread also makes its write to the outcome visible before the checks read it.
        std::thread([&] { outcome = network().fetchNow(c.address); }).join();
        EXPECT_STREQ(engine::networkErrorName(outcome.error), c.outcome);
        if (outcome.succeeded()) {
            EXPECT_EQ(outcome.body, c.body);
        }
        EXPECT_EQ(network().connectionsStarted() - before, c.connections);
    }
    // An immediate fetch must leave nothing behind in the queue, whether it succeeded or failed.
    EXPECT_EQ(network().pendingTransfers(), 0u);
}

TEST_F(NetworkServiceTest, AnImmediateFetchWaitsForNoFrame) {
    // Inside a completion, on the worker that every queued transfer needs,
    // and with a latency that would hold a queued one back for seconds.
    serve("/a.json", "a");
    serve("/b.json", "b");
    std::string fetched;
    network().start(url("/a.json"), [&](engine::TransferOutcome&) {
        // Set inside the completion so that the first transfer is not delayed by it. A queued
        // fetch would now need 300 frames, but only one is stepped.
        changeSettings([](engine::NetworkSettings& s) { s.latency = 5.0; });
        fetched = network().fetchNow(url("/b.json")).body;
    });
    frames(1);
    EXPECT_EQ(fetched, "b");
}

}  // namespace
}  // namespace network_testing

namespace network_testing {
namespace {

// The files left in a folder, below it.
std::vector<std::string> filesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // Folders are skipped, so an "internal" folder created for a download does not count as a
        // leftover file.
        if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
    }
    return names;
}

// An upper bound and not a pause: each wait ends as soon as its event happens.
constexpr std::chrono::seconds kPatience{10};

TEST_F(NetworkServiceTest, OnARealTimeClockAHeldReplyLetsFramesRunAndComesAtAFrameStart) {
    serve("/icon.png", "picture");
    server->setFault("/icon.png", Fault::Hold);
    changeSettings([](engine::NetworkSettings& s) { s.realTimeClock = true; });
    Notebook heard;
    engine::Downloader downloader;
    downloader.setOnFileTaskSuccess([&](const engine::DownloadTask& task) { heard.note(heardNow("success", task.identifier)); });
    downloader.createDownloadFileTask(url("/icon.png"), "adicon3.png", "icon");
    // Makes sure the request has reached the server, so the frames below really run with a
    // transfer under way.
    ASSERT_TRUE(server->awaitHeld(1, kPatience));

    frames(30);  // each returns while the reply is held
    EXPECT_EQ(heard.size(), 0u);
    EXPECT_FALSE(fs::exists(inWritable("adicon3.png")));

    server->release();
    // The transfer is now complete but not handed over, which separates the end of the network
    // work from the delivery.
    ASSERT_TRUE(network().awaitFinished(kPatience));
    EXPECT_EQ(heard.size(), 0u) << "outcomes wait for a frame start";
    // Read before the step, because the next frame starts at the time the clock shows now.
    const double frameStart = director->getTotalTime();
    frames(1);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_NEAR(heard.all()[0].time, frameStart, 1e-9);
    EXPECT_EQ(readText(inWritable("adicon3.png")), "picture");
}

TEST_F(NetworkServiceTest, AbandoningEveryTransferReleasesAWaitingFrameAndKeepsNoPartialFile) {
    serve("/icon.png", "picture");
    server->setFault("/icon.png", Fault::Hold);
    server->setFault("/endless.png", Fault::Endless);
    Notebook heard;
    engine::Downloader downloader;
    downloader.setOnFileTaskSuccess([&](const engine::DownloadTask& task) { heard.note(heardNow("success", task.identifier)); });
    downloader.setOnTaskError([&](const engine::DownloadTask& task, const engine::TransferFailure& failure) {
        heard.note(heardNow(engine::networkErrorName(failure.error), task.identifier));
    });
    downloader.createDownloadFileTask(url("/icon.png"), "adicon3.png", "held");
    downloader.createDownloadFileTask(url("/endless.png"), "internal/endless.png", "endless");
    // As a stop signal's watcher does, while the frame waits on the virtual clock.
    std::thread watcher([&] {
        // Waits until the server holds the first reply, so the transfers are abandoned while one
        // is under way and the main thread's frame depends on it.
        if (server->awaitHeld(1, kPatience)) network().abandonAll();
    });
    frames(1);
    watcher.join();
    // Two more frames give an abandoned transfer the chance to deliver by mistake; neither success
    // nor error may be noted.
    frames(2);
    EXPECT_EQ(heard.size(), 0u);
    EXPECT_EQ(network().pendingTransfers(), 0u);
    // Shut down before the folder is read, so the worker is no longer handling files when they are
    // listed.
    engine::NetworkService::shutdown();
    EXPECT_EQ(filesIn(writable), std::vector<std::string>{});
}

TEST_F(NetworkServiceTest, AbandoningEveryTransferEndsAnImmediateFetchUnderWay) {
    serve("/a.json", "{}");
    server->setFault("/a.json", Fault::Hold);
    engine::TransferOutcome outcome;
    // The fetch blocks its caller, so it gets its own thread and leaves this one free to abandon
    // it.
    std::thread fetcher([&] { outcome = network().fetchNow(url("/a.json")); });
    ASSERT_TRUE(server->awaitHeld(1, kPatience));
    network().abandonAll();
    fetcher.join();  // well before the reply or the timeouts
    // Released only after the join, so the held reply cannot be what ended the fetch.
    server->release();
    EXPECT_FALSE(outcome.succeeded());
}

TEST_F(NetworkServiceTest, AFrameWaitsForACompletionThatBlocksOnlyABoundedTime) {
    // The shortest timeouts: the frame waits those and the grace, about two seconds.
    changeSettings([](engine::NetworkSettings& s) {
        // Offline, the outcome is there without any network work, so the completion alone is what
        // keeps the frame waiting.
        s.offline = true;
        s.connectTimeoutMs = 1;
        s.totalTimeoutMs = 1;
    });
    std::promise<void> release;
    // Shared so that the completion can hold its own copy, which keeps the callable copyable.
    std::shared_future<void> released = release.get_future().share();
    // Atomic because the main thread reads it while the completion that set it is still running on
    // the worker.
    std::atomic<bool> ran{false};
    network().start(url("/a.json"), [&ran, released](engine::TransferOutcome&) {
        ran = true;
        released.wait();
    });
    frames(1);  // returns while the completion still blocks
    EXPECT_TRUE(ran);
    // Lets the completion return, so the worker is not left blocked when the fixture shuts the
    // service down.
    release.set_value();
}

TEST_F(NetworkServiceTest, EachKindOfReplyHasItsOwnLimit) {
    const std::string body(100, 'x');
    serve("/reply", body);
    const engine::ReplyKind kinds[] = {engine::ReplyKind::Picture, engine::ReplyKind::Catalogue,
                                       engine::ReplyKind::AdReply, engine::ReplyKind::WebPage};
    for (engine::ReplyKind tight : kinds) {
        SCOPED_TRACE(static_cast<int>(tight));
        changeSettings([&](engine::NetworkSettings& s) {
            // Back to the default limits first, so the kind tightened in the previous round is
            // loose again.
            s.replyLimits = engine::ReplyLimits();
            // One byte under the body: 99 against 100, the smallest excess that must be refused.
            if (tight == engine::ReplyKind::Picture) s.replyLimits.picture = body.size() - 1;
            if (tight == engine::ReplyKind::Catalogue) s.replyLimits.catalogue = body.size() - 1;
            if (tight == engine::ReplyKind::AdReply) s.replyLimits.adReply = body.size() - 1;
            if (tight == engine::ReplyKind::WebPage) s.replyLimits.webPage = body.size() - 1;
        });
        // Sized beforehand so each completion writes to its own slot; the index is captured by
        // value because the loop changes it.
        std::vector<std::string> outcomes(4);
        for (std::size_t i = 0; i < 4; ++i) {
            network().start(url("/reply"), [&outcomes, i](engine::TransferOutcome& outcome) {
                outcomes[i] = engine::networkErrorName(outcome.error);
            }, {}, engine::TransferOptions{kinds[i], std::string()});
        }
        frames(1);
        // In each round one kind fails and the other three pass, which shows that the limits do
        // not affect each other.
        for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(outcomes[i], kinds[i] == tight ? "too_large" : "none") << i;
    }
}

TEST_F(NetworkServiceTest, ManyOversizedBodiesAtOnceKeepMemoryWithinTheLimits) {
    // A catalogue's 25 pictures, each answering without end.
    server->setFault("", Fault::Endless);
    constexpr std::size_t kPictureLimit = 256 * 1024;
    constexpr std::size_t kReplyLimit = 64 * 1024;
    // Four replies of 64 KiB allow at most 256 KiB in memory, whereas all 25 held together could
    // reach 1600 KiB.
    constexpr std::size_t kHeldAtOnce = 4;
    changeSettings([&](engine::NetworkSettings& s) {
        s.replyLimits.picture = kPictureLimit;
        s.replyLimits.adReply = kReplyLimit;
        s.maxBufferedTransfers = kHeldAtOnce;
    });
    Notebook heard;
    engine::Downloader downloader;
    downloader.setOnTaskError([&](const engine::DownloadTask& task, const engine::TransferFailure& failure) {
        heard.note(heardNow(engine::networkErrorName(failure.error), task.identifier));
    });
    for (int i = 0; i < 25; ++i) {
        const std::string name = "internal/unit_icon_ads" + std::to_string(i) + "_ads.png";
        downloader.createDownloadFileTask(url("/p" + std::to_string(i) + ".png"), name, name);
        engine::HttpClient::getInstance().send({url("/r" + std::to_string(i)), "reply", [&](const engine::HttpResponse& r) {
                                                    heard.note(heardNow(engine::networkErrorName(r.error)));
                                                }});
    }
    frames(1);
    // 25 pictures and 25 replies, each noted once. One frame is enough because it waits for all
    // that are due, including those that had to queue for a buffer.
    ASSERT_EQ(heard.size(), 50u);
    for (const Heard& h : heard.all()) EXPECT_EQ(h.what, "too_large");
    // Pictures go to disk as they come; replies held in memory are capped in size and number.
    EXPECT_LE(network().bufferedBytesPeak(), kHeldAtOnce * kReplyLimit);
    // Rules out a peak of zero, which would meet the upper bound without any reply having been
    // counted.
    EXPECT_GT(network().bufferedBytesPeak(), 0u);
    // Pictures are written while they arrive, so each one refused for its size must also have its
    // partial file removed.
    EXPECT_EQ(filesIn(writable), std::vector<std::string>{});
}

}  // namespace
}  // namespace network_testing
