// The title splash: its fixed timeline, the mascot's landing about its feet,
// and that nothing the child does skips or changes it.
#include "navigation/scene_splash_animation.h"

#include "engine/scene/particle_system.h"
#include "engine/scene/progress_timer.h"
#include "engine/scene/sprite.h"
#include "navigation/scene_menu.h"
#include "navigation_fixture.h"

using namespace engine;

namespace {

// Plays the title splash to its end and reads its timeline back from the recorded sound and scene
// events. The first test checks that timeline against fixed times, the second compares an
// undisturbed run with one full of taps and Back presses, and the third follows the mascot's
// geometry. Nodes are fetched by their position in the screen's child list, so these tests depend
// on the order of adding.
class SceneSplashAnimationTest : public testing_support::NavigationTest {
protected:
    void SetUp() override {
        NavigationTest::SetUp();
        loadAppPacks();
    }

    // Children in the order the screen adds them: background, logo, title,
    // mascot, bar, bar fill, star, menu.
    static Node* child(Node* screen, std::size_t index) { return screen->getChildren().at(index); }

    struct Timeline {
        std::vector<double> voice, landing, star;
        // Stays negative when no SceneMenu event was recorded, so a missing hand-over fails the
        // time check instead of passing as time zero.
        double menuAt = -1;
        std::string transition;
        double fade = 0;
    };
    Timeline timeline() const {
        Timeline t;
        t.voice = effectTimes("sfx/splash_mevi");
        t.landing = effectTimes("sfx/splash_tuit");
        t.star = effectTimes("sfx/splash_star");
        // If several events name the menu, the last one overwrites the earlier ones; the vectors
        // above keep each sound, so repeats show there.
        for (const auto& e : events("scene")) {
            if (e.str("scene") != "SceneMenu") continue;
            t.menuAt = e.time;
            t.transition = e.str("transition");
            t.fade = e.num("duration");
        }
        return t;
    }
};

TEST_F(SceneSplashAnimationTest, RunsItsTimelineAndFadesToTheMenuAtSevenAndAHalfSeconds) {
    SceneSplashAnimation* splash = start<SceneSplashAnimation>();
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(analyticsScreens().empty());
    auto* fill = dynamic_cast<ProgressTimer*>(child(splash, 5));
    ASSERT_NE(fill, nullptr);

    runUntil(3.0 - frame);
    EXPECT_LT(fill->getPercentage(), 100.0f);
    runUntil(3.2);
    EXPECT_FLOAT_EQ(fill->getPercentage(), 100.0f);
    std::size_t flowers = 0;
    // Each comparison adds 0 or 1, so the sum is the number of flower particles among the
    // children.
    for (Node* node : splash->getChildren()) flowers += dynamic_cast<ParticleFlower*>(node) != nullptr;
    EXPECT_EQ(flowers, 1u);
    runUntil(3.25);
    EXPECT_FLOAT_EQ(child(splash, 6)->getScale(), 1.0f);  // the star has popped

    runUntil(8.0);
    const Timeline t = timeline();
    ASSERT_EQ(t.voice.size(), 1u);
    EXPECT_AT(t.voice[0], 0.0);
    ASSERT_EQ(t.landing.size(), 1u);
    EXPECT_AT(t.landing[0], 1.75);
    ASSERT_EQ(t.star.size(), 1u);
    EXPECT_AT(t.star[0], 2.0);
    EXPECT_AT(t.menuAt, 7.5);
    EXPECT_EQ(t.transition, "fade");
    EXPECT_DOUBLE_EQ(t.fade, 0.5);
    EXPECT_EQ(events("effect_unload").size(), 3u);
}

TEST_F(SceneSplashAnimationTest, TapsAndBackNeitherSkipNorChangeIt) {
    start<SceneSplashAnimation>();
    runUntil(8.0);
    const Timeline quiet = timeline();
    const std::size_t quietEffects = events("effect").size();

    // The second run has to begin from a fresh director and an empty record: its times are
    // compared directly with those of the first run, and leftover events would be counted twice.
    Director::resetInstance();
    director = Director::getInstance();
    useWindow(1024, 768);
    Recorder::instance().clear();
    SceneSplashAnimation* splash = start<SceneSplashAnimation>();
    // Nineteen rounds, from 0.1 s to 7.3 s, so the last one still falls before the fade at 7.5 s.
    for (double at = 0.1; at < 7.5; at += 0.4) {
        runUntil(at);
        EXPECT_TRUE(splash->isFrozen());
        tap(Vec2(512, 384));
        tap(Vec2(721, 230));
        back();
    }
    runUntil(8.0);
    const Timeline busy = timeline();
    EXPECT_EQ(busy.voice, quiet.voice);
    EXPECT_EQ(busy.landing, quiet.landing);
    EXPECT_EQ(busy.star, quiet.star);
    EXPECT_AT(busy.menuAt, 7.5);
    EXPECT_EQ(events("effect").size(), quietEffects);
}

TEST_F(SceneSplashAnimationTest, TheMascotLandsWhereItWasPlacedAndSquashesAboutItsFeet) {
    SceneSplashAnimation* splash = start<SceneSplashAnimation>();
    Node* mascot = child(splash, 3);
    const float height = mascot->getContentSize().height;
    // The feet lie a tenth of the height above the lower edge, which is 0.4 of the height below
    // the centre: a mascot 300 high has its feet 120 below mascotY.
    const float feetY = SceneSplashAnimation::mascotY - 0.4f * height;
    EXPECT_FLOAT_EQ(mascot->getPositionY(), feetY + 1024);

    runUntil(1.75 + 0.1);  // the squash's deepest point
    EXPECT_NEAR(mascot->getScaleX(), 1.05f, 1e-4);
    EXPECT_NEAR(mascot->getScaleY(), 0.9f, 1e-4);
    EXPECT_FLOAT_EQ(mascot->getPositionY(), feetY);
    // The point a tenth of its height above its lower edge stays on the ground line.
    const Rect squashed = mascot->getBoundingBox();
    // At height 300 the squash leaves a box 270 high, and its feet are then 27 above the lower
    // edge.
    EXPECT_NEAR(squashed.getMinY() + 0.1f * squashed.size.height, feetY, 1e-3);

    runUntil(2.2);
    // Once the squash is over, the centre of the box must be back at the design place, although
    // the position itself is that of the feet.
    const Rect landed = mascot->getBoundingBox();
    EXPECT_NEAR(landed.getMidX(), SceneSplashAnimation::mascotX, 1e-3);
    EXPECT_NEAR(landed.getMidY(), SceneSplashAnimation::mascotY, 1e-3);
}

}  // namespace
