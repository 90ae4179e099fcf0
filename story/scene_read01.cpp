/*
 * Binds the shared story page to page 1's tables and creates its scene.
 */
#include "story/scene_read01.h"

#include "core/screen_directory.h"
#include "story/content/pages.h"

SceneRead01::SceneRead01() : story::StoryPage(story::page01Content()) {}

engine::Scene* SceneRead01::scene() { return sceneWithScreen(new SceneRead01()); }
