// The buttons of the game's Wayland title bar: what each of the game's own
// windows is offered (never maximise, though on Wayland they keep no hard
// maximum), and where the buttons stand. (The bar itself, under weston, is
// checked end to end by tests/e2e/compositor_e2e.py.)
#include "ui/qt/wayland/title_bar_buttons.h"

#include <QWindow>
#include <vector>

#include "tests/qt/qt_fixture.h"

namespace zorvane::ui::qt::wayland {
namespace {

using Buttons = std::vector<TitleButton>;
constexpr QSize kNoLimit{QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};

class GameWindowTitleBars : public QtFixture {};

TEST_F(GameWindowTitleBars, OfferMinimiseWhereTheWindowHasOneAndCloseButNeverMaximise) {
  int framed = 0;
  platform_ = std::make_unique<QtPlatform>();
  rt_ = std::make_unique<Runtime>(*platform_, behaviours_);
  platform_->attach(*rt_);
  for (ScreenId id : kAllScreens) {
    const auto& laidOut = layoutOf(id).window;
    if (laidOut.border == WindowBorder::None) continue;  // no title bar at all
    ++framed;
    rt_->show(id);
    QWindow* handle = window(id)->windowHandle();
    ASSERT_NE(handle, nullptr) << screenName(id);
    Buttons expected;
    if (laidOut.minimizeButton) expected.push_back(TitleButton::Minimise);
    expected.push_back(TitleButton::Close);
    // As the window keeps its size on Wayland: a least size and no most.
    EXPECT_EQ(offeredButtons(handle->flags(), handle->minimumSize(), kNoLimit), expected) << screenName(id);
    EXPECT_FALSE(canGrow(handle->flags(), handle->minimumSize(), kNoLimit)) << screenName(id);
  }
  EXPECT_GE(framed, 4);
}

TEST(TitleBarButtons, FollowTheFlagsAndTheSizeLimits) {
  const QSize least{200, 100};
  const struct {
    const char* what;
    Qt::WindowFlags flags;
    QSize maximum;
    Buttons offered;
  } cases[] = {
      {"a plain resizable window",
       Qt::Window,
       kNoLimit,
       {TitleButton::Minimise, TitleButton::Maximise, TitleButton::Close}},
      {"a plain window of fixed size", Qt::Window, least, {TitleButton::Minimise, TitleButton::Close}},
      {"a window asking for maximise but of fixed size",
       Qt::Window | Qt::CustomizeWindowHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint,
       least,
       {TitleButton::Close}},
      {"a dialog with only close",
       Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint,
       kNoLimit,
       {TitleButton::Close}},
      {"a window asking for nothing",
       Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint,
       kNoLimit,
       {}},
  };
  for (const auto& c : cases) EXPECT_EQ(offeredButtons(c.flags, least, c.maximum), c.offered) << c.what;
}

TEST(TitleBarButtons, StandAtTheRightOfTheCaptionWithCloseApartAndNoneOverlapping) {
  const Buttons all{TitleButton::Minimise, TitleButton::Maximise, TitleButton::Close};
  const qreal width = 300;
  const QRectF minimise = buttonRect(TitleButton::Minimise, all, width);
  const QRectF maximise = buttonRect(TitleButton::Maximise, all, width);
  const QRectF close = buttonRect(TitleButton::Close, all, width);
  EXPECT_LE(close.right(), width - kFrameBorder);
  EXPECT_GT(close.right(), width - kFrameBorder - 4);
  EXPECT_EQ(maximise.right(), minimise.right() + minimise.width());
  EXPECT_GT(close.left(), maximise.right());
  for (const QRectF& r : {minimise, maximise, close}) {
    EXPECT_GE(r.top(), kFrameBorder);
    EXPECT_LE(r.bottom(), kFrameBorder + kCaptionHeight);
  }
  // Without maximise, minimise moves up to close.
  const Buttons fixed{TitleButton::Minimise, TitleButton::Close};
  EXPECT_EQ(buttonRect(TitleButton::Minimise, fixed, width), maximise);
  EXPECT_TRUE(buttonRect(TitleButton::Maximise, fixed, width).isEmpty());
}

}  // namespace
}  // namespace zorvane::ui::qt::wayland
