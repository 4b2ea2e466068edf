// What a screen reader is told about a match screen: after each event that
// changes the game, one sentence (who moved where, whose turn it is, the
// hint, an undo, the end of a game), and on demand a status line with whose
// turn it is and both scores. The words come from the sentence table.
#pragma once

#include <optional>
#include <string>

#include "rules/board.h"
#include "ui/runtime.h"

namespace zorvane::screens {

// The cells each side holds, bit n for cell n, to tell afterwards which piece went where.
struct Holdings {
  unsigned one = 0;
  unsigned two = 0;
  bool operator==(const Holdings&) const = default;
};
Holdings holdingsOf(const rules::Board& board);

// A side's move (from, to) or placement (from 0) between two holdings.
struct Step {
  int from = 0;
  int to = 0;
};
std::optional<Step> stepBetween(Holdings before, Holdings after, rules::Side side);

// Notes the board when an event starts and tells what the event did.
class MatchNarrator {
 public:
  MatchNarrator(ui::Runtime& rt, ui::ScreenId screen);

  // The move or placement made since the start, then whose turn it is now.
  // Against the computer its own turn goes unsaid: its move follows.
  void step();
  // The step, then the winner and both scores.
  void win(rules::Side side);
  // The step, then the draw by repetition.
  void draw();
  void hint(int from, int to);
  void takenBack();
  void newGame();

 private:
  std::string stepWords() const;
  std::string turnWords() const;
  void tell(const std::string& sentence);

  ui::Runtime& rt_;
  ui::ScreenId screen_;
  Holdings before_;
  bool told_ = false;
};

// Whose turn it is and both scores, as the screen shows them now.
std::string matchStatus(const ui::Screen& screen);

}  // namespace zorvane::screens
