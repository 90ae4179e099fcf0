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
// Threads: `layOut` runs on the layout thread (WebPageLayoutThread), off
// the main thread, and touches nothing the main thread uses unguarded: what
// a layout does outward (log lines, picture fetches) waits until its page is
// handed to the main thread and `shown()` there. Everything else of a page
// is main thread only. A page may change after it was shown (a picture
// arrives): it then calls the `changed` function it was given, on the main
// thread, and `drawing()` holds the new list.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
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

        // The run's box on the page, from its ascent to its descent.
        Rect box() const { return Rect(origin.x, origin.y - ascent, width, ascent + descent); }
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
    // On the main thread, once the page is on show: its layout's log lines
    // and picture fetches happen now, in the order the layout met them.
    virtual void shown() {}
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
    // The installed layout; null when none is (nothing to lay out).
    static std::shared_ptr<WebPageLayout> current();
    static void install(std::shared_ptr<WebPageLayout> layout);
};

// The one thread pages are laid out on, so a long layout (a hostile page
// costs tens of milliseconds, which the layout library cannot split) never
// stalls a frame. A job's hand-over runs on the main thread at the first
// frame start after its work is done (a frame-start hook), or at once when
// the main thread waits for it and it finishes within the wait.
//
// Threads: `start`, `await` and `handOver` are for the main thread; the
// work runs on the layout thread, one job after another in start order. A
// job's work and hand-over are destroyed on the main thread, after the
// hand-over ran, so what they hold is let go of there.
class WebPageLayoutThread {
public:
    struct Job;
    using JobId = std::uint64_t;

    // Real milliseconds a frame on the virtual clock waits for a layout.
    static constexpr long kWaitMs = 5000;
    // Another bound for that wait (tests shorten it); kWaitMs again to undo.
    static void setWaitLimit(std::chrono::milliseconds limit);

    // Queues `work` for the layout thread; `handOver` follows it on the main thread.
    static JobId start(std::function<void()> work, std::function<void()> handOver);
    // Starts a job as the clock wants it: on the virtual clock (the network
    // settings') the caller's frame waits for it, at most the wait limit, logged
    // with `what` when passed; on a real-time clock nothing waits.
    static void run(std::function<void()> work, std::function<void()> handOver, const std::string& what);
    // Waits until the job's work is done, at most `limit`, and hands it over
    // now; false when the work still runs (it is then handed over at a later
    // frame start). An unknown or handed-over job is true at once.
    static bool await(JobId job, std::chrono::milliseconds limit);
    // Hands over every job whose work is done (the frame-start hook).
    static void handOver();
    // Waits until no job's work is queued or running, at most `limit`; true
    // when none is (tests on a real-time clock).
    static bool awaitIdle(std::chrono::milliseconds limit);
};

class NullWebPageLayout : public WebPageLayout {
public:
    std::unique_ptr<WebPage> layOut(const Request&) override { return nullptr; }
};

}  // namespace engine
