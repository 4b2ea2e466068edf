#include "ui/qt/picture_store.h"

#include <QResource>
#include <cstddef>

#include "ui/qt/system.h"

namespace zorvane::ui::qt {

namespace {

// Registered for the program's life; taken back at its end, before Qt's list
// of resources goes (made first, it goes last).
struct Registration {
  Registration() { QResource::registerResource(builtInPictureStore().data()); }
  ~Registration() { QResource::unregisterResource(builtInPictureStore().data()); }
  Registration(const Registration&) = delete;
  Registration& operator=(const Registration&) = delete;
};

}  // namespace

void openPictureStore() {
  static const Registration registration;
}

void releasePictureStore() {
  const std::span<const unsigned char> store = pictureStoreBytes();
  dropReadOnlyPages(store.data(), store.size());
}

std::span<const unsigned char> pictureStoreBytes() {
  return builtInPictureStore();
}

}  // namespace zorvane::ui::qt
