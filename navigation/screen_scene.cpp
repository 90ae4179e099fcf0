/*
 * Wraps a freshly made screen in a scene and settles who owns the screen, whether or not its init
 * succeeds.
 */
#include "navigation/screen_scene.h"

#include "engine/base/log.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"

engine::Scene* sceneWithScreen(engine::Layer* screen) {
    engine::Scene* scene = engine::Scene::create();
    if (!screen) return scene;
    if (!screen->init()) {
        engine::androidLog(engine::LogPriority::Error, "navigation", "%s could not be built",
                           screen->getClassName().c_str());
        // The caller's new left one reference, dropped here at once; on success autorelease gives
        // it up later, after addChild has taken the scene's own.
        screen->release();
        return scene;
    }
    screen->autorelease();
    scene->addChild(screen, 0, 1);
    return scene;
}
