#include "ui/qt/control_widget_parts.h"

#include <QPainter>

#include "ui/qt/look.h"

namespace zorvane::ui::qt {

QString toQString(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

QFont fontOf(const ControlSpec& definition, const QWidget* parent) {
  return definition.font ? toQFont(*definition.font) : parent->font();
}

// What the logic may change of a button's look: its caption, whether it
// takes input, whether it shows.
void showCaptionAndState(QAbstractButton& button, const Control& c) {
  const QString caption = toQString(c.text());
  if (button.text() != caption) button.setText(caption);
  button.setEnabled(c.enabled());
  button.setVisible(c.visible());
}

// The control's picture held for as long as the control shows it.
void hold(PictureHandle& held, const Picture& picture) {
  if (picture.empty()) {
    held.reset();
  } else if (!held || held->key() != picture.key()) {
    held = acquirePicture(picture.key());
  }
}

// Filled, not stroked: a stroke is centred on the rectangle's edge and, above
// a pixel ratio of 1, spills half outside on two sides.
void drawFlatBorder(QPainter& p, const QRect& r) {
  p.fillRect(QRect(r.left(), r.top(), r.width(), 1), Qt::black);
  p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), Qt::black);
  p.fillRect(QRect(r.left(), r.top(), 1, r.height()), Qt::black);
  p.fillRect(QRect(r.right(), r.top(), 1, r.height()), Qt::black);
}

// The classic sunken client edge, two pixels deep: shadow above and left,
// light below and right, each in an outer and an inner line. The colours
// are fixed, like the system colours, so that every machine draws it alike.
void drawSunkenBorder(QPainter& p, const QRect& r) {
  const auto edge = [&p](const QRect& e, QColor topLeft, QColor bottomRight) {
    p.fillRect(QRect(e.left(), e.top(), e.width() - 1, 1), topLeft);
    p.fillRect(QRect(e.left(), e.top(), 1, e.height() - 1), topLeft);
    p.fillRect(QRect(e.left(), e.bottom(), e.width(), 1), bottomRight);
    p.fillRect(QRect(e.right(), e.top(), 1, e.height()), bottomRight);
  };
  edge(r, kSunkenOuterShadow, kSunkenOuterLight);
  edge(r.adjusted(1, 1, -1, -1), kSunkenInnerShadow, kSunkenInnerLight);
}

void placeWindowed(QWidget* w, const ControlSpec& definition, QWidget* parent) {
  w->setGeometry(pxRect(definition.left, definition.top, definition.width, definition.height));
  w->setFont(fontOf(definition, parent));
  if (definition.backColour) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Button, toQColor(*definition.backColour));
    pal.setColor(QPalette::Window, toQColor(*definition.backColour));
    w->setPalette(pal);
    w->setAutoFillBackground(true);
  }
}
}  // namespace zorvane::ui::qt
