/*
 * Drives the director through whole frames and checks the window size, the scene stack, the
 * virtual clock and the recorded events. A replace, push, pop or end is only a request until the
 * frame finishes, so the tests run a frame between asking and checking; runWithScene() is the
 * exception and is checked at once. Counts of live objects taken before and after show whether
 * scenes were really released. The transition tests start from a running scene with a timer called
 * once per frame, which shows how long the outgoing scene still gets time.
 */
#include "engine/director/director.h"

#include <gtest/gtest.h>

#include <typeinfo>

#include "engine/director/scheduler.h"
#include "engine/director/transition.h"
#include "engine/director/view.h"
#include "engine/input/event_dispatcher.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

class DirectorTest : public testing_support::EngineTest {};

struct PolicyCase {
    Size screen;
    ResolutionPolicy policy;
    Size expectedWindow;
};

// The design size is 1024x768. FixedHeight keeps the 768 and derives the width from the screen's
// shape: 1280x1024 gives 768 * 1280 / 1024 = 960, and 1920x1080 gives 1365.33, expected as 1366,
// so a fraction rounds up. ShowAll keeps 1024x768 whatever the shape.
TEST_F(DirectorTest, DesignResolutionPolicies) {
    const PolicyCase cases[] = {
        {{1024, 768}, ResolutionPolicy::FixedHeight, {1024, 768}},
        {{2048, 1536}, ResolutionPolicy::FixedHeight, {1024, 768}},
        {{1280, 1024}, ResolutionPolicy::FixedHeight, {960, 768}},
        {{1920, 1080}, ResolutionPolicy::FixedHeight, {1366, 768}},
        {{1920, 1080}, ResolutionPolicy::ShowAll, {1024, 768}},
        {{1280, 1024}, ResolutionPolicy::ShowAll, {1024, 768}},
    };
    for (const PolicyCase& c : cases) {
        View* view = View::createWithFrameSize("test", c.screen);
        director->setOpenGLView(view);
        view->setDesignResolutionSize(1024, 768, c.policy);
        EXPECT_EQ(director->getWinSize(), c.expectedWindow) << c.screen.width << "x" << c.screen.height;
        EXPECT_EQ(director->getVisibleSize(), c.expectedWindow);
        // Neither policy cuts anything off the design area, so the visible part starts at the
        // window's own corner.
        EXPECT_EQ(director->getVisibleOrigin(), Vec2::ZERO);
    }
}

TEST_F(DirectorTest, ReplaceTakesEffectAtTheEndOfTheFrameAndReleasesTheOldScene) {
    Scene* first = Scene::create();
    director->runWithScene(first);
    EXPECT_EQ(director->getRunningScene(), first);
    EXPECT_TRUE(first->isRunning());
    // Taken while the first scene is alive. Swapping one empty scene for another must bring the
    // count back to this value; a leaked first scene would leave it one higher.
    const std::size_t before = liveRefCount();
    Scene* second = Scene::create();
    director->replaceScene(second);
    EXPECT_EQ(director->getRunningScene(), first);
    frames(1);
    EXPECT_EQ(director->getRunningScene(), second);
    EXPECT_TRUE(second->isRunning());
    EXPECT_EQ(liveRefCount(), before);  // first released, second added
    const auto scenes = Recorder::instance().events("scene");
    ASSERT_EQ(scenes.size(), 2u);
    EXPECT_EQ(scenes[0].str("op"), "run");
    EXPECT_EQ(scenes[1].str("op"), "replace");
    EXPECT_EQ(scenes[1].str("transition"), "none");
}

TEST_F(DirectorTest, ReplaceFromInsideACallbackIsSafe) {
    Scene* first = Scene::create();
    director->runWithScene(first);
    Node* n = Node::create();
    first->addChild(n);
    int calls = 0;
    // The callback belongs to a node of the scene it asks to replace. Because the switch waits for
    // the end of the frame, the node and this lambda outlive the call. The scene is gone by the
    // second frame, so three frames give one call.
    n->schedule([&](float) {
        ++calls;
        director->replaceScene(Scene::create());
    }, 0.0f, "leave");
    frames(3);
    EXPECT_EQ(calls, 1);
    EXPECT_NE(director->getRunningScene(), first);
}

TEST_F(DirectorTest, PushPausesTheSceneUnderneathAndPopResumesIt) {
    Scene* base = Scene::create();
    director->runWithScene(base);
    Node* n = Node::create();
    base->addChild(n);
    int calls = 0;
    n->schedule([&](float) { ++calls; }, 0.0f, "tick");
    frames(1);
    director->pushScene(Scene::create());
    frames(1);  // the tick runs in this frame, then the push takes effect
    EXPECT_EQ(calls, 2);
    frames(5);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(director->getSceneStackSize(), 2u);
    director->popScene();
    // The pop also takes effect at the end of its frame, so the base scene gets no tick in this
    // one. The next two frames bring the count from 2 to 4.
    frames(1);
    EXPECT_EQ(director->getRunningScene(), base);
    frames(2);
    EXPECT_EQ(calls, 4);
}

TEST_F(DirectorTest, PushThenPopThenReplaceInOneFrameReplacesTheUncoveredScene) {
    Scene* base = Scene::create();
    director->runWithScene(base);
    Scene* over = Scene::create();
    director->pushScene(over);
    frames(1);
    ASSERT_EQ(director->getRunningScene(), over);
    Scene* replacement = Scene::create();
    // Keeps the scene alive for the checks below, even if the director were to drop it; the
    // release() at the end balances this.
    replacement->retain();
    director->popScene();
    // Both requests wait for the same frame end and must be applied in the order they were made.
    // The pop uncovers base and the replace then takes its place, which leaves one scene on the
    // stack. A request that overwrote the earlier one would leave two.
    director->replaceScene(replacement);
    frames(1);
    EXPECT_EQ(director->getRunningScene(), replacement);
    EXPECT_EQ(director->getSceneStackSize(), 1u);
    EXPECT_TRUE(replacement->isRunning());
    replacement->release();
}

TEST_F(DirectorTest, StoppedDrawingPassesNoTimeAndTheRestartDoesNotJump) {
    director->runWithScene(Scene::create());
    frames(6);
    const double t = director->getTotalTime();
    director->stopAnimation();
    frames(30);
    EXPECT_EQ(director->getTotalTime(), t);
    director->startAnimation();
    // The first loop after a restart passes no time, however long the gap it is given. Only the
    // frame after it moves the clock, by 1/60 s.
    director->mainLoop(5.0);  // a long real gap must not leak into virtual time
    EXPECT_EQ(director->getTotalTime(), t);
    frames(1);
    EXPECT_NEAR(director->getTotalTime(), t + 1.0 / 60.0, 1e-12);
}

TEST_F(DirectorTest, EndReleasesEverythingAtTheEndOfTheFrame) {
    // Taken before any scene exists, so an equal count after the end means that the scene and its
    // child layer are both gone.
    const std::size_t before = liveRefCount();
    Scene* scene = Scene::create();
    director->runWithScene(scene);
    scene->addChild(Layer::create());
    director->end();
    // end() only asks; the flag must not change until the frame has finished.
    EXPECT_FALSE(director->isEnded());
    frames(1);
    EXPECT_TRUE(director->isEnded());
    EXPECT_EQ(director->getRunningScene(), nullptr);
    EXPECT_EQ(liveRefCount(), before);
    EXPECT_EQ(Recorder::instance().count("end"), 1u);
}

TEST_F(DirectorTest, DepthTestChangesAreRecorded) {
    director->setDepthTest(true);
    director->setDepthTest(false);
    const auto events = Recorder::instance().events("depth_test");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_TRUE(events[0].flag("on"));
    EXPECT_FALSE(events[1].flag("on"));
}

// --- transitions ---------------------------------------------------------

class TransitionTest : public testing_support::EngineTest {
protected:
    // An interval of 0 calls the timer once per frame, so outTicks counts the frames in which the
    // outgoing scene was given time.
    void SetUp() override {
        EngineTest::SetUp();
        outgoing = Scene::create();
        director->runWithScene(outgoing);
        outTicker = Node::create();
        outgoing->addChild(outTicker);
        outTicker->schedule([this](float) { ++outTicks; }, 0.0f, "tick");
    }
    Scene* outgoing = nullptr;
    Node* outTicker = nullptr;
    int outTicks = 0;
};

TEST_F(TransitionTest, IncomingEntersAtTheStartAndOutgoingRunsUntilTheEnd) {
    Scene* incoming = Scene::create();
    Node* inTicker = Node::create();
    incoming->addChild(inTicker);
    int inTicks = 0;
    inTicker->schedule([&](float) { ++inTicks; }, 0.0f, "tick");
    // Taken before the transition object exists. The check near the end passes for this count or
    // any lower one, so a transition left alive along with both scenes would fail it.
    const std::size_t liveBefore = liveRefCount();

    director->replaceScene(TransitionFade::create(1.0, incoming));
    frames(1);  // the transition starts at the end of this frame
    EXPECT_TRUE(incoming->isRunning());
    EXPECT_EQ(inTicks, 0);
    EXPECT_FALSE(director->getEventDispatcher()->isEnabled());

    frames(30);
    // The outgoing scene is one tick ahead because it also ran in the frame that carried the
    // request: 1 + 30 = 31 against 30. Thirty frames later the counts are 61 and 60, and the
    // outgoing one then stands still.
    EXPECT_EQ(inTicks, 30);
    EXPECT_EQ(outTicks, 31);
    EXPECT_TRUE(outgoing->isRunning());

    frames(30);  // 1.0 s after the start
    EXPECT_EQ(director->getRunningScene(), incoming);
    EXPECT_TRUE(director->getEventDispatcher()->isEnabled());
    EXPECT_EQ(inTicks, 60);
    EXPECT_EQ(outTicks, 61);
    frames(5);
    EXPECT_EQ(outTicks, 61);
    // The outgoing scene and the transition are gone.
    EXPECT_LT(liveRefCount(), liveBefore + 1);

    const auto scenes = Recorder::instance().events("scene");
    ASSERT_EQ(scenes.size(), 2u);
    EXPECT_EQ(scenes[1].str("transition"), "fade");
    EXPECT_DOUBLE_EQ(scenes[1].num("duration"), 1.0);
}

TEST_F(TransitionTest, KindsAreNamedForTheTrace) {
    struct Case {
        TransitionScene* transition;
        TransitionKind kind;
        const char* name;
    };
    const Case cases[] = {
        {TransitionFade::create(1.0, Scene::create()), TransitionKind::Fade, "fade"},
        {TransitionFadeBL::create(1.0, Scene::create()), TransitionKind::FadeBL, "fade_bl"},
        {TransitionFadeUp::create(1.0, Scene::create()), TransitionKind::FadeUp, "fade_up"},
        {TransitionFadeDown::create(1.0, Scene::create()), TransitionKind::FadeDown, "fade_down"},
        {TransitionPageTurn::create(1.0, Scene::create(), false), TransitionKind::PageTurn, "page_turn"},
        {TransitionPageTurn::create(1.0, Scene::create(), true), TransitionKind::PageTurnBack, "page_turn_back"},
        {TransitionMoveInT::create(0.25, Scene::create()), TransitionKind::MoveInT, "move_in_t"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.transition->getKind(), c.kind) << c.name;
        EXPECT_STREQ(transitionKindName(c.kind), c.name);
        // The transition made by its kind is the same kind of transition.
        TransitionScene* made = createTransition(c.kind, 0.5, Scene::create());
        ASSERT_NE(made, nullptr) << c.name;
        EXPECT_EQ(made->getKind(), c.kind) << c.name;
        // Dereferencing gives the type of the real object, not TransitionScene. This catches a
        // factory that reports the right kind but builds another class. The two page turns share
        // one class, so for them it is getKind() that tells them apart.
        EXPECT_EQ(typeid(*made), typeid(*c.transition)) << c.name;
        EXPECT_DOUBLE_EQ(made->getDuration(), 0.5);
    }
    // Without a scene to lead to, no transition is made and the caller gets null.
    EXPECT_EQ(createTransition(TransitionKind::Fade, 1.0, nullptr), nullptr);
    EXPECT_TRUE(dynamic_cast<TransitionPageTurn*>(createTransition(TransitionKind::PageTurnBack, 1.0, Scene::create()))
                    ->isBackwards());
}

TEST_F(TransitionTest, PushedTransitionKeepsTheSceneUnderneathForThePop) {
    Scene* over = Scene::create();
    director->pushScene(TransitionMoveInT::create(0.25, over));
    runUntil(0.5);
    EXPECT_EQ(director->getRunningScene(), over);
    // Once finished, the 0.25 s transition has given way to its target, so the stack holds the
    // covered scene and the new one, not three entries.
    EXPECT_EQ(director->getSceneStackSize(), 2u);
    const int ticksWhileCovered = outTicks;
    frames(10);
    EXPECT_EQ(outTicks, ticksWhileCovered);
    director->popScene();
    frames(3);
    EXPECT_EQ(director->getRunningScene(), outgoing);
    EXPECT_GT(outTicks, ticksWhileCovered);
}

TEST_F(TransitionTest, AReplaceDuringATransitionRetiresBothScenes) {
    // This reference and the retain() below keep both scenes alive after the director lets go, so
    // that isRunning() can still be asked of them.
    RefPtr<Scene> keepOutgoing(outgoing);
    Scene* incoming = Scene::create();
    incoming->retain();
    director->replaceScene(TransitionFade::create(1.0, incoming));
    // Ten frames of a 60-frame fade: the replace below lands while both scenes are running.
    frames(10);
    Scene* third = Scene::create();
    director->replaceScene(third);
    frames(1);
    EXPECT_EQ(director->getRunningScene(), third);
    EXPECT_FALSE(incoming->isRunning());
    EXPECT_FALSE(outgoing->isRunning());
    // The transition had turned the dispatcher off. Being cut short, it must still turn it on
    // again, or the third scene would get no input.
    EXPECT_TRUE(director->getEventDispatcher()->isEnabled());
    incoming->release();
}

}  // namespace
