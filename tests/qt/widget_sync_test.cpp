// Every change the logic makes to a windowed control reaches its widget:
// the caption, whether it shows and whether it takes input, for each kind.
#include <QAbstractButton>
#include <QGroupBox>
#include <QLineEdit>

#include "tests/qt/qt_fixture.h"

namespace zorvane::ui::qt {
namespace {

// What the widget shows as its caption or text.
QString shownText(QWidget* w) {
  if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->text();
  if (auto* box = qobject_cast<QLineEdit*>(w)) return box->text();
  if (auto* frame = qobject_cast<QGroupBox*>(w)) return frame->title();
  return {};
}

struct Kind {
  const char* what;
  ScreenId screen;
  const char* name;
};

TEST_F(QtFixture, EveryWindowedKindShowsTheModelsCaptionVisibilityAndEnabledState) {
  const Kind kinds[] = {
      {"command button", ScreenId::Welcome, "Command1"},
      {"option button", ScreenId::Welcome, "vs2"},
      {"text box", ScreenId::Welcome, "Text1"},
      {"frame", ScreenId::game1, "Frame1"},
      {"check box", ScreenId::game1, "full"},
  };
  start(ScreenId::Welcome);
  for (const Kind& k : kinds) {
    SCOPED_TRACE(k.what);
    rt_->load(k.screen);
    QWidget* w = window(k.screen)->widgetFor(k.name);
    ASSERT_NE(w, nullptr);
    const ControlRef control = rt_->ctl(k.screen, k.name);

    control.setText("Changed");
    EXPECT_EQ(shownText(w), QStringLiteral("Changed"));
    control.setEnabled(false);
    EXPECT_FALSE(w->isEnabled());
    control.setEnabled(true);
    EXPECT_TRUE(w->isEnabled());
    control.setVisible(false);
    EXPECT_FALSE(w->isVisibleTo(window(k.screen)));
    control.setVisible(true);
    EXPECT_TRUE(w->isVisibleTo(window(k.screen)));
  }
}

}  // namespace
}  // namespace zorvane::ui::qt
