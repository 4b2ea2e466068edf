// What a Windows desktop starts with: Qt's only platform there, and the
// system's own faces. Qt 6 draws no bitmap fonts, so "MS Sans Serif" is
// drawn by its TrueType successor.
#include "ui/qt/system.h"

namespace zorvane::ui::qt {

const char* defaultPlatformName() {
  return "windows";
}

const char* systemFace(std::string_view designFamily) {
  if (designFamily == "Verdana") return "Verdana";
  if (designFamily == "MS Sans Serif") return "Microsoft Sans Serif";
  return "Arial";
}

}  // namespace zorvane::ui::qt
