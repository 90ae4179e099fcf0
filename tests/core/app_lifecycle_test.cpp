/*
 * Drives the app's lifecycle object through launch, background, foreground and the Java part's
 * callbacks, and checks the outcome in the director, the audio player, GlobalVar and the
 * recorder's events. The start hook makes the object, contextAttributes comes next and launch
 * last; a further hook call replaces the object, so its pointer must be fetched again. The pause
 * and resume tests build on one another: first the operations called directly, then the same steps
 * arriving through the exported functions, from the main thread or another. Work queued from
 * another thread shows only once a frame has run.
 */
#include "core/app_lifecycle.h"

#include <gtest/gtest.h>
#include <jni.h>

#include <algorithm>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "core/advertising.h"
#include "core/app_config.h"
#include "core/device_bridge.h"
#include "core/global_var.h"
#include "core/screen_directory.h"
#include "core/zarvo_audio.h"
#include "core_folder_fixture.h"
#include "engine/audio/simple_audio_player.h"
#include "engine/director/director.h"
#include "engine/director/scheduler.h"
#include "engine/director/view.h"
#include "engine/java/java_bridge.h"
#include "engine/java/java_local_references.h"
#include "engine/platform/application.h"
#include "engine/scene/scene.h"
#include "stand_in_screen.h"

// Exported for the app's Java part; no header declares them.
extern "C" {
// These must match the definitions by hand: C linkage leaves the parameter types out of the
// symbol, so the linker would not notice a signature that differs.
JNIEXPORT void JNICALL Java_com_zarvoworks_wrapper_VezoraruRuvezaz_onAppPaused(JNIEnv*, jclass);
JNIEXPORT void JNICALL Java_com_zarvoworks_wrapper_VezoraruRuvezaz_onAppResumed(JNIEnv*, jclass);
JNIEXPORT void JNICALL Java_com_zarvoworks_wrapper_VezoraruRuvezaz_onCopyFileToSDSuccess(JNIEnv*, jclass, jstring);
}

using namespace engine;

namespace {

using testing_support::StandInScreen;

class AppLifecycleTest : public testing_support::CoreFolderTest {
protected:
    void SetUp() override {
        CoreFolderTest::SetUp();
        // Core alone has no splash of its own to run first.
        ScreenDirectory::registerScreen("SceneSplash", &StandInScreen::scene);
    }

    // Core's part of what the engine does when the Java part loads the library.
    AppLifecycle* startApp() {
        // The hook must come first, since it makes the object that currentAppLifecycle returns.
        // That pointer holds only until the next hook call.
        appStartHook();
        AppLifecycle* app = currentAppLifecycle();
        app->contextAttributes();
        return app;
    }

    AppLifecycle* launchOn(const Size& screen) {
        // Set before the launch, which takes the geometry from the view it makes at this size.
        View::setDeviceScreenSize(screen);
        AppLifecycle* app = startApp();
        EXPECT_TRUE(app->launch());
        return app;
    }

    static std::size_t count(const char* kind) { return Recorder::instance().count(kind); }
};

// --- launch: screen sizes and policies ----------------------------------------------

struct ScreenCase {
    const char* name;
    Size screen;
    ResolutionPolicy policy;
    // The expected visible size in design units, and below it the expected offset from the design
    // size of 1024 x 768.
    Size winSize;
    Vec2 relativeSize;
};

TEST_F(AppLifecycleTest, LaunchPicksThePolicyAndRecordsTheWindowForEachScreenShape) {
    // Wider than 4:3 keeps the whole design size; 4:3 and narrower keeps the height of 768 and
    // lets the width follow the screen. For 1280 x 1024 the width is 1280 * 768 / 1024 = 960, and
    // the offset is half the difference to the design: (960 - 1024) / 2 = -32. The row with 1025
    // pixels sits just past the boundary, the one with 1024 right on it.
    const ScreenCase cases[] = {
        {"16:9 phone", {1920, 1080}, ResolutionPolicy::ShowAll, {1024, 768}, {0, 0}},
        {"16:10 tablet", {1280, 800}, ResolutionPolicy::ShowAll, {1024, 768}, {0, 0}},
        {"one pixel wider than 4:3", {1025, 768}, ResolutionPolicy::ShowAll, {1024, 768}, {0, 0}},
        {"4:3 at the design size", {1024, 768}, ResolutionPolicy::FixedHeight, {1024, 768}, {0, 0}},
        {"4:3 tablet", {2048, 1536}, ResolutionPolicy::FixedHeight, {1024, 768}, {0, 0}},
        {"5:4 screen", {1280, 1024}, ResolutionPolicy::FixedHeight, {960, 768}, {-32, 0}},
    };
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A launch keeps a view that exists, so without a new director each case would measure the
        // first case's screen. The fixture's pointer has to follow, as the old director is gone.
        Director::resetInstance();
        director = Director::getInstance();
        // Several rows expect the same numbers, so values left from the row before could hide a
        // launch that sets nothing.
        GlobalVar::relativeSize = Vec2(0, 0);
        GlobalVar::winSize = Size(0, 0);

        launchOn(c.screen);
        ASSERT_NE(director->getOpenGLView(), nullptr);
        EXPECT_EQ(director->getOpenGLView()->getResolutionPolicy(), c.policy);
        EXPECT_EQ(director->getOpenGLView()->getDesignResolutionSize(), c.winSize);
        EXPECT_EQ(GlobalVar::winSize, c.winSize);
        EXPECT_EQ(GlobalVar::relativeSize, c.relativeSize);
    }
}

TEST_F(AppLifecycleTest, LaunchMakesTheViewAndSetsTheFrameSettings) {
    // Both settings start at something other than the expected result, so the checks below pass
    // only if the launch changes them.
    director->setAnimationInterval(1.0 / 30.0);
    ASSERT_TRUE(director->isDisplayStats());

    launchOn(Size(1280, 1024));

    const auto views = Recorder::instance().events("view");
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views[0].str("title"), "Mevi Vivoved Karsolan");
    EXPECT_EQ(director->getOpenGLView()->getTitle(), "Mevi Vivoved Karsolan");
    EXPECT_EQ(director->getOpenGLView()->getFrameSize(), Size(1280, 1024));
    EXPECT_FALSE(director->isDisplayStats());
    EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 1.0 / 60.0);
}

TEST_F(AppLifecycleTest, AViewThatExistsIsKeptWithItsTitle) {
    // The two sizes lead to different geometry: the device screen would give a width of 1024 and
    // no offset, the view's own frame gives 960 and -32.
    View::setDeviceScreenSize(Size(1920, 1080));
    View* existing = View::createWithFrameSize("Made by the host", Size(1280, 1024));
    director->setOpenGLView(existing);
    // Leaves only the launch's own events to count, not those from setting up the view above.
    Recorder::instance().clear();

    AppLifecycle* app = startApp();
    EXPECT_TRUE(app->launch());

    EXPECT_EQ(director->getOpenGLView(), existing);
    EXPECT_EQ(existing->getTitle(), "Made by the host");
    EXPECT_EQ(count("view"), 0u);
    // The geometry is the existing view's, not the device screen's.
    EXPECT_EQ(GlobalVar::winSize, Size(960, 768));
    EXPECT_EQ(GlobalVar::relativeSize, Vec2(-32, 0));
}

TEST_F(AppLifecycleTest, ContextAttributesAskForColourDepthAndStencilBits) {
    // Every value here differs from the one expected later, so none can pass by being left as it
    // was.
    ContextAttributes other;
    other.red = other.green = other.blue = other.alpha = 5;
    other.depth = 16;
    other.stencil = 0;
    View::setContextAttributes(other);

    appStartHook();
    currentAppLifecycle()->contextAttributes();

    const ContextAttributes a = View::getContextAttributes();
    EXPECT_EQ(a.red, 8);
    EXPECT_EQ(a.green, 8);
    EXPECT_EQ(a.blue, 8);
    EXPECT_EQ(a.alpha, 8);
    EXPECT_EQ(a.depth, 24);
    EXPECT_EQ(a.stencil, 8);
}

// --- launch: the order of its steps ---------------------------------------------------

// The launch's steps, interleaved as they happen: the advertising calls
// (with the relative size each one saw) and what the engine recorded.
class LaunchSteps : public NullAdvertising {
public:
    LaunchSteps() {
        // The sink and the advertising calls append to the same vector, which is what puts both
        // kinds of step into one order. Java calls other than getPackageName are left out, so they
        // may come and go without upsetting the expected list.
        sink = Recorder::instance().addSink([this](const TraceEvent& e) {
            if (e.kind == "view") steps.push_back("view");
            if (e.kind == "java" && e.str("method") == "getPackageName") {
                steps.push_back("java getPackageName -> " + e.str("result"));
            }
            if (e.kind == "scene") {
                steps.push_back("scene " + e.str("op") + " " + e.str("transition") + " " + e.str("scene"));
            }
        });
        Advertising::install(this);
    }
    // Both registrations hold a pointer to this object, which lives on the test's stack, so they
    // must be undone before it goes.
    ~LaunchSteps() override {
        Advertising::install(nullptr);
        Recorder::instance().removeSink(sink);
    }

    void initWithAdspotID(const char* adspotId) override { note(std::string("initWithAdspotID ") + adspotId); }
    void setOfflineData(const char* title, const char* text, const char* packageName, const char* iconPath) override {
        note(std::string("setOfflineData ") + title + " | " + text + " | " + packageName + " | " + iconPath);
    }
    void initWithPackageName(const char* packageName) override {
        note(std::string("initWithPackageName ") + packageName);
    }

    std::vector<std::string> steps;

private:
    void note(const std::string& call) {
        // Read at the moment of the call: the offset tells whether the geometry was already set.
        // The casts drop the fraction, so -32.0 is written as -32.
        const Vec2 seen = GlobalVar::relativeSize;
        steps.push_back(call + " at (" + std::to_string(static_cast<int>(seen.x)) + ", " +
                        std::to_string(static_cast<int>(seen.y)) + ")");
    }

    int sink = 0;
};

TEST_F(AppLifecycleTest, LaunchStartsTheNativeAdsBeforeTheGeometryAndRunsTheSplashLast) {
    // Made before the launch, so that it is installed when the first step happens. The 5:4 screen
    // matters too: on a wider one the offset stays (0, 0), and the list could not tell a call
    // before the geometry from one after it.
    LaunchSteps launch;
    launchOn(Size(1280, 1024));

    const std::string package = host::JavaPartStandin::kPackageName;
    // The offset changes from (0, 0) to (-32, 0) between the offline data and the package name, so
    // the geometry is set between those two calls.
    const std::vector<std::string> expected = {
        "view",
        "initWithAdspotID " + AppConfig::nativeAdSpotKey() + " at (0, 0)",
        "setOfflineData Darure Zodu Duveraderi : Solvaran | Dongeng populer masyarakat Indonesia dalam serial buku "
        "anak interaktif. | com.zarvoworks.mevisolvaran | native_data/icon.png at (0, 0)",
        "java getPackageName -> " + package,
        "initWithPackageName " + package + " at (-32, 0)",
        "scene run none " + StandInScreen::screenName(),
    };
    EXPECT_EQ(launch.steps, expected);
    ASSERT_NE(director->getRunningScene(), nullptr);
    EXPECT_EQ(director->getRunningScene()->getScreenName(), StandInScreen::screenName());
}

TEST_F(AppLifecycleTest, LaunchWithoutTheDeviceWrapperStillRunsTheSplash) {
    // Without the class the package name cannot be fetched. The launch must log that and go on to
    // the splash.
    StandinJava::instance().removeClass(java_classes::kDeviceWrapper);
    launchOn(Size(1024, 768));

    const auto errors = errorLines();
    ASSERT_FALSE(errors.empty());
    // Only the first error is pinned down; further ones are allowed.
    EXPECT_EQ(errors[0], missingMethodLine(java_classes::kDeviceWrapper, "getPackageName", "()Ljava/lang/String;"));
    const auto scenes = Recorder::instance().events("scene");
    ASSERT_EQ(scenes.size(), 1u);
    EXPECT_EQ(scenes[0].str("scene"), StandInScreen::screenName());
}

TEST_F(AppLifecycleTest, LaunchForgetsMusicPausedBeforeIt) {
    // Started but not launched, so the music can be paused by a background step before the launch
    // runs.
    AppLifecycle* app = startApp();
    ZarvoAudio::playBackgroundMusic("sfx/theme", true);
    app->enterBackground();
    ASSERT_TRUE(app->isMusicPausedByBackground());
    EXPECT_TRUE(app->launch());
    EXPECT_FALSE(app->isMusicPausedByBackground());
}

// --- the start hook --------------------------------------------------------------------

TEST_F(AppLifecycleTest, ASecondStartHookReplacesTheLifecycleObject) {
    appStartHook();
    AppLifecycle* first = currentAppLifecycle();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Application::getInstance(), first);
    ZarvoAudio::playBackgroundMusic("sfx/theme", true);
    first->enterBackground();
    ASSERT_TRUE(first->isMusicPausedByBackground());

    // The old object goes (the sanitizer build reports it if it stayed).
    appStartHook();
    // From here on the first pointer may only be compared, not followed. The addresses are sure to
    // differ only if the old object still lives while the new one is made; otherwise the allocator
    // could hand out the same memory again.
    AppLifecycle* second = currentAppLifecycle();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    // The engine is never left without an application (nor with the default one).
    EXPECT_EQ(Application::getInstance(), second);
    // The pause remembered by the first object does not pass to the second.
    EXPECT_FALSE(second->isMusicPausedByBackground());

    std::size_t debugLines = 0;
    for (const auto& e : Recorder::instance().events("log")) {
        if (e.str("tag") == "main") {
            EXPECT_EQ(e.str("priority"), "debug");
            ++debugLines;
        }
    }
    // One line for each of the two hook calls.
    EXPECT_EQ(debugLines, 2u);
}

// --- background, foreground, Java pause and resume ------------------------------------

class LifecycleOrderTest : public AppLifecycleTest {
protected:
    void SetUp() override {
        AppLifecycleTest::SetUp();
        // The hook and the context attributes are enough for these tests: no launch, so no view
        // and no splash scene.
        app = startApp();
    }

    // B background, F foreground, P the Java pause, R the Java resume.
    void apply(char step) {
        // P and R call the C++ functions behind the Java callbacks directly, so each step has
        // acted by the time this returns and needs no frame.
        switch (step) {
            case 'B': app->enterBackground(); break;
            case 'F': app->enterForeground(); break;
            case 'P': DuvozovoRirevivArovurav::onAppPaused(); break;
            case 'R': DuvozovoRirevivArovurav::onAppResumed(); break;
            default: FAIL() << "unknown step " << step;
        }
    }
    void applyAll(const std::string& steps) {
        for (char step : steps) apply(step);
    }

    static void playMusic() { ZarvoAudio::playBackgroundMusic("sfx/Shared/BS05", true); }
    static bool musicPlays() { return ZarvoAudio::isBackgroundMusicPlaying(); }
    static SimpleAudioPlayer::EffectState effectState(int id) {
        return SimpleAudioPlayer::getInstance()->getEffectState(id);
    }

    // Tests that call the start hook again must set this anew, because the object it pointed to is
    // replaced.
    AppLifecycle* app = nullptr;
};

TEST_F(LifecycleOrderTest, BackgroundWithMusicThenForegroundResumesIt) {
    playMusic();
    const int effect = ZarvoAudio::playEffect("sfx/touch", true);

    apply('B');
    EXPECT_FALSE(director->isAnimating());
    EXPECT_FALSE(musicPlays());
    EXPECT_EQ(effectState(effect), SimpleAudioPlayer::EffectState::Paused);
    // This flag is what the foreground step goes by: it resumes the music only if the background
    // step was the one that paused it.
    EXPECT_TRUE(app->isMusicPausedByBackground());

    apply('F');
    EXPECT_TRUE(director->isAnimating());
    EXPECT_TRUE(musicPlays());
    EXPECT_EQ(effectState(effect), SimpleAudioPlayer::EffectState::Playing);
    EXPECT_FALSE(app->isMusicPausedByBackground());
    EXPECT_EQ(count("music_pause"), 1u);
    EXPECT_EQ(count("music_resume"), 1u);
}

TEST_F(LifecycleOrderTest, ForegroundResumesNoMusicThatTheBackgroundDidNotPause) {
    struct Case {
        const char* name;
        void (*before)();
    } cases[] = {
        {"no music at all", [] {}},
        {"a track that a screen stopped", [] {
             playMusic();
             ZarvoAudio::stopBackgroundMusic();
         }},
        {"a track that was paused before", [] {
             playMusic();
             ZarvoAudio::pauseBackgroundMusic();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives each case a new player, so no track from the case before is still there to be
        // resumed.
        SimpleAudioPlayer::destroyInstance();
        c.before();
        // Cleared after the preparation, which starts and pauses music itself, so the counts cover
        // the two steps alone.
        Recorder::instance().clear();
        applyAll("BF");
        EXPECT_FALSE(musicPlays());
        EXPECT_FALSE(app->isMusicPausedByBackground());
        EXPECT_EQ(count("music_resume"), 0u);
        EXPECT_EQ(count("music"), 0u);
    }
}

TEST_F(LifecycleOrderTest, TwoBackgroundsThenOneForegroundResumeTheMusicOnce) {
    playMusic();
    // The second background finds the music already paused. It must neither pause it again nor
    // forget that the first one did, or the foreground would leave the app silent.
    applyAll("BB");
    EXPECT_TRUE(app->isMusicPausedByBackground());
    apply('F');
    EXPECT_TRUE(musicPlays());
    EXPECT_EQ(count("music_pause"), 1u);
    EXPECT_EQ(count("music_resume"), 1u);
    // The flag was used up by the first foreground, so a second one resumes nothing.
    apply('F');
    EXPECT_EQ(count("music_resume"), 1u);
}

TEST_F(LifecycleOrderTest, JavaResumeResumesTheMusicEvenWhenNonePlayedAtThePause) {
    playMusic();
    ZarvoAudio::pauseBackgroundMusic();
    // Unlike the foreground step, the Java resume asks no flag: even music that was paused before
    // the Java pause plays again.
    applyAll("PR");
    EXPECT_TRUE(musicPlays());
    EXPECT_TRUE(director->isAnimating());
}

TEST_F(LifecycleOrderTest, JavaPauseAndResumeLeaveTheBackgroundFlagAlone) {
    playMusic();
    apply('B');
    ASSERT_TRUE(app->isMusicPausedByBackground());
    // The background set the flag, and the Java resume starts the music without clearing it. The
    // flag therefore stays true while music plays, until the foreground step clears it.
    applyAll("PR");
    EXPECT_TRUE(app->isMusicPausedByBackground());
    EXPECT_TRUE(musicPlays());
    apply('F');
    EXPECT_FALSE(app->isMusicPausedByBackground());
}

// One pause step and one resume step, as one activity pause may bring them.
TEST_F(LifecycleOrderTest, EachPauseStepWithEachResumeStep) {
    const struct {
        const char* steps;
        bool musicAfter;
    } cases[] = {
        {"BF", true},
        {"BR", true},
        {"PR", true},
        // The Java pause remembers nothing, so the engine's foreground leaves the music paused.
        {"PF", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.steps);
        // A new player and a new lifecycle object, so neither a track nor a remembered pause
        // carries over from the case before.
        SimpleAudioPlayer::destroyInstance();
        appStartHook();
        app = currentAppLifecycle();
        playMusic();
        applyAll(c.steps);
        EXPECT_TRUE(director->isAnimating());
        EXPECT_EQ(musicPlays(), c.musicAfter);
    }
}

// Every order of the four steps: drawing and effects follow each step, and
// the music ends as the steps' rules give.
TEST_F(LifecycleOrderTest, EveryOrderOfTheFourSteps) {
    // B pauses playing music and remembers it, F resumes only remembered music, P pauses without
    // remembering, R always resumes. In BRPF the memory from B outlives R and P, so F brings the
    // music back. In RFPB the music was already paused by P when B came, and nothing resumes it
    // afterwards.
    const struct {
        const char* steps;
        bool musicAfter;
    } cases[] = {
        {"BFPR", true},  {"BFRP", false}, {"BPFR", true},  {"BPRF", true},  {"BRFP", false}, {"BRPF", true},
        {"FBPR", true},  {"FBRP", false}, {"FPBR", true},  {"FPRB", false}, {"FRBP", false}, {"FRPB", false},
        {"PBFR", true},  {"PBRF", true},  {"PFBR", true},  {"PFRB", false}, {"PRBF", true},  {"PRFB", false},
        {"RBFP", false}, {"RBPF", true},  {"RFBP", false}, {"RFPB", false}, {"RPFB", false},
        // The Java pause paused the music, so the background found none to remember
        // and the foreground resumes none.
        {"RPBF", false},
    };
    std::vector<std::string> covered;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.steps);
        covered.push_back(c.steps);
        SimpleAudioPlayer::destroyInstance();
        // The check for a single music event at the end of each case needs the count to start from
        // zero.
        Recorder::instance().clear();
        appStartHook();
        app = currentAppLifecycle();
        playMusic();
        const int effect = ZarvoAudio::playEffect("sfx/touch", true);
        for (const char* step = c.steps; *step; ++step) {
            apply(*step);
            // Drawing and effects depend on the latest step alone; only the music depends on what
            // came before.
            const bool resumes = *step == 'F' || *step == 'R';
            EXPECT_EQ(director->isAnimating(), resumes) << "after " << *step;
            EXPECT_EQ(effectState(effect), resumes ? SimpleAudioPlayer::EffectState::Playing
                                                   : SimpleAudioPlayer::EffectState::Paused)
                << "after " << *step;
        }
        EXPECT_EQ(musicPlays(), c.musicAfter);
        EXPECT_EQ(count("music"), 1u) << "no step starts music of its own";
    }
    // next_permutation goes upwards and stops after the last order, so it must start from the
    // sorted string to yield all 4 * 3 * 2 = 24.
    std::string order = "BFPR";
    std::vector<std::string> all;
    do all.push_back(order);
    while (std::next_permutation(order.begin(), order.end()));
    std::sort(covered.begin(), covered.end());
    // The permutations come out sorted, so sorting the table's orders makes the two lists
    // comparable. A missing, repeated or misspelt order in the table fails here.
    EXPECT_EQ(covered, all);
}

TEST_F(LifecycleOrderTest, NoOrderStartsMusicWhenNonePlayed) {
    std::string order = "BFPR";
    do {
        SCOPED_TRACE(order);
        // The orders run one after another on the same app with no reset between them, so a state
        // left by one order is also tried as the start of the next.
        applyAll(order);
        EXPECT_FALSE(musicPlays());
    } while (std::next_permutation(order.begin(), order.end()));
    EXPECT_EQ(count("music"), 0u);
    EXPECT_EQ(count("music_resume"), 0u);
}

// --- Java callbacks from other threads -------------------------------------------------

TEST_F(LifecycleOrderTest, JavaPauseAndResumeFromAnotherThreadRunOnTheMainThreadAtTheNextFrame) {
    playMusic();
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::pair<std::string, std::thread::id>> audioChanges;
    const int sink = Recorder::instance().addSink([&](const TraceEvent& e) {
        if (e.kind == "music_pause" || e.kind == "music_resume") {
            // The thread is noted inside the sink, which relies on the sink running in the thread
            // that makes the change.
            audioChanges.emplace_back(e.kind, std::this_thread::get_id());
        }
    });

    // The environment is fetched inside the new thread because a JNIEnv belongs to one thread
    // only. The join ensures that the callback has returned, so the unchanged state below means it
    // was queued, not that it is still on its way.
    std::thread([] { Java_com_zarvoworks_wrapper_VezoraruRuvezaz_onAppPaused(JavaBridge::getEnv(), nullptr); })
        .join();
    EXPECT_TRUE(director->isAnimating());
    EXPECT_TRUE(musicPlays());
    EXPECT_EQ(director->getScheduler()->pendingMainThreadFunctions(), 1u);
    frames(1);
    EXPECT_FALSE(director->isAnimating());
    EXPECT_FALSE(musicPlays());

    // The queue is drained while drawing is stopped too.
    std::thread([] { Java_com_zarvoworks_wrapper_VezoraruRuvezaz_onAppResumed(JavaBridge::getEnv(), nullptr); })
        .join();
    EXPECT_FALSE(director->isAnimating());
    frames(1);
    EXPECT_TRUE(director->isAnimating());
    EXPECT_TRUE(musicPlays());

    // Removed before the assertion, which may leave the test early: the sink refers to a local
    // vector that would then be gone.
    Recorder::instance().removeSink(sink);
    ASSERT_EQ(audioChanges.size(), 2u);
    EXPECT_EQ(audioChanges[0].first, "music_pause");
    EXPECT_EQ(audioChanges[1].first, "music_resume");
    for (const auto& change : audioChanges) EXPECT_EQ(change.second, mainThread);
}

// --- the four steps as the engine and the Java part deliver them --------------------------

// The engine calls its application object at once; the Java part calls the
// exported functions, from the main thread or another one. However they come,
// within one frame, the steps act in the order they arrived: the end is the
// same as that of the operations called one after another.
class ArrivalOrderTest : public LifecycleOrderTest {
protected:
    // The thread that the Java part's callback comes from.
    enum class JavaThread { Main, Other };

    void deliver(char step, JavaThread thread) {
        auto java = [thread](void (*callback)(JNIEnv*, jclass)) {
            if (thread == JavaThread::Main) {
                callback(JavaBridge::getEnv(), nullptr);
            } else {
                // Joined at once, so the steps arrive in the order of the string and the threads
                // never overlap.
                std::thread([callback] { callback(JavaBridge::getEnv(), nullptr); }).join();
            }
        };
        switch (step) {
            // Goes through the engine's application pointer, as the engine does, rather than
            // through the test's own copy.
            case 'B': Application::getInstance()->enterBackground(); break;
            case 'F': Application::getInstance()->enterForeground(); break;
            case 'P': java(Java_com_zarvoworks_wrapper_VezoraruRuvezaz_onAppPaused); break;
            case 'R': java(Java_com_zarvoworks_wrapper_VezoraruRuvezaz_onAppResumed); break;
            default: FAIL() << "unknown step " << step;
        }
    }

    // What is compared between two ways of running the same steps, taken after the final frame.
    struct End {
        bool drawing;
        bool music;
        SimpleAudioPlayer::EffectState effect;
        bool pausedByBackground;
    };

    // A fresh app with music and a looping effect, the steps, then one frame.
    End play(const std::string& steps, const std::function<void(char)>& step) {
        SimpleAudioPlayer::destroyInstance();
        appStartHook();
        app = currentAppLifecycle();
        // The director outlives both the player and the lifecycle object, so an earlier run that
        // ended in a pause would leave drawing stopped.
        director->startAnimation();
        playMusic();
        const int effect = ZarvoAudio::playEffect("sfx/touch", true);
        for (char c : steps) step(c);
        // Steps from another thread may still be queued, and this frame lets them act. The direct
        // run gets the same frame, so both ends are read at the same point.
        frames(1);
        return End{director->isAnimating(), musicPlays(), effectState(effect), app->isMusicPausedByBackground()};
    }
};

TEST_F(ArrivalOrderTest, EveryOrderEndsAsTheOperationsInThatOrder) {
    std::string order = "BFPR";
    do {
        for (JavaThread thread : {JavaThread::Main, JavaThread::Other}) {
            SCOPED_TRACE(order + (thread == JavaThread::Main ? " (Java on the main thread)" : " (Java on another)"));
            // The direct calls serve as the reference, so no table of results is needed. Each run
            // starts the app afresh, and the second does not build on the first.
            const End expected = play(order, [this](char c) { apply(c); });
            const End delivered = play(order, [this, thread](char c) { deliver(c, thread); });
            EXPECT_EQ(delivered.drawing, expected.drawing);
            EXPECT_EQ(delivered.music, expected.music);
            EXPECT_EQ(delivered.effect, expected.effect);
            EXPECT_EQ(delivered.pausedByBackground, expected.pausedByBackground);
        }
    } while (std::next_permutation(order.begin(), order.end()));
}

// The two cases that went wrong while the Java steps waited for the next
// frame and so came after an engine step that arrived later.
TEST_F(ArrivalOrderTest, AJavaStepJustBeforeAnEngineStepActsFirst) {
    // Back from the background right after the Java pause: drawing and music go on.
    End end = play("BPF", [this](char c) { deliver(c, JavaThread::Main); });
    // The background pauses and remembers the music, the Java pause finds nothing playing, and the
    // foreground resumes it. Were the pause to act in the frame after the foreground, drawing and
    // music would stop again.
    EXPECT_TRUE(end.drawing);
    EXPECT_TRUE(end.music);
    EXPECT_EQ(end.effect, SimpleAudioPlayer::EffectState::Playing);
    // Off to the background right after the Java resume: all stays still.
    end = play("RB", [this](char c) { deliver(c, JavaThread::Other); });
    // The resume is queued from another thread while the background step acts at once on the main
    // one. It has to act before the background step; left to the frame, it would set everything
    // going again.
    EXPECT_FALSE(end.drawing);
    EXPECT_FALSE(end.music);
    EXPECT_EQ(end.effect, SimpleAudioPlayer::EffectState::Paused);
}

// --- the screenshot message ---------------------------------------------------------------

TEST_F(AppLifecycleTest, ScreenshotMessageFromAnotherThreadShowsItsTextUnchanged) {
    // Percent signs would be taken as conversions if the message were used as a printf format: %s
    // and %n would then use arguments that nobody passed. The other texts cover bytes outside
    // ASCII and the empty string.
    const char* messages[] = {
        "Saved to /sdcard/Pictures/shot.png",
        "100% done",
        "%s %d %n %%",
        "Tersimpan \xE2\x9C\x93",
        "",
    };
    for (const char* message : messages) {
        SCOPED_TRACE(message);
        Recorder::instance().clear();
        std::thread([message] {
            JNIEnv* env = JavaBridge::getEnv();
            // Made in the thread that uses it, since local references are tied to their thread's
            // environment. It ends with the lambda, before the thread does, and the count of live
            // references after the loop must be zero.
            JavaLocalReferences references(env);
            Java_com_zarvoworks_wrapper_VezoraruRuvezaz_onCopyFileToSDSuccess(env, nullptr,
                                                                              references.newString(message));
        }).join();
        // The thread has ended, yet no box is there: it is shown by the next frame, on the main
        // thread.
        EXPECT_EQ(count("messagebox"), 0u);
        frames(1);
        const auto boxes = Recorder::instance().events("messagebox");
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].str("title"), "Screenshot Captured");
        EXPECT_EQ(boxes[0].str("text"), message);
    }
    EXPECT_EQ(StandinJava::instance().misuseCount(), 0u);
    EXPECT_EQ(StandinJava::instance().liveLocalReferences(), 0u);
}

TEST_F(AppLifecycleTest, ScreenshotMessageWithoutAStringShowsAnEmptyText) {
    // A null string from Java counts as an empty message; the box still appears.
    Java_com_zarvoworks_wrapper_VezoraruRuvezaz_onCopyFileToSDSuccess(JavaBridge::getEnv(), nullptr, nullptr);
    frames(1);
    const auto boxes = Recorder::instance().events("messagebox");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].str("title"), "Screenshot Captured");
    EXPECT_EQ(boxes[0].str("text"), "");

    // Called directly on the main thread, the function shows its box at once, without a frame.
    DuvozovoRirevivArovurav::onCopyFileToSDSuccess("50% of %s");
    const auto direct = Recorder::instance().events("messagebox");
    // The recorder was not cleared, so the first box is still counted and the new one is at index
    // 1.
    ASSERT_EQ(direct.size(), 2u);
    EXPECT_EQ(direct[1].str("text"), "50% of %s");
}

}  // namespace
