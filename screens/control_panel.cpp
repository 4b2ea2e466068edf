/*
 * Adds a hidden counter to the two-player screen: clicks on side one's portrait and the two scores
 * add 1, 3 or 5 to it, side two's portrait resets it to zero, and whenever it changes to exactly
 * kPanelUnlockCount the window switches between its normal and lengthened height. The panel's
 * close button puts the normal height back and resets the counter.
 */
#include "screens/control_panel.h"

#include <string>

#include "ui/caption_number.h"
#include "ui/layouts/game1_controls.h"
#include "ui/runtime.h"

namespace zorvane::screens {

using ui::Runtime;
using ui::ScreenId;
namespace names = ui::twoPlayer;

namespace {

void step(Runtime& rt, int amount) {
  const auto counter = rt.ctl(ScreenId::game1, names::panelCounter);
  counter.setNumber(counter.number() + amount);
}

void reset(Runtime& rt) {
  rt.ctl(ScreenId::game1, names::panelCounter).setText("0");
}

// Any other counter text leaves the height alone, so it flips only on a change that lands on the
// count.
void heightToggle(Runtime& rt) {
  if (rt.ctl(ScreenId::game1, names::panelCounter).text() != ui::decimal(kPanelUnlockCount)) return;
  const bool lengthened = rt.windowHeight(ScreenId::game1) == kLengthenedHeight;
  rt.setWindowHeight(ScreenId::game1, lengthened ? kNormalHeight : kLengthenedHeight);
}

}  // namespace

void addControlPanel(ui::ScreenBehaviour& game1) {
  game1.click[names::sideOnePortrait] = [](Runtime& rt) { step(rt, 1); };
  game1.click[names::sideTwoScore] = [](Runtime& rt) { step(rt, 3); };
  game1.click[names::sideOneScore] = [](Runtime& rt) { step(rt, 5); };
  game1.click[names::sideTwoPortrait] = reset;
  game1.click[names::panelClose] = [](Runtime& rt) {
    rt.setWindowHeight(ScreenId::game1, kNormalHeight);
    reset(rt);
  };
  game1.changed[names::panelCounter] = heightToggle;
}

}  // namespace zorvane::screens
