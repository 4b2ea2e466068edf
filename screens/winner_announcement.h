// The winner announcement `winner`: names the winner, and its one-shot
// timer hands the announcing match its next game while the announcement is up.
#pragma once

#include <memory>
#include <string_view>

#include "ui/behaviour.h"

namespace zorvane::screens {

// One program's announcement, shared by the matches that announce through it
// and the announcement's own behaviour: it holds what the announcement's tick
// hands back to the match that announced, and lets go of it when "OK" comes
// before the tick, so that no finished match is kept alive by it.
class Announcement {
 public:
  // Writes the winner's name and shows the announcement modally; returns once
  // "OK" has closed it. `onCleared` runs at the announcement's tick: the
  // announcing match clears its board there.
  void winner(ui::Runtime& rt, std::string_view winnerName, ui::Handler onCleared);

  // The same window for a game drawn by repetition, in words of its own,
  // shown modally; returns once "OK" has closed it.
  void draw(ui::Runtime& rt, ui::Handler onCleared);

  // The announcement's own reactions: its tick, and its screen's unloading.
  void tick(ui::Runtime& rt);
  void unloaded() { onCleared_ = nullptr; }

 private:
  ui::Handler onCleared_;
};

ui::ScreenBehaviour winnerBehaviour(std::shared_ptr<Announcement> announcement);

}  // namespace zorvane::screens
