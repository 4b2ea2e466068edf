#include "ui/qt/modal_keys.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QShortcut>
#include <QWindow>
#include <algorithm>
#include <iterator>

namespace zorvane::ui::qt {

namespace {

struct ForwardedKey {
  Qt::Key key;
  const char* text;
};

// What a keyboard-only player answers a modal window with.
constexpr ForwardedKey kKeys[] = {
    {Qt::Key_Return, "\r"}, {Qt::Key_Enter, "\r"}, {Qt::Key_Escape, "\x1b"}, {Qt::Key_Space, " "},
    {Qt::Key_Tab, "\t"},    {Qt::Key_Backtab, ""}, {Qt::Key_Left, ""},       {Qt::Key_Right, ""},
    {Qt::Key_Up, ""},       {Qt::Key_Down, ""},
};

}  // namespace

ModalKeys::ModalKeys(QWidget& window) : QObject(&window), window_(window) {
  for (const ForwardedKey& k : kKeys) {
    // An application shortcut of the modal window is the one way a key
    // typed into a blocked window still arrives: Qt tries shortcuts before
    // it drops the key.
    auto* shortcut = new QShortcut(QKeySequence(k.key), &window);
    shortcut->setContext(Qt::ApplicationShortcut);
    shortcut->setAutoRepeat(true);
    shortcut->setEnabled(false);
    connect(shortcut, &QShortcut::activated, this, [this, key = k.key] { forward(key); });
    keys_.push_back(shortcut);
  }
  window.installEventFilter(this);
  connect(qApp, &QApplication::focusWindowChanged, this, &ModalKeys::update);
}

bool ModalKeys::eventFilter(QObject* watched, QEvent* e) {
  if (watched == &window_) {
    switch (e->type()) {
      case QEvent::Show:
      case QEvent::Hide:
      case QEvent::WindowActivate:
      case QEvent::WindowDeactivate:
      case QEvent::WindowBlocked:
      case QEvent::WindowUnblocked: update(); break;
      default: break;
    }
  }
  return false;
}

// Only while another window of the program has the keyboard: the modal
// window's own keys then go to it as ever.
void ModalKeys::update() {
  const QWidget* active = QApplication::activeWindow();
  const bool lost = window_.isVisible() && window_.windowModality() == Qt::ApplicationModal &&
                    active != nullptr && active != &window_;
  for (QShortcut* s : keys_) s->setEnabled(lost);
}

// The key as the modal window's focus would have had it.
void ModalKeys::forward(int key) {
  const auto it =
      std::find_if(std::begin(kKeys), std::end(kKeys), [key](const ForwardedKey& k) { return k.key == key; });
  const QString text = it == std::end(kKeys) ? QString() : QString::fromLatin1(it->text);
  QWidget* target = window_.focusWidget() ? window_.focusWidget() : &window_;
  // The key passes Qt's shortcuts again on its way: not these ones.
  for (QShortcut* s : keys_) s->setEnabled(false);
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(target, &release);
  update();
}

}  // namespace zorvane::ui::qt
