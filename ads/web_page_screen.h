// WebPageScreen: the skeleton of the two web-view pages, the more-apps page
// (SceneMore) and the web-store page (SceneTokoZarvo).
//
// A white background, a spinning loader, a button menu with a close and a
// reload button, and a web view that stays hidden until a page has loaded;
// a load that fails shows the loader again and the "Connection Failed"
// message box. What goes where is the page's layout table
// (web_page_layout.h); what a link does, what Back does and what a finished
// load adds are the page's own.
//
// The rule that matters: the page leaves once, and nothing touches the web
// view after it has gone. The close sequence disables the button menu (its
// enabled state is the guard), removes the web view at once and fades to
// the main menu; reload removes the web view before it builds the fresh
// page. Both clear the pointer, so later input (buttons, Back, links) finds
// no web view and does nothing until the page is replaced.
//
// The page registers only a keyboard listener (the menu takes its own
// touches) and is put into its scene without a tag.
#pragma once

#include <string>

#include "ads/web_page_layout.h"
#include "engine/scene/layer.h"

namespace engine {
class Event;
class Menu;
class MenuItemSprite;
class Ref;
class Scene;
class Sprite;
class WebView;
enum class KeyCode : int;
}  // namespace engine

class WebPageScreen : public engine::Layer {
public:
    enum class Stage {
        Loading,    // no page on show: the loader spins, the web view is hidden
        Shown,      // a page has loaded
        Failed,     // the last load failed; the message box was shown
        Closing,    // the close sequence has run: fading to the main menu
        Reloading,  // a fresh copy of the page replaces this one
    };

    bool init() override;

    // The close sequence (close button, Back, the more-apps page's close link).
    void buttonCloseCb(engine::Ref* sender);
    // A fresh copy of the page, without a transition.
    void buttonReloadCb(engine::Ref* sender);
    // The hand-over to the main menu.
    void finish();

    // --- state, for tests and the player ------------------------------------------
    Stage getStage() const { return stage; }
    const web_page_layout::Layout& getLayout() const { return layout; }
    const std::string& getPageUrl() const { return pageUrl; }
    engine::Menu* getButtonMenu() const { return buttonMenu; }
    engine::MenuItemSprite* getButtonClose() const { return buttonClose; }
    engine::MenuItemSprite* getButtonReload() const { return buttonReload; }
    engine::Sprite* getLoader() const { return loader; }
    engine::Sprite* getHeader() const { return header; }
    // Null once close or reload has removed it.
    engine::WebView* getWebView() const { return webView; }

    // The page screen a scene holds (its first child that is one), or null.
    static WebPageScreen* inScene(engine::Scene* scene);

protected:
    explicit WebPageScreen(const web_page_layout::Layout& pageLayout) : layout(pageLayout) {}

    // The address loaded when the page is built.
    virtual std::string makePageUrl() = 0;
    // Asked before each load of the web view; true lets it go on.
    virtual bool linkRule(const std::string& url) = 0;
    // After a finished load has shown the page.
    virtual void pageFinished() {}
    // Back: the close sequence, unless the page says otherwise.
    virtual void backPressed();
    // A new scene holding a fresh copy of this page.
    virtual engine::Scene* freshScene() = 0;

    // Hides the web view and shows the loader until the next load ends.
    void showLoading();
    // Replaces the running scene by a fresh copy of this page, without a transition.
    void rebuild();

    // Builds the screen and puts it into a new scene, untagged; a screen that
    // fails to build is dropped with a log line and the scene stays empty.
    static engine::Scene* sceneOf(WebPageScreen* screen);

    engine::Menu* buttonMenu = nullptr;
    engine::MenuItemSprite* buttonClose = nullptr;
    engine::MenuItemSprite* buttonReload = nullptr;
    engine::Sprite* loader = nullptr;
    engine::WebView* webView = nullptr;
    std::string pageUrl;

private:
    void buildPictures();
    void buildButtons();
    void buildWebView();
    // Takes the web view out of the page at once, and forgets it.
    void removeWebView();

    bool shouldStartLoading(engine::WebView* sender, const std::string& url);
    void didFinishLoading(engine::WebView* sender, const std::string& url);
    void didFailLoading(engine::WebView* sender, const std::string& url);
    void onKeyPressed(engine::KeyCode code, engine::Event* event);

    const web_page_layout::Layout& layout;
    engine::Sprite* header = nullptr;
    Stage stage = Stage::Loading;
};
