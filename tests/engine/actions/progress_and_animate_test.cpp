// Progress-to on a percentage node and frame animation on a frame-showing node.
#include <string>
#include <vector>

#include "engine/base/recorder.h"
#include "tests/engine/actions/action_test_fixture.h"

namespace engine::testing {
namespace {

// Stores the percentage it is given and nothing more, so a test can read back what an action wrote
// after each frame.
class TestBar : public Node, public PercentageTarget {
public:
    // The node is autoreleased, so the caller gets a pointer it does not own; the tests add it to
    // the scene at once, which keeps it alive while actions run.
    static TestBar* create() {
        auto* bar = new TestBar();
        bar->autorelease();
        return bar;
    }
    void setPercentage(float percentage) override { percentage_ = percentage; }
    float getPercentage() const override { return percentage_; }

private:
    float percentage_ = 0.0f;
};

// Any Ref can serve as a picture here, because the sprite only holds it and hands it back; the
// tests compare identity, and nothing is drawn.
class TestSprite : public Node, public FrameDisplay {
public:
    static TestSprite* create(Ref* frame) {
        auto* sprite = new TestSprite();
        sprite->autorelease();
        sprite->frame_ = RefPtr<Ref>(frame);
        return sprite;
    }
    void setDisplayFrame(Ref* frame) override { frame_ = RefPtr<Ref>(frame); }
    Ref* getDisplayFrame() const override { return frame_.get(); }

private:
    RefPtr<Ref> frame_;
};

class ProgressAndAnimateTest : public ActionTest {
protected:
    void SetUp() override {
        ActionTest::SetUp();
        for (int i = 0; i < 4; ++i) frames_.emplace_back(Node::create());
    }
    void TearDown() override {
        // The fixture lets go of its nodes before the base fixture is torn down, the reverse of
        // the order in SetUp.
        frames_.clear();
        ActionTest::TearDown();
    }
    Ref* frame(int i) const { return frames_[static_cast<std::size_t>(i)].get(); }

    std::vector<RefPtr<Node>> frames_;  // frame 0 is the sprite's own picture
};

TEST_F(ProgressAndAnimateTest, ProgressToFillsFromTheCurrentPercentage) {
    TestBar* bar = TestBar::create();
    scene_->addChild(bar);
    bar->setPercentage(30);
    bar->runAction(ProgressTo::create(0.5, 90));  // 2 % a frame
    // Checking every step pins the straight line, not just its end: 32 after the first frame, 90
    // after the thirtieth.
    for (int k = 1; k <= 30; ++k) {
        frames(1);
        ASSERT_EQ(bar->getPercentage(), 30.0f + 2 * k) << "frame " << k;
    }
}

TEST_F(ProgressAndAnimateTest, ProgressToEndsExactlyOnItsTarget) {
    TestBar* bar = TestBar::create();
    scene_->addChild(bar);
    bar->runAction(Sequence::create({DelayTime::create(2.0), ProgressTo::create(1.2, 100)}));
    // 2.0 s and 1.2 s make 3.2 s, or 192 frames at 60 a second, so frame 191 is the last one short
    // of the target.
    frames(191);
    EXPECT_LT(bar->getPercentage(), 100.0f);
    frames(1);
    EXPECT_EQ(bar->getPercentage(), 100.0f);
}

TEST_F(ProgressAndAnimateTest, ProgressToOnAPlainNodeOnlyTakesItsTime) {
    Node* node = addNode();
    Recorder::instance().clear();
    node->runAction(ProgressTo::create(0.5, 50));
    // The log line is written as the action starts, before any frame has run; the action still
    // lasts its 0.5 s, or 30 frames.
    EXPECT_EQ(Recorder::instance().count("log"), 1u);
    frames(30);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ProgressAndAnimateTest, FramesShowInTurnAndTheLastStays) {
    TestSprite* sprite = TestSprite::create(frame(0));
    scene_->addChild(sprite);
    sprite->runAction(Animate::create(Animation::create({frame(1), frame(2), frame(3)}, 0.1)));
    std::vector<Ref*> shown;
    for (int k = 1; k <= 20; ++k) {
        frames(1);
        shown.push_back(sprite->getDisplayFrame());
    }
    std::vector<Ref*> expected;
    // A unit of 0.1 s is 6 frames, so the picture changes at k = 6 and k = 12 and the action ends
    // at k = 18; the last two steps show that frame 3 stays.
    for (int k = 1; k <= 20; ++k) expected.push_back(k < 6 ? frame(1) : k < 12 ? frame(2) : frame(3));
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
}

TEST_F(ProgressAndAnimateTest, TheOriginalFrameComesBackWhenAsked) {
    TestSprite* sprite = TestSprite::create(frame(0));
    scene_->addChild(sprite);
    // Two pictures of 0.1 s played twice take 24 frames. The RefPtr keeps the animation for the
    // second Animate below.
    RefPtr<Animation> animation(Animation::create({frame(1), frame(2)}, 0.1, 2));
    animation->setRestoreOriginalFrame(true);
    sprite->runAction(Animate::create(animation.get()));
    frames(23);
    EXPECT_EQ(sprite->getDisplayFrame(), frame(2));
    frames(1);
    EXPECT_EQ(sprite->getDisplayFrame(), frame(0));

    // Stopping early must restore the picture too: 7 frames is one past the first unit, so frame 2
    // is showing when the action is stopped.
    Action* stopped = sprite->runAction(Animate::create(animation.get()));
    frames(7);
    EXPECT_EQ(sprite->getDisplayFrame(), frame(2));
    sprite->stopAction(stopped);
    EXPECT_EQ(sprite->getDisplayFrame(), frame(0));
}

TEST_F(ProgressAndAnimateTest, ABlinkPlayedOnceEndsOnItsLastFrame) {
    // frames 1, 1, 1, 2, 1 at 0.2 s: the eye closes during the fourth unit only.
    TestSprite* sprite = TestSprite::create(frame(1));
    scene_->addChild(sprite);
    sprite->runAction(Animate::create(Animation::create({frame(1), frame(1), frame(1), frame(2), frame(1)}, 0.2)));
    // A unit is 12 frames, so the fourth covers steps 36 to 47; the checks fall on 35, 36, 47 and
    // 48, both sides of each change.
    frames(35);
    EXPECT_EQ(sprite->getDisplayFrame(), frame(1));
    frames(1);
    EXPECT_EQ(sprite->getDisplayFrame(), frame(2));
    frames(11);
    EXPECT_EQ(sprite->getDisplayFrame(), frame(2));
    frames(1);
    EXPECT_EQ(sprite->getDisplayFrame(), frame(1));
}

TEST_F(ProgressAndAnimateTest, AnimateForeverLoopsWithoutDrift) {
    TestSprite* sprite = TestSprite::create(frame(0));
    scene_->addChild(sprite);
    sprite->runAction(RepeatForever::create(Animate::create(Animation::create({frame(1), frame(2)}, 0.5))));
    // A round is 60 frames. After 49 rounds and 29 frames the next step must change the picture,
    // so a drift of a single frame over 2969 would show.
    frames(60 * 49 + 29);
    EXPECT_EQ(sprite->getDisplayFrame(), frame(1));
    frames(1);
    EXPECT_EQ(sprite->getDisplayFrame(), frame(2));
    frames(29);
    EXPECT_EQ(sprite->getDisplayFrame(), frame(2));
    frames(1);
    EXPECT_EQ(sprite->getDisplayFrame(), frame(1));
}

TEST_F(ProgressAndAnimateTest, AnimateOnANodeWithoutFramesOnlyTakesItsTime) {
    Node* node = addNode();
    Recorder::instance().clear();
    node->runAction(Animate::create(Animation::create({frame(1), nullptr}, 0.1)));
    EXPECT_EQ(Recorder::instance().count("log"), 2u);  // the null frame, the plain node
    // Six frames are enough only because the null picture takes no time; two units would need
    // twelve.
    frames(6);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

}  // namespace
}  // namespace engine::testing
