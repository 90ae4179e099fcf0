// The file downloader against the loopback server: every outcome ends once,
// through the handler in place, on the network worker, at a frame start;
// files are replaced whole or not at all.
#include "engine/network/downloader.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "network_fixture.h"

namespace network_testing {
namespace {

using engine::Downloader;
using engine::DownloadTask;
using engine::TransferFailure;
using Fault = host::LoopbackServer::Fault;

class DownloaderTest : public NetworkTest {
protected:
    // Notes every outcome of the downloader in `notebook`.
    void listen(Downloader& downloader, Notebook& into) {
        // The handlers keep a reference to the notebook, so it must live for as long as a task of
        // this downloader can still end. Setting them replaces the ones in place.
        downloader.setOnFileTaskSuccess(
            [this, &into](const DownloadTask& task) { into.note(heardNow("success", task.identifier)); });
        downloader.setOnTaskError([this, &into](const DownloadTask& task, const TransferFailure& failure) {
            into.note(heardNow(engine::networkErrorName(failure.error), task.identifier, failure.httpStatus));
        });
    }
    // The recorder keeps the events of earlier tasks too, so the last "end" is the one that
    // counts. Empty when no download has ended.
    std::string lastDownloadOutcome() const {
        std::string outcome;
        for (const auto& event : engine::Recorder::instance().events("download")) {
            if (event.str("op") == "end") outcome = event.str("outcome");
        }
        return outcome;
    }
};

TEST_F(DownloaderTest, EachOutcomeEndsTheTaskOnceThroughItsHandler) {
    const std::string oldText = "the picture of an earlier run";
    const std::string newText = "{\"ads\":[{\"id_unit\":7,\"name_unit\":\"icon_ads1\"}]}";
    // A plain comparison of path beginnings would take this folder for a part of the writable one.
    const std::string elsewhere = writable + "-elsewhere";  // shares the writable folder's name as a prefix
    // The status is 0 when no HTTP reply was received and 200 when the reply began well but the
    // task failed afterwards, as with a truncated body, too large a reply or a file that cannot be
    // written.
    struct Case {
        std::string name;
        std::function<std::string()> arrange;  // readies the server, gives the address
        std::string target;                    // storage path; relative ones are in the writable folder
        bool oldFile;                          // an older file is at the target first
        std::string outcome;                   // "success" or the error's name
        long status;
        std::string fileAfter;                 // "" when no file may be there
    };
    // The failing cases with an older file expect its text unchanged, and those without one expect
    // no file, so together they show that a failure never touches the target.
    const std::vector<Case> cases = {
        {"success into a folder made for it", [&] { serve("/c.json", newText); return url("/c.json"); },
         "internal/ZRVAds.json", false, "success", 0, newText},
        {"absolute target inside the writable folder", [&] { serve("/c.json", newText); return url("/c.json"); },
         inWritable("ad.json"), false, "success", 0, newText},
        {"a newer file replaces the old one", [&] { serve("/c.json", newText); return url("/c.json"); },
         "internal/unit_icon_ads1_ads.png", true, "success", 0, newText},
        {"404", [&] { return url("/missing.json"); }, "ad.json", false, "http_error", 404, ""},
        {"404 keeps the old file", [&] { return url("/missing.json"); }, "ad.json", true, "http_error", 404, oldText},
        {"timeout",
         [&] {
             server->setFault("/slow.json", Fault::Hang);
             // Short, so that the hanging answer ends quickly as a timeout.
             changeSettings([](engine::NetworkSettings& s) { s.totalTimeoutMs = 300; });
             return url("/slow.json");
         },
         "ad.json", true, "timeout", 0, oldText},
        {"truncated body keeps the old file",
         [&] {
             serve("/c.json", newText);
             server->setFault("/c.json", Fault::CutShort);
             return url("/c.json");
         },
         "ad.json", true, "truncated", 200, oldText},
        {"connection refused", [&] { return server->refusingUrl() + "/c.json"; }, "ad.json", false, "connect", 0, ""},
        {"reply over the size limit",
         [&] {
             serve("/big.json", std::string(64, 'x'));
             // 64 bytes are served against a limit of 8. The picture limit applies to this task
             // although its file is named .json.
             changeSettings([](engine::NetworkSettings& s) { s.replyLimits.picture = 8; });
             return url("/big.json");
         },
         "ad.json", true, "too_large", 200, oldText},
        {"target folder blocked by a file",
         [&] {
             serve("/c.json", newText);
             // A regular file takes the place of the folder the target needs, so the reply arrives
             // but cannot be stored.
             writeText(inWritable("blocker"), "a file where a folder should be");
             return url("/c.json");
         },
         "blocker/ad.json", false, "write", 200, ""},
        {"ftp address", [&] { return std::string("ftp://127.0.0.1/c.json"); }, "ad.json", false, "address", 0, ""},
        {"file address", [&] { return std::string("file:///etc/hostname"); }, "ad.json", false, "address", 0, ""},
        {"empty server base", [&] { return std::string("/cross/v2/ads_request/p/android"); }, "ad.json", false,
         "address", 0, ""},
        {"target climbing out of the writable folder",
         [&] { serve("/c.json", newText); return url("/c.json"); }, "../escaped.json", false, "target", 0, ""},
        {"absolute target beside the writable folder",
         [&] { serve("/c.json", newText); return url("/c.json"); }, elsewhere + "/c.json", false, "target", 0, ""},
        {"offline",
         [&] {
             // The file could be served, so the expected failure comes from the offline setting
             // and not from the server.
             serve("/c.json", newText);
             changeSettings([](engine::NetworkSettings& s) { s.offline = true; });
             return url("/c.json");
         },
         "ad.json", true, "offline", 0, oldText},
    };

    // Taken before the first case changes anything; each case starts from this copy, so a short
    // timeout or small limit does not reach the next one.
    const engine::NetworkSettings defaults = network().getSettings();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server->clearFaults();
        network().setSettings(defaults);
        // Files left by the case before would falsify both the check of the target and the search
        // for half-written files.
        fs::remove_all(writable);
        fs::create_directories(writable);
        // Resolved here only for the test's own checks; the downloader is given the path as the
        // case states it and has to resolve it itself.
        const std::string target = fs::path(c.target).is_absolute() ? c.target : inWritable(c.target);
        if (c.oldFile) writeText(target, oldText);
        const std::size_t requestsBefore = server->requestCount();

        Notebook heard;
        Downloader downloader;
        listen(downloader, heard);
        // Runs after the reset above, which would otherwise wipe out the faults and settings it
        // makes.
        const std::string address = c.arrange();
        downloader.createDownloadFileTask(address, c.target, c.name);
        // Holds for refused addresses and targets too: they are known to be bad at once, yet the
        // handler has to wait for a frame.
        EXPECT_EQ(heard.size(), 0u) << "a handler ran inside the call that started its task";
        frames(1);

        const std::vector<Heard> all = heard.all();
        // Fatal, because the lines below read the first entry.
        ASSERT_EQ(all.size(), 1u);
        EXPECT_EQ(all[0].what, c.outcome);
        EXPECT_EQ(all[0].identifier, c.name);
        EXPECT_EQ(all[0].status, c.status);
        EXPECT_TRUE(all[0].onWorker) << "handlers run on the network worker";
        EXPECT_EQ(lastDownloadOutcome(), c.outcome);
        // A missing file counts as empty text, which is how a case states that none may be there.
        EXPECT_EQ(fs::exists(target) ? readText(target) : std::string(), c.fileAfter);
        // No half-written file is left beside the target.
        for (const auto& entry : fs::recursive_directory_iterator(writable)) {
            const std::string name = entry.path().filename().string();
            EXPECT_TRUE(name.find(".tmp") == std::string::npos && name.find(".part-") == std::string::npos)
                << entry.path();
        }
        // These three are decided from the address, the target path or the settings alone, so the
        // server's count must not have moved.
        if (c.outcome == "address" || c.outcome == "target" || c.outcome == "offline") {
            EXPECT_EQ(server->requestCount(), requestsBefore) << "refused before any connection";
        }
        // Further frames give a wrongly repeated ending the chance to show.
        frames(3);
        EXPECT_EQ(heard.size(), 1u) << "a task ends once";
        EXPECT_EQ(downloader.pendingTasks(), 0u);
    }
    // Both places lie outside the writable folder, so the search inside it would not have noticed
    // a file written there.
    EXPECT_FALSE(fs::exists(fs::path(writable).parent_path() / "escaped.json"));
    EXPECT_FALSE(fs::exists(elsewhere));
}

// The first handler swaps itself for another and then starts a task. Its own run has to finish
// undisturbed, and the new task has to reach the new handler.
TEST_F(DownloaderTest, AHandlerReplacedFromInsideItselfServesTheNextTask) {
    serve("/a.json", "a");
    serve("/b.json", "b");
    Downloader downloader;
    std::vector<std::string> order;  // written on the worker, read after the frames
    std::mutex orderMutex;
    auto noteAs = [&](const std::string& who) {
        std::lock_guard<std::mutex> lock(orderMutex);
        order.push_back(who);
    };
    downloader.setOnFileTaskSuccess([&](const DownloadTask& task) {
        noteAs("first:" + task.identifier);
        downloader.setOnFileTaskSuccess([&](const DownloadTask& next) { noteAs("second:" + next.identifier); });
        // Runs after the handler was replaced and still uses what that handler captured, so the
        // downloader must keep a running handler alive until it returns.
        downloader.createDownloadFileTask(url("/b.json"), "b.json", "b");
    });
    downloader.createDownloadFileTask(url("/a.json"), "a.json", "a");
    // The second task is started while the first one's ending is handled, so it needs a later
    // frame to end in.
    frames(1);
    frames(1);
    frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"first:a", "second:b"}));
    EXPECT_EQ(readText(inWritable("b.json")), "b");
}

TEST_F(DownloaderTest, ADownloaderReleasedInsideItsOwnHandlerHearsNothingMore) {
    // As a client with download slots does: the handler of the slot's
    // downloader replaces that downloader and starts the next download in it.
    serve("/catalogue.json", "{}");
    serve("/picture.png", "png");
    std::unique_ptr<Downloader> slot = std::make_unique<Downloader>();
    Notebook heard;
    slot->setOnFileTaskSuccess([&](const DownloadTask& task) {
        heard.note(heardNow("success", task.identifier));
        // The old downloader is destroyed while its handler is still on the stack. Its other task,
        // "second", is abandoned with it.
        slot = std::make_unique<Downloader>();  // releases the downloader whose handler runs
        listen(*slot, heard);
        slot->createDownloadFileTask(url("/picture.png"), "internal/unit_icon_ads1_ads.png", "picture");
    });
    // Belongs to the first downloader only. It would be called for the missing file if the
    // abandoned task still ended, and the notebook would then hold three entries.
    slot->setOnTaskError([&](const DownloadTask& task, const TransferFailure&) {
        heard.note(heardNow("abandoned task heard", task.identifier));
    });
    slot->createDownloadFileTask(url("/catalogue.json"), "internal/ZRVAds.json", "catalogue");
    slot->createDownloadFileTask(url("/missing.json"), "internal/second.json", "second");  // same frame, after it
    frames(1);
    frames(1);
    frames(2);

    const std::vector<Heard> all = heard.all();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].identifier, "catalogue");
    EXPECT_EQ(all[1].identifier, "picture");
    EXPECT_EQ(all[1].what, "success");
    EXPECT_EQ(readText(inWritable("internal/unit_icon_ads1_ads.png")), "png");
    // The abandoned transfer was removed as well, not merely silenced.
    EXPECT_EQ(network().pendingTransfers(), 0u);
}

// One task that could succeed, one whose answer hangs and one with a refused address; none of them
// may report after their downloader is gone.
TEST_F(DownloaderTest, ReleasingADownloaderAbandonsItsTasks) {
    serve("/a.json", "a");
    server->setFault("/slow.json", Fault::Hang);
    Notebook heard;
    {
        Downloader downloader;
        listen(downloader, heard);
        downloader.createDownloadFileTask(url("/a.json"), "a.json", "a");
        downloader.createDownloadFileTask(url("/slow.json"), "slow.json", "slow");
        downloader.createDownloadFileTask("ftp://nowhere/x", "x.json", "refused");
        // The refused task counts as pending as well, since its error is not delivered before a
        // frame.
        EXPECT_EQ(downloader.pendingTasks(), 3u);
    }
    EXPECT_EQ(network().pendingTransfers(), 0u);
    frames(3);  // nothing is due, so no frame waits for the hanging answer
    EXPECT_EQ(heard.size(), 0u);
    // The server had this file ready, yet an abandoned task must not leave it on disk.
    EXPECT_FALSE(fs::exists(inWritable("a.json")));
}

// The tasks run side by side, but their endings are delivered in the order of creation, and a
// single frame delivers all ten.
TEST_F(DownloaderTest, TenDownloadsAtOnceEndInTheOrderTheyStarted) {
    Downloader downloader;
    Notebook heard;
    listen(downloader, heard);
    for (int i = 0; i < 10; ++i) {
        const std::string name = "unit_" + std::to_string(i) + "_ads.png";
        // Each file has its own content, so the check below would notice a reply stored under
        // another task's name.
        serve("/" + name, "picture " + std::to_string(i));
        downloader.createDownloadFileTask(url("/" + name), "internal/" + name, name);
    }
    frames(1);
    const std::vector<Heard> all = heard.all();
    ASSERT_EQ(all.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        const std::string name = "unit_" + std::to_string(i) + "_ads.png";
        EXPECT_EQ(all[static_cast<std::size_t>(i)].identifier, name);
        EXPECT_EQ(all[static_cast<std::size_t>(i)].what, "success");
        EXPECT_EQ(readText(inWritable("internal/" + name)), "picture " + std::to_string(i));
    }
    // One connection per download: none was repeated and none was shared.
    EXPECT_EQ(network().connectionsStarted(), 10u);
}

}  // namespace
}  // namespace network_testing
