/*
 * Builds the board that both match screens share, as a front-to-back list of control specs. The
 * list holds each of the nine cells' two pieces, marker and point, then four lines, the outline
 * `sq`, the panel `Label1`, the caller's extra controls and the backdrop `Image1`. The cell table
 * gives every position. Three order tables decide how the per-cell controls overlap, since a
 * control earlier in the list lies in front of later ones. boardKeyboard() offers the nine points
 * as one keyboard stop.
 */
#include "ui/layouts/board.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <stdexcept>

#include "ui/cell_controls.h"
#include "ui/layouts/common.h"

namespace zorvane::ui::layouts {
namespace {

// The cell table: Left and Top of the point (270 x 270),
// the marker (210 x 210) and the two pieces with their square sizes.
struct Cell {
  int zLeft, zTop;
  // The marker always measures kMarkerSize square, and each row places it inside its point, e.g.
  // cell 1's marker spans 620..830 across, within the point's 580..850.
  int gLeft, gTop;
  int mLeft, mTop, mSize;
  int aLeft, aTop, aSize;
};
// Row k holds cell k+1; the trailing numbers are cell numbers. A piece's square covers its point:
// cell 1's `m` piece spans 360..945 across, the point only 580..850.
constexpr std::array<Cell, kCellCount> kCells{{
    {580, 460, 620, 500, 360, 360, 585, 360, 360, 585},          // 1
    {2140, 460, 2180, 500, 1965, 360, 585, 1965, 360, 600},      // 2
    {3705, 465, 3740, 500, 3600, 360, 585, 3600, 360, 600},      // 3
    {580, 2020, 620, 2060, 360, 1920, 585, 360, 1920, 600},      // 4
    {2145, 2020, 2180, 2060, 1965, 1920, 585, 1965, 1920, 600},  // 5
    {3705, 2020, 3740, 2060, 3600, 1920, 585, 3600, 1920, 600},  // 6
    {585, 3580, 620, 3620, 360, 3480, 585, 360, 3480, 600},      // 7
    {2140, 3585, 2180, 3620, 1965, 3480, 585, 1950, 3480, 600},  // 8
    {3705, 3580, 3740, 3620, 3600, 3480, 585, 3600, 3480, 600},  // 9
}};
constexpr int kPointSize = 270;
constexpr int kMarkerSize = 210;

// "Overlap within the board, front to back", as cell orders.
constexpr std::array<int, kCellCount> kPieceOrder{1, 2, 3, 6, 5, 4, 7, 8, 9};  // m n before a n
constexpr std::array<int, kCellCount> kMarkerOrder{1, 2, 3, 4, 5, 6, 9, 8, 7};
constexpr std::array<int, kCellCount> kPointOrder{1, 2, 3, 6, 9, 8, 7, 4, 5};

// Expects n in 1..kCellCount, so cell(1) is kCells[0]; operator[] checks no range, so callers keep
// n within it.
const Cell& cell(int n) {
  return kCells[static_cast<std::size_t>(n - 1)];
}

ControlSpec piece(char family, int n, int left, int top, int size, std::string_view picture, bool shown) {
  return ControlSpec{
      .name = cellControlName(family, n),
      .kind = ControlKind::Image,
      .left = left,
      .top = top,
      .width = size,
      .height = size,
      .visible = shown,
      .picture = picture,
      .stretch = true,
  };
}

ControlSpec boardLine(std::string_view name, int x1, int y1, int x2, int y2) {
  return ControlSpec{
      .name = name, .kind = ControlKind::Line, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2, .borderWidth = 2};
}

}  // namespace

void appendBoard(std::vector<ControlSpec>& controls, const BoardSpec& definition) {
  // A linear search of the list, so an empty list hides every piece of that side and a repeated
  // cell changes nothing.
  const auto shownIn = [](const std::vector<int>& cells, int n) {
    return std::find(cells.begin(), cells.end(), n) != cells.end();
  };

  for (int n : kPieceOrder) {
    const Cell& c = cell(n);
    controls.push_back(
        piece('m', n, c.mLeft, c.mTop, c.mSize, "piece_ladybird", shownIn(definition.sideOnePiecesShown, n)));
    controls.push_back(
        piece('a', n, c.aLeft, c.aTop, c.aSize, "piece_beetle", shownIn(definition.sideTwoPiecesShown, n)));
  }
  for (int n : kMarkerOrder) {
    const Cell& c = cell(n);
    controls.push_back(ControlSpec{
        .name = cellControlName('g', n),
        .kind = ControlKind::Label,
        .left = c.gLeft,
        .top = c.gTop,
        .width = kMarkerSize,
        .height = kMarkerSize,
        .visible = false,
        .backColour = rgb(0xA3E800),
    });
  }
  // Points are always visible and come after the markers, so a shown marker covers its point and
  // every piece covers both.
  for (int n : kPointOrder) {
    const Cell& c = cell(n);
    controls.push_back(ControlSpec{
        .name = cellControlName('z', n),
        .kind = ControlKind::Image,
        .left = c.zLeft,
        .top = c.zTop,
        .width = kPointSize,
        .height = kPointSize,
        .picture = "cell_point",
    });
  }

  // The lines run between x 720 and 3840 and y 600 and 3720, and cross at 2280, 2160, beside cell
  // 5's point centre at 2280, 2155.
  controls.push_back(boardLine("Line4", 3840, 2160, 720, 2160));  // middle row
  controls.push_back(boardLine("Line2", 720, 600, 3840, 3720));   // top-left to bottom-right
  controls.push_back(boardLine("Line3", 2280, 3720, 2280, 600));  // middle column
  controls.push_back(boardLine("Line1", 3840, 600, 720, 3720));   // top-right to bottom-left
  controls.push_back(ControlSpec{
      .name = "sq",
      .kind = ControlKind::Shape,
      .left = 360,
      .top = 600,
      .width = 3855,
      .height = 3135,
      .shape = ShapeKind::Square,
      .borderWidth = 2,
  });
  controls.push_back(ControlSpec{
      .name = "Label1",
      .kind = ControlKind::Label,
      .left = 240,
      .top = 240,
      .width = 4095,
      .height = 3855,
      .backColour = look::kWhite,
      .border = Border::Sunken,
  });
  controls.insert(controls.end(), definition.behindBoard.begin(), definition.behindBoard.end());
  // Pushed last so that Image1 stays the rearmost drawn control; its geometry and picture come
  // whole from the definition.
  controls.push_back(ControlSpec{
      .name = "Image1",
      .kind = ControlKind::Image,
      .left = definition.background.left,
      .top = definition.background.top,
      .width = definition.background.width,
      .height = definition.background.height,
      .picture = definition.backgroundPicture,
      .stretch = true,
  });
}

// Items run z1..z9 in cell order, not in kPointOrder's drawing order. The group's name matches the
// "board" entry a screen puts in its tab order.
KeyboardGroup boardKeyboard() {
  KeyboardGroup group{.name = "board",
                      .kind = KeyboardKind::Board,
                      .items = {},
                      .between = "Label1",
                      .accessibleName = "Board"};
  for (int n = 1; n <= 9; ++n) group.items.push_back(cellControlName('z', n));
  return group;
}

}  // namespace zorvane::ui::layouts
