// A story page on the virtual clock: a fresh director, audio player and
// settings per test, the packs generated from the asset manifest, the Java
// part's analytics stand-in, and helpers to choose a reading mode, open a
// page, tap, press Back and read the trace in page time.
#pragma once

#include "support/engine_services.h"
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "ads/zarvo_ads.h"
#include "core/custom_var.h"
#include "core/java_classes.h"
#include "core/zarvo_res.h"
#include "engine/audio/simple_audio_player.h"
#include "engine/base/recorder.h"
#include "engine/input/event_dispatcher.h"
#include "engine/java/java_bridge.h"
#include "engine/java/standin_java.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/settings_store.h"
#include "engine/resources/sprite_frame_cache.h"
#include "engine/scene/scene.h"
#include "engine/ui/menu_item_toggle.h"
#include "story/story_page.h"
#include "support/engine_fixture.h"
#include "support/text_ads_probe.h"

namespace story_testing {

constexpr double kFrame = 1.0 / 60.0;
// A step lands in the frame where the clock crosses its time.
constexpr double kHalfFrame = kFrame / 2 + 1e-6;

enum class Mode { Auto, ReadItMyself };
inline void PrintTo(Mode mode, std::ostream* out) { *out << (mode == Mode::Auto ? "auto" : "read-it-myself"); }

class StoryPageTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        char folder[] = "/tmp/story_test_XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        writableFolder = folder;
        testing_support::resetEngineServices();
        engine::FileUtils::getInstance()->setAssetRoot(std::string(MEVI_GENERATED_ASSETS_DIR) + "/");
        engine::FileUtils::getInstance()->setWritablePath(writableFolder + "/");
        // The eight packs the app loads at start: the shared buttons and text
        // panel, then the story pages' pictures.
        for (int pack = 0; pack < 8; ++pack) {
            ZarvoRes::loadTexturePack(("MeviKarsolan-" + std::to_string(pack)).c_str());
        }

        engine::StandinJava& java = engine::StandinJava::instance();
        java.clear();
        java.answer(kFirebase, "logScreen", "(Ljava/lang/String;)V", engine::StandinValue::none());
        engine::JavaBridge::setJavaVM(java.javaVM());

        CustomVar::isReplacable = true;
        chooseMode(Mode::ReadItMyself);
        // The ad clients start as a newly loaded library's do.
        ZarvoAds::restoreStartState();
        NativeAds::restoreStartState();
        engine::Recorder::instance().clear();
    }

    void TearDown() override {
        NativeAds::restoreStartState();  // lets go of the ribbon while its screen stands
        EngineTest::TearDown();
        testing_support::resetEngineServices();
        std::error_code ignored;
        std::filesystem::remove_all(writableFolder, ignored);
    }

    // What the main menu's reading-mode choice writes.
    static void chooseMode(Mode mode) {
        CustomVar::setReadingMode(mode == Mode::Auto ? CustomVar::ReadingMode::Auto
                                                     : CustomVar::ReadingMode::ReadItMyself);
    }

    // Runs the page's scene as the first scene; page time starts now.
    template <typename Page>
    Page* open(engine::Scene* (*makeScene)()) {
        adRemovals.mark();
        engine::Scene* scene = makeScene();
        director->runWithScene(scene);
        openedAt = director->getTotalTime();
        return dynamic_cast<Page*>(scene->getChildByTag(1));
    }

    double pageTime() const { return director->getTotalTime() - openedAt; }
    // Steps frames until page time t.
    void runUntilPageTime(double t) { runUntil(openedAt + t); }
    void runFor(double seconds) { runUntil(director->getTotalTime() + seconds); }

    void tap(const engine::Vec2& point) {
        engine::EventDispatcher* input = director->getEventDispatcher();
        input->dispatchTouch(engine::EventDispatcher::TouchPhase::Began, 1, point);
        input->dispatchTouch(engine::EventDispatcher::TouchPhase::Ended, 1, point);
    }
    void tap(float x, float y) { tap(engine::Vec2(x, y)); }
    void tap(engine::Node* button) { tap(button->getParent()->convertToWorldSpace(button->getPosition())); }
    void tapCentreOf(const engine::Rect& rect) { tap(engine::Vec2(rect.getMidX(), rect.getMidY())); }
    void pressBack() {
        director->getEventDispatcher()->dispatchKey(engine::KeyCode::Back, true);
        director->getEventDispatcher()->dispatchKey(engine::KeyCode::Back, false);
    }
    // What the page's touch test answers for a point, without the dispatcher.
    static bool touchTaken(story::StoryPage* page, const engine::Vec2& point) {
        return page->onTouchBegan(engine::Touch::create(1, point), nullptr);
    }

    // Trace events of a kind, with `field` equal to `value` when given.
    static std::vector<engine::TraceEvent> traced(const std::string& kind, const std::string& field = "",
                                                  const std::string& value = "") {
        std::vector<engine::TraceEvent> found;
        for (const engine::TraceEvent& event : engine::Recorder::instance().events(kind)) {
            if (field.empty() || event.str(field) == value) found.push_back(event);
        }
        return found;
    }
    // Page times of the effects played from a file (named without extension).
    std::vector<double> effectTimes(const std::string& sound) const {
        std::vector<double> times;
        for (const engine::TraceEvent& event : traced("effect", "name", sound + ".ogg")) {
            times.push_back(event.time - openedAt);
        }
        return times;
    }
    static std::size_t logLines(const std::string& text) {
        std::size_t count = 0;
        for (const engine::TraceEvent& event : traced("log")) {
            if (event.str("text").find(text) != std::string::npos) ++count;
        }
        return count;
    }

    // What the last hand-over set the depth test to: the first change in the
    // frame of the scene replace (a story page that opens then turns it off again).
    static bool depthTestAtHandOver() {
        const std::vector<engine::TraceEvent> replaces = traced("scene", "op", "replace");
        if (replaces.empty()) return false;
        for (const engine::TraceEvent& depth : traced("depth_test")) {
            if (depth.time >= replaces.back().time) return depth.flag("on");
        }
        return false;
    }

    static bool isRed(engine::Label* line) { return line->getTextColor() == engine::Color4B(255, 0, 0, 255); }
    // The one red line, 1 to 4, or 0 when none is red.
    static int redLine(story::StoryPage* page) {
        int red = 0;
        for (int k = 1; k <= 4; ++k) {
            if (isRed(page->getLine(k))) red = red == 0 ? k : -1;
        }
        return red;
    }

    static constexpr const char* kFirebase = java_classes::kFirebase;

    std::string writableFolder;
    double openedAt = 0.0;
    testing_support::AdRemovalCounter adRemovals;  // since the page opened
};

}  // namespace story_testing
