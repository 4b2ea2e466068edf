/*
 * Yes ends the runtime; no unloads only the quit dialog, leaving other screens loaded.
 */
#include "app/quit_dialog.h"

#include "ui/layouts/quit_controls.h"
#include "ui/runtime.h"

namespace zorvane::app {

ui::ScreenBehaviour quitBehaviour() {
  ui::ScreenBehaviour b;
  b.click[ui::quitDialog::yes] = [](ui::Runtime& rt) { rt.end(); };
  b.click[ui::quitDialog::no] = [](ui::Runtime& rt) { rt.unload(ui::ScreenId::quit); };
  return b;
}

}  // namespace zorvane::app
