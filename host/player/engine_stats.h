// What the engine holds at a moment: the heap in use, live engine objects and
// the size of every store that a long run could fill. The player's "stats"
// step records it, so a soak run shows whether anything grows per round.
#pragma once

#include "engine/base/recorder.h"

namespace player {

engine::Recorder::Fields engineStats();

}  // namespace player
