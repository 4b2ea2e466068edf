// The match against the computer `game`: the controls its logic touches, by
// role; the values are the layout's own names (ui/layouts/game.cpp). The
// board's own are in ui/layouts/board_controls.h.
#pragma once

#include <string_view>

namespace zorvane::ui::computerMatch {

inline constexpr std::string_view newGame = "start";
inline constexpr std::string_view hint = "hint";
inline constexpr std::string_view undo = "undo";

// Whose turn it is: exactly one of the two arrows shows.
inline constexpr std::string_view playerTurnArrow = "Image14";
inline constexpr std::string_view computerTurnArrow = "Image13";

inline constexpr std::string_view playerName = "Label4";
inline constexpr std::string_view computerName = "Label6";
inline constexpr std::string_view playerScore = "scoreulo";
inline constexpr std::string_view computerScore = "scorecomp";
inline constexpr std::string_view playerPortrait = "Image11";
inline constexpr std::string_view computerPortrait = "Image12";
// Hidden boxes that the screen shares with the two-player match's layout.
inline constexpr std::string_view rankTitle = "rank1";
inline constexpr std::string_view spareBox = "alt";

// The computer's pause before its move.
inline constexpr std::string_view pauseTimer = "Timer1";

// The computer's strength: the panel and its option buttons.
inline constexpr std::string_view strengthPanel = "levels";

}  // namespace zorvane::ui::computerMatch
