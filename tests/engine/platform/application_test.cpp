/*
 * Checks which application object is current for the process, and the platform calls that leave an
 * entry in the recorder. An app becomes current when constructed, and a fallback object answers
 * when there is none. The recorder and the version text outlive any one object, so the fixture
 * resets them around tests.
 */
#include "engine/platform/application.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/base/recorder.h"
#include "engine/platform/message_box.h"

using namespace engine;

namespace {

class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override { Recorder::instance().clear(); }
    void TearDown() override {
        Application::setVersionText("");
        Recorder::instance().clear();
    }
};

class TestApp : public Application {
public:
    // The flag shows that a call through the base pointer reached this object.
    bool launch() override {
        launched = true;
        return true;
    }
    bool launched = false;
};

TEST_F(ApplicationTest, OpenURLRecordsTheAddress) {
    EXPECT_TRUE(Application::getInstance()->openURL("https://example.org/brand/mevi"));
    const auto events = Recorder::instance().events("url");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].str("url"), "https://example.org/brand/mevi");
    // An empty address is refused and leaves no entry, so the count stays at one.
    EXPECT_FALSE(Application::getInstance()->openURL(""));
    EXPECT_EQ(Recorder::instance().count("url"), 1u);
}

TEST_F(ApplicationTest, TheAppsObjectIsCurrentWhileItLives) {
    Application* fallback = Application::getInstance();
    {
        auto app = std::make_unique<TestApp>();
        EXPECT_EQ(Application::getInstance(), app.get());
        EXPECT_TRUE(Application::getInstance()->launch());
        EXPECT_TRUE(app->launched);
        // A second object replaces the first, which is destroyed after it.
        auto second = std::make_unique<TestApp>();
        // Destroying an app that is no longer current must leave the newer one in place.
        app.reset();
        EXPECT_EQ(Application::getInstance(), second.get());
    }
    EXPECT_EQ(Application::getInstance(), fallback);
}

TEST_F(ApplicationTest, VersionTextIsAProcessSetting) {
    EXPECT_EQ(Application::getInstance()->getVersion(), "");
    Application::setVersionText("1.4.2");
    TestApp app;
    EXPECT_EQ(app.getVersion(), "1.4.2");
}

TEST_F(ApplicationTest, FrameIntervalMustBePositive) {
    TestApp app;
    EXPECT_DOUBLE_EQ(app.getAnimationInterval(), 1.0 / 60.0);
    app.setAnimationInterval(1.0 / 30.0);
    // Zero and negative intervals are ignored, so 1/30 survives both calls.
    app.setAnimationInterval(0.0);
    app.setAnimationInterval(-1.0);
    EXPECT_DOUBLE_EQ(app.getAnimationInterval(), 1.0 / 30.0);
}

TEST_F(ApplicationTest, MessageBoxRecordsTitleAndText) {
    // The text comes first and the title second.
    showMessageBox("Connection Failed", "Alert");
    const auto events = Recorder::instance().events("messagebox");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].str("title"), "Alert");
    EXPECT_EQ(events[0].str("text"), "Connection Failed");
}

}  // namespace
