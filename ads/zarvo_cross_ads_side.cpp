#include "ads/zarvo_cross_ads_side.h"

#include <iterator>
#include <string>

#include "ads/zarvo_cross_ads.h"
#include "ads/zarvo_cross_ads_views.h"
#include "core/global_var.h"
#include "core/screen_kit.h"
#include "core/zarvo_audio.h"
#include "core/zarvo_res.h"
#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/director/director.h"
#include "engine/director/transition.h"
#include "engine/scene/layer.h"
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
// The room a column keeps at its foot for the game-ad picture:
// (column width - 120) / 2 + 38.
constexpr float kFootWidthLoss = 120.0f, kFootExtra = 38.0f;
constexpr int kIconCount = 4;
constexpr float kSlide = 130.0f;
constexpr double kSlideDelay = 0.25, kSlideSeconds = 0.15;
constexpr double kMoreFadeSeconds = 0.25;
}  // namespace side

// What each position makes of the panel.
enum class Arrangement { Column, Row };
enum class WindowEdge { Top, Bottom };

struct SideLayout {
    Arrangement icons;
    WindowEdge edge;              // the more-apps button, a row and its background sit against it
    bool scalesOnTablet;          // w is 0.7 on a tablet, else 1.0
    const char* rebuiltPicture;   // the more-apps button's pictures are made again of this; or null
    int rebuiltPlacement;
    bool fadingEdge;              // a gradient beyond the background's right side
    Vec2 slide;                   // the panel comes in by this, from as far the other way
    bool gameAd;                  // the game-ad picture at the column's foot
};

// One row a position, in the order of ZarvoCrossAdsSide::Position.
const SideLayout kLayouts[] = {
    // Left: a column as high as the window, in from the left, the game-ad picture at its foot.
    {Arrangement::Column, WindowEdge::Top, false, nullptr, 0, false, {side::kSlide, 0}, true},
    // Top: a row, drawn smaller on a tablet, with a fading edge, in from above.
    {Arrangement::Row, WindowEdge::Top, true, nullptr, 0, true, {0, -side::kSlide}, false},
    // Bottom: the same row along the bottom edge, its button made again of its second pictures, in from below.
    {Arrangement::Row, WindowEdge::Bottom, true, side::kMoreBottomPicture, side::kMoreBottomPlacement, true,
     {0, side::kSlide}, false},
};

// A value outside the enum is placed as the column.
const SideLayout& layoutFor(ZarvoCrossAdsSide::Position position) {
    const int row = static_cast<int>(position);
    return row >= 0 && row < static_cast<int>(std::size(kLayouts)) ? kLayouts[row] : kLayouts[ZarvoCrossAdsSide::Left];
}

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
    if (screen_kit::handOverTo({side::kMoreScreen, TransitionKind::Fade, side::kMoreFadeSeconds}, cross_ads::kLogTag)) {
        menu->setEnabled(false);
    }
}

void openUnit(Ref* sender) {
    ZarvoAudio::playEffect(side::kTouch, false);
    auto* button = dynamic_cast<Node*>(sender);
    auto* unit = button ? dynamic_cast<UnitName*>(button->getUserObject()) : nullptr;
    if (unit) ZarvoCrossAds::open(unit->name);
}

// The more-apps button, placed by the size of its first pictures.
MenuItemSprite* addMoreButton(Menu* menu, const SideLayout& L, float w, float H,
                              const ZarvoRes::ButtonCallback& action) {
    MenuItemSprite* more =
        screen_kit::fileButtonOrBlank(side::kMorePicture, action, side::kMorePlacement, cross_ads::kLogTag);
    putBadge(more);
    more->setCascadeColorEnabled(true);
    more->setCascadeOpacityEnabled(true);
    const Size size = more->getContentSize();
    more->setPosition(w * size.width / 2, L.edge == WindowEdge::Top ? H - w * size.height / 2 : w * size.height / 2);
    // The row is laid out for a button drawn at w; so it is drawn.
    more->setScale(w);
    menu->addChild(more);
    if (L.rebuiltPicture) {
        ZarvoRes::initButton(more, L.rebuiltPicture, action, L.rebuiltPlacement, 1);
        // The rebuilt pictures carry the badge too.
        putBadge(more);
    }
    putCyclingIcon(more);
    return more;
}

// The four icons below the more-apps button (a column) or beside it (a
// row, which sizes the background to itself).
void addIcons(Menu* menu, LayerGradient* background, const MenuItemSprite* more, const SideLayout& L, float w,
              float H) {
    const Size icon = screen_kit::fileOrBlank(side::kIconPicture)->getContentSize();
    const Size moreSize = more->getContentSize();
    const float columnGap = (H - ((side::kColumnWidth - side::kFootWidthLoss) / 2 + side::kFootExtra) -
                             w * moreSize.height - side::kIconCount * w * icon.height) /
                            (side::kIconCount + 1);
    const float rowHeight = side::kColumnWidth * w;
    if (L.icons == Arrangement::Row) {
        background->setContentSize(
            Size(((icon.width + side::kRowGap) * side::kIconCount + moreSize.width) * w, rowHeight));
    }
    for (int i = 0; i < side::kIconCount; ++i) {
        MenuItemSprite* button =
            screen_kit::fileButtonOrBlank(side::kIconPicture, openUnit, side::kIconPlacement, cross_ads::kLogTag);
        if (L.icons == Arrangement::Column) {
            button->setPosition(side::kColumnWidth / 2, more->getPositionY() - moreSize.height / 2 - icon.height / 2 -
                                                            columnGap - i * (columnGap + icon.height));
        } else {
            button->setPosition(more->getPositionX() + w * (moreSize.width / 2 + icon.width / 2 + side::kRowGap) +
                                    i * (icon.width + side::kRowGap) * w,
                                L.edge == WindowEdge::Top ? H - rowHeight / 2 : rowHeight / 2);
        }
        button->setScale(0);
        button->setUserObject(autoreleased(new UnitName(side::kUnits[i])));
        menu->addChild(button);
        button->runAction(Sequence::create({DelayTime::create(side::kIconDelay + side::kIconStagger * i),
                                            EaseBackOut::create(ScaleTo::create(side::kIconPopSeconds, w))}));
        GlobalVar::addChildNodeToButton(ZarvoCrossAds::getSprite(side::kUnits[i]), button, false, 0, 0);
    }
}

// The row's fading edge, the background against its window edge, the
// slide and, for the column, the game-ad picture.
void finishAndSlideIn(Layer* panel, LayerGradient* background, const SideLayout& L, float w, float H) {
    const Size backgroundSize = background->getContentSize();
    if (L.fadingEdge) {
        LayerGradient* edge = LayerGradient::create(side::kEdgeStart, side::kEdgeEnd, Vec2(1, 0));
        edge->setContentSize(Size(side::kEdgeWidth * w, backgroundSize.height));
        edge->setPosition(backgroundSize.width, 0);
        background->addChild(edge);
    }
    if (L.edge == WindowEdge::Top) background->setPositionY(H - backgroundSize.height);
    panel->setPosition(panel->getPosition() - L.slide);
    panel->runAction(Sequence::create({DelayTime::create(side::kSlideDelay),
                                       EaseSineOut::create(MoveBy::create(side::kSlideSeconds, L.slide))}));
    if (L.gameAd) {
        if (Sprite* gameAd = Sprite::create(side::kGameAd)) {
            const Size adSize = gameAd->getContentSize();
            gameAd->setPosition(backgroundSize.width / 2, (backgroundSize.width - adSize.width) / 2 + adSize.height / 2);
            panel->addChild(gameAd);
        }
    }
}

}  // namespace

void ZarvoCrossAdsSide::add(Node* layer, Position position, int zOrder) {
    if (!layer) return;
    const SideLayout& L = layoutFor(position);
    const float H = Director::getInstance()->getWinSize().height;
    bool complete = true;
    for (const char* unit : side::kUnits) complete = ZarvoCrossAds::isLoaded(unit) && complete;
    const float w = L.scalesOnTablet && GlobalVar::jniIsTablet() ? side::kTabletRowScale : 1.0f;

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
    const MenuItemSprite* more = addMoreButton(menu, L, w, H, [layer, menu](Ref*) { leaveForMoreApps(layer, menu); });
    // Without all four pictures the button stands alone, at once: no icons, no slide.
    if (!complete) return;
    addIcons(menu, background, more, L, w, H);
    finishAndSlideIn(panel, background, L, w, H);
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
