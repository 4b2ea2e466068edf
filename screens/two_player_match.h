// The two-player match `game1`: placement and movement phases, the turn
// flag and arrows, the win step with its announcement, and new games.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "screens/winner_announcement.h"
#include "ui/behaviour.h"
#include "ui/picture.h"

namespace zorvane::screens {

// The players as the main menu's "Play !" hands them over.
struct TwoPlayerSetUp {
  std::string sideOneName;
  std::string sideTwoName;
  // Player one's portrait and pieces; none leaves what they wear.
  std::optional<ui::Picture> sideOnePicture;
};

// Sets the match up for play: player one's picture, player two's pieces in
// player two's portrait, and both names with their rank titles.
void setUpTwoPlayerMatch(ui::Runtime& rt, const TwoPlayerSetUp& players);

// Player two as the second-player entry confirmed: the portrait (none keeps
// the one shown), and player one's portrait and pieces back at `sideOneStart`.
void chooseSecondPlayer(ui::Runtime& rt, const std::optional<ui::Picture>& sideTwoPortrait,
                        const ui::Picture& sideOneStart);

// Clears the board for the next game; the side that was not on turn starts.
void newTwoPlayerGame(ui::Runtime& rt);

// The turn engine, the rank updates and the control panel of `game1`; a win
// is announced through `announcement`.
ui::ScreenBehaviour twoPlayerBehaviour(std::shared_ptr<Announcement> announcement);

}  // namespace zorvane::screens
