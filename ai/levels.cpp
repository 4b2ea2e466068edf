/*
 * Turns each strength's row into the set of moves it finds equally good. candidateMoves and
 * overlookedMoves look up the row and pass it to byRule. byRule first narrows the legal moves by
 * the row's rule: a line-else fallback, the solved game clipped to a horizon, or the full solved
 * game. For MostTraps it then keeps the moves that leave the other side the most losing replies.
 * The solved-game rules score each move with preference on the solved game's value and keep the
 * highest scorers.
 */
#include "ai/levels.h"

#include <algorithm>

#include "ai/move_filters.h"
#include "ai/solved_game.h"

namespace zorvane::ai {
namespace {

// A value as a mover that sees `horizon` plies ahead knows it.
Value withinHorizon(Value value, int horizon) {
  // A win or loss further away than the horizon becomes the default Value, a draw. With horizon 4,
  // a win in 5 scores 0 like a true draw, while a win in 3 keeps its preference of 997.
  return value.distance <= horizon ? value : Value{};
}

}  // namespace

MoveList bestMoves(Position position) {
  const SolvedGame& game = solvedGame();
  return highestScoring(legalMoves(position),
                        [&](Move m) { return preference(game.valueOfMove(position, m)); });
}

MoveList movesWithin(Position position, int horizon) {
  const SolvedGame& game = solvedGame();
  return highestScoring(legalMoves(position), [&](Move m) {
    return preference(withinHorizon(game.valueOfMove(position, m), horizon));
  });
}

int losingReplies(Position position, Move move) {
  // A move that makes a line ends the game, so it leaves no replies to count.
  if (isWinningMove(position, move)) return 0;
  const SolvedGame& game = solvedGame();
  const Position after = play(position, move);
  const MoveList replies = legalMoves(after);
  // Counts the replies that the solved game rates as a loss for the side making them.
  return static_cast<int>(std::count_if(replies.begin(), replies.end(), [&](Move r) {
    return game.valueOfMove(after, r).outcome == Outcome::Loss;
  }));
}

namespace {

MoveList lineElseAny(Position position) {
  const MoveList moves = legalMoves(position);
  const MoveList wins = filtered(moves, [&](Move m) { return isWinningMove(position, m); });
  return wins.empty() ? moves : wins;
}

MoveList lineElseSafe(Position position) {
  const MoveList moves = legalMoves(position);
  const MoveList wins = filtered(moves, [&](Move m) { return isWinningMove(position, m); });
  if (!wins.empty()) return wins;
  // Keeps the moves after which the other side cannot make a line at once. When every move allows
  // that, it falls back to all legal moves.
  const MoveList safe = filtered(moves, [&](Move m) { return !canWinAtOnce(play(position, m)); });
  return safe.empty() ? moves : safe;
}

// The strength's rule, seeing `horizon` plies where its rule has a horizon.
MoveList byRule(const Strength& s, Position position, int horizon) {
  MoveList moves;
  switch (s.rule) {
    case Rule::LineElseAny: moves = lineElseAny(position); break;
    case Rule::LineElseSafe: moves = lineElseSafe(position); break;
    case Rule::Horizon: moves = movesWithin(position, horizon); break;
    case Rule::Solved: moves = bestMoves(position); break;
  }
  switch (s.tieBreak) {
    case TieBreak::Any: return moves;
    // Ranks only the moves the rule already kept, so the tie-break never brings back a move the
    // rule dropped.
    case TieBreak::MostTraps:
      return highestScoring(moves, [&](Move m) { return losingReplies(position, m); });
  }
  return moves;
}

}  // namespace

MoveList candidateMoves(Level level, Position position) {
  const Strength& s = strength(level);
  return byRule(s, position, s.horizon);
}

MoveList overlookedMoves(Level level, Position position) {
  const Strength& s = strength(level);
  // The static_assert in strengths.h allows overlookOdds only on Horizon rows with a horizon of
  // two or more. The shortened horizon is therefore at least one ply.
  return byRule(s, position, s.overlookOdds > 0 ? s.horizon - 1 : s.horizon);
}

}  // namespace zorvane::ai
