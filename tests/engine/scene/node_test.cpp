/*
 * Checks the scene tree's base class: geometry, child order and lookup, cascading colour,
 * reference counts, and scheduled callbacks. Nodes come from create() with their first reference
 * in the autorelease pool, so tests that count live objects drain the pool first to leave only the
 * references held by parents and by the test. Running state and callbacks depend on a scene handed
 * to the director, which runScene sets up; frames(n) then moves time on.
 */
#include "engine/scene/node.h"

#include <gtest/gtest.h>

#include "engine/director/scheduler.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

class NodeTest : public testing_support::EngineTest {
protected:
    Scene* runScene() {
        Scene* scene = Scene::create();
        director->runWithScene(scene);
        return scene;
    }
};

// The anchor stays at its default, the middle, so setPosition places the centre of the box and not
// its corner.
Node* box(float w, float h) {
    Node* n = Node::create();
    n->setContentSize(Size(w, h));
    return n;
}

TEST_F(NodeTest, DefaultsMatchWhatScreensExpect) {
    Node* n = Node::create();
    EXPECT_EQ(n->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(n->getTag(), Node::INVALID_TAG);
    EXPECT_EQ(n->getOpacity(), 255);
    EXPECT_TRUE(n->isVisible());
    EXPECT_FALSE(n->isRunning());
}

// Adds nothing to Layer but a type name of its own, which is what getScreenName reports.
class NamedScreen : public Layer {};

// A plain Node is passed over, and a scene without a layer reports its own type. In the second
// scene an ordinary Layer comes first, but the layer with tag 1 wins.
TEST_F(NodeTest, AScenesScreenNameIsItsTaggedLayerElseItsFirstLayer) {
    Scene* untagged = Scene::create();
    EXPECT_EQ(untagged->getScreenName(), "engine::Scene");
    untagged->addChild(Node::create());
    auto* screen = new NamedScreen();
    screen->init();
    screen->autorelease();
    untagged->addChild(screen);
    EXPECT_EQ(untagged->getScreenName(), "(anonymous namespace)::NamedScreen");

    Scene* tagged = Scene::create();
    tagged->addChild(Layer::create());
    auto* taggedScreen = new NamedScreen();
    taggedScreen->init();
    taggedScreen->autorelease();
    tagged->addChild(taggedScreen, 0, 1);
    EXPECT_EQ(tagged->getScreenName(), "(anonymous namespace)::NamedScreen");
}

// Kept in a byte without clamping, 300 would turn into 44 and -20 into 236.
TEST_F(NodeTest, OpacityIsClampedNotWrapped) {
    Node* n = Node::create();
    n->setOpacity(300);
    EXPECT_EQ(n->getOpacity(), 255);
    n->setOpacity(-20);
    EXPECT_EQ(n->getOpacity(), 0);
}

// Centred on (200, 100), a box of 100 by 50 starts at (150, 75). Twice the size starts at (100,
// 50). Turned by 90 degrees it is 50 by 100 and starts at (175, 50).
TEST_F(NodeTest, BoundingBoxIncludesScaleAndRotation) {
    Node* n = box(100, 50);
    n->setPosition(200, 100);
    EXPECT_EQ(n->getBoundingBox(), Rect(150, 75, 100, 50));
    n->setScale(2.0f);
    EXPECT_EQ(n->getBoundingBox(), Rect(100, 50, 200, 100));
    n->setScale(1.0f);
    n->setRotation(90.0f);
    const Rect r = n->getBoundingBox();
    EXPECT_NEAR(r.origin.x, 175, 1e-3);
    EXPECT_NEAR(r.origin.y, 50, 1e-3);
    EXPECT_NEAR(r.size.width, 50, 1e-3);
    EXPECT_NEAR(r.size.height, 100, 1e-3);
}

TEST_F(NodeTest, RotationIsClockwise) {
    // With no size and the anchor at zero, nothing but the rotation moves the point.
    Node* parent = box(0, 0);
    parent->setAnchorPoint(Vec2::ZERO);
    parent->setRotation(90.0f);
    // A point on the parent's x axis turns clockwise to its negative y axis.
    const Vec2 p = parent->convertToWorldSpace(Vec2(10, 0));
    EXPECT_NEAR(p.x, 0.0f, 1e-4);
    EXPECT_NEAR(p.y, -10.0f, 1e-4);
}

TEST_F(NodeTest, ConvertsBetweenWorldAndNodeSpace) {
    Node* parent = box(200, 200);
    parent->setPosition(300, 300);
    Node* child = box(40, 40);
    child->setPosition(50, 60);
    parent->addChild(child);
    parent->setScale(2.0f);
    const Vec2 world = child->convertToWorldSpace(Vec2(0, 0));
    // The parent's centre is at 300 and its half width of 100 doubles, so its corner is at 100.
    // The child's corner lies 50 - 20 = 30 inside, doubled to 60, which gives x = 160; y is 100 +
    // 80 = 180.
    EXPECT_NEAR(world.x, 300 - 200 + (50 - 20) * 2, 1e-3);
    EXPECT_NEAR(world.y, 300 - 200 + (60 - 20) * 2, 1e-3);
    const Vec2 back = child->convertToNodeSpace(world);
    EXPECT_NEAR(back.x, 0, 1e-3);
    EXPECT_NEAR(back.y, 0, 1e-3);
}

TEST_F(NodeTest, ChildrenSortByZOrderThenInsertion) {
    Node* parent = Node::create();
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    parent->addChild(a, 1);
    parent->addChild(b, 0);
    parent->addChild(c, 1);
    ASSERT_EQ(parent->getChildren().size(), 3u);
    EXPECT_EQ(parent->getChildren()[0], b);
    EXPECT_EQ(parent->getChildren()[1], a);
    EXPECT_EQ(parent->getChildren()[2], c);
    // Changing the order of a child already added moves it in the list: b, a, c becomes a, c, b.
    b->setLocalZOrder(5);
    EXPECT_EQ(parent->getChildren()[2], b);
}

TEST_F(NodeTest, TagAndNameLookupFindTheFirstMatch) {
    Node* parent = Node::create();
    Node* first = Node::create();
    Node* second = Node::create();
    parent->addChild(first, 0, 7);
    parent->addChild(second, 0, 7);
    EXPECT_EQ(parent->getChildByTag(7), first);
    second->setName("ribbon");
    EXPECT_EQ(parent->getChildByName("ribbon"), second);
    EXPECT_EQ(parent->getChildByTag(8), nullptr);
}

TEST_F(NodeTest, CascadingOpacityAndColourReachChildrenOnlyWhenEnabled) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    parent->setOpacity(128);
    parent->setColor(Color3B(255, 0, 0));
    EXPECT_EQ(child->getDisplayedOpacity(), 255);
    // Switching the cascade on applies the values the parent already has; they need not be set
    // again.
    parent->setCascadeOpacityEnabled(true);
    parent->setCascadeColorEnabled(true);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    EXPECT_EQ(child->getDisplayedColor(), Color3B(255, 0, 0));
    child->setOpacity(128);
    // Opacities multiply as fractions of 255: 128 * 128 / 255 is just over 64.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
}

TEST_F(NodeTest, ParentKeepsChildrenAndRemovalReleasesThem) {
    const std::size_t before = liveRefCount();
    {
        Node* parent = Node::create();
        // This reference keeps the parent alive through the drain. The child gets none from the
        // test, so after the drain only its parent holds it and removal destroys it.
        parent->retain();
        parent->addChild(Node::create());
        AutoreleasePool::instance().drain();
        EXPECT_EQ(liveRefCount(), before + 2);
        parent->removeAllChildren();
        EXPECT_EQ(liveRefCount(), before + 1);
        parent->release();
    }
    EXPECT_EQ(liveRefCount(), before);
}

TEST_F(NodeTest, EnterAndExitFollowTheRunningScene) {
    Scene* scene = runScene();
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    EXPECT_FALSE(child->isRunning());
    scene->addChild(parent);
    EXPECT_TRUE(child->isRunning());
    parent->removeFromParent();
    EXPECT_FALSE(child->isRunning());
}

TEST_F(NodeTest, CallbacksWaitUntilTheNodeRuns) {
    Scene* scene = runScene();
    RefPtr<Node> n(Node::create());
    int calls = 0;
    n->schedule([&](float) { ++calls; }, 0.0f, "tick");
    frames(3);
    EXPECT_EQ(calls, 0);
    scene->addChild(n.get());
    frames(3);
    // An interval of 0 means once a frame. The three frames before the node was added are not made
    // up for, so the count is 3 and not 6.
    EXPECT_EQ(calls, 3);
}

TEST_F(NodeTest, RemovalWithCleanupStopsCallbacksOfDescendants) {
    Scene* scene = runScene();
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    scene->addChild(parent);
    int calls = 0;
    child->schedule([&](float) { ++calls; }, 0.0f, "tick");
    frames(1);
    // Holds the parent between leaving the scene and going back in.
    parent->retain();
    parent->removeFromParentAndCleanup(true);
    scene->addChild(parent);
    parent->release();
    frames(3);
    // The one call is from the frame before removal. Cleanup was asked of the parent but also
    // cleared the child's callback, and adding the parent again does not bring it back.
    EXPECT_EQ(calls, 1);
}

TEST_F(NodeTest, RemovalWithoutCleanupKeepsCallbacks) {
    Scene* scene = runScene();
    Node* n = Node::create();
    scene->addChild(n);
    int calls = 0;
    n->schedule([&](float) { ++calls; }, 0.0f, "tick");
    n->retain();
    n->removeFromParentAndCleanup(false);
    scene->addChild(n);
    n->release();
    frames(2);
    // Here the callback survives the move and runs in both frames, without being scheduled again.
    EXPECT_EQ(calls, 2);
}

TEST_F(NodeTest, ACallbackMayRemoveItsOwnNode) {
    Scene* scene = runScene();
    Node* n = Node::create();
    scene->addChild(n);
    // Taken while the node is in the scene, so one object fewer at the end means that the node
    // itself is gone, even though its own callback removed it.
    const std::size_t before = liveRefCount();
    int calls = 0;
    n->schedule([&, n](float) {
        ++calls;
        n->removeFromParent();
    }, 0.0f, "self-remove");
    frames(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_EQ(liveRefCount(), before - 1);
}

TEST_F(NodeTest, UserObjectLivesAsLongAsItsNode) {
    Node* n = Node::create();
    n->retain();
    Node* payload = Node::create();
    n->setUserObject(payload);
    AutoreleasePool::instance().drain();
    // The pool has let go, so the one reference left is the node's. Releasing the node below
    // therefore destroys two objects.
    EXPECT_EQ(payload->getReferenceCount(), 1u);
    const std::size_t before = liveRefCount();
    n->release();
    EXPECT_EQ(liveRefCount(), before - 2);
}

}  // namespace
