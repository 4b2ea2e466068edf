// The quit confirmation `quit`'s controls that its logic touches, by role;
// the values are the layout's own names (ui/layouts/quit.cpp).
#pragma once

#include <string_view>

namespace zorvane::ui::quitDialog {

inline constexpr std::string_view yes = "Command1";
inline constexpr std::string_view no = "Command2";

}  // namespace zorvane::ui::quitDialog
