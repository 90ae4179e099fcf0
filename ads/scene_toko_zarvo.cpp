/*
 * Builds the store address from the app's own package name and sorts the links met on that page.
 * An address inside the maker's domain is left to the web view, another web address is handed to
 * the browser, and the rest are logged and dropped.
 */
#include "ads/scene_toko_zarvo.h"

#include "core/app_config.h"
#include "core/global_var.h"
#include "engine/base/log.h"
#include "engine/ui/menu_item_sprite.h"
#include "engine/network/web_address.h"
#include "engine/network/web_view.h"

namespace {
constexpr const char* kTag = "SceneTokoZarvo";
}

engine::Scene* SceneTokoZarvo::scene() { return sceneOf(new SceneTokoZarvo()); }

std::string SceneTokoZarvo::storePageUrl(const std::string& packageId) {
    std::string segment = packageId;
    // An empty id skips the warning but gives the same address as a refused one: "com.example.app"
    // yields "/com.example.app/android" after the base, a refused id "//android".
    if (!segment.empty() && !engine::web_address::isPackageName(segment)) {
        // It goes into the address as a path segment: nothing else may ride along.
        engine::androidLog(engine::LogPriority::Warn, kTag, "package id \"%s\" is no package id; left out",
                           packageId.c_str());
        segment.clear();
    }
    return AppConfig::webStoreServer() + "/" + segment + "/android";
}

std::string SceneTokoZarvo::makePageUrl() {
    const std::string url = storePageUrl(GlobalVar::jniGetPackageName());
    // This test just logs: the address is returned either way, and linkRule decides by the same
    // domain.
    if (!engine::web_address::isInsideDomain(url, AppConfig::makerWebDomain())) {
        engine::androidLog(engine::LogPriority::Warn, kTag,
                           "store page \"%s\" lies outside the maker's web domain \"%s\": it will open in the browser",
                           url.c_str(), AppConfig::makerWebDomain().c_str());
    }
    return url;
}

bool SceneTokoZarvo::linkRule(const std::string& url) {
    // The domain test must precede the general one, which would send the maker's own http and
    // https pages to the browser too.
    if (engine::web_address::isInsideDomain(url, AppConfig::makerWebDomain())) {
        showLoading();
        return true;
    }
    if (engine::web_address::isWebAddress(url)) {
        GlobalVar::jniShowUrl(url.c_str());
    } else {
        engine::androidLog(engine::LogPriority::Warn, kTag, "link \"%s\" is no http or https address: ignored",
                           url.c_str());
    }
    return false;
}

void SceneTokoZarvo::backPressed() {
    if (!webView) return;  // close or reload under way
    if (webView->canGoBack()) {
        webView->goBack();
        return;
    }
    buttonCloseCb(buttonClose);
}
