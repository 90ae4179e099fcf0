// The web-store page: layout, loading, the maker's-domain link rule, Back
// through the web view's history, reload, and a close that happens once.
#include "ads/scene_toko_zarvo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "engine/scene/scene.h"
#include "host/java_standin/java_part_standin.h"
#include "web_page_fixture.h"

namespace testing_support {
namespace {

namespace layout = web_page_layout;
using engine::Vec2;

// store has the base type WebPageScreen, so the tests reach the page through the shared getters
// and callbacks, while openStore picks the concrete class.
class SceneTokoZarvoTest : public WebPageTest {
protected:
    WebPageScreen* openStore() {
        store = open<SceneTokoZarvo>();
        return store;
    }
    WebPageScreen* store = nullptr;
};

TEST_F(SceneTokoZarvoTest, BuildsItsLayoutOnEveryWindow) {
    // Language 1 expects the EN_ header picture and 0 the ID_ one, so the 2340 by 1080 window is
    // the one that checks the EN_ picture.
    const struct {
        float width, height;
        int language;
    } windows[] = {{1024, 768, 0}, {2340, 1080, 1}, {1280, 1024, 0}};
    for (const auto& w : windows) {
        SCOPED_TRACE(std::to_string(w.width) + "x" + std::to_string(w.height));
        TearDown();
        SetUp();
        useWindow(w.width, w.height);
        // The language is set before the page opens, since the header picture is checked right
        // after the build, with no frame run in between.
        GlobalVar::language = w.language;
        openStore();
        ASSERT_NE(store, nullptr);
        // rs.x shifts the layout: once for centred parts, twice for the right-hand button, not at
        // all for the left one. With rs.x at 100, the loader is expected at x 612, reload at 1180
        // and close still at 44.
        const Vec2 rs = GlobalVar::relativeSize;
        const engine::Size visible = director->getVisibleSize();

        EXPECT_EQ(store->getPageUrl(), storePage());
        EXPECT_EQ(director->getRunningScene()->getChildByTag(1), nullptr);  // put in untagged
        EXPECT_EQ(director->getRunningScene()->getScreenName(), "SceneTokoZarvo");
        EXPECT_EQ(analyticsScreens(), std::vector<std::string>{"SceneTokoZarvo"});

        engine::Sprite* header = store->getHeader();
        EXPECT_TRUE(header->isVisible());
        EXPECT_EQ(header->getPosition(), Vec2(512 + rs.x, 698));
        EXPECT_EQ(header->getLocalZOrder(), 4);
        EXPECT_EQ(pictureFile(header), w.language == 1 ? "internal/ZarvoStore/EN_HeaderStore.png"
                                                       : "internal/ZarvoStore/ID_HeaderStore.png");

        engine::Sprite* loader = store->getLoader();
        EXPECT_TRUE(loader->isVisible());
        EXPECT_EQ(loader->getPosition(), Vec2(512 + rs.x, 324));
        EXPECT_EQ(loader->getColor(), engine::Color3B(121, 38, 0));
        EXPECT_FLOAT_EQ(loader->getScale(), 0.75f);
        EXPECT_EQ(loader->getLocalZOrder(), 10);
        EXPECT_EQ(pictureFile(loader), "internal/Loader.png");

        EXPECT_TRUE(store->getButtonMenu()->isVisible());
        EXPECT_TRUE(store->getButtonMenu()->isEnabled());
        EXPECT_EQ(store->getButtonMenu()->getLocalZOrder(), 5);
        EXPECT_EQ(store->getButtonClose()->getPosition(), Vec2(44, 726));
        EXPECT_EQ(store->getButtonReload()->getPosition(), Vec2(980 + 2 * rs.x, 726));
        EXPECT_TRUE(store->getButtonClose()->isEnabled());
        EXPECT_TRUE(store->getButtonReload()->isEnabled());

        engine::WebView* view = store->getWebView();
        ASSERT_NE(view, nullptr);
        EXPECT_FALSE(view->isVisible());
        EXPECT_TRUE(view->getScalesPageToFit());
        // A height of 643 centred at 321.5 runs from 0 to 643, since 321.5 is half of it. The
        // width follows the visible size.
        EXPECT_EQ(view->getContentSize(), engine::Size(visible.width, 643));
        EXPECT_EQ(view->getPosition(), Vec2(512 + rs.x, 321.5f));
        // 643 high from the bottom edge: the header above stays free.
        EXPECT_FLOAT_EQ(view->getBoundingBox().getMinY(), 0.0f);
        EXPECT_FLOAT_EQ(view->getBoundingBox().getMaxY(), 643.0f);
    }
}

TEST_F(SceneTokoZarvoTest, LoaderSpinsAndButtonsPulseForGood) {
    openStore();
    frames(1);  // the first frame of a scene runs no time
    const double start = now();
    // The loader turns 30 degrees every 0.075 s, so after 0.3 s four steps make 120.
    runUntil(start + 0.075 * 4);
    EXPECT_FLOAT_EQ(store->getLoader()->getRotation(), 120.0f);
    // 1 s to 1.0 (where they start), 1 s to 0.8, and again.
    const double oneFrameOfPulse = 0.2 / 60 + 1e-4;
    // The pulse moves 0.2 in one second, or about 0.0033 per frame at 60 frames a second. The
    // tolerance of one such frame allows for the turning point falling between two frames.
    for (const auto& at : {std::make_pair(1.0, 1.0f), {2.0, 0.8f}, {3.0, 1.0f}, {4.0, 0.8f}}) {
        runUntil(start + at.first);
        for (auto* button : {store->getButtonClose(), store->getButtonReload()}) {
            EXPECT_NEAR(button->getScale(), at.second, oneFrameOfPulse) << at.first;
        }
    }
    // 4.0 / 0.075 is 53.33, which rounds to 53 whole steps and 1590 degrees. A smooth turn would
    // give 1600, and the angle is not folded back at 360.
    EXPECT_FLOAT_EQ(store->getLoader()->getRotation(), 30.0f * static_cast<float>(std::lround(4.0 / 0.075)));
}

TEST_F(SceneTokoZarvoTest, TheStorePageLoadsBehindTheLoader) {
    openStore();
    // The load needs two frames: after the first the page is still loading with the view hidden,
    // and the second swaps loader and view.
    frames(1);
    EXPECT_EQ(store->getStage(), Stage::Loading);
    EXPECT_FALSE(webViewShown(store));
    frames(1);
    EXPECT_EQ(store->getStage(), Stage::Shown);
    EXPECT_TRUE(webViewShown(store));
    EXPECT_FALSE(loaderShown(store));
    EXPECT_EQ(store->getWebView()->getCurrentURL(), storePage());
    EXPECT_NE(store->getWebView()->getPageText().find("Toko Zarvo"), std::string::npos);
    EXPECT_TRUE(openedAddresses().empty());
}

TEST_F(SceneTokoZarvoTest, InsideLinksStayAndOutsideLinksGoToTheBrowser) {
    openStore();
    settle();
    engine::WebView* view = store->getWebView();

    // Elsewhere: the browser, and the page stays as it was, without the loader.
    const std::string outside = "https://play.google.com/store/apps/developer?id=Zarvoworks";
    view->tapLink(outside);
    EXPECT_EQ(openedAddresses(), std::vector<std::string>{outside});
    EXPECT_TRUE(webViewShown(store));
    EXPECT_FALSE(loaderShown(store));
    EXPECT_FALSE(view->isLoading());

    // The domain only in the query is elsewhere too.
    const std::string lookAlike = "https://evil.example/?x=127.0.0.1";
    // The host is a foreign one; the server's own address stands only after the question mark. A
    // plain search of the whole link would wrongly keep it inside.
    view->tapLink(lookAlike);
    EXPECT_EQ(openedAddresses(), (std::vector<std::string>{outside, lookAlike}));

    // Other schemes are neither loaded nor opened.
    view->tapLink("javascript:alert(1)");
    // This link has the server's host but not a web scheme, so a matching host alone is not enough
    // to load it.
    view->tapLink("intent://127.0.0.1/#Intent;end");
    EXPECT_EQ(openedAddresses().size(), 2u);
    EXPECT_FALSE(view->isLoading());

    // Inside: the loader until the page has loaded.
    const std::string inside = url("/apps/kancil/");
    view->tapLink(inside);
    // The switch to the loader happens in tapLink itself, before a frame runs.
    EXPECT_EQ(store->getStage(), Stage::Loading);
    EXPECT_TRUE(loaderShown(store));
    EXPECT_FALSE(webViewShown(store));
    frames(1);
    EXPECT_EQ(store->getStage(), Stage::Shown);
    EXPECT_TRUE(webViewShown(store));
    EXPECT_FALSE(loaderShown(store));
    EXPECT_EQ(view->getCurrentURL(), inside);
    EXPECT_EQ(fetched(), (std::vector<std::string>{storePage(), inside}));
    EXPECT_EQ(openedAddresses().size(), 2u);
}

TEST_F(SceneTokoZarvoTest, BackGoesBackInTheHistoryThenCloses) {
    openStore();
    settle();
    store->getWebView()->tapLink(url("/apps/kancil/"));
    frames(1);

    // The history holds two pages, so the first Back steps to the store page, with no touch sound
    // and no hand-over. The second finds nothing to go back to and closes.
    back();
    frames(1);
    EXPECT_EQ(page(), store);  // still open
    EXPECT_EQ(store->getWebView()->getCurrentURL(), storePage());
    EXPECT_TRUE(handOvers().empty());
    EXPECT_TRUE(effectTimes("sfx/touch").empty());

    back();
    EXPECT_EQ(store->getStage(), Stage::Closing);
    EXPECT_EQ(store->getWebView(), nullptr);  // removed at once, before the fade
    EXPECT_FALSE(store->getButtonMenu()->isEnabled());
    EXPECT_EQ(effectTimes("sfx/touch").size(), 1u);
    frames(1);
    EXPECT_EQ(onlyHandOver(), "SceneMenu fade 0.25");
}

TEST_F(SceneTokoZarvoTest, OnceClosingNothingReacts) {
    openStore();
    settle();
    engine::MenuItemSprite* reload = store->getButtonReload();
    engine::MenuItemSprite* close = store->getButtonClose();
    tapButton(close);
    ASSERT_EQ(store->getStage(), Stage::Closing);
    tapButton(close);
    tapButton(reload);
    back();
    // The direct calls go past the menu, which is disabled while closing, so the callbacks have to
    // hold back by themselves.
    store->buttonReloadCb(reload);  // even called straight
    store->buttonCloseCb(close);
    EXPECT_EQ(effectTimes("sfx/touch").size(), 1u);
    frames(1);
    EXPECT_EQ(onlyHandOver(), "SceneMenu fade 0.25");
}

TEST_F(SceneTokoZarvoTest, AFailedLoadShowsTheMessageBoxAndReloadTriesAgain) {
    server->setFault("/com.zarvoworks.mevikarsolan/android", host::LoopbackServer::Fault::NotFound);
    openStore();
    settle();
    EXPECT_EQ(store->getStage(), Stage::Failed);
    EXPECT_TRUE(loaderShown(store));
    EXPECT_FALSE(webViewShown(store));
    expectFailureBoxes(1);

    // The fault is lifted before the reload, so the second request succeeds and the box count
    // stays at 1 to the end.
    server->clearFaults();
    WebPageScreen* failed = store;
    tapButton(store->getButtonReload());
    EXPECT_EQ(failed->getStage(), Stage::Reloading);
    EXPECT_EQ(failed->getWebView(), nullptr);  // the old view goes before the new page builds
    EXPECT_EQ(effectTimes("sfx/touch").size(), 1u);
    // A second tap, Back or close while the fresh page is on its way does nothing.
    failed->buttonReloadCb(nullptr);
    back();
    failed->buttonCloseCb(nullptr);
    EXPECT_EQ(effectTimes("sfx/touch").size(), 1u);
    frames(1);
    EXPECT_EQ(onlyHandOver(), "SceneTokoZarvo none 0");

    WebPageScreen* fresh = page();
    ASSERT_NE(fresh, nullptr);
    // failed is compared as a pointer only; after the hand-over its members are no longer read.
    ASSERT_NE(fresh, failed);
    EXPECT_EQ(fresh->getStage(), Stage::Loading);
    settle();
    EXPECT_EQ(fresh->getStage(), Stage::Shown);
    EXPECT_EQ(fetched(), (std::vector<std::string>{storePage(), storePage()}));
    EXPECT_EQ(messageBoxes(), 1u);
}

TEST_F(SceneTokoZarvoTest, ReloadWhileLoadingBuildsAFreshPage) {
    openStore();
    frames(1);  // asked, not loaded yet
    // Unlike the reload after a failure, this one interrupts a load still under way. The fresh
    // page is then the one followed to Shown.
    tapButton(store->getButtonReload());
    frames(1);
    WebPageScreen* fresh = page();
    ASSERT_NE(fresh, store);
    settle();
    EXPECT_EQ(fresh->getStage(), Stage::Shown);
    EXPECT_EQ(fresh->getWebView()->getCurrentURL(), storePage());
}

TEST_F(SceneTokoZarvoTest, AfterAFailedLinkBackShowsThePageBefore) {
    openStore();
    settle();
    store->getWebView()->tapLink(url("/apps/kancil/"));
    frames(1);
    // This address fails without a fault being set. The history stays at the store page and the
    // first link, so one Back lands on the store page rather than on the first link.
    store->getWebView()->tapLink(url("/apps/nothing-here/"));
    frames(1);
    EXPECT_EQ(store->getStage(), Stage::Failed);
    EXPECT_EQ(messageBoxes(), 1u);
    EXPECT_FALSE(webViewShown(store));
    back();  // the failed page joined no history: back to the store page
    frames(1);
    EXPECT_EQ(store->getStage(), Stage::Shown);
    EXPECT_TRUE(webViewShown(store));
    EXPECT_FALSE(loaderShown(store));
    EXPECT_EQ(store->getWebView()->getCurrentURL(), storePage());
    back();  // no history left
    EXPECT_EQ(store->getStage(), Stage::Closing);
}

TEST_F(SceneTokoZarvoTest, ThePackageIdIsOnePathSegmentOrNothing) {
    // An id is used only if it can be one path segment; otherwise it becomes empty, and joining a
    // slash, nothing and /android gives //android. A slash or question mark in the id would
    // otherwise change the shape of the address.
    const struct {
        const char* id;
        const char* path;
    } cases[] = {
        {"com.zarvoworks.mevikarsolan", "/com.zarvoworks.mevikarsolan/android"},
        {"", "//android"},  // the device wrapper's method is missing
        {"../../admin", "//android"},
        {"com.zarvoworks/x?y=1#z", "//android"},
        {"com.zarvoworks@evil.example", "//android"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SceneTokoZarvo::storePageUrl(c.id), server->baseUrl() + c.path) << c.id;
    }
    // The same rule through the page itself: the name is emptied before opening, as the page
    // address is read straight after.
    host::JavaPartStandin::setPackageName("");
    openStore();
    EXPECT_EQ(store->getPageUrl(), url("//android"));
}

TEST_F(SceneTokoZarvoTest, AStoreBaseThatIsNoWebAddressFailsAtOnce) {
    AppConfig::set("webStoreServer", "file:///sdcard");
    openStore();
    // No frame has run yet: the address is refused at opening, and the empty fetch list after
    // settling shows that the server was not asked.
    EXPECT_EQ(store->getStage(), Stage::Failed);
    expectFailureBoxes(1);
    settle();
    EXPECT_TRUE(fetched().empty());
    back();  // still leaves
    frames(1);
    EXPECT_EQ(onlyHandOver(), "SceneMenu fade 0.25");
}

}  // namespace
}  // namespace testing_support
