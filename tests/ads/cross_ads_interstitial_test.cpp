// The cross-promotion interstitial: pushed over the running scene when the
// exit promotion's picture is on disk, closed once by its close button, its
// install button or Back, and its caller's continuation run exactly once.
#include "ads/zarvo_cross_ads_interstitial.h"

#include "cross_ads_fixture.h"
#include "engine/director/transition.h"
#include "engine/ui/menu.h"
#include "engine/ui/menu_item_sprite.h"

using namespace engine;

namespace {

// Shows the interstitial over a plain scene and checks that its caller's continuation runs exactly
// once, whether or not anything could be shown. show() passes a continuation that counts its runs
// and notes its sender and frame. A test then closes by tapping computed button places or by Back,
// and compares those notes with the pushes, pops, impressions and opened addresses in the trace. A
// pop is recorded at once, but the scene below runs again a frame later, so checks on the running
// scene come after frames(1).
class InterstitialTest : public testing_support::CrossAdsTest {
protected:
    void SetUp() override {
        CrossAdsTest::SetUp();
        startClient();
        below = Scene::create();
        director->runWithScene(below);
        frames(1);
        Recorder::instance().clear();
    }

    // Shows the interstitial with a continuation that notes its runs.
    void show() {
        ZarvoCrossAdsInterstitial::showInterstitial([this](Node* sender) {
            ++continued;
            continuedWith = sender;
            continuedAtFrame = director->getTotalFrames();
        });
    }
    // Past the 0.25 s slide-in.
    void showAndSettle() {
        // Taps and Back are sent after the slide-in, when the interstitial is the running scene
        // and its buttons are in place.
        show();
        runFor(0.3);
    }
    ZarvoCrossAdsInterstitial* shown() const { return ZarvoCrossAdsInterstitial::showing(); }
    // The scene's first child is the picture and its second the menu. showing() is null when
    // nothing is shown, so this needs an open interstitial.
    Node* picture() const { return shown()->getChildren().at(0); }
    // Worked out from the window's corner rather than read from the button: on 1024 x 768 it is
    // (964, 728). The layout test checks that the button really stands there.
    Vec2 closePlace() const { return Vec2(director->getWinSize().width - 60, director->getWinSize().height - 40); }
    Vec2 installPlace() const { return Vec2(director->getWinSize().width / 2, 55); }

    Scene* below = nullptr;
    int continued = 0;
    Node* continuedWith = nullptr;
    unsigned long long continuedAtFrame = 0;
};

TEST_F(InterstitialTest, WithoutThePictureTheCallerGoesOnAtOnceAndNothingIsShown) {
    EXPECT_FALSE(ZarvoCrossAdsInterstitial::isLoaded());
    show();
    EXPECT_EQ(continued, 1);
    // With nothing to show, the sender is the scene that was running at the call.
    EXPECT_EQ(continuedWith, below);
    EXPECT_TRUE(sceneChanges("push").empty());
    EXPECT_TRUE(impressions().empty());
    // Further frames would bring out a continuation that had also been put off until later.
    frames(2);
    EXPECT_EQ(continued, 1);
}

TEST_F(InterstitialTest, SlidesInFromTheTopAndTheCloseButtonPopsItAndContinuesInTheSameFrame) {
    putExitPicture();
    ASSERT_TRUE(ZarvoCrossAdsInterstitial::isLoaded());
    show();
    EXPECT_EQ(continued, 0);
    const auto pushes = sceneChanges("push");
    ASSERT_EQ(pushes.size(), 1u);
    EXPECT_EQ(pushes[0].str("transition"), "move_in_t");
    EXPECT_DOUBLE_EQ(pushes[0].num("duration"), 0.25);
    EXPECT_EQ(pushes[0].str("scene"), "ZarvoCrossAdsInterstitial");
    EXPECT_EQ(impressions(), std::vector<std::string>{impressionOf(0)}) << "one impression per showing";
    EXPECT_TRUE(events("effect").empty()) << "it plays no sound";

    runFor(0.3);
    ASSERT_EQ(director->getRunningScene(), shown());
    // Noted before the tap, so equality below proves that the continuation ran within the tap and
    // did not wait for the pop to take effect.
    const unsigned long long frame = director->getTotalFrames();
    tap(closePlace());
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(continuedAtFrame, frame);
    EXPECT_EQ(sceneChanges("pop").size(), 1u);
    EXPECT_EQ(impressions().size(), 1u) << "closing sends none";
    frames(1);
    EXPECT_EQ(director->getRunningScene(), below);
    EXPECT_EQ(ZarvoCrossAdsInterstitial::showing(), nullptr);
}

TEST_F(InterstitialTest, EveryWayOfClosingClosesOnceAndContinuesOnce) {
    enum class Way { CloseTwice, InstallThenClose, BackTwice, BackThenInstall };
    for (Way way : {Way::CloseTwice, Way::InstallThenClose, Way::BackTwice, Way::BackThenInstall}) {
        SCOPED_TRACE(static_cast<int>(way));
        putExitPicture();
        // All four ways share one test, so the count and the trace start afresh each round;
        // otherwise the second round would expect 1 and find 2.
        continued = 0;
        Recorder::instance().clear();
        showAndSettle();
        switch (way) {
            // The second action of each pair comes before frames(1) completes the pop, which is
            // when a second close could still reach the interstitial.
            case Way::CloseTwice: tap(closePlace()); tap(closePlace()); break;
            case Way::InstallThenClose: tap(installPlace()); tap(closePlace()); break;
            case Way::BackTwice: back(); back(); break;
            case Way::BackThenInstall: back(); tap(installPlace()); break;
        }
        EXPECT_EQ(continued, 1);
        EXPECT_EQ(sceneChanges("pop").size(), 1u) << "a second close pops nothing";
        // Install opens the address just when it is the action that closes. After Back it does
        // nothing, so BackThenInstall opens none.
        EXPECT_EQ(opened().size(), way == Way::InstallThenClose ? 1u : 0u);
        frames(1);
        EXPECT_EQ(director->getRunningScene(), below);
        // This Back reaches the scene below and must not run the continuation again.
        back();
        EXPECT_EQ(continued, 1);
    }
}

TEST_F(InterstitialTest, InstallOpensTheUnitsClickAddressThenCloses) {
    putExitPicture();
    showAndSettle();
    tap(installPlace());
    EXPECT_EQ(opened(), std::vector<std::string>{clickOf(0)});
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(sceneChanges("pop").size(), 1u);
}

TEST_F(InterstitialTest, OtherKeysDoNothing) {
    putExitPicture();
    showAndSettle();
    director->getEventDispatcher()->dispatchKey(static_cast<KeyCode>(7), true);
    EXPECT_EQ(continued, 0);
    EXPECT_EQ(director->getRunningScene(), shown());
}

TEST_F(InterstitialTest, ThePictureFillsTheHeightOnAPhoneAndTheWidthOnATablet) {
    const struct {
        const char* name;
        float width, height;
        bool tablet;
    } cases[] = {{"phone 4:3", 1024, 768, false}, {"phone wide", 2048, 1080, false}, {"tablet", 1024, 768, true},
                 {"tablet wide", 2560, 1600, true}};
    putExitPicture();  // 560 x 380
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        useWindow(c.width, c.height);
        // Set before scene() because the picture is fitted while the scene is built. That call
        // builds the scene without pushing it.
        host::JavaPartStandin::setTablet(c.tablet);
        const Size window = director->getWinSize();
        ZarvoCrossAdsInterstitial* scene = ZarvoCrossAdsInterstitial::scene();
        ASSERT_NE(scene, nullptr);
        Node* shownPicture = scene->getChildren().at(0);
        EXPECT_EQ(shownPicture->getPosition(), Vec2(window.width / 2, window.height / 2));
        // A phone fits the height, a tablet the width. For 1024 x 768 that is a scale of 768 /
        // 380, about 2.02, on a phone and 1024 / 560, about 1.83, on a tablet.
        if (c.tablet) EXPECT_FLOAT_EQ(560 * shownPicture->getScaleX(), window.width);
        else EXPECT_FLOAT_EQ(380 * shownPicture->getScaleY(), window.height);
        auto* menu = dynamic_cast<Menu*>(scene->getChildren().at(1));
        ASSERT_NE(menu, nullptr);
        auto* install = dynamic_cast<MenuItemSprite*>(menu->getChildren().at(0));
        auto* close = dynamic_cast<MenuItemSprite*>(menu->getChildren().at(1));
        EXPECT_EQ(install->getPosition(), Vec2(window.width / 2, 55));
        EXPECT_FLOAT_EQ(install->getScaleX(), 1.225f);
        EXPECT_EQ(close->getPosition(), Vec2(window.width - 60, window.height - 40));
    }
}

TEST_F(InterstitialTest, TheButtonsPulse) {
    putExitPicture();
    showAndSettle();
    auto* menu = dynamic_cast<Menu*>(shown()->getChildren().at(1));
    auto* install = menu->getChildren().at(0);
    auto* close = menu->getChildren().at(1);
    // The scene entered with the transition at the end of the frame that
    // pushed it, 0.3 s ago; its pulses count from the next frame.
    const double entered = now() - 0.3 + frame;
    runUntil(entered + 0.5);
    // The pulse stretches and squashes around the resting scale 1.225: at 0.5 s x is 1.225 x 1.13
    // = 1.38425 while y is 1.225 x 0.87 = 1.06575.
    EXPECT_NEAR(install->getScaleX(), 1.38425f, 1e-3);
    EXPECT_NEAR(install->getScaleY(), 1.06575f, 1e-3);
    runUntil(entered + 1.0);
    // Half a second later x is back at rest while y is at 1.225 x 1.04 = 1.274, so the two axes do
    // not simply mirror each other.
    EXPECT_NEAR(install->getScaleX(), 1.225f, 1e-3);
    EXPECT_NEAR(install->getScaleY(), 1.274f, 1e-3);
    runUntil(entered + 2.0);
    EXPECT_NEAR(close->getScaleX(), 0.8f, 1e-3);
}

TEST_F(InterstitialTest, TheEnglishPictureLanguageShowsAndOpensTheEnglishUnit) {
    GlobalVar::language = 1;
    putExitPicture("exit_ads_id");
    EXPECT_FALSE(ZarvoCrossAdsInterstitial::isLoaded());
    putExitPicture("exit_ads_en");
    EXPECT_TRUE(ZarvoCrossAdsInterstitial::isLoaded());
    showAndSettle();
    tap(installPlace());
    // The address shows id 0 as for the other unit, because no catalogue is loaded; the isLoaded
    // checks above tell the two units apart.
    EXPECT_EQ(opened(), std::vector<std::string>{clickOf(0)});
    EXPECT_EQ(continued, 1);
}

TEST_F(InterstitialTest, APictureThatIsNoPictureOrEmptyShowsNothingAndTheCallerGoesOn) {
    for (const char* fixture : {"not_a_picture.png", ""}) {
        SCOPED_TRACE(fixture);
        continued = 0;
        Recorder::instance().clear();
        if (*fixture) {
            putPicture("exit_ads_id", fixture);
        } else {
            // Opening for writing empties the file left by the round before, and closing it
            // unwritten leaves zero bytes. The file is there, so this differs from a missing
            // picture.
            std::FILE* empty = std::fopen((writable + "internal/unit_exit_ads_id_ads.png").c_str(), "wb");
            ASSERT_NE(empty, nullptr);
            std::fclose(empty);
        }
        EXPECT_FALSE(ZarvoCrossAdsInterstitial::isLoaded());
        show();
        EXPECT_EQ(continued, 1);
        EXPECT_TRUE(sceneChanges("push").empty());
    }
}

TEST_F(InterstitialTest, WithoutAContinuationTheCloseStillPops) {
    putExitPicture();
    // A null continuation is allowed: the close skips it and still pops.
    ZarvoCrossAdsInterstitial::showInterstitial(nullptr);
    runFor(0.3);
    tap(closePlace());
    EXPECT_EQ(sceneChanges("pop").size(), 1u);
    frames(1);
    EXPECT_EQ(director->getRunningScene(), below);
}

}  // namespace
