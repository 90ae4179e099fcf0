// What drawing a frame costs: story page 1 (read mode, 2 s in, its text
// panel up) and the main menu (after its opening, the title's stars flying)
// rendered offscreen with SDL's software renderer at 1024 x 768, against
// the 16.67 ms a frame has at 60 frames a second. "Render" is the drawing
// alone; "Frame" adds the frame's update, as the window does each frame.
// The first render of a scene (reading its pictures) is left out.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "core/custom_var.h"
#include "core/screen_directory.h"
#include "engine/base/log.h"
#include "engine/director/director.h"
#include "engine/platform/application.h"
#include "engine/platform/file_utils.h"
#include "engine/render/scene_renderer.h"
#include "engine/render/sdl/sdl_render_device.h"
#include "engine/scene/scene.h"
#include "host/java_standin/java_part_standin.h"
#include "launch/launch.h"
#include "navigation/scene_splash.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr double kFrameBudgetMs = 1000.0 / 60.0;

// The app launched as the player launches it, then the screen opened and run for a while.
void openScreen(const std::string& screen, double seconds) {
    engine::setLogEcho(false);
    engine::Director::resetInstance();
    engine::FileUtils::getInstance()->setAssetRoot(MEVI_GENERATED_ASSETS_DIR);
    host::JavaPartStandin::install();
    startApp();
    engine::Application::getInstance()->launch();
    for (int i = 0; i < SceneSplash::packCount; ++i) SceneSplash::loadAppPack(i);
    CustomVar::showNaration = true;
    CustomVar::playVoice = true;
    CustomVar::autoPlay = false;
    engine::Director* director = engine::Director::getInstance();
    director->replaceScene(ScreenDirectory::createScene(screen));
    director->mainLoop(0.0);
    for (double t = 0.0; t < seconds; t += kFrame) director->mainLoop(kFrame);
}

void measure(benchmark::State& state, const std::string& screen, double seconds, bool update) {
    openScreen(screen, seconds);
    engine::Director* director = engine::Director::getInstance();
    auto device = engine::SdlRenderDevice::createOffscreen(1024, 768);
    if (!device) {
        state.SkipWithError("no software renderer");
        return;
    }
    engine::SceneRenderer renderer(*device);
    renderer.render(director->getRunningScene(), director->getOpenGLView());
    for (auto _ : state) {
        if (update) director->mainLoop(kFrame);
        renderer.render(director->getRunningScene(), director->getOpenGLView());
    }
    // Seconds per frame times 60: 1.0 would take the whole frame.
    state.counters["share_of_frame"] = benchmark::Counter(static_cast<double>(state.iterations()) / 60.0,
                                                          benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["triangles"] = renderer.lastFrameStats().triangles;
    state.counters["draw_calls"] = renderer.lastFrameStats().drawCalls;
    state.SetLabel("of a " + std::to_string(kFrameBudgetMs).substr(0, 5) + " ms frame");
    engine::Director::resetInstance();
}

void BM_Render_Page1(benchmark::State& state) { measure(state, "SceneRead01", 2.0, false); }
void BM_Frame_Page1(benchmark::State& state) { measure(state, "SceneRead01", 2.0, true); }
void BM_Render_Menu(benchmark::State& state) { measure(state, "SceneMenu", 1.5, false); }
void BM_Frame_Menu(benchmark::State& state) { measure(state, "SceneMenu", 1.5, true); }

BENCHMARK(BM_Render_Page1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Frame_Page1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Render_Menu)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Frame_Menu)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
