/*
 * Carries a load through three main-thread steps: `fetch` starts the transfer, `loaded` takes the
 * reply, and `pageLaidOut` commits history, address, text and page together. They share
 * `loading_`, whose serial tells the current load's answer from a late one. Queued calls reach the
 * view through `link_`; `detach` clears its pointer, so a call that outlives the view finds null
 * and does nothing. The touch handlers work on the committed page: `pageToView` brings its link
 * rectangles into view space for hit tests, and drags go to `setScrollOffset`.
 */
#include "engine/network/web_view.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/director/director.h"
#include "engine/director/scheduler.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/event_listener_touch.h"
#include "engine/input/touch.h"

namespace engine {

namespace {
constexpr const char* kTraceKind = TraceKind::kWebView;
// View units a touch may move and still be a tap.
constexpr float kTapSlop = 10.0f;

// Without a director the work is dropped and never runs.
void postToMainThread(std::function<void()> work) {
    if (Director* director = Director::peekInstance()) {
        director->getScheduler()->performFunctionInMainThread(std::move(work));
    }
}
}  // namespace

WebView* WebView::create() {
    WebView* view = autoreleased(new WebView());
    view->init();
    return view;
}

bool WebView::init() {
    auto* touches = EventListenerTouchOneByOne::create();
    touches->setSwallowTouches(true);
    touches->onTouchBegan = [this](Touch* touch, Event*) { return touchBegan(touch->getLocation()); };
    touches->onTouchMoved = [this](Touch* touch, Event*) { touchMoved(touch->getLocation()); };
    touches->onTouchEnded = [this](Touch* touch, Event*) { touchEnded(touch->getLocation()); };
    touches->onTouchCancelled = [this](Touch*, Event*) { touchLink_.clear(); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, this);
    return true;
}

WebView::WebView() : link_(std::make_shared<Link>()) { link_->view = this; }

WebView::~WebView() { detach(); }

void WebView::cleanup() {
    detach();
    Node::cleanup();
}

void WebView::detach() {
    // `cleanup` and the destructor both come here; the flag turns the second pass into a no-op. It
    // is never reset, so a cleaned-up view stays unusable.
    if (removed_) return;
    removed_ = true;
    link_->view = nullptr;
    page_.reset();
    if (loading_.transfer != 0) {
        if (NetworkService* service = NetworkService::peekInstance()) service->cancel(loading_.transfer);
    }
    // A fresh Load has serial 0 while `nextSerial_` starts at 1, so no earlier answer can match
    // it.
    loading_ = Load();
}

void WebView::loadURL(const std::string& url) {
    if (removed_) {
        log("WebView: \"%s\" not loaded: the view was removed", url.c_str());
        return;
    }
    std::shared_ptr<Link> link = link_;
    postToMainThread([link, url] {
        if (link->view) link->view->askAndLoad(url);
    });
}

void WebView::tapLink(const std::string& url) {
    if (!removed_) askAndLoad(url);
}

void WebView::goBack() {
    if (removed_ || !canGoBack()) return;
    // `historyIndex_` moves only when the page is committed, so a failed back load leaves the
    // history as it was, and a second call before then fetches the same entry again.
    fetch(history_[static_cast<std::size_t>(historyIndex_ - 1)], historyIndex_ - 1);
}

void WebView::askAndLoad(const std::string& url) {
    // The callback may remove this view or replace the scene; keep it alive meanwhile.
    RefPtr<WebView> self(this);
    const bool allowed = !onShouldStart_ || onShouldStart_(this, url);
    if (removed_) return;
    if (!allowed) {
        Recorder::instance().record(kTraceKind, {{"op", "refused"}, {"url", url}});
        return;
    }
    fetch(url, -1);
}

void WebView::fetch(const std::string& url, int historyIndex) {
    NetworkService& service = NetworkService::instance();
    // This stops a transfer under way. A layout under way runs on, but the new serial makes
    // `pageLaidOut` drop its result.
    if (loading_.transfer != 0) service.cancel(loading_.transfer);
    loading_.serial = nextSerial_++;
    loading_.url = url;
    loading_.historyIndex = historyIndex;
    loading_.layingOut = false;
    NetworkService::recordStart(kTraceKind, url, {{"back", historyIndex >= 0}});
    std::shared_ptr<Link> link = link_;
    const std::uint64_t serial = loading_.serial;
    loading_.transfer = service.start(url, [link, serial, url](TransferOutcome& outcome) {
        NetworkService::recordEnd(kTraceKind, url, outcome.error, outcome.httpStatus, outcome.body.size());
        if (!outcome.succeeded()) log("WebView: \"%s\" failed: %s", url.c_str(), networkErrorName(outcome.error));
        const bool finished = outcome.succeeded();
        // The view is left alone until the queue runs on the main thread. Queuing also lets
        // `start` return first: `loaded` drops any reply that finds the transfer id still 0.
        postToMainThread([link, serial, finished, text = std::move(outcome.body)] {
            if (link->view) link->view->loaded(serial, finished, text);
        });
    }, {}, TransferOptions{ReplyKind::WebPage, std::string()});
}

void WebView::loaded(std::uint64_t serial, bool finished, const std::string& text) {
    if (serial != loading_.serial || loading_.transfer == 0) return;  // a newer load replaced it
    loading_.transfer = 0;
    if (!finished) {
        RefPtr<WebView> self(this);
        // Copied because the callback may start another load, which overwrites `loading_.url`. A
        // failure leaves the page on show, its address and the history untouched.
        const std::string address = loading_.url;
        if (onDidFail_) onDidFail_(this, address);
        return;
    }
    layOutPage(text);
}

// ------------------------------------------------------------ the laid-out page

void WebView::layOutPage(const std::string& text) {
    std::shared_ptr<WebPageLayout> layout = WebPageLayout::current();
    if (!layout) {
        // Committed without a drawing, so text, history and did-finish work the same when no
        // layout is installed.
        pageLaidOut(loading_.serial, text, nullptr);
        return;
    }
    WebPageLayout::Request request;
    request.html = text;
    request.address = loading_.url;
    request.viewWidth = getContentSize().width;
    request.viewHeight = getContentSize().height;
    request.scalesToFit = scalesPageToFit_;
    std::shared_ptr<Link> link = link_;
    // A picture arrived: the page may be taller or shorter now.
    request.changed = [link] {
        if (link->view) link->view->setScrollOffset(link->view->scroll_);
    };
    // Set before `run`, because on the virtual clock the hand-over can happen inside that call and
    // clear the flag; set afterwards, it would stay true. No member is used after `run` either, as
    // did-finish may have let go of the view.
    loading_.layingOut = true;
    // Filled on the layout thread, read on the main thread after the hand-over.
    auto laidOut = std::make_shared<std::unique_ptr<WebPage>>();
    const std::uint64_t serial = loading_.serial;
    const std::string address = loading_.url;
    WebPageLayoutThread::run(
        [layout, request = std::move(request), laidOut] { *laidOut = layout->layOut(request); },
        [link, serial, text, laidOut] {
            if (link->view) link->view->pageLaidOut(serial, text, std::move(*laidOut));
        },
        address);
}

void WebView::pageLaidOut(std::uint64_t serial, const std::string& text, std::unique_ptr<WebPage> page) {
    if (serial != loading_.serial || loading_.transfer != 0 || removed_) return;  // overtaken
    // A copy, since did-finish may start a load that replaces `loading_` while `load.url` is still
    // in use.
    const Load load = loading_;
    loading_.layingOut = false;
    RefPtr<WebView> self(this);
    if (load.historyIndex >= 0) {
        historyIndex_ = load.historyIndex;
    } else {
        // A new page cuts off the entries after the current one. With A, B, C and the view back on
        // B (index 1), loading D resizes to two and appends, giving A, B, D at index 2. On the
        // first load the index is -1, so the resize is to zero.
        history_.resize(static_cast<std::size_t>(historyIndex_ + 1));
        history_.push_back(load.url);
        historyIndex_ = static_cast<int>(history_.size()) - 1;
    }
    currentUrl_ = load.url;
    pageText_ = text;
    page_ = std::move(page);
    scroll_ = 0.0f;
    // Comes after `page_` and `scroll_` are set, so a `changed` call from here on clamps against
    // the new page.
    if (page_) page_->shown();
    if (onDidFinish_) onDidFinish_(this, load.url);
}

float WebView::getPageScale() const {
    const WebPageDrawing* drawing = getPageDrawing();
    const float width = getContentSize().width;
    // Pages are shrunk, never enlarged: a 640 wide page in a 320 wide view gives 0.5, a 200 wide
    // one gives 1. An empty view also gives 1, which keeps the scale above zero.
    if (!drawing || !scalesPageToFit_ || !(drawing->width > width) || !(width > 0.0f)) return 1.0f;
    return width / drawing->width;
}

float WebView::getMostScrollOffset() const {
    const WebPageDrawing* drawing = getPageDrawing();
    if (!drawing) return 0.0f;
    // A page 1800 high at scale 0.5 takes 900 units, so a 400 high view scrolls at most 500. A
    // page that fits gives 0.
    return std::max(0.0f, drawing->height * getPageScale() - getContentSize().height);
}

void WebView::setScrollOffset(float offset) {
    // Infinity goes to the top here; the clamp alone would send it to the page's end.
    if (!std::isfinite(offset)) offset = 0.0f;
    scroll_ = std::min(std::max(0.0f, offset), getMostScrollOffset());
}

Rect WebView::pageToView(const Rect& pageRect) const {
    const float scale = getPageScale();
    // Flips y from down to up. With view height 400, scroll 100 and scale 0.5, a rectangle at page
    // y 300, 40 high, has its top at 400 + 100 - 150 = 350 and its origin at 330.
    const float top = getContentSize().height + scroll_ - pageRect.origin.y * scale;
    return Rect(pageRect.origin.x * scale, top - pageRect.size.height * scale, pageRect.size.width * scale,
                pageRect.size.height * scale);
}

const WebPageDrawing::Link* WebView::linkAt(const Vec2& viewPoint) const {
    const WebPageDrawing* drawing = getPageDrawing();
    if (!drawing || !Rect(Vec2::ZERO, getContentSize()).containsPoint(viewPoint)) return nullptr;
    // The last drawn is on top.
    for (auto it = drawing->links.rbegin(); it != drawing->links.rend(); ++it) {
        if (pageToView(it->rect).containsPoint(viewPoint)) return &*it;
    }
    return nullptr;
}

bool WebView::isShownOnScreen() const {
    return isRunning() && isVisibleUpToTheRoot();
}

bool WebView::touchBegan(const Vec2& world) {
    if (removed_ || !page_ || !isShownOnScreen()) return false;
    const Vec2 at = convertToNodeSpace(world);
    if (!Rect(Vec2::ZERO, getContentSize()).containsPoint(at)) return false;
    const WebPageDrawing::Link* link = linkAt(at);
    touchLink_ = link ? link->address : std::string();
    touchStart_ = at;
    touchLast_ = at;
    touchScrolled_ = false;
    // Claimed even when no link lies under the finger, since the touch may become a drag.
    return true;
}

void WebView::touchMoved(const Vec2& world) {
    const Vec2 at = convertToNodeSpace(world);
    // A finger that wanders a little is still a tap; past that it drags.
    if (!touchScrolled_ && std::fabs(at.y - touchStart_.y) <= kTapSlop && std::fabs(at.x - touchStart_.x) <= kTapSlop) {
        return;
    }
    touchScrolled_ = true;
    // The page follows the finger: a drag upwards shows what lies below.
    setScrollOffset(scroll_ + (at.y - touchLast_.y));
    // Not updated while within the slop, so the first drag step makes up the whole distance: from
    // y 100, a move to 108 does nothing, and one to 115 then scrolls by 15.
    touchLast_ = at;
}

void WebView::touchEnded(const Vec2& world) {
    // The release point counts as a last move, so a finger lifted far from its start is a drag
    // even if no move was reported before.
    touchMoved(world);
    const std::string began = std::move(touchLink_);
    touchLink_.clear();
    if (touchScrolled_ || began.empty() || removed_ || !isShownOnScreen()) return;
    const WebPageDrawing::Link* link = linkAt(convertToNodeSpace(world));
    // Compared by address, so a link split over several rectangles can be pressed on one and
    // released on another. `began` is a local string and stays valid if the tap replaces the page.
    if (link && link->address == began) tapLink(began);
}

}  // namespace engine
