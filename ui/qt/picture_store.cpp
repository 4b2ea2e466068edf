#include "ui/qt/picture_store.h"

#include <QResource>
#include <cstddef>

#include "ui/qt/system.h"

// The store's bounds, which the system's picture_section.cpp puts in a part
// of the program's file of its own.
extern "C" const unsigned char zorvane_picture_store_begin[];
extern "C" const unsigned char zorvane_picture_store_end[];

namespace zorvane::ui::qt {

namespace {

// Registered for the program's life; taken back at its end, before Qt's list
// of resources goes (made first, it goes last).
struct Registration {
  Registration() { QResource::registerResource(zorvane_picture_store_begin); }
  ~Registration() { QResource::unregisterResource(zorvane_picture_store_begin); }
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
  return {zorvane_picture_store_begin, zorvane_picture_store_end};
}

}  // namespace zorvane::ui::qt
