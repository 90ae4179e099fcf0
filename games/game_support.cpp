/*
 * Copies a finished game's result into global variables, replacing the previous values.
 */
#include "games/game_support.h"

#include "core/global_var.h"

namespace games {

void writeResults(int game, int type, int stars) {
    GlobalVar::resultsGame = game;
    GlobalVar::resultsType = type;
    GlobalVar::resultsStar = stars;
}

}  // namespace games
