#include "ui/text_limit.h"

#include <algorithm>
#include <optional>

#include "ui/graphemes.h"

namespace zorvane::ui {

std::string limitLength(std::string_view text, int maxCharacters) {
  if (maxCharacters <= 0) return std::string(text);
  // Read up to the first character past the limit and cut where it begins.
  GraphemeCounter counter;
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t start = i;
    if (counter.step(text, i) && counter.count() > static_cast<std::size_t>(maxCharacters))
      return std::string(text.substr(0, start));
  }
  return std::string(text);
}

namespace {

bool fits(std::string_view text, std::size_t maxCharacters) {
  return graphemeCount(text, maxCharacters) <= maxCharacters;
}

// The longest start of `inserted`, cut where a character of its own begins,
// that leaves `prefix` + that start + `suffix` within `max` characters; its
// length in bytes, or none when not even one character fits.
//
// Read left to right, the count of `prefix` + a start of `inserted` only
// grows with the start, and `suffix` can only add to it; so the reading
// stops at the first start already over the limit, and the cost is the
// text's length plus `suffix` read once for each of the few starts that
// are within it.
std::optional<std::size_t> longestFittingStart(std::string_view prefix, std::string_view inserted,
                                               std::string_view suffix, std::size_t max) {
  GraphemeCounter inContext;
  inContext.add(prefix);
  GraphemeCounter alone;
  std::optional<std::size_t> best;
  std::size_t i = 0;
  while (i < inserted.size()) {
    const std::size_t start = i;
    std::size_t next = i;
    const bool cutHere = alone.step(inserted, next) && start > 0;
    if (cutHere) {
      if (inContext.count() > max) break;
      GraphemeCounter whole = inContext;
      if (whole.add(suffix, max) <= max) best = start;
    }
    inContext.step(inserted, i);
  }
  return best;
}

// Steps a byte offset back to the start of the UTF-8 sequence it falls in.
std::size_t sequenceStart(std::string_view s, std::size_t i) {
  while (i > 0 && i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) --i;
  return i;
}

}  // namespace

LimitedEdit limitEdit(std::string_view before, std::string_view after, std::size_t cursor,
                      int maxCharacters) {
  const auto max = static_cast<std::size_t>(maxCharacters);
  if (maxCharacters <= 0 || fits(after, max)) return {std::string(after), std::min(cursor, after.size())};
  // What changed: the common start and the common end of the two texts,
  // kept apart, so that the middle of `after` is what was inserted.
  std::size_t head = 0;
  const std::size_t shorter = std::min(before.size(), after.size());
  while (head < shorter && before[head] == after[head]) ++head;
  head = sequenceStart(after, head);
  std::size_t tail = 0;
  while (tail < shorter - head && before[before.size() - 1 - tail] == after[after.size() - 1 - tail]) ++tail;
  const std::size_t insertedEnd = sequenceStart(after, after.size() - tail);
  const std::string_view prefix = after.substr(0, head);
  const std::string_view inserted = after.substr(head, insertedEnd - head);
  const std::string_view suffix = after.substr(insertedEnd);
  // Keep as many whole characters of the insertion as fit. All of it does
  // not: `after` is too long.
  if (const auto kept = longestFittingStart(prefix, inserted, suffix, max)) {
    return {std::string(prefix) + std::string(inserted.substr(0, *kept)) + std::string(suffix), head + *kept};
  }
  // Nothing of it fits: the edit is refused, unless it also removed text.
  std::string kept = std::string(prefix) + std::string(suffix);
  if (kept.size() < before.size()) return {std::move(kept), head};
  return {std::string(before), std::min(head, before.size())};
}

}  // namespace zorvane::ui
