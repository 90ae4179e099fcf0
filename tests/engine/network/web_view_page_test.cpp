// The web view with a page layout installed: the page laid out when it is on
// show, placed (scaled to fit, scrolled) in the view's rectangle, its links
// followed by a tap where they are drawn, and a drag that scrolls it. The
// layout here is a stand-in that hands back the display list a test gives.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/director/director.h"
#include "engine/input/event_dispatcher.h"
#include "engine/network/web_page_layout.h"
#include "engine/network/web_view.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "network_fixture.h"

namespace network_testing {
namespace {

using engine::Rect;
using engine::Vec2;
using engine::WebPageDrawing;
using engine::WebPageLayout;
using engine::WebView;
using Phase = engine::EventDispatcher::TouchPhase;

class StandInPage : public engine::WebPage {
public:
    explicit StandInPage(WebPageDrawing drawing) : drawing_(std::move(drawing)) {}
    const WebPageDrawing& drawing() const override { return drawing_; }

private:
    WebPageDrawing drawing_;
};

class StandInLayout : public WebPageLayout {
public:
    std::unique_ptr<engine::WebPage> layOut(const Request& request) override {
        requests.push_back(request);
        return std::make_unique<StandInPage>(page);
    }
    WebPageDrawing page;
    std::vector<Request> requests;
};

// A layout that takes as long as the test wants: each one waits until the
// test releases them. Its pages are as high as 100 times their number.
class HeldLayout : public WebPageLayout {
public:
    std::unique_ptr<engine::WebPage> layOut(const Request& request) override {
        std::unique_lock<std::mutex> lock(mutex_);
        addresses_.push_back(request.address);
        changed_.notify_all();
        changed_.wait(lock, [&] { return released_; });
        WebPageDrawing drawing;
        drawing.width = 1000;
        drawing.height = 100.0f * static_cast<float>(addresses_.size());
        return std::make_unique<StandInPage>(drawing);
    }
    std::size_t started() {
        std::lock_guard<std::mutex> lock(mutex_);
        return addresses_.size();
    }
    void release() {
        std::lock_guard<std::mutex> lock(mutex_);
        released_ = true;
        changed_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::string> addresses_;
    bool released_ = false;
};

class WebViewPageTest : public NetworkTest {
protected:
    void SetUp() override {
        NetworkTest::SetUp();
        serve("/store", "<html>store</html>");
        serve("/inside", "<html>inside</html>");
        layout = std::make_shared<StandInLayout>();
        // A page of 2000 x 3000 pixels with two links near its top and one far down.
        layout->page.width = 2000;
        layout->page.height = 3000;
        layout->page.links = {{url("/inside"), Rect(0, 0, 400, 100)},
                              {"https://example.com/", Rect(1000, 0, 400, 100)},
                              {url("/far"), Rect(0, 2800, 400, 100)}};
        WebPageLayout::install(layout);
        engine::Scene* scene = engine::Scene::create();
        auto* layer = engine::Layer::create();
        scene->addChild(layer);
        director->runWithScene(scene);
        // 1000 x 600 with its bottom-left corner at (10, 20) of the world.
        view = WebView::create();
        view->setAnchorPoint(Vec2(0, 0));
        view->setPosition(10, 20);
        view->setContentSize(engine::Size(1000, 600));
        view->setScalesPageToFit(true);
        view->setOnShouldStartLoading([this](WebView*, const std::string& address) {
            asked.push_back(address);
            return true;
        });
        layer->addChild(view);
        view->loadURL(url("/store"));
        frames(2);
        asked.clear();
    }
    void TearDown() override {
        if (held) held->release();  // a test that failed leaves no layout waiting
        engine::WebPageLayoutThread::setWaitLimit(std::chrono::milliseconds(engine::WebPageLayoutThread::kWaitMs));
        WebPageLayout::install(nullptr);
        NetworkTest::TearDown();
    }

    void touch(Phase phase, float x, float y) {
        director->getEventDispatcher()->dispatchTouch(phase, 0, Vec2(x, y));
    }
    void tap(float x, float y) {
        touch(Phase::Began, x, y);
        touch(Phase::Ended, x, y);
    }
    // A world point over a page point, as laid out now.
    Vec2 over(float pageX, float pageY) const {
        const Rect r = view->pageToView(Rect(pageX, pageY, 0, 0));
        return view->convertToWorldSpace(r.origin);
    }

    // Frames as a real-time host runs them, until `done` or 20 seconds.
    bool framesUntil(const std::function<bool()>& done) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && std::chrono::steady_clock::now() < giveUp) {
            frames(1);
            std::this_thread::yield();
        }
        return done();
    }
    // A held layout (on a real-time clock unless asked), with did-finish noting the page height on show.
    void holdLayouts(bool realTimeClock = true) {
        held = std::make_shared<HeldLayout>();
        WebPageLayout::install(held);
        changeSettings([realTimeClock](engine::NetworkSettings& s) { s.realTimeClock = realTimeClock; });
        view->setOnDidFinishLoading([this](WebView* sender, const std::string& address) {
            finished.push_back(address + " " + std::to_string(static_cast<int>(sender->getPageDrawing()->height)));
        });
    }

    std::shared_ptr<StandInLayout> layout;
    std::shared_ptr<HeldLayout> held;
    WebView* view = nullptr;
    std::vector<std::string> finished;
    std::vector<std::string> asked;
};

TEST_F(WebViewPageTest, AFinishedPageIsLaidOutAtTheViewsSizeAndScaledDownToItsWidth) {
    ASSERT_EQ(layout->requests.size(), 1u);
    const WebPageLayout::Request& request = layout->requests[0];
    EXPECT_EQ(request.html, "<html>store</html>");
    EXPECT_EQ(request.address, url("/store"));
    EXPECT_EQ(request.viewWidth, 1000.0f);
    EXPECT_EQ(request.viewHeight, 600.0f);
    EXPECT_TRUE(request.scalesToFit);
    ASSERT_NE(view->getPageDrawing(), nullptr);
    // Laid out 2000 wide: half a view unit a page pixel, the page's top at the view's.
    EXPECT_FLOAT_EQ(view->getPageScale(), 0.5f);
    EXPECT_EQ(view->pageToView(Rect(0, 0, 400, 100)), Rect(0, 550, 200, 50));
    EXPECT_FLOAT_EQ(view->getMostScrollOffset(), 3000 * 0.5f - 600);
}

TEST_F(WebViewPageTest, WithoutScalingThePageKeepsItsPixels) {
    view->setScalesPageToFit(false);
    EXPECT_FLOAT_EQ(view->getPageScale(), 1.0f);
    EXPECT_EQ(view->pageToView(Rect(0, 0, 400, 100)), Rect(0, 500, 400, 100));
}

TEST_F(WebViewPageTest, ATapOnADrawnLinkAsksShouldStartWithItsAddressAndLoadsIt) {
    const Vec2 inside = over(200, 50);
    tap(inside.x, inside.y);
    EXPECT_EQ(asked, std::vector<std::string>{url("/inside")});
    frames(1);
    EXPECT_EQ(view->getCurrentURL(), url("/inside"));
    EXPECT_EQ(layout->requests.size(), 2u);
    const Vec2 outside = over(1200, 50);
    tap(outside.x, outside.y);
    EXPECT_EQ(asked.back(), "https://example.com/");
}

TEST_F(WebViewPageTest, TouchesThatAreNoTapOnOneLinkFollowNothing) {
    const Vec2 inside = over(200, 50), outside = over(1200, 50), between = over(700, 50);
    struct Case {
        const char* name;
        std::vector<std::pair<Phase, Vec2>> touches;
    };
    const std::vector<Case> cases = {
        {"between the links", {{Phase::Began, between}, {Phase::Ended, between}}},
        {"began on one, ended on another", {{Phase::Began, inside}, {Phase::Ended, outside}}},
        {"began beside, ended on one", {{Phase::Began, between}, {Phase::Ended, inside}}},
        {"a drag that scrolled and came back", {{Phase::Began, inside}, {Phase::Moved, inside + Vec2(0, 30)},
                                                {Phase::Moved, inside}, {Phase::Ended, inside}}},
        {"a sideways drag", {{Phase::Began, inside}, {Phase::Moved, inside + Vec2(40, 0)}, {Phase::Ended, inside}}},
        {"outside the view", {{Phase::Began, Vec2(5, 5)}, {Phase::Ended, Vec2(5, 5)}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        view->setScrollOffset(0);
        for (const auto& t : c.touches) touch(t.first, t.second.x, t.second.y);
        EXPECT_TRUE(asked.empty());
    }
}

TEST_F(WebViewPageTest, AFingerThatWandersALittleStillTaps) {
    const Vec2 inside = over(200, 50);
    touch(Phase::Began, inside.x, inside.y);
    touch(Phase::Moved, inside.x + 4, inside.y - 6);
    touch(Phase::Ended, inside.x + 3, inside.y - 5);
    EXPECT_EQ(view->getScrollOffset(), 0.0f);
    EXPECT_EQ(asked, std::vector<std::string>{url("/inside")});
}

TEST_F(WebViewPageTest, ADragScrollsThePageClampedToIt) {
    touch(Phase::Began, 500, 100);
    touch(Phase::Moved, 500, 300);  // the finger goes up: what lies below comes into view
    EXPECT_FLOAT_EQ(view->getScrollOffset(), 200.0f);
    touch(Phase::Moved, 500, 250);
    EXPECT_FLOAT_EQ(view->getScrollOffset(), 150.0f);
    touch(Phase::Moved, 500, -5000);
    EXPECT_FLOAT_EQ(view->getScrollOffset(), 0.0f);
    touch(Phase::Moved, 500, 5000);
    EXPECT_FLOAT_EQ(view->getScrollOffset(), view->getMostScrollOffset());
    touch(Phase::Ended, 500, 5000);
    // Scrolled to the end, the far link lies where a tap finds it.
    const Vec2 far = over(200, 2850);
    EXPECT_GT(far.y, 20.0f);
    tap(far.x, far.y);
    EXPECT_EQ(asked, std::vector<std::string>{url("/far")});
}

TEST_F(WebViewPageTest, AHiddenViewOrOneWithoutALaidOutPageTakesNoTouches) {
    view->setVisible(false);
    const Vec2 inside = over(200, 50);
    tap(inside.x, inside.y);
    EXPECT_TRUE(asked.empty());
    view->setVisible(true);
    WebPageLayout::install(nullptr);
    view->tapLink(url("/store"));  // laid out again by the null layout: nothing
    frames(1);
    EXPECT_EQ(view->getPageDrawing(), nullptr);
    asked.clear();
    tap(inside.x, inside.y);
    EXPECT_TRUE(asked.empty());
}

TEST_F(WebViewPageTest, OnTheVirtualClockThePageComesWithTheFramesOutcomeAndDidFinish) {
    view->setOnDidFinishLoading([this](WebView* sender, const std::string& address) {
        finished.push_back(address + " " + std::to_string(static_cast<int>(sender->getPageDrawing()->height)));
    });
    layout->page.height = 700;
    view->tapLink(url("/inside"));
    frames(1);
    EXPECT_EQ(finished, std::vector<std::string>{url("/inside") + " 700"});
    EXPECT_FALSE(view->isLoading());
}

TEST_F(WebViewPageTest, OnARealTimeClockFramesRunWhileAPageIsLaidOutAndItComesAtAFrameStart) {
    holdLayouts();
    view->tapLink(url("/inside"));
    ASSERT_TRUE(framesUntil([&] { return held->started() == 1; }));
    frames(5);
    // Meanwhile the view shows what it showed, still loading.
    EXPECT_EQ(view->getCurrentURL(), url("/store"));
    EXPECT_EQ(view->getPageDrawing()->height, 3000.0f);
    EXPECT_TRUE(view->isLoading());
    EXPECT_TRUE(finished.empty());
    held->release();
    ASSERT_TRUE(engine::WebPageLayoutThread::awaitIdle(std::chrono::seconds(20)));
    EXPECT_TRUE(finished.empty());  // not before a frame starts
    frames(1);
    EXPECT_EQ(finished, std::vector<std::string>{url("/inside") + " 100"});
    EXPECT_EQ(view->getCurrentURL(), url("/inside"));
    EXPECT_EQ(view->getScrollOffset(), 0.0f);
    EXPECT_FALSE(view->isLoading());
}

TEST_F(WebViewPageTest, OnTheVirtualClockAFrameWaitsForALayoutOnlyWithinItsBound) {
    holdLayouts(false);
    engine::WebPageLayoutThread::setWaitLimit(std::chrono::milliseconds(50));
    view->tapLink(url("/inside"));
    frames(1);
    EXPECT_TRUE(finished.empty());
    EXPECT_TRUE(view->isLoading());
    bool logged = false;
    for (const auto& e : engine::Recorder::instance().events("log")) {
        logged = logged || e.str("text").find("the layout of \"" + url("/inside") + "\" still runs after 50 ms") !=
                               std::string::npos;
    }
    EXPECT_TRUE(logged);
    held->release();
    ASSERT_TRUE(engine::WebPageLayoutThread::awaitIdle(std::chrono::seconds(20)));
    frames(1);
    EXPECT_EQ(finished, std::vector<std::string>{url("/inside") + " 100"});
}

TEST_F(WebViewPageTest, ALayoutOvertakenByANewerLoadIsDropped) {
    holdLayouts();
    view->tapLink(url("/inside"));
    ASSERT_TRUE(framesUntil([&] { return held->started() == 1; }));
    view->tapLink(url("/store"));
    frames(1);
    held->release();
    ASSERT_TRUE(framesUntil([&] { return !finished.empty(); }));
    ASSERT_TRUE(engine::WebPageLayoutThread::awaitIdle(std::chrono::seconds(20)));
    frames(1);
    // Only the newer page comes (the second layout's); /inside never was on show.
    EXPECT_EQ(finished, std::vector<std::string>{url("/store") + " 200"});
    EXPECT_EQ(view->getCurrentURL(), url("/store"));
    EXPECT_EQ(view->getPageDrawing()->height, 200.0f);
}

TEST_F(WebViewPageTest, AViewRemovedDuringItsLayoutHearsNothingOfIt) {
    holdLayouts();
    view->tapLink(url("/inside"));
    ASSERT_TRUE(framesUntil([&] { return held->started() == 1; }));
    view->removeFromParentAndCleanup(true);  // and freed once the frame's pool drains
    view = nullptr;
    frames(1);
    held->release();
    ASSERT_TRUE(engine::WebPageLayoutThread::awaitIdle(std::chrono::seconds(20)));
    frames(2);
    EXPECT_TRUE(finished.empty());
}

}  // namespace
}  // namespace network_testing
