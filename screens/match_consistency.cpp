/*
 * Reads a match screen's controls back and lists, as messages, every way they contradict each
 * other: doubly held cells, several selection frames, a wrong number of turn arrows or pieces. The
 * two-player check then compares the turn flag, the board-full flag and the placement counters
 * with the board; the computer-match check compares the pause timer with the turn and the board
 * with the game record's current position. An empty list means no fault was found.
 */
#include "screens/match_consistency.h"

#include "rules/board_tables.h"
#include "ui/caption_number.h"
#include "ui/layouts/board_controls.h"
#include "ui/layouts/game1_controls.h"
#include "ui/layouts/game_controls.h"

namespace zorvane::screens {

namespace board = ui::board;
namespace twoPlayer = ui::twoPlayer;
namespace vsComputer = ui::computerMatch;

namespace {

using ai::kPiecesPerSide;
using rules::kCells;

// Cells holding each side's shown pieces, as bit masks, with a count per side.
struct Pieces {
  ai::CellMask one = 0, two = 0;
  int ones = 0, twos = 0;
};

const ui::Control& piece(const ui::Screen& s, char family, int n) {
  return s.control(board::cellControlName(family, n));
}

bool shows(const ui::Screen& s, std::string_view name) {
  return s.control(name).visible();
}

// The board's pieces, with a line for each cell held twice and each side framed twice.
Pieces readBoard(const ui::Screen& s, std::vector<std::string>& faults) {
  Pieces p;
  int framedOne = 0, framedTwo = 0;
  for (int n = 1; n <= kCells; ++n) {
    const ui::Control& one = piece(s, board::sideOnePiece, n);
    const ui::Control& two = piece(s, board::sideTwoPiece, n);
    // A doubly held cell is still added to both masks and counts below.
    if (one.visible() && two.visible()) faults.push_back("two pieces on cell " + std::to_string(n));
    if (one.visible()) {
      p.one |= ai::cellBit(n);
      ++p.ones;
      // A bool adds 1 for a frame, 0 otherwise.
      framedOne += one.borderStyle() == 1;
    }
    if (two.visible()) {
      p.two |= ai::cellBit(n);
      ++p.twos;
      framedTwo += two.borderStyle() == 1;
    }
  }
  // One frame or none per side is allowed; only two or more is a fault.
  if (framedOne > 1) faults.push_back(std::to_string(framedOne) + " selection frames on side one's pieces");
  if (framedTwo > 1) faults.push_back(std::to_string(framedTwo) + " selection frames on side two's pieces");
  return p;
}

void countArrows(const ui::Screen& s, std::string_view one, std::string_view two,
                 std::vector<std::string>& faults) {
  // Each shown arrow adds 1, so both shown gives "2 turn arrows shown" and none gives "0".
  const int arrows = shows(s, one) + shows(s, two);
  if (arrows != 1) faults.push_back(std::to_string(arrows) + " turn arrows shown");
}

// Each side must show exactly kPiecesPerSide pieces.
void threeASide(const Pieces& p, std::vector<std::string>& faults) {
  if (p.ones != kPiecesPerSide || p.twos != kPiecesPerSide) {
    faults.push_back(std::to_string(p.ones) + " and " + std::to_string(p.twos) + " pieces after the placing");
  }
}

}  // namespace

std::vector<std::string> twoPlayerFaults(const ui::Screen& s, bool handEdited) {
  std::vector<std::string> faults;
  const Pieces p = readBoard(s, faults);
  countArrows(s, twoPlayer::sideOneTurnArrow, twoPlayer::sideTwoTurnArrow, faults);
  // A hand-edited board is checked only for its pieces and arrows; the flags and counters below
  // are skipped.
  if (handEdited) return faults;
  const int flag = s.control(twoPlayer::turnFlag).value();
  const bool sideOneArrow = shows(s, twoPlayer::sideOneTurnArrow);
  // Flag 2 is allowed only while the start-up timer runs; otherwise the flag must be 1 when side
  // one's arrow shows and 0 when it does not.
  if (flag == 2) {
    if (!s.control(twoPlayer::startUpTimer).enabled())
      faults.push_back("the turn flag is grayed after the start-up");
  } else if (flag != (sideOneArrow ? 1 : 0)) {
    faults.push_back("the turn flag " + std::to_string(flag) + " and the turn arrow name different sides");
  }
  const int full = s.control(twoPlayer::boardFull).value();
  // Board-full 1 needs the full set of pieces, 0 means placing is under way, and any other value
  // is itself a fault.
  if (full == 1) {
    threeASide(p, faults);
  } else if (full == 0) {
    if (p.ones > kPiecesPerSide || p.twos > kPiecesPerSide) {
      faults.push_back(std::to_string(p.ones) + " and " + std::to_string(p.twos) + " pieces while placing");
    }
    const std::string& made = s.control(twoPlayer::placementsMade).text();
    // The text must read back unchanged through leadingNumber and decimal, and its number must
    // equal the pieces shown on both sides together.
    if (ui::decimal(ui::leadingNumber(made)) != made || ui::leadingNumber(made) != p.ones + p.twos) {
      faults.push_back("placements made '" + made + "' with " + std::to_string(p.ones + p.twos) +
                       " pieces shown");
    }
    const std::string& parity = s.control(twoPlayer::placementParity).text();
    // An even placement count must go with side one's arrow, an odd one with side two's.
    if (ui::decimal(ui::leadingNumber(parity)) != parity ||
        (ui::leadingNumber(parity) % 2 == 0) != sideOneArrow) {
      faults.push_back("the placement counter '" + parity + "' names the side not on turn");
    }
  } else {
    faults.push_back("the board-full flag is " + std::to_string(full));
  }
  return faults;
}

// The computer match is always past placing, so the full set of pieces is required.
std::vector<std::string> computerMatchFaults(const ui::Screen& s, const ai::GameRecord* history) {
  std::vector<std::string> faults;
  const Pieces p = readBoard(s, faults);
  countArrows(s, vsComputer::playerTurnArrow, vsComputer::computerTurnArrow, faults);
  threeASide(p, faults);
  if (s.control(vsComputer::pauseTimer).enabled() && !shows(s, vsComputer::computerTurnArrow)) {
    faults.push_back("the computer's pause runs on the player's turn");
  }
  // A null history skips this comparison; otherwise its current player and computer masks must
  // equal the board's.
  if (history && (history->current().player != p.one || history->current().computer != p.two)) {
    faults.push_back("the history's last position is not the board's");
  }
  return faults;
}

}  // namespace zorvane::screens
