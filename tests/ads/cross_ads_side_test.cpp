// The side panel in a plain host layer: only the more-apps button while a
// picture is missing, the full column once all four are on disk, its
// buttons, and its look up by name.
#include "ads/zarvo_cross_ads_side.h"

#include "cross_ads_fixture.h"
#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"
#include "engine/ui/menu.h"
#include "engine/ui/menu_item_sprite.h"

using namespace engine;

namespace {

// Puts the side panel on an otherwise empty host layer, so that what a test finds there comes from
// ZarvoCrossAdsSide alone. SetUp starts the client and opens the host; a test then adds the panel,
// lets time pass or taps, and reads nodes and recorded events. The accessors find the parts by
// their order among the children, so they hold only after add() has run and depend on the panel
// building its background before its menu.
class SidePanelTest : public testing_support::CrossAdsTest {
protected:
    void SetUp() override {
        CrossAdsTest::SetUp();
        startClient();
        openHost();
    }
    // Opens a new scene with a new host layer; a test may call it again for another offset or a
    // fresh panel. The frame lets the scene start, and the trace is cleared afterwards so that
    // counts of impressions, sounds and scene changes begin with the test's own steps.
    void openHost(float hostX = 0) {
        Scene* scene = Scene::create();
        host = Layer::create();
        host->setPositionX(hostX);
        scene->addChild(host);
        director->runWithScene(scene);
        frames(1);
        Recorder::instance().clear();
    }
    // Null until add() has run on the current host.
    Node* panel() const { return host->getChildByName("SIDE_ADS"); }
    Node* background() const { return panel()->getChildren().at(0); }
    Menu* buttons() const { return dynamic_cast<Menu*>(panel()->getChildren().at(1)); }
    // Index 0 is the more-apps button; the four unit icons, when they are there, are 1 to 4.
    MenuItemSprite* button(std::size_t index) const {
        return dynamic_cast<MenuItemSprite*>(buttons()->getChildren().at(index));
    }

    // The layer of the latest openHost(); the accessors follow it to the new scene.
    Layer* host = nullptr;
};

TEST_F(SidePanelTest, WhileAPictureIsMissingOnlyTheMoreAppsButtonShowsAtOnceInTheTopLeftCorner) {
    putPicture("icon_ads1", "icon.png");
    putPicture("icon_ads2", "icon.png");
    putPicture("icon_ads3", "icon.png");
    // The file is on disk but cannot be read as a picture, and that has to count as missing: three
    // good pictures are not enough for the column.
    putPicture("icon_ads4", "not_a_picture.png");
    ZarvoCrossAdsSide::add(host, ZarvoCrossAdsSide::Left, 0);
    ASSERT_NE(panel(), nullptr);
    EXPECT_EQ(buttons()->getChildrenCount(), 1u);
    const Size more = button(0)->getContentSize();
    // Positions are centres, so half the size from each edge puts the button flush in the corner
    // of the 768-high screen. A button of 100 x 80 would sit at (50, 728).
    EXPECT_EQ(button(0)->getPosition(), Vec2(more.width / 2, 768 - more.height / 2));
    EXPECT_EQ(panel()->getPosition(), Vec2(0, 0));
    EXPECT_EQ(panel()->getChildrenCount(), 2u) << "no game-ad picture";
    EXPECT_TRUE(impressions().empty());
    // Longer than the full column needs to slide and pop in, so an animation started by mistake
    // would have shown by now.
    runFor(1.2);
    EXPECT_EQ(background()->getOpacity(), 0) << "the background stays invisible";
    EXPECT_EQ(panel()->getPosition(), Vec2(0, 0)) << "no slide";
}

TEST_F(SidePanelTest, WithAllFourPicturesTheColumnSlidesInAndItsIconsPopIn) {
    putSidePanelPictures();
    ZarvoCrossAdsSide::add(host, ZarvoCrossAdsSide::Left, 0);
    // The animations count from the moment of adding, so the later checks are set against this
    // time and not against the start of the test.
    const double added = now();
    ASSERT_EQ(buttons()->getChildrenCount(), 5u);
    // One request an icon, sent while the panel is being added and before a frame has run. The
    // four carry the same address.
    EXPECT_EQ(impressions(), std::vector<std::string>(4, impressionOf(0)));
    // Starts one panel width outside the left edge, from where it slides to 0.
    EXPECT_EQ(panel()->getPosition(), Vec2(-130, 0));
    EXPECT_EQ(background()->getContentSize(), Size(130, 768));
    ASSERT_EQ(panel()->getChildrenCount(), 3u) << "the game-ad picture comes after the menu";
    Node* gameAd = panel()->getChildren().at(2);
    EXPECT_EQ(gameAd->getPosition().x, 65);
    // Leaves the same margin below the picture as at its sides. A picture of 110 x 90 has (130 -
    // 110) / 2 = 10 at each side, so its centre is at 10 + 45 = 55.
    EXPECT_FLOAT_EQ(gameAd->getPosition().y, (130 - gameAd->getContentSize().width) / 2 +
                                                 gameAd->getContentSize().height / 2);

    const Size more = button(0)->getContentSize();
    const float iconHeight = button(1)->getContentSize().height;
    // What is left of the height after the button, the icons and 43 at the bottom is shared by
    // five gaps. With a button 125 high and icons of 100 the gap is (768 - 43 - 125 - 400) / 5 =
    // 40, so the icon centres are at 553, 413, 273 and 133, and the last gap ends at 43.
    const float gap = (768 - 43 - more.height - 4 * iconHeight) / 5;
    for (int i = 0; i < 4; ++i) {
        MenuItemSprite* icon = button(static_cast<std::size_t>(i) + 1);
        EXPECT_FLOAT_EQ(icon->getPositionX(), 65) << i;
        EXPECT_FLOAT_EQ(icon->getPositionY(), 768 - more.height - iconHeight / 2 - gap - i * (gap + iconHeight)) << i;
        // The icons begin at scale zero and have their place from the start; popping in changes
        // the scale, not the position.
        EXPECT_FLOAT_EQ(icon->getScale(), 0.0f);
        // The unit's picture centred on each of its three pictures.
        EXPECT_EQ(icon->getNormalImage()->getChildrenCount(), 1u);
    }
    // Fade and slide are both done by now, while the icons may still be growing; they are checked
    // at 1.05 seconds.
    runUntil(added + 0.41);
    EXPECT_EQ(background()->getOpacity(), 155);
    EXPECT_EQ(panel()->getPosition(), Vec2(0, 0));
    runUntil(added + 1.05);
    for (int i = 1; i <= 4; ++i) EXPECT_FLOAT_EQ(button(static_cast<std::size_t>(i))->getScale(), 1.0f) << i;
}

TEST_F(SidePanelTest, TheCyclingIconChangesItsPictureEverySecondOnTheNormalPictureOnly) {
    // No picture was put on disk, so the button stands alone and no slide is in the way of the
    // timing.
    ZarvoCrossAdsSide::add(host, ZarvoCrossAdsSide::Left, 0);
    const double added = now();
    // Beside the badge (z order 100), the cycling icon (z order 0).
    auto iconOn = [](Node* picture) -> Sprite* {
        // The z order tells the two children apart, whatever order they were added in. Null comes
        // back when no child has z order 0, which the assertions below catch.
        for (Node* child : picture->getChildren()) {
            if (child->getLocalZOrder() == 0) return dynamic_cast<Sprite*>(child);
        }
        return nullptr;
    };
    Sprite* icon = iconOn(button(0)->getNormalImage());
    Sprite* pressedIcon = iconOn(button(0)->getSelectedImage());
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(pressedIcon, nullptr);
    const float scale = icon->getScaleX();
    // The picture is scaled to a width of 100, whatever its own size.
    EXPECT_FLOAT_EQ(icon->getContentSize().width * scale, 100);
    const Texture2D* first = icon->getTexture();
    // One frame past the second, so that the step due at exactly 1.0 has run.
    runUntil(added + 1.0 + frame);
    EXPECT_NE(icon->getTexture(), first);
    // The pressed picture keeps the first texture, so the two differ while the cycle is elsewhere.
    EXPECT_EQ(pressedIcon->getTexture(), first);
    EXPECT_FLOAT_EQ(icon->getScaleX(), scale);
    runUntil(added + 4.0 + frame);
    // After four changes the cycle is back at its first picture.
    EXPECT_EQ(icon->getTexture(), first);
}

TEST_F(SidePanelTest, AnIconOpensItsUnitAndTheHostScreenStays) {
    putSidePanelPictures();
    ZarvoCrossAdsSide::add(host, ZarvoCrossAdsSide::Left, 0);
    // The icons grow from scale zero, so the tap has to wait until the third one has its full size
    // to be hit.
    runFor(1.1);
    tap(button(3)->getPosition());
    EXPECT_EQ(opened(), std::vector<std::string>{clickOf(0)});
    EXPECT_EQ(effectTimes("sfx/touch").size(), 1u);
    EXPECT_TRUE(sceneChanges("replace").empty());
}

TEST_F(SidePanelTest, TheMoreAppsButtonLeavesAtOnceForTheMoreAppsPageOnce) {
    ZarvoCrossAdsSide::add(host, ZarvoCrossAdsSide::Left, 0);
    tap(button(0)->getPosition());
    // The second tap comes while the change of scene is under way. It must neither replace the
    // scene again nor play the sound again, as the two counts below show.
    tap(button(0)->getPosition());
    EXPECT_EQ(replacements(), std::vector<std::string>{"SceneMore fade 0.25"});
    EXPECT_EQ(effectTimes("sfx/touch").size(), 1u);
}

// The more-apps button has already stopped the host's actions: when the
// more-apps page cannot be built, the child lands on a fresh menu, once.
TEST_F(SidePanelTest, WhenTheMoreAppsPageCannotBeBuiltTheButtonFadesToTheMenuOnce) {
    // Makes building that scene fail, so the button has to take its other way out. The two taps
    // again check that this way is taken once.
    makeUnbuildable("SceneMore");
    ZarvoCrossAdsSide::add(host, ZarvoCrossAdsSide::Left, 0);
    tap(button(0)->getPosition());
    tap(button(0)->getPosition());
    EXPECT_EQ(replacements(), std::vector<std::string>{"SceneMenu fade 0.25"});
    EXPECT_EQ(logLines("ZarvoCrossAds", "SceneMore could not be built, going to the menu"), 1u);
}

TEST_F(SidePanelTest, LookUpsByNameOnALayerWithoutThePanelDoNothing) {
    // With no panel on the layer the setters must return without touching anything, and the
    // getters answer 0 and false.
    ZarvoCrossAdsSide::setVisible(host, false);
    ZarvoCrossAdsSide::setZOrder(host, 7);
    EXPECT_EQ(ZarvoCrossAdsSide::getZOrder(host), 0);
    EXPECT_FALSE(ZarvoCrossAdsSide::isVisible(host));
    // The order 3 differs from the 0 given for a missing panel, so the check below proves that the
    // panel was found.
    ZarvoCrossAdsSide::add(host, ZarvoCrossAdsSide::Left, 3);
    EXPECT_EQ(ZarvoCrossAdsSide::getZOrder(host), 3);
    EXPECT_TRUE(ZarvoCrossAdsSide::isVisible(host));
    ZarvoCrossAdsSide::setVisible(host, false);
    ZarvoCrossAdsSide::setZOrder(host, 7);
    EXPECT_FALSE(ZarvoCrossAdsSide::isVisible(host));
    EXPECT_EQ(ZarvoCrossAdsSide::getZOrder(host), 7);
}

TEST_F(SidePanelTest, TheHostLayersOffsetIsTakenOut) {
    openHost(100);
    ZarvoCrossAdsSide::add(host, ZarvoCrossAdsSide::Left, 0);
    // The offset of the host is subtracted: at x = 100 the panel sits at -100 and so appears at
    // the screen's edge. The pictures are missing here, so this is already the resting position
    // and not the start of a slide.
    EXPECT_EQ(panel()->getPosition(), Vec2(-100, 0));
}

TEST_F(SidePanelTest, RowsAlongTheTopAndBottomScaleOnATabletAndTheColumnDoesNot) {
    // w is the scale expected of the buttons and the row: 0.7 for a row on a tablet, otherwise 1.
    // The column keeps 1 on a tablet too.
    const struct {
        ZarvoCrossAdsSide::Position position;
        bool tablet;
        float w;
        Vec2 slidesFrom;
        std::size_t panelParts;  // background, menu and, for the column, the game-ad picture
    } cases[] = {{ZarvoCrossAdsSide::Left, true, 1.0f, Vec2(-130, 0), 3},
                 {ZarvoCrossAdsSide::Top, false, 1.0f, Vec2(0, 130), 2},
                 {ZarvoCrossAdsSide::Top, true, 0.7f, Vec2(0, 130), 2},
                 {ZarvoCrossAdsSide::Bottom, true, 0.7f, Vec2(0, -130), 2}};
    putSidePanelPictures();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "position " << c.position << ", tablet " << c.tablet);
        host::JavaPartStandin::setTablet(c.tablet);
        // A fresh host for each case, opened after the tablet answer is set, so that neither the
        // panel nor the answer of the case before is still in use.
        openHost();
        ZarvoCrossAdsSide::add(host, c.position, 0);
        EXPECT_EQ(panel()->getPosition(), c.slidesFrom);
        EXPECT_EQ(panel()->getChildrenCount(), c.panelParts);
        runFor(1.1);
        const Size more = button(0)->getContentSize();
        const Size icon = button(1)->getContentSize();
        for (int i = 1; i <= 4; ++i) EXPECT_FLOAT_EQ(button(static_cast<std::size_t>(i))->getScale(), c.w);
        EXPECT_EQ(panel()->getPosition(), Vec2(0, 0));
        // What follows measures rows; the column's layout is checked in its own test above.
        if (c.position == ZarvoCrossAdsSide::Left) continue;
        // Each icon takes its width plus 20, and the button takes its own width. With icons of
        // 100, a button of 150 and w = 0.7 the row is (120 * 4 + 150) * 0.7 = 441 wide and 130 *
        // 0.7 = 91 high.
        const Size row(((icon.width + 20) * 4 + more.width) * c.w, 130 * c.w);
        EXPECT_FLOAT_EQ(background()->getContentSize().width, row.width);
        EXPECT_FLOAT_EQ(background()->getContentSize().height, row.height);
        // The middle of the row, half its height from the screen's edge: 768 - 45.5 = 722.5 along
        // the top at 0.7, and 45.5 along the bottom.
        const float rowY = c.position == ZarvoCrossAdsSide::Top ? 768 - 65 * c.w : 65 * c.w;
        // The first icon stands 20 to the right of the button. Unscaled, with a button of 150 and
        // an icon of 100, that is 75 + (75 + 50 + 20) = 220, and the icon's left edge is at 170.
        EXPECT_FLOAT_EQ(button(1)->getPositionX(), c.w * more.width / 2 + c.w * (more.width / 2 + icon.width / 2 + 20));
        EXPECT_FLOAT_EQ(button(1)->getPositionY(), rowY);
        // Placed by the height of its first pictures, also along the bottom.
        const float firstHeight = Sprite::create("internal/MoreButton/PanelMoreAppsA.png")->getContentSize().height;
        EXPECT_FLOAT_EQ(button(0)->getPositionY(),
                        c.position == ZarvoCrossAdsSide::Top ? 768 - c.w * firstHeight / 2 : c.w * firstHeight / 2);
        EXPECT_EQ(background()->getChildrenCount(), 1u) << "the fading edge";
    }
}

}  // namespace
