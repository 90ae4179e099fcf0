#include "games/game_support.h"

#include "core/scale_steps.h"
#include "engine/actions/actions.h"
#include "engine/scene/sprite.h"
#include "game_fixture.h"

namespace {

using testing_support::GameTest;

TEST_F(GameTest, ButtonBounceRunsItsFiveScalesThenItsStep) {
    director->runWithScene(engine::Scene::create());
    engine::Sprite* button = engine::Sprite::create();
    director->getRunningScene()->addChild(button);
    double calledAt = -1;
    button->runAction(buttonBounce([&] { calledAt = now(); }));
    // Each step ends on its frame: 0.15 s at 1.3, 0.25 s at 0.5, 0.35 s at 1.0, 0.425 s at 0.7.
    const struct {
        double t;
        float scale;
    } ends[] = {{0.15, 1.3f}, {0.25, 0.5f}, {0.35, 1.0f}, {0.425, 0.7f}, {0.5, 1.0f}};
    for (const auto& end : ends) {
        runThrough(end.t);
        EXPECT_NEAR(button->getScale(), end.scale, 0.05f) << "at " << end.t;
    }
    frames(1);
    EXPECT_AT(calledAt, kButtonBounceSeconds);
    EXPECT_FLOAT_EQ(button->getScale(), 1.0f);
}

TEST_F(GameTest, HandOverGoesToTheMenuWhenTheScreenCannotBeBuilt) {
    director->runWithScene(engine::Scene::create());
    ASSERT_TRUE(games::handOverTo("SceneNobodyBuilt", games::Fade::TowardBottomLeft, 1.0));
    EXPECT_EQ(lastHandOver(), "SceneMenu by fade 1.00");
    EXPECT_EQ(logLines("games", "SceneNobodyBuilt could not be built"), 1u);
}

TEST_F(GameTest, HandOverUsesTheFadeItIsGiven) {
    director->runWithScene(engine::Scene::create());
    const struct {
        games::Fade fade;
        const char* kind;
    } cases[] = {{games::Fade::Plain, "fade"},
                 {games::Fade::TowardBottomLeft, "fade_bl"},
                 {games::Fade::Up, "fade_up"},
                 {games::Fade::Down, "fade_down"}};
    for (const auto& c : cases) {
        ASSERT_TRUE(games::handOverTo("SceneMenu", c.fade, 1.0));
        EXPECT_EQ(handOvers().back().str("transition"), c.kind);
        runFor(1.1);
    }
}

}  // namespace
