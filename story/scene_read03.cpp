/*
 * Binds the shared page to page 3's tables and registers sVoice2_add as a named step.
 */
#include "story/scene_read03.h"

#include "core/screen_directory.h"
#include "story/content/pages.h"

SceneRead03::SceneRead03() : story::StoryPage(story::page03Content()) {
    addPageStep("sVoice2_add", [this](engine::Node*) { sVoice2_add(); });
}

engine::Scene* SceneRead03::scene() { return sceneWithScreen(new SceneRead03()); }
