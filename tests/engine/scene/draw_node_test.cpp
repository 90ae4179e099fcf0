/*
 * Checks that a draw node keeps its segments in the order drawn until it is cleared, and that it
 * drops segments with unusable numbers.
 */
#include "engine/scene/draw_node.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/engine_fixture.h"

using namespace engine;

namespace {

class DrawNodeTest : public testing_support::EngineTest {};

TEST_F(DrawNodeTest, KeepsSegmentsUntilCleared) {
    DrawNode* path = DrawNode::create();
    EXPECT_EQ(path->getLineWidth(), 2.0f);
    const Color4F black(0, 0, 0, 1);
    path->drawSegment(Vec2(10, 10), Vec2(20, 15), 5, black);
    // Starts where the first segment ended, yet stays a segment of its own; the two are not
    // merged.
    path->drawSegment(Vec2(20, 15), Vec2(30, 15), 5, black);
    ASSERT_EQ(path->getSegments().size(), 2u);
    EXPECT_EQ(path->getSegments()[1].from, Vec2(20, 15));
    EXPECT_EQ(path->getSegments()[1].to, Vec2(30, 15));
    EXPECT_EQ(path->getSegments()[1].radius, 5.0f);
    EXPECT_TRUE(path->getSegments()[1].color == black);
    path->clear();
    EXPECT_TRUE(path->getSegments().empty());
    path->drawSegment(Vec2(0, 0), Vec2(1, 1), 5, black);
    EXPECT_EQ(path->getSegments().size(), 1u);
}

TEST_F(DrawNodeTest, IgnoresSegmentsThatAreNotSegments) {
    DrawNode* path = DrawNode::create(3.0f);
    EXPECT_EQ(path->getLineWidth(), 3.0f);
    // Each call below has one bad value, in turn a NaN start, a negative radius and an infinite
    // end, so each check is tested by itself.
    const float nan = std::nanf("");
    path->drawSegment(Vec2(nan, 0), Vec2(1, 1), 5, Color4F());
    path->drawSegment(Vec2(0, 0), Vec2(1, 1), -1, Color4F());
    path->drawSegment(Vec2(0, 0), Vec2(1, INFINITY), 5, Color4F());
    EXPECT_TRUE(path->getSegments().empty());
}

}  // namespace
