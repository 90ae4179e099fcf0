// Fixture for the picture and text nodes: temporary asset and writable
// folders (ResourceTest) and a fresh director on the virtual clock.
#pragma once

#include "engine/director/director.h"
#include "engine/resources/resource_fixture.h"
#include "engine/scene/scene.h"

namespace testing_support {

class SceneResourceTest : public ResourceTest {
protected:
    void SetUp() override {
        ResourceTest::SetUp();
        engine::Director::resetInstance();
        director = engine::Director::getInstance();
    }
    void TearDown() override {
        engine::Director::resetInstance();
        ResourceTest::TearDown();
    }

    engine::Scene* runScene() {
        engine::Scene* scene = engine::Scene::create();
        director->runWithScene(scene);
        frames(1);
        return scene;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) director->mainLoop(1.0 / 60.0);
    }
    void runFor(double seconds) {
        const double end = director->getTotalTime() + seconds;
        while (director->getTotalTime() + 1.0 / 120.0 < end) director->mainLoop(1.0 / 60.0);
    }

    engine::Director* director = nullptr;
};

}  // namespace testing_support
