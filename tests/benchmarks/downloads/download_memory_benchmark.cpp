// What a catalogue's worth of oversized downloads costs in memory: 25
// pictures and 25 ad replies at once, each answering without end, with the
// network's own reply limits. Reports the process's peak memory over the
// downloads and the most reply bytes the network held in memory at once.
#include <stdlib.h>
#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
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

// The peak resident memory so far, from the kernel's own count.
double peakMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    }
    return 0.0;
}

std::string makeFolder(const char* what) {
    std::string pattern = (std::filesystem::temp_directory_path() / (std::string("mevi-") + what + "-XXXXXX")).string();
    return mkdtemp(pattern.data()) ? pattern : std::string();
}

}  // namespace

int main() {
    engine::setLogEcho(false);
    const std::string served = makeFolder("bench-served");
    const std::string writable = makeFolder("bench-writable");
    if (served.empty() || writable.empty()) {
        std::fprintf(stderr, "download_memory_benchmark: no temporary folder\n");
        return 2;
    }
    host::LoopbackServer server(served);
    std::string error;
    if (!server.start(0, error)) {
        std::fprintf(stderr, "download_memory_benchmark: %s\n", error.c_str());
        return 2;
    }
    server.setFault("", host::LoopbackServer::Fault::Endless);
    engine::FileUtils::getInstance()->setWritablePath(writable);
    engine::Director* director = engine::Director::getInstance();
    engine::NetworkService& network = engine::NetworkService::instance();
    const engine::NetworkSettings settings = network.getSettings();

    const double before = peakMegabytes();
    const auto started = std::chrono::steady_clock::now();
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
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    std::printf("downloads: %d pictures (limit %.1f MiB) and %d ad replies (limit %.0f KiB) at once, %.2f s\n",
                kPictures, static_cast<double>(settings.replyLimits.picture) / (1024.0 * 1024.0), kPictures,
                static_cast<double>(settings.replyLimits.adReply) / 1024.0, seconds);
    std::printf("downloads' peak memory: %.1f MB above the %.1f MB before\n", peakMegabytes() - before, before);
    std::printf("reply bytes held in memory at once, at most: %.1f KiB (%zu replies of %.0f KiB allowed)\n",
                static_cast<double>(network.bufferedBytesPeak()) / 1024.0, settings.maxBufferedTransfers,
                static_cast<double>(settings.replyLimits.adReply) / 1024.0);

    engine::NetworkService::shutdown();
    server.stop();
    std::error_code ec;
    std::filesystem::remove_all(served, ec);
    std::filesystem::remove_all(writable, ec);
    return 0;
}
