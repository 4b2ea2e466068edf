// On a Wayland desktop that leaves the title bar to the program, Qt draws its
// own, with a maximise button on windows that cannot grow. The game's own
// title bar (ui/qt/wayland/) offers only what each window can do; it is a
// plugin of Qt's Wayland platform, found in the build tree or where the
// package installs it.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "ui/qt/system.h"

namespace zorvane::ui::qt {

namespace {

// The program's own: the package's, which lies beside the installed
// program's folder as a library folder does, else the build tree's.
std::vector<std::filesystem::path> pluginDirs() {
  std::vector<std::filesystem::path> dirs;
  std::error_code unknown;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", unknown);
  if (!unknown) dirs.push_back((program.parent_path() / ZORVANE_INSTALLED_PLUGINS).lexically_normal());
  dirs.emplace_back(ZORVANE_BUILT_PLUGINS);
  return dirs;
}

constexpr const char* kTitleBarPlugin = "wayland-decoration-client/libzorvane-title-bar.so";

}  // namespace

void useOwnTitleBars() {
  // A decoration the user chose stays theirs.
  if (const char* chosen = std::getenv("QT_WAYLAND_DECORATION"); chosen && *chosen) return;
  for (const std::filesystem::path& dir : pluginDirs()) {
    std::error_code unreadable;
    if (!std::filesystem::is_regular_file(dir / kTitleBarPlugin, unreadable)) continue;
    std::string path = dir.string();
    if (const char* more = std::getenv("QT_PLUGIN_PATH"); more && *more) path += std::string(":") + more;
    setenv("QT_PLUGIN_PATH", path.c_str(), 1);
    setenv("QT_WAYLAND_DECORATION", "zorvane", 1);
    return;
  }
}

}  // namespace zorvane::ui::qt
