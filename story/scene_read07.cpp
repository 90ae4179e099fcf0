/*
 * Builds the story page from page 7's content and ties four step names to methods of this object.
 */
#include "story/scene_read07.h"

#include "core/screen_directory.h"
#include "story/content/pages.h"

SceneRead07::SceneRead07() : story::StoryPage(story::page07Content()) {
    addPageStep("sVoice4_add", [this](engine::Node*) { sVoice4_add(); });
    // Unlike the voice step, the Animasi steps pass their picture on to the script.
    addPageStep("Animasi1", [this](engine::Node* picture) { Animasi1(picture); });
    addPageStep("Animasi2", [this](engine::Node* picture) { Animasi2(picture); });
    addPageStep("Animasi3", [this](engine::Node* picture) { Animasi3(picture); });
}

engine::Scene* SceneRead07::scene() { return sceneWithScreen(new SceneRead07()); }
