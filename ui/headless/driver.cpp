/*
 * Drives a Runtime as a person would, without windows. Clicks and hovers go through the same hit
 * testing as a pointer, typing is split into characters, and Enter, Esc and shortcuts become
 * clicks on command buttons. The runtime is built around the headless platform, which is then
 * pointed back at it.
 */
#include "ui/headless/driver.h"

#include <algorithm>

#include "ui/graphemes.h"
#include "ui/hit_test.h"
#include "ui/text_limit.h"

namespace zorvane::ui {

Driver::Driver(Behaviours behaviours) : rt_(platform_, std::move(behaviours)) {
  platform_.attach(rt_);
}

// Returns the control the point reaches, so a test sees which one took the click; nothing happens
// while the runtime says the screen takes no input.
std::optional<std::string> Driver::clickAt(ScreenId id, int x, int y) {
  const Screen* s = rt_.find(id);
  if (!s || !rt_.acceptsInput(id)) return std::nullopt;
  const auto hit = controlAt(*s, x, y);
  if (!hit) return std::nullopt;
  std::string name(*hit);
  rt_.click(id, name);
  return name;
}

std::optional<std::string> Driver::click(ScreenId id, std::string_view control) {
  const Screen* s = rt_.find(id);
  if (!s) return std::nullopt;
  // Aims where a person would, so a control covered at its middle is still reached at an uncovered
  // spot.
  const auto point = clickPoint(*s, control);
  if (!point) return std::nullopt;
  return clickAt(id, point->first, point->second);
}

std::optional<std::string> Driver::hover(ScreenId id, std::string_view control) {
  const Screen* s = rt_.find(id);
  if (!s || !rt_.acceptsInput(id)) return std::nullopt;
  const auto point = clickPoint(*s, control);
  if (!point) return std::nullopt;
  const auto hit = controlAt(*s, point->first, point->second);
  if (!hit) return std::nullopt;
  std::string name(*hit);
  rt_.mouseMove(id, name);
  return name;
}

void Driver::type(ScreenId id, std::string_view control, std::string_view text) {
  // The whole text arrives as one change, with no length limit applied here.
  rt_.userText(id, control, text);
}

void Driver::typeKeys(ScreenId id, std::string_view control, std::string_view keys) {
  // One character at a time, as a keyboard or an input method sends them.
  std::size_t start = 0;
  for (std::size_t end : graphemeEnds(keys)) {
    // Looked up anew for each key, since a handler run by the last key may unload the screen or
    // change the text.
    const Screen* s = rt_.find(id);
    if (!s) return;
    const Control& c = s->control(control);
    std::string next = c.text() + std::string(keys.substr(start, end - start));
    start = end;
    // A full box refuses the key rather than dropping the text's end.
    if (limitLength(next, c.definition().maxLength) == next) rt_.userText(id, control, next);
  }
}

void Driver::pressShortcut(ScreenId id, std::string_view key) {
  const Screen* s = rt_.find(id);
  if (!s) return;
  for (const Control& c : s->controls()) {
    if (c.kind() == ControlKind::CommandButton && c.definition().shortcut == key) {
      rt_.click(id, std::string(c.name()));
      return;
    }
  }
}

void Driver::paste(ScreenId id, std::string_view control, std::string_view text, std::size_t at) {
  const Screen* s = rt_.find(id);
  if (!s) return;
  const Control& c = s->control(control);
  const std::string& before = c.text();
  // With "abc" and at 10, the paste goes at 3, and the cursor given to limitEdit is 3 plus the
  // pasted length.
  at = std::min(at, before.size());
  const std::string after = before.substr(0, at) + std::string(text) + before.substr(at);
  const LimitedEdit edit = limitEdit(before, after, at + text.size(), c.definition().maxLength);
  if (edit.text != before) rt_.userText(id, control, edit.text);
}

void Driver::pressButton(ScreenId id, bool cancel) {
  const Screen* s = rt_.find(id);
  if (!s) return;
  const std::string_view button = buttonForKey(s->layout(), cancel ? DialogKey::Esc : DialogKey::Enter);
  if (!button.empty()) rt_.click(id, std::string(button));
}

void Driver::pressEnter(ScreenId id) {
  pressButton(id, false);
}
void Driver::pressEsc(ScreenId id) {
  pressButton(id, true);
}

void Driver::whenModal(std::function<void(Driver&, ScreenId)> answer) {
  // Each answer is queued on the platform and is called with this driver, so it can act on the
  // modal screen.
  platform_.onModal([this, answer = std::move(answer)](ScreenId id) { answer(*this, id); });
}

}  // namespace zorvane::ui
