// Characters as a person sees them: extended grapheme clusters of UTF-8
// text, so that a letter with its accents, an emoji sequence or a flag is one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

namespace zorvane::ui {

// Counts characters left to right, one code point at a time. Whether a
// character begins at a code point depends only on what came before it, so
// a count can be copied at any point and carried on with other text.
class GraphemeCounter {
 public:
  // Reads the code point of `text` at byte `i` and moves `i` past it; true
  // when a character begins there. Bytes that are not UTF-8 count one each.
  bool step(std::string_view text, std::size_t& i);

  // Reads `text` to its end, or until more than `cap` characters are
  // counted; returns the count.
  std::size_t add(std::string_view text, std::size_t cap = std::numeric_limits<std::size_t>::max());

  std::size_t count() const { return count_; }

 private:
  std::size_t count_ = 0;
  std::uint8_t before_ = 0;               // the break class of the last code point
  bool pictographicThenExtends_ = false;  // an emoji and its extenders so far
  bool zwjAfterPictographic_ = false;     // an emoji, its extenders and a joiner just seen
  std::size_t regionalRun_ = 0;           // regional indicators in a row
};

// Byte offsets where each character after the first begins, then the text's
// length; empty for empty text. Bytes that are not UTF-8 count one each.
std::vector<std::size_t> graphemeEnds(std::string_view text);

// The number of characters in `text`, read no further than `cap` + 1 of them.
inline std::size_t graphemeCount(std::string_view text,
                                 std::size_t cap = std::numeric_limits<std::size_t>::max()) {
  return GraphemeCounter().add(text, cap);
}

}  // namespace zorvane::ui
