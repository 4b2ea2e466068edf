#include "ai/hint.h"

#include <optional>

#include "ai/levels.h"
#include "ai/solved_game.h"

namespace zorvane::ai {

namespace {

// How often the position after `move` has arisen before: at one less than
// the draw's count the move itself draws.
int arisen(const GameRecord& record, Move move) {
  return record.occurrences(record.current().after(move));
}

bool drawsByRepetition(const GameRecord& record, Position p, Move move) {
  return !isWinningMove(p, move) && arisen(record, move) >= kRepetitionsForDraw - 1;
}

// Of `moves`, in their order, the one whose position has arisen least often
// among those that do not draw by repetition; none when all of them do.
std::optional<Move> leastRepeated(const GameRecord& record, Position p, const MoveList& moves) {
  std::optional<Move> chosen;
  int fewest = kRepetitionsForDraw;
  for (Move m : moves) {
    if (drawsByRepetition(record, p, m)) continue;
    const int times = isWinningMove(p, m) ? -1 : arisen(record, m);
    if (times < fewest) {
      fewest = times;
      chosen = m;
    }
  }
  return chosen;
}

}  // namespace

Move hintMove(const GameRecord& record) {
  const Position p = record.current().position();
  const MoveList best = candidateMoves(Level::Perfect, p);
  switch (solvedGame().value(p).outcome) {
    case Outcome::Win: {
      if (const auto m = leastRepeated(record, p, best)) return *m;
      // Every quickest win passes a position seen twice: a slower win that does not.
      MoveList winning;
      for (Move m : legalMoves(p)) {
        if (solvedGame().valueOfMove(p, m).outcome == Outcome::Win) winning.moves[winning.size++] = m;
      }
      std::optional<Move> chosen;
      for (Move m : winning) {
        if (drawsByRepetition(record, p, m)) continue;
        if (!chosen ||
            preference(solvedGame().valueOfMove(p, m)) > preference(solvedGame().valueOfMove(p, *chosen)))
          chosen = m;
      }
      return chosen ? *chosen : best.moves[0];
    }
    case Outcome::Draw: {
      const auto m = leastRepeated(record, p, best);
      return m ? *m : best.moves[0];
    }
    case Outcome::Loss:
      for (Move m : legalMoves(p)) {
        if (drawsByRepetition(record, p, m)) return m;
      }
      return best.moves[0];
  }
  return best.moves[0];
}

}  // namespace zorvane::ai
