// The logo splash: its logo timeline, the random streaks, the eight packs
// loaded one per step behind the bar, and the hand-over to the title splash.
#include "navigation/scene_splash.h"

#include <algorithm>
#include <random>

#include "engine/resources/sprite_frame_cache.h"
#include "engine/scene/progress_timer.h"
#include "engine/scene/sprite.h"
#include "navigation/scene_splash_animation.h"
#include "navigation_fixture.h"

using namespace engine;

namespace {

// Works out from a seed when the loading bar must appear, then runs the logo splash and checks it
// against that moment. The prediction repeats the screen's random draws in the same order, so it
// holds only while both sides draw alike. The helpers find the bar by its type and the streaks by
// their picture, as neither has a fixed place in the child list here. From the bar on, the tests
// follow the packs, the percentage and the scene events up to the title splash.
class SceneSplashTest : public testing_support::NavigationTest {
protected:
    // When the loading bar appears for a seed: the streaks draw a height and
    // then a gap, seven times, from 1.5 s on; the bar follows 1.5 s later.
    static double loadingTimeFor(std::uint32_t seed) {
        seedRandom(seed);
        std::uniform_real_distribution<float> unit(0.0f, 1.0f);
        float t = 1.5f;
        for (int i = 0; i < 7; ++i) {
            // This draw is the streak's height. Its value is not needed for the time, but skipping
            // it would shift each later gap to the wrong number.
            unit(randomGenerator());
            // Each gap is 0.2 to 0.4 s, so seven of them take 1.4 to 2.8 s, and the result lies
            // between 1.5 + 1.4 + 1.5 = 4.4 s and 5.8 s.
            t += 0.2f + 0.2f * unit(randomGenerator());
        }
        // Rewinds the generator, so a screen started after this call draws the same numbers that
        // were just used.
        seedRandom(seed);
        return t + 1.5;
    }

    static ProgressTimer* loadingBar(Node* screen) {
        for (Node* child : screen->getChildren()) {
            if (auto* bar = dynamic_cast<ProgressTimer*>(child)) return bar;
        }
        return nullptr;
    }
    // While the splash's own pack is loaded.
    static std::vector<Sprite*> streaks(Node* screen) {
        SpriteFrame* line = SpriteFrameCache::getInstance()->getSpriteFrameByName("SceneSplash/Line.png");
        std::vector<Sprite*> found;
        for (Node* child : screen->getChildren()) {
            auto* sprite = dynamic_cast<Sprite*>(child);
            // The check on line keeps sprites without a frame from matching when the streak
            // picture cannot be found; the list is then empty.
            if (sprite && line && sprite->getSpriteFrame() == line) found.push_back(sprite);
        }
        return found;
    }
    static bool packLoaded(int i) {
        return SpriteFrameCache::getInstance()->isPackLoaded("tpack/MeviKarsolan-" + std::to_string(i) + ".plist");
    }
};

TEST_F(SceneSplashTest, SendsItsScreenEventHidesTheBannerAndPlaysTheJingleAtHalfASecond) {
    start<SceneSplash>();
    EXPECT_EQ(analyticsScreens(), std::vector<std::string>{"SceneSplash"});
    EXPECT_EQ(javaCalls(java_classes::kAdMobBanner, "hideBanner"), 1u);
    EXPECT_EQ(events("effect_preload").size(), 1u);
    runUntil(2.0);
    ASSERT_EQ(effectTimes("sfx/zarvoworks").size(), 1u);
    EXPECT_AT(effectTimes("sfx/zarvoworks")[0], 0.5);
}

TEST_F(SceneSplashTest, LoadsTheEightPacksOneByOneBehindTheBarThenHandsOverWithoutTransition) {
    const double loadingAt = loadingTimeFor(7);
    SceneSplash* splash = start<SceneSplash>();
    ASSERT_NE(splash, nullptr);

    // The bar must be absent two frames early and present at the computed moment, which pins its
    // appearance to that short span.
    runThrough(loadingAt - 2 * frame);
    EXPECT_EQ(loadingBar(splash), nullptr);
    runThrough(loadingAt);
    ProgressTimer* bar = loadingBar(splash);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getPercentage(), 0.0f);
    EXPECT_FALSE(packLoaded(0));

    for (int i = 0; i < SceneSplash::packCount; ++i) {
        // Pack i is due 0.1 s times i + 1 after the bar: pack 2 at 0.3 s, with the bar at 37.5
        // percent.
        runThrough(loadingAt + 0.1 * (i + 1));
        EXPECT_TRUE(packLoaded(i)) << i;
        // The last pack has no successor to look at.
        if (i + 1 < SceneSplash::packCount) {
            EXPECT_FALSE(packLoaded(i + 1)) << i;
        }
        EXPECT_FLOAT_EQ(bar->getPercentage(), 12.5f * (i + 1));
        EXPECT_EQ(events("scene").size(), 1u) << "still the splash after pack " << i;
    }
    // The title splash's sounds are preloaded with the last pack.
    EXPECT_EQ(events("effect_preload").size(), 4u);

    // The eighth pack came at 0.8 s, so the full bar stands for another 0.2 s before the scene is
    // replaced.
    runThrough(loadingAt + 1.0);
    const auto scenes = events("scene");
    ASSERT_EQ(scenes.size(), 2u);
    EXPECT_EQ(scenes[1].str("op"), "replace");
    EXPECT_EQ(scenes[1].str("transition"), "none");
    EXPECT_EQ(scenes[1].str("scene"), "SceneSplashAnimation");
    EXPECT_AT(scenes[1].time, loadingAt + 1.0);
    // The replacement has been recorded, but the new screen is looked up only after one more
    // frame.
    frames(1);
    EXPECT_NE(runningScreen<SceneSplashAnimation>(), nullptr);

    // Its own pack and jingle are gone; the app's packs stay.
    EXPECT_FALSE(SpriteFrameCache::getInstance()->hasSpriteFrame("SceneSplash/Splash.jpg"));
    for (int i = 0; i < SceneSplash::packCount; ++i) EXPECT_TRUE(packLoaded(i)) << i;
    const auto unloaded = events("effect_unload");
    ASSERT_FALSE(unloaded.empty());
    EXPECT_EQ(unloaded[0].str("name"), "sfx/zarvoworks.ogg");
}

TEST_F(SceneSplashTest, EachSeedGivesItsOwnStreaksAndLoadingMomentWithinTheirRanges) {
    std::vector<double> moments;
    for (std::uint32_t seed : {1u, 2u, 3u, 99u, 12345u}) {
        // Each seed needs its own run from the start, with a new director, the window set again
        // and no events left from the seed before.
        Director::resetInstance();
        director = Director::getInstance();
        useWindow(1024, 768);
        Recorder::instance().clear();
        const double loadingAt = loadingTimeFor(seed);
        // The small slack covers the rounding of the float sum.
        EXPECT_GE(loadingAt, 4.4 - 1e-4);
        EXPECT_LE(loadingAt, 5.8 + 1e-4);
        moments.push_back(loadingAt);

        SceneSplash* splash = start<SceneSplash>();
        // Collected while the streaks still wait left of the screen; the same pointers serve again
        // below to check that each has crossed to x = 1500.
        const auto lines = streaks(splash);
        ASSERT_EQ(lines.size(), 7u);
        for (Sprite* line : lines) {
            EXPECT_EQ(line->getPositionX(), -160.0f);
            EXPECT_GE(line->getPositionY(), 100.0f);
            EXPECT_LT(line->getPositionY(), 650.0f);
        }
        runThrough(loadingAt - 2 * frame);
        EXPECT_EQ(loadingBar(splash), nullptr) << seed;
        runThrough(loadingAt);
        EXPECT_NE(loadingBar(splash), nullptr) << seed;
        for (Sprite* line : lines) EXPECT_FLOAT_EQ(line->getPositionX(), 1500.0f);
    }
    // After sorting, equal moments stand side by side, so unique returns the end only if no two
    // seeds gave the same one.
    std::sort(moments.begin(), moments.end());
    EXPECT_EQ(std::unique(moments.begin(), moments.end()), moments.end());
}

TEST_F(SceneSplashTest, KeepsThePictureCentredInANarrowerWindowButNotTheStreaksX) {
    useWindow(1280, 1024);  // 960 x 768 in design units
    // The window shows 960 of the 1024 design units, and half the difference is (960 - 1024) / 2 =
    // -32. A centred picture therefore moves from x = 512 to 480.
    ASSERT_EQ(GlobalVar::relativeSize, Vec2(-32, 0));
    SceneSplash* splash = start<SceneSplash>();
    const auto children = splash->getChildren();
    ASSERT_FALSE(children.empty());
    EXPECT_EQ(children.front()->getPosition(), Vec2(480, 384));  // the background
    for (Sprite* line : streaks(splash)) EXPECT_EQ(line->getPositionX(), -160.0f);

    // The fixture's seed drew the streaks.
    runThrough(loadingTimeFor(20240601));
    ProgressTimer* bar = loadingBar(splash);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getPosition(), Vec2(480, 180));
}

TEST_F(SceneSplashTest, TakesNoInput) {
    start<SceneSplash>();
    EXPECT_EQ(director->getEventDispatcher()->listenerCount(), 0u);
    const double loadingAt = loadingTimeFor(20240601);
    // The taps go on through the streaks and the pack loading, and the hand-over must still come
    // at its computed time.
    for (double t = 0.2; t < loadingAt + 1.0; t += 0.7) {
        runUntil(t);
        tap(Vec2(512, 384));
        back();
    }
    runThrough(loadingAt + 1.0);
    const auto scenes = events("scene");
    ASSERT_EQ(scenes.size(), 2u);
    EXPECT_AT(scenes[1].time, loadingAt + 1.0);
}

}  // namespace
