// The consistency check of a match screen's state between two events: at
// most one piece per cell, one selection frame per side, one turn arrow,
// three pieces a side once the placing is over, the turn flag and the
// arrow naming the same side, and the history agreeing with the board.
// Each fault is one line; a sound state has none. Reads the screen, never loads one.
#pragma once

#include <string>
#include <vector>

#include "ai/game_record.h"
#include "ui/screen.h"

namespace zorvane::screens {

// `game1`. The hidden panel lets a person set the turn flag and the
// board-full flag by hand; with `handEdited` only what no hand edit can
// break is checked.
std::vector<std::string> twoPlayerFaults(const ui::Screen& game1, bool handEdited);

// `game`, with the match's history when it has one.
std::vector<std::string> computerMatchFaults(const ui::Screen& game, const ai::GameRecord* history);

}  // namespace zorvane::screens
