// Labels, images, shapes, lines and picture boxes: painted by the adapter.
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "ui/qt/control_widget_parts.h"
#include "ui/qt/control_widgets.h"
#include "ui/qt/look.h"

namespace zorvane::ui::qt {

namespace {

// Rows painted at a time by an image; see DrawnControl::paintEvent.
constexpr int kPaintBand = 48;

}  // namespace

DrawnControl::DrawnControl(const Control& c, const InputSink* sink, QWidget* parent)
    : QWidget(parent), definition_(c.definition()), sink_(sink) {
  const bool sensesMouse = definition_.kind == ControlKind::Label || definition_.kind == ControlKind::Image;
  setAttribute(Qt::WA_TransparentForMouseEvents, !sensesMouse);
  setMouseTracking(sensesMouse);
  setFont(fontOf(definition_, parent));
  if (definition_.kind == ControlKind::Line) {
    // The widget spans the line's bounding box, widened by the pen.
    const int pad = std::max(1, definition_.borderWidth);
    const QRect box = QRect(
        QPoint(px(std::min(definition_.x1, definition_.x2)), px(std::min(definition_.y1, definition_.y2))),
        QPoint(px(std::max(definition_.x1, definition_.x2)), px(std::max(definition_.y1, definition_.y2))));
    setGeometry(box.adjusted(-pad, -pad, pad, pad));
  } else {
    setGeometry(pxRect(definition_.left, definition_.top, definition_.width, definition_.height));
  }
  sync(c);
}

void DrawnControl::sync(const Control& c) {
  text_ = toQString(c.text());
  back_ = c.backColour();
  borderStyle_ = c.borderStyle();
  hold(picture_, c.picture());
  setVisible(c.visible());
  update();
}

void DrawnControl::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  switch (definition_.kind) {
    case ControlKind::Label: paintLabel(p); break;
    case ControlKind::Image:
      // In bands of a few rows: Qt's raster engine hands a taller fill, or
      // one through a clip of several rectangles, to worker threads, and on
      // a busy machine the hand-over costs far more than the fill.
      for (const QRect& r : e->region()) {
        for (int top = r.top(); top <= r.bottom(); top += kPaintBand) {
          p.setClipRect(QRect(r.left(), top, r.width(), std::min(kPaintBand, r.bottom() + 1 - top)));
          paintImage(p);
        }
      }
      break;
    case ControlKind::Shape: paintShape(p); break;
    case ControlKind::Line: paintLine(p); break;
    default: break;
  }
}

void DrawnControl::paintLabel(QPainter& p) {
  if (!definition_.transparent) p.fillRect(rect(), toQColor(back_));
  QRect textArea = rect();
  if (definition_.border == Border::FlatSingle) {
    drawFlatBorder(p, rect());
    textArea.adjust(1, 1, -1, -1);
  } else if (definition_.border == Border::Sunken) {
    drawSunkenBorder(p, rect());
    textArea.adjust(2, 2, -2, -2);
  }
  p.setPen(toQColor(definition_.foreColour.value_or(sys(SystemColour::WindowText))));
  p.setFont(font());
  const int align = (definition_.align == Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop;
  // Plain text only: a caption is never read as markup.
  p.drawText(textArea, align | Qt::TextWordWrap, text_);
}

void DrawnControl::paintImage(QPainter& p) {
  if (picture_) {
    if (definition_.stretch) {
      drawStretched(p, rect(), *picture_);
    } else {
      drawUnscaled(p, QPoint(0, 0), *picture_);
    }
  }
  if (borderStyle_ == 1) drawFlatBorder(p, rect());
}

void DrawnControl::paintShape(QPainter& p) {
  QRect r = rect();
  if (definition_.shape == ShapeKind::Square) {
    const int side = std::min(r.width(), r.height());
    r = QRect(r.left() + (r.width() - side) / 2, r.top() + (r.height() - side) / 2, side, side);
  }
  if (definition_.filled) p.fillRect(r, toQColor(definition_.fillColour));
  // The border is drawn inside the shape's box.
  const int w = std::max(1, definition_.borderWidth);
  const QColor colour = toQColor(definition_.borderColour.value_or(rgb(0x000000)));
  p.fillRect(QRect(r.left(), r.top(), r.width(), w), colour);
  p.fillRect(QRect(r.left(), r.bottom() - w + 1, r.width(), w), colour);
  p.fillRect(QRect(r.left(), r.top(), w, r.height()), colour);
  p.fillRect(QRect(r.right() - w + 1, r.top(), w, r.height()), colour);
}

void DrawnControl::paintLine(QPainter& p) {
  const QPoint origin = pos();
  const QPoint from = QPoint(px(definition_.x1), px(definition_.y1)) - origin;
  const QPoint to = QPoint(px(definition_.x2), px(definition_.y2)) - origin;
  const QColor colour = toQColor(definition_.borderColour.value_or(rgb(0x000000)));
  const int width = std::max(1, definition_.borderWidth);
  if (width == 1 && (from.x() == to.x() || from.y() == to.y())) {
    // A thin line along a row or a column covers the pixels from end to end,
    // each whole at any pixel ratio: a stroke's square caps would reach half
    // a pixel past both ends.
    p.fillRect(QRect(from, to).normalized(), colour);
    return;
  }
  p.setPen(QPen(colour, width));
  p.drawLine(from, to);
}

void DrawnControl::mouseMoveEvent(QMouseEvent*) {
  sink_->mouseMove(definition_.name);
}

void DrawnControl::mousePressEvent(QMouseEvent* e) {
  pressed_ = e->button() == Qt::LeftButton;
}

void DrawnControl::mouseReleaseEvent(QMouseEvent* e) {
  // A click is a press and a release over the same control.
  const bool click = pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
  pressed_ = false;
  if (click) sink_->click(definition_.name);
}

PictureBox::PictureBox(const Control& c, QWidget* parent) : QWidget(parent), definition_(c.definition()) {
  setGeometry(pxRect(definition_.left, definition_.top, definition_.width, definition_.height));
  setFont(fontOf(definition_, parent));
  sync(c);
}

void PictureBox::sync(const Control& c) {
  hold(picture_, c.picture());
  setVisible(c.visible());
  update();
}

void PictureBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), toQColor(definition_.backColour.value_or(sys(SystemColour::ButtonFace))));
  if (picture_) drawUnscaled(p, QPoint(0, 0), *picture_);
  if (definition_.border == Border::FlatSingle) drawFlatBorder(p, rect());
}

}  // namespace zorvane::ui::qt
