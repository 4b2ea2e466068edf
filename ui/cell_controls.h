// The names of the per-cell controls of the match screens, the one place
// they are spelt: "m1".."m9" (side one's pieces), "a1".."a9" (side two's),
// "g1".."g9" (the move markers) and "z1".."z9" (the board's points).
#pragma once

#include <string_view>

namespace zorvane::ui {

// The board's cells, numbered 1 to 9.
inline constexpr int kCellCount = 9;

// Cell n's control in the family 'm', 'a', 'g' or 'z', n = 1..9, e.g.
// cellControlName('g', 5) is "g5". The view refers to static storage.
// Throws std::out_of_range for any other family or cell.
std::string_view cellControlName(char family, int n);

// True when `name` is one of the per-cell controls' names.
bool isCellControl(std::string_view name);

}  // namespace zorvane::ui
