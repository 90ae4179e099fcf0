#include "host/player/player.h"

#include <jni.h>
#include <semaphore.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <mutex>
#include <thread>

#include "ads/native_ads.h"
#include "ads/native_ads_timer.h"
#include "ads/zarvo_cross_ads.h"
#include "ads/zarvo_ads.h"
#include "core/app_config.h"
#include "core/custom_var.h"
#include "core/screen_directory.h"
#include "core/global_var.h"
#include "engine/audio/headless_audio_backend.h"
#include "engine/audio/sdl_mixer_audio_backend.h"
#include "engine/audio/simple_audio_player.h"
#include "engine/base/log.h"
#include "engine/director/director.h"
#include "engine/director/view.h"
#include "engine/input/event_dispatcher.h"
#include "engine/network/downloader.h"
#include "engine/network/http_client.h"
#include "engine/network/network_service.h"
#include "engine/network/web_address.h"
#include "engine/network/web_page_layout.h"
#include "engine/network/web_view.h"
#ifdef MEVI_HAVE_WEB_LAYOUT
#include "engine/render/web/litehtml_page_layout.h"
#endif
#include "engine/scene/scene.h"
#include "engine/platform/application.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/random.h"
#include "host/java_standin/java_part_standin.h"
#include "host/player/engine_stats.h"
#include "host/player/pictures.h"
#include "host/player/snapshot.h"
#include "host/test_server/loopback_server.h"
#include "launch/launch.h"
#include "navigation/scene_splash.h"

extern "C" {
JNIEXPORT void JNICALL Java_com_zarvoworks_wrapper_VezoraruRuvezaz_onAppPaused(JNIEnv*, jclass);
JNIEXPORT void JNICALL Java_com_zarvoworks_wrapper_VezoraruRuvezaz_onAppResumed(JNIEnv*, jclass);
}

namespace player {

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kTouchId = 0;

// A fresh folder under the system's temporary folder, removed again when the
// run ends; empty when none can be made.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::error_code ec;
        std::filesystem::path base = std::filesystem::temp_directory_path(ec);
        if (ec) base = "/tmp";
        std::string pattern = (base / "mevi-player-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~TemporaryFolder() {
        if (path_.empty()) return;
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// The asset folder can be listed and entered: a folder the run may not read
// would only show as every pack missing.
bool canReadFolder(const std::string& folder, std::string& reason) {
    if (::access(folder.c_str(), R_OK | X_OK) == 0) return true;
    reason = std::strerror(errno);
    return false;
}

// Flushes the stream; false when any of its writes did not land (a full
// disk, /dev/full).
bool wroteWhole(std::ostream& out) {
    out.flush();
    return static_cast<bool>(out);
}

// Set by the signal handler on whichever thread the signal lands; a lock-free
// atomic is safe there and between threads.
std::atomic<int> g_stoppingSignal{0};
static_assert(std::atomic<int>::is_always_lock_free, "the signal handler needs a lock-free flag");
// Posted by the signal handler (sem_post may be called there) for the watcher.
sem_t g_stopPosted;
// The network service lives until the run shuts it down; the watcher reaches it only meanwhile.
std::mutex g_networkMutex;

extern "C" void noteStoppingSignal(int signalNumber) {
    g_stoppingSignal = signalNumber;
    sem_post(&g_stopPosted);
}

// While a run lasts, SIGINT and SIGTERM only note themselves, so the run can
// stop at the next frame and clean up; the earlier handlers come back after.
// A watcher thread then ends whatever a frame waits for (a transfer, a tick
// of the native-ad timer), so that next frame comes at once.
class StopSignals {
public:
    StopSignals() {
        g_stoppingSignal = 0;
        sem_init(&g_stopPosted, 0, 0);
        watcher_ = std::thread([this] { watch(); });
        struct sigaction action {};
        action.sa_handler = noteStoppingSignal;
        sigemptyset(&action.sa_mask);
        sigaction(SIGINT, &action, &previousInterrupt_);
        sigaction(SIGTERM, &action, &previousTerminate_);
    }
    ~StopSignals() {
        sigaction(SIGINT, &previousInterrupt_, nullptr);
        sigaction(SIGTERM, &previousTerminate_, nullptr);
        ending_ = true;
        sem_post(&g_stopPosted);
        watcher_.join();
        sem_destroy(&g_stopPosted);
    }
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

private:
    void watch() {
        while (sem_wait(&g_stopPosted) != 0 && errno == EINTR) {
        }
        if (ending_) return;
        {
            std::lock_guard<std::mutex> lock(g_networkMutex);
            if (engine::NetworkService* network = engine::NetworkService::peekInstance()) network->abandonAll();
        }
        NativeAdsTimer::setClock(NativeAdsTimer::Clock::Manual);
    }

    std::thread watcher_;
    std::atomic<bool> ending_{false};
    struct sigaction previousInterrupt_ {};
    struct sigaction previousTerminate_ {};
};

// The native-ad timer ticks on the real clock only while a run with sound
// lasts; afterwards it waits for frames again, however the run ends.
class TimerClockInstallation {
public:
    TimerClockInstallation() = default;
    ~TimerClockInstallation() { NativeAdsTimer::setClock(NativeAdsTimer::Clock::VirtualSeconds); }
    TimerClockInstallation(const TimerClockInstallation&) = delete;
    TimerClockInstallation& operator=(const TimerClockInstallation&) = delete;
};

// Removes a recorder sink however the run ends.
class SinkInstallation {
public:
    explicit SinkInstallation(engine::Recorder::Sink sink)
        : id_(engine::Recorder::instance().addSink(std::move(sink))) {}
    ~SinkInstallation() { engine::Recorder::instance().removeSink(id_); }
    SinkInstallation(const SinkInstallation&) = delete;
    SinkInstallation& operator=(const SinkInstallation&) = delete;

private:
    int id_;
};

// The reading flags as the main menu's mode buttons leave them.
void applyMode(const std::string& mode) {
    if (mode == "auto") CustomVar::setReadingMode(CustomVar::ReadingMode::Auto);
    if (mode == "read") CustomVar::setReadingMode(CustomVar::ReadingMode::ReadItMyself);
}

void loadStoryPacks() {
    for (int i = 0; i < SceneSplash::packCount; ++i) SceneSplash::loadAppPack(i);
}

// The app's server bases; all point at the one server the player is given.
const char* const kServerBases[] = {"crossPromotionServer", "nativeAdServer", "geoLocationService", "brandServer",
                                    "webStoreServer"};

// What the script's network steps use: the server's base and a downloader
// whose outcomes only the trace shows.
struct ScriptNetwork {
    std::string base;
    std::unique_ptr<engine::Downloader> downloader;

    std::string address(const std::string& path) const { return path.empty() || path[0] == '/' ? base + path : path; }
};

// Stops the network, and then the local server, however the run ends.
class NetworkInstallation {
public:
    ~NetworkInstallation() {
        network.downloader.reset();
        // The app's own downloads end with the run, as at a process's end.
        ZarvoCrossAds::resetState();
        std::lock_guard<std::mutex> lock(g_networkMutex);
        engine::NetworkService::shutdown();
        if (server) server->stop();
    }
    ScriptNetwork network;
    std::unique_ptr<host::LoopbackServer> server;
};

// Web pages are laid out (and so drawn, listed and tapped) while a run lasts.
class WebLayoutInstallation {
public:
    WebLayoutInstallation() {
#ifdef MEVI_HAVE_WEB_LAYOUT
        engine::WebPageLayout::install(std::make_shared<web_layout::LitehtmlPageLayout>());
#endif
    }
    ~WebLayoutInstallation() { engine::WebPageLayout::install(nullptr); }
    WebLayoutInstallation(const WebLayoutInstallation&) = delete;
    WebLayoutInstallation& operator=(const WebLayoutInstallation&) = delete;
};

// The first web view on show in the running scene, depth first.
engine::WebView* webViewOnShow(engine::Node* node) {
    if (!node || !node->isVisible()) return nullptr;
    if (auto* view = dynamic_cast<engine::WebView*>(node)) return view;
    for (engine::Node* child : node->getChildren()) {
        if (engine::WebView* view = webViewOnShow(child)) return view;
    }
    return nullptr;
}

void tapLink(const std::string& address) {
    engine::WebView* view = webViewOnShow(engine::Director::getInstance()->getRunningScene());
    if (!view) {
        engine::androidLog(engine::LogPriority::Warn, "player", "link %s: no web view on show", address.c_str());
        return;
    }
    view->tapLink(address);
}

// Gives the sound device back however the run ends.
class SoundInstallation {
public:
    explicit SoundInstallation(bool on) : on_(on) {}
    ~SoundInstallation() {
        if (on_) engine::SimpleAudioPlayer::getInstance()->setBackend(std::make_unique<engine::HeadlessAudioBackend>());
    }
    SoundInstallation(const SoundInstallation&) = delete;
    SoundInstallation& operator=(const SoundInstallation&) = delete;

private:
    bool on_;
};

// Holds each frame back to its time on the wall clock, so what is heard
// keeps pace with the app.
class RealTimePacer {
public:
    void waitForFrame(long long frame) const {
        std::this_thread::sleep_until(start_ + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                    std::chrono::duration<double>(static_cast<double>(frame) * kFrame)));
    }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// "page.png" -> "page-window.png".
std::string windowFileFor(const std::string& file) {
    const std::size_t dot = file.rfind('.');
    const std::size_t slash = file.rfind('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return file + "-window";
    return file.substr(0, dot) + "-window" + file.substr(dot);
}

// What a step needs besides the engine: the network, the pictures, and the
// window (null when headless) with the file its next frame is also written to.
struct StepContext {
    ScriptNetwork& network;
    Pictures& pictures;
    Window* window;
    std::string shownFile;
};

void perform(const ScriptStep& step, StepContext& context) {
    ScriptNetwork& network = context.network;
    engine::EventDispatcher* input = engine::Director::getInstance()->getEventDispatcher();
    using Kind = ScriptStep::Kind;
    using Phase = engine::EventDispatcher::TouchPhase;
    const engine::Vec2 at(step.x, step.y);
    switch (step.kind) {
        case Kind::Tap:
            input->dispatchTouch(Phase::Began, kTouchId, at);
            input->dispatchTouch(Phase::Ended, kTouchId, at);
            break;
        case Kind::Press: input->dispatchTouch(Phase::Began, kTouchId, at); break;
        case Kind::Move: input->dispatchTouch(Phase::Moved, kTouchId, at); break;
        case Kind::Release: input->dispatchTouch(Phase::Ended, kTouchId, at); break;
        case Kind::Key:
            input->dispatchKey(static_cast<engine::KeyCode>(step.keyCode), true);
            input->dispatchKey(static_cast<engine::KeyCode>(step.keyCode), false);
            break;
        // As the engine would: through the current application object.
        case Kind::Background: engine::Application::getInstance()->enterBackground(); break;
        case Kind::Foreground: engine::Application::getInstance()->enterForeground(); break;
        // As the Java device wrapper would: through the exported callbacks.
        case Kind::JavaPause: Java_com_zarvoworks_wrapper_VezoraruRuvezaz_onAppPaused(nullptr, nullptr); break;
        case Kind::JavaResume: Java_com_zarvoworks_wrapper_VezoraruRuvezaz_onAppResumed(nullptr, nullptr); break;
        case Kind::Stats: {
            engine::Recorder::Fields fields = engineStats();
            fields.emplace_back("round", step.round);
            engine::Recorder::instance().record(engine::TraceKind::kStats, std::move(fields));
            break;
        }
        case Kind::Snapshot: recordSnapshot(); break;
        case Kind::Screenshot:
            context.pictures.screenshot(step.file);
            // In a window the same frame is also written as the window shows it.
            if (context.window) context.shownFile = windowFileFor(step.file);
            break;
        case Kind::Get: engine::HttpClient::getInstance().send({network.address(step.path), "script", nullptr}); break;
        case Kind::Download:
            if (!network.downloader) network.downloader = std::make_unique<engine::Downloader>();
            network.downloader->createDownloadFileTask(network.address(step.path), step.file, step.file);
            break;
        case Kind::Link: tapLink(network.address(step.path)); break;
    }
}

// Where the trace goes: nowhere, standard output, or a file of its own.
struct TraceOutput {
    std::unique_ptr<std::ofstream> file;
    std::ostream* stream = nullptr;
};

bool openTrace(const Options& options, TraceOutput& trace, std::ostream& errors) {
    if (options.traceFile == "-") {
        trace.stream = &std::cout;
    } else if (!options.traceFile.empty()) {
        trace.file = std::make_unique<std::ofstream>(options.traceFile);
        if (!*trace.file) {
            errors << "player: cannot write the trace to " << engine::terminalText(options.traceFile) << "\n";
            return false;
        }
        trace.stream = trace.file.get();
    }
    return true;
}

// The asset folder the app reads and the writable folder it keeps its files in.
struct RunFolders {
    std::string assets;
    std::unique_ptr<TemporaryFolder> temporary;
    std::string writable;
};

bool settleAssetFolder(const Options& options, RunFolders& folders, std::ostream& errors) {
#ifdef MEVI_GENERATED_ASSETS_DIR
    folders.assets = options.assets.empty() ? MEVI_GENERATED_ASSETS_DIR : options.assets;
#else
    folders.assets = options.assets;
#endif
    const std::string& assets = folders.assets;
    std::error_code ec;
    if (assets.empty() || !std::filesystem::is_directory(assets, ec)) {
        errors << "player: no asset folder at \"" << engine::terminalText(assets) << "\" (give one with --assets DIR)\n";
        return false;
    }
    std::string reason;
    if (!canReadFolder(assets, reason)) {
        errors << "player: cannot read the asset folder \"" << engine::terminalText(assets) << "\": " << reason << "\n";
        return false;
    }
    return true;
}

bool settleWritableFolder(const Options& options, RunFolders& folders, std::ostream& errors) {
    std::string& writable = folders.writable;
    writable = options.writable;
    std::error_code ec;
    if (writable.empty()) {
        folders.temporary = std::make_unique<TemporaryFolder>();
        writable = folders.temporary->path();
    } else {
        std::filesystem::create_directories(writable, ec);
    }
    if (writable.empty() || !std::filesystem::is_directory(writable, ec)) {
        errors << "player: cannot use \"" << engine::terminalText(writable) << "\" as the writable folder\n";
        return false;
    }
    // A phone's folder can fill or turn read-only too: the run goes on, each
    // failed write then in the log, but a person is told once here.
    if (::access(writable.c_str(), W_OK | X_OK) != 0) {
        errors << "player: the writable folder \"" << engine::terminalText(writable)
               << "\" cannot be written (" << std::strerror(errno) << "); every download will fail\n";
    }
    return true;
}

// The network is settled before the app can use it: off, or one server for every base.
bool settleNetwork(const Options& options, NetworkInstallation& networking, std::ostream& errors) {
    std::string serverBase = options.server;
    if (!options.serve.empty()) {
        networking.server = std::make_unique<host::LoopbackServer>(options.serve);
        std::string error;
        if (!networking.server->start(options.port, error)) {
            errors << "player: cannot serve \"" << engine::terminalText(options.serve)
                   << "\": " << engine::terminalText(error) << "\n";
            return false;
        }
        serverBase = networking.server->baseUrl();
        errors << "player: serving " << engine::terminalText(options.serve) << " at " << serverBase << "\n";
    }
    for (const char* base : kServerBases) AppConfig::set(base, serverBase);
    // The store's own links stay in its web view only inside the maker's domain: the server's host.
    if (!serverBase.empty()) AppConfig::set("makerWebDomain", engine::web_address::hostOf(serverBase));
    networking.network.base = serverBase;
    engine::NetworkSettings settings = engine::NetworkService::instance().getSettings();
    settings.offline = serverBase.empty();
    settings.latency = options.latency;
    // With sound (and in a window) the run goes at the pace of real time, as
    // on a phone: no frame waits for the network or for the native-ad timer.
    settings.realTimeClock = options.sound;
    engine::NetworkService::instance().setSettings(settings);
    // Until the launch has started the native-ad client afresh, its timer ticks only at frames.
    NativeAdsTimer::setClock(NativeAdsTimer::Clock::VirtualSeconds);
    return true;
}

// The recorder's timeline as the trace, the summary, and load failures told on the error stream.
SinkInstallation recordTimeline(const Options& options, std::ostream* trace, std::ostream& summaryOut,
                                std::ostream& errors) {
    return SinkInstallation([trace, summary = options.summary, &summaryOut, &errors](const engine::TraceEvent& e) {
        if (trace) *trace << e.toJsonLine() << "\n";
        // A person running on a broken asset folder sees it without the trace.
        if (e.kind == engine::TraceKind::kLoadFailure) {
            errors << "player: " << engine::terminalText(e.str("text")) << "\n";
        }
        if (summary) {
            const std::string line = summaryLine(e);
            if (!line.empty()) summaryOut << line << "\n";
        }
    });
}

// The phone around the app: its folders, screen, random numbers and Java part.
void prepareDevice(const Options& options, const RunFolders& folders) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setAssetRoot(folders.assets);
    files->setWritablePath(folders.writable);
    if (options.seeded) engine::seedRandom(options.seed);

    engine::View::setDeviceScreenSize(options.screen);
    host::JavaPartStandin::install();
    host::JavaPartStandin::setOnline(options.online);
    // A fresh run: the ad clients start as a newly loaded library's do.
    ZarvoAds::restoreStartState();
    NativeAds::restoreStartState();
}

// What the engine does when the Java part loads the library and the app starts.
void launchApp(const Options& options) {
    startApp();
    engine::Application* app = engine::Application::getInstance();
    app->contextAttributes();
    const bool launched = app->launch();
    if (options.sound) NativeAdsTimer::setClock(NativeAdsTimer::Clock::RealSeconds);
    // What launch recorded of the window, for the trace.
    engine::Recorder::instance().record(
        engine::TraceKind::kLaunch, {{"result", launched},
                   {"window", engine::TraceValue::Array{GlobalVar::winSize.width, GlobalVar::winSize.height}},
                   {"relativeSize", engine::TraceValue::Array{GlobalVar::relativeSize.x, GlobalVar::relativeSize.y}}});
}

std::unique_ptr<Window> openWindow(const Options& options, std::ostream& errors) {
    const engine::View* view = engine::Director::getInstance()->getOpenGLView();
    return Window::open(view ? view->getTitle() : "player", options.screen, errors);
}

void openStartScreen(const Options& options) {
    if (options.start.empty()) return;
    loadStoryPacks();
    applyMode(options.mode);
    engine::Director* director = engine::Director::getInstance();
    director->replaceScene(ScreenDirectory::createScene(options.start));
    // A frame of no time takes the screen in, so its opening counts from 0.
    director->mainLoop(0.0);
}

// Script times and --until count the phone's time, which passes also
// while the app's clock stands still (drawing stopped in the background);
// counting frames keeps it free of summing error. A window runs the same
// frames, each shown and paced to real time.
void playFrames(const Options& options, const Script& script, ScriptNetwork& network, Window* window) {
    engine::Director* director = engine::Director::getInstance();
    Pictures pictures(options.screen);
    StepContext context{network, pictures, window, std::string()};
    const bool endless = window && !options.untilGiven;
    bool goodbyeAsked = false;
    std::size_t next = 0;
    const RealTimePacer pacer;
    for (long long frame = 0; !director->isEnded() && g_stoppingSignal == 0; ++frame) {
        if (options.sound && !window) pacer.waitForFrame(frame);  // a window paces itself
        const double phoneTime = static_cast<double>(frame) * kFrame;
        if (!endless && phoneTime + kFrame / 2 >= options.until) break;
        if (window && window->pumpInput() == Window::Event::Close && !goodbyeAsked) {
            // As the menu's exit button does: the goodbye screen ends the app.
            goodbyeAsked = true;
            director->replaceScene(ScreenDirectory::createScene("SceneBye"));
        }
        while (next < script.steps.size() && script.steps[next].time <= phoneTime + 1e-9) {
            perform(script.steps[next++], context);
        }
        director->mainLoop(kFrame);
        if (window) {
            window->draw(context.shownFile);
            context.shownFile.clear();
            window->pace();
        }
    }
}

// The exit code, once the trace and the summary are out: a trace or summary
// cut short (a full disk, /dev/full) is no result.
int closeOutputs(const Options& options, const TraceOutput& trace, std::ostream& summaryOut, std::ostream& errors) {
    const bool traceWritten = !trace.stream || wroteWhole(*trace.stream);
    const bool summaryWritten = !options.summary || wroteWhole(summaryOut);
    const int signalNumber = g_stoppingSignal;
    if (signalNumber != 0) return 128 + signalNumber;
    if (!traceWritten) {
        errors << "player: cannot write the trace to "
               << (trace.file ? engine::terminalText(options.traceFile) : std::string("standard output")) << "\n";
        return 2;
    }
    if (!summaryWritten) {
        errors << "player: cannot write the summary\n";
        return 2;
    }
    return 0;
}

}  // namespace

std::string summaryLine(const engine::TraceEvent& e) {
    std::string what;
    const std::string& k = e.kind;
    namespace K = engine::TraceKind;
    if (k == K::kScene) {
        what = e.str("op") + " " + e.str("scene");
        if (e.str("transition") != "none") what += " (" + e.str("transition") + " " + e.str("duration") + " s)";
    } else if (k == K::kJava) {
        what = e.str("class").substr(e.str("class").rfind('/') + 1) + "." + e.str("method");
        const engine::TraceValue* args = e.find("args");
        if (args && !args->asArray().empty()) what += " " + args->toJson();
        const engine::TraceValue* result = e.find("result");
        if (result && !result->isNull()) what += " -> " + result->toJson();
    } else if (k == K::kEffect || k == K::kMusic) {
        what = e.str("name") + (e.flag("loop") ? " (loop)" : "");
    } else if (k == K::kEffectStop) {
        what = e.str("id");
    } else if (k == K::kLog) {
        if (e.str("priority") == "debug" || e.str("priority") == "verbose") return std::string();
        what = e.str("tag") + ": " + e.str("text");
    } else if (k == K::kTouch) {
        what = e.str("phase") + " " + e.str("x") + "," + e.str("y");
    } else if (k == K::kHttp || k == K::kDownload || k == K::kWebView) {
        what = e.str("op") + " " + e.str("url");
        if (e.has("outcome")) {
            what += " -> " + e.str("outcome");
            if (e.integer("status") != 0) what += " " + std::to_string(e.integer("status"));
            what += " (" + std::to_string(e.integer("bytes")) + " bytes)";
        }
    } else if (k == K::kKey || k == K::kDepthTest || k == K::kUrl || k == K::kMessageBox || k == K::kStats ||
               k == K::kScreenshot) {
        for (const auto& f : e.fields) what += (what.empty() ? "" : " ") + f.first + "=" + f.second.toText();
    } else if (k == K::kLaunch) {
        what = "window " + (e.has("window") ? e.find("window")->toJson() : "?") + ", relativeSize " +
               (e.has("relativeSize") ? e.find("relativeSize")->toJson() : "?");
    } else if (k == K::kMusicStop || k == K::kMusicPause || k == K::kMusicResume || k == K::kEnd) {
        what = "";
    } else if (k == K::kSnapshot) {
        // The one event of several lines: each line is escaped on its own.
        what = engine::terminalText(e.str("screen")) + "\n" + snapshotTree(e);
        what.pop_back();
    } else {
        return std::string();
    }
    // Server text, names and addresses reach the terminal escaped.
    if (k != K::kSnapshot) what = engine::terminalText(what);
    char time[32];
    std::snprintf(time, sizeof time, "%8.3f", e.time);
    std::string line = std::string(time) + "  " + k;
    if (!what.empty()) line += "  " + what;
    return line;
}

bool startSound(const std::string& assets) {
    engine::SdlMixerSettings settings;
#ifdef MEVI_GENERATED_SOUNDS_DIR
    // The generated asset folder holds silent placeholders; the sound folder beside it the audible ones.
    if (assets.empty()) settings.soundFolder = MEVI_GENERATED_SOUNDS_DIR;
#endif
    return engine::useSdlMixerAudio(settings);
}


int stoppingSignal() { return g_stoppingSignal; }

void endBySignal(int signalNumber) {
    signal(signalNumber, SIG_DFL);
    raise(signalNumber);
    _Exit(128 + signalNumber);
}

int run(const Options& options, const Script& script, std::ostream& summaryOut, std::ostream* errorOut) {
    engine::setLogEcho(false);
    std::ostream& errors = errorOut ? *errorOut : std::cerr;
    const StopSignals stopSignals;

    // Everything that can refuse the run is settled before the app starts;
    // each piece is undone in the reverse order, however the run ends.
    TraceOutput trace;
    if (!openTrace(options, trace, errors)) return 2;
    RunFolders folders;
    if (!settleAssetFolder(options, folders, errors) || !settleWritableFolder(options, folders, errors)) return 2;
    NetworkInstallation networking;
    const WebLayoutInstallation webLayout;
    if (!settleNetwork(options, networking, errors)) return 2;
    const TimerClockInstallation timerClock;
    const SinkInstallation sink = recordTimeline(options, trace.stream, summaryOut, errors);

    prepareDevice(options, folders);
    const SoundInstallation sound(options.sound && startSound(options.assets));
    launchApp(options);
    std::unique_ptr<Window> window;
    if (options.window && !(window = openWindow(options, errors))) return 3;
    openStartScreen(options);

    playFrames(options, script, networking.network, window.get());
    return closeOutputs(options, trace, summaryOut, errors);
}

}  // namespace player
