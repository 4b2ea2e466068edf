// A modal window keeps its keys when a window it blocks takes the keyboard,
// as a Wayland compositor gives it to whatever surface is clicked: the keys
// typed there reach the modal window, and nothing else.
#include <QApplication>
#include <QTimer>
#include <memory>

#include "app/accessible_names.h"
#include "app/game_behaviours.h"
#include "screens/winner_announcement.h"
#include "tests/qt/qt_fixture.h"

namespace zorvane::ui::qt {
namespace {

class ModalKeysTest : public QtFixture {
 protected:
  void SetUp() override {
    behaviours_ = app::gameBehaviours(5);
    behaviours_[indexOf(ScreenId::winner)] = screens::winnerBehaviour(announcement_);
  }
  std::shared_ptr<screens::Announcement> announcement_ = std::make_shared<screens::Announcement>();
};

TEST_F(ModalKeysTest, EnterTypedIntoTheBlockedMatchClosesTheWinnerAnnouncement) {
  start(ScreenId::logo);
  platform_->setAccessibleNames(app::accessibleNames());
  rt_->show(ScreenId::game1);
  exposed(ScreenId::game1);
  bool blockedWasActive = false, stillShownAfterTab = false;
  QTimer::singleShot(0, [&] {
    ASSERT_TRUE(QTest::qWaitForWindowActive(window(ScreenId::winner)));
    // The match takes the keyboard, as a click on it does under weston.
    window(ScreenId::game1)->activateWindow();
    blockedWasActive = QTest::qWaitForWindowActive(window(ScreenId::game1));
    // Keys come from the platform to the window with the keyboard.
    QTest::keyClick(window(ScreenId::game1)->windowHandle(), Qt::Key_Tab);
    stillShownAfterTab = rt_->isShown(ScreenId::winner);
    QTest::keyClick(window(ScreenId::game1)->windowHandle(), Qt::Key_Return);
  });
  QTimer guard;  // a failure to close leaves the test's wait, not the suite, hanging
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [&] { rt_->hide(ScreenId::winner); });
  guard.start(5000);
  announcement_->winner(*rt_, "Ann", [](ui::Runtime&) {});
  EXPECT_TRUE(guard.isActive()) << "Enter did not reach the announcement";
  EXPECT_TRUE(blockedWasActive);
  EXPECT_TRUE(stillShownAfterTab) << "a key other than the dialog's answer closed it";
  EXPECT_FALSE(rt_->isShown(ScreenId::winner));
  // With the announcement gone the match has its keys again, and they stay its own.
  ASSERT_TRUE(QTest::qWaitForWindowActive(window(ScreenId::game1)));
  QTest::keyClick(window(ScreenId::game1)->windowHandle(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget()->window(), window(ScreenId::game1));
}

}  // namespace
}  // namespace zorvane::ui::qt
