/*
 * Plays the maze game by dragging a finger from the child to the jewel and checks the fading in,
 * the path drawing, the walk, the five mazes and the changes of scene. The main fixture's SetUp
 * opens the game; its helpers search a route through the built walls, send it as a press, moves
 * and a release, and work out how long the walk must take. The game keeps a path point at each
 * eighth move, with the count running on between paths, so the drags are made of moves of known
 * length.
 */
#include "games/scene_game03.h"

#include <cmath>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <vector>

#include "core/custom_var.h"
#include "core/global_var.h"
#include "engine/platform/file_utils.h"
#include "engine/scene/draw_node.h"
#include "engine/scene/sprite.h"
#include "engine/ui/menu_item_sprite.h"
#include "mini_game_fixture.h"

namespace {

using engine::Vec2;
using games_testing::MiniGameTest;

constexpr double kBuilt = 0.1;    // maze 1, in game time
// The build at 0.1 s plus a jump of 0.7 s. Touches are ready from then on, but the game itself
// stays frozen until 6.6 s, so drawing starts later.
constexpr double kReady = 0.8;    // the child's first jump ends
constexpr double kUnfrozen = 6.6;

// The walls are read from the scene as it stands, so route, drag and solveMaze work for whichever
// maze is built, but after a solved maze they must wait for the next build.
class MazeGameTest : public MiniGameTest {
protected:
    void SetUp() override {
        MiniGameTest::SetUp();
        game = open<SceneGame03>();
        ASSERT_NE(game, nullptr);
    }

    bool onWall(const Vec2& p) const {
        for (int i = 0; i < game->getRecord().pieceCount; ++i) {
            engine::Node* wall = game->getChildByTag(i);
            if (wall && wall->getBoundingBox().containsPoint(p)) return true;
        }
        return false;
    }
    bool clear(const Vec2& a, const Vec2& b) const {
        // Samples lie at most 2 units apart: 94 units give 47 + 1 = 48 steps. The added 1 also
        // keeps the division valid when both points are equal.
        const int steps = static_cast<int>(a.distance(b) / 2) + 1;
        for (int i = 0; i <= steps; ++i) {
            if (onWall(a + (b - a) * (static_cast<float>(i) / steps))) return false;
        }
        return true;
    }
    // From the child's place to the jewel through open cells of the lattice.
    std::vector<Vec2> route() const {
        static const float xs[] = {183, 277, 372, 467, 562, 657, 752, 847};
        static const float ys[] = {177, 272, 366, 462, 556, 650};
        auto nearest = [&](const Vec2& p) {
            std::pair<int, int> best{0, 0};
            for (int i = 0; i < 8; ++i) {
                for (int j = 0; j < 6; ++j) {
                    // Strictly nearer wins, so a tie stays with the earlier cell. The child at
                    // (277, 363) falls to cell (1, 2), which is (277, 366).
                    if (p.distance({xs[i], ys[j]}) < p.distance({xs[best.first], ys[best.second]})) best = {i, j};
                }
            }
            return best;
        };
        const Vec2 from = game->getChild()->getPosition();
        const Vec2 to = game->getJewel()->getPosition();
        const auto start = nearest(from);
        const auto goal = nearest(to);
        // The map holds where a cell was reached from and also marks it as visited. The start
        // points to itself, so it is not entered again.
        std::map<std::pair<int, int>, std::pair<int, int>> previous{{start, start}};
        std::deque<std::pair<int, int>> open{start};
        while (!open.empty() && !previous.count(goal)) {
            const auto cell = open.front();
            open.pop_front();
            const int moves[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
            for (const auto& m : moves) {
                const std::pair<int, int> next{cell.first + m[0], cell.second + m[1]};
                if (next.first < 0 || next.first > 7 || next.second < 0 || next.second > 5 || previous.count(next)) continue;
                if (!clear({xs[cell.first], ys[cell.second]}, {xs[next.first], ys[next.second]})) continue;
                previous[next] = cell;
                open.push_back(next);
            }
        }
        std::vector<Vec2> cells;
        // An unreachable jewel gives an empty route, which dragToJewel catches.
        if (!previous.count(goal)) return cells;
        // Goes back from the goal to the start and puts each cell in front, which turns the order
        // round. The start cell is left out by the loop condition and added below, followed by the
        // child's real place, which may be some units off the lattice.
        for (auto cell = goal; cell != start; cell = previous[cell]) cells.insert(cells.begin(), {xs[cell.first], ys[cell.second]});
        cells.insert(cells.begin(), Vec2(xs[start.first], ys[start.second]));
        cells.insert(cells.begin(), from);
        cells.push_back(to);
        return cells;
    }
    // The finger lands on the first point and moves along the others in steps of about 12 units.
    void drag(const std::vector<Vec2>& points, bool lift = true) {
        press(points.front());
        for (std::size_t k = 1; k < points.size(); ++k) {
            // 60 units give five moves of 12, 100 units give nine of about 11. The minimum of 1
            // still sends a move when two points coincide.
            const int steps = std::max(1, static_cast<int>(std::ceil(points[k - 1].distance(points[k]) / 12)));
            for (int i = 1; i <= steps; ++i) move(points[k - 1] + (points[k] - points[k - 1]) * (static_cast<float>(i) / steps));
        }
        if (lift) release(points.back());
    }
    // A drag along the route that ends with small moves on the jewel, so the last kept point lies on it.
    void dragToJewel() {
        std::vector<Vec2> points = route();
        ASSERT_GE(points.size(), 2u);
        const Vec2 jewel = points.back();
        // One of any eight moves in a row is kept as a path point, so eight moves within 3 units
        // of the jewel in x and y make sure that the last kept point lies there.
        for (int i = 0; i < 8; ++i) points.push_back(jewel + Vec2(i % 2 ? 3.0f : -3.0f, i % 4 < 2 ? 3.0f : -3.0f));
        drag(points);
    }
    // Adds up the stretches from the child's present place over the kept points. Call it right
    // after the drag: once the child has moved, the first stretch is no longer the one it had to
    // walk.
    double walkSeconds() const {
        Vec2 current = game->getChild()->getPosition();
        double length = 0;
        for (std::size_t i = 0; i < game->getPathX().size(); ++i) {
            const Vec2 point(game->getPathX()[i], game->getPathY()[i]);
            length += current.distance(point);
            current = point;
        }
        return length / SceneGame03::kWalkSpeed;
    }
    int mazeNodes() const {
        int n = 0;
        // Tags 0 to 103 cover the wall pieces as well as the start marker, the jewel and the
        // child, hence the + 3 in the tests.
        for (int tag = 0; tag <= 103; ++tag) n += game->getChildByTag(tag) ? 1 : 0;
        return n;
    }
    // Walks the current maze to its jewel; returns when the walk has ended.
    void solveMaze() {
        for (int i = 0; i < 600 && !game->isTouchReady(); ++i) frames(1);
        dragToJewel();
        runFor(walkSeconds() + 0.05);
    }

    SceneGame03* game = nullptr;
};

TEST_F(MazeGameTest, OpensFrozenAndFadesMazeOneInPieceByPiece) {
    EXPECT_EQ(analyticsScreens(), std::vector<std::string>{"SceneGame03"});
    EXPECT_FALSE(game->isTouchReady());
    EXPECT_TRUE(game->isFrozen());
    EXPECT_EQ(game->getLabirinNumber(), 1);
    EXPECT_EQ(mazeNodes(), 0);
    EXPECT_EQ(game->getWalkSoundId(), -1);
    runUntilGameTime(kBuilt + 0.01);
    EXPECT_EQ(mazeNodes(), 69 + 3);
    EXPECT_EQ(game->getRecord().pieceCount, 69);
    EXPECT_EQ(game->getChild()->getPosition(), Vec2(277, 363));
    EXPECT_EQ(game->getJewel()->getPosition(), Vec2(751, 664));
    EXPECT_EQ(game->getChildByTag(SceneGame03::kStartTag)->getPosition(), Vec2(277, 363));
    EXPECT_EQ(game->getChildByTag(36)->getPosition(), Vec2(138, 650));

    // Piece i fades in from 0.1 + i/50 s over 0.3 s; then the start marker, the jewel and the child.
    const struct {
        int tag;
        double from;
    } fades[] = {{0, 0.0}, {10, 0.2}, {68, 1.36}, {SceneGame03::kStartTag, 1.38}, {SceneGame03::kChildTag, 1.42}};
    for (const auto& f : fades) {
        // Piece 0 starts to fade at the build itself, and 0.02 s earlier there would be no node to
        // ask.
        if (f.from < 0.05) continue;
        runUntilGameTime(kBuilt + f.from - 0.02);
        EXPECT_EQ(game->getChildByTag(f.tag)->getOpacity(), 0) << f.tag;
    }
    runUntilGameTime(kBuilt + 1.42 + 0.3 + 0.02);
    for (const auto& f : fades) EXPECT_EQ(game->getChildByTag(f.tag)->getOpacity(), 255) << f.tag;

    EXPECT_TRUE(game->isTouchReady());  // from 0.8 s
    EXPECT_EQ(game->getShownDirection(), SceneGame03::Front);
    ASSERT_EQ(effectGameTimes("sfx/quest_bermain_labirin").size(), 1u);
    EXPECT_AT(effectGameTimes("sfx/quest_bermain_labirin")[0], 1.6);
    runUntilGameTime(kUnfrozen - 0.05);
    press(game->getChild()->getPosition());
    EXPECT_FALSE(game->isDrawing());
    release(game->getChild()->getPosition());
    runUntilGameTime(kUnfrozen + 0.02);
    EXPECT_FALSE(game->isFrozen());
}

TEST_F(MazeGameTest, TheChildIsReadyForAPathWhenItsFirstJumpEnds) {
    runUntilGameTime(kReady - 0.03);
    EXPECT_FALSE(game->isTouchReady());
    runUntilGameTime(kReady + 0.02);
    EXPECT_TRUE(game->isTouchReady());
}

TEST_F(MazeGameTest, AStretchFacesTheWayItGoesWithTiesGoingDownThenUp) {
    const struct {
        Vec2 to;
        int direction;
    } cases[] = {{{0, -10}, SceneGame03::Front}, {{0, 10}, SceneGame03::Back},   {{-10, 0}, SceneGame03::Left},
                 {{10, 0}, SceneGame03::Right},  {{10, -10}, SceneGame03::Front}, {{-10, 10}, SceneGame03::Back},
                 {{0, 0}, SceneGame03::Front},   {{-10, 3}, SceneGame03::Left},   {{3, 10}, SceneGame03::Back}};
    // On a tie the vertical way wins: (10, -10) is Front and (-10, 10) is Back. No movement at all
    // counts as Front, and (-10, 3) is Left because 10 is more than 3.
    for (const auto& c : cases) EXPECT_EQ(SceneGame03::directionOf({100, 100}, Vec2(100, 100) + c.to), c.direction);
}

TEST_F(MazeGameTest, ADragToTheJewelWalksItAtOneHundredFiftyUnitsASecondAndBuildsTheNextMaze) {
    runUntilGameTime(kUnfrozen + 0.02);
    dragToJewel();
    ASSERT_FALSE(game->getPathX().empty());
    EXPECT_FALSE(game->isWalkPending());
    EXPECT_FALSE(game->getPathNode()->getSegments().empty());
    const std::vector<engine::TraceEvent> walks = events("effect");
    ASSERT_FALSE(walks.empty());
    EXPECT_EQ(walks.back().str("name"), "sfx/jalan.mp3.ogg");
    EXPECT_TRUE(walks.back().flag("loop"));
    EXPECT_EQ(game->getWalkSoundId(), static_cast<int>(walks.back().integer("id")));

    const double walk = walkSeconds();
    const double started = now();
    const Vec2 last(game->getPathX().back(), game->getPathY().back());
    std::vector<int> directions;
    // The direction is noted when it differs from the last one seen, so the list grows with the
    // turns and not with the samples. Looking stops 0.05 s early so that the jump on the jewel
    // does not mix in.
    while (now() < started + walk - 0.05) {
        frames(6);
        if (directions.empty() || directions.back() != game->getShownDirection()) directions.push_back(game->getShownDirection());
    }
    EXPECT_GE(directions.size(), 3u);
    EXPECT_EQ(game->getLabirinNumber(), 1);
    runUntil(started + walk + 0.02);
    EXPECT_EQ(game->getLabirinNumber(), 2);
    EXPECT_TRUE(game->getPathNode()->getSegments().empty());
    EXPECT_FALSE(game->getJewel()->isVisible());
    EXPECT_EQ(events("effect_stop").size(), 2u);  // the walk sound, then every effect
    runFor(0.15);
    ASSERT_EQ(effectTimes("sfx/star").size(), 1u);

    runUntil(started + walk + 0.7 - 0.03);  // the jump on the jewel has ended
    // The maze number goes up when the walk ends, but the walls are rebuilt after the 0.7 s jump;
    // just before that the old 69 pieces must still stand.
    EXPECT_EQ(game->getRecord().pieceCount, 69);
    EXPECT_LT(game->getChild()->getPosition().distance(last), 0.5f);
    runUntil(started + walk + 0.7 + 0.02);
    EXPECT_EQ(game->getRecord().pieceCount, 65);
    EXPECT_EQ(mazeNodes(), 65 + 3);
    EXPECT_EQ(game->getChildByTag(65), nullptr);
    EXPECT_EQ(game->getChild()->getPosition(), Vec2(849, 175));
    EXPECT_EQ(game->getRecord().pieceCentre[68], Vec2(894, 177));  // layout 1's, unbuilt
    EXPECT_FALSE(game->isTouchReady());
    runFor(0.72);
    EXPECT_TRUE(game->isTouchReady());
}

TEST_F(MazeGameTest, ATapOnTheChildOrAPathShorterThanEightMovesMakesNoWalk) {
    runUntilGameTime(kUnfrozen + 0.02);
    const Vec2 start = game->getChild()->getPosition();
    tap(start);
    EXPECT_TRUE(game->isTouchReady());
    EXPECT_FALSE(game->isWalkPending());
    drag({start, start + Vec2(0, -60)});  // five moves
    EXPECT_EQ(game->getMoveCount(), 5);
    EXPECT_TRUE(game->isTouchReady());
    // Title and quest are the effects expected so far, so equal counts prove that no walk sound
    // was started.
    EXPECT_TRUE(events("effect").size() == effectTimes("sfx/title_bermain_labirin").size() +
                                               effectTimes("sfx/quest_bermain_labirin").size());
    runFor(1.0);
    EXPECT_EQ(game->getChild()->getPosition(), start);

    // The count runs on: the next path keeps a point after three more moves.
    drag({start, start + Vec2(0, -36)});
    // 36 units are three moves, the sixth to the eighth of the running count, so the point kept is
    // the end of the drag, 36 units down.
    ASSERT_EQ(game->getPathX().size(), 1u);
    EXPECT_FLOAT_EQ(game->getPathY()[0], start.y - 36);
}

TEST_F(MazeGameTest, AFingerOnAWallEndsThePathAtThatMove) {
    runUntilGameTime(kUnfrozen + 0.02);
    const Vec2 start = game->getChild()->getPosition();  // (277, 363): piece 17 lies above at (273, 414)
    press(start);
    // Steps of 4 units: the eighth move, at y 395, is kept before the finger reaches the wall.
    for (int i = 1; i <= 16; ++i) move(start + Vec2(0, 4.0f * static_cast<float>(i)));  // up to y 427
    ASSERT_FALSE(game->isDrawing());
    EXPECT_FALSE(game->isWalkPending());
    const std::size_t kept = game->getPathX().size();
    EXPECT_GE(kept, 1u);
    for (int i = 1; i <= 16; ++i) move(start + Vec2(4.0f * static_cast<float>(i), 64));
    release(start + Vec2(64, 64));
    EXPECT_EQ(game->getPathX().size(), kept);
    EXPECT_EQ(effectTimes("sfx/jalan.mp3").size(), 1u);
    runFor(walkSeconds() + 1.0);
    EXPECT_EQ(game->getChild()->getPosition(), Vec2(game->getPathX().back(), game->getPathY().back()));
}

TEST_F(MazeGameTest, AWalkThatEndsBesideTheJewelLeavesTheChildThereForTheNextPath) {
    runUntilGameTime(kUnfrozen + 0.02);
    const Vec2 start = game->getChild()->getPosition();
    drag({start, start + Vec2(0, -100)});  // down into the open cell below
    // 100 units are nine moves of 11.1; the eighth is kept, so the child stops about 89 units down
    // and not at the finger's 100.
    ASSERT_EQ(game->getPathX().size(), 1u);
    const Vec2 stop(game->getPathX().back(), game->getPathY().back());
    runFor(walkSeconds() + 0.05);
    EXPECT_EQ(game->getLabirinNumber(), 1);
    EXPECT_TRUE(game->isTouchReady());
    EXPECT_EQ(game->getChild()->getPosition(), stop);
    press(start + Vec2(0, 60));  // where the child was, no longer on it
    EXPECT_FALSE(game->isDrawing());
    release(start + Vec2(0, 60));
    press(stop);
    EXPECT_TRUE(game->isDrawing());
}

TEST_F(MazeGameTest, AMoveOfASecondFingerDrawsWhileAPathIsDrawn) {
    runUntilGameTime(kUnfrozen + 0.02);
    const Vec2 start = game->getChild()->getPosition();
    press(start);
    press({600, 100}, 2);
    // The second finger presses far from the child, yet its move draws a segment and counts, since
    // the first finger has a path under way.
    move({600, 110}, 2);
    EXPECT_EQ(game->getPathNode()->getSegments().size(), 1u);
    EXPECT_EQ(game->getMoveCount(), 1);
}

TEST_F(MazeGameTest, FiveJewelsFadeUpToTheResultsWithFiveStarsAndLayoutFiveIsBuiltOnceMore) {
    for (int maze = 1; maze <= 5; ++maze) {
        // The first maze has to wait for the unfreezing at 6.6 s; later ones are past it, and max
        // keeps the clock from being asked to go back.
        runUntilGameTime(std::max(gameTime(), kUnfrozen + 0.02));
        ASSERT_EQ(game->getLabirinNumber(), maze);
        solveMaze();
        if (maze < 5) {
            ASSERT_EQ(game->getLabirinNumber(), maze + 1);
            runFor(0.75);
        }
    }
    EXPECT_EQ(game->getLabirinNumber(), 6);
    const auto changes = handOvers();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].str("transition"), "fade_up");
    EXPECT_EQ(changes[0].str("scene"), "SceneResult");
    EXPECT_EQ(GlobalVar::resultsGame, 3);
    EXPECT_EQ(GlobalVar::resultsType, 0);
    EXPECT_EQ(GlobalVar::resultsStar, 5);
    EXPECT_TRUE(game->isFrozen());
    // After the fifth jewel the number is 6, yet the game still builds after the jump, with layout
    // 5 again; the hand-over must not be repeated.
    runFor(0.75);
    EXPECT_EQ(mazeNodes(), 65 + 3);
    EXPECT_EQ(game->getChild()->getPosition(), Vec2(849, 652));
    EXPECT_EQ(handOvers().size(), 1u);
}

TEST_F(MazeGameTest, HomeBouncesToTheMenuDuringTheOpeningAndASecondPressDoesNothing) {
    runUntilGameTime(2.0);
    back();
    EXPECT_FALSE(CustomVar::isReplacable);
    tap(game->getHomeButton()->getPosition());
    back();
    EXPECT_EQ(effectTimes("sfx/touch").size(), 1u);
    runUntilGameTime(2.5 + 0.02);
    const auto changes = handOvers();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_AT(changes[0].time - opened, 2.5);
    EXPECT_EQ(changes[0].str("transition"), "fade");
    EXPECT_EQ(changes[0].str("scene"), "SceneMenu");
}

// The fifth jewel's closing runs at once, before Home's bounce ends: it is
// the one hand-over, to the results; the bounce's end starts nothing.
TEST_F(MazeGameTest, HomeWhileTheChildWalksIntoTheFifthJewelLeavesOnlyForTheResults) {
    for (int maze = 1; maze <= 4; ++maze) {
        runUntilGameTime(std::max(gameTime(), kUnfrozen + 0.02));
        solveMaze();
        runFor(0.75);
    }
    for (int i = 0; i < 600 && !game->isTouchReady(); ++i) frames(1);
    dragToJewel();
    // This stops 0.2 s before the walk ends: the 0.5 s bounce would end 0.3 s after it, so the
    // jewel's closing comes first.
    runFor(walkSeconds() - 0.2);
    const double pressed = now();
    back();
    runFor(2.0);
    EXPECT_EQ(game->getLabirinNumber(), 6);
    const auto changes = handOvers();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].str("scene"), "SceneResult");
    EXPECT_LT(changes[0].time, pressed + 0.5);
    EXPECT_EQ(GlobalVar::resultsGame, 3);
    EXPECT_EQ(GlobalVar::resultsStar, 5);
}

// An asset folder of its own inside the test's temporary writable folder (the
// frames stay loaded from the generated packs).
class MazeWalkSoundTest : public MiniGameTest {
protected:
    // The game is not opened here, unlike in the other fixture, since the asset folder must be set
    // before the game looks for its walk sound.
    void SetUp() override {
        MiniGameTest::SetUp();
        ASSERT_FALSE(writable.empty());
        folder = writable + "assets/";
    }
    std::string folder;
};

TEST_F(MazeWalkSoundTest, TheWalkSoundWithoutItsDoubleEndingServesWhenItIsAllTheAssetsHold) {
    std::filesystem::create_directories(folder + "sfx");
    // One zero byte is enough, as the test is about which name is found and not about the sound.
    std::ofstream(folder + "sfx/jalan.ogg").put('\0');
    engine::FileUtils::getInstance()->setAssetRoot(folder);
    SceneGame03* game = open<SceneGame03>();
    EXPECT_EQ(game->getWalkSoundName(), "sfx/jalan");
    EXPECT_EQ(logLines("SceneGame03", "walking to sfx/jalan.ogg"), 1u);
}

TEST_F(MazeWalkSoundTest, TheGeneratedAssetsHoldTheDoubleEndedWalkSound) {
    SceneGame03* game = open<SceneGame03>();
    EXPECT_EQ(game->getWalkSoundName(), "sfx/jalan.mp3");
    EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist("sfx/jalan.mp3.ogg"));
}

}  // namespace
