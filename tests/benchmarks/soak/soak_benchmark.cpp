// Runs the player's long visit (host/scripts/soak.txt) in-process and reports
// the peak memory of the run and how much the heap grows per round, from
// round 10 to the last: a child reading for an hour must not make the
// library grow. `--online` runs it against the loopback server over
// tests/fixtures/ads/online, so the advertisement refreshes with a new icon
// about once a minute.
#include <sys/resource.h>

#include <cstdio>
#include <fstream>
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/recorder.h"
#include "host/player/player.h"

int main(int argc, char** argv) {
    bool online = false;
    std::string scriptPath = std::string(MEVI_SOURCE_DIR) + "/host/scripts/soak.txt";
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--online") {
            online = true;
        } else {
            scriptPath = argv[i];
        }
    }
    std::ifstream file(scriptPath);
    if (!file) {
        std::fprintf(stderr, "soak_benchmark: cannot read %s\n", scriptPath.c_str());
        return 2;
    }
    std::stringstream text;
    text << file.rdbuf();
    player::Script script;
    std::string error;
    if (!player::parseScript(text.str(), script, error)) {
        std::fprintf(stderr, "soak_benchmark: %s: %s\n", scriptPath.c_str(), error.c_str());
        return 2;
    }

    // Room for every round up front, so the measurement does not grow the heap it measures.
    constexpr std::size_t kMostRounds = 100000;
    std::vector<long long> heapByRound(kMostRounds + 1, -1);
    std::vector<long long> objectsByRound(kMostRounds + 1, -1);
    std::vector<long long> texturesByRound(kMostRounds + 1, -1);
    long long lastRound = 0;
    const int sink = engine::Recorder::instance().addSink([&](const engine::TraceEvent& e) {
        const long long round = e.integer("round");
        if (e.kind != "stats" || round < 1 || round > static_cast<long long>(kMostRounds)) return;
        heapByRound[static_cast<std::size_t>(round)] = e.integer("heap_bytes");
        objectsByRound[static_cast<std::size_t>(round)] = e.integer("live_objects");
        texturesByRound[static_cast<std::size_t>(round)] = e.integer("textures");
        lastRound = std::max(lastRound, round);
    });
    player::Options options;
    options.until = 4700.0;
    if (online) {
        options.serve = std::string(MEVI_SOURCE_DIR) + "/tests/fixtures/ads/online";
        options.online = true;
    }
    std::ostringstream summary;
    const int result = player::run(options, script, summary);
    engine::Recorder::instance().removeSink(sink);
    if (result != 0 || lastRound < 20 || heapByRound[10] < 0) {
        std::fprintf(stderr, "soak_benchmark: the run ended with %d after %lld rounds\n", result, lastRound);
        return 1;
    }
    const auto last = static_cast<std::size_t>(lastRound);

    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    const double growthPerRound =
        static_cast<double>(heapByRound[last] - heapByRound[10]) / static_cast<double>(lastRound - 10);
    std::printf("rounds: %lld%s\n", lastRound, online ? " (online)" : "");
    std::printf("peak memory: %.1f MB\n", static_cast<double>(usage.ru_maxrss) / 1024.0);
    std::printf("heap in use after round 10: %lld bytes, after round %lld: %lld bytes\n", heapByRound[10], lastRound,
                heapByRound[last]);
    std::printf("heap growth per round (10 to %lld): %.1f bytes\n", lastRound, growthPerRound);
    std::printf("live engine objects after round 10: %lld, after round %lld: %lld\n", objectsByRound[10], lastRound,
                objectsByRound[last]);
    std::printf("textures after round 10: %lld, after round %lld: %lld\n", texturesByRound[10], lastRound,
                texturesByRound[last]);
    return 0;
}
