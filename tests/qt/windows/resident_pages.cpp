// Windows tells through QueryWorkingSetEx: a page in the working set is valid.
#include "tests/qt/resident_pages.h"

// windows.h first: psapi.h builds on its types.
#include <windows.h>
//
#include <psapi.h>

#include <cstdint>
#include <vector>

namespace zorvane::ui::qt {

int residentPages(std::span<const unsigned char> stretch) {
  // Wine keeps no working set of its own: it reports every mapped page as
  // resident and lets none go, so under it the question has no answer.
  if (GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version")) return -1;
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
  for (const auto& p : pages) resident += static_cast<int>(p.VirtualAttributes.Flags & 1);  // bit 0: Valid
  return resident;
}

}  // namespace zorvane::ui::qt
