// The winner announcement `winner`'s controls that its logic touches, by
// role; the values are the layout's own names (ui/layouts/winner.cpp).
#pragma once

#include <string_view>

namespace zorvane::ui::announcement {

// The three lines: the headline, the winner's name line and the verdict.
inline constexpr std::string_view headline = "Label1";
inline constexpr std::string_view winnerName = "winnernme";
inline constexpr std::string_view verdict = "Label2";
inline constexpr std::string_view trophy = "Picture1";
inline constexpr std::string_view ok = "Command1";
// The one-shot tick that hands the announcing match its next game.
inline constexpr std::string_view clearTimer = "Timer1";

}  // namespace zorvane::ui::announcement
