// What only the mini-games do the same way: the results record a finished
// game writes. The pictures, buttons, the home button, the text-ad ribbon and
// the hand-over are every screen's (core/screen_kit.h).
#pragma once

namespace games {

// The record the result screen reads; the score is left as it stands.
void writeResults(int game, int type, int stars);

}  // namespace games
