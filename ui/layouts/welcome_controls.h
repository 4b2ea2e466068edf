// The main menu `Welcome`'s controls that its logic touches, by role; the
// values are the layout's own names (ui/layouts/welcome.cpp).
#pragma once

#include <array>
#include <string_view>

namespace zorvane::ui::mainMenu {

inline constexpr std::string_view playerName = "Text1";
// Player two's name as the second-player entry confirmed it.
inline constexpr std::string_view secondPlayerName = "Label5";
inline constexpr std::string_view twoPlayerMode = "vs2";
inline constexpr std::string_view computerMode = "vscomp";
inline constexpr std::string_view play = "Command1";
inline constexpr std::string_view quit = "Command2";
inline constexpr std::string_view closePicture = "Image2";

// The four picture slots, left to right: each slot's frame, its standard
// picture and the alternative picture that a hidden name shows.
inline constexpr int slotCount = 4;
inline constexpr std::array<std::string_view, slotCount> slotFrames{"sel1", "sel2", "sel3", "sel4"};
inline constexpr std::array<std::string_view, slotCount> standardPictures{"b1", "b2", "b3", "b4"};
inline constexpr std::array<std::string_view, slotCount> alternativePictures{"k1", "k2", "k3", "k4"};

}  // namespace zorvane::ui::mainMenu
