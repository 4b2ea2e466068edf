// Nothing stays behind on screen after a keyboard choice, at the device pixel
// ratio the test runs at (1 in qt_tests; 2, 1.25, 1.5, 1.75 and 3 in
// qt_scaled_tests): after each key, what the window holds in its backing
// store equals what a repaint of the whole window draws there.
#include <QApplication>
#include <QRadioButton>
#include <QScreen>
#include <ostream>
#include <string>
#include <vector>

#include "app/accessible_names.h"
#include "app/game_behaviours.h"
#include "tests/qt/qt_fixture.h"

namespace zorvane::ui::qt {
namespace {

struct Case {
  const char* what;
  ScreenId screen;
  const char* stop;  // the Tab stop that takes the keys; empty for the screen's first option button
  std::vector<Qt::Key> keys;
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << c.what;
}

class RepaintResidue : public QtFixture, public ::testing::WithParamInterface<Case> {
 protected:
  void SetUp() override { behaviours_ = app::gameBehaviours(5); }

  // What the window shows: its backing store, as the platform hands it to the screen.
  static QImage shown(QWidget* w) {
    return w->screen()->grabWindow(w->winId()).toImage().convertToFormat(QImage::Format_RGB32);
  }
  // The device pixels where the window as shown, once its pending repaints
  // are done, differs from the window drawn afresh, with nothing between.
  static std::vector<QPoint> residue(QWidget* w) {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(w, QEvent::UpdateRequest);
    const QImage before = shown(w);
    w->repaint();
    const QImage after = shown(w);
    std::vector<QPoint> differ;
    if (before.size() != after.size()) return {QPoint(-1, -1)};
    for (int y = 0; y < before.height(); ++y) {
      for (int x = 0; x < before.width(); ++x) {
        if (before.pixel(x, y) != after.pixel(x, y)) differ.emplace_back(x, y);
      }
    }
    return differ;
  }
  // How many pixels differ, where, and the widget drawn at the first of them.
  static std::string describe(QWidget* w, const std::vector<QPoint>& points) {
    if (points.empty()) return {};
    QRect box(points.front(), QSize(1, 1));
    for (const QPoint& p : points) box |= QRect(p, QSize(1, 1));
    const QWidget* at = w->childAt((QPointF(points.front()) / w->devicePixelRatioF()).toPoint());
    if (const auto* drawn = dynamic_cast<const DrawnControl*>(at))
      return std::to_string(points.size()) + " device pixels in (" + std::to_string(box.x()) + "," +
             std::to_string(box.y()) + ") " + std::to_string(box.width()) + "x" +
             std::to_string(box.height()) + ", first on " + std::string(drawn->definition().name);
    return std::to_string(points.size()) + " device pixels in (" + std::to_string(box.x()) + "," +
           std::to_string(box.y()) + ") " + std::to_string(box.width()) + "x" + std::to_string(box.height()) +
           ", first at " +
           (at ? at->metaObject()->className() + (" '" + at->accessibleName() + "'").toStdString()
               : std::string("the window"));
  }
};

TEST_P(RepaintResidue, EveryKeyboardChoiceLeavesTheWindowAsAFreshRepaintDrawsIt) {
  const Case& c = GetParam();
  start(ScreenId::logo);
  platform_->setAccessibleNames(app::accessibleNames());
  rt_->show(c.screen);
  exposed(c.screen);
  ScreenWindow* w = window(c.screen);
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  QWidget* stop = nullptr;
  if (*c.stop) {
    stop = w->widgetFor(c.stop);
  } else {
    const auto buttons = w->findChildren<QRadioButton*>();
    for (QRadioButton* b : buttons) {
      if (b->isVisibleTo(w) && (!stop || b->isChecked())) stop = b;
    }
  }
  ASSERT_NE(stop, nullptr);
  // Reached from the keyboard as a user would: Tab until the stop has the focus.
  for (int k = 0; k < 20 && QApplication::focusWidget() != stop; ++k)
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), stop);
  EXPECT_EQ(describe(w, residue(w)), "") << "on arriving";
  int step = 0;
  for (Qt::Key k : c.keys) {
    ++step;
    QTest::keyClick(QApplication::focusWidget(), k);
    EXPECT_EQ(describe(w, residue(w)), "") << "after key " << step;
  }
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(describe(w, residue(w)), "") << "after moving away";
}

const std::vector<Qt::Key> kPictureKeys = {Qt::Key_Right, Qt::Key_Right, Qt::Key_End,
                                           Qt::Key_Left,  Qt::Key_Home,  Qt::Key_Right};
const std::vector<Qt::Key> kBoardKeys = {Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Left,
                                         Qt::Key_Up,    Qt::Key_Up,   Qt::Key_Right};

INSTANTIATE_TEST_SUITE_P(
    KeyboardChoices, RepaintResidue,
    ::testing::Values(Case{"menu_bugs", ScreenId::Welcome, "bugs", kPictureKeys},
                      Case{"entry_portraits", ScreenId::player, "portraits", kPictureKeys},
                      Case{"two_players_board", ScreenId::game1, "board", kBoardKeys},
                      Case{"computer_board", ScreenId::game, "board", kBoardKeys},
                      Case{"computer_strengths",
                           ScreenId::game,
                           "",
                           {Qt::Key_Up, Qt::Key_Up, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace zorvane::ui::qt
