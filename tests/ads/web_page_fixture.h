// The web-view pages against a loopback server that serves
// tests/fixtures/web: the brand page, this app's store page and one inside
// page. Every server base and the maker's web domain point at the server;
// the app's packs are loaded, so the main menu the pages fade to builds.
#pragma once

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ads/web_page_screen.h"
#include "core/app_config.h"
#include "engine/network/network_service.h"
#include "engine/network/web_view.h"
#include "engine/resources/sprite_frame.h"
#include "engine/resources/texture2d.h"
#include "engine/scene/sprite.h"
#include "engine/ui/menu.h"
#include "engine/ui/menu_item_sprite.h"
#include "host/test_server/loopback_server.h"
#include "navigation/navigation_fixture.h"

namespace testing_support {

class WebPageTest : public NavigationTest {
protected:
    using Stage = WebPageScreen::Stage;

    void SetUp() override {
        NavigationTest::SetUp();
        engine::NetworkService::shutdown();
        server = std::make_unique<host::LoopbackServer>(std::string(MEVI_SOURCE_DIR) + "/tests/fixtures/web");
        std::string error;
        ASSERT_TRUE(server->start(0, error)) << error;
        engine::NetworkSettings settings;
        settings.connectTimeoutMs = 5000;
        settings.totalTimeoutMs = 10000;
        engine::NetworkService::instance().setSettings(settings);
        AppConfig::reset();
        AppConfig::set("brandServer", server->baseUrl());
        AppConfig::set("webStoreServer", server->baseUrl());
        AppConfig::set("makerWebDomain", "127.0.0.1");
        loadAppPacks();
    }
    void TearDown() override {
        engine::NetworkService::shutdown();
        server.reset();
        AppConfig::reset();
        GlobalVar::language = 0;
        NavigationTest::TearDown();
    }

    std::string url(const std::string& path) const { return server->baseUrl() + path; }
    std::string storePage() const { return url("/com.zarvoworks.mevikarsolan/android"); }
    std::string brandPage() const { return url("/brand/mevi"); }

    // The page the running scene holds (null during a transition or on another screen).
    WebPageScreen* page() const { return WebPageScreen::inScene(director->getRunningScene()); }
    template <typename Page>
    WebPageScreen* open() {
        director->runWithScene(Page::scene());
        return page();
    }
    // Two frames: the web view asks about its address, then hears the outcome.
    void settle() { frames(2); }

    // Scene changes after the first one.
    static std::vector<engine::TraceEvent> handOvers() {
        std::vector<engine::TraceEvent> changes = events("scene");
        if (!changes.empty() && changes.front().str("op") == "run") changes.erase(changes.begin());
        return changes;
    }
    static std::vector<std::string> openedAddresses() {
        std::vector<std::string> urls;
        for (const auto& e : events("url")) urls.push_back(e.str("url"));
        return urls;
    }
    // Addresses the web views fetched ("back" loads included), in order.
    static std::vector<std::string> fetched() {
        std::vector<std::string> urls;
        for (const auto& e : events("webview")) {
            if (e.str("op") == "start") urls.push_back(e.str("url"));
        }
        return urls;
    }
    static std::size_t messageBoxes() { return events("messagebox").size(); }
    // Every message box so far is the load failure's, and there are `count` of them.
    static void expectFailureBoxes(std::size_t count) {
        const auto boxes = events("messagebox");
        ASSERT_EQ(boxes.size(), count);
        for (const auto& box : boxes) {
            EXPECT_EQ(box.str("title"), "Could not connect to server.\nCheck your internet connection");
            EXPECT_EQ(box.str("text"), "Connection Failed");
        }
    }
    // The one scene change since the page opened, as "SCENE TRANSITION SECONDS"
    // ("SceneMenu fade 0.25"), or how many there were instead.
    static std::string onlyHandOver() {
        const auto changes = handOvers();
        if (changes.size() != 1) return std::to_string(changes.size()) + " hand-overs";
        std::ostringstream text;
        text << changes[0].str("scene") << " " << changes[0].str("transition") << " " << changes[0].num("duration");
        return text.str();
    }

    // What a person sees of the page: the web view (or none), the loader, the buttons.
    static bool webViewShown(const WebPageScreen* p) { return p->getWebView() && p->getWebView()->isVisible(); }
    static bool loaderShown(const WebPageScreen* p) { return p->getLoader()->isVisible(); }

    // The plain picture file a sprite shows, relative to the asset folder.
    static std::string pictureFile(const engine::Sprite* sprite) {
        const engine::SpriteFrame* frame = sprite->getSpriteFrame();
        if (!frame || !frame->getTexture()) return std::string();
        const std::string path = frame->getTexture()->getPath();
        const std::string root = std::string(MEVI_GENERATED_ASSETS_DIR) + "/";
        return path.compare(0, root.size(), root) == 0 ? path.substr(root.size()) : path;
    }

    // Taps the middle of a button, through the menu.
    void tapButton(engine::MenuItemSprite* button) {
        tap(button->getParent()->convertToWorldSpace(button->getPosition()));
    }

    std::unique_ptr<host::LoopbackServer> server;
};

}  // namespace testing_support
