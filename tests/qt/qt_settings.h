// Qt's settings for a test program, given as arguments ("--qt-env NAME=VALUE")
// as well as by the environment: Wine hands no QT_* variable on to a Windows
// program, so the test lists pass what a test needs this way on every system.
#pragma once

#include <QByteArray>
#include <QFont>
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

// The offscreen platform draws only from the faces in its font folder, the
// free stand-ins: where the system names the layouts' faces its own way
// (Windows: "Arial", "Microsoft Sans Serif", "Verdana"), those names lead to
// the stand-ins, as Wine's font replacements do for the real program.
inline void useStandInFaces() {
  QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
  QFont::insertSubstitution(QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans"));
  QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
}

}  // namespace zorvane::tests
