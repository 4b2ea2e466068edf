// Windows draws every frame itself and reports it before a window is shown,
// from the window's style and the monitor's scale.
#include <qt_windows.h>

#include <QApplication>
#include <QWindow>

#include "ui/qt/system.h"

namespace zorvane::ui::qt {

QMargins frameBeforeMapping(QWidget& window) {
  window.winId();  // the native window exists from here on, with its style
  const QWindow* handle = window.windowHandle();
  return handle ? handle->frameMargins() : QMargins();
}

void keepOutOfTaskbar(QWidget& window) {
  // A window owned by another shows no button of its own in the taskbar and
  // keeps its normal title bar; a tool window's would shrink. So a framed
  // window is handed to the active one, and only one without a frame (or
  // with nobody to own it) becomes a tool window.
  window.winId();
  QWindow* handle = window.windowHandle();
  QWidget* owner = QApplication::activeWindow();
  if (!handle) return;
  if (owner && owner != &window && !window.windowFlags().testFlag(Qt::FramelessWindowHint)) {
    handle->setTransientParent(owner->windowHandle());
    return;
  }
  const auto hwnd = reinterpret_cast<HWND>(window.winId());
  SetWindowLongPtrW(hwnd, GWL_EXSTYLE, GetWindowLongPtrW(hwnd, GWL_EXSTYLE) | WS_EX_TOOLWINDOW);
}

}  // namespace zorvane::ui::qt

namespace zorvane::ui::qt {

bool leaveEnlargedStates(QWidget& window) {
  // Windows knows one maximised state, and Qt's window states tell it.
  const Qt::WindowStates enlarged = Qt::WindowMaximized | Qt::WindowFullScreen;
  if (!(window.windowState() & enlarged)) return false;
  window.setWindowState(window.windowState() & ~enlarged);
  return true;
}

void watchManagerStates(QWidget&, std::function<void()>) {
  // Qt's window states tell all that Windows does to a window.
}

bool enlargedStatesBindTheSize() {
  // A fixed window has no maximise button, and Windows asks its size limits before it enlarges one.
  return false;
}

}  // namespace zorvane::ui::qt
