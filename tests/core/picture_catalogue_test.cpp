// The picture catalogue is listed once in C++ (ui/picture_catalogue.h); the
// generator that draws the pictures and the contact sheet that lays them out
// are scripts with lists of their own, held here to the same keys, formats
// and sizes.
#include "ui/picture_catalogue.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <tuple>

#include "app/picture_words.h"
#include "tests/core/source_file.h"

namespace zorvane::ui {
namespace {

using testing_source::sourceFile;

using Row = std::tuple<std::string, std::string, int, int>;  // key, format, width, height

std::set<Row> catalogueRows() {
  std::set<Row> rows;
  for (const CataloguePicture& p : kPictureCatalogue) {
    rows.insert({std::string(p.key), std::string(p.format), p.width, p.height});
  }
  return rows;
}

TEST(PictureCatalogue, KeysAreDistinctAndEveryRowIsComplete) {
  std::set<std::string_view> keys;
  for (const CataloguePicture& p : kPictureCatalogue) {
    SCOPED_TRACE(std::string(p.key));
    EXPECT_TRUE(keys.insert(p.key).second) << "listed twice";
    EXPECT_TRUE(p.format == "bmp" || p.format == "jpg" || p.format == "ico");
    EXPECT_EQ(p.format == "ico", p.width == 0 && p.height == 0) << "only icons leave their size open";
    EXPECT_FALSE(p.words.empty());
    EXPECT_EQ(cataloguePicture(p.key), &p);
    EXPECT_EQ(app::pictureWords(p.key), p.words);
  }
  EXPECT_EQ(cataloguePicture("no_such_picture"), nullptr);
  EXPECT_EQ(app::pictureWords("no_such_picture"), "a picture");
  EXPECT_EQ(app::pictureWords(""), "");
}

// Its CATALOGUE rows: "key": ("format", width, height, drawing), icons with None for the size.
TEST(PictureCatalogue, TheGeneratorDrawsExactlyTheListedPictures) {
  const std::string script = sourceFile("assets/generate.py");
  ASSERT_FALSE(script.empty()) << "assets/generate.py not found";
  const std::regex row(R"re(\n    "(\w+)": \("(\w+)", (\w+), (\w+),)re");
  std::set<Row> drawn;
  int rows = 0;
  for (std::sregex_iterator it(script.begin(), script.end(), row), end; it != end; ++it, ++rows) {
    const auto size = [](const std::string& s) { return s == "None" ? 0 : std::stoi(s); };
    drawn.insert({(*it)[1], (*it)[2], size((*it)[3]), size((*it)[4])});
  }
  EXPECT_EQ(rows, static_cast<int>(kPictureCatalogue.size()));
  EXPECT_EQ(drawn, catalogueRows());
}

// Its list: one "key WIDTHxHEIGHT" line a picture, at the size the game shows it.
TEST(PictureCatalogue, TheContactSheetShowsEveryListedPicture) {
  const std::string script = sourceFile("assets/contact_sheet.sh");
  ASSERT_FALSE(script.empty()) << "assets/contact_sheet.sh not found";
  const std::regex line(R"re(\n(\w+) \d+x\d+(?=\n))re");
  std::set<std::string> shown, listed;
  for (std::sregex_iterator it(script.begin(), script.end(), line), end; it != end; ++it)
    shown.insert((*it)[1]);
  for (const CataloguePicture& p : kPictureCatalogue) listed.insert(std::string(p.key));
  EXPECT_EQ(shown, listed);
}

}  // namespace
}  // namespace zorvane::ui
