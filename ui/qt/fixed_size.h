// A window of fixed size stays that size and in its place whatever a window
// manager or compositor does: full screen and maximise (both directions or
// one) are undone as states, so that the manager puts the window back where
// it was, and any other size it gives is put back, the window with it where
// it last stood at its size. While it is larger than designed, nothing
// beyond the designed size is shown: the controls that lie out of sight stay so.
#pragma once

#include <QObject>
#include <QPoint>
#include <QSize>
#include <QTimer>
#include <QWidget>
#include <optional>

namespace zorvane::ui::qt {

// Holds a window to `size`: a hard limit where the platform allows one, else
// only a least size that the keeper enforces.
void fixWindowSize(QWidget& window, QSize size);

class KeepFixedSize : public QObject {
 public:
  // Watches the window, whose size its minimum gives, for as long as it lives.
  explicit KeepFixedSize(QWidget& window);

  // Whether `size` counts as the window's own: a manager that sizes windows
  // in steps of device pixels may land within a logical pixel of it.
  bool isDesigned(QSize size) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void putBack();
  void showOnlyTheDesignedArea();

  QWidget& window_;
  QTimer putBack_;
  std::optional<QPoint> place_;  // where the client area last settled at its own size
  bool leftState_ = false;       // a state was taken off since the last look
  QWidget* cover_ = nullptr;     // over what lies beyond the designed size, while the window is larger
};

}  // namespace zorvane::ui::qt
