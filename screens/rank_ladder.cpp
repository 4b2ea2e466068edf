/*
 * Keeps each two-player side's rank title in step with its score: a change reaction on each score
 * box looks up the title for the new score on a fixed ladder, writes it to the side's rank box,
 * and rebuilds the side's name line as rank, a space, then name.
 */
#include "screens/rank_ladder.h"

#include <array>
#include <string>

#include "ui/layouts/game1_controls.h"
#include "ui/runtime.h"

namespace zorvane::screens {

using ui::Runtime;
using ui::ScreenId;

namespace {

struct Rung {
  int threshold;
  std::string_view title;
};

// Three wins apart up to "SCOBs"; "Emperor" takes 25.
constexpr std::array<Rung, 7> kLadder{{{3, "Larva"},
                                       {6, "StreetBug"},
                                       {9, "Cocoon"},
                                       {12, "MoonlightBug"},
                                       {15, "MonsterBug"},
                                       {18, "SCOBs"},
                                       {25, "Emperor"}}};

struct PlayerControls {
  std::string_view score;
  std::string_view rank;
  std::string_view name;
  std::string_view nameLine;
};

void rankUpdate(Runtime& rt, const PlayerControls& p) {
  // With no title for the score the rank box keeps its old text, yet the name line is still
  // rebuilt from it.
  if (auto title = rankTitleFor(rt.ctl(ScreenId::game1, p.score).number())) {
    rt.ctl(ScreenId::game1, p.rank).setText(*title);
  }
  rt.ctl(ScreenId::game1, p.nameLine)
      .setText(rt.ctl(ScreenId::game1, p.rank).text() + " " + rt.ctl(ScreenId::game1, p.name).text());
}

}  // namespace

// The ladder rises, so the last rung whose threshold the score reaches wins: 10 passes 3, 6 and 9
// and gives "Cocoon"; a score below 3 gives no title.
std::optional<std::string_view> rankTitleFor(int score) {
  std::optional<std::string_view> title;
  for (const Rung& rung : kLadder) {
    if (score >= rung.threshold) title = rung.title;
  }
  return title;
}

void addRankUpdates(ui::ScreenBehaviour& game1) {
  namespace names = ui::twoPlayer;
  // Static storage lets the captureless lambdas below use these without capturing them.
  static constexpr PlayerControls kPlayerOne{names::sideOneScore, names::sideOneRank, names::sideOneName,
                                             names::sideOneNameLine};
  static constexpr PlayerControls kPlayerTwo{names::sideTwoScore, names::sideTwoRank, names::sideTwoName,
                                             names::sideTwoNameLine};
  game1.changed[kPlayerOne.score] = [](Runtime& rt) { rankUpdate(rt, kPlayerOne); };
  game1.changed[kPlayerTwo.score] = [](Runtime& rt) { rankUpdate(rt, kPlayerTwo); };
}

}  // namespace zorvane::screens
