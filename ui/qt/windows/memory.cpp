// Memory on Windows: the C runtime's heap and the working set of the
// program's image.
#include <malloc.h>
#include <qt_windows.h>

#include <cstdint>

#include "ui/qt/system.h"

namespace zorvane::ui::qt {

void returnFreedMemory() {
  _heapmin();
}

void dropReadOnlyPages(const void* data, std::size_t size) {
  if (!data || size == 0) return;
  SYSTEM_INFO system;
  GetSystemInfo(&system);
  const std::uintptr_t page = system.dwPageSize;
  const auto begin = reinterpret_cast<std::uintptr_t>(data);
  const std::uintptr_t first = begin / page * page;
  const std::uintptr_t last = (begin + size + page - 1) / page * page;
  // Unlocking pages that were never locked takes them out of the working set
  // (and reports ERROR_NOT_LOCKED, which is the point, not a failure). Being
  // the image's own unchanged pages, they come back from the file when read.
  VirtualUnlock(reinterpret_cast<void*>(first), last - first);
}

}  // namespace zorvane::ui::qt
