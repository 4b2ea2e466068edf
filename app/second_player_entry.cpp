/*
 * The second-player screen: clicking a portrait frames it alone, and confirming hands the typed
 * name to the main menu and the framed portrait to the two-player match, then hides the screen.
 * Player one's picture is passed as slot 1's standard picture; the menu's Play later sets the
 * chosen one.
 */
#include "app/second_player_entry.h"

#include <optional>

#include "app/main_menu.h"
#include "screens/two_player_match.h"
#include "ui/layouts/player_controls.h"
#include "ui/runtime.h"

namespace zorvane::app {

using ui::Runtime;
using ui::ScreenId;
namespace names = ui::secondPlayer;

namespace {

ui::ControlRef at(Runtime& rt, std::string_view name) {
  return rt.ctl(ScreenId::player, name);
}

void choosePortrait(Runtime& rt, int chosen) {
  for (int n = 1; n <= names::portraitCount; ++n)
    at(rt, names::portraitFrames[n - 1]).setVisible(n == chosen);
}

void confirm(Runtime& rt) {
  setSecondPlayerName(rt, at(rt, names::name).text());
  std::optional<ui::Picture> portrait;
  // With no frame visible the portrait stays empty, so the match is given no picture for player
  // two.
  for (int n = 1; n <= names::portraitCount; ++n) {
    if (at(rt, names::portraitFrames[n - 1]).visible()) portrait = at(rt, names::portraits[n - 1]).picture();
  }
  // Player one starts from slot 1's standard picture; Play writes the chosen one over it.
  screens::chooseSecondPlayer(rt, portrait, firstSlotPicture(rt));
  rt.hide(ScreenId::player);
}

}  // namespace

ui::ScreenBehaviour secondPlayerBehaviour() {
  ui::ScreenBehaviour b;
  for (int n = 1; n <= names::portraitCount; ++n) {
    b.click[names::portraits[n - 1]] = [n](Runtime& rt) { choosePortrait(rt, n); };
  }
  b.click[names::confirm] = confirm;
  return b;
}

}  // namespace zorvane::app
