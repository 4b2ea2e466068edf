// What the game asks of an X11 window manager when one runs: the frame it
// will draw around a window, so that the whole frame can be centred, and to
// leave passing screens out of the taskbar, and to take back a maximised
// state of one direction. Under a bare X server there is nobody to ask; on
// Wayland the compositor decides, and Qt's window states are all there is.
#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <thread>
#include <vector>

#include "ui/qt/system.h"

namespace zorvane::ui::qt {

namespace {

struct FreeReply {
  void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

// The X connection when the program runs on X11; null on other platforms.
xcb_connection_t* connection() {
  auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  auto* x11 = app ? app->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
  ReplyPtr<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
      c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// A property of 32-bit items (atoms, cardinals, windows); empty when it is not there.
std::vector<std::uint32_t> items(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property,
                                 xcb_atom_t type) {
  ReplyPtr<xcb_get_property_reply_t> reply(
      xcb_get_property_reply(c, xcb_get_property(c, 0, window, property, type, 0, 1024), nullptr));
  if (!reply || reply->format != 32 || reply->type != type) return {};
  const auto* data = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
  return {data, data + xcb_get_property_value_length(reply.get()) / 4};
}

xcb_window_t rootOf(xcb_connection_t* c, xcb_window_t window) {
  ReplyPtr<xcb_get_geometry_reply_t> reply(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
  return reply ? reply->root : xcb_window_t{XCB_WINDOW_NONE};
}

// True when a window manager runs and says it supports this hint. A manager
// that has gone leaves its _NET_SUPPORTED behind, so its check window is
// looked at too: a live manager's check window names itself.
bool managerSupports(xcb_connection_t* c, xcb_window_t root, const char* hint) {
  const xcb_atom_t check = atom(c, "_NET_SUPPORTING_WM_CHECK");
  const std::vector<std::uint32_t> manager = items(c, root, check, XCB_ATOM_WINDOW);
  if (manager.size() != 1 || items(c, manager[0], check, XCB_ATOM_WINDOW) != manager) return false;
  const std::vector<std::uint32_t> supported = items(c, root, atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
  return std::ranges::find(supported, atom(c, hint)) != supported.end();
}

int logical(std::uint32_t devicePixels, double ratio) {
  return static_cast<int>(std::lround(devicePixels / ratio));
}

}  // namespace

QMargins frameBeforeMapping(QWidget& window) {
  xcb_connection_t* c = connection();
  if (!c) return {};
  const auto id = static_cast<xcb_window_t>(window.winId());
  const xcb_window_t root = rootOf(c, id);
  if (root == XCB_WINDOW_NONE || !managerSupports(c, root, "_NET_REQUEST_FRAME_EXTENTS")) return {};

  xcb_client_message_event_t request{};
  request.response_type = XCB_CLIENT_MESSAGE;
  request.format = 32;
  request.window = id;
  request.type = atom(c, "_NET_REQUEST_FRAME_EXTENTS");
  xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                 reinterpret_cast<const char*>(&request));
  xcb_flush(c);

  // The manager answers by setting the window's _NET_FRAME_EXTENTS, usually
  // within a millisecond; a manager that never does leaves the window as if frameless.
  const xcb_atom_t extents = atom(c, "_NET_FRAME_EXTENTS");
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(250);
  do {
    const std::vector<std::uint32_t> v = items(c, id, extents, XCB_ATOM_CARDINAL);
    if (v.size() == 4) {
      // Left, right, top, bottom, in device pixels.
      const double ratio = window.devicePixelRatioF();
      return QMargins(logical(v[0], ratio), logical(v[2], ratio), logical(v[1], ratio), logical(v[3], ratio));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  } while (std::chrono::steady_clock::now() < deadline);
  return {};
}

void keepOutOfTaskbar(QWidget& window) {
  xcb_connection_t* c = connection();
  if (!c) return;
  const auto id = static_cast<xcb_window_t>(window.winId());
  // Qt merges its own states into what the window holds when it maps it.
  const xcb_atom_t state = atom(c, "_NET_WM_STATE");
  std::vector<std::uint32_t> states = items(c, id, state, XCB_ATOM_ATOM);
  for (const char* name : {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"}) {
    const xcb_atom_t a = atom(c, name);
    if (std::ranges::find(states, a) == states.end()) states.push_back(a);
  }
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, state, XCB_ATOM_ATOM, 32,
                      static_cast<std::uint32_t>(states.size()), states.data());
  xcb_flush(c);
}

bool leaveEnlargedStates(QWidget& window) {
  constexpr Qt::WindowStates kEnlarged = Qt::WindowMaximized | Qt::WindowFullScreen;
  if (enlargedStatesBindTheSize()) {
    // Only the request: the compositor's answer brings back the size. A size
    // set here first would not match the state still in force.
    QWindow* handle = window.windowHandle();
    if (!handle || !(handle->windowStates() & kEnlarged)) return false;
    handle->setWindowStates(handle->windowStates() & ~kEnlarged);
    return true;
  }
  bool left = false;
  if (window.windowState() & kEnlarged) {
    window.setWindowState(window.windowState() & ~kEnlarged);
    left = true;
  }
  xcb_connection_t* c = connection();
  if (!c || !window.internalWinId()) return left;
  const auto id = static_cast<xcb_window_t>(window.winId());
  const xcb_atom_t state = atom(c, "_NET_WM_STATE");
  const std::vector<std::uint32_t> states = items(c, id, state, XCB_ATOM_ATOM);
  const xcb_window_t root = rootOf(c, id);
  // The manager keeps the states in the window's property and takes them
  // off when asked, two at a time: remove is 0.
  const auto ask = [&](xcb_atom_t first, xcb_atom_t second) {
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = id;
    request.type = state;
    request.data.data32[0] = 0;
    request.data.data32[1] = first;
    request.data.data32[2] = second;
    request.data.data32[3] = 1;  // asked by an application
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&request));
  };
  const xcb_atom_t vertical = atom(c, "_NET_WM_STATE_MAXIMIZED_VERT");
  const xcb_atom_t horizontal = atom(c, "_NET_WM_STATE_MAXIMIZED_HORZ");
  const xcb_atom_t fullScreen = atom(c, "_NET_WM_STATE_FULLSCREEN");
  const auto has = [&](xcb_atom_t a) { return std::ranges::find(states, a) != states.end(); };
  if (has(vertical) || has(horizontal)) ask(vertical, horizontal);
  if (has(fullScreen)) ask(fullScreen, XCB_ATOM_NONE);
  xcb_flush(c);
  return left || has(vertical) || has(horizontal) || has(fullScreen);
}

namespace {

// Passes on the manager's changes of a watched window's _NET_WM_STATE, which
// come as property notifications that Qt keeps to itself.
class ManagerStateWatch : public QAbstractNativeEventFilter {
 public:
  static ManagerStateWatch& instance() {
    static ManagerStateWatch watch;
    return watch;
  }

  void add(QWidget& window, std::function<void()> changed, xcb_atom_t state) {
    if (!installed_) {
      QCoreApplication::instance()->installNativeEventFilter(this);
      installed_ = true;
    }
    state_ = state;
    watched_[&window] = std::move(changed);
    QWidget* key = &window;
    QObject::connect(&window, &QObject::destroyed, [key] { instance().watched_.erase(key); });
  }

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
    const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event);
    if (notify->atom != state_) return false;
    for (auto& [window, changed] : watched_) {
      if (window->internalWinId() == notify->window) {
        changed();
        break;
      }
    }
    return false;  // Qt reads the states too
  }

 private:
  bool installed_ = false;
  xcb_atom_t state_ = XCB_ATOM_NONE;
  std::map<QWidget*, std::function<void()>> watched_;
};

}  // namespace

void watchManagerStates(QWidget& window, std::function<void()> changed) {
  xcb_connection_t* c = connection();
  if (!c) return;
  ManagerStateWatch::instance().add(window, std::move(changed), atom(c, "_NET_WM_STATE"));
}

bool enlargedStatesBindTheSize() {
  return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

}  // namespace zorvane::ui::qt
