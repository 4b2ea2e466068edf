/*
 * Cuts a paste to what a length-limited line edit can still hold and takes over the box's paste
 * paths. `fittingPaste` rebuilds the box's text in UTF-8 without and with the paste, lets
 * `limitEdit` cut it, and keeps only the part between the untouched head and tail. `LimitedPaste`
 * filters the box's events and sends the paste key, the middle-button release and the menu's Paste
 * to `paste()`, which falls back to Qt's whole paste when no clean cut exists.
 */
#include "ui/qt/limited_paste.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>

#include "ui/text_limit.h"

namespace zorvane::ui::qt {

std::optional<QString> fittingPaste(const QLineEdit& box, const QString& pasted, int maxCharacters) {
  QString text = box.text();
  int cursor = box.cursorPosition();
  // A selection is replaced, so the paste lands at its start and the selected characters no longer
  // count against the limit.
  if (box.hasSelectedText()) {
    cursor = box.selectionStart();
    text.remove(cursor, box.selectedText().size());
  }
  // For "ab|cd" and a paste of "XYZ", head is "ab", tail "cd", after "abXYZcd", and the cursor
  // given to limitEdit is byte 5, just past the paste.
  const QByteArray head = text.left(cursor).toUtf8(), tail = text.mid(cursor).toUtf8();
  const QByteArray before = head + tail;
  const QByteArray after = head + pasted.toUtf8() + tail;
  const LimitedEdit edit =
      limitEdit(std::string_view(before.constData(), static_cast<std::size_t>(before.size())),
                std::string_view(after.constData(), static_cast<std::size_t>(after.size())),
                static_cast<std::size_t>(after.size() - tail.size()), maxCharacters);
  const std::string_view result = edit.text;
  const auto headSize = static_cast<std::size_t>(head.size()),
             tailSize = static_cast<std::size_t>(tail.size());
  // The size check keeps both substr calls in range; a result that no longer starts with head or
  // ends with tail had its surroundings changed, so Qt's own paste handles it.
  if (result.size() < headSize + tailSize || result.substr(0, headSize) != head.toStdString() ||
      result.substr(result.size() - tailSize) != tail.toStdString())
    return std::nullopt;
  const std::string_view kept = result.substr(headSize, result.size() - headSize - tailSize);
  return QString::fromUtf8(kept.data(), static_cast<qsizetype>(kept.size()));
}

LimitedPaste::LimitedPaste(QLineEdit& box, int maxCharacters)
    : QObject(&box), box_(box), max_(maxCharacters) {
  box.installEventFilter(this);
}

bool LimitedPaste::eventFilter(QObject* watched, QEvent* e) {
  // Only the events of a paste touch the box: others (a focus-out sent while
  // the box is being destroyed, say) come when it is no whole box any more.
  const QEvent::Type type = e->type();
  // Read-only boxes and every other event keep Qt's own handling.
  if (watched != &box_ ||
      (type != QEvent::KeyPress && type != QEvent::MouseButtonRelease && type != QEvent::ContextMenu) ||
      box_.isReadOnly())
    return false;
  switch (type) {
    case QEvent::KeyPress:
      if (static_cast<QKeyEvent*>(e)->matches(QKeySequence::Paste)) {
        paste(QClipboard::Clipboard);
        return true;
      }
      return false;
    case QEvent::MouseButtonRelease:
      // X11's selection, pasted where the middle button is let go.
      if (static_cast<QMouseEvent*>(e)->button() == Qt::MiddleButton &&
          QGuiApplication::clipboard()->supportsSelection()) {
        box_.setCursorPosition(box_.cursorPositionAt(static_cast<QMouseEvent*>(e)->position().toPoint()));
        paste(QClipboard::Selection);
        return true;
      }
      return false;
    case QEvent::ContextMenu: {
      QPointer<QMenu> menu = box_.createStandardContextMenu();
      // Dropping the action's connections removes Qt's unlimited paste before the limited one is
      // attached.
      if (auto* action = menu->findChild<QAction*>(QStringLiteral("edit-paste"))) {
        action->disconnect();
        connect(action, &QAction::triggered, this, [this] { paste(QClipboard::Clipboard); });
      }
      menu->exec(static_cast<QContextMenuEvent*>(e)->globalPos());
      // The QPointer is null if the menu was destroyed during exec, and deleting null does
      // nothing.
      delete menu;
      return true;
    }
    default: return false;
  }
}

void LimitedPaste::paste(QClipboard::Mode mode) {
  const QString pasted = QGuiApplication::clipboard()->text(mode);
  if (pasted.isEmpty()) return;
  if (const std::optional<QString> kept = fittingPaste(box_, pasted, max_)) {
    // An empty cut still clears a selection; with nothing selected there is nothing to insert.
    if (!kept->isEmpty() || box_.hasSelectedText()) box_.insert(*kept);
  } else if (mode == QClipboard::Clipboard) {
    box_.paste();
  } else {
    // QLineEdit::paste reads only the clipboard, so the selection's text goes in whole.
    box_.insert(pasted);
  }
}

}  // namespace zorvane::ui::qt
