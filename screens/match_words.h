// The sentences a screen reader speaks about a match, one table of them:
// each is written once here and filled in with the players' own names and
// the board's cell numbers.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace zorvane::screens {

enum class Words {
  Moved,       // who, from, to
  Placed,      // who, cell
  Turn,        // whose
  CannotMove,  // who
  Hint,        // from, to
  TakenBack,
  Wins,  // who
  YouWin,
  Scores,  // first name, first score, second name, second score
  Draw,
  NewGame,
  You,        // the player against the computer, as the subject
  Your,       // the same, as the owner
  BoardEdge,  // an arrow key that cannot go further
};

// The sentence with its blanks (%1, %2, ...) filled in order.
std::string say(Words what, std::initializer_list<std::string_view> blanks = {});

// A name as the owner: "Alice's".
std::string possessive(std::string_view name);

}  // namespace zorvane::screens
