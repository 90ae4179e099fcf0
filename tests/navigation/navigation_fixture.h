// A fresh app for every navigation test: director with a window of a chosen
// size, the packs and sounds generated from the asset manifest, an empty
// writable folder, fresh audio, settings and caches, the shared state at
// its start values, the stand-in Java part and a seeded random generator. Helpers step the virtual
// clock, feed touches and keys, and read the trace.
#pragma once

#include "support/engine_services.h"
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "ads/zarvo_cross_ads_dialog.h"
#include "ads/native_ads.h"
#include "ads/zarvo_ads.h"
#include "core/custom_var.h"
#include "core/java_classes.h"
#include "core/global_var.h"
#include "core/zarvo_res.h"
#include "engine/audio/simple_audio_player.h"
#include "engine/base/recorder.h"
#include "engine/base/ref.h"
#include "engine/director/director.h"
#include "engine/director/view.h"
#include "engine/input/event_dispatcher.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/random.h"
#include "engine/platform/settings_store.h"
#include "engine/resources/sprite_frame_cache.h"
#include "engine/resources/texture_cache.h"
#include "engine/scene/scene.h"
#include "host/java_standin/java_part_standin.h"
#include "navigation/scene_splash.h"

namespace testing_support {

class NavigationTest : public ::testing::Test {
protected:
    static constexpr double frame = 1.0 / 60.0;

    void SetUp() override {
        char pattern[] = "/tmp/mevi-nav-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        writable = std::string(pattern) + "/";
        engine::Director::resetInstance();
        resetEngineServices();
        engine::FileUtils::getInstance()->setAssetRoot(MEVI_GENERATED_ASSETS_DIR);
        engine::FileUtils::getInstance()->setWritablePath(writable);
        engine::Recorder::instance().clear();
        engine::seedRandom(20240601);
        resetSharedState();
        // The ad clients start as a newly loaded library's do.
        ZarvoAds::restoreStartState();
        NativeAds::restoreStartState();
        host::JavaPartStandin::install();
        director = engine::Director::getInstance();
        useWindow(1024, 768);
    }

    void TearDown() override {
        NativeAds::restoreStartState();  // lets go of the ribbon while its screen stands
        engine::Director::resetInstance();
        resetEngineServices();
        engine::AutoreleasePool::instance().drain();
        engine::Recorder::instance().clear();
        std::error_code ignored;
        std::filesystem::remove_all(writable, ignored);
    }


    static void resetSharedState() {
        CustomVar::isReplacable = true;
        CustomVar::showNaration = true;
        CustomVar::playVoice = false;
        CustomVar::autoPlay = false;
        GlobalVar::resultsGame = 0;
        GlobalVar::resultsType = 0;
        GlobalVar::resultsStar = 0;
        GlobalVar::resultsScore = 0;
        ZarvoCrossAdsDialog::shouldShowExitAds = true;
        ZarvoCrossAdsDialog::isShowingExitAds = false;
    }

    // A device screen in pixels, with the design size launch sets: fixed
    // height, or show-all when that would be wider than 1024.
    void useWindow(float width, float height) {
        engine::View* view = engine::View::createWithFrameSize("test", engine::Size(width, height));
        view->setDesignResolutionSize(1024, 768, engine::ResolutionPolicy::FixedHeight);
        if (view->getDesignResolutionSize().width > 1024) {
            view->setDesignResolutionSize(1024, 768, engine::ResolutionPolicy::ShowAll);
        }
        director->setOpenGLView(view);
        const engine::Size window = director->getWinSize();
        GlobalVar::winSize = window;
        GlobalVar::relativeSize = engine::Vec2((window.width - 1024) / 2, (window.height - 768) / 2);
    }

    static void loadAppPacks() {
        for (int i = 0; i < SceneSplash::packCount; ++i) SceneSplash::loadAppPack(i);
    }

    // --- the virtual clock ---------------------------------------------------
    double now() const { return director->getTotalTime(); }
    void frames(int n) {
        for (int i = 0; i < n && !director->isEnded(); ++i) director->mainLoop(frame);
    }
    // Steps until the clock reaches t (within half a frame).
    void runUntil(double t) {
        while (!director->isEnded() && now() + frame / 2 < t) director->mainLoop(frame);
    }
    void runFor(double seconds) { runUntil(now() + seconds); }
    // Steps until the clock has passed t, for moments that fall between frames.
    void runThrough(double t) {
        while (!director->isEnded() && now() < t - 1e-6) director->mainLoop(frame);
    }

    // --- input ----------------------------------------------------------------
    void press(const engine::Vec2& at, int finger = 1) {
        director->getEventDispatcher()->dispatchTouch(engine::EventDispatcher::TouchPhase::Began, finger, at);
    }
    void move(const engine::Vec2& to, int finger = 1) {
        director->getEventDispatcher()->dispatchTouch(engine::EventDispatcher::TouchPhase::Moved, finger, to);
    }
    void release(const engine::Vec2& at, int finger = 1) {
        director->getEventDispatcher()->dispatchTouch(engine::EventDispatcher::TouchPhase::Ended, finger, at);
    }
    void tap(const engine::Vec2& at) {
        press(at);
        release(at);
    }
    void back() {
        director->getEventDispatcher()->dispatchKey(engine::KeyCode::Back, true);
        director->getEventDispatcher()->dispatchKey(engine::KeyCode::Back, false);
    }

    // --- the running screen -----------------------------------------------------
    // The screen of the running scene (its layer tagged 1), when it is a Screen.
    template <typename Screen>
    Screen* runningScreen() const {
        engine::Scene* scene = director->getRunningScene();
        return scene ? dynamic_cast<Screen*>(scene->getChildByTag(1)) : nullptr;
    }
    template <typename Screen>
    Screen* start() {
        director->runWithScene(Screen::scene());
        return runningScreen<Screen>();
    }

    // --- the trace ----------------------------------------------------------------
    static std::vector<engine::TraceEvent> events(const std::string& kind) {
        return engine::Recorder::instance().events(kind);
    }
    // Scene changes (run, replace, push, pop) after the first screen's own
    // start: the hand-overs of a screen the test started.
    static std::vector<engine::TraceEvent> handOvers() {
        std::vector<engine::TraceEvent> changes = events("scene");
        if (!changes.empty() && changes.front().str("op") == "run") changes.erase(changes.begin());
        return changes;
    }
    // Scene replacements only, in order.
    static std::vector<engine::TraceEvent> sceneReplacements() {
        std::vector<engine::TraceEvent> changes;
        for (const engine::TraceEvent& e : events("scene")) {
            if (e.str("op") == "replace") changes.push_back(e);
        }
        return changes;
    }
    // Times at which the effect started ("sfx/touch" -> "sfx/touch.ogg").
    static std::vector<double> effectTimes(const std::string& sound) {
        std::vector<double> times;
        for (const auto& e : events("effect")) {
            if (e.str("name") == sound + ".ogg") times.push_back(e.time);
        }
        return times;
    }
    static std::vector<double> musicTimes(const std::string& sound) {
        std::vector<double> times;
        for (const auto& e : events("music")) {
            if (e.str("name") == sound + ".ogg") times.push_back(e.time);
        }
        return times;
    }
    // Screen events sent to the analytics wrapper, in order.
    static std::vector<std::string> analyticsScreens() {
        std::vector<std::string> names;
        for (const auto& e : events("java")) {
            if (e.str("method") != "logScreen") continue;
            const engine::TraceValue* args = e.find("args");
            if (args && args->isArray() && !args->asArray().empty()) {
                names.push_back(args->asArray().front().toText());
            } else if (args) {
                names.push_back(args->toText());
            }
        }
        return names;
    }
    // Calls of one Java method (java_classes::kAdMobBanner, "hideBanner").
    static std::size_t javaCalls(const std::string& javaClass, const std::string& method) {
        std::size_t count = 0;
        for (const auto& e : events("java")) {
            if (e.str("class") == javaClass && e.str("method") == method) ++count;
        }
        return count;
    }
    // Log lines of a tag that contain the text.
    static std::size_t logLines(const std::string& tag, const std::string& text) {
        std::size_t n = 0;
        for (const auto& e : events("log")) {
            if (e.str("tag") == tag && e.str("text").find(text) != std::string::npos) ++n;
        }
        return n;
    }

    engine::Director* director = nullptr;
    std::string writable;
};

// Within a frame of the expected time.
#define EXPECT_AT(actual, expected) EXPECT_NEAR((actual), (expected), 1.0 / 60.0 + 1e-6)
// For times given to the frame: not a frame early or late.
#define EXPECT_EXACTLY_AT(actual, expected) EXPECT_NEAR((actual), (expected), 1e-6)

}  // namespace testing_support
