/*
 * Builds the table of screen behaviours, one entry per screen id, each from that screen's own
 * factory. One announcement object is made here and shared by both match screens and the winner
 * screen, so whichever match is played announces through the same object. Only the computer match
 * takes the seed.
 */
#include "app/game_behaviours.h"

#include <memory>

#include "app/main_menu.h"
#include "app/quit_dialog.h"
#include "app/second_player_entry.h"
#include "app/splash_screen.h"
#include "screens/computer_match.h"
#include "screens/two_player_match.h"
#include "screens/winner_announcement.h"

namespace zorvane::app {

using ui::ScreenId;

ui::Behaviours gameBehaviours(std::uint64_t seed) {
  ui::Behaviours b;
  // The matches announce through the one announcement, which hands each back its board.
  const auto announcement = std::make_shared<screens::Announcement>();
  b[ui::indexOf(ScreenId::logo)] = splashBehaviour();
  b[ui::indexOf(ScreenId::Welcome)] = mainMenuBehaviour();
  b[ui::indexOf(ScreenId::player)] = secondPlayerBehaviour();
  b[ui::indexOf(ScreenId::quit)] = quitBehaviour();
  b[ui::indexOf(ScreenId::game1)] = screens::twoPlayerBehaviour(announcement);
  b[ui::indexOf(ScreenId::game)] = screens::computerMatchBehaviour(seed, announcement);
  b[ui::indexOf(ScreenId::winner)] = screens::winnerBehaviour(announcement);
  return b;
}

}  // namespace zorvane::app
