// Cost of one frame update (Director::mainLoop at 1/60 s) with actions running.
#include <benchmark/benchmark.h>

#include "engine/actions/actions.h"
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
