#include "ui/qt/fixed_size.h"

#include <QEvent>
#include <QRect>
#include <QRegion>
#include <QWindow>
#include <cstdlib>
#include <utility>

#include "ui/qt/system.h"

namespace zorvane::ui::qt {

namespace {
constexpr Qt::WindowStates kEnlarged = Qt::WindowMaximized | Qt::WindowFullScreen;
}

void fixWindowSize(QWidget& window, QSize size) {
  if (enlargedStatesBindTheSize()) {
    window.setMinimumSize(size);
    window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    window.resize(size);
  } else {
    window.setFixedSize(size);
  }
}

KeepFixedSize::KeepFixedSize(QWidget& window) : QObject(&window), window_(window) {
  // A moment after a new size or place, once the manager has said all it
  // does with it: a state that comes with it is its to undo.
  putBack_.setSingleShot(true);
  putBack_.setInterval(100);
  connect(&putBack_, &QTimer::timeout, this, &KeepFixedSize::putBack);
  window.installEventFilter(this);
  // A state the manager gives without a new size or place shows only there.
  watchManagerStates(window, [this] { putBack_.start(); });
}

bool KeepFixedSize::isDesigned(QSize size) const {
  const QSize designed = window_.minimumSize();
  return std::abs(size.width() - designed.width()) <= 1 && std::abs(size.height() - designed.height()) <= 1;
}

bool KeepFixedSize::eventFilter(QObject* watched, QEvent* e) {
  if (watched != &window_) return false;
  switch (e->type()) {
    case QEvent::WindowStateChange:
      if ((window_.windowState() & kEnlarged) && !enlargedStatesBindTheSize()) {
        // The manager then puts the window back where and as it was.
        leaveEnlargedStates(window_);
      } else {
        // A compositor first has to see the window at the state's size; and a
        // state gone may leave the size it brought, with no resize to come.
        putBack_.start();
      }
      break;
    case QEvent::Resize:
      showOnlyTheDesignedArea();
      putBack_.start();
      break;
    case QEvent::Move: putBack_.start(); break;
    default: break;
  }
  return false;
}

void KeepFixedSize::showOnlyTheDesignedArea() {
  // A plain cover over all that lies beyond the designed size, in front of
  // every control, before the first paint at the new size. (A mask on the
  // window itself would shape it on X11 but clip nothing on Wayland.)
  const QRect designed(QPoint(0, 0), window_.minimumSize());
  if (window_.width() <= designed.width() && window_.height() <= designed.height()) {
    if (cover_) cover_->hide();
    return;
  }
  if (!cover_) {
    cover_ = new QWidget(&window_);
    cover_->setAutoFillBackground(true);
    cover_->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  cover_->setGeometry(window_.rect());
  cover_->setMask(QRegion(window_.rect()).subtracted(designed));
  cover_->raise();
  cover_->show();
}

void KeepFixedSize::putBack() {
  if (!window_.isVisible()) return;
  // Every state goes first; the manager's answer brings the next look.
  if (leaveEnlargedStates(window_)) {
    leftState_ = true;
    return;
  }
  if ((window_.windowState() & kEnlarged) || (window_.windowHandle()->windowStates() & kEnlarged)) return;
  // The client area's place, not the frame's: the window was placed so, and
  // the frame's margins Qt knows are stale right after a manager's resize,
  // which would set a frame's place as the client's.
  const QPoint here = window_.geometry().topLeft();
  // A state may move the window without sizing it (maximised upwards, say),
  // and a manager need not move it back when the state goes.
  const bool movedByState = std::exchange(leftState_, false) && place_ && here != *place_;
  if (isDesigned(window_.size()) && !movedByState) {
    place_ = here;
    return;
  }
  window_.setGeometry(QRect(place_.value_or(here), window_.minimumSize()));
}

}  // namespace zorvane::ui::qt
