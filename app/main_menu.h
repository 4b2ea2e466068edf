// The main menu `Welcome`: player one's name, the mode, the bug slot and
// "Play !", which sets up the chosen match screen.
#pragma once

#include <string_view>

#include "ui/behaviour.h"
#include "ui/picture.h"

namespace zorvane::app {

// Typing one of these shows the alternative picture set.
bool isHiddenName(std::string_view text);

// Player two's name as the second-player entry hands it to the menu.
void setSecondPlayerName(ui::Runtime& rt, std::string_view name);

// The first slot's standard picture, where player one's pieces start.
ui::Picture firstSlotPicture(ui::Runtime& rt);

ui::ScreenBehaviour mainMenuBehaviour();

}  // namespace zorvane::app
