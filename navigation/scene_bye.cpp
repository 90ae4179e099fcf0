#include "navigation/scene_bye.h"

#include "core/global_var.h"
#include "core/zarvo_audio.h"
#include "engine/actions/actions.h"
#include "engine/input/event_dispatcher.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "navigation/screen_pictures.h"
#include "core/screen_directory.h"

using namespace engine;

Scene* SceneBye::scene() { return sceneWithScreen(new SceneBye()); }

bool SceneBye::init() {
    if (!Layer::init()) return false;

    background = packSprite("BackgroundNotif.jpg");
    background->setPosition(512, 384);
    addChild(background);

    auto* touches = EventListenerTouchOneByOne::create();
    touches->setSwallowTouches(true);
    touches->onTouchBegan = [](Touch*, Event*) { return true; };
    touches->onTouchMoved = [](Touch*, Event*) {};
    touches->onTouchEnded = [](Touch*, Event*) {};
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, this);
    auto* keys = EventListenerKeyboard::create();
    keys->onKeyPressed = [](KeyCode, Event*) {};
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);

    mascot = packSprite("SplashMevi.png");
    mascot->setPosition(512, 384);
    mascot->setScale(0);
    addChild(mascot);

    playOpening();
    return true;
}

void SceneBye::playOpening() {
    ZarvoAudio::stopBackgroundMusic();
    ZarvoAudio::playEffect("sfx/tamat_bye", false);
    mascot->runAction(EaseBackOut::create(ScaleTo::create(1.0f, 1.0f)));
    runAction(Sequence::create({DelayTime::create(secondsUntilExit), CallFunc::create([this] { exitApp(); })}));
}

void SceneBye::exitApp() { GlobalVar::jniExitApp(); }
