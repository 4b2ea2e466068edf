/*
 * Fills the match sentences: say finds a Words entry's template and writes each %digit blank from
 * the given values in order, and possessive adds 's to a name.
 */
#include "screens/match_words.h"

#include <array>
#include <utility>
#include <vector>

namespace zorvane::screens {

namespace {

constexpr std::array<std::pair<Words, std::string_view>, 14> kSentences{{
    {Words::Moved, "%1 moved from %2 to %3."},
    {Words::Placed, "%1 placed on %2."},
    {Words::Turn, "%1 turn."},
    {Words::CannotMove, "%1 cannot move."},
    {Words::Hint, "Hint: move from %1 to %2."},
    {Words::TakenBack, "Move taken back."},
    {Words::Wins, "%1 wins."},
    {Words::YouWin, "You win."},
    {Words::Scores, "%1 %2, %3 %4."},
    {Words::Draw, "Draw: the same position came up three times."},
    {Words::NewGame, "New game."},
    {Words::You, "You"},
    {Words::Your, "Your"},
    {Words::BoardEdge, "Edge of the board."},
}};

// A linear search; a Words value with no table entry yields an empty template, and say then
// returns an empty string.
std::string_view templateOf(Words what) {
  for (const auto& [words, text] : kSentences) {
    if (words == what) return text;
  }
  return {};
}

}  // namespace

std::string say(Words what, std::initializer_list<std::string_view> blanks) {
  const std::vector<std::string_view> fill(blanks);
  const std::string_view text = templateOf(what);
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Only % followed by 1 to 9 is a blank, and %1 takes the first value. A blank with no value is
    // dropped: say(Hint, {"4"}) gives "Hint: move from 4 to ."
    const bool blank = text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9';
    if (!blank) {
      out += text[i];
      continue;
    }
    const auto index = static_cast<std::size_t>(text[i + 1] - '1');
    if (index < fill.size()) out += fill[index];
    ++i;
  }
  return out;
}

std::string possessive(std::string_view name) {
  return std::string(name) + "'s";
}

}  // namespace zorvane::screens
