/*
 * Binds the shared page to page 2's tables. Animasi1 ignores the node it is handed; the other two
 * steps pass theirs on.
 */
#include "story/scene_read02.h"

#include "core/screen_directory.h"
#include "story/content/pages.h"

SceneRead02::SceneRead02() : story::StoryPage(story::page02Content()) {
    addPageStep("Animasi1", [this](engine::Node*) { Animasi1(); });
    addPageStep("Animasi2", [this](engine::Node* picture) { Animasi2(picture); });
    addPageStep("Animasi3", [this](engine::Node* picture) { Animasi3(picture); });
}

engine::Scene* SceneRead02::scene() { return sceneWithScreen(new SceneRead02()); }
