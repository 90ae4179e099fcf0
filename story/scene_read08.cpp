/*
 * Builds the story page from page 8's content and registers one voice step and two picture steps.
 */
#include "story/scene_read08.h"

#include "core/screen_directory.h"
#include "story/content/pages.h"

SceneRead08::SceneRead08() : story::StoryPage(story::page08Content()) {
    // The lambdas capture this, so they are valid only while the page lives.
    addPageStep("sVoice2_add", [this](engine::Node*) { sVoice2_add(); });
    addPageStep("Animasi1", [this](engine::Node* picture) { Animasi1(picture); });
    addPageStep("Animasi2", [this](engine::Node* picture) { Animasi2(picture); });
}

engine::Scene* SceneRead08::scene() { return sceneWithScreen(new SceneRead08()); }
