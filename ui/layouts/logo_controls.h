// The splash `logo`'s controls that its logic touches, by role; the values
// are the layout's own names (ui/layouts/logo.cpp).
#pragma once

#include <string_view>

namespace zorvane::ui::splash {

inline constexpr std::string_view partnerPanel = "Picture1";
inline constexpr std::string_view partnerCaption = "Label1";
// Takes the partner panel away.
inline constexpr std::string_view partnerTimer = "Timer2";
// Hands over to the main menu.
inline constexpr std::string_view handOverTimer = "Timer1";

}  // namespace zorvane::ui::splash
