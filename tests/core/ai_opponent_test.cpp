#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

#include "ai/opening.h"
#include "ai/opponent.h"
#include "ai/solved_game.h"

namespace zorvane::ai {
namespace {

// The strengths that never overlook: each of their choices is a candidate.
std::vector<Level> neverOverlooking() {
  std::vector<Level> levels;
  for (const Strength& s : kStrengths) {
    if (s.overlookOdds == 0) levels.push_back(s.level);
  }
  return levels;
}
const std::vector<Level> kLevels = neverOverlooking();

bool contains(const MoveList& list, Move move) {
  return std::find(list.begin(), list.end(), move) != list.end();
}

TEST(AiOpponent, ChoosesACandidateOfItsLevelInEveryPosition) {
  Opponent opponent(7);
  for (unsigned a = 0; a <= kBoardMask; ++a) {
    for (unsigned b = 0; b <= kBoardMask; ++b) {
      const auto computer = static_cast<CellMask>(a);
      const auto player = static_cast<CellMask>(b);
      if (!isValidPosition(computer, player) || !hasMove(computer, player)) continue;
      for (const Strength& s : kStrengths) {
        const Level level = s.level;
        const Move m = opponent.choose(level, computer, player);
        const Position p{computer, player};
        ASSERT_TRUE(contains(candidateMoves(level, p), m) ||
                    (s.overlookOdds > 0 && contains(overlookedMoves(level, p), m)))
            << "level " << static_cast<int>(level) << " computer " << computer << " player " << player;
      }
    }
  }
}

TEST(AiOpponent, RefusesPlacementsItCannotPlayFrom) {
  Opponent opponent(1);
  const CellMask overlap = static_cast<CellMask>(cellBit(2) | cellBit(6) | cellBit(8));
  EXPECT_THROW(opponent.choose(Level::Easy, overlap, kPlayerStart), std::invalid_argument);
  EXPECT_THROW(opponent.choose(Level::Perfect, static_cast<CellMask>(cellBit(1) | cellBit(6)), kPlayerStart),
               std::invalid_argument);
  const CellMask top = static_cast<CellMask>(cellBit(1) | cellBit(2) | cellBit(3));
  const CellMask middle = static_cast<CellMask>(cellBit(4) | cellBit(5) | cellBit(6));
  ASSERT_FALSE(hasMove(top, middle));
  EXPECT_THROW(opponent.choose(Level::Normal, top, middle), std::invalid_argument);
}

// The first position in which `level` finds at least three moves equally good.
Position withSeveralCandidates(Level level) {
  for (unsigned a = 0; a <= kBoardMask; ++a) {
    for (unsigned b = 0; b <= kBoardMask; ++b) {
      const Position p{static_cast<CellMask>(a), static_cast<CellMask>(b)};
      if (isValidPosition(p.toMove, p.waiting) && candidateMoves(level, p).size >= 3) return p;
    }
  }
  return {};
}

TEST(AiOpponent, PicksAtRandomAmongEqualMovesAndASeedRepeatsItsGame) {
  for (Level level : kLevels) {
    const Position p = withSeveralCandidates(level);
    ASSERT_NE(p, Position{}) << "level " << static_cast<int>(level);
    std::set<std::pair<int, int>> seen;
    Opponent first(99);
    Opponent again(99);
    for (int i = 0; i < 200; ++i) {
      const Move m = first.choose(level, p.toMove, p.waiting);
      ASSERT_EQ(m, again.choose(level, p.toMove, p.waiting));
      seen.insert({m.from, m.to});
    }
    EXPECT_EQ(seen.size(), static_cast<size_t>(candidateMoves(level, p).size))
        << "level " << static_cast<int>(level);
  }
}

// The computer's pieces, the player's, and who is on turn.
struct Game {
  Position position = kOpening;
  bool playerToMove = true;
};

enum class Result { PlayerWins, ComputerWins, NoResult };

// Plays from the opening until a line, a blocked side or `maxMoves` moves;
// `pick` chooses for the side to move.
template <typename Pick>
Result playOut(Pick pick, int maxMoves) {
  Game game;
  for (int n = 0; n < maxMoves && hasMove(game.position); ++n) {
    const Move m = pick(game);
    if (isWinningMove(game.position, m)) return game.playerToMove ? Result::PlayerWins : Result::ComputerWins;
    game.position = play(game.position, m);
    game.playerToMove = !game.playerToMove;
  }
  return Result::NoResult;
}

constexpr int kMoveCap = 200;  // a game still going by then counts as a draw

TEST(AiOpponent, PerfectNeverLosesFromTheOpeningWhateverThePlayerDoes) {
  // Every position the player can reach against any of Perfect's choices,
  // at any depth: the player never has a winning move in one of them.
  std::set<int> seenWithPlayerToMove;
  std::vector<Position> pending{kOpening};
  while (!pending.empty()) {
    const Position p = pending.back();
    pending.pop_back();
    if (!seenWithPlayerToMove.insert(SolvedGame::indexOf(p)).second) continue;
    for (Move reply : legalMoves(p)) {
      ASSERT_FALSE(isWinningMove(p, reply)) << "player " << p.toMove << " computer " << p.waiting;
      const Position computerToMove = play(p, reply);
      for (Move answer : candidateMoves(Level::Perfect, computerToMove)) {
        if (!isWinningMove(computerToMove, answer)) pending.push_back(play(computerToMove, answer));
      }
    }
  }
  EXPECT_GT(seenWithPlayerToMove.size(), 1u);
}

TEST(AiOpponent, PerfectSurvivesEveryReplySequenceToTwelveMoves) {
  constexpr int kPlies = 12;
  Opponent computer(5);
  int games = 0;
  const auto explore = [&](auto& self, Position p, int ply) -> void {
    if (ply == kPlies || !hasMove(p)) {
      ++games;
      return;
    }
    for (Move reply : legalMoves(p)) {
      ASSERT_FALSE(isWinningMove(p, reply)) << "player wins on move " << ply + 1;
      const Position computerToMove = play(p, reply);
      if (!hasMove(computerToMove)) continue;
      const Move answer = computer.choose(Level::Perfect, computerToMove.toMove, computerToMove.waiting);
      if (isWinningMove(computerToMove, answer)) {
        ++games;
        continue;
      }
      self(self, play(computerToMove, answer), ply + 2);
      if (::testing::Test::HasFatalFailure()) return;
    }
  };
  explore(explore, kOpening, 0);
  EXPECT_GT(games, 100);
}

TEST(AiOpponent, PerfectNeverLosesAThousandGamesAgainstRandomPlay) {
  int computerWins = 0;
  for (std::uint64_t seed = 1; seed <= 1000; ++seed) {
    SplitMix64 player(seed);
    Opponent computer(seed + 1'000'000);
    const Result result = playOut(
        [&](const Game& g) {
          if (!g.playerToMove) return computer.choose(Level::Perfect, g.position.toMove, g.position.waiting);
          const MoveList moves = legalMoves(g.position);
          return moves.moves[player.below(static_cast<std::uint64_t>(moves.size))];
        },
        kMoveCap);
    ASSERT_NE(result, Result::PlayerWins) << "seed " << seed;
    computerWins += result == Result::ComputerWins;
  }
  EXPECT_GT(computerWins, 0);
}

TEST(AiOpponent, PerfectOnThePlayersSideBeatsEasy) {
  // Easy keeps the draw with some of its random moves and could in principle
  // keep doing so for ever, but dodging every losing move for a hundred moves
  // is far too unlikely to happen in these games: each one ends in a win.
  for (std::uint64_t seed = 1; seed <= 1000; ++seed) {
    Opponent player(seed);
    Opponent computer(seed + 1'000'000);
    const Result result = playOut(
        [&](const Game& g) {
          return (g.playerToMove ? player : computer)
              .choose(g.playerToMove ? Level::Perfect : Level::Easy, g.position.toMove, g.position.waiting);
        },
        kMoveCap);
    ASSERT_EQ(result, Result::PlayerWins) << "seed " << seed;
  }
}

}  // namespace
}  // namespace zorvane::ai
