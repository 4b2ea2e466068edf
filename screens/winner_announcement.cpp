#include "screens/winner_announcement.h"

#include <utility>

#include "ui/layouts/winner_controls.h"
#include "ui/runtime.h"

namespace zorvane::screens {

using ui::Runtime;
using ui::ScreenId;
namespace names = ui::announcement;

void Announcement::winner(Runtime& rt, std::string_view winnerName, ui::Handler onCleared) {
  // Set before the screen loads: the load starts the tick.
  onCleared_ = std::move(onCleared);
  rt.ctl(ScreenId::winner, names::winnerName).setText(winnerName);  // loads the screen and starts its timer
  rt.show(ScreenId::winner, true);
}

void Announcement::draw(Runtime& rt, ui::Handler onCleared) {
  onCleared_ = std::move(onCleared);
  rt.ctl(ScreenId::winner, names::headline)
      .setText("Same position");  // loads the screen and starts its timer
  rt.ctl(ScreenId::winner, names::winnerName).setText("came up three times");
  rt.ctl(ScreenId::winner, names::verdict).setText("A Draw!!!");
  rt.show(ScreenId::winner, true);
}

void Announcement::tick(Runtime& rt) {
  // Taken before it runs: the hand-back happens once.
  if (const ui::Handler onCleared = std::exchange(onCleared_, nullptr)) onCleared(rt);
  rt.ctl(ScreenId::winner, names::clearTimer).setEnabled(false);
}

ui::ScreenBehaviour winnerBehaviour(std::shared_ptr<Announcement> announcement) {
  ui::ScreenBehaviour b;
  b.timer[names::clearTimer] = [announcement](Runtime& rt) { announcement->tick(rt); };
  b.click[names::ok] = [](Runtime& rt) { rt.unload(ScreenId::winner); };
  b.unload = [announcement](Runtime&) { announcement->unloaded(); };
  return b;
}

}  // namespace zorvane::screens
