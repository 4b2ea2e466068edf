// A fixed-size window refuses to grow: full screen and maximise, asked for
// however, leave it normal and at its size. (The same under a real window
// manager is checked end to end by tests/e2e/window_manager_e2e.py.)
#include "ui/qt/fixed_size.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <memory>

namespace zorvane::ui::qt {
namespace {

TEST(KeepFixedSize, FullScreenAndMaximiseAreUndone) {
  const struct {
    const char* what;
    Qt::WindowStates state;
  } cases[] = {
      {"full screen", Qt::WindowFullScreen},
      {"maximised", Qt::WindowMaximized},
      {"both", Qt::WindowFullScreen | Qt::WindowMaximized},
  };
  for (const auto& c : cases) {
    auto window = std::make_unique<QWidget>();
    window->setFixedSize(337, 285);
    new KeepFixedSize(*window);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    window->setWindowState(c.state);
    QCoreApplication::processEvents();
    EXPECT_EQ(window->windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized), Qt::WindowNoState)
        << c.what;
    EXPECT_EQ(window->size(), QSize(337, 285)) << c.what;
  }
}

TEST(KeepFixedSize, AWindowWithoutItGrowsFullScreen) {
  // The control case: the offscreen platform does enlarge a window that nobody keeps.
  QWidget window;
  window.setFixedSize(337, 285);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  window.setWindowState(Qt::WindowFullScreen);
  QCoreApplication::processEvents();
  EXPECT_TRUE(window.windowState() & Qt::WindowFullScreen);
}

// A window held only by its least size, as on Wayland, that a compositor or
// manager makes larger: what lies beyond its size (a control out of sight)
// shows in no frame, and the size and the place come back.
TEST(KeepFixedSize, ALargerWindowShowsNothingBeyondItsSizeAndComesBack) {
  QWidget window;
  window.setMinimumSize(200, 100);
  window.resize(200, 100);
  window.setStyleSheet("background: white");
  auto* hidden = new QWidget(&window);  // below the window's bottom edge
  hidden->setGeometry(0, 120, 200, 40);
  hidden->setStyleSheet("background: red");
  new KeepFixedSize(window);
  window.move(40, 30);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QTest::qWait(250);  // settled at its size and place
  const QPoint place = window.pos();

  window.setGeometry(QRect(place + QPoint(60, 50), QSize(400, 300)));
  QTest::qWait(20);  // painted at the new size, before the keeper puts it back
  // What the window put on screen: its backing store, as the platform shows it.
  const QImage shown = window.screen()->grabWindow(window.winId()).toImage();
  EXPECT_NE(shown.pixelColor(100, 140), QColor(Qt::red)) << "the control out of sight was drawn";
  EXPECT_EQ(shown.pixelColor(100, 50), QColor(Qt::white));

  QTest::qWait(300);
  EXPECT_EQ(window.size(), QSize(200, 100));
  EXPECT_EQ(window.pos(), place);
  EXPECT_EQ(window.screen()->grabWindow(window.winId()).toImage().pixelColor(100, 50), QColor(Qt::white))
      << "back at its size, the window shows all of itself";
}

// A manager that takes a state away and leaves the size it brought (as
// weston's X11 manager may when the keeper asked while the state held): the
// state's going is all the window hears, and the size comes back on it.
TEST(KeepFixedSize, AStateThatGoesAndLeavesItsSizeBehindIsUndone) {
  QWidget window;
  window.setMinimumSize(200, 100);
  window.resize(500, 400);  // the size the state brought
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  new KeepFixedSize(window);
  QWindowStateChangeEvent stateGone(Qt::WindowMaximized);
  QCoreApplication::sendEvent(&window, &stateGone);
  EXPECT_TRUE(QTest::qWaitFor([&] { return window.size() == QSize(200, 100); }, 2000))
      << window.width() << "x" << window.height();
}

// A manager that sizes windows in steps of device pixels lands within a
// pixel of the size at a fractional scale: that is the window's size.
TEST(KeepFixedSize, ASizeWithinAPixelIsTheWindowsOwn) {
  QWidget window;
  window.setMinimumSize(200, 100);
  auto* keeper = new KeepFixedSize(window);
  EXPECT_TRUE(keeper->isDesigned(QSize(200, 100)));
  EXPECT_TRUE(keeper->isDesigned(QSize(199, 101)));
  EXPECT_FALSE(keeper->isDesigned(QSize(198, 100)));
  EXPECT_FALSE(keeper->isDesigned(QSize(200, 132)));
}

}  // namespace
}  // namespace zorvane::ui::qt
