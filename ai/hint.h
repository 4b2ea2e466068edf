// The player's hint against the computer: the solved game's best moves,
// chosen with the game's positions so far in view, since the same position a
// third time draws the game.
#pragma once

#include "ai/game_record.h"

namespace zorvane::ai {

// The hint in the record's current position (the player to move, with a
// legal move). In a won position: a move that keeps the win (Perfect's own
// first) and brings no position up for the third time. In a drawn position:
// among the best moves, the one whose position has arisen least often. In a
// lost position: a move that draws by bringing a position up for the third
// time, if there is one; else the slowest loss.
Move hintMove(const GameRecord& record);

}  // namespace zorvane::ai
