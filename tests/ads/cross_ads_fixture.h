// The cross-promotion client and its views on a fresh app: the navigation
// fixture's window, packs, writable folder and stand-in Java part, the
// network off (requests still start and show in the trace, and fail at the
// next frame) and the client started with the server "https://cross.example"
// and the package "com.example.book". Helpers count impressions and clicks
// and put units' pictures on disk.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "ads/ads_screens.h"
#include "ads/zarvo_cross_ads.h"
#include "ads/zarvo_cross_ads_dialog.h"
#include "ads/zarvo_cross_ads_interstitial.h"
#include "core/app_config.h"
#include "core/screen_directory.h"
#include "engine/network/network_service.h"
#include "navigation/navigation_fixture.h"
#include "navigation/navigation_screens.h"
#include "support/cross_ads_pictures.h"

namespace testing_support {

class CrossAdsTest : public NavigationTest {
protected:
    static constexpr const char* kServer = "https://cross.example";
    static constexpr const char* kPackage = "com.example.book";

    void SetUp() override {
        NavigationTest::SetUp();
        engine::NetworkService::shutdown();
        engine::NetworkSettings offline;
        offline.offline = true;
        engine::NetworkService::instance().setSettings(offline);
        ZarvoCrossAds::resetState();
        ZarvoCrossAdsInterstitial::_closeAdsCallback = nullptr;
        GlobalVar::language = 0;
        AppConfig::set("crossPromotionServer", kServer);
    }
    void TearDown() override {
        if (screensReplaced) {
            registerAdsScreens();
            registerNavigationScreens();
        }
        ZarvoCrossAdsInterstitial::_closeAdsCallback = nullptr;
        ZarvoCrossAds::resetState();
        engine::NetworkService::shutdown();
        AppConfig::reset();
        GlobalVar::language = 0;
        NavigationTest::TearDown();
    }

    // The client as launch starts it; the first catalogue download fails
    // (offline) at the next frame.
    void startClient() { ZarvoCrossAds::initWithPackageName(kPackage); }

    void putSidePanelPictures() { testing_support::putSidePanelPictures(writable); }
    void putExitPicture(const std::string& unit = "exit_ads_id") { putExitPromotionPicture(writable, unit); }
    void putPicture(const std::string& unit, const std::string& fixture) { putUnitPicture(writable, unit, fixture); }

    static std::string impressionOf(int id) {
        return std::string(kServer) + "/cross/v2/ads_view/" + std::to_string(id) + "/" + kPackage + "/android";
    }
    static std::string clickOf(int id) {
        return std::string(kServer) + "/cross/v2/ads_click/" + std::to_string(id) + "/" + kPackage + "/android";
    }
    // Impression requests started, in order.
    static std::vector<std::string> impressions() {
        std::vector<std::string> urls;
        for (const auto& e : events("http")) {
            if (e.str("op") == "start" && e.str("url").find("/cross/v2/ads_view/") != std::string::npos) {
                urls.push_back(e.str("url"));
            }
        }
        return urls;
    }
    // Addresses opened in the browser, in order.
    static std::vector<std::string> opened() {
        std::vector<std::string> urls;
        for (const auto& e : events("url")) urls.push_back(e.str("url"));
        return urls;
    }
    // The screen gives no scene until the test ends.
    void makeUnbuildable(const std::string& screen) {
        screensReplaced = true;
        ScreenDirectory::registerScreen(screen, [] { return static_cast<engine::Scene*>(nullptr); });
    }
    // The scene replacements so far, each as "screen transition seconds".
    static std::vector<std::string> replacements() {
        std::vector<std::string> made;
        for (const auto& e : sceneChanges("replace")) {
            std::ostringstream line;
            line << e.str("scene") << " " << e.str("transition") << " " << e.num("duration");
            made.push_back(line.str());
        }
        return made;
    }
    static std::vector<engine::TraceEvent> sceneChanges(const std::string& op) {
        std::vector<engine::TraceEvent> changes;
        for (const auto& e : events("scene")) {
            if (e.str("op") == op) changes.push_back(e);
        }
        return changes;
    }

private:
    bool screensReplaced = false;
};

}  // namespace testing_support
