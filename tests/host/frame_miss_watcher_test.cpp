// The frame miss watcher of the app-level test programs (tests/support):
// a picture name that the asset manifest lists as no frame fails the test
// that asked for it. It lives with the host tests, the app-level program of
// the test tooling.
#include "support/frame_miss_watcher.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/zarvo_res.h"
#include "engine/base/recorder.h"
#include "engine/platform/file_utils.h"
#include "engine/resources/sprite_frame_cache.h"
#include "support/engine_fixture.h"

namespace testing_support {
namespace {

using Names = std::vector<std::string>;

class FrameMissWatcherTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::FileUtils::getInstance()->setAssetRoot(MEVI_GENERATED_ASSETS_DIR);
        ZarvoRes::loadTexturePack("MeviKarsolan-0");
    }
    void TearDown() override {
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        EngineTest::TearDown();
    }
    static FrameMissWatcher& watcher() { return FrameMissWatcher::instance(); }
};

TEST_F(FrameMissWatcherTest, AMisspeltFrameNameIsNotedOnceAndTakenBack) {
    ASSERT_TRUE(watcher().isWatching());
    EXPECT_NE(ZarvoRes::createSprite("ButtonHome.png"), nullptr);
    EXPECT_EQ(ZarvoRes::createSprite("ButonHome.png"), nullptr);
    EXPECT_EQ(ZarvoRes::createSprite("ButonHome.png"), nullptr);
    EXPECT_EQ(ZarvoRes::createSprite("buttonhome.png"), nullptr);
    EXPECT_EQ(watcher().takeUnknownFrames(), (Names{"ButonHome.png", "buttonhome.png"}));
    EXPECT_EQ(watcher().takeUnknownFrames(), Names{});
}

TEST_F(FrameMissWatcherTest, OnlyNamesThatAreNoFrameOfTheManifestAreNoted) {
    // A frame of a pack that is not loaded is no misspelling.
    EXPECT_EQ(ZarvoRes::createSprite("SceneSplash/Splash.jpg"), nullptr);
    EXPECT_EQ(watcher().takeUnknownFrames(), Names{});
    // A plain picture's name asked for as a frame would show nothing on a phone.
    EXPECT_EQ(ZarvoRes::createSprite("internal/AdColor.png"), nullptr);
    EXPECT_EQ(watcher().takeUnknownFrames(), Names{"internal/AdColor.png"});
}

TEST_F(FrameMissWatcherTest, ANameMissingOnPurposeSaysSoInItsLastPart) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"SceneRead01/NoSuchPicture.png", true},
        {"NoSuchFrame.png", true},
        {"NoSuch/Picture.png", false},
        {"SceneRead01/PictureNoSuch.png", false},
        {"SceneRead01/nosuchpicture.png", false},
    };
    for (const auto& [name, onPurpose] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(FrameMissWatcher::isMissingOnPurpose(name), onPurpose);
        EXPECT_EQ(ZarvoRes::createSprite(name.c_str()), nullptr);
        EXPECT_EQ(watcher().takeUnknownFrames(), onPurpose ? Names{} : Names{name});
    }
}

// A miss and the report at the end of a test, as the shared main's reporter
// makes it.
void askForAMisspeltFrameAndEndTheTest() {
    ZarvoRes::createSprite("PanelStroy.png");
    FrameMissReporter().OnTestEnd(*::testing::UnitTest::GetInstance()->current_test_info());
}

TEST_F(FrameMissWatcherTest, TheReporterFailsTheTestNamingTheFrame) {
    EXPECT_NONFATAL_FAILURE(askForAMisspeltFrameAndEndTheTest(), "\"PanelStroy.png\"");
    EXPECT_EQ(watcher().takeUnknownFrames(), Names{}) << "the reporter took what it reported";
}

TEST(FrameMissWatcherLineTest, OnlyTheFrameCachesMissLineNamesAFrame) {
    struct Case {
        const char* kind;
        const char* tag;
        const char* text;
        std::optional<std::string> name;
    };
    const std::vector<Case> cases = {
        {"log", "engine", "SpriteFrameCache: no sprite frame named \"A/B.png\"", "A/B.png"},
        {"log", "engine", "SpriteFrameCache: no sprite frame named \"say \"hi\".png\"", "say \"hi\".png"},
        {"log", "engine", "SpriteFrameCache: no sprite frame named \"\"", ""},  // a null name, noted too
        {"log", "engine", "SpriteFrameCache: no sprite frame named \"A.png", std::nullopt},
        {"log", "engine", "SpriteFrameCache: frame list \"tpack/X.plist\" not found", std::nullopt},
        {"log", "ZarvoRes", "SpriteFrameCache: no sprite frame named \"A.png\"", std::nullopt},
        {"url", "engine", "SpriteFrameCache: no sprite frame named \"A.png\"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        engine::TraceEvent event;
        event.kind = c.kind;
        event.fields = {{"priority", "debug"}, {"tag", c.tag}, {"text", c.text}};
        EXPECT_EQ(FrameMissWatcher::missedFrameName(event), c.name);
    }
}

}  // namespace
}  // namespace testing_support
