// What only the mini-games do the same way: the three-state button of a pack
// frame and the results record a finished game writes. The pictures, the
// home button, the text-ad ribbon and the hand-over are every screen's
// (core/screen_kit.h).
#pragma once

#include <functional>

namespace engine {
class MenuItemSprite;
class Ref;
}  // namespace engine

namespace games {

// A three-state button of a pack frame (ZarvoRes::createButton), or a plain
// one of empty pictures (logged), so a screen's Back key still has a button
// to bounce.
engine::MenuItemSprite* packButton(const char* name, const std::function<void(engine::Ref*)>& callback,
                                   int placement);

// The record the result screen reads; the score is left as it stands.
void writeResults(int game, int type, int stars);

}  // namespace games
