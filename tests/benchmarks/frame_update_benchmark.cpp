// Cost of one frame update (Director::mainLoop at 1/60 s) with actions running.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/actions/actions.h"
#include "engine/actions/easing.h"
#include "engine/base/log.h"
#include "engine/director/director.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"

namespace {

using namespace engine;

constexpr double kFrame = 1.0 / 60.0;

Scene* startScene() {
    setLogEcho(false);
    Director::resetInstance();
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    return scene;
}

void runFrames(benchmark::State& state, int nodes) {
    Director* director = Director::getInstance();
    director->mainLoop(kFrame);  // the first frame also releases the set-up's objects
    for (auto _ : state) director->mainLoop(kFrame);
    state.SetItemsProcessed(state.iterations() * nodes);
    Director::resetInstance();
}

// The same arithmetic as BM_FrameUpdate_EasedNodes on flat arrays: no scene
// graph, no objects, no look-ups. What the engine's frame costs beyond this
// is its own overhead: BM_FrameUpdate_EasedNodes reports the ratio as its
// counter "times_baseline" (to stay under 2). Registered first, so its runs
// are in when the engine's are reported.
void BM_FrameUpdate_FlatArrayBaseline(benchmark::State& state) {
    const std::size_t count = static_cast<std::size_t>(state.range(0));
    constexpr double kDuration = 1.0;
    constexpr double kRise = 50.0;
    std::vector<float> x(count), y(count);
    std::vector<double> startY(count), elapsed(count, 0.0);
    for (std::size_t i = 0; i < count; ++i) {
        x[i] = static_cast<float>(i % 1024);
        y[i] = static_cast<float>(i / 1024 * 50);
        startY[i] = y[i];
    }
    auto setProgress = [&](std::size_t i, double t) {
        const double p = (t == 0.0 || t == 1.0) ? t : easing::sineInOut(t);
        y[i] = static_cast<float>(startY[i] + kRise * p);
    };
    for (auto _ : state) {
        for (std::size_t i = 0; i < count; ++i) {
            double time = kFrame;
            for (;;) {
                elapsed[i] += time;
                if (elapsed[i] + kActionTimeEpsilon < kDuration) {
                    setProgress(i, std::clamp(elapsed[i] / kDuration, 0.0, 1.0));
                    break;
                }
                // A round ends: the rest of the frame starts the next from where the node is.
                time = elapsed[i] - kDuration;
                setProgress(i, 1.0);
                startY[i] = y[i];
                elapsed[i] = 0.0;
            }
        }
        benchmark::DoNotOptimize(y.data());
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(x.data());
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(count));
}
BENCHMARK(BM_FrameUpdate_FlatArrayBaseline)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Every node rises forever, one sine in-out move by (0, 50) a second.
void BM_FrameUpdate_EasedNodes(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Scene* scene = startScene();
    for (int i = 0; i < count; ++i) {
        Node* node = Node::create();
        node->setPosition(static_cast<float>(i % 1024), static_cast<float>(i / 1024 * 50));
        scene->addChild(node);
        node->runAction(RepeatForever::create(EaseSineInOut::create(MoveBy::create(1.0, {0, 50}))));
    }
    runFrames(state, count);
}
BENCHMARK(BM_FrameUpdate_EasedNodes)->Arg(10000)->Unit(benchmark::kMicrosecond);

// A story-page-sized scene: 40 pictures on a layer running typical tracks
// (sways, hops, fades with a put-back, a frame-less blink loop) and the
// layer's own timeline of calls.
void BM_FrameUpdate_PageScene(benchmark::State& state) {
    constexpr int kPictures = 40;
    Scene* scene = startScene();
    Layer* layer = Layer::create();
    scene->addChild(layer);
    int calls = 0;
    std::vector<FiniteTimeAction*> timeline;
    for (int i = 0; i < 20; ++i) {
        timeline.push_back(DelayTime::create(0.85));
        timeline.push_back(CallFunc::create([&calls] { ++calls; }));
    }
    layer->runAction(RepeatForever::create(Sequence::create(timeline)));
    for (int i = 0; i < kPictures; ++i) {
        Node* picture = Node::create();
        picture->setPosition(static_cast<float>(25 * i), 384.0f);
        layer->addChild(picture);
        switch (i % 4) {
            case 0:
                picture->runAction(RepeatForever::create(
                    Sequence::create({RotateBy::create(0.5, -7), RotateBy::create(0.5, 7)})));
                picture->runAction(RepeatForever::create(
                    Sequence::create({MoveBy::create(0.5, {-10, 8}), MoveBy::create(0.5, {10, -8})})));
                break;
            case 1:
                picture->runAction(RepeatForever::create(Sequence::create(
                    {EaseOut::create(MoveBy::create(1.0, {0, -300}), 0.4), DelayTime::create(0.5), FadeOut::create(0.3),
                     MoveBy::create(0.0, {0, 300}), EaseBackOut::create(FadeIn::create(0.4))})));
                break;
            case 2:
                picture->runAction(RepeatForever::create(Spawn::create(
                    {JumpBy::create(0.6, Vec2::ZERO, 20.0f, 1), ScaleTo::create(0.3, 1.1f)})));
                break;
            default:
                picture->runAction(RepeatForever::create(Sequence::create(
                    {FadeOut::create(0.5), FadeIn::create(0.25), DelayTime::create(0.5)})));
                break;
        }
    }
    runFrames(state, kPictures);
    benchmark::DoNotOptimize(calls);
}
BENCHMARK(BM_FrameUpdate_PageScene)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// Hands every run to the display that --benchmark_format chose (console,
// json or csv), with the engine's eased frame given its time over the
// fastest run of the flat-array baseline as the counter "times_baseline".
// The baseline's fastest run counts: on a shared machine the slower ones
// measure the neighbours. Run with --benchmark_repetitions=N for a steadier
// figure.
class BaselineRatioReporter : public benchmark::BenchmarkReporter {
public:
    explicit BaselineRatioReporter(benchmark::BenchmarkReporter& display) : display_(display) {}

    bool ReportContext(const Context& context) override { return display_.ReportContext(context); }

    void ReportRuns(const std::vector<Run>& runs) override {
        std::vector<Run> shown = runs;
        for (const Run& run : shown) {
            if (isMeasured(run, kBaseline)) {
                const double time = run.GetAdjustedRealTime();
                fastestBaseline_ = fastestBaseline_ > 0.0 ? std::min(fastestBaseline_, time) : time;
            }
        }
        // The baseline's own runs carry the counter too (1 for its fastest):
        // the CSV table takes its columns from the first runs it is given.
        for (Run& run : shown) {
            if ((isMeasured(run, kBaseline) || isMeasured(run, kEngine)) && fastestBaseline_ > 0.0) {
                run.counters["times_baseline"] = benchmark::Counter(run.GetAdjustedRealTime() / fastestBaseline_);
            }
        }
        display_.ReportRuns(shown);
    }

    void Finalize() override { display_.Finalize(); }

private:
    static constexpr const char* kBaseline = "BM_FrameUpdate_FlatArrayBaseline/10000";
    static constexpr const char* kEngine = "BM_FrameUpdate_EasedNodes/10000";

    static bool isMeasured(const Run& run, const char* name) {
        return run.run_type == Run::RT_Iteration && !run.error_occurred && run.benchmark_name() == name;
    }

    benchmark::BenchmarkReporter& display_;
    double fastestBaseline_ = 0.0;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    BaselineRatioReporter reporter(*benchmark::CreateDefaultDisplayReporter());
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
