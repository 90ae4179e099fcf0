// The text-ad ribbon and the icon-ad panel (NativeAds' placement operations).
// Main thread only; the client lock is never held across the client's own
// readers or downloadAds, which take it themselves.
#include "ads/text_ads_ribbon.h"

#include <string>
#include <utility>

#include "ads/native_ads.h"
#include "ads/native_ads_state.h"
#include "core/global_var.h"
#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/director/director.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "engine/ui/menu.h"
#include "engine/ui/menu_item_sprite.h"

// The one table of names, sizes and times that building, animation and removal share. The
// initialiser is positional, so a value added or moved here must match the field order of
// TextAdsLayout; two swapped floats would still compile. It is a function static, built on the
// first call, so references to it stay valid in callbacks that run later.
const TextAdsLayout& textAdsLayout() {
    static const TextAdsLayout layout = {
        "native_data/Ribbon0.png",   // ribbonPicture
        "native_data/LabelAd.png",   // badgePicture
        "native_data/Panel.png",     // panelPicture
        "nativeadsribbon",           // ribbonHolderName
        "nativeadsicon",             // panelHolderName
        "ribbon",                    // ribbonName
        "panel",                     // panelName
        1,                           // topTag
        2,                           // bottomTag
        100.0f,                      // bottomBelowY
        120.0f,                      // slideDistance
        1120.0f,                     // bottomLeaveDistance
        1366.0f,                     // widthForFullScale
        0.85f,                       // fullScale
        engine::Vec2(55.0f, 22.0f),  // nameOffset
        engine::Vec2(-400.0f, 0.0f), // iconOffset
        engine::Vec2(55.0f, 0.0f),   // titleOffset
        engine::Vec2(425.0f, 30.0f), // badgeOffset
        engine::Size(800.0f, 300.0f),// textBox
        5.0f,                        // nameSizeGain
        7.0f,                        // titleSizeLoss
        12.0f,                       // longTitleSizeLoss
        100,                         // longTitleBytes
        2,                           // nameOutlineWidth
        0.75,                        // slideInTime
        0.5,                         // titleFadeInTime
        0.65,                        // titlePulseHalfTime
        1.04f,                       // titlePulseScale
        0.5,                         // iconDelay
        0.25,                        // iconGrowTime
        0.75f,                       // iconScaleOffline
        0.275f,                      // iconScaleOnline
        0.65,                        // leaveTime
        1.0,                         // retryDelay
        13.0f,                       // panelIconY
        0.25,                        // panelPopTime
        40.0f,                       // panelJumpHeight
        0.5,                         // panelPulseDelay
        1.6,                         // panelSquashTime
        0.85f,                       // panelSquashScaleY
        0.5,                         // panelReboundTime
    };
    return layout;
}

namespace {

using native_ads::ClientState;
using native_ads::clientState;
using Lock = std::unique_lock<std::mutex>;

const char* const kLogTag = "NativeAds";

// A placement asked for since the given removal count, or not ready yet:
// placed now, or asked again after the retry delay on the layer, unless
// removeAds ran in between.
void placeTextAds(engine::Node* layer, const engine::Vec2& position, const std::string& font, float fontSize,
                  const engine::Color3B& textColor, const engine::Color3B& ribbonColor, int zOrder,
                  unsigned long long removals);
void placeIconAds(engine::Node* layer, const engine::Vec2& position, int zOrder, unsigned long long removals);

// Runs `again` on the layer after the retry delay; stopping the layer's
// actions cancels it, and the layer running it keeps it alive until then.
template <typename Again>
void retryLater(engine::Node* layer, Again again) {
    layer->runAction(engine::Sequence::create(
        {engine::DelayTime::create(textAdsLayout().retryDelay), engine::CallFunc::create(std::move(again))}));
}

// True when the placement may build now. Otherwise, unless removeAds ran
// since the placement was asked for, a request is started and `again` is set
// to run on the layer after the retry delay.
template <typename Again>
bool readyOrRetry(engine::Node* layer, unsigned long long removals, Again again) {
    ClientState& s = clientState();
    {
        Lock lock(s.mutex);
        // A stale request ends here without a new retry. If a placement was asked for at count 3
        // and removeAds made it 4, the waiting retry finds 4 != 3 and the chain stops.
        if (s.removals != removals) return false;
        if (native_ads::isReadyLocked(s)) {
            // Called under the same lock as the readiness check, so no other thread can change the
            // state between the two.
            native_ads::impressionOnceLocked(s);
            return true;
        }
    }
    // Reached with the lock released at the end of the block above; downloadAds takes the same
    // non-recursive mutex and would deadlock inside it.
    NativeAds::downloadAds();  // returns at once while a request runs
    retryLater(layer, std::move(again));
    return false;
}

engine::Sprite* plainPicture(const char* name) {
    engine::Sprite* sprite = engine::Sprite::create(name);
    if (!sprite) engine::androidLog(engine::LogPriority::Error, kLogTag, "the picture \"%s\" is missing", name);
    return sprite;
}

// Assembles the ribbon off its resting place, hangs it on the layer, then slides it in; the title
// and icon animations start from the callback at the end of the slide. The caller has already
// checked readiness and the removal count.
void buildRibbon(engine::Node* layer, const engine::Vec2& position, const std::string& font, float fontSize,
                 const engine::Color3B& textColor, const engine::Color3B& ribbonColor, int zOrder) {
    const TextAdsLayout& L = textAdsLayout();
    engine::Sprite* normal = plainPicture(L.ribbonPicture);
    engine::Sprite* pressed = plainPicture(L.ribbonPicture);
    // Without both pictures nothing is added to the layer and no retry is set; plainPicture has
    // logged the missing name.
    if (!normal || !pressed) return;
    engine::MenuItemSprite* button = NativeAds::createButton(ribbonColor, normal, pressed);

    const bool bottom = position.y < L.bottomBelowY;
    // The start lies further out than the resting place, and the slide undoes it by -d. With y =
    // 50 the ribbon counts as a bottom one, d is -120, and it starts at -70 and moves up 120; with
    // y = 600 it starts at 720 and moves down 120.
    const float d = bottom ? -L.slideDistance : L.slideDistance;
    button->setPosition(position.x, position.y + d);
    button->setName(L.ribbonName);
    // removeAds reads this tag to choose the direction in which the ribbon leaves.
    button->setTag(bottom ? L.bottomTag : L.topTag);
    // Scales with the window's width: 1366 wide gives 0.85, 683 wide gives 0.425.
    button->setScale(engine::Director::getInstance()->getWinSize().width / L.widthForFullScale * L.fullScale);
    {
        ClientState& s = clientState();
        Lock lock(s.mutex);
        // The state remembers one ribbon. An earlier one is halted before it is replaced, since
        // removeAds can no longer reach it; this also cancels its slide-in callback if that has
        // yet to run.
        if (s.ribbon) s.ribbon->stopAllActions();
        s.ribbon = button;
    }

    // The readers run in this order: name, icon, title.
    engine::Label* name = engine::Label::createWithTTF(NativeAds::getAdvertiserName(), font, fontSize + L.nameSizeGain,
                                                       L.textBox, engine::TextHAlignment::LEFT,
                                                       engine::TextVAlignment::CENTER);
    name->setTextColor(engine::Color4B::WHITE);
    name->enableOutline(engine::Color4B(textColor, 255), L.nameOutlineWidth);
    name->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    GlobalVar::addChildFromParent(name, button, L.nameOffset.x, L.nameOffset.y);

    engine::Sprite* icon = NativeAds::getAdvertiserIcon();
    // Hidden until the slide-in callback grows it to its final scale.
    icon->setScale(0.0f);
    GlobalVar::addChildFromParent(icon, button, L.iconOffset.x, L.iconOffset.y);

    const std::string text = NativeAds::getTitle();
    // The threshold counts bytes, not characters, so text in a multi-byte script reaches it with
    // fewer letters. For a font size of 40, a title of 100 bytes is drawn at 33 and one of 101
    // bytes at 28.
    const float titleSize = fontSize - (text.size() > L.longTitleBytes ? L.longTitleSizeLoss : L.titleSizeLoss);
    engine::Label* title = engine::Label::createWithTTF(text, font, titleSize, L.textBox,
                                                        engine::TextHAlignment::LEFT, engine::TextVAlignment::TOP);
    title->setTextColor(engine::Color4B(textColor, 255));
    // Anchored at the top edge of its box and aligned to the top, so the first line keeps its
    // place however many lines the title wraps to.
    title->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    GlobalVar::addChildFromParent(title, button, L.titleOffset.x, L.titleOffset.y);

    // The badge is optional: if its picture is missing, the error is logged and the ribbon is
    // still shown.
    if (engine::Sprite* badge = plainPicture(L.badgePicture)) {
        GlobalVar::addChildFromParent(badge, button, L.badgeOffset.x, L.badgeOffset.y);
    }

    engine::Menu* holder = engine::Menu::create(button);
    holder->setPosition(0.0f, 0.0f);
    // placeTextAds looks for this name on the layer to tell that a ribbon is already there.
    holder->setName(L.ribbonHolderName);
    layer->addChild(holder, zOrder);

    // The button keeps its children, so the step may hold plain pointers to them.
    auto slideInDone = [title, icon] {
        const TextAdsLayout& layout = textAdsLayout();
        title->runAction(engine::FadeIn::create(layout.titleFadeInTime));
        // A separate action, so it runs alongside the fade. One cycle takes 1.3 s: 0.65 s up to
        // 1.04 and 0.65 s back to 1.
        title->runAction(engine::RepeatForever::create(
            engine::Sequence::create({engine::ScaleTo::create(layout.titlePulseHalfTime, layout.titlePulseScale),
                                      engine::ScaleTo::create(layout.titlePulseHalfTime, 1.0f)})));
        // The mode is asked when the slide ends, not when the ribbon is built; it picks 0.75
        // offline and 0.275 online.
        const float grown = NativeAds::isOfflineMode() ? layout.iconScaleOffline : layout.iconScaleOnline;
        icon->runAction(engine::Sequence::create(
            {engine::DelayTime::create(layout.iconDelay),
             engine::EaseBackOut::create(engine::ScaleTo::create(layout.iconGrowTime, grown))}));
    };
    button->runAction(engine::Sequence::create(
        {engine::EaseBackOut::create(engine::MoveBy::create(L.slideInTime, engine::Vec2(0.0f, -d))),
         engine::CallFunc::create(slideInDone)}));
}

void placeTextAds(engine::Node* layer, const engine::Vec2& position, const std::string& font, float fontSize,
                  const engine::Color3B& textColor, const engine::Color3B& ribbonColor, int zOrder,
                  unsigned long long removals) {
    const TextAdsLayout& L = textAdsLayout();
    // Makes repeated requests for one layer harmless: if two retries are waiting, the first to
    // build adds the holder and the second returns here.
    if (layer->getChildByName(L.ribbonHolderName)) return;
    {
        ClientState& s = clientState();
        Lock lock(s.mutex);
        // Compared and recorded under one lock, so removeAds cannot run in between and have its
        // cleared settings and flags overwritten by an outdated request.
        if (s.removals != removals) return;
        s.textAdsSettings = {layer, position, font, fontSize, textColor, ribbonColor, zOrder};
        s.textAdsAllowedScene = true;
    }
    // Everything is captured by value, because the arguments may be gone when the retry runs. The
    // count passed on is the one from the original request; reading a fresh one would let a retry
    // bring back an ad that removeAds had cancelled.
    auto again = [layer, position, font, fontSize, textColor, ribbonColor, zOrder, removals] {
        placeTextAds(layer, position, font, fontSize, textColor, ribbonColor, zOrder, removals);
    };
    if (readyOrRetry(layer, removals, std::move(again))) {
        buildRibbon(layer, position, font, fontSize, textColor, ribbonColor, zOrder);
    }
}

// The panel's counterpart of buildRibbon: white leaves the picture's own colours, an icon is the
// sole content, and the panel pops up in place instead of sliding.
void buildPanel(engine::Node* layer, const engine::Vec2& position, int zOrder) {
    const TextAdsLayout& L = textAdsLayout();
    engine::Sprite* normal = plainPicture(L.panelPicture);
    engine::Sprite* pressed = plainPicture(L.panelPicture);
    if (!normal || !pressed) return;
    engine::MenuItemSprite* panel = NativeAds::createButton(engine::Color3B(255, 255, 255), normal, pressed);
    panel->setPosition(position);
    panel->setName(L.panelName);
    {
        ClientState& s = clientState();
        Lock lock(s.mutex);
        // As with the ribbon, the replaced panel is halted because the state will no longer lead
        // to it; otherwise its endless pulse could go on.
        if (s.panel) s.panel->stopAllActions();
        s.panel = panel;
    }
    engine::Sprite* icon = NativeAds::getAdvertiserIcon();  // keeps the reader's scale
    icon->setPosition(0.0f, L.panelIconY);
    GlobalVar::addChildFromParent(icon, panel, -1);

    engine::Menu* holder = engine::Menu::create(panel);
    holder->setPosition(0.0f, 0.0f);
    holder->setName(L.panelHolderName);
    layer->addChild(holder, zOrder);

    // Starts at nothing, so the pop below has a scale to grow from.
    panel->setScale(0.0f);
    auto pulse = [panel] {
        const TextAdsLayout& layout = textAdsLayout();
        // Squashes the height to 0.85 over 1.6 s, then springs back to full size in 0.5 s, without
        // end until the panel's actions are stopped.
        panel->runAction(engine::RepeatForever::create(engine::Sequence::create(
            {engine::ScaleTo::create(layout.panelSquashTime, 1.0f, layout.panelSquashScaleY),
             engine::EaseBackOut::create(engine::ScaleTo::create(layout.panelReboundTime, 1.0f))})));
    };
    // Growth and jump run together for 0.25 s. The jump has no net offset, so the panel rises 40
    // and lands where it was placed; after a further 0.5 s the pulse begins.
    panel->runAction(engine::Sequence::create(
        {engine::Spawn::create({engine::EaseBackOut::create(engine::ScaleTo::create(L.panelPopTime, 1.0f)),
                                engine::JumpBy::create(L.panelPopTime, engine::Vec2::ZERO, L.panelJumpHeight, 1)}),
         engine::DelayTime::create(L.panelPulseDelay), engine::CallFunc::create(pulse)}));
}

// Follows the same steps as placeTextAds: look for the holder, compare the count and record the
// settings under the lock, then build or retry.
void placeIconAds(engine::Node* layer, const engine::Vec2& position, int zOrder, unsigned long long removals) {
    if (layer->getChildByName(textAdsLayout().panelHolderName)) return;
    {
        ClientState& s = clientState();
        Lock lock(s.mutex);
        if (s.removals != removals) return;
        s.iconAdsSettings = {layer, position, zOrder};
        s.iconAdsAllowedScene = true;
    }
    auto again = [layer, position, zOrder, removals] { placeIconAds(layer, position, zOrder, removals); };
    if (readyOrRetry(layer, removals, std::move(again))) buildPanel(layer, position, zOrder);
}

// Read once per public request and carried through its retries, which is how a later removeAds is
// noticed.
unsigned long long currentRemovals() {
    ClientState& s = clientState();
    Lock lock(s.mutex);
    return s.removals;
}

// Sends a placed node away with an action, unless its screen is gone: a
// node that no longer runs would keep the action, and itself, for good.
void sendAway(engine::Node* node, engine::FiniteTimeAction* action) {
    // Stops the running animations first, so that an endless pulse or an unfinished slide does not
    // work against the leaving action.
    node->stopAllActions();
    if (node->isRunning()) node->runAction(action);
}

}  // namespace

// Lightens by 40, or darkens by 40 when some channel is above 215 and none is below 40. White
// becomes (215, 215, 215) and (100, 100, 100) becomes (140, 140, 140). A dark channel outweighs a
// bright one: (30, 230, 120) becomes (70, 255, 160).
engine::Color3B NativeAds::pressedColor(const engine::Color3B& c) {
    // The sum is made and clamped as an int before the cast; 230 + 40 = 270 would otherwise wrap
    // to 14.
    auto shift = [](int channel, int by) { return static_cast<uint8_t>(std::min(255, std::max(0, channel + by))); };
    const bool dark = c.r < 40 || c.g < 40 || c.b < 40;
    const bool bright = c.r > 215 || c.g > 215 || c.b > 215;
    const int by = !dark && bright ? -40 : 40;
    return engine::Color3B(shift(c.r, by), shift(c.g, by), shift(c.b, by));
}

engine::MenuItemSprite* NativeAds::createButton(const engine::Color3B& color, engine::Sprite* normal,
                                                engine::Sprite* pressed) {
    // The two states are tinted separately, so the caller must pass two distinct sprites; with one
    // shared sprite the second tint would replace the first.
    normal->setColor(color);
    pressed->setColor(pressedColor(color));
    return engine::MenuItemSprite::create(normal, pressed,
                                          [](engine::Ref* sender) { NativeAds::TextAdsClickCallback(sender); });
}

void NativeAds::createTextAds(engine::Node* layer, float x, float y, const char* font, float fontSize,
                              const engine::Color3B& textColor, const engine::Color3B& ribbonColor, int zOrder) {
    if (!layer) return;
    // A null font name becomes an empty string, since building a std::string from a null pointer
    // is undefined.
    placeTextAds(layer, engine::Vec2(x, y), font ? font : "", fontSize, textColor, ribbonColor, zOrder,
                 currentRemovals());
}

void NativeAds::createIconAds(engine::Node* layer, float x, float y, int zOrder) {
    if (!layer) return;
    placeIconAds(layer, engine::Vec2(x, y), zOrder, currentRemovals());
}

// Cancels waiting placements and sends the placed ribbon and panel away. A second call finds both
// references empty and has nothing left to animate.
void NativeAds::removeAds() {
    const TextAdsLayout& L = textAdsLayout();
    engine::RefPtr<engine::MenuItemSprite> ribbon;
    engine::RefPtr<engine::MenuItemSprite> panel;
    {
        ClientState& s = clientState();
        Lock lock(s.mutex);
        s.textAdsAllowedScene = false;
        s.iconAdsAllowedScene = false;
        s.textAdsSettings.layer = nullptr;
        s.iconAdsSettings.layer = nullptr;
        // Outdates every request made so far; their retries compare against the old count and give
        // up.
        ++s.removals;
        // Moved out so that the animations start after the lock is released, while the local
        // references keep both nodes alive until the end of the call.
        ribbon = std::move(s.ribbon);
        panel = std::move(s.panel);
        if (!s.timerEnabled) s.adsReady = false;
    }
    if (ribbon) {
        // A top ribbon leaves upwards by 120, the distance it slid in; a bottom one leaves
        // downwards by 1120.
        const float dy = ribbon->getTag() == L.topTag ? L.slideDistance : -L.bottomLeaveDistance;
        sendAway(ribbon.get(), engine::EaseBackIn::create(engine::MoveBy::create(L.leaveTime, engine::Vec2(0.0f, dy))));
    }
    if (panel) sendAway(panel.get(), engine::EaseBackIn::create(engine::ScaleTo::create(L.leaveTime, 0.0f)));
}
