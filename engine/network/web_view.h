// WebView: a page from the network shown in a rectangle of the screen.
//
// It is a node: position, content size, visibility (show and hide) and
// removal work as for any node. It keeps the address and text of the page on
// show and, when a page layout is installed (web_page_layout.h), the page
// laid out at its width: what the renderer draws inside the view's
// rectangle, clipped to it. With pages scaled to fit, a page laid out wider
// than the view is scaled down to its width.
//
// Touches on a laid-out page: a touch that begins and ends on the same link
// follows it, as `tapLink` does, unless the finger dragged (moved more than a
// few units) on the way; a drag scrolls a page taller than the view, clamped
// to the page. Without a laid-out page the view takes no touches.
//
// Loading an address first asks the should-start callback, with the view and
// the address; false stops the load, true (or no callback) fetches the page
// through the network services, then did-finish (a whole 2xx answer) or
// did-fail (anything else) comes with the view and the address. A newer load
// replaces one still under way, whose outcome is then dropped. `loadURL`
// asks at the next frame, so callbacks bound right after it still hear it.
// `goBack` shows the previous page of this view's own history again,
// without asking should-start.
//
// A finished page is laid out on the layout thread (WebPageLayoutThread),
// and the view goes on showing what it showed until the layout is handed
// over at a frame start: the page, its address and text and did-finish come
// together then. On the virtual clock that frame waits for the layout (at
// most WebPageLayoutThread::kWaitMs, logged when passed), so a run shows a
// page at the same frame every time; on a real-time clock (NetworkSettings)
// no frame waits.
// A layout overtaken by a newer load, or whose view was removed, is dropped.
//
// Threads: main thread only. Every callback is delivered on the main
// thread, through the engine's queue, at a frame start, never inside the
// call that caused it (but for `tapLink`, which asks at once, as a tap in a
// real page is answered). Once the view is removed with clean-up, or
// destroyed, no callback comes and nothing more is loaded.
//
// Trace: "webview" events {"op":"start","url","back"} when a fetch starts,
// {"op":"end","url","outcome","status","bytes"} when it ends, and
// {"op":"refused","url"} when should-start says no; a layout that fetches a
// page's pictures records theirs with "picture": true.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/network/network_service.h"
#include "engine/network/web_page_layout.h"
#include "engine/scene/node.h"

namespace engine {

class WebView : public Node {
public:
    using ShouldStartLoading = std::function<bool(WebView* sender, const std::string& url)>;
    using LoadCallback = std::function<void(WebView* sender, const std::string& url)>;

    static WebView* create();

    void setOnShouldStartLoading(ShouldStartLoading callback) { onShouldStart_ = std::move(callback); }
    void setOnDidFinishLoading(LoadCallback callback) { onDidFinish_ = std::move(callback); }
    void setOnDidFailLoading(LoadCallback callback) { onDidFail_ = std::move(callback); }

    void setScalesPageToFit(bool scales) { scalesPageToFit_ = scales; }
    bool getScalesPageToFit() const { return scalesPageToFit_; }

    void loadURL(const std::string& url);
    bool canGoBack() const { return historyIndex_ > 0; }
    void goBack();

    // The page on show: empty before the first finished load.
    const std::string& getCurrentURL() const { return currentUrl_; }
    const std::string& getPageText() const { return pageText_; }
    // From the fetch's start until its page is on show (or it failed).
    bool isLoading() const { return loading_.transfer != 0 || loading_.layingOut; }

    // A tap on a link to `url` in the page on show (a drawn link's tap, and
    // the player's link step). Asks should-start at once and, when allowed,
    // loads the address.
    void tapLink(const std::string& url);

    // --- the laid-out page ------------------------------------------------------
    // Null without an installed layout, or before the first finished load.
    const WebPageDrawing* getPageDrawing() const { return page_ ? &page_->drawing() : nullptr; }
    // View units per page pixel.
    float getPageScale() const;
    // How far the page is scrolled up, in view units: 0 at its top.
    float getScrollOffset() const { return scroll_; }
    float getMostScrollOffset() const;
    // Clamped to the page.
    void setScrollOffset(float offset);
    // A page rectangle in the view's own space (origin bottom left, y up).
    Rect pageToView(const Rect& pageRect) const;
    // The link drawn at a point of the view's own space, or null.
    const WebPageDrawing::Link* linkAt(const Vec2& viewPoint) const;

    bool init() override;

    void cleanup() override;
    ~WebView() override;

protected:
    WebView();

private:
    // What callbacks posted from the worker look at; only the main thread
    // reads or writes it.
    struct Link {
        WebView* view = nullptr;
    };
    struct Load {
        NetworkService::TransferId transfer = 0;
        std::uint64_t serial = 0;
        std::string url;
        int historyIndex = -1;  // the entry a back load returns to; -1 for a new page
        bool layingOut = false;  // fetched; its layout is not yet handed over
    };

    void askAndLoad(const std::string& url);
    void fetch(const std::string& url, int historyIndex);
    void loaded(std::uint64_t serial, bool finished, const std::string& text);
    void detach();
    void layOutPage(const std::string& text);
    void pageLaidOut(std::uint64_t serial, const std::string& text, std::unique_ptr<WebPage> page);
    bool isShownOnScreen() const;
    bool touchBegan(const Vec2& world);
    void touchMoved(const Vec2& world);
    void touchEnded(const Vec2& world);

    ShouldStartLoading onShouldStart_;
    LoadCallback onDidFinish_;
    LoadCallback onDidFail_;
    bool scalesPageToFit_ = false;
    std::shared_ptr<Link> link_;
    Load loading_;
    std::uint64_t nextSerial_ = 1;
    std::vector<std::string> history_;
    int historyIndex_ = -1;
    std::string currentUrl_;
    std::string pageText_;
    bool removed_ = false;
    std::unique_ptr<WebPage> page_;
    float scroll_ = 0.0f;
    // The touch under way: the link it began on, where it began and was
    // last, and whether it has dragged (then it follows no link).
    std::string touchLink_;
    Vec2 touchStart_;
    Vec2 touchLast_;
    bool touchScrolled_ = false;
};

}  // namespace engine
