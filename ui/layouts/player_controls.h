// The second-player entry `player`'s controls that its logic touches, by
// role; the values are the layout's own names (ui/layouts/player.cpp).
#pragma once

#include <array>
#include <string_view>

namespace zorvane::ui::secondPlayer {

inline constexpr std::string_view name = "p2";
inline constexpr std::string_view confirm = "Command1";

// The five portraits, left to right, and the frame of each; the third
// frame's name is written in capitals.
inline constexpr int portraitCount = 5;
inline constexpr std::array<std::string_view, portraitCount> portraits{"i1", "i2", "i3", "i4", "i5"};
inline constexpr std::array<std::string_view, portraitCount> portraitFrames{"sel1", "sel2", "SEL3", "sel4",
                                                                            "sel5"};

}  // namespace zorvane::ui::secondPlayer
