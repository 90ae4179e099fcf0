/*
 * Builds the story page from page 6's content and registers four named steps that call back into
 * this object.
 */
#include "story/scene_read06.h"

#include "core/screen_directory.h"
#include "story/content/pages.h"

SceneRead06::SceneRead06() : story::StoryPage(story::page06Content()) {
    // The voice step acts on no picture, so the node it receives is ignored.
    addPageStep("sVoice5", [this](engine::Node*) { sVoice5(); });
    addPageStep("Animasi1", [this](engine::Node* picture) { Animasi1(picture); });
    addPageStep("Animasi2", [this](engine::Node* picture) { Animasi2(picture); });
    addPageStep("Animasi3", [this](engine::Node* picture) { Animasi3(picture); });
}

engine::Scene* SceneRead06::scene() { return sceneWithScreen(new SceneRead06()); }
