/*
 * Splits UTF-8 text into user-perceived characters. Each code point is decoded and given a break
 * class, from a sorted range table or by Hangul arithmetic, then judged against the class before
 * it. GraphemeCounter carries the state that judgement needs, so counting and finding ends both
 * just call step until the text runs out.
 */
#include "ui/graphemes.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace zorvane::ui {

namespace {

enum class Break : std::uint8_t {
  Other,
  CR,
  LF,
  Control,
  Extend,
  ZWJ,
  RegionalIndicator,
  Prepend,
  SpacingMark,
  L,
  V,
  T,
  LV,
  LVT,
  ExtendedPictographic,
};

struct Range {
  char32_t first, last;
  Break value;
};

constexpr Range kRanges[] = {
#include "ui/grapheme_tables.inc"
};

Break breakOf(char32_t cp) {
  // Hangul syllables: every 28th one is LV, the rest LVT.
  if (cp >= 0xAC00 && cp <= 0xD7A3) return (cp - 0xAC00) % 28 == 0 ? Break::LV : Break::LVT;
  // The range before the first one starting after cp is the only one that can hold it, so kRanges
  // must be sorted by first and must not overlap.
  const auto* it = std::upper_bound(std::begin(kRanges), std::end(kRanges), cp,
                                    [](char32_t c, const Range& r) { return c < r.first; });
  if (it == std::begin(kRanges)) return Break::Other;
  --it;
  return cp <= it->last ? it->value : Break::Other;
}

// Decodes one code point at `i`, advancing past it; a malformed byte is one
// character of its own.
char32_t decode(std::string_view s, std::size_t& i) {
  const auto lead = static_cast<unsigned char>(s[i]);
  // The lead byte sets the number of trailing bytes: 110xxxxx one, 1110xxxx two, 11110xxx three; a
  // stray continuation byte is malformed.
  int extra = lead < 0x80           ? 0
              : (lead >> 5) == 0x6  ? 1
              : (lead >> 4) == 0xE  ? 2
              : (lead >> 3) == 0x1E ? 3
                                    : -1;
  if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size()) {
    ++i;
    return 0xFFFD;
  }
  // The mask keeps the lead's payload bits: for é, C3 A9 gives 0x03, then (0x03 << 6) | 0x29 =
  // 0xE9.
  char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    const auto next = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
    if ((next & 0xC0) != 0x80) {
      // Only the lead byte is consumed, so the byte that broke the sequence is read again as the
      // next code point.
      ++i;
      return 0xFFFD;
    }
    cp = (cp << 6) | (next & 0x3F);
  }
  i += static_cast<std::size_t>(extra) + 1;
  return cp;
}

bool isControl(Break b) {
  return b == Break::CR || b == Break::LF || b == Break::Control;
}

bool breaksBetween(Break before, Break after, bool zwjAfterPictographic, std::size_t regionalRun) {
  if (before == Break::CR && after == Break::LF) return false;
  if (isControl(before) || isControl(after)) return true;
  if (before == Break::L &&
      (after == Break::L || after == Break::V || after == Break::LV || after == Break::LVT))
    return false;
  if ((before == Break::LV || before == Break::V) && (after == Break::V || after == Break::T)) return false;
  if ((before == Break::LVT || before == Break::T) && after == Break::T) return false;
  if (after == Break::Extend || after == Break::ZWJ || after == Break::SpacingMark) return false;
  if (before == Break::Prepend) return false;
  if (zwjAfterPictographic && after == Break::ExtendedPictographic) return false;
  // regionalRun counts the indicators before this one, so they pair up: the second of a run joins
  // the first, and the third starts a new flag.
  if (before == Break::RegionalIndicator && after == Break::RegionalIndicator) return regionalRun % 2 == 0;
  return true;
}

}  // namespace

bool GraphemeCounter::step(std::string_view text, std::size_t& i) {
  const Break b = breakOf(decode(text, i));
  const bool begins =
      count_ == 0 || breaksBetween(static_cast<Break>(before_), b, zwjAfterPictographic_, regionalRun_);
  if (begins) ++count_;
  // Read before the flag is updated below, so the joiner counts only after an emoji and its
  // extenders; emoji, ZWJ, emoji stays one character.
  zwjAfterPictographic_ = pictographicThenExtends_ && b == Break::ZWJ;
  if (b == Break::ExtendedPictographic) {
    pictographicThenExtends_ = true;
  } else if (b != Break::Extend) {
    pictographicThenExtends_ = false;
  }
  regionalRun_ = b == Break::RegionalIndicator ? regionalRun_ + 1 : 0;
  before_ = static_cast<std::uint8_t>(b);
  return begins;
}

std::size_t GraphemeCounter::add(std::string_view text, std::size_t cap) {
  std::size_t i = 0;
  while (i < text.size() && count_ <= cap) step(text, i);
  return count_;
}

std::vector<std::size_t> graphemeEnds(std::string_view text) {
  std::vector<std::size_t> ends;
  GraphemeCounter counter;
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t start = i;
    // A character beginning at start ends the one before; for "aé" (61 C3 A9) this pushes 1, and
    // the final push adds 3.
    if (counter.step(text, i) && start > 0) ends.push_back(start);
  }
  if (!text.empty()) ends.push_back(text.size());
  return ends;
}

}  // namespace zorvane::ui
