#include "engine/network/web_view.h"

#include "engine/base/log.h"
#include "engine/director/director.h"
#include "engine/director/scheduler.h"

namespace engine {

namespace {
constexpr const char* kTraceKind = TraceKind::kWebView;

void postToMainThread(std::function<void()> work) {
    if (Director* director = Director::peekInstance()) {
        director->getScheduler()->performFunctionInMainThread(std::move(work));
    }
}
}  // namespace

WebView* WebView::create() { return autoreleased(new WebView()); }

WebView::WebView() : link_(std::make_shared<Link>()) { link_->view = this; }

WebView::~WebView() { detach(); }

void WebView::cleanup() {
    detach();
    Node::cleanup();
}

void WebView::detach() {
    if (removed_) return;
    removed_ = true;
    link_->view = nullptr;
    if (loading_.transfer != 0) {
        if (NetworkService* service = NetworkService::peekInstance()) service->cancel(loading_.transfer);
        loading_ = Load();
    }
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
    if (loading_.transfer != 0) service.cancel(loading_.transfer);
    loading_.serial = nextSerial_++;
    loading_.url = url;
    loading_.historyIndex = historyIndex;
    NetworkService::recordStart(kTraceKind, url, {{"back", historyIndex >= 0}});
    std::shared_ptr<Link> link = link_;
    const std::uint64_t serial = loading_.serial;
    loading_.transfer = service.start(url, [link, serial, url](TransferOutcome& outcome) {
        NetworkService::recordEnd(kTraceKind, url, outcome.error, outcome.httpStatus, outcome.body.size());
        if (!outcome.succeeded()) log("WebView: \"%s\" failed: %s", url.c_str(), networkErrorName(outcome.error));
        const bool finished = outcome.succeeded();
        postToMainThread([link, serial, finished, text = std::move(outcome.body)] {
            if (link->view) link->view->loaded(serial, finished, text);
        });
    }, {}, TransferOptions{ReplyKind::WebPage, std::string()});
}

void WebView::loaded(std::uint64_t serial, bool finished, const std::string& text) {
    if (serial != loading_.serial || loading_.transfer == 0) return;  // a newer load replaced it
    const Load load = loading_;
    loading_.transfer = 0;
    RefPtr<WebView> self(this);
    if (!finished) {
        if (onDidFail_) onDidFail_(this, load.url);
        return;
    }
    if (load.historyIndex >= 0) {
        historyIndex_ = load.historyIndex;
    } else {
        history_.resize(static_cast<std::size_t>(historyIndex_ + 1));
        history_.push_back(load.url);
        historyIndex_ = static_cast<int>(history_.size()) - 1;
    }
    currentUrl_ = load.url;
    pageText_ = text;
    if (onDidFinish_) onDidFinish_(this, load.url);
}

}  // namespace engine
