// LitehtmlPageLayout: the web view's page layout on the host, with litehtml.
//
// A page is parsed (after page_source_guard has bounded it), laid out at the
// view's width (with scaling to fit: at the page's own
// minimum width where that is wider, up to kMostLayoutWidth) and drawn into
// the view's display list. Text is measured with FreeType through the
// engine's TextMeasurer, in DejaVu faces (sans, serif, mono; bold where the
// page asks for it) with the same fallback as labels, so a layout is the same
// on every machine and needs no window.
//
// Pictures (<img> and CSS backgrounds) are fetched with the page's address
// resolving relative ones; only http and https addresses are fetched, at
// most kMostPictures a page, each refused before decoding when a side passes
// kMostPictureSide. Until one arrives, and when it fails, it is drawn as its
// empty box; an arrival lays the page out again and tells the view.
// `layOut` may run on any one thread at a time: its log lines and picture
// fetches wait for the page's `shown()`, on the main thread.
// Style sheets of other files are not fetched; scripts do not run.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/network/web_page_layout.h"

namespace web_layout {

constexpr int kMostPictureSide = 4096;
constexpr int kMostPictures = 64;
constexpr float kMostLayoutWidth = 4096.0f;

// The pixels of a picture file's bytes; null (with why) when they are not a
// picture, or one larger than the bounds, which is refused from its header.
std::shared_ptr<const engine::PixelImage> decodePicture(const std::string& bytes, std::string& why);

// Fetches a picture for a page. `done` runs later on the main thread (never
// inside the call), with the pixels or null when the picture failed.
using PictureFetch =
    std::function<void(const std::string& address, std::function<void(std::shared_ptr<const engine::PixelImage>)> done)>;

// Through the engine's network services, decoded off the main thread.
PictureFetch networkPictureFetch();

class LitehtmlPageLayout : public engine::WebPageLayout {
public:
    LitehtmlPageLayout();
    explicit LitehtmlPageLayout(PictureFetch fetch);

    std::unique_ptr<engine::WebPage> layOut(const Request& request) override;

private:
    PictureFetch fetch_;
};

}  // namespace web_layout
