// Feeds any bytes to the web view's page layout as a page's HTML: the
// source guard, litehtml's parse and layout, and the display list built from
// it. Nothing may crash, recurse without bound or reach undefined behaviour;
// the guard's bounds must hold, and the list must keep its promises.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/base/log.h"
#include "engine/render/web/litehtml_page_layout.h"
#include "engine/render/web/page_source_guard.h"

namespace {

void require(bool holds) {
    if (!holds) __builtin_trap();
}

bool finite(const engine::Rect& r) {
    return std::isfinite(r.origin.x) && std::isfinite(r.origin.y) && std::isfinite(r.size.width) &&
           std::isfinite(r.size.height);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::setLogEcho(false), true);
    (void)quiet;
    // Pictures are asked for and never answered.
    static web_layout::LitehtmlPageLayout layout(
        [](const std::string& address, std::function<void(std::shared_ptr<const engine::PixelImage>)>) {
            require(address.rfind("http://", 0) == 0 || address.rfind("https://", 0) == 0);
        });
    engine::WebPageLayout::Request request;
    request.html.assign(reinterpret_cast<const char*>(data), size);
    request.address = "http://fuzz.example/page/";
    request.viewWidth = 1024;
    request.viewHeight = 643;
    request.scalesToFit = size % 2 == 0;

    const web_layout::GuardedPage guarded = web_layout::guardPageSource(request.html);
    require(guarded.html.size() <= 16 * request.html.size() + 64);

    const auto page = layout.layOut(request);
    require(page != nullptr);
    page->shown();
    const engine::WebPageDrawing& drawing = page->drawing();
    require(drawing.width >= 1.0f && drawing.width <= web_layout::kMostLayoutWidth);
    require(drawing.height >= 0.0f && std::isfinite(drawing.height));
    require(drawing.links.size() <= 4 * web_layout::kMostElements);
    for (const engine::WebPageDrawing::Link& link : drawing.links) require(finite(link.rect));
    return 0;
}
