#include "ads/zarvo_cross_ads_side.h"

#include <string>

#include "ads/zarvo_cross_ads.h"
#include "ads/zarvo_cross_ads_views.h"
#include "core/global_var.h"
#include "core/screen_directory.h"
#include "core/zarvo_audio.h"
#include "core/zarvo_res.h"
#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/director/director.h"
#include "engine/director/transition.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "engine/ui/menu.h"
#include "engine/ui/menu_item_sprite.h"

using namespace engine;

namespace {

// The panel's pictures, places and timings.
namespace side {
const char* const kName = "SIDE_ADS";
const char* const kMoreScreen = "SceneMore";
const char* const kTouch = "sfx/touch";
const char* const kMorePicture = "internal/MoreButton/PanelMoreAppsA.png";
const char* const kMoreBottomPicture = "internal/MoreButton/PanelMoreAppsB.png";
const char* const kBadge = "internal/AdColor.png";
const char* const kIconPicture = "internal/PanelIconAds.png";
const char* const kGameAd = "internal/PanelGameAd.png";
const char* const kCyclingIcons[] = {"internal/MoreButton/IconMore1.png", "internal/MoreButton/IconMore2.png",
                                     "internal/MoreButton/IconMore3.png", "internal/MoreButton/IconMore4.png"};
const char* const kUnits[] = {"icon_ads1", "icon_ads2", "icon_ads3", "icon_ads4"};
constexpr int kMorePlacement = 8;        // pressed picture toward the top-left corner
constexpr int kMoreBottomPlacement = 6;  // toward the bottom-left corner
constexpr int kIconPlacement = 0;
const Color4B kGradientStart(0, 0, 0, 255);
const Color4B kGradientEnd(102, 51, 51, 255);
const Color4B kEdgeStart(102, 51, 51, 155);
const Color4B kEdgeEnd(102, 51, 51, 0);
constexpr float kColumnWidth = 130.0f;
constexpr float kEdgeWidth = 40.0f;
constexpr float kTabletRowScale = 0.7f;
const Vec2 kBadgeOffset(-45, 70);
constexpr float kBadgeScale = 0.65f;
constexpr int kBadgeZ = 100;
const Vec2 kCyclingIconOffset(-2, 23);
constexpr float kCyclingIconWidth = 100.0f;
constexpr double kCyclingIconSeconds = 1.0;
constexpr double kFadeDelay = 0.15, kFadeSeconds = 0.26;
constexpr int kShownOpacity = 155;
constexpr double kIconDelay = 0.4, kIconStagger = 0.05, kIconPopSeconds = 0.5;
constexpr float kRowGap = 20.0f;
constexpr float kSlide = 130.0f;
constexpr double kSlideDelay = 0.25, kSlideSeconds = 0.15;
constexpr double kMoreFadeSeconds = 0.25;
}  // namespace side

// A unit name riding on its icon button.
class UnitName : public Ref {
public:
    explicit UnitName(std::string name) : name(std::move(name)) {}
    const std::string name;
};

Node* panelOf(Node* layer) { return layer ? layer->getChildByName(side::kName) : nullptr; }

void putBadge(MenuItemSprite* button) {
    Sprite* badge = Sprite::create(side::kBadge);
    if (!badge) return;
    badge->setScale(side::kBadgeScale);
    badge->setLocalZOrder(side::kBadgeZ);
    GlobalVar::addChildNodeToButton(badge, button, false, side::kBadgeOffset.x, side::kBadgeOffset.y);
}

// The first cycling icon on the button's three pictures; the one on the
// normal picture changes its picture every second.
void putCyclingIcon(MenuItemSprite* button) {
    Sprite* icon = Sprite::create(side::kCyclingIcons[0]);
    if (!icon || icon->getContentSize().width <= 0) return;
    icon->setScale(side::kCyclingIconWidth / icon->getContentSize().width);
    GlobalVar::addChildNodeToButton(icon, button, false, side::kCyclingIconOffset.x, side::kCyclingIconOffset.y);
    auto show = [icon](const char* picture) { return CallFunc::create([icon, picture] { icon->initWithFile(picture); }); };
    icon->runAction(RepeatForever::create(Sequence::create(
        {DelayTime::create(side::kCyclingIconSeconds), show(side::kCyclingIcons[1]),
         DelayTime::create(side::kCyclingIconSeconds), show(side::kCyclingIcons[2]),
         DelayTime::create(side::kCyclingIconSeconds), show(side::kCyclingIcons[3]),
         DelayTime::create(side::kCyclingIconSeconds), show(side::kCyclingIcons[0])})));
}

// Leaves for the more-apps page at once. The panel's menu goes off so a
// second tap during the fade starts no second hand-over.
void leaveForMoreApps(Node* layer, Menu* menu) {
    ZarvoAudio::stopAllEffects();
    ZarvoAudio::playEffect(side::kTouch, false);
    GlobalVar::layerCleanup(layer);
    Scene* more = ScreenDirectory::createScene(side::kMoreScreen);
    if (!more) return;
    menu->setEnabled(false);
    Director::getInstance()->replaceScene(TransitionFade::create(side::kMoreFadeSeconds, more));
}

void openUnit(Ref* sender) {
    ZarvoAudio::playEffect(side::kTouch, false);
    auto* button = dynamic_cast<Node*>(sender);
    auto* unit = button ? dynamic_cast<UnitName*>(button->getUserObject()) : nullptr;
    if (unit) ZarvoCrossAds::open(unit->name);
}

}  // namespace

void ZarvoCrossAdsSide::add(Node* layer, Position position, int zOrder) {
    if (!layer) return;
    const float H = Director::getInstance()->getWinSize().height;
    bool complete = true;
    for (const char* unit : side::kUnits) complete = ZarvoCrossAds::isLoaded(unit) && complete;

    const float w = position != Left && GlobalVar::jniIsTablet() ? side::kTabletRowScale : 1.0f;

    Layer* panel = Layer::create();
    panel->setName(side::kName);
    panel->setPosition(-layer->getPositionX(), 0);
    layer->addChild(panel, zOrder);

    LayerGradient* background = LayerGradient::create(side::kGradientStart, side::kGradientEnd, Vec2(1, 0));
    background->setContentSize(Size(side::kColumnWidth, H));
    background->setPosition(0, 0);
    background->setOpacity(0);
    background->runAction(Sequence::create({DelayTime::create(side::kFadeDelay),
                                            FadeTo::create(side::kFadeSeconds, complete ? side::kShownOpacity : 0)}));
    panel->addChild(background);

    Menu* menu = Menu::create();
    menu->setPosition(0, 0);
    panel->addChild(menu);

    auto moreAction = [layer, menu](Ref*) { leaveForMoreApps(layer, menu); };
    MenuItemSprite* more = cross_ads::plainButton(side::kMorePicture, moreAction, side::kMorePlacement);
    putBadge(more);
    more->setCascadeColorEnabled(true);
    more->setCascadeOpacityEnabled(true);
    const Size moreSize = more->getContentSize();
    more->setPosition(w * moreSize.width / 2, H - w * moreSize.height / 2);
    // The row is laid out for a button drawn at w; so it is drawn.
    more->setScale(w);
    menu->addChild(more);
    if (position == Bottom) {
        more->setPositionY(w * moreSize.height / 2);
        ZarvoRes::initButton(more, side::kMoreBottomPicture, moreAction, side::kMoreBottomPlacement, 1);
        // The rebuilt pictures carry the badge too.
        putBadge(more);
    }
    putCyclingIcon(more);

    if (!complete) return;

    const float iconHeight = [] {
        Sprite* probe = Sprite::create(side::kIconPicture);
        return probe ? probe->getContentSize().height : 0.0f;
    }();
    const Size moreNow = more->getContentSize();
    float gap = (background->getContentSize().height -
                 ((background->getContentSize().width - 120) / 2 + 38) - w * moreNow.height - 4 * w * iconHeight) /
                5;
    for (int i = 0; i < 4; ++i) {
        MenuItemSprite* icon = cross_ads::plainButton(side::kIconPicture, openUnit, side::kIconPlacement);
        const Size iconSize = icon->getContentSize();
        icon->setPosition(background->getContentSize().width / 2,
                          more->getPositionY() - moreNow.height / 2 - iconSize.height / 2 - gap -
                              i * (gap + iconSize.height));
        icon->setScale(0);
        icon->setUserObject(autoreleased(new UnitName(side::kUnits[i])));
        menu->addChild(icon);
        icon->runAction(Sequence::create({DelayTime::create(side::kIconDelay + side::kIconStagger * i),
                                          EaseBackOut::create(ScaleTo::create(side::kIconPopSeconds, w))}));
        if (position == Top || position == Bottom) {
            background->setContentSize(
                Size(((iconSize.width + side::kRowGap) * 4 + moreNow.width) * w, side::kColumnWidth * w));
            const float x = more->getPositionX() + w * (moreNow.width / 2 + iconSize.width / 2 + side::kRowGap) +
                            i * (iconSize.width + side::kRowGap) * w;
            const float y = position == Top ? H - background->getContentSize().height / 2
                                            : background->getContentSize().height / 2;
            icon->setPosition(x, y);
            gap = side::kRowGap;
        }
        GlobalVar::addChildNodeToButton(ZarvoCrossAds::getSprite(side::kUnits[i]), icon, false, 0, 0);
    }

    const Size backgroundSize = background->getContentSize();
    auto slideBy = [panel](const Vec2& away) {
        panel->setPosition(panel->getPosition() - away);
        panel->runAction(Sequence::create({DelayTime::create(side::kSlideDelay),
                                           EaseSineOut::create(MoveBy::create(side::kSlideSeconds, away))}));
    };
    if (position == Top || position == Bottom) {
        LayerGradient* edge = LayerGradient::create(side::kEdgeStart, side::kEdgeEnd, Vec2(1, 0));
        edge->setContentSize(Size(side::kEdgeWidth * w, backgroundSize.height));
        edge->setPosition(backgroundSize.width, 0);
        background->addChild(edge);
    }
    if (position == Top) {
        background->setPositionY(H - backgroundSize.height);
        slideBy(Vec2(0, -side::kSlide));
    } else if (position == Bottom) {
        slideBy(Vec2(0, side::kSlide));
    } else {
        slideBy(Vec2(side::kSlide, 0));
        if (Sprite* gameAd = Sprite::create(side::kGameAd)) {
            const Size adSize = gameAd->getContentSize();
            gameAd->setPosition(backgroundSize.width / 2, (backgroundSize.width - adSize.width) / 2 + adSize.height / 2);
            panel->addChild(gameAd);
        }
    }
}

void ZarvoCrossAdsSide::setZOrder(Node* layer, int zOrder) {
    if (Node* panel = panelOf(layer)) panel->setLocalZOrder(zOrder);
}

void ZarvoCrossAdsSide::setVisible(Node* layer, bool visible) {
    if (Node* panel = panelOf(layer)) panel->setVisible(visible);
}

int ZarvoCrossAdsSide::getZOrder(Node* layer) {
    Node* panel = panelOf(layer);
    return panel ? panel->getLocalZOrder() : 0;
}

bool ZarvoCrossAdsSide::isVisible(Node* layer) {
    Node* panel = panelOf(layer);
    return panel && panel->isVisible();
}
