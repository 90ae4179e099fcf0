/*
 * Shows a dialog that promotes one unit over a given layer, and slides it away again. All its
 * parts hang under one named container, which hideExitAds looks up by name, so no pointer is kept
 * between the two calls. Hiding runs the close button's callback, while the exit button hands over
 * to the bye screen. Both static flags change on showing, but hiding resets only isShowingExitAds.
 */
#include "ads/zarvo_cross_ads_dialog.h"

#include <vector>

#include "ads/zarvo_cross_ads.h"
#include "ads/zarvo_cross_ads_views.h"
#include "core/global_var.h"
#include "core/screen_kit.h"
#include "core/zarvo_audio.h"
#include "core/zarvo_res.h"
#include "engine/actions/actions.h"
#include "engine/director/director.h"
#include "engine/director/transition.h"
#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"
#include "engine/ui/menu.h"
#include "engine/ui/menu_item_sprite.h"

using namespace engine;

bool ZarvoCrossAdsDialog::isShowingExitAds = false;
bool ZarvoCrossAdsDialog::shouldShowExitAds = true;

namespace {

// The dialog's pictures, places and timings (heights are design heights;
// x follows the window's width).
namespace dialog {
const char* const kName = "ZARVO_EXIT_ADS";
const char* const kUsedName = "LAYER_USED";
const char* const kMenuName = "MENU";
const char* const kCloseName = "CLOSE";
const char* const kByeScreen = "SceneBye";
const char* const kTouch = "sfx/touch";
const char* const kExitPicture = "internal/ExitDialog/ButtonExit.png";
const char* const kInstallPicture = "internal/ExitDialog/ButtonInstall.png";
const char* const kBadge = "internal/AdColor.png";
constexpr int kDimTag = 5;
constexpr int kDimOpacity = 125;
constexpr double kDimSeconds = 0.35;
const Size kPanelSize(723, 547);
constexpr float kPanelStartY = 1152;
// The panel drops from 1152 to rest at 1152 - 768 = 384; hiding lifts it by the same distance.
constexpr float kDrop = 768;
constexpr double kPanelDelay = 0.15, kPanelSeconds = 0.25;
// 1152 - 718 = 434, against the panel's resting 384. The item does not travel with the panel, so
// this value depends on both kPanelStartY and kDrop.
constexpr float kItemBelowPanelStart = -718;  // the item rests 50 above the panel's centre
// The buttons start to grow at 0.25 s, while the panel is still falling (it lands at 0.4 s), and
// are full size at 0.5 s.
constexpr double kPopDelay = 0.25, kPopSeconds = 0.25;
constexpr float kShadowScaleX = 1.025f, kShadowScaleY = 1.05f;
constexpr int kShadowOpacity = 155;
constexpr float kBadgeScale = 0.65f;
constexpr int kBadgeZ = 100;
constexpr float kBadgeBeyondCorner = 5;
constexpr float kButtonsApart = 120, kButtonsY = 192;
constexpr double kByeFadeSeconds = 0.2;
constexpr double kCloseSeconds = 0.35;
}  // namespace dialog

// The node must be at scale 0 beforehand, or there is no growth to see. Each call makes a new
// action, since every node needs its own.
FiniteTimeAction* popIn() {
    return Sequence::create({DelayTime::create(dialog::kPopDelay),
                             EaseBackOut::create(ScaleTo::create(dialog::kPopSeconds, 1.0f))});
}

void putInstallBadge(MenuItemSprite* install) {
    Sprite* badge = Sprite::create(dialog::kBadge);
    if (!badge) return;
    badge->setScale(dialog::kBadgeScale);
    badge->setLocalZOrder(dialog::kBadgeZ);
    const Size button = install->getContentSize();
    GlobalVar::addChildNodeToButton(badge, install, false, button.width / 2, button.height / 2);
    // Only the normal picture's badge pokes out beyond the corner.
    const Size scaled(badge->getContentSize().width * dialog::kBadgeScale,
                      badge->getContentSize().height * dialog::kBadgeScale);
    // The content size ignores the scale, hence the multiplication above. A 100 by 100 badge
    // scales to 65, so it shifts by 5 - 32.5 = -27.5 on both axes.
    badge->setPosition(badge->getPosition() + Vec2(dialog::kBadgeBeyondCorner - scaled.width / 2,
                                                   dialog::kBadgeBeyondCorner - scaled.height / 2));
    // Lets the badge follow the button's tint and opacity.
    install->setCascadeColorEnabled(true);
    install->setCascadeOpacityEnabled(true);
}

}  // namespace

// showExitAds does not ask this itself: without a picture it still opens, with an empty sprite as
// the item.
bool ZarvoCrossAdsDialog::isExitAdsLoaded() { return ZarvoCrossAds::isLoaded(cross_ads::exitUnitName()); }

void ZarvoCrossAdsDialog::showExitAds(Node* layer, std::string dialogPicture, std::string closePicture,
                                      CloseCallback closeAction, int zOrder) {
    Sprite* panel = screen_kit::pictureOrBlank(dialogPicture.c_str(), cross_ads::kLogTag);
    MenuItemSprite* close = ZarvoRes::createButton(closePicture.c_str(), 0, 0);
    showExitAds(layer, panel, close, std::move(closeAction), zOrder);
}

void ZarvoCrossAdsDialog::showExitAds(Node* layer, Sprite* panel, MenuItemSprite* closeButton,
                                      CloseCallback closeAction, int zOrder) {
    if (!layer) return;
    // Set only past the null check, so a call without a layer does not mark a dialog as showing.
    shouldShowExitAds = false;
    isShowingExitAds = true;
    const Size window = Director::getInstance()->getWinSize();
    const float W = window.width;
    const float H = window.height;

    Layer* container = Layer::create();
    container->setName(dialog::kName);
    // Cancels the layer's own x offset, so a layer scrolled to -200 gets a container at 200 and
    // the window-based positions below still fit.
    container->setPositionX(-layer->getPositionX());
    layer->addChild(container, zOrder);

    const std::string unit = cross_ads::exitUnitName();

    LayerColor* dim = LayerColor::create(Color4B(0, 0, 0, 255), W, H);
    dim->setOpacity(0);
    dim->runAction(FadeTo::create(dialog::kDimSeconds, dialog::kDimOpacity));
    // hideExitAds knows the dim by this tag and fades it instead of moving it.
    dim->setTag(dialog::kDimTag);
    container->addChild(dim);

    // A missing panel picture is shown as nothing and never divided by.
    if (!panel) panel = Sprite::create();
    if (cross_ads::hasArea(panel)) {
        // Each axis has its own scale, so the picture is stretched to the panel size: one of 1446
        // by 547 gets 0.5 and 1.
        panel->setScale(dialog::kPanelSize.width / panel->getContentSize().width,
                        dialog::kPanelSize.height / panel->getContentSize().height);
    }
    panel->setPosition(W / 2, dialog::kPanelStartY);
    panel->runAction(Sequence::create({DelayTime::create(dialog::kPanelDelay),
                                       EaseSineOut::create(MoveBy::create(dialog::kPanelSeconds, Vec2(0, -dialog::kDrop)))}));
    container->addChild(panel);

    Menu* menu = Menu::create();
    menu->setPosition(0, 0);
    menu->setName(dialog::kMenuName);
    container->addChild(menu, 1);

    // Shared by the unit's picture and the install button. The name is captured by value because a
    // tap comes long after this function has returned.
    auto install = [unit](Ref*) {
        ZarvoAudio::playEffect(dialog::kTouch, false);
        ZarvoCrossAds::open(unit);
    };
    // Every getSprite call reports an impression, so these two and the shadow's below make three
    // per showing.
    MenuItemSprite* item = MenuItemSprite::create(ZarvoCrossAds::getSprite(unit), ZarvoCrossAds::getSprite(unit), install);
    // The panel's action has not moved it yet, so this reads the start position that
    // kItemBelowPanelStart counts from.
    item->setPosition(panel->getPosition() + Vec2(0, dialog::kItemBelowPanelStart));
    item->setScale(0);
    item->runAction(popIn());
    menu->addChild(item);

    Sprite* third = ZarvoCrossAds::getSprite(unit);
    // The third sprite only lends its frame to the shadow; an empty sprite has no frame, and then
    // the shadow is blank too.
    Sprite* shadow = third->getSpriteFrame() ? Sprite::createWithSpriteFrame(third->getSpriteFrame()) : Sprite::create();
    shadow->setColor(Color3B(0, 0, 0));
    shadow->setScale(dialog::kShadowScaleX, dialog::kShadowScaleY);
    shadow->setOpacity(dialog::kShadowOpacity);
    GlobalVar::addChildFromParent(shadow, item, -1);

    // The caller's close button, or an empty one, so closing always has its button.
    if (!closeButton) closeButton = MenuItemSprite::create(Sprite::create(), Sprite::create(), Sprite::create());
    // hideExitAds finds the button by this name and activates it, so closeAction runs for a hide
    // from code as well as for a tap.
    closeButton->setName(dialog::kCloseName);
    closeButton->setCallback(closeAction);
    // In a 1024 by 768 window this is (873.5, 657.5), the top right corner of the resting panel.
    closeButton->setPosition(W / 2 + dialog::kPanelSize.width / 2, H / 2 + dialog::kPanelSize.height / 2);
    closeButton->setScale(0);
    closeButton->runAction(popIn());
    menu->addChild(closeButton);

    auto leave = [layer, menu](Ref*) {
        // One hand-over: the menu takes no second tap during the fade.
        menu->setEnabled(false);
        GlobalVar::layerCleanup(layer);
        // Effects are stopped before the touch sound starts; the other way round would cut it off.
        ZarvoAudio::stopAllEffects();
        ZarvoAudio::stopBackgroundMusic();
        ZarvoAudio::playEffect(dialog::kTouch, false);
        screen_kit::handOverTo({dialog::kByeScreen, TransitionKind::Fade, dialog::kByeFadeSeconds}, cross_ads::kLogTag);
    };
    MenuItemSprite* exitButton = screen_kit::fileButtonOrBlank(dialog::kExitPicture, leave, 0, cross_ads::kLogTag);
    MenuItemSprite* installButton =
        screen_kit::fileButtonOrBlank(dialog::kInstallPicture, install, 0, cross_ads::kLogTag);
    putInstallBadge(installButton);
    exitButton->setPosition(W / 2 - dialog::kButtonsApart, dialog::kButtonsY);
    installButton->setPosition(W / 2 + dialog::kButtonsApart, dialog::kButtonsY);
    for (MenuItemSprite* button : {exitButton, installButton}) {
        button->setScale(0);
        button->runAction(popIn());
        menu->addChild(button);
    }
}

// Does nothing for a null layer or when no dialog is open. The flag is cleared before the close
// callback runs, so the callback already sees the dialog as closed.
void ZarvoCrossAdsDialog::hideExitAds(Node* layer) {
    Node* container = layer ? layer->getChildByName(dialog::kName) : nullptr;
    if (!container) return;
    isShowingExitAds = false;
    if (Node* menu = container->getChildByName(dialog::kMenuName)) {
        if (auto* close = dynamic_cast<MenuItem*>(menu->getChildByName(dialog::kCloseName))) close->activate();
    }
    // The new name keeps a second call during the 0.35 s slide from finding this container and
    // running the callback again.
    container->setName(dialog::kUsedName);
    std::vector<RefPtr<Node>> children;
    for (Node* child : container->getChildren()) children.emplace_back(child);
    // The menu moves as one child and carries its buttons along; only the dim stays in place.
    for (const RefPtr<Node>& child : children) {
        if (child->getTag() == dialog::kDimTag) child->runAction(FadeOut::create(dialog::kCloseSeconds));
        else child->runAction(MoveBy::create(dialog::kCloseSeconds, Vec2(0, dialog::kDrop)));
    }
    // Waits as long as the children's actions last; a shorter delay would cut the slide short.
    container->runAction(
        Sequence::create({DelayTime::create(dialog::kCloseSeconds), RemoveSelf::create(true)}));
}
