#include "host/player/player.h"

#include <jni.h>
#include <semaphore.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <atomic>
#include <cerrno>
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
// Larger than any phone screen; keeps the design arithmetic far from overflow.
constexpr long kMaxScreenSide = 16384;

// Digits only (no sign, no spaces), at most `limit`.
bool parseWholeNumber(const std::string& text, unsigned long long limit, unsigned long long& value) {
    if (text.empty() || text.size() > 20) return false;
    value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        const unsigned long long digit = static_cast<unsigned long long>(c - '0');
        if (value > (limit - digit) / 10) return false;
        value = value * 10 + digit;
    }
    return true;
}

bool parseSize(const std::string& text, engine::Size& size) {
    const std::size_t x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    unsigned long long w = 0, h = 0;
    if (!parseWholeNumber(text.substr(0, x), kMaxScreenSide, w) ||
        !parseWholeNumber(text.substr(x + 1), kMaxScreenSide, h) || w == 0 || h == 0)
        return false;
    size = engine::Size(static_cast<float>(w), static_cast<float>(h));
    return true;
}

// A finite number of seconds, not negative.
bool parseSeconds(const std::string& text, double& value) {
    try {
        std::size_t used = 0;
        value = std::stod(text, &used);
        return used == text.size() && std::isfinite(value) && value >= 0.0;
    } catch (...) {
        return false;
    }
}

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

// A server base as the app reads addresses: http or https, a host and an
// optional port (a path may follow), no query, fragment or user name.
bool isServerBase(const std::string& address) {
    engine::web_address::Parts parts;
    return engine::web_address::parse(address, parts) && address.find_first_of("?#@") == std::string::npos;
}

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

}  // namespace

std::string usage() {
    return "usage: player [--screen WxH] [--assets DIR] [--writable DIR] [--seed N] [--until SECONDS]\n"
           "              [--start CLASS [--mode auto|read]] [--script FILE] [--trace FILE|-] [--summary]\n"
           "              [--server URL | --serve DIR [--port N]] [--latency SECONDS] [--online] [--sound] [--window]\n"
           "       player --has-display | --help | -h\n"
           "\n"
           "Runs the app headless on the virtual clock, as a phone would, for --until seconds\n"
           "(default 30) of the phone's time.\n"
           "  --window          shows the app in a window (as large as --screen) in real time, 60 frames\n"
           "                    a second, until it ends or --until; the mouse is the finger, Escape or\n"
           "                    Backspace the Back key; closing the window says goodbye (the goodbye screen)\n"
           "  --has-display     exits with 0 when a window could be opened here, 1 when not\n"
           "  --screen WxH      the device screen in pixels (default 1024x768)\n"
           "  --assets DIR      the asset folder (default: the packs generated from the manifest)\n"
           "  --writable DIR    the app's writable folder (default: a temporary one, removed afterwards)\n"
           "  --seed N          seeds the app's random numbers\n"
           "  --start CLASS     opens the screen of that class right after launch\n"
           "  --mode auto|read  the reading mode the menu would leave for --start\n"
           "  --script FILE     steps to feed, one a line, \"#\" at a line's start or after white space\n"
           "                    starts a comment (at most 4 MiB and 1000000 steps):\n"
           "                      T tap X Y | T press X Y | T move X Y | T release X Y\n"
           "                      T key CODE (6 is Back)\n"
           "                      T background | T foreground (the engine's steps)\n"
           "                      T java-pause | T java-resume (the Java part's callbacks)\n"
           "                      T snapshot (records the running scene's tree)\n"
           "                      T stats (records what the engine holds: heap, objects, caches)\n"
           "                      T screenshot FILE (renders the running scene offscreen into a PNG;\n"
           "                        with --window also FILE-window.png as the window shows it)\n"
           "                      T get PATH | T download PATH FILE (a request of the server's PATH)\n"
           "                      T link PATH (a tap on a link to the server's PATH, or to a whole\n"
           "                        address, in the web view on show)\n"
           "                      T repeat COUNT every SECONDS ... end (the lines between, COUNT rounds)\n"
           "                    T is seconds of the phone's time; X Y are design coordinates\n"
           "  --trace FILE|-    writes the trace as JSON lines {\"t\",\"kind\",...} (- for standard output)\n"
           "  --summary         prints a readable summary, snapshots as indented trees\n"
           "  --server URL      the base address of every server: http or https, a host, an optional port\n"
           "                    (default: none, offline)\n"
           "  --serve DIR       serves DIR on 127.0.0.1 (--port N, default any free port) and uses it as the server\n"
           "  --latency S       virtual seconds from a transfer's start to its outcome (default 0: the next frame)\n"
           "  --online          the Java part answers as a phone with a connection (internet check, its\n"
           "                    synchronous fetches, ads ready); default: as one without\n"
           "  --sound           plays the sounds on the sound device and runs in real time, 60 frames a second;\n"
           "                    network outcomes and the native-ad timer follow the real clock, as on a phone\n"
           "                    (without a device: one log line, silent, still in real time)\n"
           "\n"
           "Packs and pictures that cannot be loaded are told on standard error, one line each, and so\n"
           "is a writable folder that cannot be written. The summary and standard error show control\n"
           "characters escaped (\\n, \\x1b, ...).\n"
           "Exit status: 0; 2 when an option, file or folder cannot be used or the trace or summary\n"
           "cannot be written whole; 128 + N when signal N\n"
           "(SIGINT or SIGTERM) stopped the run, its temporary folder removed.\n"
           "\n"
           "The snapshot event: {\"screen\": the running screen, \"columns\": the names below,\n"
           "\"nodes\": one row of values a visible node, in that order}. Rows run depth first in\n"
           "draw order, a parent before its children; an invisible node hides its subtree.\n"
           "  depth             0 for the scene, 1 for its children, ...\n"
           "  class             the node's class (Sprite, Label, ...); a screen layer's is its screen name\n"
           "  name, tag         the node's name (\"\" for none) and tag (-1 for none)\n"
           "  x, y              the node's position in world space (where its anchor sits; the\n"
           "                    lower-left corner of a scene, layer or menu)\n"
           "  anchorX, anchorY  the anchor point, 0..1 of the content size\n"
           "  width, height     the content size\n"
           "  scaleX, scaleY    its own scale\n"
           "  rotation          degrees, clockwise\n"
           "  opacity           0..255 as shown (with what cascades from its parents)\n"
           "  colour            \"#rrggbb\" as shown (with what cascades from its parents)\n"
           "  z                 the local z order\n"
           "  flipX             mirrored horizontally\n"
           "  picture           a sprite's frame name, or its plain picture file; \"\" otherwise\n"
           "  text, textColour  a label's text and its colour \"#rrggbb\"; \"\" otherwise\n"
           "  button            a menu item a finger can tap (a toggle's shown state is part of it)\n"
           "With a web view's page on show, \"webViews\" holds one entry a view: [name, scroll offset,\n"
           "most scroll offset, texts, links], texts as [text, x, y, width, height, size, \"#rrggbb\"]\n"
           "and links as [address, x, y, width, height]: what is drawn at least partly inside the\n"
           "view, rectangles in world space from their lower-left corner. A tap on a drawn link\n"
           "follows it; a drag scrolls the page.\n";
}

bool parseOptions(int argc, char** argv, Options& options, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string v;
        if (arg == "--screen") {
            if (!value(v)) return false;
            if (!parseSize(v, options.screen)) {
                error = "--screen wants WxH (whole numbers from 1 to " + std::to_string(kMaxScreenSide) + "), got \"" +
                    v + "\"";
                return false;
            }
        } else if (arg == "--assets") {
            if (!value(options.assets)) return false;
        } else if (arg == "--writable") {
            if (!value(options.writable)) return false;
        } else if (arg == "--seed") {
            unsigned long long seed = 0;
            if (!value(v)) return false;
            if (!parseWholeNumber(v, std::numeric_limits<std::uint32_t>::max(), seed)) {
                error = "--seed wants a whole number from 0 to 4294967295, got \"" + v + "\"";
                return false;
            }
            options.seeded = true;
            options.seed = static_cast<unsigned int>(seed);
        } else if (arg == "--until") {
            if (!value(v)) return false;
            if (!parseSeconds(v, options.until)) {
                error = "--until wants seconds (a finite number, not negative), got \"" + v + "\"";
                return false;
            }
            options.untilGiven = true;
        } else if (arg == "--start") {
            if (!value(options.start)) return false;
        } else if (arg == "--mode") {
            if (!value(options.mode)) return false;
            if (options.mode != "auto" && options.mode != "read") {
                error = "--mode is auto or read";
                return false;
            }
        } else if (arg == "--script") {
            if (!value(options.scriptFile)) return false;
        } else if (arg == "--trace") {
            if (!value(options.traceFile)) return false;
        } else if (arg == "--summary") {
            options.summary = true;
        } else if (arg == "--sound") {
            options.sound = true;
        } else if (arg == "--window") {
            // A person at a window hears the book too.
            options.window = true;
            options.sound = true;
        } else if (arg == "--has-display") {
            options.hasDisplayQuestion = true;
            return true;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
            return true;
        } else if (arg == "--latency") {
            if (!value(v)) return false;
            if (!parseSeconds(v, options.latency)) {
                error = "--latency wants seconds (a finite number, not negative), got \"" + v + "\"";
                return false;
            }
        } else if (arg == "--server") {
            if (!value(options.server)) return false;
            if (!isServerBase(options.server)) {
                error = "--server wants an http or https address of a host and an optional port, without query or "
                        "fragment, got \"" + options.server + "\"";
                return false;
            }
            // The paths the app adds begin with "/".
            while (!options.server.empty() && options.server.back() == '/') options.server.pop_back();
        } else if (arg == "--online") {
            options.online = true;
        } else if (arg == "--serve") {
            if (!value(options.serve)) return false;
        } else if (arg == "--port") {
            unsigned long long port = 0;
            if (!value(v)) return false;
            if (!parseWholeNumber(v, 65535, port)) {
                error = "--port wants a whole number from 0 to 65535, got \"" + v + "\"";
                return false;
            }
            options.port = static_cast<int>(port);
        } else {
            error = "unknown option " + arg;
            return false;
        }
    }
    if (!options.start.empty() && !ScreenDirectory::isRegistered(options.start)) {
        error = "unknown screen " + options.start;
        return false;
    }
    if (!options.server.empty() && !options.serve.empty()) {
        error = "--server and --serve exclude each other";
        return false;
    }
    if (options.port != 0 && options.serve.empty()) {
        error = "--port goes with --serve";
        return false;
    }
    // The reading flags are what the menu leaves for the screen it opens.
    if (!options.mode.empty() && options.start.empty()) {
        error = "--mode goes with --start";
        return false;
    }
    return true;
}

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

    // Everything that can refuse the run is settled before the app starts.
    std::unique_ptr<std::ofstream> traceFile;
    std::ostream* trace = nullptr;
    if (options.traceFile == "-") {
        trace = &std::cout;
    } else if (!options.traceFile.empty()) {
        traceFile = std::make_unique<std::ofstream>(options.traceFile);
        if (!*traceFile) {
            errors << "player: cannot write the trace to " << engine::terminalText(options.traceFile) << "\n";
            return 2;
        }
        trace = traceFile.get();
    }
#ifdef MEVI_GENERATED_ASSETS_DIR
    const std::string assets = options.assets.empty() ? MEVI_GENERATED_ASSETS_DIR : options.assets;
#else
    const std::string assets = options.assets;
#endif
    std::error_code ec;
    if (assets.empty() || !std::filesystem::is_directory(assets, ec)) {
        errors << "player: no asset folder at \"" << engine::terminalText(assets) << "\" (give one with --assets DIR)\n";
        return 2;
    }
    std::string reason;
    if (!canReadFolder(assets, reason)) {
        errors << "player: cannot read the asset folder \"" << engine::terminalText(assets) << "\": " << reason << "\n";
        return 2;
    }
    std::unique_ptr<TemporaryFolder> temporary;
    std::string writable = options.writable;
    if (writable.empty()) {
        temporary = std::make_unique<TemporaryFolder>();
        writable = temporary->path();
    } else {
        std::filesystem::create_directories(writable, ec);
    }
    if (writable.empty() || !std::filesystem::is_directory(writable, ec)) {
        errors << "player: cannot use \"" << engine::terminalText(writable) << "\" as the writable folder\n";
        return 2;
    }
    // A phone's folder can fill or turn read-only too: the run goes on, each
    // failed write then in the log, but a person is told once here.
    if (::access(writable.c_str(), W_OK | X_OK) != 0) {
        errors << "player: the writable folder \"" << engine::terminalText(writable)
               << "\" cannot be written (" << std::strerror(errno) << "); every download will fail\n";
    }

    // The network is settled before the app can use it: off, or one server for every base.
    NetworkInstallation networking;
    const WebLayoutInstallation webLayout;
    std::string serverBase = options.server;
    if (!options.serve.empty()) {
        networking.server = std::make_unique<host::LoopbackServer>(options.serve);
        std::string error;
        if (!networking.server->start(options.port, error)) {
            std::cerr << "player: cannot serve \"" << engine::terminalText(options.serve)
                      << "\": " << engine::terminalText(error) << "\n";
            return 2;
        }
        serverBase = networking.server->baseUrl();
        std::cerr << "player: serving " << engine::terminalText(options.serve) << " at " << serverBase << "\n";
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
    const TimerClockInstallation timerClock;

    SinkInstallation sink([&](const engine::TraceEvent& e) {
        if (trace) *trace << e.toJsonLine() << "\n";
        // A person running on a broken asset folder sees it without the trace.
        if (e.kind == engine::TraceKind::kLoadFailure) {
            errors << "player: " << engine::terminalText(e.str("text")) << "\n";
        }
        if (options.summary) {
            const std::string line = summaryLine(e);
            if (!line.empty()) summaryOut << line << "\n";
        }
    });

    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setAssetRoot(assets);
    files->setWritablePath(writable);
    if (options.seeded) engine::seedRandom(options.seed);

    engine::View::setDeviceScreenSize(options.screen);
    host::JavaPartStandin::install();
    host::JavaPartStandin::setOnline(options.online);
    // A fresh run: the ad clients start as a newly loaded library's do.
    ZarvoAds::restoreStartState();
    NativeAds::restoreStartState();
    const SoundInstallation sound(options.sound && startSound(options.assets));

    // What the engine does when the Java part loads the library and the app starts.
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

    engine::Director* director = engine::Director::getInstance();
    std::unique_ptr<Window> window;
    if (options.window) {
        window = Window::open(director->getOpenGLView() ? director->getOpenGLView()->getTitle() : "player",
                              options.screen);
        if (!window) return 3;
    }
    if (!options.start.empty()) {
        loadStoryPacks();
        applyMode(options.mode);
        director->replaceScene(ScreenDirectory::createScene(options.start));
        // A frame of no time takes the screen in, so its opening counts from 0.
        director->mainLoop(0.0);
    }

    // Script times and --until count the phone's time, which passes also
    // while the app's clock stands still (drawing stopped in the background);
    // counting frames keeps it free of summing error. A window runs the same
    // frames, each shown and paced to real time.
    Pictures pictures(options.screen);
    StepContext context{networking.network, pictures, window.get(), std::string()};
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
    // A trace or summary cut short (a full disk, /dev/full) is no result.
    const bool traceWritten = !trace || wroteWhole(*trace);
    const bool summaryWritten = !options.summary || wroteWhole(summaryOut);
    const int signalNumber = g_stoppingSignal;
    if (signalNumber != 0) return 128 + signalNumber;
    if (!traceWritten) {
        errors << "player: cannot write the trace to "
               << (traceFile ? engine::terminalText(options.traceFile) : std::string("standard output")) << "\n";
        return 2;
    }
    if (!summaryWritten) {
        errors << "player: cannot write the summary\n";
        return 2;
    }
    return 0;
}

}  // namespace player
