// The ladder of strengths, measured: fixed player models play 10,000 games
// against each strength from the opening, the player first, with fixed seeds,
// and the table of outcomes is printed as Markdown. A game ends on a win or
// by the draw rule (the same position for the third time).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "ai/game_record.h"
#include "ai/levels.h"
#include "ai/opening.h"
#include "ai/opponent.h"
#include "ai/strengths.h"
#include "bench/ladder/draw_search.h"
#include "bench/ladder/player_models.h"

namespace {

using namespace zorvane;
using ai::Level;
using bench::PlayerModel;

// Also the divisor of Tally::percent, so each tally must hold exactly this many games.
constexpr int kGames = 10000;

// The computer's choice: a strength, or Perfect as it chose before it
// preferred traps (uniform among the best moves).
struct Computer {
  const char* name;
  Level level;
  // When set, the computer picks uniformly among the solved game's best moves and level is not
  // consulted.
  bool uniformPerfect = false;
};

enum class Result { PlayerWins, ComputerWins, Draw };

struct Tally {
  int player = 0, computer = 0, draws = 0;
  std::vector<int> lengths;  // plies
  double percent(int n) const { return 100.0 * n / kGames; }
  // Reorders lengths in place; with kGames entries it picks index 5000, the upper of the two
  // middle values.
  int medianLength() {
    std::nth_element(lengths.begin(), lengths.begin() + lengths.size() / 2, lengths.end());
    return lengths[lengths.size() / 2];
  }
};

// plies counts every move made, the winning one included: a player win on the very first move
// gives 1. A win returns before its position is recorded; a draw is returned after recording a
// position seen for the third time.
Result playOne(PlayerModel model, const Computer& computer, ai::Opponent& opponent, ai::SplitMix64& random,
               int& plies) {
  ai::GameRecord record(ai::MatchPosition{ai::kPlayerStart, ai::kComputerStart, true});
  for (plies = 1;; ++plies) {
    const ai::MatchPosition now = record.current();
    const ai::Position p = now.position();
    if (!ai::hasMove(p)) return Result::Draw;  // never from this opening, but safe
    ai::Move move;
    if (now.playerToMove) {
      move = bench::playerMove(model, record, random);
    } else if (computer.uniformPerfect) {
      const ai::MoveList best = ai::bestMoves(p);
      move = best.moves[random.below(static_cast<std::uint64_t>(best.size))];
    } else {
      move = opponent.choose(computer.level, now.computer, now.player);
    }
    if (ai::isWinningMove(p, move)) return now.playerToMove ? Result::PlayerWins : Result::ComputerWins;
    record.record(now.after(move));
    if (record.repeatedForDraw()) return Result::Draw;
  }
}

// random carries on from game to game, so the 10,000 games differ, while the fixed seed makes each
// pairing repeatable; the opponent gets a seed derived from the same one.
Tally playMany(PlayerModel model, const Computer& computer, std::uint64_t seed) {
  ai::SplitMix64 random(seed);
  ai::Opponent opponent(seed ^ 0x5EED);
  Tally t;
  for (int g = 0; g < kGames; ++g) {
    int plies = 0;
    switch (playOne(model, computer, opponent, random, plies)) {
      case Result::PlayerWins: ++t.player; break;
      case Result::ComputerWins: ++t.computer; break;
      case Result::Draw: ++t.draws; break;
    }
    t.lengths.push_back(plies);
  }
  return t;
}

}  // namespace

int main() {
  std::vector<Computer> strengths;
  for (const ai::Strength& s : ai::kStrengths) strengths.push_back({s.name.data(), s.level});
  const auto at = [](Level level) { return static_cast<std::size_t>(level); };  // rows are in level order
  const PlayerModel models[] = {PlayerModel::Random, PlayerModel::Greedy, PlayerModel::Blocker,
                                PlayerModel::Lookahead, PlayerModel::Perfect};

  std::printf(
      "%d games per pairing, the player first from the opening; player wins / computer wins / draws "
      "in %%, and the median game length in plies.\n\n",
      kGames);
  std::printf("| player model | computer | player wins | computer wins | draws | median plies |\n");
  std::printf("|---|---|---|---|---|---|\n");
  // Each pairing takes the next seed: model mi against strength si gets 1 + mi × the number of
  // strengths + si.
  std::uint64_t seed = 1;
  // The player's win and draw rates by model and strength.
  std::vector<std::vector<double>> won(std::size(models), std::vector<double>(strengths.size()));
  std::vector<std::vector<double>> drawn = won;
  for (std::size_t mi = 0; mi < std::size(models); ++mi) {
    const PlayerModel model = models[mi];
    for (std::size_t si = 0; si < strengths.size(); ++si) {
      const Computer& c = strengths[si];
      Tally t = playMany(model, c, seed++);
      won[mi][si] = t.percent(t.player);
      drawn[mi][si] = t.percent(t.draws);
      std::printf("| %s | %s | %.1f | %.1f | %.1f | %d |\n", std::string(bench::nameOf(model)).c_str(),
                  c.name, t.percent(t.player), t.percent(t.computer), t.percent(t.draws), t.medianLength());
    }
  }

  // The ladder's targets, each with what was measured.
  std::printf("\nTargets:\n\n");
  const auto target = [](bool holds, const std::string& what) {
    std::printf("- %s: %s\n", holds ? "holds" : "MISSED", what.c_str());
  };
  const std::string weakest(strengths.front().name), strongest(strengths.back().name);
  for (std::size_t mi = 0; mi < std::size(models); ++mi) {
    bool falling = true;
    // Strict: two neighbouring strengths with equal win rates, say 0 and 0 at the two strongest,
    // report MISSED.
    for (std::size_t si = 1; si < strengths.size(); ++si) falling = falling && won[mi][si - 1] > won[mi][si];
    target(falling, std::string(bench::nameOf(models[mi])) + " wins fall strictly from " + weakest + " to " +
                        strongest);
  }
  // Positions in models above: index 4 is PlayerModel::Perfect and 2 is Blocker, so reordering
  // models breaks these targets.
  const std::size_t perfectModel = 4, blocker = 2;
  bool perfectNeverLoses = true;
  for (std::size_t mi = 0; mi < std::size(models); ++mi) {
    // A single player win by any model against Perfect, out of its 10,000 games, fails this
    // target.
    perfectNeverLoses = perfectNeverLoses && won[mi][at(Level::Perfect)] == 0;
  }
  target(perfectNeverLoses, "Perfect loses no game to any model");
  const std::vector<double>& byPerfect = won[perfectModel];
  // Exact: one game lost or drawn out of 10,000 gives 99.99 and misses.
  target(byPerfect[at(Level::Easy)] == 100, "the Perfect model wins every game against Easy");
  target(byPerfect[at(Level::Normal)] == 100,
         std::string("the Perfect model wins every game against Normal") +
             (byPerfect[at(Level::Normal)] < 100 ? " (out of any player's reach: see below)" : ""));
  target(byPerfect[at(Level::Hard)] >= 10 && byPerfect[at(Level::Hard)] <= 90,
         "the Perfect model wins 10 % to 90 % against Hard");
  target(won[blocker][at(Level::Easy)] >= 60, "Blocker wins at least 60 % against Easy");
  target(won[blocker][at(Level::Hard)] <= 25, "Blocker wins at most 25 % against Hard");

  std::printf(
      "\nAgainst Perfect, its preference for traps beside a uniform choice among the best moves:\n\n");
  std::printf("| player model | Perfect chooses | player loses | draws | median plies |\n");
  std::printf("|---|---|---|---|---|\n");
  // Both rows play at Level::Perfect; only the second chooses uniformly among the best moves
  // instead of through the opponent.
  const Computer perfects[] = {{"among traps", Level::Perfect}, {"uniformly", Level::Perfect, true}};
  for (PlayerModel model : {PlayerModel::NearPerfect, PlayerModel::Perfect}) {
    for (const Computer& c : perfects) {
      Tally t = playMany(model, c, 1000 + seed++);
      std::printf("| %s | %s | %.1f %% | %.1f %% | %d |\n", std::string(bench::nameOf(model)).c_str(), c.name,
                  t.percent(t.computer), t.percent(t.draws), t.medianLength());
    }
  }

  // A player who follows the hint, before and since the hint minded the draw rule.
  std::printf("\nA player who follows the hint at every move, before and since it minds the draw rule:\n\n");
  std::printf("| hint | computer | player wins | computer wins | draws | median plies |\n");
  std::printf("|---|---|---|---|---|---|\n");
  for (PlayerModel model : {PlayerModel::HintBefore, PlayerModel::Hint}) {
    // Restarting at 3000 for each model gives both hint models the same seed against each
    // strength, so the two rows differ only by the hint.
    std::uint64_t hintSeed = 3000;  // the same games' seeds for both, strength by strength
    for (const Computer& c : strengths) {
      Tally t = playMany(model, c, hintSeed++);
      std::printf("| %s | %s | %.1f | %.1f | %.1f | %d |\n", std::string(bench::nameOf(model)).c_str(),
                  c.name, t.percent(t.player), t.percent(t.computer), t.percent(t.draws), t.medianLength());
    }
  }

  // The fewest draws against Normal that any player keeping to the best moves
  // can get, from a search of the game's lines from the opening.
  constexpr double kSmallestLine = 1e-6;  // one in a million, as the table says
  bench::DrawSearch search(kSmallestLine);
  // Starts at the opening with the player to move and only that position recorded.
  const double least =
      search.drawChance(ai::GameRecord(ai::MatchPosition{ai::kPlayerStart, ai::kComputerStart, true}));
  // Seeded apart from the pairings above, so its games are separate from the Perfect model's row
  // against Normal.
  Tally leastDraws = playMany(PlayerModel::LeastDraws, strengths[at(Level::Normal)], 2000 + seed++);
  std::printf("\nAgainst Normal, the fewest draws a player who keeps to the best moves can get:\n\n");
  std::printf("| player | draws |\n|---|---|\n");
  std::printf("| Perfect model | %.2f %% |\n", drawn[perfectModel][at(Level::Normal)]);
  std::printf("| %s | %.2f %% |\n", std::string(bench::nameOf(PlayerModel::LeastDraws)).c_str(),
              leastDraws.percent(leastDraws.draws));
  std::printf("| any player, at the least | %.3f %% |\n", 100 * least);
  // The last figure treats draws as rare independent events: with least = 0.001, 10 draws are
  // expected in 10,000 games and exp(−10) gives about 0.0045 %, printed as 0.00 at two decimals.
  std::printf(
      "\nThe last line is a lower bound: every line of play from the opening more likely than one in a "
      "million is followed, the player taking the move with the least chance of a draw and Normal each of "
      "its replies with its chance; the lines left out count as no draw. In %d games that is at least %.1f "
      "draws to expect, and a run without one has a chance of %.2f %% at most.\n",
      kGames, least * kGames, 100 * std::exp(-least * kGames));
  return EXIT_SUCCESS;
}
