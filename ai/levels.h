// The moves each strength considers equally good in a position; the
// opponent picks one of them at random.
#pragma once

#include "ai/position.h"
#include "ai/strengths.h"

namespace zorvane::ai {

// The moves `level` finds equally good, by its row's rule and tie-break in
// ai/strengths.h. Empty only when the side to move has no legal move.
MoveList candidateMoves(Level level, Position position);

// What a strength that overlooks (see Strength::overlookOdds) finds equally
// good: its rule with a horizon one ply shorter. For a strength that never
// overlooks, its candidate moves.
MoveList overlookedMoves(Level level, Position position);

// The best moves for a mover that sees `horizon` plies ahead: a win or loss
// within the horizon counts as in the solved game, anything further as a draw.
MoveList movesWithin(Position position, int horizon);

// The moves with the best value in the solved game, without Perfect's
// preference for traps: the choice before that preference existed.
MoveList bestMoves(Position position);

// How many legal replies of the other side after `move` lose for it with best
// play, in the solved game.
int losingReplies(Position position, Move move);

}  // namespace zorvane::ai
