#include "screens/computer_match.h"

#include <memory>
#include <string>
#include <utility>

#include "ai/hint.h"
#include "ai/levels.h"
#include "ai/opening.h"
#include "ai/opponent.h"
#include "ai/strengths.h"
#include "rules/rule_steps.h"
#include "screens/faults.h"
#include "screens/match_consistency.h"
#include "screens/match_history.h"
#include "screens/match_narration.h"
#include "screens/winner_announcement.h"
#include "ui/layouts/game_controls.h"
#include "ui/runtime.h"

namespace zorvane::screens {

using rules::Board;
using rules::Side;
using ui::Runtime;
using ui::ScreenId;

namespace {

namespace names = ui::computerMatch;

constexpr ScreenId kScreen = ScreenId::game;

ui::ControlRef at(Runtime& rt, std::string_view name) {
  return rt.ctl(kScreen, name);
}

bool playersTurn(Runtime& rt) {
  return at(rt, names::playerTurnArrow).visible();
}

void giveTurn(Runtime& rt, Side side) {
  at(rt, names::playerTurnArrow).setVisible(side == Side::One);
  at(rt, names::computerTurnArrow).setVisible(side == Side::Two);
}

// The strength whose option is set; the one the match opens with if none is.
ai::Level chosenLevel(Runtime& rt) {
  for (const ai::Strength& s : ai::kStrengths) {
    if (rt.ctl(kScreen, std::string(s.control)).value() == 1) return s.level;
  }
  for (const ai::Strength& s : ai::kStrengths) {
    if (s.chosenAtStart) return s.level;
  }
  return ai::kStrengths[0].level;
}

// The match beside its controls: the computer, its choice waiting out the
// pause (shown as its selected piece), and the current game's history.
struct ComputerMatch {
  ComputerMatch(std::uint64_t seed, std::shared_ptr<Announcement> announcement)
      : opponent(seed), announcement(std::move(announcement)) {}
  ai::Opponent opponent;
  std::shared_ptr<Announcement> announcement;
  ai::Move pending;
  MatchHistory history;
};

void startGame(Runtime& rt, ComputerMatch& match) {
  newComputerGame(rt);
  match.history.restart(Board(rt, kScreen));
  MatchNarrator(rt, kScreen).newGame();
}

// The announcement's tick: the opening again while the announcement is up,
// and the history with it.
ui::Handler clearAfterEnd(ComputerMatch& match) {
  return [&match](Runtime& rt) {
    if (!rt.isShown(kScreen)) return;
    newComputerGame(rt);
    match.history.restart(Board(rt, kScreen));
  };
}

// The game is over: the announcement is up until "OK", and its timer clears
// the board meanwhile; an "OK" quicker than that tick must not leave a
// finished board, or the computer's turn, behind.
void afterAnnouncement(Runtime& rt, ComputerMatch& match) {
  if (rt.isShown(kScreen)) startGame(rt, match);
}

void win(Runtime& rt, ComputerMatch& match, MatchNarrator& told, Side side) {
  const auto score = at(rt, side == Side::One ? names::playerScore : names::computerScore);
  score.setNumber(score.number() + 1);
  told.win(side);
  match.announcement->winner(rt, at(rt, side == Side::One ? names::playerName : names::computerName).text(),
                             clearAfterEnd(match));
  afterAnnouncement(rt, match);
}

void draw(Runtime& rt, ComputerMatch& match, MatchNarrator& told) {
  told.draw();
  match.announcement->draw(rt, clearAfterEnd(match));
  afterAnnouncement(rt, match);
}

void beginComputerTurn(Runtime& rt, ComputerMatch& match) {
  const ai::MatchPosition now = matchPositionOn(Board(rt, kScreen), false);
  // Only a board the player has already won leaves the computer without a move.
  if (!ai::hasMove(now.computer, now.player)) return;
  giveTurn(rt, Side::Two);
  match.pending = match.opponent.choose(chosenLevel(rt), now.computer, now.player);
  rules::selectPiece(Board(rt, kScreen), Side::Two, match.pending.from);
  at(rt, names::pauseTimer).setEnabled(true);
}

void finishComputerTurn(Runtime& rt, ComputerMatch& match) {
  at(rt, names::pauseTimer).setEnabled(false);
  const Board board(rt, kScreen);
  MatchNarrator told(rt, kScreen);
  const int destination = match.pending.to;
  if (!rules::tryMove(board, Side::Two, destination)) {
    giveTurn(rt, Side::One);
    return;
  }
  board.piece(Side::Two, destination).setBorderStyle(0);
  if (rules::completesLine(board, Side::Two, destination)) {
    win(rt, match, told, Side::Two);
    return;
  }
  if (match.history.recordMove(board, true)) {
    draw(rt, match, told);
    return;
  }
  giveTurn(rt, Side::One);
  told.step();
}

void cellClick(Runtime& rt, ComputerMatch& match, int cell) {
  if (!playersTurn(rt)) return;
  const Board board(rt, kScreen);
  match.history.follow(board, true);
  MatchNarrator told(rt, kScreen);
  if (!rules::tryMove(board, Side::One, cell)) return;
  if (rules::completesLine(board, Side::One, cell)) {
    win(rt, match, told, Side::One);
    return;
  }
  if (match.history.recordMove(board, false)) {
    draw(rt, match, told);
    return;
  }
  beginComputerTurn(rt, match);
  told.step();
}

// The player's best move in the solved game, minding the draw by repetition:
// its piece selected and the target's marker shown, so that a click on the
// marker plays it.
void hint(Runtime& rt, ComputerMatch& match) {
  if (!playersTurn(rt)) return;
  const Board board(rt, kScreen);
  match.history.follow(board, true);
  const ai::MatchPosition now = matchPositionOn(board, true);
  if (!ai::hasMove(now.position()) || !match.history.record()) return;
  const ai::Move move = ai::hintMove(*match.history.record());
  rules::selectPiece(board, Side::One, move.from);
  rules::hideAllMarkers(board);
  board.marker(move.to).setVisible(true);
  MatchNarrator(rt, kScreen).hint(move.from, move.to);
}

// Takes back the player's latest move with the computer's reply, or, during
// the computer's pause, with the reply it was about to make.
void undo(Runtime& rt, ComputerMatch& match) {
  const Board board(rt, kScreen);
  const bool pausing = at(rt, names::pauseTimer).enabled();
  match.history.follow(board, !pausing);
  if (!match.history.undo(board)) return;
  at(rt, names::pauseTimer).setEnabled(false);
  giveTurn(rt, Side::One);
  MatchNarrator(rt, kScreen).takenBack();
}

}  // namespace

void setUpComputerMatch(Runtime& rt, const ComputerMatchSetUp& player) {
  if (player.playerPicture) {
    at(rt, names::playerPortrait).setPicture(*player.playerPicture);
    const Board board(rt, kScreen);
    for (int n = 1; n <= rules::kCells; ++n) board.piece(Side::One, n).setPicture(*player.playerPicture);
  }
  // The announcement of the player's win names the player.
  at(rt, names::playerName).setText(player.playerName);
}

void newComputerGame(Runtime& rt) {
  at(rt, names::pauseTimer).setEnabled(false);
  const Board board(rt, kScreen);
  rules::clearSelections(board);
  rules::hideAllMarkers(board);
  for (int n = 1; n <= rules::kCells; ++n) {
    board.piece(Side::One, n).setVisible(false);
    board.piece(Side::Two, n).setVisible(false);
  }
  for (int n : ai::cellsOf(ai::kPlayerStart)) board.piece(Side::One, n).setVisible(true);
  for (int n : ai::cellsOf(ai::kComputerStart)) board.piece(Side::Two, n).setVisible(true);
  giveTurn(rt, Side::One);
}

ui::ScreenBehaviour computerMatchBehaviour(std::uint64_t seed, std::shared_ptr<Announcement> announcement) {
  auto match = std::make_shared<ComputerMatch>(seed, std::move(announcement));
  ui::ScreenBehaviour b;
  for (int n = 1; n <= rules::kCells; ++n) {
    b.click[rules::cellControl(ui::board::sideOnePiece, n)] = [match, n](Runtime& rt) {
      if (!playersTurn(rt)) return;
      // The turn's start is noted before its first selection, for undo.
      match->history.follow(Board(rt, kScreen), true);
      rules::selectPiece(Board(rt, kScreen), Side::One, n);
    };
    const auto onCell = [match, n](Runtime& rt) { cellClick(rt, *match, n); };
    b.click[rules::cellControl(ui::board::marker, n)] = onCell;
    b.click[rules::cellControl(ui::board::point, n)] = onCell;
    b.mouseMove[rules::cellControl(ui::board::point, n)] = [n](Runtime& rt) {
      rules::showMarkerOnHover(Board(rt, kScreen), n, rules::MatchKind::VsComputer, false);
    };
  }
  b.mouseMove[ui::board::panel] = [](Runtime& rt) { rules::hideAllMarkers(Board(rt, kScreen)); };
  b.timer[names::pauseTimer] = [match](Runtime& rt) { finishComputerTurn(rt, *match); };
  b.click[names::newGame] = [match](Runtime& rt) { startGame(rt, *match); };
  b.click[names::hint] = [match](Runtime& rt) { hint(rt, *match); };
  b.click[names::undo] = [match](Runtime& rt) { undo(rt, *match); };
  if constexpr (kCheckConsistency) {
    b.check = [match](Runtime& rt) {
      const ui::Screen* s = rt.find(kScreen);
      if (!s) return;
      for (const std::string& fault : computerMatchFaults(*s, match->history.record()))
        reportFault("game: " + fault);
    };
  }
  b.unload = [match](Runtime& rt) {
    match->history.clear();
    rt.show(ScreenId::Welcome);
  };
  return b;
}

}  // namespace zorvane::screens
