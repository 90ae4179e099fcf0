// The cross-promotion views in the main menu: the side panel along its left
// edge, and Back on the main screen alternating the exit-ad dialog with the
// menu's own exit dialog while the exit promotion's picture is on disk.
#include "ads/zarvo_cross_ads.h"
#include "ads/zarvo_cross_ads_dialog.h"
#include "ads/zarvo_cross_ads_side.h"
#include "core/app_config.h"
#include "engine/network/network_service.h"
#include "navigation/menu_fixture.h"
#include "support/cross_ads_pictures.h"

using namespace engine;

namespace {

// Runs the exit-ad dialog and the side panel inside the real main menu, with the client started
// offline. backToLeave and backToClose press Back in turn and check the menu's exit state and the
// side panel at both ends, so a test can repeat whole rounds. Which dialog comes up depends on the
// picture on disk and on a flag that the dialogs pass from one round to the next. Impressions are
// counted from started requests.
class CrossAdsMenuTest : public testing_support::MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        // The network is set offline and the server given before the client starts, since starting
        // it begins a download.
        NetworkSettings offline;
        offline.offline = true;
        NetworkService::instance().setSettings(offline);
        ZarvoCrossAds::resetState();
        AppConfig::set("crossPromotionServer", "https://cross.example");
        ZarvoCrossAds::initWithPackageName("com.example.book");
    }
    void TearDown() override {
        ZarvoCrossAds::resetState();
        NetworkService::shutdown();
        AppConfig::reset();
        MenuTest::TearDown();
    }

    // Back on the main screen, and the dialog it opened settled.
    enum class Shown { ExitAds, MenuDialog };
    Shown backToLeave() {
        back();
        // Read straight after Back, as the flag is set when the dialog opens. The wait that
        // follows lets either dialog settle before the exit state is checked.
        const bool exitAds = ZarvoCrossAdsDialog::isShowingExitAds;
        runFor(1.5);
        EXPECT_EQ(menu->getExitState(), SceneMenu::ExitDialogState::Shown);
        EXPECT_FALSE(ZarvoCrossAdsSide::isVisible(menu));
        return exitAds ? Shown::ExitAds : Shown::MenuDialog;
    }
    void backToClose() {
        back();
        runFor(1.0);
        EXPECT_EQ(menu->getExitState(), SceneMenu::ExitDialogState::None);
        EXPECT_TRUE(ZarvoCrossAdsSide::isVisible(menu));
        EXPECT_TRUE(menu->getButtonMenu()->isEnabled());
    }
    static std::size_t impressionCount() {
        std::size_t n = 0;
        // Adds 1 for a true condition. Matching the start alone keeps the later failure of the
        // same request from being counted again.
        for (const auto& e : events("http")) n += e.str("op") == "start" && e.str("url").find("/ads_view/") != std::string::npos;
        return n;
    }
};

TEST_F(CrossAdsMenuTest, WithThePictureOnDiskBackAlternatesTheExitAdDialogAndTheMenuDialog) {
    testing_support::putExitPromotionPicture(writable);
    openMenu();
    pastOpening();
    // Showing the exit ad clears shouldShowExitAds and the menu's own dialog gives the turn back.
    // Four rounds cover that change in both directions twice.
    const std::vector<Shown> expected = {Shown::ExitAds, Shown::MenuDialog, Shown::ExitAds, Shown::MenuDialog};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(backToLeave(), expected[i]);
        if (expected[i] == Shown::ExitAds) {
            EXPECT_NE(menu->getChildByName("ZARVO_EXIT_ADS"), nullptr);
            EXPECT_EQ(menu->getPanelState(), 1);
            EXPECT_FALSE(menu->getButtonMenu()->isEnabled());
        } else {
            EXPECT_EQ(menu->getPanelState(), 4);
        }
        backToClose();
        EXPECT_EQ(menu->getChildByName("ZARVO_EXIT_ADS"), nullptr);
    }
    // Two exit-ad dialogs of three make 6. The side panel adds none because its pictures are not
    // on disk.
    EXPECT_EQ(impressionCount(), 6u) << "three per exit-ad dialog";
}

TEST_F(CrossAdsMenuTest, TheExitAdDialogsCloseButtonClosesItThroughTheMenu) {
    testing_support::putExitPromotionPicture(writable);
    openMenu();
    pastOpening();
    ASSERT_EQ(backToLeave(), Shown::ExitAds);
    // The close button on the panel's top right corner, at (873.5, 657.5). Its action goes through
    // the menu, so the exit state moves on along with the dialog.
    tap(Vec2(512 + 361.5f, 384 + 273.5f));
    EXPECT_FALSE(ZarvoCrossAdsDialog::isShowingExitAds);
    EXPECT_EQ(menu->getExitState(), SceneMenu::ExitDialogState::Moving);
    runFor(0.5);
    EXPECT_EQ(menu->getExitState(), SceneMenu::ExitDialogState::None);
    EXPECT_FALSE(menu->isFrozen());
}

TEST_F(CrossAdsMenuTest, WithoutThePictureEveryBackShowsTheMenuDialog) {
    openMenu();
    pastOpening();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(backToLeave(), Shown::MenuDialog);
        // The menu's dialog came up for want of a picture, so the exit ad keeps its turn for the
        // next Back.
        EXPECT_TRUE(ZarvoCrossAdsDialog::shouldShowExitAds);
        backToClose();
    }
    EXPECT_EQ(impressionCount(), 0u);
}

TEST_F(CrossAdsMenuTest, TheMenusSidePanelShowsFourIconsOnceTheirPicturesAreOnDisk) {
    openMenu();
    Node* panel = menu->getChildByName("SIDE_ADS");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getChildren().at(1)->getChildrenCount(), 1u) << "the more-apps button only";

    // Pictures that arrive later show only when the menu builds its panel again.
    testing_support::putSidePanelPictures(writable);
    EXPECT_EQ(panel->getChildren().at(1)->getChildrenCount(), 1u);
    director->replaceScene(SceneMenu::scene());
    frames(1);
    // The old menu has been replaced, so the pointer and the panel are fetched again before they
    // are used.
    menu = runningScreen<SceneMenu>();
    panel = menu->getChildByName("SIDE_ADS");
    ASSERT_NE(panel, nullptr);
    // The more-apps button and four icons make 5. Below, the four impressions are one for each
    // icon.
    EXPECT_EQ(panel->getChildren().at(1)->getChildrenCount(), 5u);
    EXPECT_EQ(impressionCount(), 4u);
}

}  // namespace
