/*
 * Builds per-cell control names and looks up a side's piece control on the board's screen through
 * the runtime.
 */
#include "rules/board.h"

#include "ui/cell_controls.h"

namespace zorvane::rules {

std::string cellControl(char family, int cell) {
  return std::string(ui::cellControlName(family, cell));
}

ui::ControlRef Board::piece(Side side, int cell) const {
  return rt_.ctl(screen_,
                 cellControl(side == Side::One ? ui::board::sideOnePiece : ui::board::sideTwoPiece, cell));
}

}  // namespace zorvane::rules
