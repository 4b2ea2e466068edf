// A file of the source tree as text, for the tests that hold a script's or
// a document's own list to the program's; empty when it cannot be read.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

namespace zorvane::testing_source {

inline std::string sourceFile(const std::string& path) {
  std::ifstream in(std::string(ZORVANE_SOURCE_DIR) + "/" + path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace zorvane::testing_source
