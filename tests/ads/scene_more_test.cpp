// The more-apps page: the brand page filling the screen, its close link,
// links after the page has loaded going to the browser, and Back.
#include "ads/scene_more.h"

#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "web_page_fixture.h"

namespace testing_support {
namespace {

using engine::Vec2;

// openMore fills more and expectClosedOnceToTheMenu reads it, so a test has to open the page
// before it checks a close.
class SceneMoreTest : public WebPageTest {
protected:
    SceneMore* openMore() {
        more = dynamic_cast<SceneMore*>(open<SceneMore>());
        return more;
    }
    // Call this right after the closing action, before any frame runs. The stage, the removed web
    // view and the single touch sound must be there at once; the hand-over is read only after the
    // one frame run here.
    void expectClosedOnceToTheMenu() {
        EXPECT_EQ(more->getStage(), Stage::Closing);
        EXPECT_EQ(more->getWebView(), nullptr);
        EXPECT_EQ(effectTimes("sfx/touch").size(), 1u);
        frames(1);
        EXPECT_EQ(onlyHandOver(), "SceneMenu fade 0.25");
    }
    SceneMore* more = nullptr;
};

TEST_F(SceneMoreTest, TheBrandPageFillsTheScreenWithoutHeaderOrButtons) {
    for (const engine::Size window : {engine::Size(1024, 768), engine::Size(1280, 1024), engine::Size(2340, 1080)}) {
        SCOPED_TRACE(std::to_string(window.width));
        // The framework has already run SetUp, so each round first tears that state down and
        // builds a new one. The last round is left for the framework's own TearDown.
        TearDown();
        SetUp();
        // The window is set before the page opens, so the page is built for it. Both centres below
        // are halves of the visible size the director then reports, not of window.
        useWindow(window.width, window.height);
        openMore();
        ASSERT_NE(more, nullptr);
        const engine::Size visible = director->getVisibleSize();

        EXPECT_EQ(more->getPageUrl(), brandPage());
        EXPECT_EQ(director->getRunningScene()->getChildByTag(1), nullptr);
        EXPECT_EQ(director->getRunningScene()->getScreenName(), "SceneMore");
        EXPECT_EQ(analyticsScreens(), std::vector<std::string>{"SceneMore"});

        EXPECT_FALSE(more->getHeader()->isVisible());
        EXPECT_EQ(pictureFile(more->getHeader()), "internal/MoreApps/ID_HeaderMore.png");
        EXPECT_FALSE(more->getButtonMenu()->isVisible());
        EXPECT_TRUE(more->getButtonMenu()->isEnabled());  // still the close guard
        EXPECT_FALSE(more->getButtonClose()->isEnabled());
        EXPECT_FALSE(more->getButtonReload()->isEnabled());

        EXPECT_EQ(more->getLoader()->getPosition(), Vec2(visible.width / 2, visible.height / 2));
        EXPECT_EQ(more->getLoader()->getColor(), engine::Color3B(255, 102, 0));
        EXPECT_TRUE(loaderShown(more));

        engine::WebView* view = more->getWebView();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->getPosition(), Vec2(visible.width / 2, visible.height / 2));
        EXPECT_EQ(view->getContentSize(), visible);
        EXPECT_TRUE(view->getScalesPageToFit());
        EXPECT_FALSE(view->isVisible());
        EXPECT_EQ(more->getPageLoaded(), 0);
    }
}

TEST_F(SceneMoreTest, TapsWhereTheButtonsWouldBeDoNothing) {
    openMore();
    settle();
    // The store page has its close button at (44, 726). The page is already shown here, so a live
    // button at either point would leave a touch sound or a hand-over.
    tap(Vec2(44, 726));
    tap(more->getButtonReload()->getPosition());
    frames(1);
    EXPECT_TRUE(handOvers().empty());
    EXPECT_TRUE(effectTimes("sfx/touch").empty());
    EXPECT_EQ(page(), more);
}

TEST_F(SceneMoreTest, LoadsThenShowsTheBrandPage) {
    openMore();
    settle();
    EXPECT_EQ(more->getStage(), Stage::Shown);
    EXPECT_EQ(more->getPageLoaded(), 1);
    EXPECT_TRUE(webViewShown(more));
    EXPECT_FALSE(loaderShown(more));
    EXPECT_NE(more->getWebView()->getPageText().find("mevi-close://close"), std::string::npos);
}

TEST_F(SceneMoreTest, TheCloseLinkClosesBeforeAndAfterTheLoad) {
    // One frame leaves the page loading, two leave it shown. The third link is a web address with
    // the scheme in its query, in capitals: the scheme counts there too and in either case, so
    // this closes the page instead of going to the browser.
    const struct {
        const char* name;
        int framesFirst;
        std::string link;
    } cases[] = {
        {"after the load", 2, "mevi-close://close"},
        {"before the load", 1, "mevi-close://close"},
        {"anywhere, any case", 2, "https://127.0.0.1/out?then=MEVI-CLOSE://now"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        openMore();
        frames(c.framesFirst);
        more->getWebView()->tapLink(c.link);
        expectClosedOnceToTheMenu();
        EXPECT_TRUE(openedAddresses().empty());
    }
}

TEST_F(SceneMoreTest, TheCloseLinkSchemeIsASetting) {
    AppConfig::set("closeLinkScheme", "zarvo-done://");
    openMore();
    settle();
    more->getWebView()->tapLink("zarvo-done://x");
    expectClosedOnceToTheMenu();
}

TEST_F(SceneMoreTest, BackClosesAtOnceEvenWhileLoadingAndOnlyOnce) {
    openMore();
    frames(1);  // still loading
    back();
    back();
    // Called straight with no sender, the callback has to cope with null and with a page already
    // closing. That makes three requests for one sound and one hand-over.
    more->buttonCloseCb(nullptr);
    expectClosedOnceToTheMenu();
    settle();
    EXPECT_TRUE(events("messagebox").empty());  // the abandoned load says nothing
}

TEST_F(SceneMoreTest, ALinkBeforeTheFirstLoadStaysBehindTheLoader) {
    openMore();
    frames(1);
    const std::string redirect = url("/apps/kancil/");
    // After the load, a tapped web address would go to the browser. Before it, the view follows
    // the link itself, and one more frame shows the new address.
    more->getWebView()->tapLink(redirect);
    EXPECT_EQ(more->getStage(), Stage::Loading);
    EXPECT_TRUE(loaderShown(more));
    EXPECT_FALSE(webViewShown(more));
    frames(1);
    EXPECT_EQ(more->getStage(), Stage::Shown);
    EXPECT_EQ(more->getWebView()->getCurrentURL(), redirect);
    EXPECT_TRUE(openedAddresses().empty());
}

TEST_F(SceneMoreTest, ALinkAfterTheLoadOpensInTheBrowserAndRebuildsThePage) {
    openMore();
    settle();
    const std::string app = "https://play.google.com/store/apps/details?id=com.zarvoworks.mevisolvaran";
    engine::WebView* old = more->getWebView();
    old->tapLink(app);
    // All of this happens within tapLink: the address goes out, the loaded value drops to 0 and
    // the view is removed. old is not used after this.
    EXPECT_EQ(openedAddresses(), std::vector<std::string>{app});
    EXPECT_EQ(more->getPageLoaded(), 0);
    EXPECT_EQ(more->getWebView(), nullptr);
    frames(1);
    EXPECT_EQ(onlyHandOver(), "SceneMore none 0");
    SceneMore* fresh = dynamic_cast<SceneMore*>(page());
    ASSERT_NE(fresh, nullptr);
    ASSERT_NE(fresh, more);
    EXPECT_TRUE(loaderShown(fresh));
    settle();
    EXPECT_EQ(fresh->getStage(), Stage::Shown);
    // The brand page twice; the outside link never in a web view of the app.
    EXPECT_EQ(fetched(), (std::vector<std::string>{brandPage(), brandPage()}));
}

TEST_F(SceneMoreTest, OnlyWebAddressesGoToTheBrowser) {
    openMore();
    settle();
    for (const char* link : {"javascript:alert(1)", "intent://x#Intent;end", "market://details?id=x"}) {
        // The view is fetched anew each round: a link sent to the browser would have removed it,
        // leaving nullptr for the next round.
        more->getWebView()->tapLink(link);
    }
    frames(1);
    EXPECT_TRUE(openedAddresses().empty());
    EXPECT_TRUE(handOvers().empty());
    EXPECT_EQ(more->getStage(), Stage::Shown);
    EXPECT_EQ(more->getPageLoaded(), 1);
}

TEST_F(SceneMoreTest, AFailedLoadShowsTheMessageBoxAndBackStillCloses) {
    server->setFault("/brand/mevi", host::LoopbackServer::Fault::NotFound);
    openMore();
    settle();
    EXPECT_EQ(more->getStage(), Stage::Failed);
    EXPECT_TRUE(loaderShown(more));
    EXPECT_FALSE(webViewShown(more));
    expectFailureBoxes(1);
    // One more second gives a retry time to show up; the single request must stay the only one.
    runFor(1.0);
    EXPECT_EQ(fetched().size(), 1u);  // not loaded again by itself
    back();
    expectClosedOnceToTheMenu();
}

}  // namespace
}  // namespace testing_support
