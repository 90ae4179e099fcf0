/*
 * Keeps a process-wide table from screen names to factories, and wraps a built layer in a scene.
 * Failures are logged under one tag.
 */
#include "core/screen_directory.h"

#include <map>

#include "engine/base/log.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"

namespace {

constexpr const char* kLogTag = "ScreenDirectory";

// Created on first use, so registering works even while other statics are still being set up.
std::map<std::string, ScreenDirectory::SceneFactory>& table() {
    static std::map<std::string, ScreenDirectory::SceneFactory> screens;
    return screens;
}

}  // namespace

void ScreenDirectory::registerScreen(const std::string& className, SceneFactory factory) {
    table()[className] = std::move(factory);
}

engine::Scene* ScreenDirectory::createScene(const std::string& className) {
    auto& screens = table();
    // Uses find because operator[] would add an empty entry for an unknown name, and isRegistered
    // would then report it.
    const auto found = screens.find(className);
    if (found == screens.end() || !found->second) {
        engine::androidLog(engine::LogPriority::Error, kLogTag, "no screen named %s", className.c_str());
        return nullptr;
    }
    engine::Scene* scene = found->second();
    if (!scene) engine::androidLog(engine::LogPriority::Error, kLogTag, "%s gave no scene", className.c_str());
    return scene;
}

bool ScreenDirectory::isRegistered(const std::string& className) {
    return table().count(className) != 0;
}

std::vector<std::string> ScreenDirectory::names() {
    std::vector<std::string> result;
    for (const auto& entry : table()) result.push_back(entry.first);
    return result;
}

engine::Scene* sceneWithScreen(engine::Layer* screen) {
    engine::Scene* scene = engine::Scene::create();
    if (!screen) return scene;
    if (!screen->init()) {
        engine::androidLog(engine::LogPriority::Error, kLogTag, "%s could not be built",
                           screen->getClassName().c_str());
        // The screen must arrive with its creation reference still held: a failed one gives it up
        // here, a built one through autorelease, after which the scene keeps it alive.
        screen->release();
        return scene;
    }
    screen->autorelease();
    scene->addChild(screen, 0, 1);
    return scene;
}
