#include "screens/winner_announcement.h"

#include <unordered_map>
#include <utility>

#include "ui/layouts/winner_controls.h"
#include "ui/runtime.h"

namespace zorvane::screens {

using ui::Runtime;
using ui::ScreenId;
namespace names = ui::announcement;

namespace {

// What the announcement's tick runs, per program: set by each announcement
// before its screen loads (the load starts the tick), taken by the tick, and
// dropped with the screen when "OK" comes first, so that no finished match
// is kept alive by it.
std::unordered_map<const Runtime*, ui::Handler>& onClearedOf() {
  static std::unordered_map<const Runtime*, ui::Handler> pending;
  return pending;
}

void tick(Runtime& rt) {
  auto it = onClearedOf().find(&rt);
  if (it != onClearedOf().end()) {
    const ui::Handler onCleared = std::move(it->second);
    onClearedOf().erase(it);
    if (onCleared) onCleared(rt);
  }
  rt.ctl(ScreenId::winner, names::clearTimer).setEnabled(false);
}

}  // namespace

void announceWinner(Runtime& rt, std::string_view winnerName, ui::Handler onCleared) {
  onClearedOf()[&rt] = std::move(onCleared);
  rt.ctl(ScreenId::winner, names::winnerName).setText(winnerName);  // loads the screen and starts its timer
  rt.show(ScreenId::winner, true);
}

void announceDraw(Runtime& rt, ui::Handler onCleared) {
  onClearedOf()[&rt] = std::move(onCleared);
  rt.ctl(ScreenId::winner, names::headline)
      .setText("Same position");  // loads the screen and starts its timer
  rt.ctl(ScreenId::winner, names::winnerName).setText("came up three times");
  rt.ctl(ScreenId::winner, names::verdict).setText("A Draw!!!");
  rt.show(ScreenId::winner, true);
}

ui::ScreenBehaviour winnerBehaviour() {
  ui::ScreenBehaviour b;
  b.timer[names::clearTimer] = tick;
  b.click[names::ok] = [](Runtime& rt) { rt.unload(ScreenId::winner); };
  b.unload = [](Runtime& rt) { onClearedOf().erase(&rt); };
  return b;
}

}  // namespace zorvane::screens
