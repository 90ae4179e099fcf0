// SceneTokoZarvo: the web-store page, the maker's store page for this app's
// package in a web view below a header, with a close and a reload button.
//
// Links whose host is the maker's web domain (or a subdomain of it) load in
// the web view behind the loader; every other http or https link opens in
// the system browser and the page stays as it is. Back goes back in the web
// view's history and closes the page only when there is none. Reload builds
// the page anew.
#pragma once

#include <string>

#include "ads/web_page_screen.h"

class SceneTokoZarvo : public WebPageScreen {
public:
    static engine::Scene* scene();

    // The web-store base followed by "/PACKAGE/android". A package id that is
    // no Android package id is logged and left out, as a missing one is.
    static std::string storePageUrl(const std::string& packageId);

protected:
    std::string makePageUrl() override;
    bool linkRule(const std::string& url) override;
    void backPressed() override;
    engine::Scene* freshScene() override { return scene(); }

private:
    SceneTokoZarvo() : WebPageScreen(web_page_layout::webStore) {}
};
