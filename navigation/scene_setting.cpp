/*
 * Builds a dialog of pictures and menu buttons, animates them in, and turns a tap into either a
 * call to the device or a return to the main menu. The building steps fill `buttons`, indexed by
 * `ButtonSlot`, and `playOpening()` then moves those same nodes, so it has to run after them.
 * Callbacks from the menu and from the Back key meet at one test of `stage`. A link tap looks up
 * its step in `linkButtons` and runs it after the bounce, while a close sets `stage` first and
 * leaves after a wait.
 */
#include "navigation/scene_setting.h"

#include "core/app_config.h"
#include "core/global_var.h"
#include "core/screen_directory.h"
#include "core/screen_kit.h"
#include "core/zarvo_analytics.h"
#include "core/zarvo_audio.h"
#include "core/zarvo_res.h"
#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/director/director.h"
#include "engine/director/transition.h"
#include "engine/input/key_code.h"
#include "engine/input/touch.h"
#include "engine/scene/label.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "engine/ui/menu.h"
#include "engine/ui/menu_item_sprite.h"
#include "core/scale_steps.h"
#include "core/screen_input.h"
#include "navigation/setting_layout.h"

using namespace engine;
namespace layout = setting_layout;

namespace {

const char* const kLogTag = "SceneSetting";

constexpr const char* kTag = "SceneSetting";

// The enum's order is the order of `buttons`: Close is 0 and GetSticker is 5. Reordering the enum
// therefore also changes the order in which the buttons join the menu.
std::size_t indexOf(SceneSetting::ButtonSlot slot) { return static_cast<std::size_t>(slot); }

// Where the outside-the-app marker of a button goes, from the centre of the button's pictures.
enum class Corner { TopLeft, TopRight };

void addOutsideMarker(MenuItemSprite* button, Corner corner, int z) {
    Sprite* marker = screen_kit::fileOrBlank(layout::outsideMarkerPicture);
    // Scaling comes before measuring, so `mark` is the size as drawn: a picture 40 wide at scale
    // 0.5 counts as 20.
    marker->setScale(layout::outsideMarkerScale);
    marker->setLocalZOrder(z);
    const Size box = button->getBoundingBox().size;
    const Size mark = marker->getBoundingBox().size;
    // Offset from the centre to the marker's centre. With a button 100 wide, a marker 20 wide and
    // an overhang of 5 this gives 50 - 10 + 5 = 45, so the marker's outer edge lies at 55, 5 past
    // the button's edge. The left corner uses the same distance negated.
    const float edgeX = box.width / 2 - mark.width / 2 + layout::outsideMarkerOverhang;
    const float y = box.height / 2 - mark.height / 2 + layout::outsideMarkerOverhang;
    GlobalVar::addChildNodeToButton(marker, button, false, corner == Corner::TopRight ? edgeX : -edgeX, y);
}

FiniteTimeAction* bounce() { return buttonBounce(); }

}  // namespace

// The four link buttons and the sticker button, in menu order.
const std::array<SceneSetting::LinkButton, 5> SceneSetting::linkButtons{{
    {ButtonSlot::Rate, "Rate", &SceneSetting::rate},
    {ButtonSlot::More, "More", &SceneSetting::more},
    {ButtonSlot::Mail, "Mail", &SceneSetting::mail},
    {ButtonSlot::Facebook, "Facebook", &SceneSetting::fb},
    {ButtonSlot::GetSticker, "Sticker", &SceneSetting::getsticker},
}};

Scene* SceneSetting::scene() { return sceneWithScreen(new SceneSetting()); }

// "1.2" becomes "v1.2"; an empty version gives just "v".
std::string SceneSetting::versionText(const std::string& version) { return "v" + version; }

// ------------------------------------------------------------------- building

bool SceneSetting::init() {
    if (!Layer::init()) return false;

    ZarvoAnalytics::logScreen("SceneSetting");
    stage = Stage::Open;

    buildPictures();
    buildButtons();

    // The key handler passes keys on without a frozen test of its own, because the close callback
    // that Back leads to makes that test.
    listenToTouchesAndKeys(
        this, [this](Touch*, Event*) { return !isFrozen(); },
        [this](KeyCode code, Event* event) { onKeyPressed(code, event); });

    buildVersionLabel();

    // Comes last because it moves and scales nodes made above. It also changes `stage` from Open
    // to Opening, so the screen is already frozen when `init()` returns.
    playOpening();
    return true;
}

void SceneSetting::buildPictures() {
    // The pictures share z 0, so the order of the calls below is the drawing order: the background
    // has to come first or it would cover the others.
    auto place = [this](const char* name, const layout::Picture& picture) {
        Sprite* sprite = screen_kit::pictureOrBlank(picture.name, kLogTag);
        sprite->setName(name);
        sprite->setPosition(picture.place);
        addChild(sprite, 0);
        return sprite;
    };
    background = place("background", layout::background);
    dialogPanel = place("dialogPanel", layout::dialogPanel);
    stickerPicture = place("stickerPicture", layout::stickerPicture);
    buttonBar = place("buttonBar", layout::buttonBar);
}

void SceneSetting::buildButtons() {
    using Callback = void (SceneSetting::*)(Ref*);
    // One row for each `ButtonSlot`. The rows are walked twice, to make the buttons and to place
    // them, and a slot without a row would leave a null in `buttons` for the menu loop below.
    const struct {
        ButtonSlot slot;
        const char* name;
        const layout::Picture& picture;
        Callback callback;
    } made[] = {
        {ButtonSlot::Close, "closeButton", layout::closeButton, &SceneSetting::ButtonCloseCallback},
        {ButtonSlot::Rate, "rateButton", layout::linkButtons[0], &SceneSetting::ButtonRateCallback},
        {ButtonSlot::More, "moreButton", layout::linkButtons[1], &SceneSetting::ButtonMoreCallback},
        {ButtonSlot::Mail, "mailButton", layout::linkButtons[2], &SceneSetting::ButtonMailCallback},
        {ButtonSlot::Facebook, "facebookButton", layout::linkButtons[3], &SceneSetting::ButtonFacebookCallback},
        {ButtonSlot::GetSticker, "stickerButton", layout::stickerButton, &SceneSetting::ButtonGetStickerCallback},
    };
    for (const auto& m : made) {
        // Copied out of the row because `made` is gone once this method returns, while the lambda
        // lives on in the button. The callbacks are virtual, so a call through this pointer still
        // reaches an override.
        const Callback callback = m.callback;
        const ZarvoRes::ButtonCallback tapped = [this, callback](Ref* sender) { (this->*callback)(sender); };
        // Without its picture still a button, so every step that moves or tests it runs.
        MenuItemSprite* button = screen_kit::packButtonOrBlank(m.picture.name, tapped, 0, kTag);
        button->setName(m.name);
        buttons[indexOf(m.slot)] = button;
    }

    // The markers are placed from the buttons' bounding boxes, so this must happen before
    // `playOpening()` sets the sticker button to scale 0 and leaves it an empty box.
    MenuItemSprite* sticker = buttons[indexOf(ButtonSlot::GetSticker)];
    addOutsideMarker(sticker, Corner::TopRight, layout::stickerMarkerZ);
    for (ButtonSlot slot : {ButtonSlot::Rate, ButtonSlot::More, ButtonSlot::Mail, ButtonSlot::Facebook}) {
        addOutsideMarker(buttons[indexOf(slot)], Corner::TopLeft, layout::linkMarkerZ);
    }
    // So its marker fades in with it.
    sticker->setCascadeColorEnabled(true);
    sticker->setCascadeOpacityEnabled(true);

    for (const auto& m : made) buttons[indexOf(m.slot)]->setPosition(m.picture.place);
    Menu* menu = Menu::create();
    menu->setName("buttons");
    menu->setPosition(0, 0);
    for (MenuItemSprite* button : buttons) menu->addChild(button);
    addChild(menu, layout::menuZ);
}

// Right edge h/2 inside the visible area's right edge, bottom edge on y = 0.
void SceneSetting::buildVersionLabel() {
    versionLabel = Label::createWithTTF(versionText(GlobalVar::jniGetVersion()), layout::versionFont,
                                        layout::versionFontSize, Size::ZERO, TextHAlignment::CENTER,
                                        TextVAlignment::CENTER);
    versionLabel->enableOutline(Color4B::BLACK, layout::versionOutline);
    versionLabel->setName("version");
    const Size size = versionLabel->getContentSize();
    // The position is the label's centre. With a text 60 wide and 20 high and no extra width, x is
    // 1024 - (30 + 10) = 984, so the right edge is at 1014, 10 short of the border. Half the
    // height as y puts the bottom edge on 0.
    versionLabel->setPosition(1024 + 2 * GlobalVar::relativeSize.x - (size.width / 2 + size.height / 2),
                              size.height / 2);
    addChild(versionLabel, 0);
}

// -------------------------------------------------------------------- opening

void SceneSetting::playOpening() {
    stage = Stage::Opening;

    MenuItemSprite* close = buttons[indexOf(ButtonSlot::Close)];
    close->setScale(0);
    // Hidden at scale 0 during the wait, then grown slightly past full size and back to 1 by the
    // ease.
    close->runAction(Sequence::create({DelayTime::create(layout::closePopWait),
                                       EaseBackOut::create(ScaleTo::create(layout::closePopSeconds, 1.0f))}));

    // A relative move: the place in the layout is where the bar starts, and it comes to rest at
    // that place plus `barSlide`. The link buttons below work the same way with `linkDrop`.
    buttonBar->runAction(EaseSineOut::create(MoveBy::create(layout::barSlideSeconds, layout::barSlide)));

    const ButtonSlot dropping[] = {ButtonSlot::Rate, ButtonSlot::More, ButtonSlot::Mail, ButtonSlot::Facebook};
    // Wait i belongs to button i of `dropping`, so `linkDropWaits` may hold at most four values.
    // The jump by zero hops up and comes down on the same spot, so it leaves the resting place
    // unchanged.
    for (std::size_t i = 0; i < layout::linkDropWaits.size(); ++i) {
        buttons[indexOf(dropping[i])]->runAction(Sequence::create(
            {DelayTime::create(layout::linkDropWaits[i]), MoveBy::create(layout::linkDropSeconds, layout::linkDrop),
             JumpBy::create(layout::linkJumpSeconds, Vec2::ZERO, layout::linkJumpHeight, 1)}));
    }

    MenuItemSprite* sticker = buttons[indexOf(ButtonSlot::GetSticker)];
    sticker->setOpacity(0);
    sticker->setScale(0);
    // Spin, growth and fade start together, and only the growth waits first. The full turn of 360
    // degrees leaves the button upright.
    sticker->runAction(Spawn::create(
        {RotateBy::create(layout::stickerSpinSeconds, 360.0f),
         Sequence::create(
             {DelayTime::create(layout::stickerGrowWait), ScaleTo::create(layout::stickerGrowSeconds, 1.0f)}),
         FadeIn::create(layout::stickerFadeSeconds)}));

    // The screen opens up by this timer alone and doesn't wait for the animations above. If their
    // times are changed, `openingFrozenSeconds` has to be checked against them.
    runAction(Sequence::create(
        {DelayTime::create(layout::openingFrozenSeconds), CallFunc::create([this] { afterOpening(); })}));
}

void SceneSetting::afterOpening() {
    // A close during the opening is impossible (frozen), but never reopen a closing screen.
    if (stage == Stage::Opening) stage = Stage::Open;
}

// ---------------------------------------------------------------- link buttons

void SceneSetting::ButtonRateCallback(Ref*) { linkTapped(ButtonSlot::Rate); }
void SceneSetting::ButtonMoreCallback(Ref*) { linkTapped(ButtonSlot::More); }
void SceneSetting::ButtonMailCallback(Ref*) { linkTapped(ButtonSlot::Mail); }
void SceneSetting::ButtonFacebookCallback(Ref*) { linkTapped(ButtonSlot::Facebook); }
void SceneSetting::ButtonGetStickerCallback(Ref*) { linkTapped(ButtonSlot::GetSticker); }

// Every tap that is not frozen runs the whole step, also while an earlier one still bounces.
void SceneSetting::linkTapped(ButtonSlot slot) {
    // Tested at the tap and not again when the bounce ends, so a close during the bounce does not
    // by itself cancel the device step.
    if (isFrozen()) return;
    for (const LinkButton& link : linkButtons) {
        // The close button has no row in the table, so passing its slot would do nothing.
        if (link.slot != slot) continue;
        ZarvoAnalytics::logAction("Button", link.analyticsAction);
        ZarvoAudio::playEffect(layout::touchSound, false);
        const auto step = link.deviceStep;
        // Each tap adds a sequence of its own: two quick taps on Rate log two actions and call
        // `rate()` twice.
        buttons[indexOf(slot)]->runAction(
            Sequence::create({bounce(), CallFunc::create([this, step] { (this->*step)(); })}));
        return;
    }
}

void SceneSetting::rate() { GlobalVar::jniShowRate(); }
void SceneSetting::more() { GlobalVar::jniShowMore(); }
void SceneSetting::mail() { GlobalVar::jniShowMail(); }
void SceneSetting::fb() { GlobalVar::jniShowFB(); }
// The text behind `c_str()` is only sure to last until this call returns.
void SceneSetting::getsticker() { GlobalVar::jniShowUrl(AppConfig::stickerProductPage().c_str()); }

// -------------------------------------------------------------------- leaving

void SceneSetting::ButtonCloseCallback(Ref*) {
    // Menu taps and Back both pass here, so this one test keeps a second close from scheduling a
    // second hand-over.
    if (isFrozen()) return;
    ZarvoAudio::playEffect(layout::touchSound, false);
    // Freezes the screen at once. The wait runs on the layer and the bounce on the button, so
    // neither delays the other.
    playClosing();
    buttons[indexOf(ButtonSlot::Close)]->runAction(bounce());
}

void SceneSetting::onKeyPressed(KeyCode code, Event*) {
    if (code == KeyCode::Back) ButtonCloseCallback(buttons[indexOf(ButtonSlot::Close)]);
}

void SceneSetting::playClosing() {
    stage = Stage::Closing;
    runAction(
        Sequence::create({DelayTime::create(layout::closingWait), CallFunc::create([this] { afterClosing(); })}));
}

void SceneSetting::afterClosing() {
    // Clears what still runs on the layer itself before the fade. `stage` stays Closing, so the
    // buttons remain dead while the fade is on screen.
    stopAllActions();
    ZarvoAudio::stopAllEffects();
    screen_kit::handOverTo({screen_kit::kMenuScreen, TransitionKind::Fade, layout::fadeSeconds}, kLogTag);
}

// Gives null for a value outside the enum, and for a valid slot before `buildButtons()` has run.
MenuItemSprite* SceneSetting::getButton(ButtonSlot slot) const {
    const std::size_t index = indexOf(slot);
    return index < buttons.size() ? buttons[index] : nullptr;
}
