// The current game against the computer as the positions it passed through,
// each with the pieces' frames as they stood then: the draw by repetition
// counts in it, and undo walks back along it to the start of a player's turn.
#pragma once

#include <optional>
#include <vector>

#include "ai/game_record.h"
#include "rules/board.h"

namespace zorvane::screens {

class MatchHistory {
 public:
  // Forgets every game: the next one starts from whatever the board shows.
  void clear();
  // Starts the game over from the board, the player to move.
  void restart(const rules::Board& board);
  // Starts the history from the board when it has none yet (a screen's
  // first game). Once it has one, its last position is the board's: a board
  // that disagrees is a fault of the match's logic, reported (reportFault),
  // and the game starts over from the board so that play goes on.
  void follow(const rules::Board& board, bool playerToMove);

  // Notes the board after a move; true when its position has now arisen for
  // the third time in this game, which draws it.
  bool recordMove(const rules::Board& board, bool playerToMove);

  // Takes back the player's latest move, and the computer's reply if it has
  // made one, and puts the board (pieces and frames) back as it stood when
  // that move was made. False, and nothing changes, at the game's start.
  bool undo(const rules::Board& board);

  // The current game's positions; none before its first follow or restart.
  const ai::GameRecord* record() const { return record_ ? &*record_ : nullptr; }

 private:
  struct Frames {
    ai::CellMask player = 0;
    ai::CellMask computer = 0;
  };
  void takeBack();

  std::optional<ai::GameRecord> record_;
  std::vector<Frames> frames_;  // one per position of the record
};

// Where each side's pieces stand on the board.
ai::MatchPosition matchPositionOn(const rules::Board& board, bool playerToMove);

}  // namespace zorvane::screens
