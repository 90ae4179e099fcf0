/*
 * Plays the object-search game on a stepped clock and checks its content table, its star table,
 * the opening, the taps and the change to the next scene. A test opens the game through the
 * fixture, moves time with runUntil, runThrough and runFor, taps by object number or list row, and
 * then reads the game's getters, the recorded effects and the GlobalVar results. Times are
 * absolute, with the game opened at 0. The five objects are drawn at about 5.2 s, so the helpers
 * that read the list belong after that.
 */
#include "games/scene_game01.h"

#include <algorithm>
#include <functional>
#include <set>

#include "core/scale_steps.h"
#include "engine/platform/random.h"
#include "engine/scene/label.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/sprite.h"
#include "engine/ui/menu_item_sprite.h"
#include "game_fixture.h"
#include "games/game01_content.h"
#include "games/game_support.h"

namespace {

using games::game01Content;
using testing_support::textAdsPlacedOn;

// The names are spoken at 5.2 s plus the row number, so the fifth comes at 10.2 s; the remaining
// 0.5 s is its label growing.
constexpr double kTapsTaken = 10.7;  // the fifth name has been spoken and its label has grown

// openGame sets the game pointer that the other helpers read, so a test must call it, or
// openGameWhose, before tapping or asking about the list.
class Game01Test : public testing_support::GameTest {
protected:
    SceneGame01* openGame() {
        chooseGame(1);
        markAdRemovals();
        game = start<SceneGame01>();
        return game;
    }
    // Opens games until one lists what the test needs (the list is drawn at 5.2 s).
    SceneGame01* openGameWhose(const std::function<bool(const std::array<int, 5>&)>& wanted) {
        // Each try is a complete new game with its own seed, because the list follows from the
        // generator's state when the game draws it.
        for (std::uint32_t seed = 1; seed < 200; ++seed) {
            engine::Director::resetInstance();
            // The reset replaces the Director, so the fixture's pointer has to be fetched again
            // before the window and the new game use it.
            director = engine::Director::getInstance();
            useWindow(1024, 768);
            engine::Recorder::instance().clear();
            engine::seedRandom(seed);
            openGame();
            runUntil(5.3);
            if (wanted(game->getListedObjects())) return game;
        }
        ADD_FAILURE() << "no seed gives the list the test needs";
        return game;
    }

    bool listed(int number) const {
        const auto& list = game->getListedObjects();
        return std::find(list.begin(), list.end(), number) != list.end();
    }
    // The k-th object (from 0) that is not on the list.
    int unlisted(int k = 0) const {
        for (int number = 0; number < game->getObjectCount(); ++number) {
            // The count k goes down just at objects off the list, since && skips the second part
            // for listed ones. With 0, 2, 3, 5 and 7 listed, unlisted(1) passes 1 while lowering k
            // to 0 and returns 4.
            if (!listed(number) && k-- == 0) return number;
        }
        // With 16 objects and 5 listed there are 11 others, so k from 0 to 10 finds one and a
        // larger k ends here.
        return -1;
    }
    void tapObject(int number) { tap(game->getObject(number)->getPosition()); }
    // Rows count from 1 and the list from 0, so row 3 reads index 2. Row 0 would wrap round to a
    // huge unsigned index.
    void tapRow(int row) { tapObject(game->getListedObjects()[static_cast<std::size_t>(row) - 1]); }
    // Plays the listed objects in order, each as soon as taps are taken again.
    void findAll() {
        // A find leaves the game unfrozen, so these taps need no wait between them; after a wrong
        // tap the 0.8 s wiggle would have to pass first.
        for (int row = 1; row <= 5; ++row) tapRow(row);
    }

    SceneGame01* game = nullptr;
};

TEST(Game01Content, TheTablesAreSound) {
    const auto problems = games::checkGame01Content(game01Content());
    EXPECT_TRUE(problems.empty()) << problems.front();
    EXPECT_EQ(game01Content().objects.size(), 16u);
}

TEST(Game01Content, TheCheckNamesEachMistake) {
    struct Case {
        const char* what;
        std::function<void(games::Game01Content&)> spoil;
        const char* message;
    };
    // Each case breaks one rule and leaves the rest valid: 4 objects for a list of 5, x 1100
    // beyond a width of 1024, y 800 beyond a height of 768. For a doubled name the later object,
    // 3, is the one reported.
    const Case cases[] = {
        {"too few objects to draw a list", [](auto& c) { c.objects.resize(4); }, "a list of 5 from 4 objects"},
        {"two objects with one name", [](auto& c) { c.objects[3].listName = c.objects[2].listName; },
         "object 3: a second object named Gelas"},
        {"an object outside", [](auto& c) { c.objects[5].position = {1100, 10}; }, "object 5: outside the picture"},
        {"a row outside", [](auto& c) { c.list.y[4] = 800; }, "a list row outside the picture"},
        {"a sound without a name", [](auto& c) { c.sounds.wrong = ""; }, "a sound without a name"},
        {"a negative time", [](auto& c) { c.timings.closingDelay = -1; }, "a negative time"},
    };
    for (const Case& c : cases) {
        games::Game01Content content = game01Content();
        c.spoil(content);
        const auto problems = games::checkGame01Content(content);
        ASSERT_EQ(problems.size(), 1u) << c.what;
        EXPECT_EQ(problems.front(), std::string("SceneGame01: ") + c.message) << c.what;
    }
}

TEST(Game01Stars, FewerTheMoreTapsItTook) {
    // The table tests the edges of the bands: 7 and 8 taps give 3 stars, 9 to 12 give 2, 13 to 25
    // give 1, and from 26 on there are none. Five taps are the least that find five objects, and 0
    // taps, below that, gives 0 rather than 5.
    const struct {
        int taps;
        int stars;
    } table[] = {{5, 5}, {6, 4}, {7, 3}, {8, 3}, {9, 2}, {12, 2}, {13, 1}, {25, 1}, {26, 0}, {1000, 0}, {0, 0}};
    for (const auto& row : table) EXPECT_EQ(games::starsForTaps(row.taps), row.stars) << row.taps << " taps";
}

TEST_F(Game01Test, OpeningSpeaksTheTitleTheQuestThenTheListOneNameASecond) {
    openGame();
    EXPECT_EQ(analyticsScreens(), std::vector<std::string>{"SceneGame01"});
    EXPECT_TRUE(textAdsPlacedOn(game));
    EXPECT_EQ(musicTimes("sfx/gameplay").size(), 1u);
    EXPECT_TRUE(game->isFrozen());
    runUntil(12);

    ASSERT_EQ(effectTimes("sfx/title_bermain_mencari_benda").size(), 1u);
    EXPECT_AT(effectTimes("sfx/title_bermain_mencari_benda")[0], 0.0);
    ASSERT_EQ(effectTimes("sfx/quest_bermain_mencari_benda").size(), 1u);
    EXPECT_AT(effectTimes("sfx/quest_bermain_mencari_benda")[0], 2.3);
    std::set<int> numbers;
    for (int row = 1; row <= 5; ++row) {
        const int number = game->getListedObjects()[static_cast<std::size_t>(row) - 1];
        numbers.insert(number);
        const games::FindObject& object = game01Content().objects[static_cast<std::size_t>(number)];
        const std::vector<double> spoken = effectTimes(object.nameSound);
        ASSERT_EQ(spoken.size(), 1u) << "row " << row;
        EXPECT_AT(spoken[0], 5.2 + row);
        engine::Label* label = game->getLabel(row);
        EXPECT_EQ(label->getString(), object.listName);
        EXPECT_EQ(label->getTag(), number);
        EXPECT_FLOAT_EQ(label->getScale(), 1.0f);
        EXPECT_EQ(label->getPosition().y, game->getStrikeMark(row)->getPosition().y);
        EXPECT_FALSE(game->getStrikeMark(row)->isVisible());
    }
    EXPECT_EQ(numbers.size(), 5u);
    for (int number = 0; number < 16; ++number) EXPECT_EQ(game->getObject(number)->getTag(), number);
}

TEST_F(Game01Test, TapsCountOnlyFromTheEndOfTheList) {
    openGame();
    runUntil(kTapsTaken - 0.1);
    tapObject(unlisted());
    tapRow(1);
    EXPECT_EQ(game->getTapCount(), 0);
    EXPECT_TRUE(effectTimes("sfx/wrong").empty());
    runThrough(kTapsTaken + 0.01);
    EXPECT_FALSE(game->isFrozen());
    tapRow(1);
    EXPECT_EQ(game->getTapCount(), 1);
    EXPECT_EQ(game->getFoundCount(), 1);
}

TEST_F(Game01Test, TheListNeverRepeatsAndAnyObjectMayBeDrawn) {
    openGame();
    runUntil(kTapsTaken);
    std::set<int> drawn;
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        engine::seedRandom(seed);
        game->startGame();
        const auto& list = game->getListedObjects();
        EXPECT_EQ(std::set<int>(list.begin(), list.end()).size(), 5u) << "seed " << seed;
        drawn.insert(list.begin(), list.end());
    }
    // A fair draw of 5 from 16 misses a given object with chance 11/16, so over 300 draws a gap is
    // next to impossible unless an object is excluded. The fixed seeds keep the outcome the same
    // from run to run.
    EXPECT_EQ(drawn.size(), 16u);
}

TEST_F(Game01Test, AFindStrikesTheRowJumpsSparklesAndFades) {
    openGame();
    runUntil(kTapsTaken);
    const int number = game->getListedObjects()[2];
    engine::Sprite* object = game->getObject(number);
    const engine::Vec2 place = object->getPosition();
    const double found = now();
    tapRow(3);

    EXPECT_TRUE(game->getStrikeMark(3)->isVisible());
    EXPECT_AT(effectTimes("sfx/coret").at(0), found);
    EXPECT_FALSE(game->isFrozen()) << "taps are taken again at once";
    EXPECT_EQ(object->getTag(), SceneGame01::kFoundTag);
    EXPECT_EQ(game->getFoundPosition(), place);
    EXPECT_EQ(game->getLabel(3)->getTag(), number) << "the label keeps its number";

    runFor(0.25);
    EXPECT_NEAR(object->getPositionY(), place.y + 30, 1.0) << "half-way up its jump";
    runThrough(found + 0.51);
    EXPECT_EQ(object->getPosition(), place);
    ASSERT_EQ(effectTimes("sfx/star").size(), 1u);
    EXPECT_AT(effectTimes("sfx/star")[0], found + 0.5);
    engine::ParticleSystem* sparkles = nullptr;
    for (engine::Node* child : game->getChildren()) {
        if (auto* system = dynamic_cast<engine::ParticleSystem*>(child)) sparkles = system;
    }
    ASSERT_NE(sparkles, nullptr);
    EXPECT_EQ(sparkles->getLocalZOrder(), 1);
    EXPECT_EQ(sparkles->getPosition(), place);
    EXPECT_FLOAT_EQ(sparkles->getDuration(), 1.0f);
    EXPECT_FLOAT_EQ(sparkles->getLife(), 1.0f);
    EXPECT_FLOAT_EQ(sparkles->getLifeVar(), 1.0f) << "the preset's variance stays";
    EXPECT_FLOAT_EQ(sparkles->getSpeed(), 150.0f);
    EXPECT_TRUE(sparkles->isAutoRemoveOnFinish());
    EXPECT_NE(sparkles->getTexture(), nullptr);

    runThrough(found + 1.01);
    EXPECT_EQ(object->getOpacity(), 0);
    EXPECT_EQ(object->getPosition(), place) << "it keeps its place, unseen";
    runFor(3.0);
    // The burst starts 0.5 s after the find, emits for 1 s, and a particle lives at most 1 + 1 s,
    // so the last is gone by 3.5 s; this looks at about 4 s.
    for (engine::Node* child : game->getChildren()) {
        EXPECT_EQ(dynamic_cast<engine::ParticleSystem*>(child), nullptr) << "the burst removed itself";
    }

    tapObject(number);
    EXPECT_EQ(game->getTapCount(), 1) << "a found object takes no tap";
}

TEST_F(Game01Test, AWrongObjectWigglesAndMayBeTappedAgainAfterwards) {
    openGame();
    runUntil(kTapsTaken);
    const int wrong = unlisted();
    engine::Sprite* object = game->getObject(wrong);
    const double tapped = now();
    tapObject(wrong);
    EXPECT_EQ(game->getTapCount(), 1);
    EXPECT_TRUE(game->isFrozen());
    EXPECT_AT(effectTimes("sfx/wrong").at(0), tapped);

    runThrough(tapped + 0.2);
    // The wiggle reaches +30 degrees by 0.2 s, -30 by 0.6 s and 0 again by 0.8 s, which makes 150
    // degrees a second on average in each part.
    EXPECT_NEAR(object->getRotation(), 30.0f, 0.5f);
    tapObject(unlisted(1));
    tapRow(1);
    EXPECT_EQ(game->getTapCount(), 1) << "taps wait for the wiggle";
    runThrough(tapped + 0.6);
    EXPECT_NEAR(object->getRotation(), -30.0f, 0.5f);
    runThrough(tapped + 0.8);
    EXPECT_FLOAT_EQ(object->getRotation(), 0.0f);
    frames(1);
    EXPECT_FALSE(game->isFrozen());

    tapObject(wrong);
    EXPECT_EQ(game->getTapCount(), 2);
    EXPECT_EQ(effectTimes("sfx/wrong").size(), 2u);
    EXPECT_EQ(game->getFoundCount(), 0);
}

TEST_F(Game01Test, OverlappingBoxesGoToTheLowestObjectNotFoundYet) {
    // Objects 1 (the mirror) and 14 (the jewel) overlap; the test needs 1 on the list.
    openGameWhose([](const std::array<int, 5>& list) {
        // With 1 listed and 14 not, the two taps have different outcomes: the mirror is a find,
        // the jewel a wrong tap.
        return std::find(list.begin(), list.end(), 1) != list.end() &&
               std::find(list.begin(), list.end(), 14) == list.end();
    });
    runUntil(kTapsTaken);
    const engine::Rect mirror = game->getObject(1)->getBoundingBox();
    const engine::Rect jewel = game->getObject(14)->getBoundingBox();
    // The middle of the overlap: the larger of the two minima and the smaller of the two maxima
    // bound it. Boxes from 0 to 100 and from 60 to 200 share 60 to 100, so x would be 80.
    const engine::Vec2 both((std::max(mirror.getMinX(), jewel.getMinX()) + std::min(mirror.getMaxX(), jewel.getMaxX())) / 2,
                            (std::max(mirror.getMinY(), jewel.getMinY()) + std::min(mirror.getMaxY(), jewel.getMaxY())) / 2);
    ASSERT_TRUE(mirror.containsPoint(both) && jewel.containsPoint(both));

    tap(both);
    EXPECT_EQ(game->getObject(1)->getTag(), SceneGame01::kFoundTag) << "the mirror, not the jewel";
    EXPECT_EQ(game->getFoundCount(), 1);
    tap(both);
    EXPECT_EQ(game->getTapCount(), 2);
    EXPECT_EQ(effectTimes("sfx/wrong").size(), 1u) << "the jewel now takes the tap";
    runFor(0.2);
    EXPECT_NE(game->getObject(14)->getRotation(), 0.0f);
}

TEST_F(Game01Test, FiveFindsWithOneWrongTapGiveFourStarsOnTheResultScreen) {
    openGame();
    runUntil(kTapsTaken);
    tapRow(1);
    tapRow(2);
    // This tap makes six in all, which lowers the result from 5 stars to 4, and the 0.85 s after
    // it outlast the 0.8 s wiggle.
    tapObject(unlisted());
    runFor(0.85);
    tapRow(3);
    tapRow(4);
    const double lastFind = now();
    tapRow(5);
    EXPECT_EQ(game->getNextScreen(), SceneGame01::NextScreen::Result);
    EXPECT_TRUE(handOvers().empty());

    runThrough(lastFind + 1.0 - 0.02);
    EXPECT_TRUE(handOvers().empty());
    runThrough(lastFind + 1.01);
    ASSERT_EQ(handOvers().size(), 1u);
    EXPECT_AT(handOvers()[0].time, lastFind + 1.0);
    EXPECT_EQ(lastHandOver(), "SceneResult by fade_bl 1.00");
    EXPECT_EQ(GlobalVar::resultsGame, 1);
    EXPECT_EQ(GlobalVar::resultsType, 0);
    EXPECT_EQ(GlobalVar::resultsStar, 4);
    EXPECT_EQ(adRemovals(), 1u);
    EXPECT_FALSE(textAdsPlacedOn(game));
    EXPECT_EQ(events("music_stop").size(), 1u);
    EXPECT_EQ(events("effect_stop").size(), 1u) << "all effects, once";
    runFor(3);
    EXPECT_EQ(handOvers().size(), 1u);
}

TEST_F(Game01Test, TapsInTheLastSecondStillCountAndLowerTheStars) {
    openGame();
    runUntil(kTapsTaken);
    findAll();
    // The two wrong taps, at 0 and 0.85 s after the last find, fall within the closing second and
    // raise the count to 7, which gives 3 stars: the stars are worked out at the closing, not at
    // the find.
    tapObject(unlisted(0));
    runFor(0.85);
    tapObject(unlisted(1));
    EXPECT_EQ(game->getTapCount(), 7);
    runFor(0.2);
    ASSERT_EQ(handOvers().size(), 1u);
    EXPECT_EQ(GlobalVar::resultsStar, 3);
}

TEST_F(Game01Test, HomeDuringTheOpeningLeavesForTheMenuOnce) {
    openGame();
    runUntil(1.0);
    // Home's button and Back lead to the same closing. The first press clears
    // CustomVar::isReplacable, so the second makes no sound and starts no bounce.
    tap(game01Content().homeButton.place);
    back();
    EXPECT_EQ(effectTimes("sfx/touch").size(), 1u) << "a second press finds the guard clear";
    EXPECT_FALSE(CustomVar::isReplacable);
    runFor(0.25);
    EXPECT_NEAR(game->getButtonHome()->getScale(), 0.5f, 0.05f) << "the bounce";
    runThrough(1.0 + kButtonBounceSeconds + 0.02);
    ASSERT_EQ(handOvers().size(), 1u);
    EXPECT_AT(handOvers()[0].time, 1.5);
    EXPECT_EQ(lastHandOver(), "SceneMenu by fade 1.00");
    EXPECT_EQ(GlobalVar::resultsStar, 0) << "no record is written";
    runFor(2);
    EXPECT_EQ(handOvers().size(), 1u);
    EXPECT_TRUE(effectTimes("sfx/quest_bermain_mencari_benda").empty()) << "the opening's steps were stopped";
}

TEST_F(Game01Test, HomeOrBackInTheSecondAfterTheLastFindGoesToTheMenuOnce) {
    for (const bool useBack : {false, true}) {
        SCOPED_TRACE(useBack ? "Back" : "Home");
        // The two waits make different events come first: pressed at 0.2 s, the 0.5 s bounce ends
        // at 0.7 s, before the closing delay; pressed at 0.8 s, it would end at 1.3 s, so the
        // delay's 1.0 s wins.
        for (const double wait : {0.2, 0.8}) {
            SCOPED_TRACE(wait);
            engine::Director::resetInstance();
            director = engine::Director::getInstance();
            useWindow(1024, 768);
            engine::Recorder::instance().clear();
            GlobalVar::resultsStar = 0;
            openGame();
            runUntil(kTapsTaken);
            findAll();
            runFor(wait);
            if (useBack) {
                back();
            } else {
                tap(game01Content().homeButton.place);
            }
            EXPECT_EQ(game->getNextScreen(), SceneGame01::NextScreen::Menu);
            runFor(3);
            ASSERT_EQ(handOvers().size(), 1u);
            EXPECT_EQ(lastHandOver(), "SceneMenu by fade 1.00");
            // The earlier of the bounce's end and the closing delay.
            EXPECT_AT(handOvers()[0].time, kTapsTaken + std::min(1.0, wait + kButtonBounceSeconds));
            EXPECT_EQ(GlobalVar::resultsStar, 0) << "no result was written";
            EXPECT_EQ(adRemovals(), 1u);
            EXPECT_FALSE(textAdsPlacedOn(game));
        }
    }
}

// Home's closing waits for its bounce; the fifth find in the meantime sets the
// target, so that one closing leads to the result screen, and the find's own
// closing a second later starts nothing.
TEST_F(Game01Test, AFifthFindDuringTheHomeBounceLeadsItsClosingToTheResultScreen) {
    openGame();
    runUntil(kTapsTaken);
    for (int row = 1; row <= 4; ++row) tapRow(row);
    const double pressed = now();
    back();
    // The fifth find comes 0.1 s into the bounce; its own closing would fall at 1.1 s, while
    // Home's falls at 0.5 s.
    runFor(0.1);
    tapRow(5);
    EXPECT_EQ(game->getFoundCount(), 5);
    EXPECT_EQ(game->getNextScreen(), SceneGame01::NextScreen::Result);
    runFor(2);
    ASSERT_EQ(handOvers().size(), 1u);
    EXPECT_EQ(lastHandOver(), "SceneResult by fade_bl 1.00");
    EXPECT_EXACTLY_AT(handOvers()[0].time, pressed + kButtonBounceSeconds);
    EXPECT_EQ(GlobalVar::resultsStar, 5);
    EXPECT_EQ(adRemovals(), 1u);
}

}  // namespace
