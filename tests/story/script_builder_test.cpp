// The builder turns notation into engine actions; these tests run tracks on
// a bare node on the virtual clock and look at it frame by frame.
#include "story/script_builder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/platform/file_utils.h"
#include "engine/resources/sprite_frame_cache.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "support/engine_fixture.h"

namespace {

// One step of the virtual clock, so 30 frames make half a second in the scripts below.
constexpr double kFrame = 1.0 / 60.0;

// Each test starts a script on the node and steps frames, then compares the node's state and the
// list of events. The hooks stand in for the story page: each adds a line with the frame it ran
// in, so one comparison checks both order and timing. The list is not emptied by start, so a test
// that runs a second script clears it first where it matters.
class ScriptBuilderTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Scene* scene = engine::Scene::create();
        director->runWithScene(scene);
        node = engine::Node::create();
        node->setContentSize(engine::Size(100, 50));
        // The base for the expected positions: a move of 30 seen halfway gives 215.
        node->setPosition(200, 100);
        scene->addChild(node);

        hooks.playSound = [this](const std::string& sound) { events.push_back("sound " + sound + at()); };
        hooks.callStep = [this](const std::string& step, engine::Node* picture) {
            // Tells whether the builder passed the node that the track runs on.
            events.push_back("call " + step + (picture == node ? " on the picture" : " on another") + at());
        };
        hooks.finish = [this]() { events.push_back("finish" + at()); };
        // The builder leaves the anchor change to this hook, so it has to apply the anchor as well
        // as note it.
        hooks.setAnchor = [this](engine::Node* picture, const engine::Vec2& anchor) {
            events.push_back("anchor" + at());
            picture->setAnchorPoint(anchor);
        };
    }

    // " @<frame>", the frame counted from the track's start.
    std::string at() const {
        // Rounded rather than cut off, since a sum of 1/60 steps can fall just short of a whole
        // frame and would then read one too low.
        return " @" + std::to_string(static_cast<long>(std::lround((director->getTotalTime() - startedAt) / kFrame)));
    }

    void start(const std::string& text) {
        const story::ScriptParseResult parsed = story::parseScript(text);
        ASSERT_TRUE(parsed.ok()) << parsed.error;
        track = parsed.track;
        // Set before startTrack, because leading anchors call their hook inside it and must read
        // as frame 0.
        startedAt = director->getTotalTime();
        story::startTrack(node, track, hooks);
    }

    engine::Node* node = nullptr;
    story::ScriptHooks hooks;
    story::ScriptTrack track;
    std::vector<std::string> events;
    double startedAt = 0.0;
};

TEST_F(ScriptBuilderTest, StepsRunOneAfterTheOtherWithInstantsAtTheirFrame) {
    // The first sound waits for the first frame. The move takes frames 1 to 30, and the next sound
    // runs in the frame that ends it; after the wait, the call and the finish share frame 60.
    start("sound Ibu; move (30, 0) 0.5; sound Petik; wait 0.5; call Animasi2; finish");
    frames(15);
    EXPECT_NEAR(node->getPositionX(), 215.0f, 1e-3);
    frames(15);
    EXPECT_NEAR(node->getPositionX(), 230.0f, 1e-3);
    frames(30);
    EXPECT_EQ(events, (std::vector<std::string>{"sound Ibu @1", "sound Petik @30", "call Animasi2 on the picture @60",
                                                "finish @60"}));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ScriptBuilderTest, LeadingAnchorsHappenBeforeAnyFrame) {
    // The two leading anchors run within startTrack and the later one wins. The anchor after the
    // rotation takes its turn at frame 30.
    start("anchor (0, 0); anchor (1, 1); rotate 10 0.5; anchor (0.5, 0.5)");
    EXPECT_EQ(events, (std::vector<std::string>{"anchor @0", "anchor @0"}));
    EXPECT_EQ(node->getAnchorPoint(), engine::Vec2(1, 1));
    frames(30);
    EXPECT_EQ(events.back(), "anchor @30");
    EXPECT_EQ(node->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
}

TEST_F(ScriptBuilderTest, GroupsRunSideBySideAndEndWithTheLonger) {
    start("{rotate 90 1} + {move (0, 60) 0.5}; finish");
    frames(30);
    EXPECT_NEAR(node->getRotation(), 45.0f, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 160.0f, 1e-3);
    // At frame 59 the move is long over, but the rotation still holds the group open, so finish
    // must not have run yet.
    frames(29);
    EXPECT_TRUE(events.empty());
    frames(1);
    EXPECT_EQ(events, std::vector<std::string>{"finish @60"});
    EXPECT_NEAR(node->getRotation(), 90.0f, 1e-3);
}

TEST_F(ScriptBuilderTest, MovesOfTwoTracksAddUp) {
    start("move (10, 0) 1");
    // Height 20, two jumps in 1 s: the first peaks at 0.25 s, giving y 120, while the other track
    // has moved x by 2.5. Both tracks must add their own shift, as setting absolute positions
    // would lose one of them.
    story::startTrack(node, story::parseScript("jump (0, 0) 20 2 1; move (0, 5) 0.5").track, hooks);
    frames(15);  // a quarter: one jump's top
    EXPECT_NEAR(node->getPositionX(), 202.5f, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 120.0f, 1e-3);
    frames(45);
    EXPECT_NEAR(node->getPositionX(), 210.0f, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 100.0f, 1e-3);
    frames(30);
    EXPECT_NEAR(node->getPositionY(), 105.0f, 1e-3);
}

TEST_F(ScriptBuilderTest, RepeatsRunTheirRoundsAndForeverNeverEnds) {
    // A round lasts 0.8 s, or 48 frames, so the second sound comes at 48 and the finish at 96,
    // with the node back where it began.
    start("(sound Kucing; move (7, 0) 0.4; move (-7, 0) 0.4) x 2; finish");
    frames(96);
    EXPECT_EQ(events, (std::vector<std::string>{"sound Kucing @1", "sound Kucing @48", "finish @96"}));
    EXPECT_NEAR(node->getPositionX(), 200.0f, 1e-3);

    events.clear();
    start("forever (sound Bunga; rotate 10 0.5)");
    // Ten rounds of 30 frames. The sounds come at 1, 30, 60 and so on to 300: eleven in all, the
    // last one opening round eleven.
    frames(300);
    // Every round after the first starts in the frame the one before ends.
    EXPECT_EQ(events.size(), 11u);
    EXPECT_EQ(events[0], "sound Bunga @1");
    EXPECT_EQ(events[1], "sound Bunga @30");
    EXPECT_EQ(events.back(), "sound Bunga @300");
    EXPECT_NEAR(node->getRotation(), 100.0f, 1e-2);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(ScriptBuilderTest, StepsBeforeALoopRunOnceFirst) {
    start("sound Ibu; wait 0.5; forever (sound Bunga; wait 0.5)");
    frames(29);
    EXPECT_EQ(events, std::vector<std::string>{"sound Ibu @1"});
    // This reaches frame 119: rounds have begun near 30, 60 and 90 but not yet at 120, so three
    // loop sounds follow the first one.
    frames(90);
    ASSERT_EQ(events.size(), 4u);  // the loop's first round begins once the wait is over
    EXPECT_EQ(events[1].rfind("sound Bunga", 0), 0u);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(ScriptBuilderTest, EasingsShapeTheProgress) {
    struct Case {
        const char* script;
        double expectedAtHalf;  // rotation after half the time, of 100 degrees
    };
    const double half = 0.5;
    // At half time, ease-in(2) gives 25 and ease-out(0.3) about 9.9, since a rate below 1 makes it
    // start slowly. back-out has overshot to about 108.8. bounce-out is in its second arc, between
    // 1/2.75 and 2/2.75 of the time, and gives about 76.6.
    const Case cases[] = {
        {"rotate 100 1", 50.0},
        {"ease-in(2) rotate 100 1", 100 * std::pow(half, 2)},
        {"ease-out(0.3) rotate 100 1", 100 * std::pow(half, 1 / 0.3)},
        {"ease-in-out(2) rotate 100 1", 50.0},
        {"sine-in rotate 100 1", 100 * (1 - std::cos(half * M_PI / 2))},
        {"sine-out rotate 100 1", 100 * std::sin(half * M_PI / 2)},
        {"back-out rotate 100 1", 100 * (1 + std::pow(half - 1, 2) * (2.70158 * (half - 1) + 1.70158))},
        {"bounce-out rotate 100 1", 100 * (7.5625 * (half - 1.5 / 2.75) * (half - 1.5 / 2.75) + 0.75)},
    };
    for (const Case& c : cases) {
        // The cases share one node, and rotations add to the current angle, so each has to start
        // from a still node at 0.
        node->stopAllActions();
        node->setRotation(0);
        start(c.script);
        frames(30);
        EXPECT_NEAR(node->getRotation(), c.expectedAtHalf, 1e-2) << c.script;
        frames(30);
        EXPECT_NEAR(node->getRotation(), 100.0, 1e-3) << c.script;
    }
}

TEST_F(ScriptBuilderTest, InstantStepsAndFades) {
    node->setOpacity(0);
    // Starting from opacity 0 makes the fade-in visible. The steps after fadeto take no time, so
    // they run in order within frame 60: show undoes hide, and place sets an absolute position.
    start("fadein 0.5; fadeto 100 0.5; fadeout 0; hide; show; flipx true; place (-38, 341)");
    frames(30);
    EXPECT_EQ(node->getOpacity(), 255);
    frames(30);
    EXPECT_EQ(node->getOpacity(), 0);  // fadeout 0 acts in the frame the fade-to ends
    EXPECT_TRUE(node->isVisible());
    EXPECT_TRUE(node->isFlippedX());
    EXPECT_EQ(node->getPosition(), engine::Vec2(-38, 341));
}

TEST_F(ScriptBuilderTest, ZeroTimeMoveShiftsAtOnce) {
    start("move (-5, -5) 0; {fadein 0.2} + {move (5, 5) 0.2}");
    frames(1);
    // The shift to 195 and the first of the group's 12 frames fall in the same frame, which adds
    // 5/12 already.
    EXPECT_NEAR(node->getPositionX(), 195.0f + 5.0f / 12.0f, 1e-3);
    frames(11);
    EXPECT_EQ(node->getPosition(), engine::Vec2(200, 100));
}

// Frame animations show pictures of the loaded packs in turn.
class ScriptBuilderFramesTest : public ScriptBuilderTest {
protected:
    // The asset root must be set before the pack is loaded, and the pack before the sprite is made
    // from one of its frames. A fresh cache holds this pack alone.
    void SetUp() override {
        ScriptBuilderTest::SetUp();
        engine::FileUtils::getInstance()->setAssetRoot(std::string(MEVI_GENERATED_ASSETS_DIR) + "/");
        engine::SpriteFrameCache::destroyInstance();
        engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
        ASSERT_TRUE(cache->addSpriteFramesWithFile("tpack/MeviKarsolan-1.plist", "tpack/MeviKarsolan-1.png"));
        // Answers null for an unknown name, which is how the builder learns that a picture is
        // missing.
        hooks.frame = [cache](const std::string& name) -> engine::Ref* {
            return cache->hasSpriteFrame(name) ? cache->getSpriteFrameByName(name) : nullptr;
        };
        sprite = engine::Sprite::createWithSpriteFrameName(kFirst);
        node->addChild(sprite);
    }
    // The base teardown goes first, then the cache and file utilities are dropped, so that the
    // pack and asset root do not carry over into the next test.
    void TearDown() override {
        ScriptBuilderTest::TearDown();
        engine::SpriteFrameCache::destroyInstance();
        engine::FileUtils::destroyInstance();
    }
    engine::Ref* shown() const { return sprite->getSpriteFrame(); }
    engine::Ref* frameOf(const char* name) const {
        return engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    }
    // Unlike start, this leaves startedAt at 0, so event frames count from the start of the clock
    // and fit a track started before any frame was stepped.
    void startOnSprite(const std::string& text) {
        const story::ScriptParseResult parsed = story::parseScript(text);
        ASSERT_TRUE(parsed.ok()) << parsed.error;
        story::startTrack(sprite, parsed.track, hooks);
    }

    static constexpr const char* kFirst = "SceneRead01/Labu1.png";
    static constexpr const char* kSecond = "SceneRead01/Labu2.png";
    static constexpr const char* kThird = "SceneRead01/Daun.png";
    engine::Sprite* sprite = nullptr;
};

TEST_F(ScriptBuilderFramesTest, FramesShowEachPictureForItsTimeAndKeepTheLastUnlessRestored) {
    startOnSprite("frames \"SceneRead01/Labu2.png\", \"SceneRead01/Daun.png\" 0.2; finish");
    // Each picture stays for 0.2 s, or 12 frames: the second shows from frame 1, the third by
    // frame 13, and the track ends at 24.
    frames(1);
    EXPECT_EQ(shown(), frameOf(kSecond));
    frames(12);
    EXPECT_EQ(shown(), frameOf(kThird));
    frames(11);
    EXPECT_EQ(events, std::vector<std::string>{"finish @24"});
    EXPECT_EQ(shown(), frameOf(kThird));

    // Back to the first picture, so that a restore can be told apart from simply keeping the
    // third.
    sprite->setSpriteFrame(kFirst);
    startOnSprite("frames \"SceneRead01/Labu2.png\", \"SceneRead01/Daun.png\" 0.2 restore");
    frames(13);
    EXPECT_EQ(shown(), frameOf(kThird));
    frames(11);
    EXPECT_EQ(shown(), frameOf(kFirst));
}

TEST_F(ScriptBuilderFramesTest, AMissingFrameKeepsTheTrackInStep) {
    startOnSprite("frames \"SceneRead01/Labu2.png\", \"SceneRead01/NoSuchFrame.png\" 0.2; finish");
    // Two entries of 12 frames still take 24 with one of them missing, so later steps keep their
    // time.
    frames(24);
    EXPECT_EQ(events, std::vector<std::string>{"finish @24"});
    EXPECT_EQ(shown(), frameOf(kFirst));  // nothing shown in its place
}

}  // namespace
