/*
 * Keeps the current game against the computer as a record of positions plus a parallel list of
 * each side's framed cells, one entry per position. restart seeds both from the board, and
 * recordMove appends to both after each move and reports a draw from the record's repetition
 * count. undo pops both in step and repaints pieces and frames from the entries then on top.
 * follow re-seeds from the board whenever an existing record's last position differs from it.
 */
#include "screens/match_history.h"

#include "rules/rule_steps.h"
#include "screens/faults.h"

namespace zorvane::screens {

using rules::Board;
using rules::Side;

namespace {

// Sets cellBit(n) for each cell 1..kCells where the side holds a piece or, with framed, where its
// piece has border style 1, the selection frame.
ai::CellMask cellsWhere(const Board& board, Side side, bool framed) {
  ai::CellMask mask = 0;
  for (int n = 1; n <= rules::kCells; ++n) {
    const bool hit = framed ? board.piece(side, n).borderStyle() == 1 : board.holds(side, n);
    if (hit) mask |= ai::cellBit(n);
  }
  return mask;
}

}  // namespace

ai::MatchPosition matchPositionOn(const Board& board, bool playerToMove) {
  return ai::MatchPosition{cellsWhere(board, Side::One, false), cellsWhere(board, Side::Two, false),
                           playerToMove};
}

void MatchHistory::clear() {
  record_.reset();
  frames_.clear();
}

void MatchHistory::restart(const Board& board) {
  record_.emplace(matchPositionOn(board, true));
  frames_.assign(1, Frames{cellsWhere(board, Side::One, true), cellsWhere(board, Side::Two, true)});
}

void MatchHistory::follow(const Board& board, bool playerToMove) {
  if (record_ && record_->current() == matchPositionOn(board, playerToMove)) return;
  if (record_) reportFault("game: the history of the match disagrees with its board");
  restart(board);
}

bool MatchHistory::recordMove(const Board& board, bool playerToMove) {
  if (!record_) restart(board);
  // The frames go in along with each recorded position, so frames_ keeps one entry per position,
  // which is what lets takeBack pop both lists together.
  frames_.push_back(Frames{cellsWhere(board, Side::One, true), cellsWhere(board, Side::Two, true)});
  return record_->record(matchPositionOn(board, playerToMove)) >= ai::kRepetitionsForDraw;
}

void MatchHistory::takeBack() {
  record_->takeBack();
  frames_.pop_back();
}

bool MatchHistory::undo(const Board& board) {
  if (!record_ || record_->moves() == 0) return false;
  // During the computer's pause only the player's move stands to be taken back.
  if (!record_->current().playerToMove) {
    takeBack();
  } else if (record_->moves() >= 2) {
    takeBack();
    takeBack();
  } else {
    return false;
  }
  const ai::MatchPosition position = record_->current();
  const Frames frames = frames_.back();
  rules::hideAllMarkers(board);
  for (int n = 1; n <= rules::kCells; ++n) {
    const ai::CellMask bit = ai::cellBit(n);
    board.piece(Side::One, n).setVisible((position.player & bit) != 0);
    board.piece(Side::Two, n).setVisible((position.computer & bit) != 0);
    board.piece(Side::One, n).setBorderStyle((frames.player & bit) != 0 ? 1 : 0);
    board.piece(Side::Two, n).setBorderStyle((frames.computer & bit) != 0 ? 1 : 0);
  }
  return true;
}

}  // namespace zorvane::screens
