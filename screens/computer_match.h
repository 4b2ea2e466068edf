// The match against the computer `game`: the player moves side one's
// pieces, the computer answers with side two's after a short pause. A game
// ends on a line or drawn by repetition; "Hint" shows the player's best move
// and "Undo" takes the player's last turn back.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "screens/winner_announcement.h"
#include "ui/behaviour.h"
#include "ui/layouts/screen_layouts.h"
#include "ui/picture.h"

namespace zorvane::screens {

// The computer's pause before its move, in milliseconds (its timer's interval).
using ui::layouts::kComputerPauseMs;

// The player as the main menu's "Play !" hands them over.
struct ComputerMatchSetUp {
  std::string playerName;
  // The player's portrait and pieces; none leaves what they wear.
  std::optional<ui::Picture> playerPicture;
};

// Sets the match up for play: the player's picture and name.
void setUpComputerMatch(ui::Runtime& rt, const ComputerMatchSetUp& player);

// The opening position again, the player to move; scores stay.
void newComputerGame(ui::Runtime& rt);

// `seed` makes the computer's choices among equal moves reproducible; a win
// or a draw is announced through `announcement`.
ui::ScreenBehaviour computerMatchBehaviour(std::uint64_t seed, std::shared_ptr<Announcement> announcement);

}  // namespace zorvane::screens
