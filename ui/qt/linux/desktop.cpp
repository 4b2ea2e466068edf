// What a Linux desktop starts with: Qt's X11 platform, and the free faces
// that Debian's fonts-liberation and fonts-dejavu-core install.
#include "ui/qt/system.h"

namespace zorvane::ui::qt {

const char* defaultPlatformName() {
  return "xcb";
}

const char* systemFace(std::string_view designFamily) {
  return designFamily == "Verdana" ? "DejaVu Sans" : "Liberation Sans";
}

}  // namespace zorvane::ui::qt
