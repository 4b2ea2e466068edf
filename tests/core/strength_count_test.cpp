// The texts that tell a player how many strengths the computer offers
// (README, manual page, software-centre description, the ladder's notes)
// name as many as the strengths table has rows.
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <string>

#include "ai/strengths.h"
#include "tests/core/source_file.h"

namespace zorvane::ai {
namespace {

using testing_source::sourceFile;

TEST(StrengthCount, EveryTextNamesAsManyStrengthsAsTheTableHas) {
  constexpr std::array<const char*, 11> kWords = {"no",  "one",   "two",   "three", "four", "five",
                                                  "six", "seven", "eight", "nine",  "ten"};
  ASSERT_LT(kStrengths.size(), kWords.size());
  const std::string expected = kWords[kStrengths.size()];
  for (const char* path : {"README.md", "packaging/zorvane.6", "packaging/org.zorvane.Zorvane.metainfo.xml",
                           "docs/strengths.md"}) {
    SCOPED_TRACE(path);
    const std::string text = sourceFile(path);
    ASSERT_FALSE(text.empty()) << "not found";
    int named = 0;
    // The word before each " strengths", e.g. "four" in "one of four strengths".
    for (std::size_t at = text.find(" strengths"); at != std::string::npos;
         at = text.find(" strengths", at + 1)) {
      std::size_t start = at;
      while (start > 0 && std::isalpha(static_cast<unsigned char>(text[start - 1]))) --start;
      std::string word = text.substr(start, at - start);
      for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      for (const char* number : kWords) {
        if (word == number) {
          EXPECT_EQ(word, expected) << text.substr(start, at + 10 - start);
          ++named;
        }
      }
    }
    EXPECT_GT(named, 0) << "names no number of strengths";
  }
}

}  // namespace
}  // namespace zorvane::ai
