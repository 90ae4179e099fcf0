// A fresh director, recorder and autorelease pool for every test.
#pragma once

#include <gtest/gtest.h>

#include "engine/base/recorder.h"
#include "engine/base/ref.h"
#include "engine/director/director.h"

namespace testing_support {

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::resetInstance();
        engine::Recorder::instance().clear();
        director = engine::Director::getInstance();
    }
    void TearDown() override {
        engine::Director::resetInstance();
        engine::AutoreleasePool::instance().drain();
        engine::Recorder::instance().clear();
    }

    // Steps n frames of 1/60 s.
    void frames(int n) {
        for (int i = 0; i < n; ++i) director->mainLoop(1.0 / 60.0);
    }
    // Steps frames until the virtual clock reaches t (within half a frame).
    void runUntil(double t) {
        while (director->getTotalTime() + 1.0 / 120.0 < t) director->mainLoop(1.0 / 60.0);
    }

    engine::Director* director = nullptr;
};

}  // namespace testing_support
