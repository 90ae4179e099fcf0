#include "navigation/scene_bye.h"

#include "core/global_var.h"
#include "core/zarvo_audio.h"
#include "engine/actions/actions.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "navigation/screen_pictures.h"
#include "core/screen_directory.h"
#include "core/screen_input.h"

using namespace engine;

Scene* SceneBye::scene() { return sceneWithScreen(new SceneBye()); }

bool SceneBye::init() {
    if (!Layer::init()) return false;

    background = packSprite("BackgroundNotif.jpg");
    background->setPosition(512, 384);
    addChild(background);

    // Every touch and key is taken and does nothing.
    listenToTouchesAndKeys(this, [](Touch*, Event*) { return true; }, nullptr);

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
