/*
 * Shows the mascot over a background, takes all input and ends the app after a fixed wait. The
 * pictures are built before playOpening runs, because it animates the mascot that init has shrunk
 * to nothing.
 */
#include "navigation/scene_bye.h"

#include "core/global_var.h"
#include "core/screen_kit.h"
#include "core/zarvo_audio.h"
#include "engine/actions/actions.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "core/screen_directory.h"
#include "core/screen_input.h"

using namespace engine;

namespace {
const char* const kLogTag = "SceneBye";
}

Scene* SceneBye::scene() { return sceneWithScreen(new SceneBye()); }

bool SceneBye::init() {
    if (!Layer::init()) return false;

    background = screen_kit::pictureOrBlank("BackgroundNotif.jpg", kLogTag);
    background->setPosition(512, 384);
    addChild(background);

    // Every touch and key is taken and does nothing.
    listenToTouchesAndKeys(this, [](Touch*, Event*) { return true; }, nullptr);

    mascot = screen_kit::pictureOrBlank("SplashMevi.png", kLogTag);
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
    // The wait runs on the layer, not the mascot, so it does not depend on the one-second pop,
    // which is over a second before exitApp is called.
    runAction(Sequence::create({DelayTime::create(secondsUntilExit), CallFunc::create([this] { exitApp(); })}));
}

void SceneBye::exitApp() { GlobalVar::jniExitApp(); }
