// The computer's strengths, weakest first: one row each. The option buttons
// of the match against the computer, the opponent's rules, the tests and the
// benchmarks all loop over this table, so a new strength is a new row here
// (and, if it plays by a new kind of rule, that rule in ai/levels.cpp).
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace zorvane::ai {

enum class Level { Easy, Normal, Hard, Perfect };

// How a strength narrows the legal moves before it picks one at random.
enum class Rule {
  // A move that makes a line if there is one, else any legal move.
  LineElseAny,
  // As LineElseAny, but when no move wins it avoids every move after which
  // the other side can make a line at once, as long as some move avoids it.
  LineElseSafe,
  // The solved game seen only `horizon` plies deep (see movesWithin): every
  // win it can force within the horizon, never a loss it can see, but a
  // slower win, a draw and a slower loss all look alike to it.
  Horizon,
  // The moves with the best value in the solved game.
  Solved,
};

// Among the moves its rule finds equally good, which the strength keeps.
enum class TieBreak {
  Any,
  // Those that leave the other side the most losing replies.
  MostTraps,
};

struct Strength {
  Level level;
  std::string_view name;     // as the benchmarks and tests print it
  std::string_view caption;  // the option button's caption; '&' marks its access key
  std::string_view control;  // the option button's name in the match's layout
  int optionWidth;           // the option button's width in twips
  bool chosenAtStart;        // the option set when the match opens
  Rule rule;
  int horizon = 0;  // Horizon: plies seen, both sides' moves counted
  // On one move in this many, chosen at random, a Horizon strength sees one
  // ply less (the opponent's choice draws that); 0 for never.
  int overlookOdds = 0;
  TieBreak tieBreak = TieBreak::Any;
};

inline constexpr std::array kStrengths{
    Strength{Level::Easy, "Easy", "&Easy", "levelEasy", 720, false, Rule::LineElseAny},
    Strength{Level::Normal, "Normal", "&Normal", "levelNormal", 960, true, Rule::LineElseSafe},
    Strength{Level::Hard, "Hard", "Ha&rd", "levelHard", 720, false, Rule::Horizon, 4, 4},
    Strength{Level::Perfect, "Perfect", "&Perfect", "levelPerfect", 960, false, Rule::Solved, 0, 0,
             TieBreak::MostTraps},
};

// The row of a level.
constexpr const Strength& strength(Level level) {
  for (const Strength& s : kStrengths) {
    if (s.level == level) return s;
  }
  return kStrengths[0];  // unreachable while every level has its row
}

// The letter after the caption's '&', as the keyboard gives it (upper case).
constexpr char accessKey(const Strength& s) {
  const std::size_t at = s.caption.find('&');
  if (at == std::string_view::npos || at + 1 >= s.caption.size()) return 0;
  const char c = s.caption[at + 1];
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

namespace strengths_check {
constexpr bool rowsAreInLevelOrder() {
  for (std::size_t i = 0; i < kStrengths.size(); ++i) {
    if (static_cast<std::size_t>(kStrengths[i].level) != i) return false;
  }
  return true;
}
constexpr int startingRows() {
  int n = 0;
  for (const Strength& s : kStrengths) n += s.chosenAtStart ? 1 : 0;
  return n;
}
constexpr bool onlyHorizonsOverlook() {
  for (const Strength& s : kStrengths) {
    if (s.overlookOdds != 0 && (s.rule != Rule::Horizon || s.horizon < 2)) return false;
    if (s.rule == Rule::Horizon && s.horizon < 1) return false;
  }
  return true;
}
}  // namespace strengths_check

static_assert(strengths_check::rowsAreInLevelOrder(), "one row per level, in the enum's order");
static_assert(strengths_check::startingRows() == 1, "exactly one strength is chosen when the match opens");
static_assert(strengths_check::onlyHorizonsOverlook(),
              "only a horizon of two plies or more can overlook one");

}  // namespace zorvane::ai
