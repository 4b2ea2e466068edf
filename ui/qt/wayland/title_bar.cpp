/*
 * Draws the frame and caption around a Wayland window and turns pointer and touch input on the
 * frame into button presses, moves, resizes and the window menu. Geometry is kept in the frame's
 * logical units: margins multiplies them by the scale into surface pixels, and surface and content
 * divide the native size back by the same scale, so input positions are divided by the scale
 * before any test. The buttons offered and their rectangles come from title_bar_buttons, so
 * painting and hit testing agree on where each one stands. A mouse press is kept in pressed_ and
 * acts only when released over the same button.
 */
#include "ui/qt/wayland/title_bar.h"

#include <QtGui/private/qhighdpiscaling_p.h>
#include <qpa/qplatformwindow.h>
#include <qpa/qwindowsysteminterface.h>

#include <QFont>
#include <QFontMetricsF>
#include <QIcon>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QWindow>
#include <algorithm>

namespace zorvane::ui::qt::wayland {

namespace {

// The frame in the colours of the game's own buttons and boxes: a raised grey
// face, and a caption that runs from dark to light blue while the window is
// active, grey while it is not.
const QColor kFace{0xD4, 0xD0, 0xC8};
const QColor kLight{0xFF, 0xFF, 0xFF};
const QColor kShadow{0x80, 0x80, 0x80};
const QColor kDarkShadow{0x40, 0x40, 0x40};
const QColor kActiveFrom{0x0A, 0x24, 0x6A};
const QColor kActiveTo{0xA6, 0xCA, 0xF0};
const QColor kInactiveFrom{0x80, 0x80, 0x80};
const QColor kInactiveTo{0xC0, 0xC0, 0xC0};

constexpr qreal kIconSize = 16;

// Two lines on each side, light above and left, dark below and right; swapped, it sinks.
void drawEdge(QPainter& p, const QRectF& r, bool sunken) {
  // Sunken swaps the roles: the outer ring goes dark shadow at the top-left and light at the
  // bottom-right, the inner ring shadow and face.
  const QColor outerLight = sunken ? kDarkShadow : kFace, innerLight = sunken ? kShadow : kLight;
  const QColor outerDark = sunken ? kLight : kDarkShadow, innerDark = sunken ? kFace : kShadow;
  const auto edge = [&p](const QRectF& box, const QColor& topLeft, const QColor& bottomRight) {
    // Each side is a one-pixel strip inside box; bottom() and right() of a QRectF are its far
    // edges, so the last row and column sit one pixel in from them.
    p.fillRect(QRectF(box.left(), box.top(), box.width(), 1), topLeft);
    p.fillRect(QRectF(box.left(), box.top(), 1, box.height()), topLeft);
    p.fillRect(QRectF(box.left(), box.bottom() - 1, box.width(), 1), bottomRight);
    p.fillRect(QRectF(box.right() - 1, box.top(), 1, box.height()), bottomRight);
  };
  edge(r, outerLight, outerDark);
  edge(r.adjusted(1, 1, -1, -1), innerLight, innerDark);
}

void drawGlyph(QPainter& p, TitleButton button, const QRectF& r) {
  const QPointF c = r.center();
  switch (button) {
    case TitleButton::Minimise: p.fillRect(QRectF(c.x() - 4, c.y() + 2, 6, 2), Qt::black); break;
    case TitleButton::Maximise:
      p.fillRect(QRectF(c.x() - 5, c.y() - 5, 9, 2), Qt::black);
      p.fillRect(QRectF(c.x() - 5, c.y() - 3, 1, 7), Qt::black);
      p.fillRect(QRectF(c.x() + 3, c.y() - 3, 1, 7), Qt::black);
      p.fillRect(QRectF(c.x() - 5, c.y() + 3, 9, 1), Qt::black);
      break;
    case TitleButton::Close: {
      QPen pen(Qt::black, 1.6);
      pen.setCapStyle(Qt::FlatCap);
      p.setPen(pen);
      // Smoothing only for the two diagonals, and turned off again before the caller's next fills.
      p.setRenderHint(QPainter::Antialiasing);
      p.drawLine(QPointF(c.x() - 3, c.y() - 3), QPointF(c.x() + 3, c.y() + 3));
      p.drawLine(QPointF(c.x() - 3, c.y() + 3), QPointF(c.x() + 3, c.y() - 3));
      p.setRenderHint(QPainter::Antialiasing, false);
      break;
    }
  }
}

}  // namespace

qreal TitleBar::scale() const {
  // Qt's own scale factor (QT_SCALE_FACTOR and the screen's), which the
  // window's content follows and the compositor's buffer scale does not.
  return QHighDpiScaling::factor(window());
}

QMargins TitleBar::margins(MarginsType type) const {
  if (type == ShadowsOnly) return {};
  const qreal f = scale();
  // At a scale of 1.5 the sides come to qRound(6) = 6 surface pixels and the top to qRound(26 *
  // 1.5) = 39.
  const int side = qRound(kFrameBorder * f);
  return {side, qRound((kFrameBorder + kCaptionHeight) * f), side, side};
}

QRectF TitleBar::surface() const {
  // The surface in the compositor's pixels is the window's native size and the
  // frame; in the frame's own units, that over the scale.
  const QMargins m = margins();
  // The platform window's geometry is in native pixels; before the platform window exists the
  // widget's own size is used.
  const QSize native = window()->handle() ? window()->handle()->geometry().size() : window()->size();
  const qreal f = scale();
  // Example: a native 600 by 400 at scale 1.5 with margins 6, 39, 6, 6 gives 612 by 445 surface
  // pixels, or 408 by about 296.7 frame units.
  return QRectF(0, 0, (native.width() + m.left() + m.right()) / f,
                (native.height() + m.top() + m.bottom()) / f);
}

QRectF TitleBar::content() const {
  const QRectF s = surface();
  const QMargins m = margins();
  const qreal f = scale();
  return s.adjusted(m.left() / f, m.top() / f, -m.right() / f, -m.bottom() / f);
}

std::vector<TitleButton> TitleBar::offered() const {
  return offeredButtons(window()->flags(), window()->minimumSize(), window()->maximumSize());
}

bool TitleBar::canGrow() const {
  return wayland::canGrow(window()->flags(), window()->minimumSize(), window()->maximumSize());
}

std::optional<TitleButton> TitleBar::buttonAt(const QPointF& local) const {
  const std::vector<TitleButton> buttons = offered();
  for (TitleButton b : buttons) {
    // The width is the surface's in frame units, the same one paint passes, so a hit falls where
    // the button is drawn.
    if (buttonRect(b, buttons, surface().width()).contains(local)) return b;
  }
  return std::nullopt;
}

Qt::Edges TitleBar::edgesAt(const QPointF& local) const {
  const QRectF s = surface();
  Qt::Edges edges;
  // Each test is against a strip kFrameBorder wide; a corner sets two edges, and the top edge
  // covers only the border above the caption.
  if (local.x() < kFrameBorder) edges |= Qt::LeftEdge;
  if (local.x() >= s.right() - kFrameBorder) edges |= Qt::RightEdge;
  if (local.y() < kFrameBorder) edges |= Qt::TopEdge;
  if (local.y() >= s.bottom() - kFrameBorder) edges |= Qt::BottomEdge;
  return edges;
}

void TitleBar::press(std::optional<TitleButton> button) {
  if (pressed_ == button) return;
  pressed_ = button;
  // The pressed button is drawn sunk in at the window's next frame.
  update();
  window()->requestUpdate();
}

void TitleBar::paint(QPaintDevice* device) {
  const QRectF s = surface();
  QPainter p(device);
  p.scale(scale(), scale());
  // Only the frame: the window's content covers the rest.
  QPainterPath frame;
  // Two rectangles under the path's default odd-even fill make a ring, so every fill below stays
  // off the content.
  frame.addRect(s);
  frame.addRect(content());
  p.setClipPath(frame);
  p.fillRect(s, kFace);
  drawEdge(p, s, false);

  // The platform's own word: Qt's focus window follows it only later.
  const bool active = window()->handle() && window()->handle()->isActive();
  // The caption lies between the side borders and stops one pixel short of kCaptionHeight, leaving
  // a row of face above the content.
  const QRectF caption(kFrameBorder, kFrameBorder, s.width() - 2 * kFrameBorder, kCaptionHeight - 1);
  QLinearGradient shade(caption.topLeft(), caption.topRight());
  shade.setColorAt(0, active ? kActiveFrom : kInactiveFrom);
  shade.setColorAt(1, active ? kActiveTo : kInactiveTo);
  p.fillRect(caption, shade);

  qreal textLeft = caption.left() + 4;
  if (const QIcon icon = window()->icon(); !icon.isNull()) {
    icon.paint(&p, QRectF(textLeft, caption.center().y() - kIconSize / 2, kIconSize, kIconSize).toRect());
    textLeft += kIconSize + 4;
  }
  const std::vector<TitleButton> buttons = offered();
  const qreal textRight =
      buttons.empty() ? caption.right() - 4 : buttonRect(buttons.front(), buttons, s.width()).left() - 4;
  if (textRight > textLeft) {
    QFont font = p.font();
    font.setBold(true);
    font.setPixelSize(12);
    p.setFont(font);
    // Light text on the active gradient, face grey on the inactive one.
    p.setPen(active ? kLight : kFace);
    const QRectF textRect(textLeft, caption.top(), textRight - textLeft, caption.height());
    const QString title = QFontMetricsF(font).elidedText(window()->title(), Qt::ElideRight, textRect.width());
    p.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, title);
  }

  for (TitleButton b : buttons) {
    const QRectF r = buttonRect(b, buttons, s.width());
    const bool sunken = pressed_ == b;
    p.fillRect(r, kFace);
    drawEdge(p, r, sunken);
    drawGlyph(p, b, sunken ? r.translated(1, 1) : r);
  }
}

bool TitleBar::handleMouse(QtWaylandClient::QWaylandInputDevice* input, const QPointF& nativeLocal,
                           const QPointF&, Qt::MouseButtons buttons, Qt::KeyboardModifiers) {
  // Positions arrive in surface pixels; divided by the scale they are in the frame units every
  // test uses.
  const QPointF local = nativeLocal / scale();
  if (content().contains(local)) {
    // The window's own: a button held over the frame and let go here does nothing.
    press(std::nullopt);
    setMouseButtons(buttons);
    return false;
  }
  const std::optional<TitleButton> over = buttonAt(local);
  // A window that cannot grow has no resize edges: on the caption its border moves the window,
  // elsewhere a press does nothing.
  const Qt::Edges edges = canGrow() ? edgesAt(local) : Qt::Edges();
  const bool onCaption = local.y() < kFrameBorder + kCaptionHeight;
  // The order settles overlaps: the top border is both an edge and part of the caption, and it
  // resizes only when the window can grow.
  if (isLeftClicked(buttons)) {
    if (over) {
      press(over);
    } else if (edges) {
      startResize(input, edges, buttons);
    } else if (onCaption) {
      startMove(input, buttons);
    }
  } else if (isLeftReleased(buttons)) {
    const std::optional<TitleButton> released = pressed_;
    press(std::nullopt);
    // A button acts only when released on the one the press began on; letting go elsewhere cancels
    // it.
    if (released && released == over) activate(*released);
  } else if (isRightClicked(buttons) && !over && onCaption) {
    showWindowMenu(input);
  }
  setMouseButtons(buttons);
  return true;
}

bool TitleBar::handleTouch(QtWaylandClient::QWaylandInputDevice*, const QPointF& nativeLocal, const QPointF&,
                           QEventPoint::State state, Qt::KeyboardModifiers) {
  const QPointF local = nativeLocal / scale();
  if (content().contains(local)) return false;
  if (state == QEventPoint::Pressed) {
    // Touch acts on the press itself: nothing is drawn sunk, and touch starts no move or resize.
    if (const std::optional<TitleButton> over = buttonAt(local)) activate(*over);
  }
  return true;
}

void TitleBar::activate(TitleButton button) {
  QWindow* w = window();
  switch (button) {
    case TitleButton::Minimise: w->setWindowState(Qt::WindowMinimized); break;
    // Toggles only the maximised bit, so other states set alongside it are kept.
    case TitleButton::Maximise: w->setWindowStates(w->windowStates() ^ Qt::WindowMaximized); break;
    case TitleButton::Close:
      // As the compositor's own close would: the window decides whether to go.
      QWindowSystemInterface::handleCloseEvent(w);
      break;
  }
}

}  // namespace zorvane::ui::qt::wayland
