// The text box: its limit in characters as a person counts them, pasted or typed.
#include <QKeyEvent>
#include <QValidator>

#include "ui/graphemes.h"
#include "ui/qt/control_widget_parts.h"
#include "ui/qt/control_widgets.h"
#include "ui/qt/limited_paste.h"
#include "ui/qt/look.h"
#include "ui/qt/status_line.h"
#include "ui/text_limit.h"

namespace zorvane::ui::qt {

namespace {

// Holds a box to its length in characters as a person counts them: a paste
// too long is cut at a character's edge, a key that does not fit is refused.
class CharacterLimit : public QValidator {
 public:
  CharacterLimit(const QString* before, int maxCharacters, QObject* parent)
      : QValidator(parent), before_(before), max_(maxCharacters) {}
  State validate(QString& input, int& pos) const override {
    const QByteArray after = input.toUtf8();
    const std::string_view afterView(after.constData(), static_cast<std::size_t>(after.size()));
    if (graphemeCount(afterView, static_cast<std::size_t>(max_)) <= static_cast<std::size_t>(max_))
      return Acceptable;
    const QByteArray before = before_->toUtf8();
    const auto cursor = static_cast<std::size_t>(input.left(pos).toUtf8().size());
    const LimitedEdit edit =
        limitEdit(std::string_view(before.constData(), static_cast<std::size_t>(before.size())), afterView,
                  cursor, max_);
    const QString limited = QString::fromStdString(edit.text);
    if (limited == *before_) return Invalid;  // refused: the box keeps its text and cursor
    input = limited;
    pos = static_cast<int>(QString::fromUtf8(edit.text.data(), static_cast<qsizetype>(edit.cursor)).size());
    return Acceptable;
  }

 private:
  const QString* before_;
  int max_;
};

}  // namespace

TextBox::TextBox(const Control& c, const InputSink* sink, QWidget* parent) : QLineEdit(parent) {
  const ControlSpec& definition = c.definition();
  placeWindowed(this, definition, parent);
  setFrame(definition.framed);
  if (definition.maxLength > 0) {
    setValidator(new CharacterLimit(&accepted_, definition.maxLength, this));
    new LimitedPaste(*this, definition.maxLength);
  }
  // What the box held before an edit, for the limit to tell what was inserted.
  connect(this, &QLineEdit::textChanged, this, [this](const QString& t) { accepted_ = t; });
  if (definition.foreColour) {
    QPalette pal = palette();
    pal.setColor(QPalette::Text, toQColor(*definition.foreColour));
    setPalette(pal);
  }
  const std::string name(definition.name);
  connect(this, &QLineEdit::textEdited, this,
          [sink, name](const QString& t) { sink->text(name, t.toUtf8().toStdString()); });
  sync(c);
}

// Whether the limit would refuse the typed text where the cursor is.
bool TextBox::refuses(const QString& typed) const {
  // Only printable text goes in: Enter, Esc and the like pass on to the window.
  if (!validator() || typed.isEmpty() || !typed.front().isPrint()) return false;
  QString candidate = text();
  int pos = cursorPosition();
  if (hasSelectedText()) {
    pos = selectionStart();
    candidate.remove(pos, static_cast<int>(selectedText().size()));
  }
  candidate.insert(pos, typed);
  pos += static_cast<int>(typed.size());
  return validator()->validate(candidate, pos) == QValidator::Invalid;
}

// A refused key never reaches the line edit, which would tell readers of an
// insertion that it then takes back; the first one at the limit is told instead.
void TextBox::keyPressEvent(QKeyEvent* e) {
  if (!isReadOnly() && refuses(e->text())) {
    e->accept();
    if (!limitTold_ && !limitWords_.isEmpty()) {
      if (!atLimit_) atLimit_ = new Notification(this);
      atLimit_->announce(limitWords_);
    }
    limitTold_ = true;
    return;
  }
  QLineEdit::keyPressEvent(e);
  if (!refuses(QStringLiteral("x"))) limitTold_ = false;  // room again: the next refusal is told
}

void TextBox::sync(const Control& c) {
  const QString t = toQString(c.text());
  if (text() != t) setText(t);  // keeps the cursor while the user types
  setEnabled(c.enabled());
  setVisible(c.visible());
}

}  // namespace zorvane::ui::qt
