// What drawing a frame costs: story page 1 (read mode, 2 s in, its text
// panel up), the main menu (after its opening, the title's stars flying) and
// the web-store page (its page laid out from the fixture server) rendered
// offscreen with SDL's software renderer at 1024 x 768, against the
// 16.67 ms a frame has at 60 frames a second. "Render" is the drawing
// alone; "Frame" adds the frame's update, as the window does each frame.
// The first render of a scene (reading its pictures) is left out. "Layout"
// is what laying out a hostile page costs once, on the layout thread; "Show"
// is what showing it in a web view on a real-time clock costs the main
// thread: the longest of the frames from the page's fetch to its hand-over.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "core/app_config.h"
#include "core/app_lifecycle.h"
#include "core/custom_var.h"
#include "core/screen_directory.h"
#include "engine/base/log.h"
#include "engine/director/director.h"
#include "engine/network/network_service.h"
#include "engine/network/web_page_layout.h"
#include "engine/network/web_view.h"
#include "engine/platform/application.h"
#include "engine/platform/file_utils.h"
#include "engine/render/scene_renderer.h"
#include "engine/render/sdl/sdl_render_device.h"
#include "engine/render/web/litehtml_page_layout.h"
#include "engine/scene/scene.h"
#include "host/java_standin/java_part_standin.h"
#include "launch/launch.h"
#include "host/test_server/loopback_server.h"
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

// The web pages served from a folder (the fixture pages by default) as the
// web store's server, laid out as in the player.
class WebPages {
public:
    explicit WebPages(const std::string& folder = std::string(MEVI_SOURCE_DIR) + "/tests/fixtures/web",
                      bool realTimeClock = false)
        : server_(folder) {
        if (!server_.start(0, error_)) return;
        AppConfig::set("webStoreServer", server_.baseUrl());
        AppConfig::set("makerWebDomain", "127.0.0.1");
        engine::NetworkSettings settings = engine::NetworkService::instance().getSettings();
        settings.offline = false;
        settings.realTimeClock = realTimeClock;
        engine::NetworkService::instance().setSettings(settings);
        engine::WebPageLayout::install(std::make_shared<web_layout::LitehtmlPageLayout>());
    }
    ~WebPages() {
        engine::WebPageLayout::install(nullptr);
        engine::NetworkService::shutdown();
    }

    // Empty once the server is up.
    const std::string& error() const { return error_; }
    std::string baseUrl() const { return server_.baseUrl(); }

private:
    host::LoopbackServer server_;
    std::string error_;
};

void BM_Render_Page1(benchmark::State& state) { measure(state, "SceneRead01", 2.0, false); }
void BM_Frame_Page1(benchmark::State& state) { measure(state, "SceneRead01", 2.0, true); }
void BM_Render_Menu(benchmark::State& state) { measure(state, "SceneMenu", 1.5, false); }
void BM_Frame_Menu(benchmark::State& state) { measure(state, "SceneMenu", 1.5, true); }

void BM_Render_WebStore(benchmark::State& state) {
    WebPages pages;
    measure(state, "SceneTokoZarvo", 0.5, false);
}
void BM_Frame_WebStore(benchmark::State& state) {
    WebPages pages;
    measure(state, "SceneTokoZarvo", 0.5, true);
}

// Numbered, as laid out alone; short enough to come whole as a web page's reply.
std::string pageOf100000Links(bool numbered) {
    std::string html;
    for (int k = 0; k < 100000; ++k) html += numbered ? "<a href=\"/l" + std::to_string(k) + "\">link</a> " : "<a href=/l>link</a>";
    return html;
}

// A page of 100,000 links laid out once, as on show (the guard cuts it short).
void BM_Layout_PageOf100000Links(benchmark::State& state) {
    engine::setLogEcho(false);
    web_layout::LitehtmlPageLayout layout(nullptr);
    engine::WebPageLayout::Request request;
    request.html = pageOf100000Links(true);
    request.address = "http://127.0.0.1/";
    request.viewWidth = 1024;
    request.viewHeight = 643;
    request.scalesToFit = true;
    for (auto _ : state) benchmark::DoNotOptimize(layout.layOut(request));
}

void BM_Show_PageOf100000Links(benchmark::State& state) {
    engine::setLogEcho(false);
    std::string folder = (std::filesystem::temp_directory_path() / "mevi-hostile-XXXXXX").string();
    if (!mkdtemp(folder.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    std::ofstream(folder + "/links.html", std::ios::binary) << pageOf100000Links(false);
    {
        const WebPages pages(folder, true);
        if (!pages.error().empty()) {
            state.SkipWithError(pages.error().c_str());
            return;
        }
        engine::Director::resetInstance();
        engine::Director* director = engine::Director::getInstance();
        engine::Scene* scene = engine::Scene::create();
        director->runWithScene(scene);
        engine::WebView* view = engine::WebView::create();
        view->setContentSize(engine::Size(1024, 643));
        view->setScalesPageToFit(true);
        scene->addChild(view);
        bool shown = false;
        bool failed = false;
        view->setOnDidFinishLoading([&](engine::WebView*, const std::string&) { shown = true; });
        view->setOnDidFailLoading([&](engine::WebView*, const std::string&) { failed = true; });
        double frames = 0.0;
        for (auto _ : state) {
            shown = false;
            view->tapLink(pages.baseUrl() + "/links.html");
            double longestOfShow = 0.0;
            const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            while (!shown && !failed && std::chrono::steady_clock::now() < giveUp) {
                const auto start = std::chrono::steady_clock::now();
                director->mainLoop(kFrame);
                const double frame = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                longestOfShow = std::max(longestOfShow, frame);
                ++frames;
                std::this_thread::yield();
            }
            if (!shown) {
                state.SkipWithError("the page never came");
                break;
            }
            state.SetIterationTime(longestOfShow);
        }
        state.counters["frames_per_show"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
        engine::Director::resetInstance();
    }
    std::filesystem::remove_all(folder);
}

BENCHMARK(BM_Render_Page1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Frame_Page1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Render_Menu)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Frame_Menu)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Render_WebStore)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Frame_WebStore)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Layout_PageOf100000Links)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Show_PageOf100000Links)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
