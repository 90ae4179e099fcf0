// A web view's laid-out page drawn by the scene renderer: inside the view's
// rectangle only, scaled and scrolled as the view places it, within the
// page's own clips, pictures from their pixels and text in its colour. The
// page is a display list a stand-in layout hands back for a served page.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/network/network_service.h"
#include "engine/network/web_page_layout.h"
#include "engine/network/web_view.h"
#include "engine/resources/text_measurer.h"
#include "host/test_server/loopback_server.h"
#include "render_fixture.h"

namespace testing_support {
namespace {

using engine::Rect;
using engine::WebPageDrawing;

class StandInPage : public engine::WebPage {
public:
    explicit StandInPage(const WebPageDrawing& drawing) : drawing_(drawing) {}
    const WebPageDrawing& drawing() const override { return drawing_; }

private:
    const WebPageDrawing& drawing_;
};

class StandInLayout : public engine::WebPageLayout {
public:
    std::unique_ptr<engine::WebPage> layOut(const Request&) override { return std::make_unique<StandInPage>(page); }
    WebPageDrawing page;
};

class WebViewDrawingTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        served = assets + "served";
        std::filesystem::create_directories(served);
        std::ofstream(served + "/page") << "<p>a page</p>";
        server = std::make_unique<host::LoopbackServer>(served);
        std::string error;
        ASSERT_TRUE(server->start(0, error)) << error;
        layout = std::make_shared<StandInLayout>();
        layout->page.width = 60;
        layout->page.height = 120;
        engine::WebPageLayout::install(layout);
        // 60 x 40 with its bottom-left corner at (20, 20): pixel rows 20 to 59 from the top.
        view = engine::WebView::create();
        view->setAnchorPoint(engine::Vec2(0, 0));
        view->setPosition(20, 20);
        view->setContentSize(engine::Size(60, 40));
        view->setScalesPageToFit(true);
        scene->addChild(view);
    }
    void TearDown() override {
        engine::WebPageLayout::install(nullptr);
        engine::NetworkService::shutdown();
        server.reset();
        RenderTest::TearDown();
    }
    void show() {
        view->loadURL(server->baseUrl() + "/page");
        for (int k = 0; k < 3 && !view->getPageDrawing(); ++k) director->mainLoop(1.0 / 60.0);
        ASSERT_NE(view->getPageDrawing(), nullptr);
    }

    std::string served;
    std::unique_ptr<host::LoopbackServer> server;
    std::shared_ptr<StandInLayout> layout;
    engine::WebView* view = nullptr;
};

TEST_F(WebViewDrawingTest, ThePageIsDrawnInsideTheViewOnlyAndScrollsWithIt) {
    // Red over the whole page and beyond, green from page row 40 down.
    layout->page.items = {WebPageDrawing::Fill{Rect(-100, -100, 400, 400), kRed},
                          WebPageDrawing::Fill{Rect(0, 40, 60, 80), kGreen}};
    show();
    engine::PixelImage image = draw();
    EXPECT_PIXEL(image, 21, 21, kRed);   // the view's top-left corner
    EXPECT_PIXEL(image, 78, 58, kRed);   // its bottom-right
    EXPECT_PIXEL(image, 19, 30, kBlack);  // beside it
    EXPECT_PIXEL(image, 50, 61, kBlack);  // below it
    EXPECT_PIXEL(image, 50, 18, kBlack);  // above it
    view->setScrollOffset(30);            // page rows 30 to 69 on show
    image = draw();
    EXPECT_PIXEL(image, 50, 25, kRed);    // page row 35
    EXPECT_PIXEL(image, 50, 35, kGreen);  // page row 45
    EXPECT_PIXEL(image, 50, 61, kBlack);  // the green below stays clipped
    EXPECT_FLOAT_EQ(view->getMostScrollOffset(), 80.0f);
}

TEST_F(WebViewDrawingTest, ClipsBordersAndPicturesAreDrawnWhereThePagePutsThem) {
    auto picture = std::make_shared<engine::PixelImage>(2, 2);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 2; ++x) picture->set(x, y, x == 0 ? kBlue : kWhite);
    }
    WebPageDrawing::Border border{Rect(0, 20, 20, 10), {2, 2, 2, 2}, {kGreen, kGreen, kGreen, kGreen}};
    layout->page.items = {
        WebPageDrawing::ClipBegin{Rect(0, 0, 30, 10)},
        WebPageDrawing::Fill{Rect(0, 0, 60, 10), kRed},  // cut at page column 30
        WebPageDrawing::ClipEnd{},
        WebPageDrawing::Picture{"http://h/p.png", Rect(40, 0, 20, 20), picture},
        WebPageDrawing::Picture{"http://h/broken.png", Rect(40, 20, 20, 10), nullptr},  // its empty box
        border,
    };
    show();
    const engine::PixelImage image = draw();
    EXPECT_PIXEL(image, 25, 25, kRed);
    EXPECT_PIXEL(image, 55, 25, kBlack);
    EXPECT_PIXEL(image, 64, 30, kBlue);   // the picture's left half
    EXPECT_PIXEL(image, 75, 30, kWhite);  // its right half
    EXPECT_PIXEL(image, 70, 45, kBlack);  // the picture that failed
    EXPECT_PIXEL(image, 21, 45, kGreen);  // the border's left side
    EXPECT_PIXEL(image, 30, 41, kGreen);  // its top
    EXPECT_PIXEL(image, 30, 45, kBlack);  // inside it
}

TEST_F(WebViewDrawingTest, TextIsDrawnInItsColourOnItsBaseline) {
    WebPageDrawing::Text text;
    text.text = "HH";
    text.fontPath = engine::TextMeasurer::instance().fontPathFor("no-such-font.ttf");  // the fallback
    text.size = 20;
    text.colour = kRed;
    text.origin = engine::Vec2(2, 20);
    text.width = 30;
    text.ascent = 16;
    text.descent = 4;
    layout->page.items = {WebPageDrawing::Fill{Rect(0, 0, 60, 120), kWhite}, text};
    show();
    const engine::PixelImage image = draw();
    int red = 0;
    for (int y = 20; y < 40; ++y) {  // page rows 0 to 20: above the baseline
        for (int x = 20; x < 52; ++x) red += image.at(x, y).r > 200 && image.at(x, y).g < 80 ? 1 : 0;
    }
    EXPECT_GT(red, 40);
    for (int x = 20; x < 80; ++x) EXPECT_PIXEL(image, x, 50, kWhite);  // nothing well below it
}

}  // namespace
}  // namespace testing_support
