/*
 * The main menu's behaviour: selecting a bug slot, swapping picture sets when player one types a
 * hidden name, opening the second-player and quit screens, and Play. Play reads the mode, the
 * names and the framed slot from the menu's controls, sets up both match screens, and only then
 * unloads the menu and the second-player screen.
 */
#include "app/main_menu.h"

#include <array>
#include <optional>
#include <string>

#include "screens/computer_match.h"
#include "screens/two_player_match.h"
#include "ui/layouts/welcome_controls.h"
#include "ui/runtime.h"

namespace zorvane::app {

using ui::Runtime;
using ui::ScreenId;
namespace names = ui::mainMenu;

namespace {

ui::ControlRef at(Runtime& rt, std::string_view name) {
  return rt.ctl(ScreenId::Welcome, name);
}

void chooseSlot(Runtime& rt, int slot) {
  // Frames exactly the given slot and hides every other frame; a slot outside 1..slotCount leaves
  // none framed, and chosenPicture then leaves both pictures empty.
  for (int n = 1; n <= names::slotCount; ++n) at(rt, names::slotFrames[n - 1]).setVisible(n == slot);
}

void hiddenNameTest(Runtime& rt) {
  const bool hidden = isHiddenName(at(rt, names::playerName).text());
  for (std::string_view picture : names::alternativePictures) at(rt, picture).setVisible(hidden);
  for (std::string_view picture : names::standardPictures) at(rt, picture).setVisible(!hidden);
}

// Player one's picture for each match: the framed slot's alternative picture
// when it shows, else its standard one. Slot 1's standard picture is what
// the two-player screen's pieces already hold, so that screen keeps its own.
struct ChosenPicture {
  std::optional<ui::Picture> computerMatch;
  std::optional<ui::Picture> twoPlayer;
};

// Two passes, so a shown alternative picture always wins over the standard one. With slot 1 framed
// and the standard set showing, computerMatch is slot 1's standard picture and twoPlayer stays
// empty; with slot 3 framed and the alternatives showing, both hold slot 3's alternative picture.
ChosenPicture chosenPicture(Runtime& rt) {
  ChosenPicture chosen;
  for (int n = 1; n <= names::slotCount; ++n) {
    if (!at(rt, names::slotFrames[n - 1]).visible()) continue;
    const ui::Picture picture = at(rt, names::standardPictures[n - 1]).picture();
    chosen.computerMatch = picture;
    if (n != 1) chosen.twoPlayer = picture;
  }
  for (int n = 1; n <= names::slotCount; ++n) {
    if (!at(rt, names::slotFrames[n - 1]).visible()) continue;
    if (!at(rt, names::alternativePictures[n - 1]).visible()) continue;
    const ui::Picture picture = at(rt, names::alternativePictures[n - 1]).picture();
    chosen.computerMatch = picture;
    chosen.twoPlayer = picture;
  }
  return chosen;
}

// Both match screens are set up, whichever is played: the other one waits
// hidden with the players' names and pictures.
void play(Runtime& rt) {
  // A computerMode value of 1 opens the computer match; any other value opens the two-player
  // match.
  rt.show(at(rt, names::computerMode).value() == 1 ? ScreenId::game : ScreenId::game1);
  const ChosenPicture picture = chosenPicture(rt);
  const std::string playerOne = at(rt, names::playerName).text();
  screens::setUpComputerMatch(rt, {.playerName = playerOne, .playerPicture = picture.computerMatch});
  screens::setUpTwoPlayerMatch(rt, {.sideOneName = playerOne,
                                    .sideTwoName = at(rt, names::secondPlayerName).text(),
                                    .sideOnePicture = picture.twoPlayer});
  // The unloads come last because every value above is read from the menu's controls.
  rt.unload(ScreenId::Welcome);
  rt.unload(ScreenId::player);
}

}  // namespace

bool isHiddenName(std::string_view text) {
  // Only these four exact spellings match; any other casing or surrounding spaces keep the
  // standard set.
  static constexpr std::array<std::string_view, 4> kForms{"quarvel", "Quarvel", "QUarvel", "QUARVEL"};
  for (std::string_view form : kForms) {
    if (text == form) return true;
  }
  return false;
}

void setSecondPlayerName(Runtime& rt, std::string_view name) {
  at(rt, names::secondPlayerName).setText(name);
}

ui::Picture firstSlotPicture(Runtime& rt) {
  return at(rt, names::standardPictures[0]).picture();
}

ui::ScreenBehaviour mainMenuBehaviour() {
  ui::ScreenBehaviour b;
  for (int n = 1; n <= names::slotCount; ++n) {
    // Both of a slot's pictures select it, so a click works whichever set is showing.
    b.click[names::standardPictures[n - 1]] = [n](Runtime& rt) { chooseSlot(rt, n); };
    b.click[names::alternativePictures[n - 1]] = [n](Runtime& rt) { chooseSlot(rt, n); };
  }
  b.changed[names::playerName] = hiddenNameTest;
  b.click[names::twoPlayerMode] = [](Runtime& rt) { rt.show(ScreenId::player, true); };
  b.click[names::quit] = [](Runtime& rt) { rt.show(ScreenId::quit, true); };
  b.click[names::closePicture] = [](Runtime& rt) { rt.show(ScreenId::quit, true); };
  b.click[names::play] = play;
  return b;
}

}  // namespace zorvane::app
