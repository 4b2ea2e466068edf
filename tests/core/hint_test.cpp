// The hint under the draw rule, over every position of the movement phase:
// a game's history is made up so that a move brings a position up for the
// second or third time, and the hint must play for the win, keep a draw
// without repeating, and save a lost game by the repetition.
#include "ai/hint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ai/levels.h"
#include "ai/solved_game.h"

namespace zorvane {
namespace {

using ai::GameRecord;
using ai::MatchPosition;
using ai::Move;
using ai::Outcome;
using ai::Position;

// Every position with the player to move and a legal move.
std::vector<MatchPosition> playerPositions() {
  std::vector<MatchPosition> out;
  for (ai::CellMask a = 0; a < 512; ++a) {
    for (ai::CellMask b = 0; b < 512; ++b) {
      if (!ai::isValidPosition(a, b) || !ai::hasMove(Position{a, b})) continue;
      out.push_back(MatchPosition{a, b, true});
    }
  }
  return out;
}

// A game that reached `now` after the position `seen` had arisen `times` times.
GameRecord historyWith(MatchPosition now, MatchPosition seen, int times) {
  GameRecord record(MatchPosition{now.player, now.computer, false});  // a start that is none of them
  for (int i = 0; i < times; ++i) {
    record.record(seen);
    record.record(MatchPosition{now.player, now.computer, false});
  }
  record.record(now);
  return record;
}

Outcome outcomeOf(MatchPosition p, Move m) {
  return ai::solvedGame().valueOfMove(p.position(), m).outcome;
}

bool drawsByRepetition(const GameRecord& record, Move m) {
  const Position p = record.current().position();
  return !ai::isWinningMove(p, m) &&
         record.occurrences(record.current().after(m)) >= ai::kRepetitionsForDraw - 1;
}

TEST(Hint, InAWonPositionItNeverRepeatsAPositionAThirdTime) {
  int checked = 0;
  for (const MatchPosition now : playerPositions()) {
    if (ai::solvedGame().value(now.position()).outcome != Outcome::Win) continue;
    const Move first = ai::candidateMoves(ai::Level::Perfect, now.position()).moves[0];
    if (ai::isWinningMove(now.position(), first)) continue;  // a line ends the game before any repetition
    const ai::MoveList moves = ai::legalMoves(now.position());
    const bool anotherWin = std::any_of(moves.begin(), moves.end(), [&](Move m) {
      return !(m == first) && outcomeOf(now, m) == Outcome::Win;
    });
    if (!anotherWin) continue;  // the only winning move: nothing better to show
    const GameRecord record = historyWith(now, now.after(first), 2);
    const Move hint = ai::hintMove(record);
    ++checked;
    ASSERT_FALSE(drawsByRepetition(record, hint)) << "position " << now.player << "/" << now.computer;
    ASSERT_EQ(outcomeOf(now, hint), Outcome::Win) << "position " << now.player << "/" << now.computer;
  }
  EXPECT_GT(checked, 100);
}

TEST(Hint, InADrawnPositionItPrefersABestMoveThatDoesNotRepeat) {
  int checked = 0;
  for (const MatchPosition now : playerPositions()) {
    if (ai::solvedGame().value(now.position()).outcome != Outcome::Draw) continue;
    const ai::MoveList best = ai::candidateMoves(ai::Level::Perfect, now.position());
    if (best.size < 2) continue;
    const GameRecord record = historyWith(now, now.after(best.moves[0]), 1);
    const Move hint = ai::hintMove(record);
    ++checked;
    ASSERT_TRUE(std::find(best.begin(), best.end(), hint) != best.end());
    ASSERT_EQ(record.occurrences(now.after(hint)), 0) << "position " << now.player << "/" << now.computer;
  }
  EXPECT_GT(checked, 10);
}

TEST(Hint, InALostPositionItDrawsByRepetitionWhereItCan) {
  int checked = 0;
  for (const MatchPosition now : playerPositions()) {
    if (ai::solvedGame().value(now.position()).outcome != Outcome::Loss) continue;
    const ai::MoveList moves = ai::legalMoves(now.position());
    const Move last = moves.moves[moves.size - 1];
    const GameRecord saving = historyWith(now, now.after(last), 2);
    ++checked;
    ASSERT_TRUE(drawsByRepetition(saving, ai::hintMove(saving)))
        << "position " << now.player << "/" << now.computer;
    // Without such a move it plays Perfect's slowest loss.
    const GameRecord plain = historyWith(now, now.after(last), 0);
    EXPECT_EQ(ai::hintMove(plain), ai::candidateMoves(ai::Level::Perfect, now.position()).moves[0]);
  }
  EXPECT_GT(checked, 10);
}

}  // namespace
}  // namespace zorvane
