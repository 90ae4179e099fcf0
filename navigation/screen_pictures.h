// Pictures for the navigation screens that are never null.
//
// A picture that is missing (a misspelt frame, a pack that did not load)
// is logged by the caches that looked for it; the screen then gets an empty
// sprite in its place, so it still builds and every step that moves or
// tests the picture runs on something.
#pragma once

namespace engine {
class Sprite;
}

// A frame of the loaded texture packs.
engine::Sprite* packSprite(const char* frameName);
// A plain picture file of the app ("internal/...").
engine::Sprite* fileSprite(const char* fileName);
