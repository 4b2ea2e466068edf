// How much of a stretch of the program's memory is resident: a question
// each system answers in its own way (tests/qt/linux/, tests/qt/windows/).
#pragma once

#include <span>

namespace zorvane::ui::qt {

// The number of the stretch's pages in the process's memory now; -1 where
// the system does not tell.
int residentPages(std::span<const unsigned char> stretch);

}  // namespace zorvane::ui::qt
