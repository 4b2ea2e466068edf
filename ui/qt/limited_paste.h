// A paste into a box of limited length goes in already cut to what fits.
// Qt inserts a pasted text character by character into its undo history
// (and, in Qt 6.4, copies the rest of the text for each one), so a long
// paste left for the box's validator to cut would freeze the program.
#pragma once

#include <QClipboard>
#include <QLineEdit>
#include <QObject>
#include <optional>

namespace zorvane::ui::qt {

// What of `pasted` goes into the box, at its cursor or over its selection,
// so that the box holds at most `maxCharacters` characters: the longest
// start of it that fits, cut at a character's edge. None when the cut text
// is not simply the box's text with a start of the paste inserted (a paste
// that joins the characters around it); Qt's own paste then does it.
std::optional<QString> fittingPaste(const QLineEdit& box, const QString& pasted, int maxCharacters);

// Takes over a box's paste: the paste key, the middle button's paste of the
// selection and the context menu's "Paste".
class LimitedPaste : public QObject {
 public:
  LimitedPaste(QLineEdit& box, int maxCharacters);

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void paste(QClipboard::Mode mode);

  QLineEdit& box_;
  int max_;
};

}  // namespace zorvane::ui::qt
