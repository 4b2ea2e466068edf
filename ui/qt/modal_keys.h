// The keys of a modal window that has lost the keyboard to a window it
// blocks. Where the platform cannot take the keyboard back (a Wayland
// compositor gives it to any surface clicked, and without an activation
// protocol a client may not ask for it back), Qt drops every key to the
// blocked window; the modal window's dialog keys reach it all the same.
#pragma once

#include <QObject>
#include <QWidget>
#include <vector>

class QShortcut;

namespace zorvane::ui::qt {

class ModalKeys : public QObject {
 public:
  // Watches `window` for as long as it lives; the keys count while it is
  // shown application-modal and another window of the program is active.
  explicit ModalKeys(QWidget& window);

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void update();
  void forward(int key);

  QWidget& window_;
  std::vector<QShortcut*> keys_;
};

}  // namespace zorvane::ui::qt
