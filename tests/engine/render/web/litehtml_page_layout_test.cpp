// The litehtml page layout, headless: what a page's display list holds
// (text runs in the page's fonts, sizes and colours, links with resolved
// addresses), scaling to fit, pictures fetched and bounded, and pages that
// are broken or hostile laid out without a crash.
#include "engine/render/web/litehtml_page_layout.h"

#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <chrono>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/network/network_fixture.h"
#include "engine/network/web_page_layout.h"
#include "engine/render/web/page_source_guard.h"

namespace web_layout {
namespace {

using engine::PixelImage;
using engine::Rect;
using engine::WebPageDrawing;

// Reads in binary so the bytes arrive unchanged. A file that can't be opened gives an empty
// string, not an error, and shows up as failed expectations in the calling test.
std::string fixture(const std::string& path) {
    std::ifstream in(std::string(MEVI_SOURCE_DIR) + "/tests/fixtures/web/" + path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string repeat(const std::string& text, std::size_t times) {
    std::string out;
    for (std::size_t k = 0; k < times; ++k) out += text;
    return out;
}

// Encodes a picture of one colour, four bytes a pixel in the order red, green, blue, alpha. The
// factors are widened to size_t before they are multiplied, so the buffer size is not computed in
// int.
std::string png(int width, int height, engine::Color4B colour) {
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    for (std::size_t k = 0; k < pixels.size(); k += 4) {
        pixels[k] = colour.r;
        pixels[k + 1] = colour.g;
        pixels[k + 2] = colour.b;
        pixels[k + 3] = colour.a;
    }
    std::string bytes;
    // The writer hands its output to a callback that can't capture, so the target string travels
    // as the context pointer. Appending keeps the result right however many pieces arrive. The
    // last argument is the row length in bytes, width * 4.
    stbi_write_png_to_func(
        [](void* context, void* data, int size) {
            static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
        },
        &bytes, width, height, 4, pixels.data(), width * 4);
    return bytes;
}

// The first bytes of a PNG whose header claims the size; nothing follows.
std::string pngHeader(unsigned width, unsigned height) {
    // The length is given because the literal holds NUL bytes; without it the string would end at
    // the first one.
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    // Width first, then height, each as four bytes with the highest first: 100000 becomes 00 01 86
    // a0.
    for (unsigned v : {width, height}) {
        for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((v >> shift) & 0xff);
    }
    bytes += std::string("\x08\x06\0\0\0", 5);
    bytes += std::string(4, '\0');  // the chunk's check
    return bytes;
}

// The pointers lead into page.items, so they hold only while that drawing exists unchanged. Items
// of other kinds are skipped and the drawing order is kept.
std::vector<const WebPageDrawing::Text*> textsOf(const WebPageDrawing& page) {
    std::vector<const WebPageDrawing::Text*> texts;
    for (const auto& item : page.items) {
        if (const auto* t = std::get_if<WebPageDrawing::Text>(&item)) texts.push_back(t);
    }
    return texts;
}

// Like textsOf, this returns pointers into the drawing; call it again after a picture has arrived,
// since the page may have been laid out anew.
std::vector<const WebPageDrawing::Picture*> picturesOf(const WebPageDrawing& page) {
    std::vector<const WebPageDrawing::Picture*> pictures;
    for (const auto& item : page.items) {
        if (const auto* p = std::get_if<WebPageDrawing::Picture>(&item)) pictures.push_back(p);
    }
    return pictures;
}

// Allows half a unit of overhang on each side, so rounding in the layout doesn't fail the check:
// an outer left edge of 8.4 still contains an inner one of 8.0.
bool contains(const Rect& outer, const Rect& inner) {
    return outer.getMinX() <= inner.getMinX() + 0.5f && inner.getMaxX() <= outer.getMaxX() + 0.5f &&
           outer.getMinY() <= inner.getMinY() + 0.5f && inner.getMaxY() <= outer.getMaxY() + 0.5f;
}

// Picture requests held until the test answers them.
struct HeldFetches {
    // Addresses in the order they were requested, repeats included, so a test can check both the
    // order and the number of requests.
    std::vector<std::string> asked;
    // Keyed by address: a second request for the same address replaces the callback of the first.
    std::map<std::string, std::function<void(std::shared_ptr<const PixelImage>)>> answers;

    PictureFetch fetch() {
        // The returned function keeps a pointer to this object, which must therefore stay in place
        // for as long as a layout may fetch. The tests declare it before the layout, so it is
        // destroyed after it.
        return [this](const std::string& address, std::function<void(std::shared_ptr<const PixelImage>)> done) {
            asked.push_back(address);
            answers[address] = std::move(done);
        };
    }
};

// Requests scaling to fit unless the test turns it off afterwards, and leaves the changed callback
// unset for tests that don't count changes.
engine::WebPageLayout::Request pageAt(const std::string& html, const std::string& address, float width = 1024,
                                      float height = 768) {
    engine::WebPageLayout::Request request;
    request.html = html;
    request.address = address;
    request.viewWidth = width;
    request.viewHeight = height;
    request.scalesToFit = true;
    return request;
}

TEST(LitehtmlPageLayout, TheBrandPageHasItsHeadingAndLinksWhereTheyAreDrawn) {
    LitehtmlPageLayout layout(nullptr);
    const auto page = layout.layOut(pageAt(fixture("brand/mevi/index.html"), "http://127.0.0.1:9/brand/mevi"));
    ASSERT_TRUE(page);
    const WebPageDrawing& drawing = page->drawing();
    EXPECT_EQ(drawing.width, 1024.0f);
    const auto texts = textsOf(drawing);
    // Stops the test here when the count is wrong, because the lines below index the list.
    ASSERT_EQ(texts.size(), 3u);
    // The heading: bold, twice the default size, in black; words of a line in one run.
    EXPECT_EQ(texts[0]->text, "Mevi");
    EXPECT_EQ(texts[0]->size, 32.0f);
    EXPECT_NE(texts[0]->fontPath.find("DejaVuSans-Bold.ttf"), std::string::npos) << texts[0]->fontPath;
    EXPECT_EQ(texts[0]->colour, engine::Color4B(0, 0, 0, 255));
    EXPECT_EQ(texts[0]->origin.x, 8.0f);  // the body's margin
    EXPECT_EQ(texts[2]->text, "Darure Zodu Duveraderi : Solvaran");
    EXPECT_EQ(texts[2]->colour, engine::Color4B(0, 0, 0xee, 255));
    // The line styles are bits in one value, so the underline is tested with a mask and other bits
    // don't matter.
    EXPECT_TRUE(texts[2]->lines & WebPageDrawing::kUnderline);
    ASSERT_EQ(drawing.links.size(), 2u);
    EXPECT_EQ(drawing.links[0].address, "mevi-close://close");
    EXPECT_EQ(drawing.links[1].address,
              "https://play.google.com/store/apps/details?id=com.zarvoworks.mevisolvaran");
    // Each link's rectangle holds its text.
    for (int k = 0; k < 2; ++k) {
        // Text 0 is the heading, so link k belongs to text k + 1.
        const WebPageDrawing::Text& t = *texts[static_cast<std::size_t>(k + 1)];
        // A text's origin lies on its baseline: the box starts one ascent above it and is ascent +
        // descent high.
        EXPECT_TRUE(contains(drawing.links[static_cast<std::size_t>(k)].rect,
                             Rect(t.origin.x, t.origin.y - t.ascent, t.width, t.ascent + t.descent)))
            << t.text;
    }
}

TEST(LitehtmlPageLayout, RelativeLinksResolveAgainstThePagesAddress) {
    LitehtmlPageLayout layout(nullptr);
    struct Case {
        std::string href;
        std::string address;
    };
    // The base address ends in "android", which is no directory, so "other" replaces that last
    // segment. A leading slash replaces the whole path, two slashes keep just the scheme, and a
    // full address stays as it is, even with a scheme that isn't a web one.
    const std::vector<Case> cases = {
        {"/apps/kancil/", "http://127.0.0.1:9/apps/kancil/"},
        {"other", "http://127.0.0.1:9/com.zarvoworks.mevikarsolan/other"},
        {"//example.com/x", "http://example.com/x"},
        {"https://play.google.com/a?b=c", "https://play.google.com/a?b=c"},
        {"mevi-close://close", "mevi-close://close"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.href);
        const auto page = layout.layOut(pageAt("<a href=\"" + c.href + "\">go</a>",
                                               "http://127.0.0.1:9/com.zarvoworks.mevikarsolan/android"));
        ASSERT_EQ(page->drawing().links.size(), 1u);
        EXPECT_EQ(page->drawing().links[0].address, c.address);
    }
}

TEST(LitehtmlPageLayout, AWidePageIsLaidOutAtItsOwnWidthWhenItScalesToFit) {
    LitehtmlPageLayout layout(nullptr);
    const std::string wide = "<div style=\"width:2000px; height:10px\">wide</div>";
    auto request = pageAt(wide, "http://h/", 1000, 600);
    EXPECT_EQ(layout.layOut(request)->drawing().width, 2000.0f + 8);  // and the body's left margin
    // The same page without scaling keeps the view's width of 1000, and the wide box simply
    // overflows it.
    request.scalesToFit = false;
    EXPECT_EQ(layout.layOut(request)->drawing().width, 1000.0f);
    // A narrow page keeps the view's width.
    EXPECT_EQ(layout.layOut(pageAt("<p>narrow</p>", "http://h/", 1000, 600))->drawing().width, 1000.0f);
    // Far too wide stops at the bound.
    EXPECT_EQ(layout.layOut(pageAt("<div style=\"width:90000px\">x</div>", "http://h/"))->drawing().width,
              kMostLayoutWidth);
}

TEST(LitehtmlPageLayout, StylesGiveColoursSizesBackgroundsAndBorders) {
    LitehtmlPageLayout layout(nullptr);
    const auto page = layout.layOut(pageAt(
        "<style>body{margin:0} .box{background:#336699; border:3px solid #ff0000; width:100px; height:50px}</style>"
        "<div class=box><span style=\"color:#00ff00; font-size:20px\">hi</span></div>",
        "http://h/"));
    const WebPageDrawing& drawing = page->drawing();
    // The items are searched by kind and value, so the test doesn't depend on where the box stands
    // in the display list.
    bool filled = false, bordered = false;
    for (const auto& item : drawing.items) {
        if (const auto* f = std::get_if<WebPageDrawing::Fill>(&item)) {
            // The style's width is that of the content, so the box measures 100 + 2 * 3 = 106
            // across and 50 + 2 * 3 = 56 down. The background is expected to reach under the
            // border, hence 106 here too.
            filled = filled || (f->colour == engine::Color4B(0x33, 0x66, 0x99, 255) && f->rect.size.width == 106.0f);
        }
        if (const auto* b = std::get_if<WebPageDrawing::Border>(&item)) {
            bordered = b->widths == std::array<float, 4>{3, 3, 3, 3} &&
                       b->colours[0] == engine::Color4B(255, 0, 0, 255) && b->rect == Rect(0, 0, 106, 56);
        }
    }
    EXPECT_TRUE(filled);
    EXPECT_TRUE(bordered);
    const auto texts = textsOf(drawing);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->size, 20.0f);
    EXPECT_EQ(texts[0]->colour, engine::Color4B(0, 255, 0, 255));
}

TEST(LitehtmlPageLayout, PicturesAreFetchedByTheirResolvedWebAddressAndDrawnWhenTheyArrive) {
    HeldFetches fetches;
    LitehtmlPageLayout layout(fetches.fetch());
    int changes = 0;
    // Four kinds of source: relative, absolute, a local file and inline data. Just the first two
    // may reach the fetch function.
    auto request = pageAt(
        "<img src=\"pics/a.png\"><img src=\"http://other/b.png\" width=40 height=30>"
        "<img src=\"file:///etc/passwd\"><img src=\"data:image/png;base64,AAAA\">",
        "http://h/store/");
    request.changed = [&] { ++changes; };
    const auto page = layout.layOut(request);
    // Laid out, perhaps off the main thread: the fetches start once the page is on show.
    EXPECT_TRUE(fetches.asked.empty());
    page->shown();
    // Compares the whole list, so an extra request for the file: or data: source would fail here
    // as well as a wrong order.
    EXPECT_EQ(fetches.asked, (std::vector<std::string>{"http://h/store/pics/a.png", "http://other/b.png"}));
    // Not there yet: a has no size, b its given box, drawn empty.
    auto pictures = picturesOf(page->drawing());
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0]->address, "http://other/b.png");
    EXPECT_FALSE(pictures[0]->pixels);
    EXPECT_EQ(pictures[0]->rect.size, engine::Size(40, 30));
    auto pixels = std::make_shared<PixelImage>(30, 20);
    fetches.answers["http://h/store/pics/a.png"](pixels);
    // The picture's arrival gave its box a size, so the page was laid out again and reported one
    // change. A failed fetch alters nothing and must not report another.
    EXPECT_EQ(changes, 1);
    fetches.answers["http://other/b.png"](nullptr);  // failed: it stays an empty box
    EXPECT_EQ(changes, 1);
    // Collected again because the earlier pointers belong to the drawing before the new layout.
    pictures = picturesOf(page->drawing());
    ASSERT_GE(pictures.size(), 2u);
    EXPECT_EQ(pictures[0]->address, "http://h/store/pics/a.png");
    // Compares the shared pointers: the drawing must hold the very image that was delivered, not a
    // copy.
    EXPECT_EQ(pictures[0]->pixels, pixels);
    // With no size in the markup the box takes the picture's own, 30 by 20; the second keeps the
    // 40 by 30 it was given.
    EXPECT_EQ(pictures[0]->rect.size, engine::Size(30, 20));
    EXPECT_FALSE(pictures[1]->pixels);
    EXPECT_EQ(pictures[1]->rect.size, engine::Size(40, 30));
}

TEST(LitehtmlPageLayout, APageFetchesAtMostItsBoundOfPicturesAndAGoneNotHearsNoAnswer) {
    HeldFetches fetches;
    LitehtmlPageLayout layout(fetches.fetch());
    std::string html;
    // Three times the bound, each with its own address, so that the limit and not the merging of
    // repeats decides the count.
    for (int k = 0; k < 3 * kMostPictures; ++k) html += "<img src=\"p" + std::to_string(k) + ".png\">";
    html += "<img src=\"p0.png\">";  // asked once
    auto page = layout.layOut(pageAt(html, "http://h/"));
    page->shown();
    EXPECT_EQ(fetches.asked.size(), static_cast<std::size_t>(kMostPictures));
    // The page goes first and its answer comes afterwards. The held callback must notice that the
    // page is gone; touching it would be a use after free.
    page.reset();
    fetches.answers["http://h/p0.png"](std::make_shared<PixelImage>(2, 2));  // nothing left to touch
}

TEST(LitehtmlPageLayout, PicturesAreDecodedWithinTheirBounds) {
    struct Case {
        const char* name;
        std::string bytes;
        int width;  // 0: refused
        const char* why;
    };
    // A header of exactly the greatest side gets past the size check and fails later, as broken,
    // because no pixel data follows. That shows the limit itself is allowed, while one more is
    // refused for its size.
    const std::vector<Case> cases = {
        {"a picture", png(3, 2, engine::Color4B(1, 2, 3, 255)), 3, ""},
        {"as large as allowed", pngHeader(kMostPictureSide, 1) + "", 0, "a broken picture"},
        {"wider than allowed", pngHeader(kMostPictureSide + 1, 1), 0, "larger than allowed"},
        {"higher than allowed", pngHeader(1, 100000), 0, "larger than allowed"},
        {"too many pixels", pngHeader(kMostPictureSide, kMostPictureSide + 1), 0, "larger than allowed"},
        {"not a picture", "<html>a page</html>", 0, "not a picture"},
        {"nothing", "", 0, "no picture"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string why;
        const auto image = decodePicture(c.bytes, why);
        // A refused picture is a null image, which counts as width 0 to match the table.
        EXPECT_EQ(image ? image->width : 0, c.width);
        if (!image) {
            // Looks for a part of the reason, so the message may say more than the table does.
            EXPECT_NE(why.find(c.why), std::string::npos) << why;
        }
    }
    std::string why;
    const auto image = decodePicture(png(3, 2, engine::Color4B(1, 2, 3, 255)), why);
    ASSERT_TRUE(image);
    // The last pixel of a 3 by 2 picture, so the decoder must have read the rows to their end.
    EXPECT_EQ(image->at(2, 1), engine::Color4B(1, 2, 3, 255));
}

TEST(LitehtmlPageLayout, BrokenAndHostilePagesAreLaidOutCutShort) {
    struct Case {
        const char* name;
        std::string html;
    };
    // Most cases repeat one small fragment, often without closing it, so the depth or number of
    // elements grows far beyond that of an ordinary page. The NUL case gives its length, 12, as
    // the literal would otherwise end at its fourth byte.
    const std::vector<Case> cases = {
        {"unclosed tags", "<div><p><b><i><table><tr><td>cell<ul><li>item<a href=x>link"},
        {"100,000 nested elements", repeat("<div>", 100000) + "deep" + repeat("</div>", 100000)},
        {"100,000 nested inline elements", repeat("<span>", 100000)},
        {"100,000 nested tables", repeat("<table><tr><td>", 100000)},
        {"a page of 100,000 links", repeat("<a href=\"/l\">link</a> ", 100000)},
        {"broken CSS", "<style>p{color:;;}} {{ @media (((( { x:y } a[href=\"{color:red</style>"
                       "<p style=\"color:#zzz; width:-5px; font-size:99999px; margin:1e999px\">t</p>"},
        {"deeply nested selectors", "<style>" + repeat(":not(", 5000) + "p" + "{}</style><p>t</p>"},
        {"pictures that are not pictures", "<img src=\"/index.html\" width=99999 height=99999><img src=\"\">"},
        {"NUL bytes and broken UTF-8", std::string("<p>\0a\xff\xfe\xc3</p>", 12)},
        {"floats and positions", repeat("<div style=\"float:left;position:absolute;width:10%\">f</div>", 3000)},
        // Boxes laid out more than once, nested: the passes would multiply.
        {"1,000 nested floats", repeat("<div style=\"float:left\">f", 1000)},
        {"1,000 nested inline blocks", repeat("<div style=\"display:inline-block\">b", 1000)},
        {"1,000 nested table cells", repeat("<div style=\"display:table-cell\">c", 1000)},
        {"1,000 nested inline tables", repeat("<span style=\"display:inline-table\">t", 1000)},
        {"1,000 nested tables", repeat("<table><tr><td>t", 1000)},
    };
    HeldFetches fetches;
    // One layout serves the whole table in turn, so state left behind by one broken page could
    // show up in the next. The held fetches are never answered, which leaves pictures as they were
    // first laid out.
    LitehtmlPageLayout layout(fetches.fetch());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto page = layout.layOut(pageAt(c.html, "http://h/"));
        ASSERT_TRUE(page);
        page->shown();
        // Cutting short must still give a page, with its links and width within the fixed bounds.
        EXPECT_LE(page->drawing().links.size(), kMostElements);
        EXPECT_LE(page->drawing().width, kMostLayoutWidth);
    }
}

// Through the network services, from a loopback server: a picture drawn,
// one that is no picture drawn as its empty box, each fetch in the trace.
class NetworkPictureTest : public network_testing::NetworkTest {};

// Here the layout is built without a fetch function, so its requests go through the network
// services to the test's own server.
TEST_F(NetworkPictureTest, PicturesComeThroughTheNetworkServices) {
    serve("/pics/red.png", png(4, 4, engine::Color4B(255, 0, 0, 255)));
    // Served under a picture's name, but with content that is no picture: the transfer succeeds
    // and the decoding must refuse it.
    serve("/pics/page.png", "<html>not a picture</html>");
    LitehtmlPageLayout layout;
    int changes = 0;
    auto request = pageAt("<img src=\"pics/red.png\"><img src=\"pics/page.png\" width=8 height=8>", url("/"));
    request.changed = [&] { ++changes; };
    const auto page = layout.layOut(request);
    page->shown();
    frames(2);
    // One change for two answers: the page that isn't a picture leaves its 8 by 8 box empty and
    // reports nothing.
    EXPECT_EQ(changes, 1);
    const auto pictures = picturesOf(page->drawing());
    ASSERT_EQ(pictures.size(), 2u);
    ASSERT_TRUE(pictures[0]->pixels);
    EXPECT_EQ(pictures[0]->pixels->at(0, 0), engine::Color4B(255, 0, 0, 255));
    EXPECT_FALSE(pictures[1]->pixels);
    std::vector<std::string> trace;
    // Other events may share the channel; the picture flag picks out the fetches.
    for (const auto& e : engine::Recorder::instance().events("webview")) {
        if (e.flag("picture")) trace.push_back(e.str("op") + " " + e.str("url"));
    }
    // Both starts come before the first end, so the second picture is requested without waiting
    // for the first.
    EXPECT_EQ(trace, (std::vector<std::string>{"start " + url("/pics/red.png"), "start " + url("/pics/page.png"),
                                               "end " + url("/pics/red.png"), "end " + url("/pics/page.png")}));
}

// On a real-time clock a picture's arrival lays the page out again off the
// main thread: the new drawing comes at a frame start after that is done,
// and a page let go of meanwhile is not touched.
TEST_F(NetworkPictureTest, OnARealTimeClockAnArrivedPictureShowsAtAFrameStartAfterItsLayout) {
    changeSettings([](engine::NetworkSettings& s) { s.realTimeClock = true; });
    HeldFetches fetches;
    LitehtmlPageLayout layout(fetches.fetch());
    int changes = 0;
    auto request = pageAt("<img src=\"a.png\">", "http://h/");
    request.changed = [&] { ++changes; };
    auto page = layout.layOut(request);
    page->shown();
    auto pixels = std::make_shared<PixelImage>(30, 20);
    fetches.answers["http://h/a.png"](pixels);
    // Waits up to 20 seconds for the layout thread to finish, so the checks below can't pass
    // merely because the work is still going on.
    ASSERT_TRUE(engine::WebPageLayoutThread::awaitIdle(std::chrono::seconds(20)));
    // The new layout is done by now but not yet on show: the old drawing stays until the next
    // frame starts, so it doesn't change in the middle of a frame.
    EXPECT_TRUE(picturesOf(page->drawing()).empty());
    EXPECT_EQ(changes, 0);
    frames(1);
    EXPECT_EQ(changes, 1);
    const auto pictures = picturesOf(page->drawing());
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0]->pixels, pixels);

    // The same request makes a second page that shares the changes counter. Its fetch replaces the
    // held callback for a.png, so the next answer goes to this page.
    auto gone = layout.layOut(request);
    gone->shown();
    fetches.answers["http://h/a.png"](pixels);
    // Let go after the answer, when its new layout may be waiting, running or finished. In each
    // case the frame below must drop the result, and the counter stays at 1.
    gone.reset();
    ASSERT_TRUE(engine::WebPageLayoutThread::awaitIdle(std::chrono::seconds(20)));
    frames(1);
    EXPECT_EQ(changes, 1);
}

}  // namespace
}  // namespace web_layout
