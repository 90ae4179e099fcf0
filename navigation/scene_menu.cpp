/*
 * Runs the main menu: a main screen and three panels parked above the window that drop over it. A
 * touch goes through the button table of the current panelState: touchBeganOn handles the press,
 * and onTouchEnded runs the release step of the button then under the finger. Moves to another
 * screen first claim handOver_, so two choices cannot both start one, while frozen and exitState
 * hold input back during the opening and the dialog moves. The build methods set the node pointers
 * that the tables and animations read, so they have to run first.
 */
#include "navigation/scene_menu.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "core/advertising.h"
#include "core/custom_var.h"
#include "core/global_var.h"
#include "core/scale_steps.h"
#include "core/screen_directory.h"
#include "core/screen_input.h"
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
#include "engine/scene/particle_system.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "engine/ui/menu.h"
#include "engine/ui/menu_item_sprite.h"
#include "engine/ui/menu_item_toggle.h"
#include "navigation/menu_destinations.h"
#include "navigation/menu_layout.h"
#include "navigation/scene_bye.h"

using namespace engine;
namespace layout = menu_layout;

namespace {

const char* const kLogTag = "SceneMenu";

void playTouchSound() { ZarvoAudio::playEffect(layout::touchSound, false); }

// Returns an action that calls then once after the wait. Nothing happens until the caller runs it
// on a node, and stopping that node's actions before the time is up drops the call.
FiniteTimeAction* after(float seconds, const std::function<void()>& then) {
    return Sequence::create({DelayTime::create(seconds), CallFunc::create(then)});
}

// A hop that ends where it began.
FiniteTimeAction* hop(const std::function<void()>& finish) {
    // The rises cancel out (-20 +20 -10 +10 -10 +10 = 0) and take 1.05 s together. finish is the
    // last step, so a character counts as ready again only when it is back at rest.
    std::vector<FiniteTimeAction*> steps;
    for (const layout::HopStep& step : layout::hop) steps.push_back(MoveBy::create(step.seconds, Vec2(0, step.rise)));
    steps.push_back(CallFunc::create(finish));
    return Sequence::create(steps);
}

// Moves a dimmer picture down into the window, or back up out of it.
MoveBy* panelMove(float seconds, float direction) {
    // A direction of -1 lowers the panel and 1 raises it. With a visible height of 768 a panel is
    // parked at y = 1152, and the drop of 768 brings its centre to 384.
    return MoveBy::create(seconds, Vec2(0, direction * layout::panelDrop));
}


}  // namespace

Scene* SceneMenu::scene() { return sceneWithScreen(new SceneMenu()); }

// ------------------------------------------------------------------- building

bool SceneMenu::init() {
    if (!Layer::init()) return false;

    ZarvoAnalytics::logScreen("SceneMenu");
    Advertising::hideBanner();
    Advertising::showInterstitial(false);

    motherReady = true;
    girlReady = true;
    titleReady = true;
    // Touches, Back and the store button are refused until afterOpening clears this, half a second
    // after the screen starts running its actions.
    frozen = true;
    CustomVar::isReplacable = true;
    // The first burst comes from the opening, before the player has touched anything, so it needs
    // the title's place; aniTitle switches to the touched place after that.
    burstPlace = BurstPlace::AtTitle;
    panelState = MainScreen;
    pressedOnButton = false;
    choice = ChoseGame;

    // These four set the node pointers and previewCount. The addChild calls, changeBtnAktif and
    // changeStory below depend on them, so they cannot move down.
    buildMainScreen();
    buildPagePicker();
    buildGamePicker();
    buildExitDialog();

    addChild(background);
    addChild(mother);
    addChild(girl);
    addChild(title);
    addChild(gamesButton);
    addChild(storyButton);
    addChild(buttonMenu);
    addChild(parentButton);
    addChild(gamePicker, layout::panelZ);
    addChild(pagePicker, layout::panelZ);
    addChild(exitDialog, layout::panelZ);

    changeBtnAktif(MainScreen);
    // Starts the pulse on the first preview and puts the glows behind it while the picker is still
    // parked. With no previews this just logs a warning.
    changeStory(0);

    background->setTag(layout::backgroundTag);
    title->setTag(layout::titleTag);

    // The characters' own rhythm: one cycle every 8.8 s.
    background->runAction(RepeatForever::create(Sequence::create(
        {DelayTime::create(layout::motherHopWait), CallFunc::create([this] { playAnimCharaA(); }),
         DelayTime::create(layout::girlHopWait), CallFunc::create([this] { playAnimCharaC(); }),
         DelayTime::create(layout::rhythmRest)})));

    listenToTouchesAndKeys(
        this, [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); },
        [this](KeyCode code, Event* event) { onKeyPressed(code, event); }, nullptr,
        [this](Touch* touch, Event* event) { onTouchEnded(touch, event); });

    Advertising::addSidePanel(this, 0);

    // The store button is added to buttonMenu, so that menu must exist by now.
    buildStoreButton();
    // The tables copy the node pointers and make one entry per built preview, so they are filled
    // after all the build methods have run.
    buildButtonTables();

    playOpening();
    return true;
}

void SceneMenu::buildMainScreen() {
    background = screen_kit::placedPicture(layout::background, kLogTag);
    title = screen_kit::placedPicture(layout::title, kLogTag);
    gamesButton = screen_kit::placedPicture(layout::gamesButton, kLogTag);
    storyButton = screen_kit::placedPicture(layout::storyButton, kLogTag);
    mother = screen_kit::placedPicture(layout::mother, kLogTag);
    girl = screen_kit::placedPicture(layout::girl, kLogTag);
    parentButton = screen_kit::fileOrBlank(layout::parentButton.name);
    parentButton->setPosition(layout::parentButton.place);

    auto toggleItem = [](const char* picture) { return screen_kit::pictureButton(picture, nullptr, kLogTag); };
    musicToggle = MenuItemToggle::createWithCallback([this](Ref* sender) { ButtonMusikCallback(sender); },
                                                     toggleItem(layout::musicOnPicture),
                                                     toggleItem(layout::musicOffPicture), nullptr);
    musicToggle->setPosition(layout::musicToggle.place);
    // Index 0 is the "on" picture and index 1 the "off" picture, in the order they were passed
    // above; ButtonMusikCallback reads the same index.
    if (!ZarvoAudio::isMusicEnabled()) musicToggle->setSelectedIndex(1);
    buttonMenu = Menu::create();
    // With the menu at the origin, its items can be placed in the layer's own coordinates.
    buttonMenu->setPosition(0, 0);
    buttonMenu->addChild(musicToggle);

    // Builds a fresh action for each node, since one action instance cannot drive two nodes. The
    // different delays let the music toggle follow the parent button by 0.15 s.
    auto slideIn = [](float delay) {
        return Sequence::create({DelayTime::create(delay),
                                 EaseBackOut::create(MoveBy::create(layout::entranceSeconds, layout::entranceMove))});
    };
    parentButton->runAction(slideIn(layout::parentButtonEntranceDelay));
    musicToggle->runAction(slideIn(layout::musicToggleEntranceDelay));
}

// Makes the root picture of a panel, out of sight above the window. A panel's parts are its
// children, so moving this one node moves the whole panel.
Sprite* SceneMenu::makeDimmer() {
    Sprite* dimmer = screen_kit::pictureOrBlank(layout::dimmerPicture, kLogTag);
    const float visibleHeight = Director::getInstance()->getVisibleSize().height;
    dimmer->setPosition(layout::dimmerX, layout::dimmerParkedHeights * visibleHeight);
    return dimmer;
}

void SceneMenu::buildPagePicker() {
    pagePicker = makeDimmer();
    pagePicker->addChild(screen_kit::placedPicture(layout::pickerBoard, kLogTag));
    pageTitle = screen_kit::pictureOrBlank(layout::pagePickerTitle, kLogTag);
    pageTitle->setPosition(layout::panelTitlePlace);
    // The title starts squeezed to zero width and the mode buttons start transparent;
    // openPagePicker sets the same values again before it animates them.
    pageTitle->setScaleX(0);
    pagePicker->addChild(pageTitle);
    pageCloseButton = screen_kit::placedPicture(layout::pickerCloseButton, kLogTag);
    pagePicker->addChild(pageCloseButton);
    glow1 = screen_kit::pictureOrBlank(layout::previewGlowPicture, kLogTag);
    glow2 = screen_kit::pictureOrBlank(layout::previewGlowPicture, kLogTag);
    // The glows go in before the previews, so the selected preview is drawn on top of them.
    pagePicker->addChild(glow1);
    pagePicker->addChild(glow2);
    autoButton = screen_kit::placedPicture(layout::autoButton, kLogTag);
    autoButton->setOpacity(0);
    pagePicker->addChild(autoButton);
    readButton = screen_kit::placedPicture(layout::readButton, kLogTag);
    readButton->setOpacity(0);
    pagePicker->addChild(readButton);

    // Keeps the count within the nine places of the layout table: a numScene of 12 gives 9 and -1
    // gives 0. The later loops over the previews and the check in changeStory rely on
    // previewCount, so the slots beyond it are not touched.
    previewCount = std::clamp(CustomVar::numScene, 0, static_cast<int>(layout::previews.size()));
    if (previewCount != CustomVar::numScene) {
        androidLog(LogPriority::Warn, kLogTag, "the page picker holds %d previews, not %d", previewCount,
                   CustomVar::numScene);
    }
    for (int i = 0; i < previewCount; ++i) {
        previews[i] = screen_kit::placedPicture(layout::previews[i], kLogTag);
        pagePicker->addChild(previews[i]);
    }
}

void SceneMenu::buildGamePicker() {
    gamePicker = makeDimmer();
    gamePicker->addChild(screen_kit::placedPicture(layout::pickerBoard, kLogTag));
    gameTitle = screen_kit::pictureOrBlank(layout::gamePickerTitle, kLogTag);
    gameTitle->setPosition(layout::panelTitlePlace);
    // The anchor is also the pivot of the turn, so the title swings upright about a point near its
    // lower left corner.
    GlobalVar::setAnchor(gameTitle, layout::gamePickerTitleAnchor);
    gameTitle->setOpacity(0);
    gameTitle->setRotation(layout::gamePickerTitleTilt);
    gamePicker->addChild(gameTitle);
    for (std::size_t i = 0; i < gameButtons.size(); ++i) {
        gameButtons[i] = screen_kit::placedPicture(layout::gameButtons[i], kLogTag);
        GlobalVar::setAnchor(gameButtons[i], Vec2::ANCHOR_MIDDLE);
        gamePicker->addChild(gameButtons[i], layout::gameButtonZ);
    }
    gameCloseButton = screen_kit::placedPicture(layout::pickerCloseButton, kLogTag);
    gamePicker->addChild(gameCloseButton);
}

// Builds the menu's own exit dialog with its moving parts in their hidden state: the button bar
// left of the window and the exit button at scale 0. showExitDialog brings them in.
void SceneMenu::buildExitDialog() {
    exitDialog = makeDimmer();
    exitDialog->addChild(screen_kit::placedPicture(layout::dialogBoard, kLogTag));
    buttonBar = screen_kit::placedPicture(layout::buttonBar, kLogTag);
    buttonBar->setScale(layout::buttonBarScale);
    exitDialog->addChild(buttonBar);
    exitDialog->addChild(screen_kit::placedPicture(layout::reviewText, kLogTag));
    dialogCloseButton = screen_kit::placedPicture(layout::dialogCloseButton, kLogTag);
    exitDialog->addChild(dialogCloseButton);

    reviewButton = screen_kit::placedPicture(layout::reviewButton, kLogTag);
    // Cascading passes the button's tint and opacity on to its children, so the marker added below
    // changes along with it.
    reviewButton->setCascadeColorEnabled(true);
    reviewButton->setCascadeOpacityEnabled(true);
    reviewButton->runAction(RepeatForever::create(
        Sequence::create({ScaleTo::create(layout::reviewBreathSeconds, layout::reviewBreathScaleX, 1.0f),
                          ScaleTo::create(layout::reviewBreathSeconds, 1.0f, 1.0f)})));
    exitDialog->addChild(reviewButton);

    exitButton = screen_kit::placedPicture(layout::exitButton, kLogTag);
    exitButton->setScale(0);
    exitDialog->addChild(exitButton);

    // The review button leads out of the app: marker in its top-right corner.
    Sprite* marker = screen_kit::fileOrBlank(layout::outsideMarkerPicture);
    marker->setScale(layout::outsideMarkerScale);
    marker->setLocalZOrder(layout::outsideMarkerZ);
    // Bounding boxes include the scale, so the marker has to be scaled before it is measured. Half
    // the difference in size is the distance between the two centres when their edges line up: a
    // button 200 wide and a marker 40 wide give 80, and 80 + 20 reaches the button's right edge at
    // 100.
    const Size button = reviewButton->getBoundingBox().size;
    const Size mark = marker->getBoundingBox().size;
    GlobalVar::addChildFromParent(marker, reviewButton, (button.width - mark.width) / 2,
                                  (button.height - mark.height) / 2);
}

void SceneMenu::buildStoreButton() {
    storeButton = ZarvoRes::createButton(
        layout::storeButtonPicture, [this](Ref*) { onStoreButton(); }, 0, 1);
    // Without the button the menu still works: nothing else reads storeButton, so building simply
    // stops here.
    if (!storeButton) {
        androidLog(LogPriority::Error, kLogTag, "store button \"%s\" could not be made",
                   layout::storeButtonPicture);
        return;
    }
    storeButton->setCascadeColorEnabled(true);
    storeButton->setCascadeOpacityEnabled(true);

    // The store leads out of the app: marker against the left edge, 10 below the top.
    Sprite* marker = screen_kit::fileOrBlank(layout::outsideMarkerPicture);
    marker->setScale(layout::outsideMarkerScale);
    marker->setLocalZOrder(layout::outsideMarkerZ);
    // Measured while the button is still at its normal scale; the larger start scale is set
    // further down, and setting it earlier would push the marker outwards.
    const Size button = storeButton->getBoundingBox().size;
    const Size mark = marker->getBoundingBox().size;
    GlobalVar::addChildNodeToButton(marker, storeButton, false, (mark.width - button.width) / 2,
                                    (button.height - mark.height) / 2 - 10);

    // Placed by its centre, so half its size and the margin come off the window's corner. A 100 x
    // 60 button in a 1024 x 768 window would stand at (959, 723).
    const Size window = Director::getInstance()->getWinSize();
    const Size size = storeButton->getContentSize();
    storeButton->setPosition(window.width - size.width / 2 - layout::storeButtonMargin,
                             window.height - size.height / 2 - layout::storeButtonMargin);
    buttonMenu->addChild(storeButton);

    // Last step: start large and transparent, then shrink and fade in together once the delay is
    // over.
    storeButton->setScale(layout::storeButtonStartScale);
    storeButton->setOpacity(0);
    storeButton->runAction(Sequence::create(
        {DelayTime::create(layout::storeButtonEntranceDelay),
         Spawn::create({FadeIn::create(layout::storeButtonEntranceSeconds),
                        EaseBackOut::create(ScaleTo::create(layout::storeButtonEntranceSeconds, 1.0f))})}));
}

// ---------------------------------------------------------------- main screen

void SceneMenu::changeBtnAktif(int panel) {
    // Apart from the first value set in init, panelState changes only here, together with what
    // depends on it. The items of buttonMenu are not in the button tables, so the menu has to be
    // switched off separately while a panel is open. Any other number leaves everything as it was.
    if (panel == MainScreen) {
        panelState = MainScreen;
        Advertising::setSidePanelVisible(this, true);
        buttonMenu->setEnabled(true);
    } else if (panel == GamePicker || panel == PagePicker || panel == ExitDialog) {
        panelState = static_cast<Panel>(panel);
        Advertising::setSidePanelVisible(this, false);
        buttonMenu->setEnabled(false);
    }
}

void SceneMenu::playOpening() {
    // afterOpening comes first so that input is open and the float has begun by the time the title
    // plays its first animation.
    runAction(Sequence::create({DelayTime::create(layout::openingFreeze), CallFunc::create([this] { afterOpening(); }),
                                CallFunc::create([this] { aniTitle(); })}));

    // With no previews built there is no position to read, and the glows stay where they were
    // made.
    if (previewCount > 0) {
        const Vec2 selected = previews[pageIndex]->getPosition();
        glow1->setPosition(selected);
        glow2->setPosition(selected);
    }
    glow1->runAction(RepeatForever::create(RotateBy::create(layout::glowTurnSeconds, 360.0f)));
    glow2->runAction(RepeatForever::create(RotateBy::create(layout::secondGlowTurnSeconds, -360.0f)));
}

void SceneMenu::afterOpening() {
    frozen = false;
    // The two targets are fixed places around the resting point, so the float cannot drift however
    // long it runs. From y = 600 the title goes to 650, then 550, then 650 again: the first leg
    // covers 50 points, the later ones 100 in the same time.
    const Vec2 rest = title->getPosition();
    const Vec2 lift(0, layout::titleFloat);
    title->runAction(RepeatForever::create(
        Sequence::create({EaseSineInOut::create(MoveTo::create(layout::titleFloatSeconds, rest + lift)),
                          EaseSineInOut::create(MoveTo::create(layout::titleFloatSeconds, rest - lift))})));
}

void SceneMenu::aniTitle() {
    // titleReady goes back up in bTitleEnd. Until then a second call does nothing, so sounds,
    // scalings and bursts do not pile up.
    if (!titleReady) return;
    titleReady = false;
    ZarvoAudio::playEffect(layout::titleSound, false);

    // The scaling takes 1.75 s, well inside the 3.4 s rest, so it is over before the title can be
    // touched again. It ends at 0.7, not at full size, so a later touch first grows the title to
    // 0.8.
    title->runAction(Sequence::create(
        {ScaleTo::create(layout::titleShrinkSeconds, layout::titleShrinkScale),
         EaseBounceOut::create(ScaleTo::create(layout::titleBounceSeconds, layout::titleBounceScale))}));
    // The running action is kept so that cancelTitleEnd can stop this wait alone and leave the
    // title's float and scaling going.
    titleEndAction = title->runAction(after(layout::titleRest, [this] { bTitleEnd(); }));

    const layout::Burst& look = layout::titleBurst;
    ParticleSystem* burst = ParticleExplosion::create();
    ZarvoRes::setParticleTexture(burst, layout::burstPicture);
    if (burstPlace == BurstPlace::AtTitle) {
        burst->setPosition(title->getPosition());
        burstPlace = BurstPlace::WhereTouched;
    } else {
        burst->setPosition(lastTouch);
    }
    burst->setTotalParticles(look.particles);
    burst->setDuration(look.seconds);
    burst->setBlendAdditive(true);
    burst->setStartSpin(look.spin);
    burst->setTangentialAccel(look.tangentialAccel);
    burst->setPosVar(look.placeVariance);
    burst->setSpeed(look.speed);
    burst->setSpeedVar(look.speedVariance);
    burst->setLife(look.life);
    burst->setLifeVar(look.lifeVariance);
    // At z order 0 the stars stay below the panels, which sit at panelZ.
    addChild(burst, 0);
}

// Reached in two ways: from the title's own timer, and directly when a picker's close button or
// Back is used. The direct calls matter because cancelTitleEnd drops the timer, and titleReady
// would otherwise stay false after a picker was opened in mid-animation.
void SceneMenu::bTitleEnd() {
    titleReady = true;
    ZarvoAudio::playMainTheme();
}

void SceneMenu::cancelTitleEnd() {
    // Empty until the title has been animated once, and again after a cancel, so a second call in
    // a row does nothing.
    if (!titleEndAction) return;
    title->stopAction(titleEndAction.get());
    titleEndAction.reset();
}

// Both the background's rhythm and a touch on the mother end up here. The flag drops whichever
// comes while a hop is under way, so the sound is not started twice.
void SceneMenu::playAnimCharaA() {
    if (!motherReady) return;
    motherReady = false;
    ZarvoAudio::playEffect(layout::motherSound, false);
    mother->runAction(hop([this] { bCharaAFinish(); }));
}

void SceneMenu::bCharaAFinish() { motherReady = true; }

// Works as playAnimCharaA does, with a flag of its own, so the two characters can hop at the same
// time.
void SceneMenu::playAnimCharaC() {
    if (!girlReady) return;
    girlReady = false;
    ZarvoAudio::playEffect(layout::girlSound, false);
    girl->runAction(hop([this] { bCharaCFinish(); }));
}

void SceneMenu::bCharaCFinish() { girlReady = true; }

void SceneMenu::bounce(Node* button) { button->runAction(buttonBounce()); }

// ---------------------------------------------------------------- button tables

void SceneMenu::buildButtonTables() {
    using Sound = Button::Sound;

    // Order matters: onTouchBegan stops at the first entry that is hit and willing to answer. The
    // title stands before the two characters, so it wins where the pictures overlap.
    mainScreenButtons = {
        Button(gamesButton).plays(Sound::TouchAlone).bounces().pressed()
            .onBegin([this] { cancelTitleEnd(); })
            .onEnd([this] { openGamePicker(); }),
        Button(storyButton).plays(Sound::TouchAlone).bounces().pressed()
            .onBegin([this] {
                // Selected at the press, before the panel drops, so the picker comes down with the
                // first page already marked.
                changeStory(0);
                cancelTitleEnd();
            })
            .onEnd([this] { openPagePicker(); }),
        // The parent gate comes once the bounce is over; nothing may start meanwhile.
        Button(parentButton).handingOver().plays(Sound::TouchAlone).bounces()
            .onBegin([this] {
                frozen = true;
                cancelTitleEnd();
            })
            .afterBounce([this] { showForParents(); }),
        // A title that is still animating lets the touch through to the characters.
        Button(title).onlyWhile([this] { return titleReady; }).pressed().onBegin([this] { aniTitle(); }),
        Button(mother).onBegin([this] { playAnimCharaA(); }),
        Button(girl).onBegin([this] { playAnimCharaC(); }),
    };

    pagePickerButtons = {
        Button(pageCloseButton).plays(Sound::TouchAlone).bounces().pressed()
            .onBegin([this] { bTitleEnd(); })
            .onEnd([this] { closePagePicker(); }),
        Button(autoButton).plays(Sound::Touch).bounces().pressed().onEnd([this] { chooseReadingMode(true); }),
        Button(readButton).plays(Sound::Touch).bounces().pressed().onEnd([this] { chooseReadingMode(false); }),
    };
    // Each handler keeps its own copy of i, because it runs long after the loop has ended.
    for (int i = 0; i < previewCount; ++i) {
        pagePickerButtons.push_back(
            Button(previews[i]).plays(Sound::Touch).pressed().onBegin([this, i] { changeStory(i); }));
    }

    gamePickerButtons = {
        Button(gameCloseButton).plays(Sound::TouchAlone).bounces().pressed()
            .onBegin([this] { bTitleEnd(); })
            .onEnd([this] { closeGamePicker(); }),
    };
    for (std::size_t i = 0; i < gameButtons.size(); ++i) {
        // Chosen as the touch begins; the sound and the larger bounce come with the choice.
        gamePickerButtons.push_back(
            Button(gameButtons[i]).handingOver().onBegin([this, i] { chooseGame(static_cast<int>(i)); }));
    }

    // The close button asks for no sound here because showExitDialog plays the touch sound itself.
    // The other two steps clear pressedOnButton because showRate and showExit do not.
    exitDialogButtons = {
        Button(dialogCloseButton).bounces().pressed().onEnd([this] { ButtonCloseCb(dialogCloseButton); }),
        Button(reviewButton).plays(Sound::Touch).bounces().pressed().onEnd([this] {
            showRate();
            pressedOnButton = false;
        }),
        Button(exitButton).plays(Sound::Touch).bounces().pressed().onEnd([this] {
            showExit();
            pressedOnButton = false;
        }),
    };
}

// The result points into this object's own tables and is null for a value outside the enum, so
// callers check it before looping.
const std::vector<SceneMenu::Button>* SceneMenu::buttonsOf(Panel panel) const {
    switch (panel) {
        case MainScreen: return &mainScreenButtons;
        case GamePicker: return &gamePickerButtons;
        case PagePicker: return &pagePickerButtons;
        case ExitDialog: return &exitDialogButtons;
    }
    return nullptr;
}

// -------------------------------------------------------------------- touches

bool SceneMenu::onTouchBegan(Touch* touch, Event*) {
    // The place is noted even for a touch that is then refused. It is converted to layer
    // coordinates because the title's burst, a child of the layer, is positioned with it.
    const Vec2 world = touch->getLocation();
    lastTouch = convertToNodeSpace(world);
    if (frozen) return false;
    // While an exit dialog is up, only the menu's own answers its buttons.
    if (exitState != ExitDialogState::None && panelState != ExitDialog) return false;
    const std::vector<Button>* buttons = buttonsOf(panelState);
    if (!buttons) return true;
    for (const Button& button : *buttons) {
        if ((!button.answers || button.answers()) && screen_kit::hits(button.node, world)) return touchBeganOn(button);
    }
    // A touch that hits no button is still accepted, so its release is delivered to onTouchEnded
    // as well.
    return true;
}

bool SceneMenu::touchBeganOn(const Button& button) {
    // The claim is tried before anything is heard or seen, so a button pressed after another
    // choice has been made gives no sign at all.
    if (button.claimsHandOver && !handOver_.claimWithReplacable()) return false;
    // Runs before stopAllEffects, so for a TouchAlone button any effect started in this step would
    // be cut off straight away.
    if (button.began) button.began();
    if (button.sound == Button::TouchAlone) ZarvoAudio::stopAllEffects();
    if (button.sound != Button::Silent) playTouchSound();
    if (button.bounce) button.node->runAction(scaleSequence(*button.bounce, button.bounced));
    if (button.countsPress) pressedOnButton = true;
    return true;
}

void SceneMenu::onTouchEnded(Touch* touch, Event*) {
    // A release counts only after a press on a button that asked for it. What runs depends on
    // where the finger is lifted, not where it went down: sliding from one button to another runs
    // the second one's step.
    if (!pressedOnButton) return;
    ZarvoAudio::playMainTheme();
    const Vec2 world = touch->getLocation();
    const std::vector<Button>* buttons = buttonsOf(panelState);
    if (!buttons) return;
    for (const Button& button : *buttons) {
        if (button.ended && (!button.answers || button.answers()) && screen_kit::hits(button.node, world)) {
            button.ended();
            // The step may have switched panelState, while buttons still points at the table of
            // the panel that was open before. Returning at once keeps the rest of that table from
            // reacting to the same release.
            return;
        }
    }
}

// -------------------------------------------------------------------- pickers

void SceneMenu::changeStory(int index) {
    // The index counts from 0, while the message counts pages from 1. A refused index leaves the
    // earlier selection as it was.
    if (index < 0 || index >= previewCount) {
        androidLog(LogPriority::Warn, kLogTag, "no story page %d to select", index + 1);
        return;
    }
    pageIndex = index;
    // The old pulse may be stopped halfway, at any scale between 0.9 and 0.75, so every preview is
    // set back to 0.9 before the new one starts. This leaves one preview pulsing.
    for (int i = 0; i < previewCount; ++i) {
        previews[i]->stopAllActions();
        previews[i]->setScale(layout::previewScale);
    }
    previews[index]->runAction(RepeatForever::create(
        Sequence::create({ScaleTo::create(layout::previewPulseSeconds, layout::previewPulseScale),
                          ScaleTo::create(layout::previewPulseSeconds, layout::previewScale)})));
    glow1->setPosition(previews[index]->getPosition());
    glow2->setPosition(previews[index]->getPosition());
}

void SceneMenu::openPagePicker() {
    // The panel state changes before the picker moves, so touches go to the picker's table from
    // the first moment of the drop.
    changeBtnAktif(PagePicker);
    // The touch that began on the story button selected page 1 already; one
    // that began elsewhere did not.
    if (pageIndex != 0) changeStory(0);
    pagePicker->runAction(EaseBounceOut::create(panelMove(layout::pickerDropSeconds, -1)));
    // Needed on a second opening: Back leaves the mode buttons visible, and the title keeps its
    // full width from last time.
    autoButton->setOpacity(0);
    readButton->setOpacity(0);
    pageTitle->setScaleX(0);
    // The fade runs from 0.7 s to 1.0 s and so finishes just as the drop does.
    for (Sprite* modeButton : {autoButton, readButton}) {
        modeButton->runAction(Sequence::create(
            {DelayTime::create(layout::modeButtonsFadeInDelay), FadeIn::create(layout::modeButtonsFadeInSeconds)}));
    }
    // The height is already at full scale, so scaling to 1 unrolls the title sideways, from 0.8 s
    // to 1.3 s after the opening.
    pageTitle->runAction(
        Sequence::create({DelayTime::create(layout::pagePickerTitleDelay),
                          EaseBackOut::create(ScaleTo::create(layout::pagePickerTitleSeconds, 1.0f))}));
    pressedOnButton = false;
}

void SceneMenu::openGamePicker() {
    changeBtnAktif(GamePicker);
    gamePicker->runAction(EaseBounceOut::create(panelMove(layout::pickerDropSeconds, -1)));
    // Puts back the hidden, tilted start that the last opening animated away.
    gameTitle->setOpacity(0);
    gameTitle->setRotation(layout::gamePickerTitleTilt);
    // The fade and the turn start together at 0.6 s; the title is opaque at 1.1 s and upright at
    // 1.2 s, shortly after the picker has landed.
    gameTitle->runAction(Sequence::create(
        {DelayTime::create(layout::gamePickerTitleDelay),
         Spawn::create({FadeIn::create(layout::gamePickerTitleFadeSeconds),
                        EaseBounceOut::create(RotateTo::create(layout::gamePickerTitleTurnSeconds, 0.0f))})}));
    ZarvoAudio::playEffect(layout::gamePickerSound, false);
    pressedOnButton = false;
}

void SceneMenu::closePagePicker() {
    changeBtnAktif(MainScreen);
    raisePicker(pagePicker);
    // The wait of 0.5 s and the fade of 0.3 s add up to the 0.8 s of the raise, so the buttons
    // vanish as the picker leaves the window.
    for (Sprite* modeButton : {autoButton, readButton}) {
        modeButton->runAction(Sequence::create(
            {DelayTime::create(layout::modeButtonsFadeOutDelay), FadeOut::create(layout::modeButtonsFadeOutSeconds)}));
    }
    pressedOnButton = false;
}

void SceneMenu::closeGamePicker() {
    changeBtnAktif(MainScreen);
    raisePicker(gamePicker);
    pressedOnButton = false;
}

// Moves add up, so a picker raised while it is still coming down ends
// parked where it started.
void SceneMenu::raisePicker(Node* dimmer) {
    dimmer->runAction(EaseOut::create(panelMove(layout::pickerRaiseSeconds, 1), layout::pickerRaiseEaseRate));
}

void SceneMenu::chooseReadingMode(bool autoMode) {
    // Claimed here, at the release, because the mode buttons do not claim when they are pressed. A
    // second tap during the half-second wait is turned away.
    if (!handOver_.claimWithReplacable()) return;
    choice = ChoseStory;
    pressedOnButton = false;
    CustomVar::setReadingMode(autoMode ? CustomVar::ReadingMode::Auto : CustomVar::ReadingMode::ReadItMyself);
    handOverSoon(storyButton);
}

void SceneMenu::chooseGame(int index) {
    // touchBeganOn has already claimed the hand-over for this button, so claiming again here would
    // be refused. The index comes from the loop over the game buttons and needs no check.
    gameIndex = index;
    playTouchSound();
    // The five steps last 0.15 + 0.1 + 0.1 + 0.075 + 0.075 = 0.5 s, the same as the hand-over
    // delay, so the bounce is seen in full.
    gameButtons[index]->runAction(scaleSequence(layout::gameButtonBounce));
    choice = ChoseGame;
    handOverSoon(gamesButton);
}

// The wait runs on a main-screen button, which no panel's own moves touch.
void SceneMenu::handOverSoon(Node* waiter) {
    waiter->runAction(after(layout::handOverDelay, [this] { afterClosing(); }));
}

// ------------------------------------------------------------------ hand-overs

void SceneMenu::afterClosing() {
    // Clears what is still waiting on the layer itself. The choice made half a second earlier then
    // decides between a game and the story.
    stopAllActions();
    ZarvoAudio::stopBackgroundMusic();
    ZarvoAudio::stopAllEffects();
    Advertising::showBanner();
    if (choice == ChoseGame) {
        playGames();
    } else if (choice == ChoseStory) {
        playStory();
    }
}

void SceneMenu::playGames() {
    stopAllActions();
    ZarvoAudio::stopAllEffects();
    const GameDestination* game = gameDestination(gameIndex);
    // The index is looked up in a table with its own bounds, so null is handled here before the
    // results record is written. Index 3 gives type 1, game 4 and "SceneGame04".
    if (!game) {
        androidLog(LogPriority::Warn, kLogTag, "no game %d to start", gameIndex + 1);
        return;
    }
    // A game reads these while it is built.
    GlobalVar::resultsType = game->resultsType;
    GlobalVar::resultsGame = game->resultsGame;
    screen_kit::handOverTo({game->screen, TransitionKind::Fade, layout::gameFade}, kLogTag);
}

void SceneMenu::playStory() {
    // pageIndex is the preview last selected through changeStory; index 4 leads to "SceneRead05".
    const char* screen = storyPageScreen(pageIndex);
    if (!screen) {
        androidLog(LogPriority::Warn, kLogTag, "no story page %d to start", pageIndex + 1);
        return;
    }
    screen_kit::handOverTo({screen, TransitionKind::Fade, layout::storyFade}, kLogTag);
}

// ------------------------------------------------- music, parent, store, Back

void SceneMenu::ButtonMusikCallback(Ref*) {
    // The toggle has already switched when this runs, so the index tells the new state: 1 means
    // the music has just been turned off.
    if (panelState != MainScreen) return;
    playTouchSound();
    if (musicToggle->getSelectedIndex() == 1) {
        ZarvoAudio::setMusicEnabled(false);
        if (ZarvoAudio::isBackgroundMusicPlaying()) ZarvoAudio::stopBackgroundMusic();
    } else {
        ZarvoAudio::setMusicEnabled(true);
        // Asking first keeps a theme that is already playing from starting over.
        if (!ZarvoAudio::isBackgroundMusicPlaying()) ZarvoAudio::playBackgroundMusic(layout::themeMusic, true);
    }
}

void SceneMenu::showForParents() {
    // Runs at the end of the parent button's bounce, with the hand-over already claimed at the
    // press.
    if (panelState != MainScreen) return;
    screen_kit::handOverTo({"ScenePersetujuan", TransitionKind::Fade, layout::parentGateFade}, kLogTag);
}

void SceneMenu::onStoreButton() {
    // The store button is a menu item and does not pass through onTouchBegan, so the checks for
    // frozen and the open panel are repeated here. They come before the claim, so a refused press
    // does not use it up.
    if (frozen || panelState != MainScreen) return;
    if (!handOver_.claimWithReplacable()) return;
    frozen = true;
    stopAllActions();
    ZarvoAudio::stopAllEffects();
    screen_kit::handOverTo({"SceneTokoZarvo", TransitionKind::Fade, layout::storeFade}, kLogTag);
    // Played after stopAllEffects, which would otherwise silence it.
    playTouchSound();
}

void SceneMenu::onKeyPressed(KeyCode code, Event*) {
    if (code != KeyCode::Back || frozen) return;
    // The menu is already on its way to the next screen.
    if (handOver_.isClaimed()) return;

    // Ends the title's wait early: the timer is dropped and its work done at once, so the title is
    // ready and the theme plays whichever branch follows.
    ZarvoAudio::stopAllEffects();
    cancelTitleEnd();
    bTitleEnd();

    // Tested before panelState because the exit-ad dialog leaves that at MainScreen; going by the
    // panel alone, Back would try to open a dialog instead of closing the one on show.
    if (exitState == ExitDialogState::Shown) {
        ButtonCloseCb(nullptr);
        return;
    }
    if (exitState != ExitDialogState::None) return;
    switch (panelState) {
        case MainScreen:
            showExitDialog(true);
            break;
        case GamePicker:
            playTouchSound();
            raisePicker(gamePicker);
            changeBtnAktif(MainScreen);
            break;
        case PagePicker:
            // Unlike the close button, Back leaves the mode buttons shown.
            playTouchSound();
            raisePicker(pagePicker);
            changeBtnAktif(MainScreen);
            break;
        case ExitDialog:
            ButtonCloseCb(nullptr);
            break;
        default:
            break;
    }
}

// --------------------------------------------------------------- exit dialogs

void SceneMenu::showExitDialog(bool show) {
    // Ends a dialog move: after the wait input opens again and exitState takes its final value.
    // The menu is enabled here too because the exit-ad path does not go through changeBtnAktif.
    auto settleAfter = [this](float seconds, bool shown) {
        runAction(after(seconds, [this, shown] {
            frozen = false;
            exitState = shown ? ExitDialogState::Shown : ExitDialogState::None;
            if (!shown) buttonMenu->setEnabled(true);
        }));
    };

    if (show) {
        if (exitState != ExitDialogState::None) return;
        frozen = true;
        buttonMenu->setEnabled(false);
        exitState = ExitDialogState::Moving;
        Advertising::setSidePanelVisible(this, false);

        // There are three cases. If ads are not due, the menu's own dialog comes and ads become
        // due next time. If they are due and loaded, the ad dialog is shown. If they are due but
        // not loaded, the menu's own dialog comes and they stay due.
        bool menuDialog = true;
        if (!Advertising::shouldShowExitAds()) {
            // The exit-ad dialog was shown last time: this time the menu's own.
            Advertising::setShouldShowExitAds(true);
        } else if (Advertising::isExitAdsLoaded()) {
            Advertising::showExitAds(
                this, layout::dialogBoard.name, layout::dialogCloseButton.name,
                [this](Ref* sender) { ButtonCloseCb(sender); }, layout::exitAdsZ);
            menuDialog = false;
            settleAfter(layout::exitAdsSettle, true);
        }
        if (menuDialog) {
            changeBtnAktif(ExitDialog);
            exitDialog->runAction(EaseSineOut::create(panelMove(layout::dialogMoveSeconds, -1)));
            // An earlier showing left the bar at x = -5 and the exit button at full size, so both
            // go back to their hidden start before they are animated.
            buttonBar->setPosition(layout::buttonBar.place);
            exitButton->setScale(0);
            MoveTo* barIn = MoveTo::create(layout::buttonBarSeconds, layout::buttonBarShown);
            buttonBar->runAction(
                Sequence::create({DelayTime::create(layout::buttonBarDelay), EaseBackOut::create(barIn)}));
            exitButton->runAction(Sequence::create(
                {DelayTime::create(layout::exitButtonDelay), ScaleTo::create(layout::exitButtonSeconds, 1.0f)}));
            // The exit button has finished growing at 0.75 + 0.25 = 1.0 s, so touches are accepted
            // half a second after the last part has stopped.
            settleAfter(layout::dialogShownSettle, true);
        }
        playTouchSound();
        return;
    }

    // Closing works from the fully shown state alone, so a repeated close cannot raise the panel
    // twice and leave it parked too high.
    if (exitState != ExitDialogState::Shown) return;
    frozen = true;
    exitState = ExitDialogState::Moving;
    Advertising::setSidePanelVisible(this, true);
    // The ad helper is asked which dialog is up, since exitState is the same for both.
    if (Advertising::isShowingExitAds()) {
        Advertising::hideExitAds(this);
        settleAfter(layout::exitAdsSettle, false);
    } else {
        changeBtnAktif(MainScreen);
        exitDialog->runAction(EaseSineIn::create(panelMove(layout::dialogMoveSeconds, 1)));
        settleAfter(layout::dialogHiddenSettle, false);
    }
    playTouchSound();
}

void SceneMenu::ButtonCloseCb(Ref*) {
    // Serves the dialog's close button, the exit-ad dialog's close button and Back. The sender is
    // not used, so null is fine.
    if (!frozen && exitState == ExitDialogState::Shown) showExitDialog(false);
}

void SceneMenu::showRate() { GlobalVar::jniShowRate(); }

void SceneMenu::showExit() {
    // If another choice has already claimed the hand-over, the exit is dropped and the audio goes
    // on untouched.
    if (!handOver_.claimWithReplacable()) return;
    ZarvoAudio::stopBackgroundMusic();
    ZarvoAudio::stopAllEffects();
    Director::getInstance()->replaceScene(SceneBye::scene());
}
