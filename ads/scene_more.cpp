/*
 * Keeps the brand page's web view to its first load: linkRule returns true to let the view take an
 * address and false to keep it out, and pageLoaded, set by pageFinished, tells that load from
 * later links.
 */
#include "ads/scene_more.h"

#include "core/app_config.h"
#include "core/global_var.h"
#include "engine/base/log.h"
#include "engine/network/web_address.h"
#include "engine/ui/menu_item_sprite.h"

engine::Scene* SceneMore::scene() { return sceneOf(new SceneMore()); }

std::string SceneMore::brandPageUrl() { return AppConfig::brandServer() + "/brand/mevi"; }

bool SceneMore::linkRule(const std::string& url) {
    // Tested first, because the http or https check below would drop a close link with another
    // scheme.
    if (engine::web_address::containsScheme(url, AppConfig::closeLinkScheme())) {
        buttonCloseCb(buttonClose);
        return false;
    }
    if (!engine::web_address::isWebAddress(url)) {
        engine::androidLog(engine::LogPriority::Warn, "SceneMore", "link \"%s\" is no http or https address: ignored",
                           url.c_str());
        return false;
    }
    if (pageLoaded == 1) {
        GlobalVar::jniShowUrl(url.c_str());
        pageLoaded = 0;
        // The link went to the browser: the page's own view does not fetch it too.
        rebuild();
        return false;
    }
    showLoading();
    return true;
}
