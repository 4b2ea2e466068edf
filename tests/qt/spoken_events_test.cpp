// What the adapter gives readers as a game goes on, seen through the
// accessible interfaces in the offscreen platform (which sends no events to
// a reader: the end-to-end tests hear those with Orca): each game event's
// sentence in a notification of the status line, the status itself, an
// option chosen before the focus reaches it, and the name box's limit told.
#include <QAccessible>
#include <QApplication>
#include <string>

#include "app/accessible_names.h"
#include "app/game_behaviours.h"
#include "tests/qt/qt_fixture.h"

namespace zorvane::ui::qt {
namespace {

class SpokenEvents : public QtFixture {
 protected:
  void SetUp() override { behaviours_ = app::gameBehaviours(3); }
  void open(ScreenId id) {
    start(ScreenId::logo);
    platform_->setAccessibleNames(app::accessibleNames());
    rt_->show(id);
    exposed(id);
  }
  // The first accessible child of `parent` with the role, or null.
  static QAccessibleInterface* childWith(QAccessibleInterface* parent, QAccessible::Role role) {
    for (int i = 0; parent && i < parent->childCount(); ++i) {
      if (parent->child(i)->role() == role) return parent->child(i);
    }
    return nullptr;
  }
};

TEST_F(SpokenEvents, EachGameEventIsANotificationInTheStatusLine) {
  open(ScreenId::game1);
  rt_->ctl(ScreenId::game1, "name1").setText("Ann");
  rt_->ctl(ScreenId::game1, "name2").setText("Bob");
  QTest::qWait(5);
  QAccessibleInterface* windowAccess = QAccessible::queryAccessibleInterface(window(ScreenId::game1));
  for (int i = 0; i < windowAccess->childCount(); ++i) {
    QAccessibleInterface* child = windowAccess->child(i);
    ASSERT_NE(child->role(), QAccessible::Separator) << "a line or outline in the tree";
    ASSERT_FALSE(child->text(QAccessible::Name).startsWith("Point of cell"));
    ASSERT_FALSE(child->text(QAccessible::Name).startsWith("Marker on cell"));
  }
  QAccessibleInterface* status = childWith(windowAccess, QAccessible::StatusBar);
  ASSERT_NE(status, nullptr);
  QAccessibleInterface* notice = childWith(status, QAccessible::Notification);
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(notice->state().invisible) << "nothing to read before the first event";
  EXPECT_EQ(status->text(QAccessible::Name).toStdString(), "Ann's turn. Ann 0, Bob 0.");
  EXPECT_FALSE(status->state().focusable);

  for (const char* cell : {"3", "5"}) {
    rt_->mouseMove(ScreenId::game1, std::string("z") + cell);
    rt_->click(ScreenId::game1, std::string("g") + cell);
  }
  EXPECT_EQ(notice->text(QAccessible::Name).toStdString(), "Bob placed on 5. Ann's turn.");
  EXPECT_FALSE(notice->state().invisible);
  EXPECT_EQ(status->text(QAccessible::Name).toStdString(), "Ann's turn. Ann 0, Bob 0.");
}

// Readers speak an option's state as the focus arrives on it: by then it must be chosen.
TEST_F(SpokenEvents, AnOptionChosenByItsAccessKeyIsCheckedWhenTheFocusArrives) {
  open(ScreenId::game);
  QWidget* hard = window(ScreenId::game)->widgetFor("levelHard");
  struct CheckedOnFocus : QObject {
    bool arrived = false, chosen = false;
    bool eventFilter(QObject* o, QEvent* e) override {
      if (e->type() == QEvent::FocusIn) {
        arrived = true;
        chosen = static_cast<OptionButton*>(o)->chosen();
      }
      return false;
    }
  } watch;
  hard->installEventFilter(&watch);
  QTest::keyClick(window(ScreenId::game), Qt::Key_R, Qt::AltModifier);
  QTest::qWait(5);
  EXPECT_TRUE(watch.arrived);
  EXPECT_TRUE(watch.chosen) << "the focus reached Hard before it was chosen";
  EXPECT_EQ(rt_->ctl(ScreenId::game, "levelHard").value(), 1);
  hard->removeEventFilter(&watch);
}

TEST_F(SpokenEvents, TheNameBoxRefusesPastItsLimitAndTellsItOncePerTimeAtIt) {
  open(ScreenId::Welcome);
  QWidget* box = window(ScreenId::Welcome)->widgetFor("Text1");
  box->setFocus();
  QTest::keyClick(box, Qt::Key_End);
  while (!rt_->ctl(ScreenId::Welcome, "Text1").text().empty()) QTest::keyClick(box, Qt::Key_Backspace);
  QTest::keyClicks(box, "Annabell");
  ASSERT_EQ(rt_->ctl(ScreenId::Welcome, "Text1").text(), "Annabell");
  QAccessibleInterface* boxAccess = QAccessible::queryAccessibleInterface(box);
  const auto told = [&] {
    QAccessibleInterface* notice = childWith(boxAccess, QAccessible::Notification);
    return notice && !notice->state().invisible ? notice->text(QAccessible::Name).toStdString()
                                                : std::string();
  };
  EXPECT_EQ(told(), "");
  QTest::keyClicks(box, "ee");
  EXPECT_EQ(rt_->ctl(ScreenId::Welcome, "Text1").text(), "Annabell");
  EXPECT_EQ(told(), "8 characters is the most.");
}

}  // namespace
}  // namespace zorvane::ui::qt
