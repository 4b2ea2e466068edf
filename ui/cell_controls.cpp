/*
 * Spells each per-cell control name once, at compile time, in one flat table of two-character
 * names, and answers both lookups from that table.
 */
#include "ui/cell_controls.h"

#include <array>
#include <cstddef>
#include <stdexcept>

#include "ui/layouts/board_controls.h"

namespace zorvane::ui {
namespace {

constexpr char kFamilyChars[] = {board::sideOnePiece, board::sideTwoPiece, board::marker, board::point};
constexpr std::string_view kFamilies(kFamilyChars, std::size(kFamilyChars));

// Every name, two characters each, family by family and cell by cell.
constexpr auto kNameChars = [] {
  std::array<char, kFamilies.size() * kCellCount * 2> chars{};
  for (std::size_t f = 0; f < kFamilies.size(); ++f) {
    for (int n = 1; n <= kCellCount; ++n) {
      // Name n of family f starts at (f * 9 + n - 1) * 2; for the third family and cell 5 that is
      // (18 + 4) * 2 = 44.
      const std::size_t at = (f * kCellCount + static_cast<std::size_t>(n - 1)) * 2;
      chars[at] = kFamilies[f];
      // One digit per cell, which holds only while kCellCount stays at most 9.
      chars[at + 1] = static_cast<char>('0' + n);
    }
  }
  return chars;
}();

}  // namespace

std::string_view cellControlName(char family, int n) {
  const std::size_t f = kFamilies.find(family);
  if (f == std::string_view::npos || n < 1 || n > kCellCount) {
    throw std::out_of_range("cellControlName: no such per-cell control");
  }
  return std::string_view(kNameChars.data() + (f * kCellCount + static_cast<std::size_t>(n - 1)) * 2, 2);
}

bool isCellControl(std::string_view name) {
  for (std::size_t at = 0; at < kNameChars.size(); at += 2) {
    if (name == std::string_view(kNameChars.data() + at, 2)) return true;
  }
  return false;
}

}  // namespace zorvane::ui
