// Linux tells through /proc/self/pagemap: bit 63 of a page's entry.
#include "tests/qt/resident_pages.h"

#include <unistd.h>

#include <QFile>
#include <cstdint>

namespace zorvane::ui::qt {

// Returns how many pages under the stretch are resident, or -1 when pagemap cannot be opened,
// sought or read in full.
int residentPages(std::span<const unsigned char> stretch) {
  QFile pagemap(QStringLiteral("/proc/self/pagemap"));
  if (!pagemap.open(QIODevice::ReadOnly)) return -1;
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  // With 4096-byte pages, 10 bytes at address 4090 span pages 0 to 1.
  const auto first = reinterpret_cast<std::uintptr_t>(stretch.data()) / page;
  const auto last = (reinterpret_cast<std::uintptr_t>(stretch.data()) + stretch.size() - 1) / page;
  int resident = 0;
  for (std::uintptr_t n = first; n <= last; ++n) {
    std::uint64_t entry = 0;
    // Each page's entry is 8 bytes long, at offset page number × 8.
    if (!pagemap.seek(static_cast<qint64>(n * sizeof entry)) ||
        pagemap.read(reinterpret_cast<char*>(&entry), sizeof entry) != sizeof entry)
      return -1;
    // Shifting by 63 leaves only the resident bit, so each resident page adds exactly 1.
    resident += static_cast<int>(entry >> 63);
  }
  return resident;
}

}  // namespace zorvane::ui::qt
