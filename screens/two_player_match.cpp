#include "screens/two_player_match.h"

#include "rules/rule_steps.h"
#include "screens/control_panel.h"
#include "screens/faults.h"
#include "screens/match_consistency.h"
#include "screens/match_narration.h"
#include "screens/rank_ladder.h"
#include "screens/winner_announcement.h"
#include "ui/layouts/game1_controls.h"
#include "ui/runtime.h"

namespace zorvane::screens {

using rules::Board;
using rules::Side;
using ui::Runtime;
using ui::ScreenId;

namespace {

namespace names = ui::twoPlayer;

constexpr ScreenId kScreen = ScreenId::game1;
constexpr int kPlacementsPerGame = 6;

ui::ControlRef at(Runtime& rt, std::string_view name) {
  return rt.ctl(kScreen, name);
}

// The turn flag: 1 while side one is on turn, 0 while side two is.
int turnValue(Side side) {
  return side == Side::One ? 1 : 0;
}

void showTurnArrow(Runtime& rt, Side side) {
  at(rt, names::sideOneTurnArrow).setVisible(side == Side::One);
  at(rt, names::sideTwoTurnArrow).setVisible(side == Side::Two);
}

void startUp(Runtime& rt) {
  at(rt, names::turnFlag).setValue(1);
  at(rt, names::sideOnePortrait).setPicture(Board(rt, kScreen).piece(Side::One, 1).picture());
  const ui::Picture playerTwo = at(rt, names::sideTwoPortrait).picture();
  for (int n = 1; n <= rules::kCells; ++n) Board(rt, kScreen).piece(Side::Two, n).setPicture(playerTwo);
  at(rt, names::startUpTimer).setEnabled(false);
}

// The start-up waits for a 1 ms tick; input that arrives within that
// millisecond runs it first, so that no click ever sees the grayed flag.
void startUpIfDue(Runtime& rt) {
  if (at(rt, names::startUpTimer).enabled()) startUp(rt);
}

bool anyPieceShown(const Board& board) {
  for (int n = 1; n <= rules::kCells; ++n) {
    if (!board.isEmpty(n)) return true;
  }
  return false;
}

// The announcement's tick: the board cleared for the next game while the
// announcement is up.
void clearAfterWin(Runtime& rt) {
  if (rt.isShown(kScreen)) newTwoPlayerGame(rt);
}

void winStep(Runtime& rt, Announcement& announcement, const Board& board, MatchNarrator& told, Side side) {
  const auto score = at(rt, side == Side::One ? names::sideOneScore : names::sideTwoScore);
  score.setNumber(score.number() + 1);  // the rank update runs inside
  told.win(side);
  announcement.winner(rt, at(rt, side == Side::One ? names::sideOneNameLine : names::sideTwoNameLine).text(),
                      clearAfterWin);
  // The announcement's timer clears the board while it is up; an "OK" quicker
  // than that tick must not leave the won board in play. Cleared once only,
  // since each new game hands the start to the other side.
  if (rt.isShown(kScreen) && anyPieceShown(board)) newTwoPlayerGame(rt);
  if (rt.isShown(kScreen)) MatchNarrator(rt, kScreen).newGame();
}

// The mover's line counts only when its piece arrived on the clicked cell.
void moveStep(Runtime& rt, Announcement& announcement, const Board& board, MatchNarrator& told, Side side,
              int cell) {
  if (at(rt, names::turnFlag).value() != turnValue(side)) return;
  if (!rules::tryMove(board, side, cell)) return;
  at(rt, names::turnFlag).setValue(turnValue(rules::other(side)));
  showTurnArrow(rt, rules::other(side));
  if (rules::completesLine(board, side, cell)) winStep(rt, announcement, board, told, side);
}

// A side boxed in while moving cannot take its turn: the turn passes at once
// to the other side, which always has a move (whoever holds the centre can
// move, and an empty centre is open to everyone).
void passIfBoxedIn(Runtime& rt, const Board& board) {
  if (at(rt, names::boardFull).value() != 1) return;
  const int turn = at(rt, names::turnFlag).value();
  if (turn != 0 && turn != 1) return;
  const Side onTurn = turn == 1 ? Side::One : Side::Two;
  if (rules::canMove(board, onTurn) || !rules::canMove(board, rules::other(onTurn))) return;
  at(rt, names::turnFlag).setValue(turnValue(rules::other(onTurn)));
  showTurnArrow(rt, rules::other(onTurn));
}

void cellClick(Runtime& rt, Announcement& announcement, int cell) {
  startUpIfDue(rt);
  const Board board(rt, kScreen);
  MatchNarrator told(rt, kScreen);
  if (at(rt, names::boardFull).value() != 1) {
    const auto counter = at(rt, names::placementParity);
    const int placed = counter.number();
    board.piece(placed % 2 == 0 ? Side::One : Side::Two, cell).setVisible(true);
    counter.setNumber(placed + 1);  // the counter's reaction hands over the turn
  }
  moveStep(rt, announcement, board, told, Side::One, cell);
  moveStep(rt, announcement, board, told, Side::Two, cell);
  passIfBoxedIn(rt, board);
  told.step();
}

void placementParityChanged(Runtime& rt) {
  showTurnArrow(rt, at(rt, names::placementParity).number() % 2 != 0 ? Side::Two : Side::One);
  const auto count = at(rt, names::placementsMade);
  count.setNumber(count.number() + 1);  // the count's reaction flips the turn flag
  if (count.number() == kPlacementsPerGame) at(rt, names::boardFull).setValue(1);
}

void placementsMadeChanged(Runtime& rt) {
  at(rt, names::turnFlag).setValue(at(rt, names::turnFlag).value() == 1 ? 0 : 1);
}

void pieceClick(Runtime& rt, Side side, int cell) {
  startUpIfDue(rt);
  if (at(rt, names::boardFull).value() != 1 || at(rt, names::turnFlag).value() != turnValue(side)) return;
  rules::selectPiece(Board(rt, kScreen), side, cell);
}

}  // namespace

void setUpTwoPlayerMatch(Runtime& rt, const TwoPlayerSetUp& players) {
  const Board board(rt, kScreen);
  if (players.sideOnePicture) {
    at(rt, names::sideOnePortrait).setPicture(*players.sideOnePicture);
    for (int n = 1; n <= rules::kCells; ++n) board.piece(Side::One, n).setPicture(*players.sideOnePicture);
  }
  // The start-up dresses player two's pieces once; a screen loaded before
  // the entry chose the portrait has had its start-up already.
  const ui::Picture portrait = at(rt, names::sideTwoPortrait).picture();
  for (int n = 1; n <= rules::kCells; ++n) board.piece(Side::Two, n).setPicture(portrait);
  at(rt, names::sideOneName).setText(players.sideOneName);
  at(rt, names::sideOneNameLine)
      .setText(at(rt, names::sideOneRank).text() + " " + at(rt, names::sideOneName).text());
  at(rt, names::sideTwoName).setText(players.sideTwoName);
  at(rt, names::sideTwoNameLine)
      .setText(at(rt, names::sideTwoRank).text() + " " + at(rt, names::sideTwoName).text());
}

void chooseSecondPlayer(Runtime& rt, const std::optional<ui::Picture>& sideTwoPortrait,
                        const ui::Picture& sideOneStart) {
  if (sideTwoPortrait) at(rt, names::sideTwoPortrait).setPicture(*sideTwoPortrait);
  at(rt, names::sideOnePortrait).setPicture(sideOneStart);
  const Board board(rt, kScreen);
  for (int n = 1; n <= rules::kCells; ++n) board.piece(Side::One, n).setPicture(sideOneStart);
}

void newTwoPlayerGame(Runtime& rt) {
  const Board board(rt, kScreen);
  for (int n = 1; n <= rules::kCells; ++n) board.piece(Side::Two, n).setVisible(false);
  for (int n = 1; n <= rules::kCells; ++n) board.piece(Side::One, n).setVisible(false);
  // No frame survives into the next game on a piece its owner has not selected.
  rules::clearSelections(board);
  // Placements run the counters' reactions; the new game's own writes do not.
  const Runtime::QuietAssignments quiet(rt);
  const Side starter = at(rt, names::sideOneTurnArrow).visible() ? Side::Two : Side::One;
  showTurnArrow(rt, starter);
  at(rt, names::placementParity).setText(starter == Side::Two ? "1" : "0");
  at(rt, names::turnFlag).setValue(turnValue(starter));
  at(rt, names::boardFull).setValue(0);
  at(rt, names::placementsMade).setText("0");
}

ui::ScreenBehaviour twoPlayerBehaviour(std::shared_ptr<Announcement> announcement) {
  ui::ScreenBehaviour b;
  b.timer[names::startUpTimer] = startUp;
  for (int n = 1; n <= rules::kCells; ++n) {
    b.click[rules::cellControl(ui::board::marker, n)] = [announcement, n](Runtime& rt) {
      cellClick(rt, *announcement, n);
    };
    b.click[rules::cellControl(ui::board::sideOnePiece, n)] = [n](Runtime& rt) {
      pieceClick(rt, Side::One, n);
    };
    b.click[rules::cellControl(ui::board::sideTwoPiece, n)] = [n](Runtime& rt) {
      pieceClick(rt, Side::Two, n);
    };
    b.mouseMove[rules::cellControl(ui::board::point, n)] = [n](Runtime& rt) {
      rules::showMarkerOnHover(Board(rt, kScreen), n, rules::MatchKind::TwoPlayer,
                               at(rt, names::boardFull).value() != 1);
    };
  }
  b.mouseMove[ui::board::panel] = [](Runtime& rt) { rules::hideAllMarkers(Board(rt, kScreen)); };
  b.click[names::newGame] = [](Runtime& rt) {
    startUpIfDue(rt);
    newTwoPlayerGame(rt);
    MatchNarrator(rt, kScreen).newGame();
  };
  b.changed[names::placementParity] = placementParityChanged;
  b.changed[names::placementsMade] = placementsMadeChanged;
  // The hidden panel's boxes let a person set the turn flag and the
  // board-full flag by hand, so after every event only what no hand edit can
  // break is checked; the random-play runs check the turn engine in full.
  if constexpr (kCheckConsistency) {
    b.check = [](Runtime& rt) {
      const ui::Screen* s = rt.find(kScreen);
      if (!s) return;
      for (const std::string& fault : twoPlayerFaults(*s, true)) reportFault("game1: " + fault);
    };
  }
  b.unload = [](Runtime& rt) { rt.show(ScreenId::Welcome); };
  addRankUpdates(b);
  addControlPanel(b);
  return b;
}

}  // namespace zorvane::screens
