// The winner announcement `winner`: names the winner, and its one-shot
// timer hands the announcing match its next game while the announcement is up.
#pragma once

#include <string_view>

#include "ui/behaviour.h"

namespace zorvane::screens {

// Writes the winner's name and shows the announcement modally; returns once
// "OK" has closed it. `onCleared` runs at the announcement's tick: the
// announcing match clears its board there.
void announceWinner(ui::Runtime& rt, std::string_view winnerName, ui::Handler onCleared);

// The same window for a game drawn by repetition, in words of its own, shown
// modally; returns once "OK" has closed it.
void announceDraw(ui::Runtime& rt, ui::Handler onCleared);

ui::ScreenBehaviour winnerBehaviour();

}  // namespace zorvane::screens
