// Windows tells through QueryWorkingSetEx: a page in the working set is valid.
#include "tests/qt/resident_pages.h"

#include <psapi.h>
#include <qt_windows.h>

#include <cstdint>
#include <vector>

namespace zorvane::ui::qt {

int residentPages(std::span<const unsigned char> stretch) {
  SYSTEM_INFO system;
  GetSystemInfo(&system);
  const std::uintptr_t page = system.dwPageSize;
  const auto first = reinterpret_cast<std::uintptr_t>(stretch.data()) / page;
  const auto last = (reinterpret_cast<std::uintptr_t>(stretch.data()) + stretch.size() - 1) / page;
  std::vector<PSAPI_WORKING_SET_EX_INFORMATION> pages(last - first + 1);
  for (std::size_t i = 0; i < pages.size(); ++i)
    pages[i].VirtualAddress = reinterpret_cast<void*>((first + i) * page);
  if (!QueryWorkingSetEx(GetCurrentProcess(), pages.data(),
                         static_cast<DWORD>(pages.size() * sizeof pages[0])))
    return -1;
  int resident = 0;
  for (const auto& p : pages) resident += p.VirtualAttributes.Valid ? 1 : 0;
  return resident;
}

}  // namespace zorvane::ui::qt
