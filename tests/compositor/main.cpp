// The Qt adapter's windows on a real compositor: the platform and the scale
// are the environment's (QT_QPA_PLATFORM, QT_SCALE_FACTOR), as a user's
// desktop gives them; tests/e2e/compositor_e2e.py starts weston for them.
#include <gtest/gtest.h>

#include <QApplication>

#include "ui/qt/picture_store.h"
#include "ui/qt/system.h"

int main(int argc, char** argv) {
  // The title bar the game itself asks for.
  zorvane::ui::qt::useOwnTitleBars();
  QApplication app(argc, argv);
  zorvane::ui::qt::openPictureStore();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
