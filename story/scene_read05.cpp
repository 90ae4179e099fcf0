/*
 * Builds the story page from page 5's content and registers no page steps of its own.
 */
#include "story/scene_read05.h"

#include "core/screen_directory.h"
#include "story/content/pages.h"

SceneRead05::SceneRead05() : story::StoryPage(story::page05Content()) {}

engine::Scene* SceneRead05::scene() { return sceneWithScreen(new SceneRead05()); }
