// The two-player match `game1`: the controls its logic touches, by role; the
// values are the layout's own names (ui/layouts/game1.cpp). The board's own
// are in ui/layouts/board_controls.h.
#pragma once

#include <string_view>

namespace zorvane::ui::twoPlayer {

inline constexpr std::string_view newGame = "start";

// The turn flag, a check box: 1 while side one is on turn, 0 while side two
// is, grayed (2) until the start-up tick.
inline constexpr std::string_view turnFlag = "p1";
// Whose turn it is: exactly one of the two arrows shows.
inline constexpr std::string_view sideOneTurnArrow = "i1";
inline constexpr std::string_view sideTwoTurnArrow = "i2";

// The board-full flag: 0 while the sides place their pieces, 1 while they move them.
inline constexpr std::string_view boardFull = "full";
// Its parity names the side that places next; it grows by one with each placement.
inline constexpr std::string_view placementParity = "Label4";
// Placements made in this game, 0 to 6.
inline constexpr std::string_view placementsMade = "Label6";

// Each side's score, rank title, name, and the name line "title name" shown
// in the score panel, and the portrait its pieces wear.
inline constexpr std::string_view sideOneScore = "scoreulo";
inline constexpr std::string_view sideTwoScore = "scorecomp";
inline constexpr std::string_view sideOneRank = "rank1";
inline constexpr std::string_view sideTwoRank = "rank";
inline constexpr std::string_view sideOneName = "name1";
inline constexpr std::string_view sideTwoName = "name2";
inline constexpr std::string_view sideOneNameLine = "p2name";
inline constexpr std::string_view sideTwoNameLine = "Label5";
inline constexpr std::string_view sideOnePortrait = "Image11";
inline constexpr std::string_view sideTwoPortrait = "Image12";

// The hidden control panel: its click counter, its "X" and a spare box.
inline constexpr std::string_view panelCounter = "cmd";
inline constexpr std::string_view panelClose = "Label2";
inline constexpr std::string_view spareBox = "alt";

// The 1 ms start-up tick after the screen loads.
inline constexpr std::string_view startUpTimer = "Timer1";

}  // namespace zorvane::ui::twoPlayer
