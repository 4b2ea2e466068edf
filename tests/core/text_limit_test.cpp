// The name boxes' limit on texts of any length: the cut lands where the
// limit puts it (the longest start of the insertion, cut at its own
// characters' edges, that keeps the whole box within the limit), for pastes
// of a million characters and for the joins where a character of the paste
// merges with the text around it.
#include "ui/text_limit.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "ui/graphemes.h"

namespace zorvane {
namespace {

std::string times(const std::string& s, std::size_t n) {
  std::string out;
  out.reserve(s.size() * n);
  for (std::size_t k = 0; k < n; ++k) out += s;
  return out;
}

// The limit as it was first written: every cut of the insertion tried from
// the longest down, the whole text counted anew for each. Its cost grows with
// the square of the text, so it only checks short ones.
std::size_t sequenceStart(std::string_view s, std::size_t i) {
  while (i > 0 && i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) --i;
  return i;
}
ui::LimitedEdit everyCutTried(std::string_view before, std::string_view after, std::size_t cursor, int max) {
  const auto fits = [max](std::string_view t) {
    return ui::graphemeEnds(t).size() <= static_cast<std::size_t>(max);
  };
  if (fits(after)) return {std::string(after), std::min(cursor, after.size())};
  std::size_t head = 0;
  const std::size_t shorter = std::min(before.size(), after.size());
  while (head < shorter && before[head] == after[head]) ++head;
  head = sequenceStart(after, head);
  std::size_t tail = 0;
  while (tail < shorter - head && before[before.size() - 1 - tail] == after[after.size() - 1 - tail]) ++tail;
  const std::size_t insertedEnd = sequenceStart(after, after.size() - tail);
  const std::string_view prefix = after.substr(0, head), suffix = after.substr(insertedEnd);
  const std::string_view inserted = after.substr(head, insertedEnd - head);
  const auto ends = ui::graphemeEnds(inserted);
  for (std::size_t k = ends.size(); k > 0; --k) {
    std::string text =
        std::string(prefix) + std::string(inserted.substr(0, ends[k - 1])) + std::string(suffix);
    if (fits(text)) return {std::move(text), head + ends[k - 1]};
  }
  std::string kept = std::string(prefix) + std::string(suffix);
  if (kept.size() < before.size()) return {std::move(kept), head};
  return {std::string(before), std::min(head, before.size())};
}

const std::string kFlagHalf = "\xF0\x9F\x87\xA9";  // a regional indicator: two make a flag
const std::string kAcute = "\xCC\x81";             // a combining accent
const std::string kJoiner = "\xE2\x80\x8D";        // zero-width joiner
const std::string kWoman = "\xF0\x9F\x91\xA9";
const std::string kHangulL = "\xE1\x84\x92", kHangulV = "\xE1\x85\xA1";
const std::string kPrepend = "\xD8\x80";  // ARABIC NUMBER SIGN, joins what follows

TEST(TextLimit, AMillionCharacterPasteIsCutWhereTheLimitPutsIt) {
  struct Case {
    const char* what;
    std::string before;
    std::size_t at;
    std::string pasted;
    std::string kept;
  };
  const std::size_t million = 1'000'000;
  const Case cases[] = {
      {"letters into an empty box", "", 0, times("x", million), "xxxxxxxx"},
      {"letters after a name", "abc", 3, times("x", million), "abcxxxxx"},
      {"letters in the middle", "abcdef", 3, times("x", million), "abcxxdef"},
      {"into a full box", "abcdefgh", 4, times("x", million), "abcdefgh"},
      {"flags, whose halves pair from the start", "", 0, times(kFlagHalf, million), times(kFlagHalf, 16)},
      {"flag halves after a lone half: it pairs with the first, and the cut falls after a whole flag of the "
       "paste",
       "a" + kFlagHalf, 5, times(kFlagHalf, million), "a" + times(kFlagHalf, 13)},
      {"accents: one letter with a million of them is one character", "abcdefg", 7,
       "e" + times(kAcute, million), "abcdefge" + times(kAcute, million)},
      {"accents alone join the letter before", "abcdefgh", 8, times(kAcute, million),
       "abcdefgh" + times(kAcute, million)},
      {"joined emoji", "", 0, times(kWoman + kJoiner, million), times(kWoman + kJoiner, million)},
      {"Hangul jamo make one syllable", "", 0, kHangulL + times(kHangulV, million) + "abcdefghij",
       kHangulL + times(kHangulV, million) + "abcdefg"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string after = c.before.substr(0, c.at) + c.pasted + c.before.substr(c.at);
    const ui::LimitedEdit edit = ui::limitEdit(c.before, after, c.at + c.pasted.size(), 8);
    EXPECT_EQ(edit.text.size(), c.kept.size());
    EXPECT_TRUE(edit.text == c.kept);  // not printed: a million characters
    EXPECT_LE(ui::graphemeCount(edit.text), 8U);
  }
  EXPECT_EQ(ui::limitLength(times("\xF0\x9F\x90\x9E", million), 8), times("\xF0\x9F\x90\x9E", 8));
  EXPECT_EQ(ui::limitLength("ab" + times(kAcute, million) + "cdefghijk", 8),
            "ab" + times(kAcute, million) + "cdefgh");
}

TEST(TextLimit, CountingStopsPastTheCapAndCarriesOnFromACopy) {
  const std::string text = times("ab", 500);
  EXPECT_EQ(ui::graphemeCount(text, 8), 9U);
  EXPECT_EQ(ui::graphemeCount(text), 1000U);
  // A copy taken after a lone flag half pairs the next half with it.
  ui::GraphemeCounter counter;
  counter.add("x" + kFlagHalf);
  ui::GraphemeCounter copy = counter;
  EXPECT_EQ(copy.add(kFlagHalf + kFlagHalf), 3U);
  EXPECT_EQ(counter.add("y"), 3U);
}

// Every join where the text around a paste changes how its characters
// group: random pieces before, in and after it, at limits from 1 to 9, cut
// exactly where trying every cut puts it.
TEST(TextLimit, EveryCutAgreesWithTheDefinition) {
  const std::vector<std::string> pieces{"a",      "Z",      kFlagHalf, kAcute, kJoiner, kWoman,     kHangulL,
                                        kHangulV, kPrepend, "\r",      "\n",   "\xFF",  "\xF0\x9F", " "};
  std::mt19937 engine(19);
  const auto piecesOf = [&](int most) {
    std::string s;
    for (int n = static_cast<int>(engine() % static_cast<unsigned>(most + 1)); n > 0; --n)
      s += pieces[engine() % pieces.size()];
    return s;
  };
  for (int round = 0; round < 20000; ++round) {
    const std::string prefix = piecesOf(4), inserted = piecesOf(24), suffix = piecesOf(4);
    const int max = 1 + static_cast<int>(engine() % 9);
    const std::string before = prefix + suffix, after = prefix + inserted + suffix;
    const std::size_t cursor = prefix.size() + inserted.size();
    const ui::LimitedEdit edit = ui::limitEdit(before, after, cursor, max);
    const ui::LimitedEdit tried = everyCutTried(before, after, cursor, max);
    EXPECT_EQ(edit.text, tried.text) << "round " << round;
    EXPECT_EQ(edit.cursor, tried.cursor) << "round " << round;
    const auto ends = ui::graphemeEnds(after);
    const std::size_t limit = static_cast<std::size_t>(max);
    EXPECT_EQ(ui::limitLength(after, max), ends.size() <= limit ? after : after.substr(0, ends[limit - 1]));
  }
}

}  // namespace
}  // namespace zorvane
