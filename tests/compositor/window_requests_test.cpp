// What the title bar's buttons and a compositor's requests do to the fixed
// windows: a maximise or full-screen state is undone and the window keeps
// its size, and the program lives through each. On Wayland, Qt draws the
// title bar itself and its maximise button sets the state as
// QWindow::setWindowStates does here.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTest>
#include <QWindow>
#include <memory>

#include "app/game_behaviours.h"
#include "ui/qt/qt_platform.h"
#include "ui/qt/screen_window.h"
#include "ui/runtime.h"

namespace zorvane::ui::qt {
namespace {

// Runs the event loop until `done` holds or the time is up.
template <typename Done>
bool waitFor(Done done, int ms = 3000) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > ms) return false;
    QTest::qWait(20);
  }
  return true;
}

class WindowRequests : public ::testing::TestWithParam<ScreenId> {
 protected:
  void SetUp() override {
    platform_ = std::make_unique<QtPlatform>();
    behaviours_ = app::gameBehaviours(19);
    rt_ = std::make_unique<Runtime>(*platform_, behaviours_);
    platform_->attach(*rt_);
    rt_->start(GetParam());
    window_ = platform_->window(GetParam());
    ASSERT_NE(window_, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_));
    QTest::qWait(300);  // the compositor's first configure settled
  }
  void TearDown() override {
    rt_.reset();
    platform_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  Behaviours behaviours_;
  std::unique_ptr<QtPlatform> platform_;
  std::unique_ptr<Runtime> rt_;
  ScreenWindow* window_ = nullptr;
};

TEST_P(WindowRequests, EveryEnlargingStateIsUndoneAndTheSizeStays) {
  const QSize designed = window_->size();
  const struct {
    const char* what;
    Qt::WindowStates states;
  } requests[] = {
      {"maximise (the title bar's button)", Qt::WindowMaximized},
      {"full screen", Qt::WindowFullScreen},
      {"maximise and full screen", Qt::WindowMaximized | Qt::WindowFullScreen},
      {"maximise again", Qt::WindowMaximized},
  };
  for (const auto& r : requests) {
    SCOPED_TRACE(r.what);
    window_->windowHandle()->setWindowStates(r.states);
    QTest::qWait(200);
    EXPECT_TRUE(waitFor([&] {
      return window_->size() == designed &&
             !(window_->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
    })) << "size "
        << window_->width() << "x" << window_->height() << ", states " << window_->windowState();
    EXPECT_TRUE(window_->isVisible());
  }
}

INSTANTIATE_TEST_SUITE_P(FixedWindows, WindowRequests,
                         ::testing::Values(ScreenId::game, ScreenId::game1, ScreenId::player,
                                           ScreenId::Welcome),
                         [](const auto& info) {
                           switch (info.param) {
                             case ScreenId::game: return "computer_match";
                             case ScreenId::game1: return "two_player_match";
                             case ScreenId::player: return "entry";
                             default: return "menu";
                           }
                         });

}  // namespace
}  // namespace zorvane::ui::qt
