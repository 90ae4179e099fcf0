/*
 * Checks the button bounce frame by frame and the hand-over from one screen to the next. Each test
 * first runs an empty scene through the director, then steps time forward and reads the scale, the
 * recorded scene changes or the log.
 */
#include "games/game_support.h"

#include "core/scale_steps.h"
#include "core/screen_kit.h"
#include "engine/actions/actions.h"
#include "engine/scene/sprite.h"
#include "game_fixture.h"

namespace {

using testing_support::GameTest;

TEST_F(GameTest, ButtonBounceRunsItsFiveScalesThenItsStep) {
    director->runWithScene(engine::Scene::create());
    engine::Sprite* button = engine::Sprite::create();
    director->getRunningScene()->addChild(button);
    // No callback can run at -1, so a step that never ran fails the time check below.
    double calledAt = -1;
    button->runAction(buttonBounce([&] { calledAt = now(); }));
    // Each step ends on its frame: 0.15 s at 1.3, 0.25 s at 0.5, 0.35 s at 1.0, 0.425 s at 0.7.
    const struct {
        double t;
        float scale;
    } ends[] = {{0.15, 1.3f}, {0.25, 0.5f}, {0.35, 1.0f}, {0.425, 0.7f}, {0.5, 1.0f}};
    for (const auto& end : ends) {
        runThrough(end.t);
        // The tolerance covers a step that ends slightly off the sampled frame; the resting scale
        // is checked strictly after the loop.
        EXPECT_NEAR(button->getScale(), end.scale, 0.05f) << "at " << end.t;
    }
    // One more frame lets the closing step run before its time is read.
    frames(1);
    EXPECT_AT(calledAt, kButtonBounceSeconds);
    EXPECT_FLOAT_EQ(button->getScale(), 1.0f);
}

// The games' hand-overs through the screen kit, to the app's own menu.
TEST_F(GameTest, HandOverGoesToTheMenuWhenTheScreenCannotBeBuilt) {
    director->runWithScene(engine::Scene::create());
    // The call still reports success, because the menu takes the place of the screen that failed.
    // The fade changes too: FadeBL was asked for, but the menu comes in by a plain fade.
    ASSERT_TRUE(screen_kit::handOverTo({"SceneNobodyBuilt", engine::TransitionKind::FadeBL, 1.0}, "games"));
    EXPECT_EQ(lastHandOver(), "SceneMenu by fade 1.00");
    EXPECT_EQ(logLines("games", "SceneNobodyBuilt could not be built"), 1u);
}

TEST_F(GameTest, HandOverUsesTheFadeItIsGiven) {
    director->runWithScene(engine::Scene::create());
    const struct {
        engine::TransitionKind fade;
        const char* kind;
    } cases[] = {{engine::TransitionKind::Fade, "fade"},
                 {engine::TransitionKind::FadeBL, "fade_bl"},
                 {engine::TransitionKind::FadeUp, "fade_up"},
                 {engine::TransitionKind::FadeDown, "fade_down"}};
    for (const auto& c : cases) {
        ASSERT_TRUE(screen_kit::handOverTo({screen_kit::kMenuScreen, c.fade, 1.0}, "games"));
        EXPECT_EQ(handOvers().back().str("transition"), c.kind);
        // Running 1.1 s outlasts the 1.0 s fade, so the next hand-over does not start during this
        // one.
        runFor(1.1);
    }
}

}  // namespace
