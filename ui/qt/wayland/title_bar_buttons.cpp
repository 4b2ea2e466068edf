/*
 * Decides from a window's flags and size limits which title buttons it gets, and lays them out
 * from the right edge of the frame in frame units.
 */
#include "ui/qt/wayland/title_bar_buttons.h"

#include <algorithm>

namespace zorvane::ui::qt::wayland {

namespace {

constexpr qreal kButtonWidth = 16;
constexpr qreal kButtonHeight = 14;
constexpr qreal kCloseGap = 2;

bool wants(Qt::WindowFlags flags, Qt::WindowType hint) {
  // Without CustomizeWindowHint every hint counts as asked for; with it, only those set.
  return !(flags & Qt::CustomizeWindowHint) || (flags & hint);
}

}  // namespace

bool canGrow(Qt::WindowFlags flags, QSize minimum, QSize maximum) {
  return wants(flags, Qt::WindowMaximizeButtonHint) && minimum != maximum;
}

std::vector<TitleButton> offeredButtons(Qt::WindowFlags flags, QSize minimum, QSize maximum) {
  std::vector<TitleButton> offered;
  if (wants(flags, Qt::WindowMinimizeButtonHint)) offered.push_back(TitleButton::Minimise);
  if (canGrow(flags, minimum, maximum)) offered.push_back(TitleButton::Maximise);
  if (wants(flags, Qt::WindowCloseButtonHint)) offered.push_back(TitleButton::Close);
  return offered;
}

QRectF buttonRect(TitleButton button, const std::vector<TitleButton>& offered, qreal frameWidth) {
  const auto at = std::find(offered.begin(), offered.end(), button);
  if (at == offered.end()) return {};
  const qreal top = kFrameBorder + (kCaptionHeight - kButtonHeight) / 2;
  qreal right = frameWidth - kFrameBorder - 2;
  for (auto b = offered.rbegin(); b != offered.rend(); ++b) {
    if (*b == button) return QRectF(right - kButtonWidth, top, kButtonWidth, kButtonHeight);
    // In a frame 200 wide, close stands at 178 to 194, maximise at 160 to 176 and minimise at 144
    // to 160, each from 8 down.
    right -= kButtonWidth + (*b == TitleButton::Close ? kCloseGap : 0);
  }
  return {};
}

}  // namespace zorvane::ui::qt::wayland
