/*
 * Builds and runs a screen around one web view; a layout table supplies places and switches, and
 * subclasses supply the address and the link decisions. init makes pictures, then buttons, then
 * the web view, and the order matters because later steps use nodes made earlier. The view's
 * callbacks move the stage to Shown or Failed and swap loader and view. Close and reload both go
 * through removeWebView, and the null pointer it leaves turns away late callbacks and further
 * presses.
 */
#include "ads/web_page_screen.h"

#include "ads/zarvo_ads.h"
#include "core/global_var.h"
#include "core/screen_kit.h"
#include "core/zarvo_analytics.h"
#include "core/zarvo_audio.h"
#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/director/director.h"
#include "engine/director/transition.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/event_listener_keyboard.h"
#include "engine/input/key_code.h"
#include "engine/network/web_address.h"
#include "engine/network/web_view.h"
#include "engine/platform/message_box.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "engine/ui/menu.h"
#include "engine/ui/menu_item_sprite.h"

using namespace engine;

namespace {

constexpr const char* kTag = "WebPage";

// Each direction lasts steps.seconds: buttonPulse takes one second to 1.0 and one to 0.8, a
// two-second cycle. The scales are absolute, so they replace whatever scale the node had.
void pulse(Node* node, const web_page_layout::Pulse& steps) {
    node->runAction(RepeatForever::create(Sequence::create(
        {ScaleTo::create(steps.seconds, steps.large), ScaleTo::create(steps.seconds, steps.small)})));
}

}  // namespace

// Takes over the first reference of a newly created, non-null screen: release gives it up when
// init fails, and autorelease defers that until addChild has given the scene its own. A scene
// comes back either way, so a caller that looks for the page with inScene must allow for null.
Scene* WebPageScreen::sceneOf(WebPageScreen* screen) {
    Scene* scene = Scene::create();
    if (!screen->init()) {
        androidLog(LogPriority::Error, kTag, "%s could not be built", screen->getClassName().c_str());
        screen->release();
        return scene;
    }
    screen->autorelease();
    scene->addChild(screen);
    return scene;
}

WebPageScreen* WebPageScreen::inScene(Scene* scene) {
    if (!scene) return nullptr;
    for (Node* child : scene->getChildren()) {
        if (auto* page = dynamic_cast<WebPageScreen*>(child)) return page;
    }
    return nullptr;
}

// ------------------------------------------------------------------- building

bool WebPageScreen::init() {
    if (!Layer::init()) return false;

    ZarvoAnalytics::logScreen(layout.screenName);
    ZarvoAds::hideBanner();

    auto* keys = EventListenerKeyboard::create();
    keys->onKeyPressed = [this](KeyCode code, Event* event) { onKeyPressed(code, event); };
    keys->onKeyReleased = [](KeyCode, Event*) {};
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);

    // Set before the web view is built, because an address that cannot load moves the stage to
    // Failed before init returns, and init still returns true.
    stage = Stage::Loading;
    pageUrl = makePageUrl();
    buildPictures();
    buildButtons();
    buildWebView();
    return true;
}

void WebPageScreen::buildPictures() {
    const Size visible = Director::getInstance()->getVisibleSize();
    const Vec2 rs = GlobalVar::relativeSize;

    LayerColor* background = LayerColor::create(layout.background);
    background->setName("background");
    background->setPosition(0, 0);
    addChild(background, 0);

    // Any language other than 1 takes picture 0, which keeps the index inside the two-entry array.
    header = screen_kit::fileOrBlank(layout.header.pictures[GlobalVar::language == 1 ? 1 : 0]);
    header->setName("header");
    // With a relativeSize of (100, 0), headerPlace gives x = 512 + 1 * 100 = 612 and y = 698; the
    // reload button's share of 2 gives x = 980 + 200 = 1180.
    header->setPosition(layout.header.place.resolve(visible, rs));
    addChild(header, layout.header.z);

    const web_page_layout::Loader& spin = layout.loader;
    loader = screen_kit::fileOrBlank(spin.picture);
    loader->setName("loader");
    loader->setColor(spin.tint);
    loader->setPosition(spin.place.resolve(visible, rs));
    loader->setScale(spin.scale);
    addChild(loader, spin.z);
    Sprite* turning = loader;
    // At 30 degrees per 0.075 seconds a full turn is twelve steps, or 0.9 seconds. The lambda
    // copies the table entry but holds the sprite as a plain pointer, so the action belongs on
    // that same sprite.
    loader->runAction(RepeatForever::create(Sequence::create(
        {DelayTime::create(spin.stepSeconds),
         CallFunc::create([turning, spin] { turning->setRotation(turning->getRotation() + spin.stepDegrees); })})));
}

void WebPageScreen::buildButtons() {
    const Size visible = Director::getInstance()->getVisibleSize();
    const Vec2 rs = GlobalVar::relativeSize;
    const web_page_layout::Buttons& made = layout.buttons;

    buttonMenu = Menu::create();
    buttonMenu->setName("buttonMenu");
    buttonMenu->setPosition(0, 0);
    addChild(buttonMenu, made.menuZ);

    buttonClose =
        screen_kit::fileButtonOrBlank(made.closePicture, [this](Ref* sender) { buttonCloseCb(sender); }, 0, kTag);
    buttonClose->setName("buttonClose");
    buttonClose->setPosition(made.closePlace.resolve(visible, rs));
    buttonReload =
        screen_kit::fileButtonOrBlank(made.reloadPicture, [this](Ref* sender) { buttonReloadCb(sender); }, 0, kTag);
    buttonReload->setName("buttonReload");
    buttonReload->setPosition(made.reloadPlace.resolve(visible, rs));
    buttonMenu->addChild(buttonClose);
    buttonMenu->addChild(buttonReload);
    if (made.closePulses) pulse(buttonClose, layout.pulse);
    if (made.reloadPulses) pulse(buttonReload, layout.pulse);

    header->setVisible(layout.header.shown);
    if (!made.shown) {
        // The menu stays enabled: it is still the close guard.
        buttonMenu->setVisible(false);
        buttonClose->setEnabled(false);
        buttonReload->setEnabled(false);
    }
}

void WebPageScreen::buildWebView() {
    const Size visible = Director::getInstance()->getVisibleSize();
    const Vec2 rs = GlobalVar::relativeSize;
    // For webStore in a 1024 by 768 window this is 1024 by 643. The centre at y = 321.5 is half
    // that height, which puts the lower edge at 0, so the two table values must change together.
    const Vec2 size = layout.webView.size.resolve(visible, rs);

    webView = WebView::create();
    webView->setName("webView");
    webView->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    webView->setPosition(layout.webView.centre.resolve(visible, rs));
    webView->setContentSize(Size(size.x, size.y));
    webView->setScalesPageToFit(true);
    webView->setVisible(false);
    const bool loadable = web_address::isWebAddress(pageUrl);
    if (loadable) webView->loadURL(pageUrl);
    webView->setOnShouldStartLoading(
        [this](WebView* sender, const std::string& url) { return shouldStartLoading(sender, url); });
    webView->setOnDidFinishLoading([this](WebView* sender, const std::string& url) { didFinishLoading(sender, url); });
    webView->setOnDidFailLoading([this](WebView* sender, const std::string& url) { didFailLoading(sender, url); });
    addChild(webView, layout.webView.z);
    if (!loadable) {
        // A page address that cannot load fails as a load would, so the user sees why.
        androidLog(LogPriority::Error, kTag, "%s: \"%s\" is no http or https address; nothing is loaded",
                   layout.screenName, pageUrl.c_str());
        didFailLoading(webView, pageUrl);
    }
}

// ------------------------------------------------------------- web view answers

bool WebPageScreen::shouldStartLoading(WebView* sender, const std::string& url) {
    // Once removeWebView has cleared the member, a request from the old view is refused without
    // asking the page's rule.
    if (sender != webView) return false;
    return linkRule(url);
}

void WebPageScreen::didFinishLoading(WebView* sender, const std::string&) {
    if (sender != webView) return;
    loader->setVisible(false);
    webView->setVisible(true);
    stage = Stage::Shown;
    // Runs last, so a subclass finds the view visible and the stage already Shown.
    pageFinished();
}

void WebPageScreen::didFailLoading(WebView* sender, const std::string&) {
    if (sender != webView) return;
    loader->setVisible(true);
    // The view is hidden but kept, so close and reload still pass their webView checks after a
    // failure.
    webView->setVisible(false);
    stage = Stage::Failed;
    showMessageBox(web_page_layout::failureMessage, web_page_layout::failureTitle);
}

void WebPageScreen::showLoading() {
    if (webView) webView->setVisible(false);
    loader->setVisible(true);
    stage = Stage::Loading;
}

// ----------------------------------------------------------------- leaving

void WebPageScreen::onKeyPressed(KeyCode code, Event*) {
    if (code == KeyCode::Back) backPressed();
}

// Shares the close button's guards, and works on a page with hidden buttons because the menu
// itself stays enabled.
void WebPageScreen::backPressed() { buttonCloseCb(buttonClose); }

void WebPageScreen::removeWebView() {
    if (!webView) return;
    // The parent lets go of the view here, so the pointer must be cleared right after; other
    // methods test it to learn whether the view is still there.
    webView->removeFromParent();
    webView = nullptr;
}

void WebPageScreen::buttonCloseCb(Ref*) {
    if (!buttonMenu->isEnabled()) return;  // a close is under way
    if (!webView) return;                  // a reload is under way
    // Comes before the removal and the fade, so a second press or Back stops at the first check.
    // This class never enables the menu again.
    buttonMenu->setEnabled(false);
    ZarvoAudio::playEffect(layout.touchSound, false);
    removeWebView();
    stage = Stage::Closing;
    finish();
}

void WebPageScreen::buttonReloadCb(Ref*) {
    if (!buttonMenu->isEnabled() || !webView) return;  // a close or reload is under way
    ZarvoAudio::playEffect(layout.touchSound, false);
    // The menu stays enabled during a reload; the null webView alone stops a second press.
    rebuild();
}

void WebPageScreen::rebuild() {
    // The old view goes first, so nothing of it answers while the new page builds.
    removeWebView();
    stage = Stage::Reloading;
    Scene* fresh = freshScene();
    if (fresh) Director::getInstance()->replaceScene(fresh);
}

void WebPageScreen::finish() {
    screen_kit::handOverTo({screen_kit::kMenuScreen, TransitionKind::Fade, layout.fadeSeconds}, kTag);
}
