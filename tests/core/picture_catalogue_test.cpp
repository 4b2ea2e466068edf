// The picture catalogue is listed once in C++ (ui/picture_catalogue.h); the
// generator that draws the pictures and the contact sheet that lays them out
// are scripts with lists of their own, held here to the same keys, formats
// and sizes.
#include "ui/picture_catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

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

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Its CATALOGUE rows: "key": ("format", width, height, drawing), icons with None for the size.
TEST(PictureCatalogue, TheGeneratorDrawsExactlyTheListedPictures) {
  const std::string script = sourceFile("assets/generate.py");
  ASSERT_FALSE(script.empty()) << "assets/generate.py not found";
  std::set<Row> drawn;
  int rows = 0;
  for (const std::string& line : linesOf(script)) {
    const std::string opening = "    \"";
    const std::size_t keyEnd = line.find("\": (\"");
    if (!line.starts_with(opening) || keyEnd == std::string::npos) continue;
    std::istringstream fields(line.substr(keyEnd + 5));
    std::string format, width, height;
    std::getline(fields, format, '"');
    fields.ignore(2);  // ", "
    std::getline(fields, width, ',');
    fields.ignore(1);
    std::getline(fields, height, ',');
    const auto size = [](const std::string& v) { return v == "None" ? 0 : std::stoi(v); };
    drawn.insert({line.substr(opening.size(), keyEnd - opening.size()), format, size(width), size(height)});
    ++rows;
  }
  EXPECT_EQ(rows, static_cast<int>(kPictureCatalogue.size()));
  EXPECT_EQ(drawn, catalogueRows());
}

// Its list: one "key WIDTHxHEIGHT" line a picture, at the size the game shows it.
TEST(PictureCatalogue, TheContactSheetShowsEveryListedPicture) {
  const std::string script = sourceFile("assets/contact_sheet.sh");
  ASSERT_FALSE(script.empty()) << "assets/contact_sheet.sh not found";
  std::set<std::string> shown, listed;
  for (const std::string& line : linesOf(script)) {
    const std::size_t space = line.find(' ');
    if (space == std::string::npos || space == 0) continue;
    const std::string key = line.substr(0, space), size = line.substr(space + 1);
    const auto isKeyChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    const std::size_t x = size.find('x');
    if (std::all_of(key.begin(), key.end(), isKeyChar) && x != std::string::npos && x > 0 &&
        x + 1 < size.size() && std::all_of(size.begin(), size.end(), [](char c) {
          return c == 'x' || std::isdigit(static_cast<unsigned char>(c));
        })) {
      shown.insert(key);
    }
  }
  for (const CataloguePicture& p : kPictureCatalogue) listed.insert(std::string(p.key));
  EXPECT_EQ(shown, listed);
}

}  // namespace
}  // namespace zorvane::ui
