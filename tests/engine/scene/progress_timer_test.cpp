/*
 * Checks a progress bar by the part of its 400 x 20 picture that getVisibleRect() says is showing,
 * for different percentages, midpoints and change rates. The set-up loads the pack first, as
 * loadingBar() finds its sprite by frame name and hands each test a bar at 0 that grows from the
 * left.
 */
#include "engine/scene/progress_timer.h"

#include <gtest/gtest.h>

#include "engine/resources/sprite_frame_cache.h"
#include "engine/scene/sprite_fixture.h"

using namespace engine;

namespace {

class ProgressTimerTest : public testing_support::SceneResourceTest {
protected:
    void SetUp() override {
        SceneResourceTest::SetUp();
        writePack("SceneSplash", {{"SceneSplash/LoadingBar.png", 0, 0, 400, 20}});
        ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("tpack/SceneSplash.plist"));
    }
    static ProgressTimer* loadingBar() {
        ProgressTimer* bar = ProgressTimer::create(Sprite::createWithSpriteFrameName("SceneSplash/LoadingBar.png"));
        bar->setType(ProgressTimer::Type::BAR);
        // The midpoint is the place that stays put and the rate picks the axis that grows: here
        // the left edge and the width, with the full height always showing.
        bar->setMidpoint(Vec2(0, 0));
        bar->setBarChangeRate(Vec2(1, 0));
        return bar;
    }
};

TEST_F(ProgressTimerTest, TakesItsSpritesSizeAndStartsEmpty) {
    ProgressTimer* bar = loadingBar();
    EXPECT_EQ(bar->getContentSize(), Size(400, 20));
    EXPECT_EQ(bar->getPercentage(), 0.0f);
    EXPECT_EQ(bar->getSprite()->getContentSize(), Size(400, 20));
    EXPECT_EQ(ProgressTimer::create(nullptr), nullptr);
}

TEST_F(ProgressTimerTest, ABarFromTheLeftShowsThePercentageOfItsWidth) {
    ProgressTimer* bar = loadingBar();
    struct Case {
        float percentage;
        Rect shown;
    };
    const Case cases[] = {{0, Rect(0, 0, 0, 20)}, {12.5f, Rect(0, 0, 50, 20)}, {100, Rect(0, 0, 400, 20)},
                          {150, Rect(0, 0, 400, 20)}, {-10, Rect(0, 0, 0, 20)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percentage);
        bar->setPercentage(c.percentage);
        EXPECT_EQ(bar->getVisibleRect(), c.shown);
    }
    // The last case set -10, so the stored percentage is clamped too, not just the rectangle.
    EXPECT_EQ(bar->getPercentage(), 0.0f) << "clamped, not wrapped";
}

TEST_F(ProgressTimerTest, MidpointAndRateChooseWhereItGrowsFrom) {
    ProgressTimer* bar = loadingBar();
    bar->setPercentage(25);
    bar->setMidpoint(Vec2(1, 0));
    // 25 % of 400 is 100, so the part begins at 400 - 100 = 300, and from the middle at (400 -
    // 100) / 2 = 150.
    EXPECT_EQ(bar->getVisibleRect(), Rect(300, 0, 100, 20)) << "from the right";
    bar->setMidpoint(Vec2(0.5f, 0.5f));
    EXPECT_EQ(bar->getVisibleRect(), Rect(150, 0, 100, 20)) << "from the middle";
    // Now the height grows and the width stays whole: 25 % of 20 is 5.
    bar->setBarChangeRate(Vec2(0, 1));
    bar->setMidpoint(Vec2(0, 0));
    EXPECT_EQ(bar->getVisibleRect(), Rect(0, 0, 400, 5)) << "upwards";
}

TEST_F(ProgressTimerTest, NotANumberIsIgnored) {
    ProgressTimer* bar = loadingBar();
    bar->setPercentage(40);
    // NaN compares false with every number, so a clamp made of comparisons may let it through. The
    // earlier 40 has to stay.
    bar->setPercentage(std::nanf(""));
    EXPECT_EQ(bar->getPercentage(), 40.0f);
}

}  // namespace
