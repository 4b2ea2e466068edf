// A match window's line for screen readers, not drawn: its name holds whose
// turn it is and both scores, and a notification inside it carries each
// sentence about the game. Orca speaks a notification as it is shown, without
// moving the focus, and under a status bar without saying "notification".
#pragma once

#include <QString>
#include <QWidget>
#include <functional>

class QAccessibleInterface;

namespace zorvane::ui::qt {

// A notification for screen readers, not drawn: each sentence is shown anew,
// so that readers hear it even when it repeats. Hidden until the first one.
class Notification : public QWidget {
 public:
  explicit Notification(QWidget* parent);
  void announce(const QString& sentence);
  const QString& sentence() const { return sentence_; }

 private:
  QString sentence_;
};

class StatusLine : public QWidget {
 public:
  // `status` reads the line's words from the screen as it is now.
  StatusLine(std::function<QString()> status, QWidget* window);

  QString text() const { return status_(); }
  // Shows the sentence anew, so that readers hear it even when it repeats.
  void announce(const QString& sentence);
  // Readers hear of a new status when they ask for it; the name change is sent for those who watch.
  void refresh();

 private:
  std::function<QString()> status_;
  QString told_;  // the status as last sent
  Notification* notice_;
};

// The accessible interfaces of the status line and its notification; null for other objects.
QAccessibleInterface* statusLineAccessible(QObject* object);

}  // namespace zorvane::ui::qt
