// Story page 9 on the virtual clock: its pictures, its ten targets and their
// overlaps, the auto chain that the close cuts short, and its three ways
// out, of which Next fades (not turns) to the ending page.
#include "story/scene_read09.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "engine/ui/menu_item_sprite.h"
#include "story/story_page_fixture.h"

namespace {

using story_testing::kFrame;
using story_testing::kHalfFrame;
using story_testing::Mode;

class SceneRead09Test : public story_testing::StoryPageTest {
protected:
    void SetUp() override {
        StoryPageTest::SetUp();
        ZarvoRes::loadTexturePack("MeviKarsolan-5");  // page 9 and the ending page
        engine::Recorder::instance().clear();
    }
    void openPage(Mode mode, bool voice = true) {
        chooseMode(mode);
        CustomVar::playVoice = voice;
        page = open<SceneRead09>(&SceneRead09::scene);
        ASSERT_NE(page, nullptr);
    }
    std::vector<engine::TraceEvent> handOvers() const { return traced("scene", "op", "replace"); }
    void expectTimes(const std::string& sound, const std::vector<double>& expected) const {
        const std::vector<double> times = effectTimes(sound);
        ASSERT_EQ(times.size(), expected.size()) << sound;
        for (std::size_t i = 0; i < times.size(); ++i) EXPECT_NEAR(times[i], expected[i], kHalfFrame) << sound << " #" << i;
    }

    SceneRead09* page = nullptr;
};

TEST_F(SceneRead09Test, PicturesAreDrawnInTheirOwnOrderWithTheirAnchorsAndTheTearsInvisible) {
    openPage(Mode::ReadItMyself, false);
    // Drawn back to front: the member order differs (the apples come late as
    // members but are drawn right after the ground).
    const char* drawn[] = {"Background",   "Backgound2",  "Pohon",        "Tanah",        "Buah 1",
                           "Buah 2",       "Buah 3",      "Buah 4",       "BungaMerah",   "Alangalang",
                           "Penduduk",     "Pemuda2Badan", "Pemuda2Kepala", "Pemuda3Badan", "Pemuda3Kepala",
                           "Pemuda1Badan", "Pemuda1Kepala", "Pemuda1Tangan", "IbuTangan2 1", "CewekBatu",
                           "AirMata 1",    "AirMata 2",   "IbuKeranjang", "IbuBadan",     "IbuKepala",
                           "IbuTangan2 2", "IbuTangan1",  "Batu1 1",      "Batu2",        "Batu1 2",
                           "Foreground",   "BungaBiru 1", "BungaBiru 2",  "BungaBiru 3",  "BungaBiru 4"};
    const std::vector<engine::Node*>& children = page->getChildren();
    ASSERT_GE(children.size(), 35u + 5u);
    for (std::size_t i = 0; i < 35; ++i) EXPECT_EQ(children[i], page->getPicture(drawn[i])) << drawn[i];
    EXPECT_EQ(children[35], page->getPanelStory());
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(children[35 + k], page->getLine(k));

    EXPECT_EQ(page->getPicture("Backgound2")->getPosition(), engine::Vec2(512, 349));
    EXPECT_EQ(page->getPicture("BungaMerah")->getAnchorPoint(), engine::Vec2(0.5f, 0.0f));
    EXPECT_EQ(page->getPicture("Pemuda2Kepala")->getAnchorPoint(), engine::Vec2(1.0f, 0.0f));
    EXPECT_EQ(page->getPicture("IbuTangan2 1")->getPosition(), engine::Vec2(270, 386));
    EXPECT_EQ(page->getPicture("IbuTangan2 2")->getPosition(), engine::Vec2(180, 381));
    EXPECT_EQ(page->getPicture("AirMata 1")->getOpacity(), 0);
    EXPECT_EQ(page->getPicture("AirMata 2")->getOpacity(), 0);
    EXPECT_EQ(page->getPicture("Buah 1")->getOpacity(), 255);

    EXPECT_EQ(page->getLine(3)->getString(), "\"Aku memaafkanmu nak, tapi semua sudah terlambat\"");
    EXPECT_EQ(page->getLine(3)->getString().size(), 49u);
    EXPECT_EQ(traced("music")[0].str("name"), "sfx/Shared/BS03.ogg");
}

// Every target, twice over: when it finishes, what it sounds, and that its
// pictures are back where they were (the tears invisible at their start,
// the stones in place, the flowers a full turn on, the apples grown back).
TEST_F(SceneRead09Test, EveryTargetFinishesOnTimeSoundsAndPutsItsPicturesBack) {
    struct Row {
        const char* target;
        double finishesAfter;
        std::vector<std::string> sounds;
    };
    const Row rows[] = {
        {"Ibu", 2.0, {"09Ibu"}},
        {"Pemuda1", 1.6, {"08Pemuda1"}},
        {"Pemuda2", 1.2, {"08Pemuda2"}},
        {"Pemuda3", 1.2, {"08Pemuda3"}},
        {"BungaBiru", 1.7, {"03BungaBiru"}},
        {"Bungamerah", 1.6, {"04Bunga", "04Bunga"}},
        {"Apel1", 2.4, {"09Buah1", "04Buah2"}},
        {"Apel2", 2.4, {"09Buah2", "04Buah2"}},
        {"Apel3", 2.5, {"09Buah3", "04Buah2"}},
        {"Apel4", 2.4, {"09Buah2", "04Buah2"}},  // the same start sound as apple 2
    };
    struct Look {
        engine::Vec2 position;
        float rotation;
        float scale;
        int opacity;
    };
    auto lookOf = [](engine::Sprite* sprite) {
        return Look{sprite->getPosition(), std::fmod(std::fmod(sprite->getRotation(), 360.0f) + 360.0f, 360.0f),
                    sprite->getScale(), sprite->getOpacity()};
    };
    auto same = [](const Look& a, const Look& b) {
        const float turn = std::fabs(a.rotation - b.rotation);
        return a.position.distance(b.position) <= 1e-3f && std::min(turn, 360.0f - turn) <= 1e-3f &&
               std::fabs(a.scale - b.scale) <= 1e-5f && a.opacity == b.opacity;
    };

    openPage(Mode::ReadItMyself, false);
    for (int round = 1; round <= 2; ++round) {
        for (const Row& row : rows) {
            const std::string where = std::string(row.target) + ", round " + std::to_string(round);
            const story::TouchTarget& target = *std::find_if(
                page->getContent().targets.begin(), page->getContent().targets.end(),
                [&](const story::TouchTarget& t) { return std::string(t.name) == row.target; });
            std::map<std::string, Look> before;
            for (const char* name : target.pictures) before[name] = lookOf(page->getPicture(name));

            engine::Recorder::instance().clear();
            const double tappedAt = director->getTotalTime();
            page->playAnim(row.target);
            double finishedAfter = -1.0;
            std::set<std::string> moved;
            auto busy = [&]() {
                for (const auto& entry : before) {
                    if (page->getPicture(entry.first)->getNumberOfRunningActions() > 0) return true;
                }
                return false;
            };
            while (director->getTotalTime() - tappedAt < 4.0 && (finishedAfter < 0 || busy())) {
                frames(1);
                for (const auto& [name, look] : before) {
                    if (!same(lookOf(page->getPicture(name)), look)) moved.insert(name);
                }
                if (finishedAfter < 0 && page->isReady(row.target)) finishedAfter = director->getTotalTime() - tappedAt;
            }
            EXPECT_NEAR(finishedAfter, row.finishesAfter, kHalfFrame) << where;
            EXPECT_EQ(moved.size(), before.size()) << where << ": a listed picture never moved";
            for (const auto& [name, look] : before) {
                EXPECT_TRUE(same(lookOf(page->getPicture(name)), look)) << where << ": " << name << " not back";
            }
            std::vector<std::string> sounds, expected;
            for (const engine::TraceEvent& effect : traced("effect")) sounds.push_back(effect.str("name"));
            for (const std::string& sound : row.sounds) expected.push_back("sfx/Shared/" + sound + ".ogg");
            EXPECT_EQ(sounds, expected) << where;
        }
    }
}

TEST_F(SceneRead09Test, TheMothersTearsRunDownToHalfLightAndFadeAway) {
    openPage(Mode::ReadItMyself, false);
    engine::Sprite* left = page->getPicture("AirMata 1");
    engine::Sprite* right = page->getPicture("AirMata 2");
    page->playAnimIbu();
    runFor(1.0 + kFrame / 2);
    EXPECT_NEAR(left->getOpacity(), 100, 1);
    EXPECT_NEAR(left->getPositionY(), 510 - 110, 0.5f);
    EXPECT_NEAR(right->getPositionY(), 510 - 90, 0.5f);
    runFor(0.5);
    EXPECT_NEAR(left->getOpacity(), 50, 2);
    EXPECT_NEAR(left->getPositionY(), 400 - 45, 1.0f);
    runFor(0.5 + kFrame);
    EXPECT_EQ(left->getOpacity(), 0);
    EXPECT_EQ(left->getPosition(), engine::Vec2(440, 510));
    EXPECT_EQ(right->getPosition(), engine::Vec2(550, 510));
}

TEST_F(SceneRead09Test, AnAppleFallsFasterAndFasterThenGrowsBackFromHalfSize) {
    openPage(Mode::ReadItMyself, false);
    engine::Sprite* apple = page->getPicture("Buah 1");
    page->playAnimApel1();
    frames(27);  // half the 0.9 s fall
    // Ease-out of rate 0.4: progress f^2.5, so only a sixth of the way at half time.
    EXPECT_NEAR(apple->getPositionY(), 617 - 350 * std::pow(0.5, 2.5), 1e-2f);
    frames(27);
    EXPECT_NEAR(apple->getPositionY(), 617 - 350, 1e-3f);
    EXPECT_EQ(effectTimes("sfx/Shared/04Buah2").size(), 1u);
    frames(9);  // the top of the bounce
    EXPECT_NEAR(apple->getPositionY(), 267 + 5, 1e-3f);
    frames(9 + 30 + 18);  // the rest of the bounce, the wait, the fade
    EXPECT_EQ(apple->getOpacity(), 0);
    // Back up at once, at half size, still invisible.
    EXPECT_NEAR(apple->getPositionY(), 617, 1e-3f);
    EXPECT_FLOAT_EQ(apple->getScale(), 0.5f);
    frames(12);
    EXPECT_NEAR(apple->getOpacity(), 128, 1);
    EXPECT_NEAR(apple->getScale(), 0.75f, 1e-3f);
    frames(12);
    EXPECT_EQ(apple->getOpacity(), 255);
    EXPECT_FLOAT_EQ(apple->getScale(), 1.0f);
    EXPECT_TRUE(page->isReady("Apel1"));
}

TEST_F(SceneRead09Test, YoungManTwoHopsLeftWithHisHeadAndSlidesBack) {
    openPage(Mode::ReadItMyself, false);
    engine::Sprite* head = page->getPicture("Pemuda2Kepala");
    engine::Sprite* body = page->getPicture("Pemuda2Badan");
    page->playAnimPemuda2();
    runFor(0.2);
    EXPECT_GT(body->getPositionY(), 371 + 4.0f);  // at the top of the hop
    EXPECT_NEAR(head->getPositionY() - 475, body->getPositionY() - 371, 0.5f);
    runFor(0.4);
    EXPECT_NEAR(body->getPositionX(), 801 - 6, 1e-3f);
    EXPECT_NEAR(head->getPositionX(), 860 - 6, 1e-3f);
    EXPECT_NEAR(body->getPositionY(), 371, 1e-3f);
    runFor(0.6 + kFrame);
    EXPECT_NEAR(body->getPositionX(), 801, 1e-3f);
    EXPECT_NEAR(head->getPositionX(), 860, 1e-3f);
}

TEST_F(SceneRead09Test, OverlapsAndEdgesOfTheTouchRectangles) {
    openPage(Mode::ReadItMyself, false);
    // In the mother's rectangle and apple 2's: the mother first, then apple 2.
    const engine::Vec2 overlap(200, 570);
    EXPECT_TRUE(touchTaken(page, overlap));
    EXPECT_FALSE(page->isReady("Ibu"));
    EXPECT_TRUE(page->isReady("Apel2"));
    EXPECT_TRUE(touchTaken(page, overlap));
    EXPECT_FALSE(page->isReady("Apel2"));
    // The mother busy and nothing else there: taken, nothing starts.
    EXPECT_TRUE(touchTaken(page, engine::Vec2(400, 300)));
    frames(1);
    EXPECT_EQ(effectTimes("sfx/Shared/09Ibu").size(), 1u);
    runFor(2.5);
    ASSERT_TRUE(page->isReady("Ibu"));

    for (const engine::Vec2& edge : {engine::Vec2(148, 83), engine::Vec2(648, 583)}) {
        EXPECT_TRUE(touchTaken(page, edge));
        EXPECT_FALSE(page->isReady("Ibu")) << edge.x << ", " << edge.y;
        runFor(2.0 + kFrame);
        ASSERT_TRUE(page->isReady("Ibu"));
    }
    // Just outside the red flower's rectangle, which starts left of the screen.
    EXPECT_TRUE(touchTaken(page, engine::Vec2(99.5f, 300)));
    EXPECT_TRUE(page->isReady("Bungamerah"));
    EXPECT_TRUE(touchTaken(page, engine::Vec2(0, 187)));
    EXPECT_FALSE(page->isReady("Bungamerah"));
}

TEST_F(SceneRead09Test, AutoModeReadsRunsTheChainAndFadesToTheEndingPageAtItsEnd) {
    openPage(Mode::Auto);
    EXPECT_FALSE(page->getVoiceToggle()->isVisible());
    EXPECT_TRUE(testing_support::textAdsPlacedOn(page));
    EXPECT_FALSE(page->isReady("Ibu"));  // the chain head starts with the opening
    runUntilPageTime(1.0 + kFrame);
    EXPECT_EQ(redLine(page), 1);
    EXPECT_FALSE(touchTaken(page, engine::Vec2(900, 300)));  // young man 1 is not started by a touch
    EXPECT_TRUE(page->isReady("Pemuda1"));

    runUntilPageTime(16.4 - kFrame);
    for (const auto& [clip, at] : std::map<std::string, double>{
             {"sfx/vid09a", 1.0}, {"sfx/vid09b", 4.5}, {"sfx/vid09c", 8.0}, {"sfx/vid09d", 12.8}}) {
        expectTimes(clip, {at});
    }
    // One target at a time, each starting as the one before finishes. A
    // track's first step runs in its first frame (f); later steps keep time.
    const double f = kFrame;
    const std::pair<const char*, std::vector<double>> chain[] = {
        {"09Ibu", {0.0 + f}},         {"08Pemuda1", {2.0 + f}},     {"08Pemuda2", {3.6 + f}},
        {"08Pemuda3", {4.8 + f}},     {"03BungaBiru", {6.0 + f}},   {"04Bunga", {7.7 + f, 8.5}},
        {"09Buah1", {9.3 + f}},       {"09Buah2", {11.7 + f}},      {"09Buah3", {14.1 + f}},
        {"04Buah2", {10.2, 12.6, 15.1}},
    };
    for (const auto& [sound, at] : chain) expectTimes("sfx/Shared/" + std::string(sound), at);
    EXPECT_TRUE(handOvers().empty());

    runUntilPageTime(16.4 + kFrame / 2);
    const auto leaves = handOvers();
    ASSERT_EQ(leaves.size(), 1u);
    EXPECT_NEAR(leaves[0].time - openedAt, 16.4, kHalfFrame);
    EXPECT_EQ(leaves[0].str("transition"), "fade");
    EXPECT_DOUBLE_EQ(leaves[0].num("duration"), 1.0);
    EXPECT_EQ(leaves[0].str("scene"), "SceneTamat");
    EXPECT_TRUE(CustomVar::playVoice);
    // The depth test went on before the ending page was built, and nothing turned it off.
    const auto depth = traced("depth_test");
    ASSERT_FALSE(depth.empty());
    EXPECT_TRUE(depth.back().flag("on"));
    EXPECT_EQ(adRemovals.sinceMark(), 1u);
    EXPECT_FALSE(testing_support::textAdsPlacedOn(page));

    // Apple 3 (14.1 to 16.6) is still falling when the page goes; its finish starts nothing.
    EXPECT_GT(page->getPicture("Buah 3")->getNumberOfRunningActions(), 0u);
    runFor(1.0 + kFrame);
    EXPECT_EQ(effectTimes("sfx/Shared/09Ibu").size(), 1u);
    EXPECT_TRUE(effectTimes("sfx/Shared/09Buah2").size() == 1u);  // apple 4 never started
    EXPECT_EQ(director->getRunningScene()->getScreenName(), "SceneTamat");
}

// Home (and Back) fade to the menu with the depth test off, Prev turns back
// to page 8, Next fades to the ending page; each with the depth test on.
struct WayOut {
    const char* name;
    const char* screen;
    const char* transition;
    bool depthTest;
};
void PrintTo(const WayOut& way, std::ostream* out) { *out << way.name; }

class SceneRead09WayOutTest : public SceneRead09Test, public ::testing::WithParamInterface<WayOut> {};

TEST_P(SceneRead09WayOutTest, TheButtonBouncesThenThePageHandsOverOnce) {
    const WayOut& way = GetParam();
    openPage(Mode::ReadItMyself, false);
    auto press = [&]() {
        const std::string name = way.name;
        if (name == "Back") pressBack();
        if (name == "Home") tap(page->getButtonHome());
        if (name == "Prev") tap(page->getButtonPrev());
        if (name == "Next") tap(page->getButtonNext());
    };
    runUntilPageTime(0.2);  // during the opening
    press();
    EXPECT_FALSE(CustomVar::isReplacable);
    runFor(0.25);
    press();  // a second press only sounds
    EXPECT_EQ(effectTimes("sfx/touch").size(), 2u);
    runUntilPageTime(0.7 - kFrame);
    EXPECT_TRUE(handOvers().empty());
    runUntilPageTime(0.7 + kFrame);
    const auto leaves = handOvers();
    ASSERT_EQ(leaves.size(), 1u);
    EXPECT_EQ(leaves[0].str("scene"), way.screen);
    EXPECT_EQ(leaves[0].str("transition"), way.transition);
    EXPECT_DOUBLE_EQ(leaves[0].num("duration"), 1.0);
    const auto depth = traced("depth_test");
    ASSERT_GE(depth.size(), 2u);
    // The last change before the next screen's own opening.
    const auto handOverDepth = std::find_if(depth.begin(), depth.end(), [&](const engine::TraceEvent& e) {
        return e.time >= leaves[0].time - kHalfFrame;
    });
    ASSERT_NE(handOverDepth, depth.end());
    EXPECT_EQ(handOverDepth->flag("on"), way.depthTest);
}

const WayOut kWaysOut[] = {
    {"Home", "SceneMenu", "fade", false},
    {"Back", "SceneMenu", "fade", false},
    {"Prev", "SceneRead08", "page_turn_back", true},
    {"Next", "SceneTamat", "fade", true},
};
INSTANTIATE_TEST_SUITE_P(Buttons, SceneRead09WayOutTest, ::testing::ValuesIn(kWaysOut),
                         [](const ::testing::TestParamInfo<WayOut>& info) { return info.param.name; });

TEST_F(SceneRead09Test, ANextBounceThatEndsAfterTheAutoCloseDoesNotHandOverAgain) {
    openPage(Mode::Auto);
    runUntilPageTime(16.1);
    tap(page->getButtonNext());
    runUntilPageTime(16.4 + kFrame / 2);
    ASSERT_EQ(handOvers().size(), 1u);
    runUntilPageTime(17.0);
    EXPECT_EQ(handOvers().size(), 1u);
    EXPECT_EQ(traced("music", "name", "sfx/tamat.ogg").size(), 1u);
    EXPECT_EQ(adRemovals.sinceMark(), 1u);
    EXPECT_FALSE(testing_support::textAdsPlacedOn(page));
}

}  // namespace
