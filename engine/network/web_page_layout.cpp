#include "engine/network/web_page_layout.h"

namespace engine {

namespace {
std::shared_ptr<WebPageLayout>& installedLayout() {
    static std::shared_ptr<WebPageLayout> layout;
    return layout;
}
}  // namespace

WebPageLayout& WebPageLayout::installed() {
    static NullWebPageLayout none;
    const std::shared_ptr<WebPageLayout>& layout = installedLayout();
    return layout ? *layout : none;
}

void WebPageLayout::install(std::shared_ptr<WebPageLayout> layout) { installedLayout() = std::move(layout); }

}  // namespace engine
