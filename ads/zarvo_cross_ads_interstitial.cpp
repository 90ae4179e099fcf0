/*
 * Puts one promotion picture over the running scene and returns control to the caller through a
 * single stored continuation. A request stores the continuation, then builds and pushes the scene;
 * if there is nothing to show, the continuation runs straight away. The install button, the close
 * button and the Back key all end in the same close step, which pops the scene before the
 * continuation runs. The pointer to the showing scene and the stored continuation are shared by
 * all of this, and the order in which they are cleared keeps a second close without effect.
 */
#include "ads/zarvo_cross_ads_interstitial.h"

#include "ads/zarvo_cross_ads.h"
#include "ads/zarvo_cross_ads_views.h"
#include "core/global_var.h"
#include "core/screen_kit.h"
#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/director/director.h"
#include "engine/director/transition.h"
#include "engine/director/view.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/event_listener_keyboard.h"
#include "engine/scene/sprite.h"
#include "engine/ui/menu.h"
#include "engine/ui/menu_item_sprite.h"

using namespace engine;

ZarvoCrossAdsInterstitial::Continuation ZarvoCrossAdsInterstitial::_closeAdsCallback;

namespace {

// The interstitial's pictures, places and pulses.
namespace interstitial {
const char* const kInstallPicture = "internal/ExitDialog/ButtonInstall.png";
const char* const kClosePicture = "internal/ButtonClose.png";
constexpr double kSlideSeconds = 0.25;
constexpr float kInstallY = 55;
constexpr float kInstallScale = 1.225f;
// Both are the resting scale 1.225 stretched per axis: wide is 1.13 by 0.87 of it (1.38425,
// 1.06575), tall is 1.0 by 1.04 of it (1.225, 1.274).
const Vec2 kInstallWide(1.38425f, 1.06575f), kInstallTall(1.225f, 1.274f);
constexpr double kInstallPulseSeconds = 0.5;
const Vec2 kCloseFromTopRight(60, 40);
constexpr float kCloseLarge = 1.0f, kCloseSmall = 0.8f;
constexpr double kClosePulseSeconds = 1.0;
}  // namespace interstitial

// A plain pointer that holds no reference; close() or the destructor must null it before the scene
// is gone.
ZarvoCrossAdsInterstitial* g_showing = nullptr;

// Runs the continuation of the showing under way, once.
void continueCaller() {
    // Taken out and cleared before the call, because the continuation may itself start another
    // showing; clearing afterwards would wipe the one that showing has just stored.
    ZarvoCrossAdsInterstitial::Continuation continuation = std::move(ZarvoCrossAdsInterstitial::_closeAdsCallback);
    ZarvoCrossAdsInterstitial::_closeAdsCallback = nullptr;
    if (continuation) continuation(Director::getInstance()->getRunningScene());
}

}  // namespace

bool ZarvoCrossAdsInterstitial::isLoaded() { return ZarvoCrossAds::isLoaded(cross_ads::exitUnitName()); }

void ZarvoCrossAdsInterstitial::showInterstitial(Continuation continuation) {
    _closeAdsCallback = std::move(continuation);
    if (isLoaded()) {
        if (ZarvoCrossAdsInterstitial* shown = scene()) {
            g_showing = shown;
            Director::getInstance()->pushScene(TransitionMoveInT::create(interstitial::kSlideSeconds, shown));
            return;
        }
        androidLog(LogPriority::Warn, cross_ads::kLogTag, "the interstitial could not be built; the caller goes on");
    }
    continueCaller();
}

ZarvoCrossAdsInterstitial* ZarvoCrossAdsInterstitial::scene() {
    auto* made = new ZarvoCrossAdsInterstitial();
    if (!made->init()) {
        // The destructor run by this release finds that g_showing is not this object, so the
        // stored continuation survives for showInterstitial to run.
        made->release();
        return nullptr;
    }
    return autoreleased(made);
}

ZarvoCrossAdsInterstitial* ZarvoCrossAdsInterstitial::showing() { return g_showing; }

ZarvoCrossAdsInterstitial::~ZarvoCrossAdsInterstitial() {
    // Gone without a close (the app ends): nothing is left to continue, and
    // what the continuation holds is let go now, not at process exit.
    if (g_showing == this) {
        g_showing = nullptr;
        _closeAdsCallback = nullptr;
    }
}

bool ZarvoCrossAdsInterstitial::init() {
    if (!Scene::init()) return false;
    auto* keys = EventListenerKeyboard::create();
    keys->onKeyPressed = [this](KeyCode code, Event* event) { onKeyPressed(code, event); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);

    const std::string unit = cross_ads::exitUnitName();
    const Size window = Director::getInstance()->getWinSize();
    const float W = window.width;
    const float H = window.height;

    installButton_ =
        screen_kit::fileButtonOrBlank(interstitial::kInstallPicture, ButtonInstallCallback, 0, cross_ads::kLogTag);
    installButton_->setScale(interstitial::kInstallScale);
    installButton_->setPosition(W / 2, interstitial::kInstallY);
    installButton_->runAction(RepeatForever::create(Sequence::create(
        {ScaleTo::create(interstitial::kInstallPulseSeconds, interstitial::kInstallWide.x, interstitial::kInstallWide.y),
         ScaleTo::create(interstitial::kInstallPulseSeconds, interstitial::kInstallTall.x,
                         interstitial::kInstallTall.y)})));

    closeButton_ =
        screen_kit::fileButtonOrBlank(interstitial::kClosePicture, ButtonCloseCallback, 0, cross_ads::kLogTag);
    closeButton_->setPosition(W - interstitial::kCloseFromTopRight.x, H - interstitial::kCloseFromTopRight.y);
    closeButton_->runAction(RepeatForever::create(
        Sequence::create({ScaleTo::create(interstitial::kClosePulseSeconds, interstitial::kCloseLarge),
                          ScaleTo::create(interstitial::kClosePulseSeconds, interstitial::kCloseSmall)})));

    Sprite* picture = ZarvoCrossAds::getSprite(unit);
    // A picture that did not decode has no size to fill the window with:
    // nothing is shown, and the caller goes on at once.
    if (!cross_ads::hasArea(picture)) return false;
    picture->setPosition(W / 2, H / 2);
    View* view = Director::getInstance()->getOpenGLView();
    const bool fillWidth =
        GlobalVar::jniIsTablet() || (view && view->getResolutionPolicy() == ResolutionPolicy::ExactFit);
    // One factor serves both axes, so the picture keeps its shape. An 800x480 picture in a
    // 1280x720 window gets 1.6 by width, with 24 units cut off at top and bottom, or 1.5 by
    // height, with 40 left bare on each side.
    picture->setScale(fillWidth ? W / picture->getContentSize().width : H / picture->getContentSize().height);
    addChild(picture);

    // Built and added only after the picture has passed its check, and after the picture itself,
    // so that the buttons lie over it.
    Menu* menu = Menu::create(installButton_, closeButton_);
    menu->setPosition(0, 0);
    addChild(menu);
    return true;
}

void ZarvoCrossAdsInterstitial::onKeyPressed(KeyCode keyCode, Event*) {
    if (keyCode == KeyCode::Back) ButtonCloseCallback(this);
}

bool ZarvoCrossAdsInterstitial::close() {
    Director* director = Director::getInstance();
    if (!g_showing || director->getRunningScene() != g_showing) return false;
    // Cleared before the pop: a repeated close then stops at the test above, and the destructor no
    // longer matches this scene, so it cannot drop the continuation still to be run.
    g_showing = nullptr;
    director->popScene();
    return true;
}

void ZarvoCrossAdsInterstitial::ButtonCloseCallback(Ref*) {
    if (close()) continueCaller();
}

void ZarvoCrossAdsInterstitial::ButtonInstallCallback(Ref*) {
    // The same test as in close(), made here first so that a late tap does not open the unit
    // again.
    if (!g_showing || Director::getInstance()->getRunningScene() != g_showing) return;
    ZarvoCrossAds::open(cross_ads::exitUnitName());
    ButtonCloseCallback(nullptr);
}
