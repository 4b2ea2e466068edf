// The command button: its caption fitted, its focus rectangle, its access key.
#include <QPainter>
#include <QShortcut>
#include <algorithm>

#include "ui/qt/control_widget_parts.h"
#include "ui/qt/control_widgets.h"
#include "ui/qt/look.h"

namespace zorvane::ui::qt {

void CommandButton::paintEvent(QPaintEvent* e) {
  QPushButton::paintEvent(e);
  if (!hasFocus()) return;
  // A dotted rectangle inside the focused button, whether the focus came by
  // Tab, by a click or with the window: the style alone shows it only after Tab.
  QPainter p(this);
  QPen pen(toQColor(sys(SystemColour::WindowText)), 1, Qt::DotLine);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  p.drawRect(rect().adjusted(kFocusInset, kFocusInset, -kFocusInset - 1, -kFocusInset - 1));
}

// The stand-in face runs wider than the face it stands in for: a caption that would touch
// the focus rectangle is set a little narrower, at its own height, so that
// it keeps a pixel clear of the rectangle on each side.
void CommandButton::fitCaption() {
  const int room = width() - 2 * (kFocusInset + 2);
  const int wide = fontMetrics().size(Qt::TextShowMnemonic, text()).width();
  if (wide <= room || room <= 0) return;
  QFont narrower = font();
  narrower.setStretch(std::max(kNarrowestStretch, room * 100 / wide));
  setFont(narrower);
}

CommandButton::CommandButton(const Control& c, const InputSink* sink, QWidget* parent) : QPushButton(parent) {
  const ControlSpec& definition = c.definition();
  placeWindowed(this, definition, parent);
  setText(toQString(c.text()));
  fitCaption();
  setDefault(definition.isDefault);
  setAutoDefault(false);
  const std::string name(definition.name);
  connect(this, &QPushButton::clicked, this, [sink, name] { sink->click(name); });
  if (!definition.shortcut.empty()) {
    // A key of its own that presses the button while its window is active;
    // a focused text box keeps its typing.
    auto* key = new QShortcut(QKeySequence(toQString(definition.shortcut)), this);
    connect(key, &QShortcut::activated, this, [sink, name] { sink->click(name); });
  }
  sync(c);
}

void CommandButton::sync(const Control& c) {
  const QString caption = toQString(c.text());
  if (text() != caption) {
    setText(caption);
    fitCaption();
  }
  setEnabled(c.enabled());
  setVisible(c.visible());
}

}  // namespace zorvane::ui::qt
