/*
 * Gives the hidden status line and its notification accessible interfaces of their own, so a
 * screen reader reads the current status as the line's name and each sentence as the
 * notification's name. The line reads its words from the callback it was built with; refresh
 * compares them with the words last sent and sends a name change only when they differ. Sentences
 * pass through the line to its one notification, which hides and shows itself for each.
 */
#include "ui/qt/status_line.h"

#include <QAccessibleWidget>

namespace zorvane::ui::qt {

namespace {

// Neither takes the mouse nor paints: a sighted player sees nothing new.
void makeUnseen(QWidget& w) {
  w.setAttribute(Qt::WA_TransparentForMouseEvents);
  w.setAttribute(Qt::WA_NoSystemBackground);
  w.setFocusPolicy(Qt::NoFocus);
  w.setGeometry(0, 0, 1, 1);
}

class StatusLineAccessible : public QAccessibleWidget {
 public:
  explicit StatusLineAccessible(StatusLine* line) : QAccessibleWidget(line, QAccessible::StatusBar) {}
  QString text(QAccessible::Text t) const override {
    // The name is asked of the line's callback at each request, so it matches the screen as it is
    // now; every other text is empty.
    return t == QAccessible::Name ? static_cast<StatusLine*>(widget())->text() : QString();
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.readOnly = true;
    s.focusable = false;
    return s;
  }
};

class NoticeAccessible : public QAccessibleWidget {
 public:
  explicit NoticeAccessible(Notification* notice) : QAccessibleWidget(notice, QAccessible::Notification) {}
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? static_cast<Notification*>(widget())->sentence() : QString();
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.readOnly = true;
    s.focusable = false;
    return s;
  }
};

}  // namespace

Notification::Notification(QWidget* parent) : QWidget(parent) {
  makeUnseen(*this);
  // Hidden until the first sentence: a notification without words is nothing to read.
  hide();
}

void Notification::announce(const QString& sentence) {
  // An empty sentence changes nothing: the last sentence stays and no new showing is made.
  if (sentence.isEmpty()) return;
  // Hidden and shown again: each showing is a new notification to readers.
  hide();
  sentence_ = sentence;
  show();
}

StatusLine::StatusLine(std::function<QString()> status, QWidget* window)
    : QWidget(window), status_(std::move(status)), notice_(new Notification(this)) {
  makeUnseen(*this);
}

void StatusLine::announce(const QString& sentence) {
  notice_->announce(sentence);
}

void StatusLine::refresh() {
  const QString now = text();
  // Equal words send nothing, so refresh may be called after any change.
  if (now == told_) return;
  told_ = now;
  // told_ follows the status even while no reader is active, so a reader that starts later is not
  // sent a change for words that were already current.
  if (!QAccessible::isActive()) return;
  QAccessibleEvent event(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&event);
}

QAccessibleInterface* statusLineAccessible(QObject* object) {
  // The two classes are separate widgets, so at most one cast succeeds.
  if (auto* line = dynamic_cast<StatusLine*>(object)) return new StatusLineAccessible(line);
  if (auto* notice = dynamic_cast<Notification*>(object)) return new NoticeAccessible(notice);
  return nullptr;
}

}  // namespace zorvane::ui::qt
