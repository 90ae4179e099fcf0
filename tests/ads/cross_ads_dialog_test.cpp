// The exit-ad dialog in a plain host layer: its build and timeline, its
// buttons, its closing, the two flags, and its places on a narrower window.
#include "ads/zarvo_cross_ads_dialog.h"

#include "core/zarvo_audio.h"
#include "cross_ads_fixture.h"
#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"
#include "engine/ui/menu.h"
#include "engine/ui/menu_item_sprite.h"

using namespace engine;

namespace {

// Drives the exit-ad dialog through its static calls on a bare host layer, without the menu. SetUp
// starts the offline client and opens the host, then a test puts a unit's picture on disk, calls
// showDialog, lets the animation pass and taps buttons at their positions or calls hideExitAds.
// Results are read from the node tree under the host, the dialog's two static flags, the
// close-action counter and the recorded trace. The helpers find the dialog by its name, so they
// work from showDialog until the dialog is closed.
class ExitAdsDialogTest : public testing_support::CrossAdsTest {
protected:
    // The base part goes first because it switches the network off and sets the server that the
    // client then starts with. The host comes last, so its frame and its clearing of the trace
    // also cover what the client's start recorded.
    void SetUp() override {
        CrossAdsTest::SetUp();
        loadAppPacks();
        startClient();
        openHost();
    }
    // The frame after runWithScene lets the scene take over and the client's first download fail.
    // Clearing the trace afterwards leaves just what the test itself causes.
    void openHost() {
        Scene* scene = Scene::create();
        host = Layer::create();
        scene->addChild(host);
        director->runWithScene(scene);
        frames(1);
        Recorder::instance().clear();
    }
    void showDialog() {
        ZarvoCrossAdsDialog::showExitAds(host, "PanelDialog.png", "ButtonClose.png",
                                         [this](Ref*) { ++closeActions; }, 99);
        // Taken after the call with no frame between, so the timeline checks count from the moment
        // of opening.
        openedAt = now();
    }
    // Gives null once closing has begun, because the container is then renamed to LAYER_USED.
    // panel() and button() go through this pointer unchecked, so a test takes what it needs from
    // them before closing.
    Node* container() const { return host->getChildByName("ZARVO_EXIT_ADS"); }
    Menu* dialogMenu() const { return dynamic_cast<Menu*>(container()->getChildByName("MENU")); }
    Node* panel() const { return container()->getChildren().at(1); }
    // The promoted-app item, the close, exit and install buttons, in that order.
    MenuItemSprite* button(std::size_t index) const {
        return dynamic_cast<MenuItemSprite*>(dialogMenu()->getChildren().at(index));
    }

    Layer* host = nullptr;
    int closeActions = 0;
    double openedAt = 0;
};

TEST_F(ExitAdsDialogTest, OpensOverADimmedScreenWithThreeImpressionsAndSettlesByHalfASecond) {
    putExitPicture();
    ASSERT_TRUE(ZarvoCrossAdsDialog::isExitAdsLoaded());
    showDialog();
    EXPECT_TRUE(ZarvoCrossAdsDialog::isShowingExitAds);
    EXPECT_FALSE(ZarvoCrossAdsDialog::shouldShowExitAds);
    ASSERT_NE(container(), nullptr);
    EXPECT_EQ(container()->getLocalZOrder(), 99);
    // The dialog sends three requests for one unit. Its id is 0 because no catalogue has been
    // downloaded.
    EXPECT_EQ(impressions(), std::vector<std::string>(3, impressionOf(0)));

    Node* dim = container()->getChildByTag(5);
    ASSERT_NE(dim, nullptr);
    EXPECT_EQ(dim->getOpacity(), 0);
    EXPECT_EQ(dim->getContentSize(), Size(1024, 768));
    // Picture size times scale gives the size on screen, so 723 x 547 holds whatever the panel
    // picture measures.
    EXPECT_FLOAT_EQ(panel()->getContentSize().width * panel()->getScaleX(), 723);
    EXPECT_FLOAT_EQ(panel()->getContentSize().height * panel()->getScaleY(), 547);
    // The panel waits one window height above its resting place: 384 + 768 = 1152.
    EXPECT_EQ(panel()->getPosition(), Vec2(512, 1152));
    EXPECT_EQ(button(0)->getPosition(), Vec2(512, 434));
    EXPECT_EQ(button(1)->getName(), "CLOSE");
    // The close button sits on the settled panel's top right corner, half of 723 and half of 547
    // from the centre: (873.5, 657.5). It is placed there from the start, while the panel is still
    // above the window.
    EXPECT_EQ(button(1)->getPosition(), Vec2(512 + 361.5f, 384 + 273.5f));
    EXPECT_EQ(button(2)->getPosition(), Vec2(392, 192));
    EXPECT_EQ(button(3)->getPosition(), Vec2(632, 192));
    for (std::size_t i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(button(i)->getScale(), 0.0f) << i;

    // The three stages overlap and are checked at the time by which each has ended: the dimming at
    // 0.35 s, the panel at 0.4 s and the buttons at 0.5 s.
    runUntil(openedAt + 0.35);
    EXPECT_EQ(dim->getOpacity(), 125);
    runUntil(openedAt + 0.4);
    EXPECT_EQ(panel()->getPosition(), Vec2(512, 384));
    runUntil(openedAt + 0.5);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(button(i)->getScale(), 1.0f) << i;
    EXPECT_TRUE(events("effect").empty());
}

TEST_F(ExitAdsDialogTest, TheItemAndTheInstallButtonOpenTheUnitAndLeaveTheDialogOpen) {
    putExitPicture();
    showDialog();
    // Goes past the 0.5 s by which the buttons have grown from scale 0, so the taps meet
    // full-sized buttons.
    runFor(0.6);
    const std::size_t before = impressions().size();
    tap(button(0)->getPosition());
    tap(button(3)->getPosition());
    EXPECT_EQ(opened(), std::vector<std::string>(2, clickOf(0)));
    EXPECT_EQ(effectTimes("sfx/touch").size(), 2u);
    EXPECT_EQ(impressions().size(), before) << "a tap sends no impression";
    EXPECT_TRUE(ZarvoCrossAdsDialog::isShowingExitAds);
    EXPECT_NE(container(), nullptr);
}

TEST_F(ExitAdsDialogTest, TheLanguageChoosesTheUnit) {
    GlobalVar::language = 1;
    putExitPicture("exit_ads_id");
    // With language 1 the picture of exit_ads_id does not count. This pair of checks is what
    // proves the choice of unit, since the click address carries id 0 for either unit here.
    EXPECT_FALSE(ZarvoCrossAdsDialog::isExitAdsLoaded());
    putExitPicture("exit_ads_en");
    EXPECT_TRUE(ZarvoCrossAdsDialog::isExitAdsLoaded());
    showDialog();
    runFor(0.6);
    tap(button(3)->getPosition());
    ASSERT_EQ(opened().size(), 1u);
    // The unit the English picture language names, with this run's id (none yet).
    EXPECT_EQ(opened()[0], clickOf(0));
    EXPECT_EQ(ZarvoCrossAds::getAdIdByName("exit_ads_en"), 0);
}

TEST_F(ExitAdsDialogTest, ClosingRunsTheCloseActionOnceMovesEverythingOutAndRemovesItself) {
    putExitPicture();
    showDialog();
    runFor(0.6);
    const std::size_t shownImpressions = impressions().size();
    ZarvoCrossAdsDialog::hideExitAds(host);
    EXPECT_FALSE(ZarvoCrossAdsDialog::isShowingExitAds);
    EXPECT_EQ(closeActions, 1);
    EXPECT_EQ(container(), nullptr) << "renamed at once";
    Node* used = host->getChildByName("LAYER_USED");
    ASSERT_NE(used, nullptr);
    // The trace and the flag change within the hideExitAds call, but the nodes stay for the
    // closing animation, so its time is counted from here.
    const double closing = now();
    ZarvoCrossAdsDialog::hideExitAds(host);
    EXPECT_EQ(closeActions, 1) << "a second call finds nothing";
    // Brackets the removal at 0.35 s: the layer is still there two frames before and gone one
    // frame after, which leaves room for the frame on which the last step lands.
    runUntil(closing + 0.35 - 2 * frame);
    EXPECT_NE(host->getChildByName("LAYER_USED"), nullptr);
    runUntil(closing + 0.35 + frame);
    EXPECT_EQ(host->getChildByName("LAYER_USED"), nullptr);
    EXPECT_EQ(impressions().size(), shownImpressions) << "closing sends none";
}

TEST_F(ExitAdsDialogTest, ClosingWithADisabledCloseButtonRunsNoActionButStillCloses) {
    putExitPicture();
    showDialog();
    // The close action belongs to this button, and hideExitAds runs it just when the button is
    // enabled. The flag and the renaming do not depend on it.
    button(1)->setEnabled(false);
    ZarvoCrossAdsDialog::hideExitAds(host);
    EXPECT_EQ(closeActions, 0);
    EXPECT_FALSE(ZarvoCrossAdsDialog::isShowingExitAds);
    EXPECT_NE(host->getChildByName("LAYER_USED"), nullptr);
}

TEST_F(ExitAdsDialogTest, HidingWithoutADialogChangesNothing) {
    // Set by hand so that a wrong reset would show: had the flag been false already, the last
    // check could not tell whether hideExitAds had touched it.
    ZarvoCrossAdsDialog::isShowingExitAds = true;
    ZarvoCrossAdsDialog::hideExitAds(host);
    ZarvoCrossAdsDialog::hideExitAds(nullptr);
    EXPECT_TRUE(ZarvoCrossAdsDialog::isShowingExitAds);
}

TEST_F(ExitAdsDialogTest, ExitStopsTheSoundsPlaysTheTouchAndFadesToTheGoodbyeScreenOnce) {
    putExitPicture();
    // Something has to be playing for the stops to be seen. The trace is cleared afterwards so
    // that this touch sound is not taken for the one the exit button plays.
    ZarvoAudio::playBackgroundMusic("sfx/theme", true);
    ZarvoAudio::playEffect("sfx/touch", false);
    Recorder::instance().clear();
    showDialog();
    runFor(0.6);
    tap(button(2)->getPosition());
    tap(button(2)->getPosition());
    // In order: the music and the effects stop, then the touch sound, then the hand-over.
    std::vector<std::string> order;
    for (const auto& e : Recorder::instance().events()) {
        // Just the stop of all effects counts; stops of single sounds would blur the order.
        if (e.kind == "music_stop" || (e.kind == "effect_stop" && e.str("id") == "all")) order.push_back(e.kind);
        if (e.kind == "effect" && e.str("name") == "sfx/touch.ogg") order.push_back("touch");
        if (e.kind == "scene") order.push_back("scene");
    }
    EXPECT_EQ(order, (std::vector<std::string>{"effect_stop", "music_stop", "touch", "scene"}));
    EXPECT_EQ(replacements(), std::vector<std::string>{"SceneBye fade 0.2"}) << "the second tap starts no second one";
}

// The exit has already stopped the sounds and the host's actions: when the
// goodbye screen cannot be built, the child lands on a fresh menu.
TEST_F(ExitAdsDialogTest, WhenTheGoodbyeScreenCannotBeBuiltTheExitFadesToTheMenu) {
    // The screen's factory now gives null. The fixture's TearDown registers the real screens
    // again.
    makeUnbuildable("SceneBye");
    putExitPicture();
    showDialog();
    runFor(0.6);
    tap(button(2)->getPosition());
    EXPECT_EQ(replacements(), std::vector<std::string>{"SceneMenu fade 0.2"});
    EXPECT_EQ(logLines("ZarvoCrossAds", "SceneBye could not be built, going to the menu"), 1u);
}

TEST_F(ExitAdsDialogTest, OnANarrowerWindowXFollowsTheWindowAndHeightsStay) {
    useWindow(960, 768);
    openHost();
    putExitPicture();
    showDialog();
    // The window is 64 narrower, so its centre and everything placed from it move 32 to the left:
    // 512 to 480, 873.5 to 841.5, 392 to 360. The heights match the wide window's.
    EXPECT_EQ(panel()->getPosition(), Vec2(480, 1152));
    EXPECT_EQ(button(0)->getPosition(), Vec2(480, 434));
    EXPECT_EQ(button(1)->getPosition(), Vec2(841.5f, 384 + 273.5f));
    EXPECT_EQ(button(2)->getPosition(), Vec2(360, 192));
    EXPECT_EQ(button(3)->getPosition(), Vec2(600, 192));
}

TEST_F(ExitAdsDialogTest, AMissingPictureOrPanelIsNeverDividedBy) {
    // No unit picture: empty item pictures; no panel and no close button: empty stand-ins.
    ZarvoCrossAdsDialog::showExitAds(host, static_cast<Sprite*>(nullptr), nullptr, nullptr, 99);
    ASSERT_NE(container(), nullptr);
    EXPECT_FLOAT_EQ(panel()->getScaleX(), 1.0f);
    EXPECT_EQ(impressions().size(), 3u) << "the three impressions are still sent";
    runFor(0.6);
    ZarvoCrossAdsDialog::hideExitAds(host);
    EXPECT_FALSE(ZarvoCrossAdsDialog::isShowingExitAds);
}

}  // namespace
