// The web view: should-start first, then did-finish or did-fail, all on the
// main thread at frame starts; its own history; nothing after removal.
#include "engine/network/web_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "network_fixture.h"

namespace network_testing {
namespace {

using engine::WebView;

// Each test starts with a hidden view already in a running scene, since callbacks come only as the
// director runs frames. The bound callbacks write into one log in the order they come, and take()
// hands that log over and empties it, so every check covers just what happened since the last one.
class WebViewTest : public NetworkTest {
protected:
    void SetUp() override {
        NetworkTest::SetUp();
        serve("/brand/mevi", "<html>brand</html>");
        serve("/store/a", "<html>a</html>");
        serve("/store/b", "<html>b</html>");
        engine::Scene* scene = engine::Scene::create();
        layer = engine::Layer::create();
        scene->addChild(layer);
        director->runWithScene(scene);
        view = WebView::create();
        view->setContentSize(engine::Size(1024, 643));
        view->setScalesPageToFit(true);
        // Loading does not depend on being on show: the view stays hidden and the tests still
        // expect its callbacks.
        view->setVisible(false);
        layer->addChild(view);
    }
    // Binds the callbacks, noting "ask URL", "finish URL" and "fail URL";
    // should-start answers `allow`.
    void bind(bool allow = true) {
        // Binding again replaces the earlier callbacks, so a test may call bind once per case and
        // still hear each event once. The answer is captured by value because the parameter is
        // gone by the time a frame asks.
        view->setOnShouldStartLoading([this, allow](WebView* sender, const std::string& address) {
            note(sender, "ask " + address);
            return allow;
        });
        view->setOnDidFinishLoading(
            [this](WebView* sender, const std::string& address) { note(sender, "finish " + address); });
        view->setOnDidFailLoading(
            [this](WebView* sender, const std::string& address) { note(sender, "fail " + address); });
    }
    void note(WebView* sender, const std::string& what) {
        // The sender is compared with the member, so a test that makes its own view must store it
        // in `view` before any frame runs.
        EXPECT_EQ(sender, view);
        EXPECT_EQ(std::this_thread::get_id(), mainThread) << what;
        heard.push_back(what);
    }
    std::vector<std::string> take() { return std::exchange(heard, {}); }

    engine::Layer* layer = nullptr;
    WebView* view = nullptr;
    std::vector<std::string> heard;
};

TEST_F(WebViewTest, ALoadAsksAtTheNextFrameAndFinishesAtTheOneAfter) {
    const std::string brand = url("/brand/mevi");
    view->loadURL(brand);
    bind();  // bound after the load, as the pages do
    // loadURL only queues the load. Were should-start asked inside it, the question would have
    // come before anything was bound and the next check would miss it.
    EXPECT_TRUE(take().empty());
    frames(1);
    EXPECT_EQ(take(), (std::vector<std::string>{"ask " + brand}));
    EXPECT_TRUE(view->isLoading());
    frames(1);
    EXPECT_EQ(take(), (std::vector<std::string>{"finish " + brand}));
    EXPECT_EQ(view->getCurrentURL(), brand);
    EXPECT_EQ(view->getPageText(), "<html>brand</html>");
    EXPECT_FALSE(view->isLoading());
    EXPECT_FALSE(view->canGoBack());
}

// The cases share one view, each starting from where the last one left it. Two frames cover a
// whole load, one for the question and one for the outcome.
TEST_F(WebViewTest, LoadOutcomes) {
    struct Case {
        std::string address;
        bool allow;
        std::vector<std::string> heard;  // after "ask ADDRESS"
        // A missing page still costs one request, while a refused connection, a scheme that is not
        // fetched and a load turned down by should-start cost none.
        std::size_t requests;            // reaching the server
    };
    const std::vector<Case> cases = {
        {url("/store/a"), true, {"finish " + url("/store/a")}, 1},
        {url("/nothing-here"), true, {"fail " + url("/nothing-here")}, 1},
        {server->refusingUrl() + "/brand/mevi", true, {"fail " + server->refusingUrl() + "/brand/mevi"}, 0},
        {"mevi-close://close", true, {"fail mevi-close://close"}, 0},
        {url("/store/b"), false, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        bind(c.allow);
        // The server counts over its whole life, so only the difference belongs to this case.
        const std::size_t before = server->requestCount();
        view->loadURL(c.address);
        frames(2);
        std::vector<std::string> expected = {"ask " + c.address};
        expected.insert(expected.end(), c.heard.begin(), c.heard.end());
        EXPECT_EQ(take(), expected);
        EXPECT_EQ(server->requestCount() - before, c.requests);
        const auto events = engine::Recorder::instance().events("webview");
        ASSERT_FALSE(events.empty());
        // A failed load ends with "end" just like a finished one; "refused" is recorded only when
        // should-start says no.
        EXPECT_EQ(events.back().str("op"), c.allow ? "end" : "refused");
    }
}

TEST_F(WebViewTest, BackGoesThroughItsOwnHistory) {
    bind();
    view->loadURL(url("/store/a"));
    frames(2);
    view->tapLink(url("/nothing-here"));  // asked at once; a failed page joins no history
    frames(1);
    // One frame is enough after tapLink, where loadURL needs two, because the question has already
    // been asked.
    view->tapLink(url("/store/b"));
    frames(1);
    EXPECT_EQ(take(), (std::vector<std::string>{"ask " + url("/store/a"), "finish " + url("/store/a"),
                                                "ask " + url("/nothing-here"), "fail " + url("/nothing-here"),
                                                "ask " + url("/store/b"), "finish " + url("/store/b")}));
    // Pages a and b finished and the one between them failed, so a single step back from b lands
    // on a, and nothing is left behind it.
    ASSERT_TRUE(view->canGoBack());
    view->goBack();
    frames(1);
    EXPECT_EQ(take(), (std::vector<std::string>{"finish " + url("/store/a")}));  // no should-start for back
    EXPECT_EQ(view->getCurrentURL(), url("/store/a"));
    EXPECT_FALSE(view->canGoBack());
    // With no history left, going back must start nothing; two frames would bring out a load begun
    // by mistake.
    view->goBack();
    frames(2);
    EXPECT_TRUE(take().empty());
}

TEST_F(WebViewTest, ANewerLoadReplacesOneUnderWay) {
    bind();
    view->loadURL(url("/store/a"));
    frames(1);  // asked; the fetch of a runs
    view->tapLink(url("/store/b"));
    // The second frame gives a late outcome of the dropped page a time to show up.
    frames(2);
    EXPECT_EQ(take(), (std::vector<std::string>{"ask " + url("/store/a"), "ask " + url("/store/b"),
                                                "finish " + url("/store/b")}));
}

TEST_F(WebViewTest, NoCallbackComesAfterRemoval) {
    struct Case {
        const char* name;
        int framesBeforeRemoval;  // 0: before it asked, 1: while its page is fetched
    };
    for (const Case c : {Case{"before asking", 0}, Case{"while fetching", 1}}) {
        SCOPED_TRACE(c.name);
        view = WebView::create();
        layer->addChild(view);
        bind();
        view->loadURL(url("/brand/mevi"));
        frames(c.framesBeforeRemoval);
        // Drops the question asked before removal, leaving only what comes afterwards to be
        // checked.
        take();
        view->removeFromParentAndCleanup(true);  // released with the frame's pool
        frames(3);
        EXPECT_TRUE(take().empty());
        // Removal also cancels the fetch itself; silencing the callbacks alone would leave a
        // transfer pending here.
        EXPECT_EQ(network().pendingTransfers(), 0u);
    }
}

}  // namespace
}  // namespace network_testing
