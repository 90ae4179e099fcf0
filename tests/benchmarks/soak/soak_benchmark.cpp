// Runs the player's long visit (host/scripts/soak.txt) in-process once and
// reports, as counters, the peak memory of the run and how much the heap
// grows per round, from round 10 to the last: a child reading for an hour
// must not make the library grow. The online run plays it against the
// loopback server over tests/fixtures/ads/online, so the advertisement
// refreshes with a new icon about once a minute. That server's pool threads
// share this heap: each keeps an arena and a thread cache once it has served,
// so online the heap climbs until every one of them has (round 750 or so);
// GLIBC_TUNABLES=glibc.malloc.arena_max=1:glibc.malloc.tcache_count=0 leaves
// the library's own heap alone to measure. Takes Google Benchmark's
// flags (--benchmark_format=json|csv, --benchmark_filter=online, ...) and,
// after them, another script.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/recorder.h"
#include "host/player/player.h"

namespace {

std::string g_scriptPath = std::string(MEVI_SOURCE_DIR) + "/host/scripts/soak.txt";
bool g_failed = false;

void fail(benchmark::State& state, const std::string& why) {
    g_failed = true;
    state.SkipWithError(why.c_str());
}

// The heap and the live engine objects at the end of each round, from the
// player's "stats" events.
struct Rounds {
    // Room for every round up front, so the measurement does not grow the heap it measures.
    static constexpr std::size_t kMost = 100000;
    std::vector<long long> heap = std::vector<long long>(kMost + 1, -1);
    std::vector<long long> objects = std::vector<long long>(kMost + 1, -1);
    std::vector<long long> textures = std::vector<long long>(kMost + 1, -1);
    long long last = 0;

    void note(const engine::TraceEvent& e) {
        const long long round = e.integer("round");
        if (e.kind != "stats" || round < 1 || round > static_cast<long long>(kMost)) return;
        heap[static_cast<std::size_t>(round)] = e.integer("heap_bytes");
        objects[static_cast<std::size_t>(round)] = e.integer("live_objects");
        textures[static_cast<std::size_t>(round)] = e.integer("textures");
        last = std::max(last, round);
    }
};

void BM_Soak_LongVisit(benchmark::State& state, bool online) {
    std::ifstream file(g_scriptPath);
    if (!file) return fail(state, "cannot read " + g_scriptPath);
    std::stringstream text;
    text << file.rdbuf();
    player::Script script;
    std::string error;
    if (!player::parseScript(text.str(), script, error)) return fail(state, g_scriptPath + ": " + error);

    Rounds rounds;
    int result = 0;
    const int sink = engine::Recorder::instance().addSink([&](const engine::TraceEvent& e) { rounds.note(e); });
    for (auto _ : state) {
        player::Options options;
        options.until = 4700.0;
        if (online) {
            options.serve = std::string(MEVI_SOURCE_DIR) + "/tests/fixtures/ads/online";
            options.online = true;
        }
        std::ostringstream summary;
        result = player::run(options, script, summary);
    }
    engine::Recorder::instance().removeSink(sink);
    if (result != 0 || rounds.last < 20 || rounds.heap[10] < 0) {
        return fail(state, "the run ended with " + std::to_string(result) + " after " + std::to_string(rounds.last) +
                               " rounds");
    }

    const auto last = static_cast<std::size_t>(rounds.last);
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    using benchmark::Counter;
    const auto bytes = [](double value) { return Counter(value, Counter::kDefaults, Counter::kIs1024); };
    state.counters["rounds"] = static_cast<double>(rounds.last);
    state.counters["peak_memory"] = bytes(static_cast<double>(usage.ru_maxrss) * 1024.0);
    state.counters["heap_after_round_10"] = bytes(static_cast<double>(rounds.heap[10]));
    state.counters["heap_after_last_round"] = bytes(static_cast<double>(rounds.heap[last]));
    state.counters["heap_growth_per_round"] =
        static_cast<double>(rounds.heap[last] - rounds.heap[10]) / static_cast<double>(rounds.last - 10);
    state.counters["objects_after_round_10"] = static_cast<double>(rounds.objects[10]);
    state.counters["objects_after_last_round"] = static_cast<double>(rounds.objects[last]);
    state.counters["textures_after_round_10"] = static_cast<double>(rounds.textures[10]);
    state.counters["textures_after_last_round"] = static_cast<double>(rounds.textures[last]);
}
BENCHMARK_CAPTURE(BM_Soak_LongVisit, offline, false)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Soak_LongVisit, online, true)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // What the benchmark's flags leave: at most the script.
    if (argc > 2 || (argc == 2 && argv[1][0] == '-')) {
        std::fprintf(stderr, "usage: soak_benchmark [--benchmark_...] [SCRIPT]\n");
        benchmark::ReportUnrecognizedArguments(argc, argv);
        return 2;
    }
    if (argc == 2) g_scriptPath = argv[1];
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return g_failed ? 1 : 0;
}
