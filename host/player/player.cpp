#include "host/player/player.h"

#include <jni.h>
#include <stdlib.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>

#include "core/app_lifecycle.h"
#include "core/custom_var.h"
#include "core/global_var.h"
#include "core/zarvo_res.h"
#include "engine/base/log.h"
#include "engine/director/director.h"
#include "engine/director/view.h"
#include "engine/input/event_dispatcher.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/random.h"
#include "host/java_standin/java_part_standin.h"
#include "host/player/screens.h"

extern "C" {
JNIEXPORT void JNICALL Java_com_zarvoworks_wrapper_VezoraruRuvezaz_onAppPaused(JNIEnv*, jclass);
JNIEXPORT void JNICALL Java_com_zarvoworks_wrapper_VezoraruRuvezaz_onAppResumed(JNIEnv*, jclass);
}

namespace player {

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kTouchId = 0;

bool parseSize(const std::string& text, engine::Size& size) {
    int w = 0, h = 0;
    char x = 0;
    char extra = 0;
    if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &extra) != 3 || (x != 'x' && x != 'X') || w <= 0 || h <= 0)
        return false;
    size = engine::Size(static_cast<float>(w), static_cast<float>(h));
    return true;
}

bool parseNumber(const std::string& text, double& value) {
    try {
        std::size_t used = 0;
        value = std::stod(text, &used);
        return used == text.size();
    } catch (...) {
        return false;
    }
}

std::string makeTemporaryFolder() {
    char pattern[] = "/tmp/mevi-player-XXXXXX";
    const char* made = mkdtemp(pattern);
    return made ? std::string(made) + "/" : std::string();
}

// The reading flags as the main menu's mode buttons leave them.
void applyMode(const std::string& mode) {
    if (mode == "auto") {
        CustomVar::playVoice = true;
        CustomVar::autoPlay = true;
        CustomVar::showNaration = false;
    } else if (mode == "read") {
        CustomVar::showNaration = true;
        CustomVar::playVoice = true;
        CustomVar::autoPlay = false;
    }
}

void loadStoryPacks() {
    for (int i = 0; i < 8; ++i) ZarvoRes::loadTexturePack(("MeviKarsolan-" + std::to_string(i)).c_str());
}

void perform(const ScriptStep& step, AppLifecycle* app) {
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
        case Kind::Background: app->enterBackground(); break;
        case Kind::Foreground: app->enterForeground(); break;
        // As the Java device wrapper would: through the exported callbacks.
        case Kind::JavaPause: Java_com_zarvoworks_wrapper_VezoraruRuvezaz_onAppPaused(nullptr, nullptr); break;
        case Kind::JavaResume: Java_com_zarvoworks_wrapper_VezoraruRuvezaz_onAppResumed(nullptr, nullptr); break;
    }
}

}  // namespace

std::string usage() {
    return "usage: player [--screen WxH] [--assets DIR] [--writable DIR] [--seed N] [--until SECONDS]\n"
           "              [--start CLASS [--mode auto|read]] [--script FILE] [--trace FILE|-] [--summary]\n";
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
                error = "--screen wants WxH, got \"" + v + "\"";
                return false;
            }
        } else if (arg == "--assets") {
            if (!value(options.assets)) return false;
        } else if (arg == "--writable") {
            if (!value(options.writable)) return false;
        } else if (arg == "--seed") {
            double seed = 0;
            if (!value(v)) return false;
            if (!parseNumber(v, seed) || seed < 0 || seed > 4294967295.0) {
                error = "--seed wants a whole number";
                return false;
            }
            options.seeded = true;
            options.seed = static_cast<unsigned int>(seed);
        } else if (arg == "--until") {
            if (!value(v)) return false;
            if (!parseNumber(v, options.until) || options.until < 0) {
                error = "--until wants seconds";
                return false;
            }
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
        } else {
            error = "unknown option " + arg;
            return false;
        }
    }
    if (!options.start.empty() && !isScreenKnown(options.start)) {
        error = "unknown screen " + options.start;
        return false;
    }
    return true;
}

std::string summaryLine(const engine::TraceEvent& e) {
    std::string what;
    const std::string& k = e.kind;
    if (k == "scene") {
        what = e.str("op") + " " + e.str("scene");
        if (e.str("transition") != "none") what += " (" + e.str("transition") + " " + e.str("duration") + " s)";
    } else if (k == "java") {
        what = e.str("class").substr(e.str("class").rfind('/') + 1) + "." + e.str("method");
        const engine::TraceValue* args = e.find("args");
        if (args && !args->asArray().empty()) what += " " + args->toJson();
        const engine::TraceValue* result = e.find("result");
        if (result && !result->isNull()) what += " -> " + result->toJson();
    } else if (k == "effect" || k == "music") {
        what = e.str("name") + (e.flag("loop") ? " (loop)" : "");
    } else if (k == "effect_stop") {
        what = e.str("id");
    } else if (k == "log") {
        if (e.str("priority") == "debug" || e.str("priority") == "verbose") return std::string();
        what = e.str("tag") + ": " + e.str("text");
    } else if (k == "touch") {
        what = e.str("phase") + " " + e.str("x") + "," + e.str("y");
    } else if (k == "key" || k == "depth_test" || k == "url" || k == "messagebox") {
        for (const auto& f : e.fields) what += (what.empty() ? "" : " ") + f.first + "=" + f.second.toText();
    } else if (k == "launch") {
        what = "window " + e.find("window")->toJson() + ", relativeSize " + e.find("relativeSize")->toJson();
    } else if (k == "music_stop" || k == "music_pause" || k == "music_resume" || k == "end") {
        what = "";
    } else {
        return std::string();
    }
    char time[32];
    std::snprintf(time, sizeof time, "%8.3f", e.time);
    std::string line = std::string(time) + "  " + k;
    if (!what.empty()) line += "  " + what;
    return line;
}

int run(const Options& options, const Script& script, std::ostream& summaryOut) {
    engine::setLogEcho(false);

    std::unique_ptr<std::ofstream> traceFile;
    std::ostream* trace = nullptr;
    if (options.traceFile == "-") {
        trace = &std::cout;
    } else if (!options.traceFile.empty()) {
        traceFile = std::make_unique<std::ofstream>(options.traceFile);
        if (!*traceFile) {
            std::cerr << "player: cannot write the trace to " << options.traceFile << "\n";
            return 2;
        }
        trace = traceFile.get();
    }
    const int sink = engine::Recorder::instance().addSink([&](const engine::TraceEvent& e) {
        if (trace) *trace << e.toJsonLine() << "\n";
        if (options.summary) {
            const std::string line = summaryLine(e);
            if (!line.empty()) summaryOut << line << "\n";
        }
    });

    engine::FileUtils* files = engine::FileUtils::getInstance();
#ifdef MEVI_GENERATED_ASSETS_DIR
    files->setAssetRoot(options.assets.empty() ? MEVI_GENERATED_ASSETS_DIR : options.assets);
#else
    files->setAssetRoot(options.assets);
#endif
    const std::string writable = options.writable.empty() ? makeTemporaryFolder() : options.writable;
    if (writable.empty()) {
        std::cerr << "player: cannot make a writable folder\n";
        return 2;
    }
    files->setWritablePath(writable);
    if (options.seeded) engine::seedRandom(options.seed);

    engine::View::setDeviceScreenSize(options.screen);
    host::JavaPartStandin::install();

    // What the engine does when the Java part loads the library and the app starts.
    appStartHook();
    AppLifecycle* app = currentAppLifecycle();
    app->contextAttributes();
    const bool launched = app->launch();
    // What launch recorded of the window, for the trace.
    engine::Recorder::instance().record(
        "launch", {{"result", launched},
                   {"window", engine::TraceValue::Array{GlobalVar::winSize.width, GlobalVar::winSize.height}},
                   {"relativeSize", engine::TraceValue::Array{GlobalVar::relativeSize.x, GlobalVar::relativeSize.y}}});

    engine::Director* director = engine::Director::getInstance();
    if (!options.start.empty()) {
        loadStoryPacks();
        applyMode(options.mode);
        director->replaceScene(makeScreen(options.start));
        // A frame of no time takes the screen in, so its opening counts from 0.
        director->mainLoop(0.0);
    }

    std::size_t next = 0;
    while (!director->isEnded() && director->getTotalTime() + kFrame / 2 < options.until) {
        while (next < script.steps.size() && script.steps[next].time <= director->getTotalTime() + 1e-9) {
            perform(script.steps[next++], app);
        }
        director->mainLoop(kFrame);
    }
    engine::Recorder::instance().removeSink(sink);
    if (trace) trace->flush();
    return 0;
}

}  // namespace player
