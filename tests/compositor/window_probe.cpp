// The game started at one of its fixed windows, answering a driver on its
// standard input: the window's size, place and states on request, and the
// requests a client itself can make (the title bar's maximise button, full
// screen). tests/e2e/window_requests_e2e.py drives it on every desktop; the
// requests of a window manager or a user's tool come from the driver.
//
// Usage: window_probe menu|two_player_match
// Lines in: "state", "maximise", "fullscreen", "quit". Lines out: "shown
// #RRGGBB W H" (the window's background and designed size), "asked",
// "state W H X Y STATES" (logical pixels), with "hidden" or "gone" after
// it once the window is hidden or closed.
#include <unistd.h>

#include <QApplication>
#include <QPalette>
#include <QPointer>
#include <QSocketNotifier>
#include <QTest>
#include <QWindow>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "app/game_behaviours.h"
#include "ui/qt/picture_store.h"
#include "ui/qt/qt_platform.h"
#include "ui/qt/screen_window.h"
#include "ui/qt/system.h"
#include "ui/runtime.h"

namespace {

using zorvane::ui::ScreenId;

void say(const std::string& line) {
  std::fputs((line + "\n").c_str(), stdout);
  std::fflush(stdout);
}

std::string stateOf(const QWidget* shown) {
  // The window's own close may end its screen, and the window with it.
  if (!shown) return "state 0 0 0 0 none gone";
  const QWidget& window = *shown;
  const Qt::WindowStates s = window.windowState() | window.windowHandle()->windowStates();
  std::string states;
  if (s & Qt::WindowMaximized) states += "maximised,";
  if (s & Qt::WindowFullScreen) states += "fullscreen,";
  if (states.empty()) states = "none,";
  states.pop_back();
  return "state " + std::to_string(window.width()) + " " + std::to_string(window.height()) + " " +
         std::to_string(window.x()) + " " + std::to_string(window.y()) + " " + states +
         (window.isVisible() ? "" : " hidden");
}

}  // namespace

int main(int argc, char** argv) {
  // The title bar the game itself asks for.
  zorvane::ui::qt::useOwnTitleBars();
  QApplication app(argc, argv);
  if (argc != 2 || (std::strcmp(argv[1], "menu") != 0 && std::strcmp(argv[1], "two_player_match") != 0)) {
    std::fputs("usage: window_probe menu|two_player_match\n", stderr);
    return 2;
  }
  const ScreenId screen = std::strcmp(argv[1], "menu") == 0 ? ScreenId::Welcome : ScreenId::game1;
  zorvane::ui::qt::openPictureStore();
  auto platform = std::make_unique<zorvane::ui::qt::QtPlatform>();
  auto behaviours = zorvane::app::gameBehaviours(19);
  auto runtime = std::make_unique<zorvane::ui::Runtime>(*platform, behaviours);
  platform->attach(*runtime);
  runtime->start(screen);
  QPointer<QWidget> window = platform->window(screen);
  if (!window || !QTest::qWaitForWindowExposed(window, 20000)) {
    std::fputs("the window was never shown\n", stderr);
    return 1;
  }
  // The colour of the window's own background: the cover over what it hides takes it.
  say("shown " + window->palette().color(QPalette::Window).name().toStdString() + " " +
      std::to_string(window->minimumWidth()) + " " + std::to_string(window->minimumHeight()));

  QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
  std::string pending;
  QObject::connect(&input, &QSocketNotifier::activated, [&] {
    char buffer[256];
    const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
    if (n <= 0) {
      QCoreApplication::exit(0);  // the driver went
      return;
    }
    pending.append(buffer, static_cast<std::size_t>(n));
    for (std::size_t end; (end = pending.find('\n')) != std::string::npos;) {
      const std::string line = pending.substr(0, end);
      pending.erase(0, end + 1);
      if (line == "state") {
        say(stateOf(window));
      } else if (window && (line == "maximise" || line == "fullscreen")) {
        // As the title bar's button asks: the client's own request to the compositor.
        window->windowHandle()->setWindowStates(line == "maximise" ? Qt::WindowMaximized
                                                                   : Qt::WindowFullScreen);
        say("asked");
      } else if (line == "quit") {
        QCoreApplication::exit(0);
      } else {
        say("unknown " + line);
      }
    }
  });
  const int status = QApplication::exec();
  runtime.reset();
  platform.reset();
  return status;
}
