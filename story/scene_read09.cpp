/*
 * Builds the story page from page 9's content and leaves the constructor body empty.
 */
#include "story/scene_read09.h"

#include "core/screen_directory.h"
#include "story/content/pages.h"

SceneRead09::SceneRead09() : story::StoryPage(story::page09Content()) {}

engine::Scene* SceneRead09::scene() { return sceneWithScreen(new SceneRead09()); }
