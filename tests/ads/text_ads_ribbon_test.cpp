// The text-ad ribbon and the icon-ad panel on a running layer: what they are
// built of, where they slide, the retry while nothing is ready, removal, and
// the tap.
#include "ads/text_ads_ribbon.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/native_ads.h"
#include "ads_fixture.h"
#include "engine/input/event_dispatcher.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "engine/ui/menu.h"
#include "engine/ui/menu_item_sprite.h"

namespace {

using ads_testing::kFrame;
using engine::Color3B;
using engine::Vec2;

const Color3B kBlack(0, 0, 0);
const Color3B kRibbonBlue(100, 100, 255);
// About 0.637: the ratio 1024 / 1366 is about 0.750, and 0.85 of that is the scale the offline
// test expects on the button.
const float kScale1024 = 1024.0f / 1366.0f * 0.85f;

class TextAdsRibbonTest : public ads_testing::AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        layer = runningLayer();
    }
    // The x of 512 is fixed here; y picks the side the tests look for. The default 50 gives a
    // bottom ribbon (tag 2), 100 a top one (tag 1). A null `on` means the fixture's layer.
    void place(float y = 50.0f, engine::Node* on = nullptr) {
        NativeAds::createTextAds(on ? on : layer, 512, y, "fonts/Dimbo.ttf", 35, kBlack, kRibbonBlue, 10);
    }
    // Null means that no ribbon was built on that layer, which is what the retry tests check for,
    // so a caller that expects one must test the result before using it.
    engine::Node* holder(engine::Node* on = nullptr) const {
        return (on ? on : layer)->getChildByName("nativeadsribbon");
    }
    // Looks on the fixture's layer alone. A ribbon placed on another layer has to be reached
    // through holder(other), as the tests with a second layer do.
    engine::MenuItemSprite* ribbon() const {
        engine::Node* h = holder();
        return h ? static_cast<engine::MenuItemSprite*>(h->getChildByName("ribbon")) : nullptr;
    }
    // The ribbon's own children after its two pictures: name, icon, title, badge.
    std::vector<engine::Node*> parts() const {
        // Goes through ribbon() without a null check, so call it once the ribbon is known to
        // exist. With the two pictures first among the children, parts()[0] is child 2 and
        // parts()[2], the title, is child 4.
        std::vector<engine::Node*> found;
        for (engine::Node* child : ribbon()->getChildren()) {
            if (child != ribbon()->getNormalImage() && child != ribbon()->getSelectedImage()) found.push_back(child);
        }
        return found;
    }
    // Counts from the present director time, while runUntil takes a time on the director's clock.
    // Use this after steps whose own length does not matter.
    void runFor(double seconds) { runUntil(director->getTotalTime() + seconds); }
    // A refresh whose request runs: the timer is past the refresh time and nothing is ready.
    void overdueRefresh() {
        // The server and its latency are set before the client starts, so that the first request
        // already meets them. The three checks at the end prove the state the retry tests rest on:
        // a request under way, nothing ready, and the timer at or past the refresh time.
        serveGoodAdvertisement();
        changeNetwork([](engine::NetworkSettings& s) { s.latency = 2.5; });
        startClient();
        NativeAds::setRefreshRate(2);
        ticks(6);
        const NativeAds::Status s = NativeAds::status();
        ASSERT_TRUE(s.onProgress);
        ASSERT_FALSE(s.adsReady);
        ASSERT_GE(s.timer, s.refreshTime);
    }

    // Set by SetUp and not owned here. Once a test replaces the scene the layer is released with
    // it, so such a test must go on with a new layer.
    engine::Layer* layer = nullptr;
};

TEST_F(TextAdsRibbonTest, TheOfflineRibbonIsBuiltAsTheTableSaysAndSlidesUpIntoPlace) {
    startClient();
    // Read before the placement, because the slide, the pulse and the icon's pop are all timed
    // from this moment.
    const double placedAt = director->getTotalTime();
    place();
    ASSERT_NE(holder(), nullptr);
    EXPECT_EQ(holder()->getLocalZOrder(), 10);
    EXPECT_EQ(holder()->getPosition(), Vec2(0, 0));
    engine::MenuItemSprite* button = ribbon();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getTag(), 2);
    // 120 below its final place: 50 - 120 = -70. The top ribbon starts 120 above its own.
    EXPECT_EQ(button->getPosition(), Vec2(512, -70));
    EXPECT_FLOAT_EQ(button->getScale(), kScale1024);
    EXPECT_EQ(button->getNormalImage()->getColor(), kRibbonBlue);
    // Each channel is 40 lower than in the ribbon's blue: 100 becomes 60 and 255 becomes 215.
    EXPECT_EQ(button->getSelectedImage()->getColor(), Color3B(60, 60, 215));
    EXPECT_EQ(NativeAds::status().ribbon, button);

    const std::vector<engine::Node*> p = parts();
    ASSERT_EQ(p.size(), 4u);
    auto* name = dynamic_cast<engine::Label*>(p[0]);
    auto* icon = dynamic_cast<engine::Sprite*>(p[1]);
    auto* title = dynamic_cast<engine::Label*>(p[2]);
    auto* badge = dynamic_cast<engine::Sprite*>(p[3]);
    ASSERT_TRUE(name && icon && title && badge);
    // The parts are placed in the picture's own coordinates, from its lower left corner. The name
    // therefore stands at (555, 77), the icon at (100, 55) and the badge at (925, 85).
    const Vec2 centre(500, 55);  // of the 1000 x 110 ribbon picture
    EXPECT_EQ(name->getString(), "Darure Zodu Duveraderi : Solvaran");
    EXPECT_FLOAT_EQ(name->getTTFConfig().fontSize, 40.0f);
    EXPECT_EQ(name->getTextColor(), engine::Color4B::WHITE);
    EXPECT_EQ(name->getOutlineColor(), engine::Color4B(0, 0, 0, 255));
    EXPECT_EQ(name->getOutlineSize(), 2);
    EXPECT_EQ(name->getPosition(), centre + Vec2(55, 22));
    EXPECT_EQ(icon->getPosition(), centre + Vec2(-400, 0));
    // The icon starts with no size and pops in after the slide; its full scale is checked at the
    // end of the test.
    EXPECT_FLOAT_EQ(icon->getScale(), 0.0f);
    EXPECT_EQ(title->getString(), "Dongeng populer masyarakat Indonesia dalam serial buku anak interaktif.");
    EXPECT_FLOAT_EQ(title->getTTFConfig().fontSize, 28.0f);
    // Anchored at the middle of its top edge, so a title of several lines grows downward from the
    // centre line and keeps clear of the name above.
    EXPECT_EQ(title->getAnchorPoint(), Vec2(0.5f, 1.0f));
    EXPECT_EQ(title->getPosition(), centre + Vec2(55, 0));
    EXPECT_EQ(badge->getPosition(), centre + Vec2(425, 30));

    // The slide takes 0.75; the extra frame lets its last step run before the position is read.
    runUntil(placedAt + 0.75 + kFrame);
    EXPECT_NEAR(button->getPositionY(), 50.0f, 0.01f);
    runUntil(placedAt + 0.75 + 0.65);
    EXPECT_NEAR(title->getScale(), 1.04f, 0.002f);  // the pulse at its top
    // The times must rise, since the clock does not go back: 0.75 for the slide, 1.40 for the top
    // of the pulse, then 1.50 and a frame for the icon.
    runUntil(placedAt + 0.75 + 0.5 + 0.25 + kFrame);
    EXPECT_FLOAT_EQ(icon->getScale(), 0.75f);  // offline at the slide-in's end
}

TEST_F(TextAdsRibbonTest, TextsOverOneHundredBytesAreDrawnSmaller) {
    // The two sides of the limit: 100 bytes still get size 28, 101 get 23. The text is made of
    // one-byte letters, so its bytes equal its characters.
    for (std::size_t bytes : {100u, 101u}) {
        NativeAds::restoreStartState();
        startClient();
        NativeAds::setOfflineData("T", std::string(bytes, 'x').c_str(), "com.example", "native_data/icon.png");
        // Each round needs its own layer. A second placement on a layer that has a ribbon changes
        // nothing, so the 101-byte round would find the title of the first.
        engine::Layer* other = engine::Layer::create();
        layer->addChild(other);
        place(50, other);
        // Child 4 is the title, after the two pictures, the name and the icon. parts() cannot be
        // used, as it reads the fixture's layer.
        auto* title = dynamic_cast<engine::Label*>(
            holder(other)->getChildByName("ribbon")->getChildren().at(4));
        ASSERT_NE(title, nullptr);
        EXPECT_FLOAT_EQ(title->getTTFConfig().fontSize, bytes > 100 ? 23.0f : 28.0f) << bytes;
    }
}

TEST_F(TextAdsRibbonTest, APlaceAtOneHundredMakesATopRibbonThatLeavesUpward) {
    startClient();
    place(100);
    engine::MenuItemSprite* button = ribbon();
    EXPECT_EQ(button->getTag(), 1);
    // 100 + 120 = 220, the mirror of the bottom ribbon's start. Removal later takes it back to
    // this same height.
    EXPECT_EQ(button->getPosition(), Vec2(512, 220));
    runFor(1.0);
    EXPECT_NEAR(button->getPositionY(), 100.0f, 0.01f);
    NativeAds::removeAds();
    runFor(0.65 + kFrame);
    EXPECT_NEAR(button->getPositionY(), 220.0f, 0.01f);
    EXPECT_EQ(button->getParent(), holder());  // it stays on its screen
}

TEST_F(TextAdsRibbonTest, ABottomRibbonLeavesDownwardByElevenHundredTwenty) {
    startClient();
    place();
    // Longer than the 0.75 slide, so the ribbon rests at 50 and the way out is measured from
    // there.
    runFor(1.0);
    NativeAds::removeAds();
    // The client forgets the ribbon at once, while the node is still sliding. The position below
    // is therefore read through the layer and not through status().
    EXPECT_EQ(NativeAds::status().ribbon, nullptr);
    runFor(0.65 + kFrame);
    // 50 - 1120 = -1070, much farther than the -70 it came in from; the top ribbon leaves by just
    // 120.
    EXPECT_NEAR(ribbon()->getPositionY(), 50.0f - 1120.0f, 0.01f);
}

TEST_F(TextAdsRibbonTest, ASecondPlacementOnTheSameLayerChangesNothing) {
    startClient();
    place();
    // Every argument except the layer differs from the first placement, so a setting that was
    // overwritten would show in the checks below.
    NativeAds::createTextAds(layer, 300, 600, "fonts/GOTHICB.ttf", 20, kRibbonBlue, kBlack, 3);
    const NativeAds::Status s = NativeAds::status();
    EXPECT_EQ(s.textAdsSettings.position, Vec2(512, 50));
    EXPECT_EQ(s.textAdsSettings.font, "fonts/Dimbo.ttf");
    EXPECT_EQ(s.textAdsSettings.zOrder, 10);
    std::size_t holders = 0;
    // Counts by name because getChildByName hands back a single node and would hide a second
    // holder. Each comparison adds 0 or 1.
    for (engine::Node* child : layer->getChildren()) holders += child->getName() == "nativeadsribbon";
    EXPECT_EQ(holders, 1u);
}

TEST_F(TextAdsRibbonTest, ThePressedPictureIsTintedFromTheRibbonColour) {
    struct Case {
        Color3B ribbon, pressed;
    };
    // In these cases a colour with a channel at 255 goes down by 40 in each channel, and the
    // others go up by 40 and stop at 255. So 230 + 40 gives 255, and (39, 250, 250) still goes up
    // because 250 is short of 255.
    const Case cases[] = {
        {{0, 0, 0}, {40, 40, 40}},          {{30, 100, 230}, {70, 140, 255}}, {{100, 100, 255}, {60, 60, 215}},
        {{255, 255, 255}, {215, 215, 215}}, {{100, 150, 200}, {140, 190, 240}}, {{39, 250, 250}, {79, 255, 255}},
    };
    for (const Case& c : cases) EXPECT_EQ(NativeAds::pressedColor(c.ribbon), c.pressed);
}

TEST_F(TextAdsRibbonTest, WhileARefreshIsOverdueTheLayerRetriesUntilTheRequestSettles) {
    overdueRefresh();
    place();
    EXPECT_EQ(holder(), nullptr);
    runUntil(4.5);  // the reply settled at 2.5, its icon is due at 5.0
    EXPECT_EQ(holder(), nullptr);
    // Having the icon at 5.0 does not build the ribbon by itself; that is left to the next retry.
    runUntil(5.05);
    EXPECT_EQ(holder(), nullptr);
    runUntil(6.05);  // the retry at 6.0 (retries each second from the placement at 0)
    ASSERT_NE(holder(), nullptr);
    // The ribbon must show the served advertisement. One built from the offline data would have
    // passed the null check above but not this one or the name.
    EXPECT_FALSE(NativeAds::status().offlineMode);
    auto* name = dynamic_cast<engine::Label*>(parts().at(0));
    EXPECT_EQ(name->getString(), "Toko Pelangi");
}

TEST_F(TextAdsRibbonTest, ARetryStillPendingWhenTheAdsAreRemovedBuildsNothing) {
    overdueRefresh();
    place();
    // Between the retries at 1.0 and 2.0, so one is waiting when the ads are removed.
    runUntil(1.5);
    NativeAds::removeAds();  // the screen closes before anything was ready
    // Well past 6.0, when the same setup without a removal builds its ribbon.
    runUntil(8.0);
    EXPECT_EQ(holder(), nullptr);
    EXPECT_EQ(NativeAds::status().ribbon, nullptr);
    EXPECT_FALSE(NativeAds::status().textAdsAllowedScene);
}

// The panel has the ribbon's retry: each second until the request settles,
// none once removeAds has run.
TEST_F(TextAdsRibbonTest, WhileARefreshIsOverdueThePanelRetriesUntilTheRequestSettles) {
    overdueRefresh();
    NativeAds::createIconAds(layer, 935, 675, 10);
    EXPECT_EQ(layer->getChildByName("nativeadsicon"), nullptr);
    runUntil(5.05);
    EXPECT_EQ(layer->getChildByName("nativeadsicon"), nullptr);
    runUntil(6.05);  // the retry at 6.0
    EXPECT_NE(layer->getChildByName("nativeadsicon"), nullptr);
    EXPECT_NE(NativeAds::status().panel, nullptr);
}

TEST_F(TextAdsRibbonTest, APanelRetryStillPendingWhenTheAdsAreRemovedBuildsNothing) {
    overdueRefresh();
    NativeAds::createIconAds(layer, 935, 675, 10);
    runUntil(1.5);
    NativeAds::removeAds();
    // Covers the retry at 6.0 that would have built the panel, so an empty layer here means the
    // removal ended the retries.
    runUntil(8.0);
    EXPECT_EQ(layer->getChildByName("nativeadsicon"), nullptr);
    EXPECT_EQ(NativeAds::status().panel, nullptr);
    EXPECT_FALSE(NativeAds::status().iconAdsAllowedScene);
}

TEST_F(TextAdsRibbonTest, RemovingAfterTheScreenIsGoneTouchesNothingThatIsFreed) {
    startClient();
    place();
    director->replaceScene(engine::Scene::create());
    frames(3);  // the old scene and its layer are released
    ASSERT_NE(NativeAds::status().ribbon, nullptr);  // still counted by the client
    // The recorded button is already freed, so this call must work without reaching it. The frames
    // after it give anything it started a chance to run.
    NativeAds::removeAds();
    frames(2);
    engine::Layer* next = runningLayer();
    place(50, next);
    EXPECT_NE(holder(next), nullptr);
}

TEST_F(TextAdsRibbonTest, RemovingWithoutARibbonOnlyClearsTheRecords) {
    startClient();
    NativeAds::createTextAds(layer, 512, 50, "fonts/Dimbo.ttf", 35, kBlack, kRibbonBlue, 10);
    NativeAds::removeAds();
    // The first call takes away the ribbon placed above. This one finds nothing on record and must
    // leave the records cleared.
    NativeAds::removeAds();
    const NativeAds::Status s = NativeAds::status();
    EXPECT_EQ(s.textAdsSettings.layer, nullptr);
    EXPECT_EQ(s.iconAdsSettings.layer, nullptr);
    EXPECT_FALSE(s.textAdsAllowedScene);
    EXPECT_FALSE(s.iconAdsAllowedScene);
}

TEST_F(TextAdsRibbonTest, ATapOnTheOfflineRibbonOpensThePromotedApp) {
    startClient();
    place();
    // The slide has to be over, or the touch at (512, 50) would miss a button that is still below
    // its place.
    runFor(1.0);
    engine::EventDispatcher* input = director->getEventDispatcher();
    input->dispatchTouch(engine::EventDispatcher::TouchPhase::Began, 0, Vec2(512, 50));
    input->dispatchTouch(engine::EventDispatcher::TouchPhase::Ended, 0, Vec2(512, 50));
    const auto calls = javaCalls("openOtherApp");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].find("args")->asArray().at(0).asString(), "com.zarvoworks.mevisolvaran");
}

// A ribbon built after the reply was read but before its icon came takes the
// impression step offline: that advertisement then sends none.
TEST_F(TextAdsRibbonTest, ARibbonBuiltBeforeTheIconCameUsesUpTheImpression) {
    serveGoodAdvertisement();
    // Each answer takes 0.5, which leaves a gap between the reply and its icon. The first ribbon
    // is placed in that gap.
    changeNetwork([](engine::NetworkSettings& s) { s.latency = 0.5; });
    startClient();
    runUntil(0.6);
    ticks(7);
    runUntil(1.2);  // the reply is read; its icon is due at 1.7
    ASSERT_TRUE(NativeAds::status().offlineMode);
    place();
    runUntil(2.0);
    ASSERT_FALSE(NativeAds::status().offlineMode);
    // The first layer keeps its offline ribbon, so the served advertisement can be seen only on a
    // new one.
    engine::Layer* next = engine::Layer::create();
    layer->addChild(next);
    place(50, next);
    EXPECT_EQ(dynamic_cast<engine::Label*>(holder(next)->getChildByName("ribbon")->getChildren().at(2))->getString(),
              "Toko Pelangi");
    runUntil(2.5);
    // The second ribbon shows the served advertisement, yet no impression is sent, because the
    // first ribbon already used that step.
    EXPECT_TRUE(transfers("http", "start", "/impression").empty());
}

TEST_F(TextAdsRibbonTest, TheIconPanelPopsInPulsesAndShrinksAway) {
    startClient();
    const double placedAt = director->getTotalTime();
    NativeAds::createIconAds(layer, 935, 675, 10);
    engine::Node* panelHolder = layer->getChildByName("nativeadsicon");
    ASSERT_NE(panelHolder, nullptr);
    auto* panel = static_cast<engine::MenuItemSprite*>(panelHolder->getChildByName("panel"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getPosition(), Vec2(935, 675));
    EXPECT_EQ(panel->getSelectedImage()->getColor(), Color3B(215, 215, 215));
    engine::Node* icon = nullptr;
    for (engine::Node* child : panel->getChildren()) {
        // Keeps the last child that is neither picture; a second extra child would silently
        // replace the first.
        if (child != panel->getNormalImage() && child != panel->getSelectedImage()) icon = child;
    }
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getLocalZOrder(), -1);
    EXPECT_EQ(icon->getPosition(), Vec2(75, 75 + 13));
    EXPECT_FLOAT_EQ(panel->getScale(), 0.0f);
    runUntil(placedAt + 0.25 + kFrame);
    EXPECT_NEAR(panel->getScale(), 1.0f, 0.002f);
    // 2.35 after the placement: 0.25 for the pop, a wait of 0.5, then 1.6 into the pulse. The axes
    // are read apart because height is squeezed to 0.85 while width is back at 1.
    runUntil(placedAt + 0.25 + 0.5 + 1.6);
    EXPECT_NEAR(panel->getScaleY(), 0.85f, 0.002f);
    EXPECT_NEAR(panel->getScaleX(), 1.0f, 0.002f);
    NativeAds::removeAds();
    EXPECT_EQ(NativeAds::status().panel, nullptr);
    runFor(0.65 + kFrame);
    // The panel can still be read after its removal: it shrinks to nothing but stays under its
    // holder.
    EXPECT_FLOAT_EQ(panel->getScale(), 0.0f);
}

}  // namespace
