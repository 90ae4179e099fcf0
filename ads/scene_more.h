// SceneMore: the more-apps page, the product family's brand page in a web
// view filling the screen (no header, no buttons shown).
//
// A link whose address carries the close-link scheme (a setting the brand
// page shares) closes the page, as Back does. Before the brand page has
// loaded, redirects and links load in the web view behind the loader; once
// it has loaded, every other http or https link opens in the system browser
// and the page is built afresh, loading the brand page again.
#pragma once

#include <string>

#include "ads/web_page_screen.h"

class SceneMore : public WebPageScreen {
public:
    static engine::Scene* scene();

    // The brand page: the brand-pages base followed by "/brand/mevi".
    static std::string brandPageUrl();

    int getPageLoaded() const { return pageLoaded; }

protected:
    std::string makePageUrl() override { return brandPageUrl(); }
    bool linkRule(const std::string& url) override;
    void pageFinished() override { pageLoaded = 1; }
    engine::Scene* freshScene() override { return scene(); }

private:
    SceneMore() : WebPageScreen(web_page_layout::moreApps) {}

    int pageLoaded = 0;  // 1 once the web view has finished loading a page
};
