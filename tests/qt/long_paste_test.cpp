// Pastes by the keys (Ctrl+V) into the name boxes: cut where the box's own
// paste cuts them, and a million characters at once into either box.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>

#include "tests/qt/qt_fixture.h"

namespace zorvane::ui::qt {
namespace {

class LongPaste : public QtFixture {
 protected:
  QLineEdit* box(ScreenId screen, const char* name) {
    auto* b = qobject_cast<QLineEdit*>(window(screen)->widgetFor(name));
    b->setFocus();
    return b;
  }
  // The box's text set as a user's edit, then the selection from `from` to `to`.
  static void prepare(QLineEdit* b, const QString& text, int from, int to) {
    b->selectAll();
    QApplication::clipboard()->setText(text);
    b->paste();
    b->setSelection(from, to - from);
  }
};

TEST_F(LongPaste, CtrlVCutsWhereTheBoxsOwnPasteDoes) {
  struct Case {
    const char* what;
    QString before;
    int from, to;  // the selection, or the cursor where they are equal
    QString pasted;
  };
  const QString flag = QString::fromUtf8("\U0001F1E9\U0001F1EA");
  const Case cases[] = {
      {"letters at the end", "abc", 3, 3, "defghijk"},
      {"letters in the middle", "abcdef", 3, 3, "XYZ"},
      {"over a selection", "abcdefgh", 2, 5, "XYZWV"},
      {"flags", "abcdef", 6, 6, flag + flag + flag},
      {"an accent joining the letter before", "abcdefgh", 8, 8, QString::fromUtf8("\u0301\u0301")},
      {"a half flag pairing with one before", QString("abc") + QChar(0xD83C) + QChar(0xDDE9), 5, 5,
       flag + flag},
      {"a full box", "abcdefgh", 4, 4, "XYZ"},
      {"the whole text replaced", "abcdefgh", 0, 8, "0123456789"},
  };
  start(ScreenId::Welcome);
  QLineEdit* b = box(ScreenId::Welcome, "Text1");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    prepare(b, c.before, c.from, c.to);
    QApplication::clipboard()->setText(c.pasted);
    b->paste();  // Qt's paste, cut by the box's validator
    const QString qtText = b->text();
    const int qtCursor = b->cursorPosition();
    prepare(b, c.before, c.from, c.to);
    QApplication::clipboard()->setText(c.pasted);
    QTest::keyClick(b, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(b->text(), qtText);
    EXPECT_EQ(b->cursorPosition(), qtCursor);
    EXPECT_EQ(rt_->ctl(ScreenId::Welcome, "Text1").text(), qtText.toStdString());
  }
}

TEST_F(LongPaste, AMillionCharactersGoIntoEitherNameBoxCut) {
  const QString million(1'000'000, QChar(u'x'));
  for (const auto& [screen, name] :
       {std::pair(ScreenId::Welcome, "Text1"), std::pair(ScreenId::player, "p2")}) {
    SCOPED_TRACE(name);
    start(screen);
    QLineEdit* b = box(screen, name);
    prepare(b, "ab", 1, 1);
    QApplication::clipboard()->setText(million);
    QTest::keyClick(b, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(b->text(), QString("axxxxxxb"));
    EXPECT_EQ(b->cursorPosition(), 7);
    EXPECT_EQ(rt_->ctl(screen, name).text(), "axxxxxxb");
    TearDown();
  }
}

}  // namespace
}  // namespace zorvane::ui::qt
