#include "ai/opponent.h"

#include <stdexcept>

namespace zorvane::ai {

bool hasMove(CellMask mover, CellMask other) {
  return hasMove(Position{mover, other});
}

Opponent::Opponent(std::uint64_t seed) : random_(seed) {}

Move Opponent::choose(Level level, CellMask computer, CellMask player) {
  if (!isValidPosition(computer, player)) {
    throw std::invalid_argument("each side needs three pieces on distinct cells");
  }
  const Position position{computer, player};
  // Only a strength that can overlook draws for it, so the others' choices
  // stay as the seed gives them.
  const int odds = strength(level).overlookOdds;
  const bool overlooks = odds > 0 && random_.below(static_cast<std::uint64_t>(odds)) == 0;
  const MoveList moves = overlooks ? overlookedMoves(level, position) : candidateMoves(level, position);
  if (moves.empty()) throw std::invalid_argument("the computer has no legal move");
  return moves.moves[random_.below(static_cast<std::uint64_t>(moves.size))];
}

}  // namespace zorvane::ai
