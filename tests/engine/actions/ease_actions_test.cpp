// Eased changes: the curve at known frames, exact ends, overshoot clamped.
#include "tests/engine/actions/action_test_fixture.h"

namespace engine::testing {
namespace {

using EaseActionTest = ActionTest;

TEST_F(EaseActionTest, BounceOutDropsThroughItsKnownPoints) {
    // The picker's dimmer: move by (0, -768) in 1.0 s with bounce-out.
    Node* node = addNode({512, 1152});
    node->runAction(EaseBounceOut::create(MoveBy::create(1.0, {0, -768})));
    // The offset is 768 * p, for example 768 * 121/256 = 363 at a quarter of the time. The
    // fractions have powers of two below the line, so the positions are whole numbers and can be
    // compared exactly.
    const float expected[] = {1152 - 363, 1152 - 588, 1152 - 747, 384};  // p = 121/256, 49/64, 249/256, 1
    for (float y : expected) {
        frames(15);
        EXPECT_EQ(node->getPosition(), Vec2(512, y)) << "frame " << frameNumber();
    }
}

TEST_F(EaseActionTest, RateEasingsFollowTheirPowers) {
    Node* in = addNode();
    Node* out = addNode();
    Node* inOut = addNode();
    in->runAction(EaseIn::create(MoveBy::create(1.0, {64, 0}), 2.0));
    // The exponent of ease-out is 1 / rate, so a rate of 0.5 gives the same curve as ease-in with
    // rate 2.
    out->runAction(EaseOut::create(MoveBy::create(1.0, {0, -64}), 0.5));  // p = f^2
    inOut->runAction(EaseInOut::create(MoveBy::create(1.0, {64, 0}), 2.0));
    frames(15);
    EXPECT_EQ(in->getPosition(), Vec2(4, 0));
    EXPECT_EQ(out->getPosition(), Vec2(0, -4));
    // At f = 0.25 the first half of in-out gives 0.5 * (2 * 0.25)^2 = 0.125, and 64 * 0.125 = 8,
    // while ease-in gives 0.0625 and so 4.
    EXPECT_EQ(inOut->getPosition(), Vec2(8, 0));
    frames(15);
    EXPECT_EQ(in->getPosition(), Vec2(16, 0));
    EXPECT_EQ(inOut->getPosition(), Vec2(32, 0));
    frames(30);
    EXPECT_EQ(in->getPosition(), Vec2(64, 0));
    EXPECT_EQ(out->getPosition(), Vec2(0, -64));
    EXPECT_EQ(inOut->getPosition(), Vec2(64, 0));
}

TEST_F(EaseActionTest, SineEasingsFollowTheirCurves) {
    Node* in = addNode();
    Node* out = addNode();
    Node* inOut = addNode();
    in->runAction(EaseSineIn::create(MoveBy::create(1.0, {100, 0})));
    out->runAction(EaseSineOut::create(MoveBy::create(1.0, {100, 0})));
    inOut->runAction(EaseSineInOut::create(MoveBy::create(1.0, {100, 0})));
    // Sine-out gives sin(30 degrees) = 0.5, and sine in-out gives (1 - cos(60 degrees)) / 2 =
    // 0.25. Sine-in has no round value here, hence the comparison with a float tolerance.
    frames(20);  // f = 1/3
    EXPECT_FLOAT_EQ(in->getPositionX(), static_cast<float>(100 * (1 - std::cos(easing::kPi / 6))));
    EXPECT_EQ(out->getPositionX(), 50.0f);
    EXPECT_EQ(inOut->getPositionX(), 25.0f);
    frames(20);  // f = 2/3
    EXPECT_EQ(in->getPositionX(), 50.0f);
    EXPECT_EQ(inOut->getPositionX(), 75.0f);
    frames(20);
    EXPECT_EQ(in->getPositionX(), 100.0f);
    EXPECT_EQ(out->getPositionX(), 100.0f);
    EXPECT_EQ(inOut->getPositionX(), 100.0f);
}

TEST_F(EaseActionTest, BackOutOvershootsAndLandsExactlyOnAScaleTo) {
    Node* node = addNode();
    node->setScale(0);
    node->runAction(EaseBackOut::create(ScaleTo::create(0.5, 0.7f)));
    frames(15);
    // Halfway in time the curve is at 1.0876975, so the scale of about 0.761 is already past its
    // target of 0.7.
    EXPECT_FLOAT_EQ(node->getScale(), static_cast<float>(0.7 * 1.0876975));
    frames(15);
    // The end is compared exactly: ScaleTo must land on its target itself, not on a start plus a
    // rounded change.
    EXPECT_EQ(node->getScale(), 0.7f);
}

TEST_F(EaseActionTest, BackInPullsBackBeforeItGoes) {
    Node* node = addNode({512, 50});
    node->runAction(EaseBackIn::create(MoveBy::create(0.65, {0, -1120})));
    frames(10);
    // Ten of 39 frames is f = 0.256, where back-in is below zero. A negative share of a downward
    // move lifts the node above its start.
    EXPECT_GT(node->getPositionY(), 50.0f);
    frames(29);
    EXPECT_EQ(node->getPosition(), Vec2(512, -1070));
}

TEST_F(EaseActionTest, AnOvershootingFadeIsClampedNeverWrapped) {
    // back-out fadein: the curve is above 1 from f = 0.37 on (277 at f = 0.5).
    Node* node = addNode();
    node->setOpacity(0);
    node->runAction(EaseBackOut::create(FadeIn::create(1.0)));
    for (int k = 1; k <= 60; ++k) {
        frames(1);
        // The expected value is worked out without the limit, then cut at 255. In eight bits a
        // value of 277 would wrap to 21 and show as a flicker.
        const long unclamped = std::lround(255 * easing::backOut(k / 60.0));
        ASSERT_EQ(node->getOpacity(), std::min(unclamped, 255L)) << "frame " << k;
        // Frame 22, at f = 0.367, still gives 254; from frame 23 on the curve is above 1, so the
        // opacity must stay at its maximum.
        if (k >= 23) {
            ASSERT_EQ(node->getOpacity(), 255) << "frame " << k;
        }
    }
}

TEST_F(EaseActionTest, EasedStepsInASequenceCarryLeftoverTime) {
    // ease-out(0.4) fall, then the fruit is put back at once.
    Node* node = addNode({0, 400});
    // In frames the steps end at 60, 90, 108, 108 and 132. The zero-length move shares frame 108
    // with the end of the fade-out, so the node returns while it is invisible.
    node->runAction(Sequence::create({EaseOut::create(MoveBy::create(1.0, {0, -300}), 0.4), DelayTime::create(0.5),
                                      FadeOut::create(0.3), MoveBy::create(0.0, {0, 300}), FadeIn::create(0.4)}));
    frames(30);
    // Ease-out with rate 0.4 raises f to the power 1 / 0.4 = 2.5.
    EXPECT_FLOAT_EQ(node->getPositionY(), static_cast<float>(400 - 300 * std::pow(0.5, 2.5)));
    frames(30);
    EXPECT_EQ(node->getPosition(), Vec2(0, 100));
    frames(48);
    EXPECT_EQ(node->getPosition(), Vec2(0, 400));
    EXPECT_EQ(node->getOpacity(), 0);
    frames(24);
    EXPECT_EQ(node->getOpacity(), 255);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(EaseActionTest, EasingANullActionGivesNull) {
    // A wrapper without an inner action has nothing to run, so null is passed on to the caller.
    EXPECT_EQ(EaseSineOut::create(nullptr), nullptr);
    EXPECT_EQ(EaseIn::create(nullptr, 2.0), nullptr);
    EXPECT_EQ(EaseBounceOut::create(nullptr), nullptr);
}

}  // namespace
}  // namespace engine::testing
