// Check boxes, option buttons and the frames around them.
#include <QKeyEvent>
#include <algorithm>

#include "ui/qt/control_widget_parts.h"
#include "ui/qt/control_widgets.h"
#include "ui/qt/look.h"

namespace zorvane::ui::qt {

CheckBox::CheckBox(const Control& c, const InputSink* sink, QWidget* parent)
    : QCheckBox(parent), sink_(sink), name_(c.definition().name) {
  placeWindowed(this, c.definition(), parent);
  setTristate(true);
  sync(c);
}

void CheckBox::sync(const Control& c) {
  value_ = c.value();
  setCheckState(value_ == 1 ? Qt::Checked : value_ == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
  showCaptionAndState(*this, c);
}

void CheckBox::nextCheckState() {
  // The model decides the next value of a clicked box.
  sink_->click(name_);
  setCheckState(value_ == 1 ? Qt::Checked : value_ == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}

OptionButton::OptionButton(const Control& c, const InputSink* sink, QWidget* parent) : QRadioButton(parent) {
  placeWindowed(this, c.definition(), parent);
  setAutoExclusive(false);  // the model keeps the screen's one group
  const std::string name(c.definition().name);
  connect(this, &QRadioButton::clicked, this, [this, sink, name] {
    sink->click(name);
    setChecked(value_);  // a click on the chosen button must not clear it
  });
  sync(c);
}

void OptionButton::keyPressEvent(QKeyEvent* e) {
  const bool back = e->key() == Qt::Key_Up || e->key() == Qt::Key_Left;
  const bool forth = e->key() == Qt::Key_Down || e->key() == Qt::Key_Right;
  if (!back && !forth) {
    QRadioButton::keyPressEvent(e);
    return;
  }
  // The screen's one group, top to bottom; no wrap.
  QList<OptionButton*> group = parentWidget()->findChildren<OptionButton*>(Qt::FindDirectChildrenOnly);
  std::sort(group.begin(), group.end(), [](const OptionButton* a, const OptionButton* b) {
    return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
  });
  const qsizetype here = group.indexOf(this);
  const qsizetype next = back ? here - 1 : here + 1;
  if (here < 0 || next < 0 || next >= group.size()) return;
  OptionButton* target = group[next];
  // Chosen first, so that the focus arrives on a selected option and readers say so.
  target->click();
  target->setFocus(Qt::TabFocusReason);
}

bool OptionButton::event(QEvent* e) {
  // The access key chooses at once, then takes the focus: a reader hears the
  // option as selected, where Qt's own handling focuses first and clicks later.
  if (e->type() == QEvent::Shortcut && isEnabled()) {
    click();
    setFocus(Qt::ShortcutFocusReason);
    return true;
  }
  return QRadioButton::event(e);
}

void OptionButton::sync(const Control& c) {
  value_ = c.value() == 1;
  setChecked(value_);
  showCaptionAndState(*this, c);
}

Frame::Frame(const Control& c, QWidget* parent) : QGroupBox(parent) {
  placeWindowed(this, c.definition(), parent);
  setFlat(false);
  // A frame is a window of its own: it covers what lies behind it, in its
  // background colour, the button face unless it has one of its own.
  if (!c.definition().backColour) {
    QPalette pal = palette();
    pal.setColor(QPalette::Window, toQColor(sys(SystemColour::ButtonFace)));
    setPalette(pal);
    setAutoFillBackground(true);
  }
  sync(c);
}

void Frame::sync(const Control& c) {
  setTitle(toQString(c.text()));
  setEnabled(c.enabled());
  setVisible(c.visible());
}

}  // namespace zorvane::ui::qt
