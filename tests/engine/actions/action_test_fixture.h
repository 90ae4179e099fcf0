// A running scene on a fresh director, and frames of exactly 1/60 s.
#pragma once

#include <gtest/gtest.h>

#include "engine/actions/actions.h"
#include "engine/director/director.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace engine::testing {

constexpr double kFrame = 1.0 / 60.0;

class ActionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fresh director per test restarts the frame count, so tests can expect absolute frame
        // numbers beginning at 1.
        Director::resetInstance();
        scene_ = Scene::create();
        Director::getInstance()->runWithScene(scene_);
    }

    void TearDown() override { Director::resetInstance(); }

    // Without a parent the node goes straight under the running scene.
    Node* addNode(const Vec2& position = Vec2::ZERO, Node* parent = nullptr) {
        Node* node = Node::create();
        node->setPosition(position);
        (parent ? parent : scene_)->addChild(node);
        return node;
    }

    // Time advances by kFrame per pass, so frames(60) is one virtual second however long the test
    // really takes.
    static void frames(int count) {
        for (int i = 0; i < count; ++i) Director::getInstance()->mainLoop(kFrame);
    }

    static unsigned long long frameNumber() { return Director::getInstance()->getTotalFrames(); }

    Scene* scene_ = nullptr;
};

}  // namespace engine::testing
