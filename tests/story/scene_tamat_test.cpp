// The ending page on the virtual clock: what it shows, its tune and the
// theme after it, the characters' shared lock and sound loop, and its one
// leave to the main menu by close, Back or the end of the tune.
#include "story/scene_tamat.h"

#include <gtest/gtest.h>

#include "ads/zarvo_ads.h"
#include "core/java_classes.h"
#include "core/screen_directory.h"
#include "core/zarvo_audio.h"
#include "engine/java/standin_java.h"
#include "engine/resources/sprite_frame_cache.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "navigation/navigation_screens.h"
#include "story/story_page_fixture.h"

namespace {

using story_testing::kFrame;
using story_testing::kHalfFrame;
using story_testing::Mode;

// The page time, in seconds, at which the tune ends. Other expected times below build on it: the
// loop's mascot is first due 2 s later at 15.8, its grandmother 4 s later at 17.8.
constexpr double kTune = 13.8;

// Tests open the page with openPage, step the virtual clock and press or touch, then check two
// sources: the page's own state through its getters, and the recorder's trace for sounds, leaves
// and ad requests. Trace times are turned into page time by taking off openedAt. The trace keeps
// growing through a test, so an expected count covers everything since set-up, not just the last
// step.
class SceneTamatTest : public story_testing::StoryPageTest {
protected:
    void SetUp() override {
        StoryPageTest::SetUp();
        ZarvoRes::loadTexturePack("MeviKarsolan-5");
        // The ending is reached through the menu, whose first build used up
        // the run's first interstitial request.
        ZarvoAds::_isFirstAd = false;
        engine::StandinJava::instance().answer(java_classes::kAdMobInterstitial, "showInterstitialAds", "(Z)V",
                                               engine::StandinValue::none());
        // Cleared last, so that nothing traced during set-up is counted by the tests.
        engine::Recorder::instance().clear();
    }
    // The mode is chosen before the scene is built, since the screen name logged at opening
    // already depends on it. A null page means the scene has no child with tag 1 of this type.
    void openPage(Mode mode) {
        chooseMode(mode);
        page = open<SceneTamat>(&SceneTamat::scene);
        ASSERT_NE(page, nullptr);
    }
    void tapClose() { tap(page->getCloseButton()->getPosition()); }

    // The page itself starts through runWithScene, which is not a replace, so an empty result
    // means it has not yet handed over.
    std::vector<engine::TraceEvent> leaves() const { return traced("scene", "op", "replace"); }
    // The page's own interstitial requests, as the ad network is asked for
    // them: those before the menu it builds (which requests one of its own).
    static std::size_t pageInterstitials() {
        // Walks the trace in order and stops at the menu's screen log. With a page request, then
        // the SceneMenu log, then the menu's own request, the result is 1; without a menu log,
        // each request so far is counted.
        std::size_t count = 0;
        for (const engine::TraceEvent& event : engine::Recorder::instance().events()) {
            if (event.kind == "java" && event.str("method") == "logScreen" &&
                event.find("args")->asArray()[0].asString() == "SceneMenu") {
                break;
            }
            if (event.kind == "java" && event.str("class") == java_classes::kAdMobInterstitial &&
                event.str("method") == "showInterstitialAds") {
                ++count;
            }
        }
        return count;
    }
    // Takes the name without its extension and gives page times, so one call can check both how
    // often a piece started and when.
    std::vector<double> musicTimes(const std::string& name) const {
        std::vector<double> times;
        for (const engine::TraceEvent& event : traced("music", "name", name + ".ogg")) times.push_back(event.time - openedAt);
        return times;
    }
    std::vector<double> musicStops() const {
        std::vector<double> times;
        for (const engine::TraceEvent& event : traced("music_stop")) times.push_back(event.time - openedAt);
        return times;
    }
    // The assertion on the count guards the index below it. Half a frame of tolerance is enough
    // because a timed step lands on the frame where the clock crosses its time.
    void expectOneLeaveAt(double at) {
        const auto handOvers = leaves();
        ASSERT_EQ(handOvers.size(), 1u);
        EXPECT_NEAR(handOvers[0].time - openedAt, at, kHalfFrame);
        EXPECT_EQ(handOvers[0].str("scene"), "SceneMenu");
        EXPECT_EQ(handOvers[0].str("transition"), "fade");
        EXPECT_DOUBLE_EQ(handOvers[0].num("duration"), 0.25);
        EXPECT_EQ(pageInterstitials(), 1u);
    }

    // A plain pointer to a node of the scene that openPage runs. Tests that go on past the fade
    // ask the director or the trace instead of reading it.
    SceneTamat* page = nullptr;
};

// Tests on this class run once per reading mode. It is separate from SceneTamatTest so that tests
// tied to one mode are not repeated.
class SceneTamatModeTest : public SceneTamatTest, public ::testing::WithParamInterface<Mode> {};

TEST_P(SceneTamatModeTest, ShowsTheMoralAndTheCharactersAndPlaysTheTuneWhateverTheMusicSwitch) {
    // Switched off before the opening, because the tune starts while the page is being opened.
    ZarvoAudio::setMusicEnabled(false);
    openPage(GetParam());
    const auto screens = traced("java", "method", "logScreen");
    ASSERT_EQ(screens.size(), 1u);
    EXPECT_EQ(screens[0].find("args")->asArray()[0].asString(),
              GetParam() == Mode::Auto ? "SceneTamat - AutoPlay" : "SceneTamat - Manual");
    // An exact 0.0 works here: no frame has been stepped between the start of the tune and the
    // reading of openedAt.
    EXPECT_EQ(musicTimes("sfx/tamat"), std::vector<double>{0.0});
    EXPECT_FALSE(traced("music")[0].flag("loop"));
    EXPECT_TRUE(CustomVar::isReplacable);
    EXPECT_TRUE(page->isTunePlaying());
    EXPECT_TRUE(traced("depth_test").empty());

    // The whole child list is compared in order, so an extra, missing or reordered node fails: the
    // background lies at the bottom and the close button on top.
    const std::vector<engine::Node*> drawn{page->getBackground(), page->getMoral(),       page->getHeading(),
                                           page->getMascot(),     page->getGrandmother(), page->getCloseButton()};
    EXPECT_EQ(page->getChildren(), drawn);
    const std::vector<engine::Node*>& inBackground = page->getBackground()->getChildren();
    ASSERT_EQ(inBackground.size(), 2u);
    EXPECT_EQ(inBackground[0]->getPosition(), engine::Vec2(512, 384));  // the panel
    EXPECT_EQ(inBackground[1]->getPosition(), engine::Vec2(512, 700));  // the title, above it
    EXPECT_EQ(page->getCloseButton()->getPosition(), engine::Vec2(970, 714));
    // The grandmother turns about a point a fifth of the way up her picture. Her 7 degrees are one
    // end of the sway, where its loop begins.
    EXPECT_EQ(page->getGrandmother()->getAnchorPoint(), engine::Vec2(0.5f, 0.2f));
    EXPECT_FLOAT_EQ(page->getGrandmother()->getRotation(), 7.0f);

    struct Text {
        engine::Label* label;
        const char* text;
        float size;
        engine::Size box;
        engine::Vec2 place;
    };
    const Text texts[] = {
        {page->getHeading(), "Nasehat dari cerita ini, adalah:", 30, {600, 400}, {498, 400}},
        {page->getMoral(),
         "Ibu adalah orang yang telah melahirkan dan membesarkan kita dengan penuh kasih sayang. Jadi, hormati dan "
         "sayangi ibu.",
         25, {580, 400}, {498, 344}},
    };
    for (const Text& text : texts) {
        EXPECT_EQ(text.label->getString(), text.text);
        EXPECT_EQ(text.label->getTTFConfig().fontFilePath, "fonts/GOTHICB.ttf");
        EXPECT_FLOAT_EQ(text.label->getTTFConfig().fontSize, text.size);
        EXPECT_EQ(text.label->getDimensions(), text.box);
        EXPECT_EQ(text.label->getPosition(), text.place);
        EXPECT_EQ(text.label->getHorizontalAlignment(), engine::TextHAlignment::CENTER);
        EXPECT_EQ(text.label->getVerticalAlignment(), engine::TextVAlignment::TOP);
        EXPECT_EQ(text.label->getTextColor(), engine::Color4B(0, 0, 0, 255));
    }
}

// The name function gives readable test names. They must hold only letters, digits and
// underscores, so the hyphenated text of PrintTo would not do.
INSTANTIATE_TEST_SUITE_P(BothModes, SceneTamatModeTest, ::testing::Values(Mode::Auto, Mode::ReadItMyself),
                         [](const ::testing::TestParamInfo<Mode>& info) {
                             return info.param == Mode::Auto ? "Auto" : "ReadItMyself";
                         });

TEST_F(SceneTamatTest, TheCharactersLoopTheirHopAndSwayWithTheirSecondFrameInItsPlace) {
    openPage(Mode::ReadItMyself);
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    engine::Sprite* mascot = page->getMascot();
    engine::Sprite* grandmother = page->getGrandmother();
    // The hop repeats every 1.2 s and the sway every 1.6 s, so 2.3 is 1.1 s into the second hop
    // but 0.7 s into the second sway. At 0.3 the hop is three quarters up, 200 + 30 * 0.75 =
    // 222.5, and the sway is at 7 - 14 * 0.6 = -1.4. At 0.5 the fall is a quarter through, and
    // 0.25 squared is the 0.0625 in the table.
    struct Moment {
        double at;
        float mascotY;
        const char* mascotFrame;
        float grandmotherRotation;
        const char* grandmotherFrame;
    };
    // The hop: up in 0.4 s, down with a bounce in 0.4 s, 0.4 s at rest; frame 02
    // in the last 0.2 s. The sway: to -7 in 0.5 s, 0.3 s there, back to 7 in
    // 0.5 s, 0.3 s there; frame 02 in the third 0.2 s.
    const Moment moments[] = {
        {0.3, 222.5f, "TamatMevi_01.png", -1.4f, "TamatNenek_01.png"},
        {0.5, 230 - 30 * 7.5625f * 0.0625f, "TamatMevi_01.png", -7, "TamatNenek_02.png"},
        {0.9, 200, "TamatMevi_01.png", -4.2f, "TamatNenek_01.png"},
        {1.1, 200, "TamatMevi_02.png", 1.4f, "TamatNenek_01.png"},
        {1.5, 222.5f, "TamatMevi_01.png", 7, "TamatNenek_01.png"},
        {2.3, 200, "TamatMevi_02.png", -7, "TamatNenek_01.png"},
    };
    for (const Moment& moment : moments) {
        runUntilPageTime(moment.at);
        const std::string when = "at " + std::to_string(moment.at);
        EXPECT_EQ(mascot->getSpriteFrame(), frames->getSpriteFrameByName(moment.mascotFrame)) << when;
        EXPECT_EQ(grandmother->getSpriteFrame(), frames->getSpriteFrameByName(moment.grandmotherFrame)) << when;
        // One frame moves the rise by 1.25 and the sway by about 0.47, so these tolerances allow
        // for one frame of difference on those stretches.
        EXPECT_NEAR(mascot->getPositionY(), moment.mascotY, 2.0f) << when;
        EXPECT_NEAR(grandmother->getRotation(), moment.grandmotherRotation, 0.6f) << when;
    }
}

TEST_F(SceneTamatTest, AutoModeLeavesForTheMenuAtTheEndOfTheTuneWithoutTouchSoundOrBounce) {
    openPage(Mode::Auto);
    // The last frame before the end must show neither a leave nor an ad request; stepping half a
    // frame past the end then takes in the frame that does both.
    runUntilPageTime(kTune - kFrame);
    EXPECT_TRUE(leaves().empty());
    EXPECT_EQ(pageInterstitials(), 0u);
    runUntilPageTime(kTune + kFrame / 2);
    expectOneLeaveAt(kTune);
    // The tune gives way to the main theme, whose switch is on.
    ASSERT_EQ(musicStops().size(), 1u);
    EXPECT_NEAR(musicStops()[0], kTune, kHalfFrame);
    ASSERT_EQ(musicTimes("sfx/theme").size(), 1u);
    // The auto leave does not lower this flag, whereas in the other mode it is false once the tune
    // has ended.
    EXPECT_TRUE(page->isTunePlaying());
    EXPECT_TRUE(effectTimes("sfx/touch").empty());
    EXPECT_FLOAT_EQ(page->getCloseButton()->getScale(), 1.0f);
    EXPECT_TRUE(traced("depth_test").empty());
    // The characters' sound loop never started.
    runFor(0.25 + kFrame);
    EXPECT_TRUE(effectTimes("sfx/tamat_bye").empty());
    EXPECT_EQ(director->getRunningScene()->getScreenName(), "SceneMenu");
}

TEST_P(SceneTamatModeTest, WithTheMusicSwitchOffNoThemeFollowsTheTune) {
    ZarvoAudio::setMusicEnabled(false);
    openPage(GetParam());
    // Far enough past the end for a theme to have shown up in the trace, and for the auto leave to
    // have happened in Auto mode.
    runUntilPageTime(kTune + 3.0);
    EXPECT_EQ(musicTimes("sfx/tamat").size(), 1u);
    EXPECT_TRUE(musicTimes("sfx/theme").empty());
    EXPECT_EQ(leaves().size(), GetParam() == Mode::Auto ? 1u : 0u);
}

TEST_P(SceneTamatModeTest, ACharacterSoundsWhenTouchedDuringTheTune) {
    openPage(GetParam());
    runUntilPageTime(2.0);
    tap(page->getGrandmother()->getPosition());
    EXPECT_EQ(effectTimes("sfx/tamat_nenek").size(), 1u);
    EXPECT_FALSE(page->isCharacterReady());
}

TEST_F(SceneTamatTest, ReadItMyselfModePlaysTheThemeThenTheCharactersInTurnEverySixAndAHalfSeconds) {
    openPage(Mode::ReadItMyself);
    // This is 31.3, between the third grandmother sound at 17.8 + 13 = 30.8 and the fourth mascot
    // sound at 15.8 + 19.5 = 35.3, so three of each are due.
    runUntilPageTime(kTune + 2 * 6.5 + 4.5);
    EXPECT_TRUE(leaves().empty());
    EXPECT_FALSE(page->isTunePlaying());
    const auto theme = musicTimes("sfx/theme");
    ASSERT_EQ(theme.size(), 1u);
    EXPECT_NEAR(theme[0], kTune, kHalfFrame);
    EXPECT_TRUE(traced("music", "name", "sfx/theme.ogg")[0].flag("loop"));
    const std::vector<double> mascot = effectTimes("sfx/tamat_bye");
    const std::vector<double> grandmother = effectTimes("sfx/tamat_nenek");
    ASSERT_EQ(mascot.size(), 3u);
    ASSERT_EQ(grandmother.size(), 3u);
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_NEAR(mascot[k], 15.8 + 6.5 * k, kHalfFrame) << k;
        EXPECT_NEAR(grandmother[k], 17.8 + 6.5 * k, kHalfFrame) << k;
    }
}

TEST_F(SceneTamatTest, OneCharactersSoundLocksBothForItsTimeAgainstTouchesAndTheLoop) {
    openPage(Mode::ReadItMyself);
    runUntilPageTime(16.5);  // the mascot sounded at 15.8
    EXPECT_FALSE(page->isCharacterReady());
    tap(page->getGrandmother()->getPosition());
    frames(1);
    EXPECT_TRUE(effectTimes("sfx/tamat_nenek").empty());
    // The mascot's sound at 15.8 holds the lock for 1.2 s, until 17.0; the extra frame steps past
    // the release.
    runUntilPageTime(17.0 + kFrame);
    EXPECT_TRUE(page->isCharacterReady());

    // A touch on the mascot at 17.5 holds the lock over the loop's grandmother at 17.8.
    runUntilPageTime(17.5);
    tap(page->getMascot()->getPosition());
    EXPECT_EQ(effectTimes("sfx/tamat_bye").size(), 2u);
    // The touch at 17.5 locks until 18.7. At 19.0 the grandmother is still silent, so her step was
    // skipped and not put off until the release.
    runUntilPageTime(19.0);
    EXPECT_TRUE(effectTimes("sfx/tamat_nenek").empty());
    // The loop keeps its beat despite the skipped step: its next mascot sound is due at 15.8 + 6.5
    // = 22.3, the third after those at 15.8 and 17.5.
    runUntilPageTime(22.3 + kFrame);
    EXPECT_EQ(effectTimes("sfx/tamat_bye").size(), 3u);
}

TEST_F(SceneTamatTest, WithEffectsOffTheCharactersAreSilentButStillLock) {
    ZarvoAudio::setEffectEnabled(false);
    openPage(Mode::ReadItMyself);
    runUntilPageTime(1.0);
    tap(page->getMascot()->getPosition());
    EXPECT_FALSE(page->isCharacterReady());
    EXPECT_TRUE(traced("effect").empty());
    // The lock runs out after the same 1.2 s although nothing was played, so it does not depend on
    // a sound being heard.
    runFor(1.2 + kFrame);
    EXPECT_TRUE(page->isCharacterReady());
    tapClose();
    runFor(0.5 + kFrame);
    EXPECT_EQ(leaves().size(), 1u);
}

// How each way out times its leave and what it does to the music.
struct Leave {
    const char* name;
    Mode mode;
    bool back;           // the Back key, else a tap on the close button
    // Both times are in page seconds.
    double pressedAt;
    double leavesAt;
    bool tuneSwapped;    // the tune stops and the main theme starts at the leave
};
// GoogleTest finds this by argument lookup and prints the row's name in messages instead of the
// struct's raw bytes.
void PrintTo(const Leave& leave, std::ostream* out) { *out << leave.name; }

class SceneTamatLeaveTest : public SceneTamatTest, public ::testing::WithParamInterface<Leave> {};

TEST_P(SceneTamatLeaveTest, LeavesOnceWithOneInterstitialAndASecondPressDoesNothing) {
    const Leave& leave = GetParam();
    openPage(leave.mode);
    runUntilPageTime(leave.pressedAt);
    if (leave.back) {
        pressBack();
    } else {
        tapClose();
    }
    // Lowered at the press, not at the leave, so the time between the two is covered against a
    // second press.
    EXPECT_FALSE(CustomVar::isReplacable);
    EXPECT_EQ(effectTimes("sfx/touch").size(), 1u);
    // Short enough to stay before the leave in each row; the tightest is a press at 13.5 with the
    // leave at 13.8.
    runFor(0.15);
    EXPECT_GT(page->getCloseButton()->getScale(), 1.2f);  // bouncing
    // A second close or Back plays nothing; the close button does not take the touch.
    pressBack();
    EXPECT_FALSE(page->onTouchBegan(engine::Touch::create(1, page->getCloseButton()->getPosition()), nullptr));
    EXPECT_EQ(effectTimes("sfx/touch").size(), 1u);

    runUntilPageTime(leave.leavesAt - kFrame);
    EXPECT_TRUE(leaves().empty());
    runUntilPageTime(leave.leavesAt + kFrame / 2);
    expectOneLeaveAt(leave.leavesAt);
    const std::vector<double> stops = musicStops();
    // During the tune, the leave stops it and starts the theme. After the tune, the page has
    // already started the theme at 13.8, so one start and no stop are expected.
    if (leave.tuneSwapped) {
        ASSERT_EQ(stops.size(), 1u);
        EXPECT_NEAR(stops[0], leave.leavesAt, kHalfFrame);
        ASSERT_EQ(musicTimes("sfx/theme").size(), 1u);
        EXPECT_NEAR(musicTimes("sfx/theme")[0], leave.leavesAt, kHalfFrame);
    } else {
        EXPECT_TRUE(stops.empty());  // the theme the page started plays on into the menu
        EXPECT_EQ(musicTimes("sfx/theme").size(), 1u);
    }
    EXPECT_FALSE(traced("effect_stop").empty());
    // A bounce that ends after the auto close, inside the fade or after it, leaves no second time.
    runFor(1.0);
    EXPECT_EQ(leaves().size(), 1u);
    EXPECT_EQ(pageInterstitials(), 1u);
    EXPECT_EQ(director->getRunningScene()->getScreenName(), "SceneMenu");
}

// A close leaves 0.5 s after the press and Back 1.0 s after it, unless the auto close comes first.
// Closing at 13.5 would end at 14.0, so 13.8 wins; closing at 13.2 ends at 13.7, just ahead of it.
const Leave kLeaves[] = {
    {"CloseDuringTheTune", Mode::ReadItMyself, false, 5.0, 5.5, true},
    {"BackDuringTheTune", Mode::ReadItMyself, true, 5.0, 6.0, true},
    {"CloseAfterTheTune", Mode::ReadItMyself, false, 14.5, 15.0, false},
    {"BackAfterTheTune", Mode::ReadItMyself, true, 14.5, 15.5, false},
    // A close that ends after the auto close: the page has already gone.
    {"AutoCloseBeforeTheCloseBounceEnds", Mode::Auto, false, 13.5, kTune, true},
    {"AutoCloseBeforeBackEnds", Mode::Auto, true, 13.0, kTune, true},
    {"CloseJustBeforeTheAutoClose", Mode::Auto, false, 13.2, 13.7, true},
};
INSTANTIATE_TEST_SUITE_P(WaysOut, SceneTamatLeaveTest, ::testing::ValuesIn(kLeaves),
                         [](const ::testing::TestParamInfo<Leave>& info) { return info.param.name; });

TEST_F(SceneTamatTest, ACharacterStepDuringTheFadeToTheMenuStaysSilent) {
    openPage(Mode::ReadItMyself);
    runUntilPageTime(15.25);
    tapClose();  // leaves at 15.75; the loop's mascot step comes at 15.8, in the fade
    // The fade runs from 15.75 to 16.0, so by now both it and the mascot's step are over.
    runUntilPageTime(16.2);
    ASSERT_EQ(leaves().size(), 1u);
    EXPECT_TRUE(effectTimes("sfx/tamat_bye").empty());
}

TEST_F(SceneTamatTest, WhenTheMenuCannotBeBuiltThePageStaysAndACloseLaterTriesAgain) {
    ASSERT_TRUE(ScreenDirectory::isRegistered("SceneMenu"));
    // The screen directory is shared beyond this test. A destructor puts the real menu back even
    // when a failed assertion returns early.
    struct RestoreMenu {
        ~RestoreMenu() { registerNavigationScreens(); }
    } restore;
    // The cast gives the lambda a scene pointer as its return type, where a bare nullptr would
    // give it nullptr_t.
    ScreenDirectory::registerScreen("SceneMenu", [] { return static_cast<engine::Scene*>(nullptr); });
    openPage(Mode::ReadItMyself);
    runUntilPageTime(2.0);
    tapClose();
    runFor(0.5 + kFrame);
    EXPECT_TRUE(leaves().empty());
    EXPECT_GE(logLines("no main menu"), 1u);
    // The failed hand-over must raise the flag that the press lowered and leave the page marked as
    // not left; otherwise the second close below would be ignored.
    EXPECT_TRUE(CustomVar::isReplacable);
    EXPECT_FALSE(page->hasLeft());

    registerNavigationScreens();
    tapClose();
    runFor(0.5 + kFrame);
    EXPECT_EQ(leaves().size(), 1u);
}

}  // namespace
