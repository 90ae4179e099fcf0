// The road a run takes with no shortcut: logo splash, packs, title splash,
// menu, and from the menu into story page 1 in auto mode.
#include <random>

#include "menu_fixture.h"
#include "navigation/scene_splash.h"

using namespace engine;
namespace layout = menu_layout;

namespace {

class LaunchRoadTest : public testing_support::NavigationTest {
protected:
    // The logo splash's loading moment for the fixture's seed (its streaks
    // draw a height and a gap seven times from 1.5 s on, then wait 1.5 s).
    static double loadingMoment() {
        seedRandom(20240601);
        std::uniform_real_distribution<float> unit(0.0f, 1.0f);
        float t = 1.5f;
        for (int i = 0; i < 7; ++i) {
            unit(randomGenerator());
            t += 0.2f + 0.2f * unit(randomGenerator());
        }
        seedRandom(20240601);
        return t + 1.5;
    }
};

TEST_F(LaunchRoadTest, FromTheLogoSplashThroughTheTitleSplashToTheMenuAndIntoPageOne) {
    const double loading = loadingMoment();
    director->runWithScene(SceneSplash::scene());

    std::vector<double> packTimes;
    for (int i = 0; i < 8; ++i) {
        const std::string plist = "tpack/MeviKarsolan-" + std::to_string(i) + ".plist";
        while (!SpriteFrameCache::getInstance()->isPackLoaded(plist)) frames(1);
        packTimes.push_back(now());
    }
    for (int i = 0; i < 8; ++i) EXPECT_AT(packTimes[i], loading + 0.1 * (i + 1)) << i;

    // Each screen starts on the frame of its hand-over, so later times
    // count from the hand-over the trace shows.
    runThrough(loading + 1.0 + 7.5 + 4.5 + 2 * frame);

    const auto scenes = events("scene");
    ASSERT_EQ(scenes.size(), 3u);
    EXPECT_EQ(scenes[0].str("scene"), "SceneSplash");
    EXPECT_EQ(scenes[1].str("scene"), "SceneSplashAnimation");
    EXPECT_EQ(scenes[1].str("transition"), "none");
    EXPECT_AT(scenes[1].time, loading + 1.0);
    const double menuAt = scenes[2].time;
    EXPECT_EQ(scenes[2].str("scene"), "SceneMenu");
    EXPECT_EQ(scenes[2].str("transition"), "fade");
    EXPECT_DOUBLE_EQ(scenes[2].num("duration"), 0.5);
    EXPECT_AT(menuAt, scenes[1].time + 7.5);
    EXPECT_EQ(analyticsScreens(), (std::vector<std::string>{"SceneSplash", "SceneMenu"}));

    ASSERT_EQ(effectTimes("sfx/title").size(), 1u);
    EXPECT_AT(effectTimes("sfx/title")[0], menuAt + 0.5);
    ASSERT_EQ(musicTimes("sfx/theme").size(), 1u);
    EXPECT_AT(musicTimes("sfx/theme")[0], menuAt + 3.9);
    ASSERT_EQ(effectTimes("sfx/Ibu").size(), 1u);
    EXPECT_AT(effectTimes("sfx/Ibu")[0], menuAt + 4.3);

    auto* menu = runningScreen<SceneMenu>();
    ASSERT_NE(menu, nullptr);
    tap(layout::storyButton.place);
    runFor(1.0);
    tap(layout::autoButton.place);
    const double chosen = now();
    runFor(0.5);
    const auto last = events("scene").back();
    EXPECT_EQ(last.str("scene"), "SceneRead01");
    EXPECT_EQ(last.str("transition"), "fade");
    EXPECT_DOUBLE_EQ(last.num("duration"), 1.0);
    EXPECT_AT(last.time, chosen + 0.5);
    EXPECT_TRUE(CustomVar::autoPlay);
    EXPECT_TRUE(CustomVar::playVoice);
    EXPECT_FALSE(CustomVar::showNaration);
    runFor(1.5);  // the fade ends and the menu is released
    EXPECT_EQ(runningScreen<SceneMenu>(), nullptr);
}

}  // namespace
