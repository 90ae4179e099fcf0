/*
 * Binds the shared page to page 4's tables and registers two walk steps, which act on the picture
 * passed in.
 */
#include "story/scene_read04.h"

#include "core/screen_directory.h"
#include "story/content/pages.h"

SceneRead04::SceneRead04() : story::StoryPage(story::page04Content()) {
    addPageStep("Animasi1", [this](engine::Node* picture) { Animasi1(picture); });
    addPageStep("Animasi2", [this](engine::Node* picture) { Animasi2(picture); });
}

engine::Scene* SceneRead04::scene() { return sceneWithScreen(new SceneRead04()); }
