/*
 * The splash screen's two timers: one hides the partner panel and its caption, the other unloads
 * the splash and shows the main menu.
 */
#include "app/splash_screen.h"

#include "ui/layouts/logo_controls.h"
#include "ui/runtime.h"

namespace zorvane::app {

using ui::Runtime;
using ui::ScreenId;
namespace names = ui::splash;

ui::ScreenBehaviour splashBehaviour() {
  ui::ScreenBehaviour b;
  b.timer[names::partnerTimer] = [](Runtime& rt) {
    rt.ctl(ScreenId::logo, names::partnerPanel).setVisible(false);
    rt.ctl(ScreenId::logo, names::partnerCaption).setVisible(false);
  };
  b.timer[names::handOverTimer] = [](Runtime& rt) {
    // The splash is unloaded before the menu is shown, so it is gone by the time the menu appears.
    rt.unload(ScreenId::logo);
    rt.show(ScreenId::Welcome);
  };
  return b;
}

}  // namespace zorvane::app
