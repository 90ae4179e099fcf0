// WebPageLayout: what turns a web view's page into something to draw.
//
// On a phone the platform's web view lays a page out and draws it; here that
// is the host's job, as drawing is. The engine only holds this narrow
// interface and a null default, which lays nothing out: the view then keeps
// the page's address and text alone, as the shipped library does. The host
// installs a real layout at start (the player) or where a test needs one.
//
// A laid-out page is a display list in page pixels (origin at the page's top
// left, y down): filled rectangles, borders, text runs, pictures and clip
// rectangles in paint order, and the page's links with their rectangles and
// resolved addresses. The view places it in its own rectangle (scaled and
// scrolled); the scene renderer draws it and the snapshot lists it, so
// neither needs to know how it was laid out.
//
// Threads: main thread only. A page may change after it was laid out (a
// picture arrives): it then calls the `changed` function it was given, on
// the main thread, and `drawing()` holds the new list.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/types.h"
#include "engine/render/pixel_image.h"

namespace engine {

struct WebPageDrawing {
    struct Fill {
        Rect rect;
        Color4B colour;
    };
    // Sides in the order top, right, bottom, left.
    struct Border {
        Rect rect;  // the border box
        std::array<float, 4> widths{};
        std::array<Color4B, 4> colours{};
    };
    struct Text {
        std::string text;      // UTF-8
        std::string fontPath;  // the font file the glyphs come from
        float size = 0.0f;     // pixels
        Color4B colour;
        Vec2 origin;           // the pen's start on the baseline
        float width = 0.0f;    // as measured
        float ascent = 0.0f;   // above the baseline
        float descent = 0.0f;  // below it
        unsigned lines = 0;    // of TextLine: drawn across the run in its colour
    };
    enum TextLine : unsigned { kUnderline = 1, kLineThrough = 2, kOverline = 4 };
    // pixels null: not (yet) fetched or not a picture; drawn as its empty box.
    struct Picture {
        std::string address;
        Rect rect;
        std::shared_ptr<const PixelImage> pixels;
    };
    // Draws between a ClipBegin and its ClipEnd stay inside the rectangle
    // (and inside any clip around it).
    struct ClipBegin {
        Rect rect;
    };
    struct ClipEnd {};
    using Item = std::variant<Fill, Border, Text, Picture, ClipBegin, ClipEnd>;

    struct Link {
        std::string address;  // resolved against the page's address
        Rect rect;
    };

    float width = 0.0f;  // the width the page was laid out at
    float height = 0.0f;
    std::vector<Item> items;
    std::vector<Link> links;
};

class WebPage {
public:
    virtual ~WebPage() = default;
    virtual const WebPageDrawing& drawing() const = 0;
};

class WebPageLayout {
public:
    struct Request {
        std::string html;
        std::string address;  // of the page: relative addresses resolve against it
        float viewWidth = 0.0f;
        float viewHeight = 0.0f;
        // Laid out at the page's own minimum width where that is wider than
        // the view; the view scales it down.
        bool scalesToFit = false;
        std::function<void()> changed;
    };

    virtual ~WebPageLayout() = default;
    // Null when this layout shows nothing.
    virtual std::unique_ptr<WebPage> layOut(const Request& request) = 0;

    // The installed layout, or the null one. Install null to go back to it.
    static WebPageLayout& installed();
    static void install(std::shared_ptr<WebPageLayout> layout);
};

class NullWebPageLayout : public WebPageLayout {
public:
    std::unique_ptr<WebPage> layOut(const Request&) override { return nullptr; }
};

}  // namespace engine
