// What the control widgets share: text and fonts from the layout, a
// windowed control's place, the borders they draw, the pictures they hold.
// The adapter's own; nothing outside the control widgets includes it.
#pragma once

#include <QAbstractButton>
#include <QFont>
#include <QRect>
#include <QString>
#include <QWidget>
#include <string_view>

#include "ui/control.h"
#include "ui/qt/pictures.h"

class QPainter;

namespace zorvane::ui::qt {

QString toQString(std::string_view s);

// The control's own face, else its container's.
QFont fontOf(const ControlSpec& definition, const QWidget* parent);

// What the logic may change of a button's look: its caption, whether it
// takes input, whether it shows.
void showCaptionAndState(QAbstractButton& button, const Control& c);

// The control's picture held for as long as the control shows it.
void hold(PictureHandle& held, const Picture& picture);

// Filled, not stroked: a stroke is centred on the rectangle's edge and, above
// a pixel ratio of 1, spills half outside on two sides.
void drawFlatBorder(QPainter& p, const QRect& r);

// The classic sunken client edge, two pixels deep: shadow above and left,
// light below and right, each in an outer and an inner line. The colours
// are fixed, like the system colours, so that every machine draws it alike.
void drawSunkenBorder(QPainter& p, const QRect& r);

// A windowed control at the layout's place, in its face and background colour.
void placeWindowed(QWidget* w, const ControlSpec& definition, QWidget* parent);

}  // namespace zorvane::ui::qt
