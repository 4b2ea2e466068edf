// Which buttons the game's Wayland title bar offers a window, and where they
// stand: apart from the decoration itself, which only Qt's Wayland platform
// can create, so that the choice is tested on any platform.
#pragma once

#include <QRectF>
#include <QSize>
#include <vector>

namespace zorvane::ui::qt::wayland {

enum class TitleButton { Minimise, Maximise, Close };

// The frame's widths in logical pixels: even on three sides, the caption on top.
inline constexpr int kFrameBorder = 4;
inline constexpr int kCaptionHeight = 22;

// Whether the frame lets the window grow: maximise and resize edges. A window
// that wants no maximise button is one of fixed size, even where it keeps no
// hard maximum (the game's windows on Wayland keep none, since a compositor
// that maximises them anyway must see them at that size).
bool canGrow(Qt::WindowFlags flags, QSize minimum, QSize maximum);

// The buttons in the order they stand, left to right. Qt's window flags name
// the buttons a window wants; without CustomizeWindowHint it wants them all.
std::vector<TitleButton> offeredButtons(Qt::WindowFlags flags, QSize minimum, QSize maximum);

// Where `button` stands in a frame `frameWidth` wide, or an empty rectangle
// where it is not offered: from the right, close, a gap, then the others side by side.
QRectF buttonRect(TitleButton button, const std::vector<TitleButton>& offered, qreal frameWidth);

}  // namespace zorvane::ui::qt::wayland
