// Windows draws every title bar itself, and a fixed window's offers no
// maximise there: nothing to choose.
#include "ui/qt/system.h"

namespace zorvane::ui::qt {

void useOwnTitleBars() {}

}  // namespace zorvane::ui::qt
