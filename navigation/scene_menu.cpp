#include "navigation/scene_menu.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "core/custom_var.h"
#include "core/global_var.h"
#include "core/screen_directory.h"
#include "core/zarvo_analytics.h"
#include "core/zarvo_audio.h"
#include "core/zarvo_res.h"
#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/director/director.h"
#include "engine/director/transition.h"
#include "engine/input/event_dispatcher.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "engine/ui/menu.h"
#include "engine/ui/menu_item_sprite.h"
#include "engine/ui/menu_item_toggle.h"
#include "navigation/menu_destinations.h"
#include "navigation/menu_layout.h"
#include "ads/zarvo_ads.h"
#include "placeholders/placeholder_ads.h"
#include "navigation/scene_bye.h"
#include "navigation/screen_pictures.h"

using namespace engine;
namespace layout = menu_layout;

namespace {

constexpr const char* touchSound = "sfx/touch";
constexpr float handOverDelay = 0.5f;

enum Panel { MainScreen = 1, GamePicker = 2, PagePicker = 3, ExitDialog = 4 };
enum ExitDialogState { NoExitDialog = 0, ExitDialogShown = 1, ExitDialogMoving = 99 };
enum Choice { ChoseGame = 0, ChoseStory = 1 };

void playTouchSound() { ZarvoAudio::playEffect(touchSound, false); }

// Hit test by bounding box, in the node's parent's space.
bool hits(const Node* node, const Vec2& world) {
    if (!node) return false;
    const Node* parent = node->getParent();
    const Vec2 point = parent ? parent->convertToNodeSpace(world) : world;
    return node->getBoundingBox().containsPoint(point);
}

template <std::size_t N>
FiniteTimeAction* bounceOf(const std::array<layout::BounceStep, N>& steps) {
    std::vector<FiniteTimeAction*> scalings;
    for (const layout::BounceStep& step : steps) scalings.push_back(ScaleTo::create(step.seconds, step.scale));
    return Sequence::create(scalings);
}

Sprite* placedSprite(const layout::Picture& picture) {
    Sprite* sprite = packSprite(picture.name);
    sprite->setPosition(picture.place);
    return sprite;
}

}  // namespace

Scene* SceneMenu::scene() { return sceneWithScreen(new SceneMenu()); }

// ------------------------------------------------------------------- building

bool SceneMenu::init() {
    if (!Layer::init()) return false;

    ZarvoAnalytics::logScreen("SceneMenu");
    ZarvoAds::hideBanner();
    ZarvoAds::showInterstitial(false);

    motherReady = true;
    girlReady = true;
    titleReady = true;
    frozen = true;
    CustomVar::isReplacable = true;
    burstPlace = 1;
    panelState = MainScreen;
    pressedOnButton = false;
    choice = ChoseGame;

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
    changeStory(0);

    background->setTag(layout::backgroundTag);
    title->setTag(layout::titleTag);

    // The characters' own rhythm: one cycle every 8.8 s.
    background->runAction(RepeatForever::create(Sequence::create(
        {DelayTime::create(4.3f), CallFunc::create([this] { playAnimCharaA(); }), DelayTime::create(1.5f),
         CallFunc::create([this] { playAnimCharaC(); }), DelayTime::create(3.0f)})));

    auto* touches = EventListenerTouchOneByOne::create();
    touches->setSwallowTouches(true);
    touches->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
    touches->onTouchMoved = [](Touch*, Event*) {};
    touches->onTouchEnded = [this](Touch* touch, Event* event) { onTouchEnded(touch, event); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, this);
    auto* keys = EventListenerKeyboard::create();
    keys->onKeyPressed = [this](KeyCode code, Event* event) { onKeyPressed(code, event); };
    keys->onKeyReleased = [](KeyCode, Event*) {};
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);

    ZarvoCrossAdsSide::add(this, ZarvoCrossAdsSide::Left, 0);

    buildStoreButton();

    playOpening();
    return true;
}

void SceneMenu::buildMainScreen() {
    background = placedSprite(layout::background);
    title = placedSprite(layout::title);
    gamesButton = placedSprite(layout::gamesButton);
    storyButton = placedSprite(layout::storyButton);
    mother = placedSprite(layout::mother);
    girl = placedSprite(layout::girl);
    parentButton = fileSprite(layout::parentButton.name);
    parentButton->setPosition(layout::parentButton.place);

    auto toggleItem = [](const char* picture) {
        return MenuItemSprite::create(packSprite(picture), packSprite(picture));
    };
    musicToggle = MenuItemToggle::createWithCallback([this](Ref* sender) { ButtonMusikCallback(sender); },
                                                     toggleItem(layout::musicOnPicture),
                                                     toggleItem(layout::musicOffPicture), nullptr);
    musicToggle->setPosition(layout::musicToggle.place);
    if (!ZarvoAudio::isMusicEnabled()) musicToggle->setSelectedIndex(1);
    buttonMenu = Menu::create();
    buttonMenu->setPosition(0, 0);
    buttonMenu->addChild(musicToggle);

    auto slideIn = [](float delay) {
        return Sequence::create(
            {DelayTime::create(delay), EaseBackOut::create(MoveBy::create(0.5f, layout::entranceMove))});
    };
    parentButton->runAction(slideIn(0.5f));
    musicToggle->runAction(slideIn(0.65f));
}

Sprite* SceneMenu::makeDimmer() {
    Sprite* dimmer = packSprite(layout::dimmerPicture);
    const float visibleHeight = Director::getInstance()->getVisibleSize().height;
    dimmer->setPosition(layout::dimmerX, layout::dimmerParkedHeights * visibleHeight);
    return dimmer;
}

void SceneMenu::buildPagePicker() {
    pagePicker = makeDimmer();
    pagePicker->addChild(placedSprite(layout::pickerBoard));
    pageTitle = packSprite(layout::pagePickerTitle);
    pageTitle->setPosition(layout::panelTitlePlace);
    pageTitle->setScaleX(0);
    pagePicker->addChild(pageTitle);
    pageCloseButton = placedSprite(layout::pickerCloseButton);
    pagePicker->addChild(pageCloseButton);
    glow1 = packSprite(layout::previewGlowPicture);
    glow2 = packSprite(layout::previewGlowPicture);
    pagePicker->addChild(glow1);
    pagePicker->addChild(glow2);
    autoButton = placedSprite(layout::autoButton);
    autoButton->setOpacity(0);
    pagePicker->addChild(autoButton);
    readButton = placedSprite(layout::readButton);
    readButton->setOpacity(0);
    pagePicker->addChild(readButton);

    previewCount = std::clamp(CustomVar::numScene, 0, static_cast<int>(layout::previews.size()));
    if (previewCount != CustomVar::numScene) {
        androidLog(LogPriority::Warn, "SceneMenu", "the page picker holds %d previews, not %d", previewCount,
                   CustomVar::numScene);
    }
    for (int i = 0; i < previewCount; ++i) {
        previews[i] = placedSprite(layout::previews[i]);
        pagePicker->addChild(previews[i]);
    }
}

void SceneMenu::buildGamePicker() {
    gamePicker = makeDimmer();
    gamePicker->addChild(placedSprite(layout::pickerBoard));
    gameTitle = packSprite(layout::gamePickerTitle);
    gameTitle->setPosition(layout::panelTitlePlace);
    GlobalVar::setAnchor(gameTitle, layout::gamePickerTitleAnchor);
    gameTitle->setOpacity(0);
    gameTitle->setRotation(layout::gamePickerTitleTilt);
    gamePicker->addChild(gameTitle);
    for (std::size_t i = 0; i < gameButtons.size(); ++i) {
        gameButtons[i] = placedSprite(layout::gameButtons[i]);
        GlobalVar::setAnchor(gameButtons[i], Vec2::ANCHOR_MIDDLE);
        gamePicker->addChild(gameButtons[i], layout::gameButtonZ);
    }
    gameCloseButton = placedSprite(layout::pickerCloseButton);
    gamePicker->addChild(gameCloseButton);
}

void SceneMenu::buildExitDialog() {
    exitDialog = makeDimmer();
    exitDialog->addChild(placedSprite(layout::dialogBoard));
    buttonBar = placedSprite(layout::buttonBar);
    buttonBar->setScale(layout::buttonBarScale);
    exitDialog->addChild(buttonBar);
    exitDialog->addChild(placedSprite(layout::reviewText));
    dialogCloseButton = placedSprite(layout::dialogCloseButton);
    exitDialog->addChild(dialogCloseButton);

    reviewButton = placedSprite(layout::reviewButton);
    reviewButton->setCascadeColorEnabled(true);
    reviewButton->setCascadeOpacityEnabled(true);
    reviewButton->runAction(RepeatForever::create(
        Sequence::create({ScaleTo::create(1.0f, 0.95f, 1.0f), ScaleTo::create(1.0f, 1.0f, 1.0f)})));
    exitDialog->addChild(reviewButton);

    exitButton = placedSprite(layout::exitButton);
    exitButton->setScale(0);
    exitDialog->addChild(exitButton);

    // The review button leads out of the app: marker in its top-right corner.
    Sprite* marker = fileSprite(layout::outsideMarkerPicture);
    marker->setScale(layout::outsideMarkerScale);
    marker->setLocalZOrder(layout::outsideMarkerZ);
    const Size button = reviewButton->getBoundingBox().size;
    const Size mark = marker->getBoundingBox().size;
    GlobalVar::addChildFromParent(marker, reviewButton, (button.width - mark.width) / 2,
                                  (button.height - mark.height) / 2);
}

void SceneMenu::buildStoreButton() {
    storeButton = ZarvoRes::createButton(
        layout::storeButtonPicture, [this](Ref*) { onStoreButton(); }, 0, 1);
    if (!storeButton) {
        androidLog(LogPriority::Error, "SceneMenu", "store button \"%s\" could not be made",
                   layout::storeButtonPicture);
        return;
    }
    storeButton->setCascadeColorEnabled(true);
    storeButton->setCascadeOpacityEnabled(true);

    // The store leads out of the app: marker against the left edge, 10 below the top.
    Sprite* marker = fileSprite(layout::outsideMarkerPicture);
    marker->setScale(layout::outsideMarkerScale);
    marker->setLocalZOrder(layout::outsideMarkerZ);
    const Size button = storeButton->getBoundingBox().size;
    const Size mark = marker->getBoundingBox().size;
    GlobalVar::addChildNodeToButton(marker, storeButton, false, (mark.width - button.width) / 2,
                                    (button.height - mark.height) / 2 - 10);

    const Size window = Director::getInstance()->getWinSize();
    const Size size = storeButton->getContentSize();
    storeButton->setPosition(window.width - size.width / 2 - layout::storeButtonMargin,
                             window.height - size.height / 2 - layout::storeButtonMargin);
    buttonMenu->addChild(storeButton);

    storeButton->setScale(1.3f);
    storeButton->setOpacity(0);
    storeButton->runAction(
        Sequence::create({DelayTime::create(0.45f),
                          Spawn::create({FadeIn::create(0.25f), EaseBackOut::create(ScaleTo::create(0.25f, 1.0f))})}));
}

// ---------------------------------------------------------------- main screen

void SceneMenu::changeBtnAktif(int panel) {
    if (panel == MainScreen) {
        panelState = panel;
        ZarvoCrossAdsSide::setVisible(this, true);
        buttonMenu->setEnabled(true);
    } else if (panel == GamePicker || panel == PagePicker || panel == ExitDialog) {
        panelState = panel;
        ZarvoCrossAdsSide::setVisible(this, false);
        buttonMenu->setEnabled(false);
    }
}

void SceneMenu::playOpening() {
    runAction(Sequence::create({DelayTime::create(0.5f), CallFunc::create([this] { afterOpening(); }),
                                CallFunc::create([this] { aniTitle(); })}));

    if (previewCount > 0) {
        const Vec2 selected = previews[pageIndex]->getPosition();
        glow1->setPosition(selected);
        glow2->setPosition(selected);
    }
    glow1->runAction(RepeatForever::create(RotateBy::create(10.0f, 360.0f)));
    glow2->runAction(RepeatForever::create(RotateBy::create(5.0f, -360.0f)));
}

void SceneMenu::afterOpening() {
    frozen = false;
    const Vec2 rest = title->getPosition();
    title->runAction(
        RepeatForever::create(Sequence::create({EaseSineInOut::create(MoveTo::create(3.5f, rest + Vec2(0, 50))),
                                                EaseSineInOut::create(MoveTo::create(3.5f, rest - Vec2(0, 50)))})));
}

void SceneMenu::aniTitle() {
    if (!titleReady) return;
    titleReady = false;
    ZarvoAudio::playEffect("sfx/title", false);

    title->runAction(
        Sequence::create({ScaleTo::create(1.0f, 0.8f), EaseBounceOut::create(ScaleTo::create(0.75f, 0.7f))}));
    titleEndAction =
        title->runAction(Sequence::create({DelayTime::create(3.4f), CallFunc::create([this] { bTitleEnd(); })}));

    ParticleSystem* burst = ParticleExplosion::create();
    ZarvoRes::setParticleTexture(burst, "SplashStar.png");
    if (burstPlace == 1) {
        burst->setPosition(title->getPosition());
        burstPlace = 2;
    } else {
        burst->setPosition(lastTouch);
    }
    burst->setTotalParticles(100);
    burst->setDuration(0.5f);
    burst->setBlendAdditive(true);
    burst->setStartSpin(360);
    burst->setTangentialAccel(100);
    burst->setPosVar(Vec2(30, 10));
    burst->setSpeed(100);
    burst->setSpeedVar(150);
    burst->setLife(0.7f);
    burst->setLifeVar(0.8f);
    addChild(burst, 0);
}

void SceneMenu::bTitleEnd() {
    titleReady = true;
    ZarvoAudio::playMainTheme();
}

void SceneMenu::cancelTitleEnd() {
    if (!titleEndAction) return;
    title->stopAction(titleEndAction.get());
    titleEndAction.reset();
}

namespace {
// A hop that ends where it began.
FiniteTimeAction* hop(const std::function<void()>& finish) {
    return Sequence::create({MoveBy::create(0.4f, Vec2(0, -20)), MoveBy::create(0.15f, Vec2(0, 20)),
                             MoveBy::create(0.15f, Vec2(0, -10)), MoveBy::create(0.15f, Vec2(0, 10)),
                             MoveBy::create(0.1f, Vec2(0, -10)), MoveBy::create(0.1f, Vec2(0, 10)),
                             CallFunc::create(finish)});
}
}  // namespace

void SceneMenu::playAnimCharaA() {
    if (!motherReady) return;
    motherReady = false;
    ZarvoAudio::playEffect("sfx/Ibu", false);
    mother->runAction(hop([this] { bCharaAFinish(); }));
}

void SceneMenu::bCharaAFinish() { motherReady = true; }

void SceneMenu::playAnimCharaC() {
    if (!girlReady) return;
    girlReady = false;
    ZarvoAudio::playEffect("sfx/Shared/01Anak", false);
    girl->runAction(hop([this] { bCharaCFinish(); }));
}

void SceneMenu::bCharaCFinish() { girlReady = true; }

void SceneMenu::bounce(Node* button) { button->runAction(bounceOf(layout::buttonBounce)); }

bool SceneMenu::claimHandOver() {
    if (handOverClaimed || !CustomVar::isReplacable) return false;
    handOverClaimed = true;
    CustomVar::isReplacable = false;
    return true;
}

// -------------------------------------------------------------------- touches

bool SceneMenu::onTouchBegan(Touch* touch, Event*) {
    const Vec2 world = touch->getLocation();
    lastTouch = convertToNodeSpace(world);
    if (frozen) return false;
    if (exitState != NoExitDialog) {
        // The exit-ad dialog answers its own buttons.
        return panelState == ExitDialog ? touchBeganInExitDialog(world) : false;
    }
    switch (panelState) {
        case MainScreen:
            return touchBeganOnMainScreen(world);
        case GamePicker:
            return touchBeganInGamePicker(world);
        case PagePicker:
            return touchBeganInPagePicker(world);
        default:
            return touchBeganInExitDialog(world);
    }
}

void SceneMenu::onTouchEnded(Touch* touch, Event*) {
    if (!pressedOnButton) return;
    ZarvoAudio::playMainTheme();
    const Vec2 world = touch->getLocation();
    switch (panelState) {
        case MainScreen:
            touchEndedOnMainScreen(world);
            break;
        case GamePicker:
            touchEndedInGamePicker(world);
            break;
        case PagePicker:
            touchEndedInPagePicker(world);
            break;
        case ExitDialog:
            touchEndedInExitDialog(world);
            break;
        default:
            break;
    }
}

bool SceneMenu::touchBeganOnMainScreen(const Vec2& world) {
    if (hits(gamesButton, world)) {
        ZarvoAudio::stopAllEffects();
        playTouchSound();
        cancelTitleEnd();
        bounce(gamesButton);
        pressedOnButton = true;
        return true;
    }
    if (hits(storyButton, world)) {
        changeStory(0);
        cancelTitleEnd();
        ZarvoAudio::stopAllEffects();
        playTouchSound();
        bounce(storyButton);
        pressedOnButton = true;
        return true;
    }
    if (hits(parentButton, world)) {
        if (!claimHandOver()) return false;
        frozen = true;
        cancelTitleEnd();
        ZarvoAudio::stopAllEffects();
        playTouchSound();
        parentButton->runAction(
            Sequence::create({bounceOf(layout::buttonBounce), CallFunc::create([this] { showForParents(); })}));
        return true;
    }
    // A title that is still animating lets the touch through to the characters.
    if (titleReady && hits(title, world)) {
        aniTitle();
        pressedOnButton = true;
        return true;
    }
    if (hits(mother, world)) {
        playAnimCharaA();
        return true;
    }
    if (hits(girl, world)) {
        playAnimCharaC();
        return true;
    }
    return true;
}

void SceneMenu::touchEndedOnMainScreen(const Vec2& world) {
    if (hits(gamesButton, world)) {
        openGamePicker();
    } else if (hits(storyButton, world)) {
        openPagePicker();
    }
}

// -------------------------------------------------------------------- pickers

void SceneMenu::changeStory(int index) {
    if (index < 0 || index >= previewCount) {
        androidLog(LogPriority::Warn, "SceneMenu", "no story page %d to select", index + 1);
        return;
    }
    pageIndex = index;
    for (int i = 0; i < previewCount; ++i) {
        previews[i]->stopAllActions();
        previews[i]->setScale(layout::previewScale);
    }
    previews[index]->runAction(RepeatForever::create(Sequence::create(
        {ScaleTo::create(0.5f, layout::previewPulseScale), ScaleTo::create(0.5f, layout::previewScale)})));
    glow1->setPosition(previews[index]->getPosition());
    glow2->setPosition(previews[index]->getPosition());
}

void SceneMenu::openPagePicker() {
    changeBtnAktif(PagePicker);
    // The touch that began on the story button selected page 1 already; one
    // that began elsewhere did not.
    if (pageIndex != 0) changeStory(0);
    pagePicker->runAction(EaseBounceOut::create(MoveBy::create(1.0f, Vec2(0, -layout::panelDrop))));
    autoButton->setOpacity(0);
    readButton->setOpacity(0);
    pageTitle->setScaleX(0);
    autoButton->runAction(Sequence::create({DelayTime::create(0.7f), FadeIn::create(0.3f)}));
    readButton->runAction(Sequence::create({DelayTime::create(0.7f), FadeIn::create(0.3f)}));
    pageTitle->runAction(Sequence::create({DelayTime::create(0.8f), EaseBackOut::create(ScaleTo::create(0.5f, 1.0f))}));
    pressedOnButton = false;
}

void SceneMenu::openGamePicker() {
    changeBtnAktif(GamePicker);
    gamePicker->runAction(EaseBounceOut::create(MoveBy::create(1.0f, Vec2(0, -layout::panelDrop))));
    gameTitle->setOpacity(0);
    gameTitle->setRotation(layout::gamePickerTitleTilt);
    gameTitle->runAction(
        Sequence::create({DelayTime::create(0.6f),
                          Spawn::create({FadeIn::create(0.5f), EaseBounceOut::create(RotateTo::create(0.6f, 0.0f))})}));
    ZarvoAudio::playEffect("sfx/title_pilih_bermain", false);
    pressedOnButton = false;
}

// Moves add up, so a picker raised while it is still coming down ends
// parked where it started.
void SceneMenu::raisePicker(Node* dimmer) {
    dimmer->runAction(EaseOut::create(MoveBy::create(0.8f, Vec2(0, layout::panelDrop)), 0.5f));
}

bool SceneMenu::touchBeganInPagePicker(const Vec2& world) {
    if (hits(pageCloseButton, world)) {
        bTitleEnd();
        ZarvoAudio::stopAllEffects();
        playTouchSound();
        bounce(pageCloseButton);
        pressedOnButton = true;
        return true;
    }
    for (Sprite* modeButton : {autoButton, readButton}) {
        if (hits(modeButton, world)) {
            playTouchSound();
            bounce(modeButton);
            pressedOnButton = true;
            return true;
        }
    }
    for (int i = 0; i < previewCount; ++i) {
        if (hits(previews[i], world)) {
            changeStory(i);
            playTouchSound();
            pressedOnButton = true;
            return true;
        }
    }
    return true;
}

void SceneMenu::touchEndedInPagePicker(const Vec2& world) {
    if (hits(pageCloseButton, world)) {
        changeBtnAktif(MainScreen);
        raisePicker(pagePicker);
        for (Sprite* modeButton : {autoButton, readButton}) {
            modeButton->runAction(Sequence::create({DelayTime::create(0.5f), FadeOut::create(0.3f)}));
        }
        pressedOnButton = false;
        return;
    }
    if (hits(autoButton, world)) {
        chooseReadingMode(true);
        return;
    }
    if (hits(readButton, world)) chooseReadingMode(false);
}

void SceneMenu::chooseReadingMode(bool autoMode) {
    if (!claimHandOver()) return;
    choice = ChoseStory;
    pressedOnButton = false;
    CustomVar::playVoice = true;
    CustomVar::autoPlay = autoMode;
    CustomVar::showNaration = !autoMode;
    storyButton->runAction(
        Sequence::create({DelayTime::create(handOverDelay), CallFunc::create([this] { afterClosing(); })}));
}

bool SceneMenu::touchBeganInGamePicker(const Vec2& world) {
    if (hits(gameCloseButton, world)) {
        bTitleEnd();
        ZarvoAudio::stopAllEffects();
        playTouchSound();
        bounce(gameCloseButton);
        pressedOnButton = true;
    }
    for (std::size_t i = 0; i < gameButtons.size(); ++i) {
        if (!hits(gameButtons[i], world)) continue;
        if (!claimHandOver()) return false;
        chooseGame(static_cast<int>(i));
        return true;
    }
    return true;
}

void SceneMenu::chooseGame(int index) {
    gameIndex = index;
    playTouchSound();
    gameButtons[index]->runAction(bounceOf(layout::gameButtonBounce));
    choice = ChoseGame;
    gamesButton->runAction(
        Sequence::create({DelayTime::create(handOverDelay), CallFunc::create([this] { afterClosing(); })}));
}

void SceneMenu::touchEndedInGamePicker(const Vec2& world) {
    if (!hits(gameCloseButton, world)) return;
    changeBtnAktif(MainScreen);
    raisePicker(gamePicker);
    pressedOnButton = false;
}

// ------------------------------------------------------------------ hand-overs

void SceneMenu::afterClosing() {
    stopAllActions();
    ZarvoAudio::stopBackgroundMusic();
    ZarvoAudio::stopAllEffects();
    ZarvoAds::showBanner();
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
    if (!game) {
        androidLog(LogPriority::Warn, "SceneMenu", "no game %d to start", gameIndex + 1);
        return;
    }
    // A game reads these while it is built.
    GlobalVar::resultsType = game->resultsType;
    GlobalVar::resultsGame = game->resultsGame;
    Scene* scene = ScreenDirectory::createScene(game->screen);
    if (!scene) return;
    Director::getInstance()->replaceScene(TransitionFade::create(1.0, scene));
}

void SceneMenu::playStory() {
    const char* screen = storyPageScreen(pageIndex);
    Scene* page = screen ? ScreenDirectory::createScene(screen) : nullptr;
    if (!page) {
        androidLog(LogPriority::Warn, "SceneMenu", "no story page %d to start", pageIndex + 1);
        return;
    }
    Director::getInstance()->replaceScene(TransitionFade::create(1.0, page));
}

// ------------------------------------------------- music, parent, store, Back

void SceneMenu::ButtonMusikCallback(Ref*) {
    if (panelState != MainScreen) return;
    playTouchSound();
    if (musicToggle->getSelectedIndex() == 1) {
        ZarvoAudio::setMusicEnabled(false);
        if (ZarvoAudio::isBackgroundMusicPlaying()) ZarvoAudio::stopBackgroundMusic();
    } else {
        ZarvoAudio::setMusicEnabled(true);
        if (!ZarvoAudio::isBackgroundMusicPlaying()) ZarvoAudio::playBackgroundMusic("sfx/theme", true);
    }
}

void SceneMenu::showForParents() {
    if (panelState != MainScreen) return;
    Director::getInstance()->replaceScene(TransitionFade::create(0.5, ScreenDirectory::createScene("ScenePersetujuan")));
}

void SceneMenu::onStoreButton() {
    if (frozen || panelState != MainScreen) return;
    if (!claimHandOver()) return;
    frozen = true;
    stopAllActions();
    ZarvoAudio::stopAllEffects();
    Director::getInstance()->replaceScene(TransitionFade::create(0.25, ScreenDirectory::createScene("SceneTokoZarvo")));
    playTouchSound();
}

void SceneMenu::onKeyPressed(KeyCode code, Event*) {
    if (code != KeyCode::Back || frozen) return;
    // The menu is already on its way to the next screen.
    if (handOverClaimed) return;

    ZarvoAudio::stopAllEffects();
    cancelTitleEnd();
    bTitleEnd();

    if (exitState == ExitDialogShown) {
        ButtonCloseCb(nullptr);
        return;
    }
    if (exitState != NoExitDialog) return;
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
    auto settleAfter = [this](float seconds, bool shown) {
        runAction(Sequence::create({DelayTime::create(seconds), CallFunc::create([this, shown] {
                                        frozen = false;
                                        exitState = shown ? ExitDialogShown : NoExitDialog;
                                        if (!shown) buttonMenu->setEnabled(true);
                                    })}));
    };

    if (show) {
        if (exitState != NoExitDialog) return;
        frozen = true;
        buttonMenu->setEnabled(false);
        exitState = ExitDialogMoving;
        ZarvoCrossAdsSide::setVisible(this, false);

        bool menuDialog = true;
        if (!ZarvoCrossAdsDialog::shouldShowExitAds) {
            // The exit-ad dialog was shown last time: this time the menu's own.
            ZarvoCrossAdsDialog::shouldShowExitAds = true;
        } else if (ZarvoCrossAdsDialog::isExitAdsLoaded()) {
            ZarvoCrossAdsDialog::showExitAds(
                this, "PanelDialog.png", "ButtonClose.png", [this](Ref* sender) { ButtonCloseCb(sender); }, 99);
            menuDialog = false;
            settleAfter(0.5f, true);
        }
        if (menuDialog) {
            changeBtnAktif(ExitDialog);
            exitDialog->runAction(EaseSineOut::create(MoveBy::create(0.5f, Vec2(0, -layout::panelDrop))));
            buttonBar->setPosition(layout::buttonBar.place);
            exitButton->setScale(0);
            buttonBar->runAction(Sequence::create(
                {DelayTime::create(0.5f), EaseBackOut::create(MoveTo::create(0.25f, layout::buttonBarShown))}));
            exitButton->runAction(Sequence::create({DelayTime::create(0.75f), ScaleTo::create(0.25f, 1.0f)}));
            settleAfter(1.5f, true);
        }
        playTouchSound();
        return;
    }

    if (exitState != ExitDialogShown) return;
    frozen = true;
    exitState = ExitDialogMoving;
    ZarvoCrossAdsSide::setVisible(this, true);
    if (ZarvoCrossAdsDialog::isShowingExitAds) {
        ZarvoCrossAdsDialog::hideExitAds(this);
        settleAfter(0.5f, false);
    } else {
        changeBtnAktif(MainScreen);
        exitDialog->runAction(EaseSineIn::create(MoveBy::create(0.5f, Vec2(0, layout::panelDrop))));
        settleAfter(1.0f, false);
    }
    playTouchSound();
}

void SceneMenu::ButtonCloseCb(Ref*) {
    if (!frozen && exitState == ExitDialogShown) showExitDialog(false);
}

bool SceneMenu::touchBeganInExitDialog(const Vec2& world) {
    panelState = ExitDialog;
    if (hits(dialogCloseButton, world)) {
        bounce(dialogCloseButton);  // without a sound
        pressedOnButton = true;
    } else if (hits(reviewButton, world)) {
        playTouchSound();
        bounce(reviewButton);
        pressedOnButton = true;
    } else if (hits(exitButton, world)) {
        playTouchSound();
        bounce(exitButton);
        pressedOnButton = true;
    }
    return true;
}

void SceneMenu::touchEndedInExitDialog(const Vec2& world) {
    if (hits(dialogCloseButton, world)) {
        ButtonCloseCb(dialogCloseButton);
        return;
    }
    if (hits(reviewButton, world)) {
        showRate();
        pressedOnButton = false;
        return;
    }
    if (hits(exitButton, world)) {
        showExit();
        pressedOnButton = false;
    }
}

void SceneMenu::showRate() { GlobalVar::jniShowRate(); }

void SceneMenu::showExit() {
    if (!claimHandOver()) return;
    ZarvoAudio::stopBackgroundMusic();
    ZarvoAudio::stopAllEffects();
    Director::getInstance()->replaceScene(SceneBye::scene());
}
