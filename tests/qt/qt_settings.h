// Qt's settings for a test program, given as arguments ("--qt-env NAME=VALUE")
// as well as by the environment: Wine hands no QT_* variable on to a Windows
// program, so the test lists pass what a test needs this way on every system.
#pragma once

#include <QByteArray>
#include <string_view>

namespace zorvane::tests {

// Sets each named variable before the application reads it; call first in main.
inline void adoptQtSettings(int argc, char** argv) {
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::string_view(argv[i]) != "--qt-env") continue;
    const std::string_view setting = argv[++i];
    const std::size_t eq = setting.find('=');
    if (eq == std::string_view::npos) continue;
    qputenv(QByteArray(setting.data(), static_cast<qsizetype>(eq)),
            QByteArray(setting.data() + eq + 1, static_cast<qsizetype>(setting.size() - eq - 1)));
  }
}

}  // namespace zorvane::tests
