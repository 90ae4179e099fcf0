// What a catalogue's worth of oversized downloads costs in memory: 25
// pictures and 25 ad replies at once, each answering without end, with the
// network's own reply limits. Reports the process's peak memory over the
// downloads and the most reply bytes the network held in memory at once, as
// counters; takes Google Benchmark's flags (--benchmark_format=json, ...).
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <atomic>
#include <filesystem>
#include <string>

#include "engine/base/log.h"
#include "engine/director/director.h"
#include "engine/network/downloader.h"
#include "engine/network/http_client.h"
#include "engine/network/network_service.h"
#include "engine/platform/file_utils.h"
#include "host/test_server/loopback_server.h"

namespace {

constexpr int kPictures = 25;

// The peak resident memory so far, read as the soak benchmark reads it.
double peakMegabytes() {
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

std::string makeFolder(const char* what) {
    std::string pattern = (std::filesystem::temp_directory_path() / (std::string("mevi-") + what + "-XXXXXX")).string();
    return mkdtemp(pattern.data()) ? pattern : std::string();
}

void BM_Downloads_OversizedAtOnce(benchmark::State& state) {
    engine::setLogEcho(false);
    const std::string served = makeFolder("bench-served");
    const std::string writable = makeFolder("bench-writable");
    if (served.empty() || writable.empty()) return state.SkipWithError("no temporary folder");
    host::LoopbackServer server(served);
    std::string error;
    if (!server.start(0, error)) return state.SkipWithError(error.c_str());
    server.setFault("", host::LoopbackServer::Fault::Endless);
    engine::FileUtils::getInstance()->setWritablePath(writable);
    engine::Director* director = engine::Director::getInstance();
    engine::NetworkService& network = engine::NetworkService::instance();
    const engine::NetworkSettings settings = network.getSettings();

    const double before = peakMegabytes();
    for (auto _ : state) {
        std::atomic<int> ended{0};  // counted on the network worker
        engine::Downloader downloader;
        downloader.setOnFileTaskSuccess([&](const engine::DownloadTask&) { ++ended; });
        downloader.setOnTaskError([&](const engine::DownloadTask&, const engine::TransferFailure&) { ++ended; });
        for (int i = 0; i < kPictures; ++i) {
            const std::string name = "internal/unit_icon_ads" + std::to_string(i) + "_ads.png";
            downloader.createDownloadFileTask(server.baseUrl() + "/p" + std::to_string(i) + ".png", name, name);
            engine::HttpClient::getInstance().send(
                {server.baseUrl() + "/r" + std::to_string(i), "reply", [&](const engine::HttpResponse&) { ++ended; }});
        }
        // On the virtual clock the first frame waits until every transfer has ended.
        while (ended < 2 * kPictures) director->mainLoop(1.0 / 60.0);
    }
    using benchmark::Counter;
    const auto mebibytes = [](double value) {
        return Counter(value * 1024.0 * 1024.0, Counter::kDefaults, Counter::kIs1024);
    };
    state.counters["pictures"] = kPictures;
    state.counters["ad_replies"] = kPictures;
    state.counters["picture_limit"] = mebibytes(static_cast<double>(settings.replyLimits.picture) / (1024.0 * 1024.0));
    state.counters["ad_reply_limit"] = mebibytes(static_cast<double>(settings.replyLimits.adReply) / (1024.0 * 1024.0));
    state.counters["memory_before"] = mebibytes(before);
    state.counters["peak_memory_growth"] = mebibytes(peakMegabytes() - before);
    state.counters["most_reply_bytes_held"] =
        Counter(static_cast<double>(network.bufferedBytesPeak()), Counter::kDefaults, Counter::kIs1024);
    state.counters["replies_received_at_once"] = static_cast<double>(settings.maxBufferedTransfers);

    engine::NetworkService::shutdown();
    server.stop();
    std::error_code ec;
    std::filesystem::remove_all(served, ec);
    std::filesystem::remove_all(writable, ec);
}
BENCHMARK(BM_Downloads_OversizedAtOnce)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
