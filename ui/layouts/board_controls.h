// The board's controls on both match screens, by role; the values are the
// layout's own names (ui/layouts/board.cpp).
#pragma once

#include <string_view>

#include "ui/cell_controls.h"

namespace zorvane::ui::board {

// The per-cell families: cell n's control of a family is the letter then n.
inline constexpr char sideOnePiece = 'm';
inline constexpr char sideTwoPiece = 'a';
inline constexpr char marker = 'g';
inline constexpr char point = 'z';

// Name of cell n's control in a per-cell family, n = 1..9: "m1".."z9".
using ui::cellControlName;

// The board's panel under the cells: the pointer on it is off every cell.
inline constexpr std::string_view panel = "Label1";
// The screen's rearmost picture.
inline constexpr std::string_view backdrop = "Image1";

}  // namespace zorvane::ui::board
