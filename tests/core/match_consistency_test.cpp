// The consistency check of the match screens: a sound game reports nothing,
// each kind of corrupted state is reported, the history's disagreement with
// the board is a fault, and in checking builds the runtime runs the check
// after every event.
#include "screens/match_consistency.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai/opening.h"
#include "app/game_behaviours.h"
#include "rules/board.h"
#include "screens/faults.h"
#include "ui/headless/driver.h"
#include "ui/layouts/board_controls.h"
#include "ui/layouts/game1_controls.h"
#include "ui/layouts/game_controls.h"

namespace zorvane {
namespace {

using ui::Driver;
using ui::ScreenId;
namespace board = ui::board;
namespace twoPlayer = ui::twoPlayer;
namespace vsComputer = ui::computerMatch;

// Wraps the board's control name for family and cell n in a std::string, so it can be compared
// with the names that hover and click return.
std::string cell(char family, int n) {
  return std::string(board::cellControlName(family, n));
}

// Returns true when any fault message contains words as a substring; an empty list gives false.
// Substrings are needed because reported messages carry more text, such as the screen prefix in
// "game1: 2 turn arrows".
bool mentions(const std::vector<std::string>& faults, std::string_view words) {
  for (const std::string& f : faults) {
    if (f.find(words) != std::string::npos) return true;
  }
  return false;
}

// Puts "; " after every fault so a whole list fits in one failure message; no faults gives an
// empty string.
std::string joined(const std::vector<std::string>& faults) {
  std::string all;
  for (const std::string& f : faults) all += f + "; ";
  return all;
}

// Installs a fault handler that collects every report in reported, and puts the earlier handler
// back afterwards. Tests can then check for silence or for a message.
class MatchConsistency : public ::testing::Test {
 protected:
  void SetUp() override {
    // The handler captures this, so it must not outlive the fixture; the earlier handler is kept
    // in previous for TearDown to restore.
    previous = screens::setFaultHandler([this](std::string_view what) { reported.emplace_back(what); });
  }
  void TearDown() override { screens::setFaultHandler(previous); }

  // A placement or a move's target as a person reaches it: the point, then the marker.
  void toCell(ScreenId id, int n) {
    // Each step asserts on the name the driver reports reaching, so a wrong name stops the test
    // here rather than leaving the board half changed.
    ASSERT_EQ(d.hover(id, cell(board::point, n)), cell(board::point, n));
    ASSERT_EQ(d.click(id, cell(board::marker, n)), cell(board::marker, n));
  }
  // Clicking the piece on from selects it; reaching to's point and marker then completes the move.
  void move(ScreenId id, char family, int from, int to) {
    ASSERT_EQ(d.click(id, cell(family, from)), cell(family, from));
    toCell(id, to);
  }

  // game1 after its start-up and the six placements: side one on 1, 3, 5; side two on 2, 4, 6.
  void twoPlayerMoving() {
    // advance(1) lets the start-up run before the first placement. Placements alternate, so odd
    // cells go to side one and even cells to side two.
    d.start(ScreenId::game1);
    d.advance(1);
    for (int n = 1; n <= 6; ++n) toCell(ScreenId::game1, n);
    // boardFull at 1 confirms that the placing has ended and moving has begun.
    ASSERT_EQ(d.ctl(ScreenId::game1, std::string(twoPlayer::boardFull)).value(), 1);
  }

  std::vector<std::string> twoPlayerFaults() {
    // false asks for the full check. HandEditsInThePanelAreNotFaults shows that true lets a
    // changed turn flag pass while a doubled piece is still reported.
    return screens::twoPlayerFaults(*d.rt().find(ScreenId::game1), false);
  }
  // With no history the comparison with the board is skipped: the same moved piece is a fault with
  // the opening record and none without it.
  std::vector<std::string> computerFaults(const ai::GameRecord* history = nullptr) {
    return screens::computerMatchFaults(*d.rt().find(ScreenId::game), history);
  }
  ui::ControlRef ctl(ScreenId id, std::string_view name) { return d.ctl(id, std::string(name)); }

  // The fixture's driver is built with behaviours for 7; the computer game below uses a second
  // driver built with 3.
  Driver d{app::gameBehaviours(7)};
  std::vector<std::string> reported;
  screens::FaultHandler previous;
};

TEST_F(MatchConsistency, SoundGamesReportNothing) {
  twoPlayerMoving();
  EXPECT_TRUE(twoPlayerFaults().empty()) << joined(twoPlayerFaults());
  // Side one leaves cell 5 for 9, so side two's move from 6 into 5 is legal.
  move(ScreenId::game1, board::sideOnePiece, 5, 9);
  move(ScreenId::game1, board::sideTwoPiece, 6, 5);
  EXPECT_TRUE(twoPlayerFaults().empty()) << joined(twoPlayerFaults());
  // A new game restarts the placing, so the next reach to cell 7 places a piece rather than moving
  // one.
  ASSERT_EQ(d.click(ScreenId::game1, twoPlayer::newGame), std::string(twoPlayer::newGame));
  toCell(ScreenId::game1, 7);
  EXPECT_TRUE(twoPlayerFaults().empty()) << joined(twoPlayerFaults());

  Driver computer{app::gameBehaviours(3)};
  computer.start(ScreenId::game);
  // The player moves 4 to 5; the computer answers after its pause.
  ASSERT_EQ(computer.click(ScreenId::game, cell(board::sideOnePiece, 4)), cell(board::sideOnePiece, 4));
  ASSERT_EQ(computer.hover(ScreenId::game, cell(board::point, 5)), cell(board::point, 5));
  ASSERT_EQ(computer.click(ScreenId::game, cell(board::marker, 5)), cell(board::marker, 5));
  EXPECT_TRUE(screens::computerMatchFaults(*computer.rt().find(ScreenId::game), nullptr).empty());
  // Advancing 1000 lets the computer's pause run out, so it answers before the second check.
  computer.advance(1000);
  const auto faults = screens::computerMatchFaults(*computer.rt().find(ScreenId::game), nullptr);
  EXPECT_TRUE(faults.empty()) << joined(faults);
  // The streamed front() is only evaluated when the expectation fails, so an empty reported is
  // never indexed.
  EXPECT_TRUE(reported.empty()) << reported.front();
}

// One corrupted state: what names it in failure output, corrupt edits the running screen, and
// reported is a substring the faults must contain.
struct Corruption {
  const char* what;
  void (*corrupt)(Driver&);
  const char* reported;
};

// Shows or hides one control directly; no event is sent.
void show(Driver& d, ScreenId id, std::string_view name, bool v = true) {
  d.ctl(id, std::string(name)).setVisible(v);
}

class CorruptedTwoPlayer : public MatchConsistency, public ::testing::WithParamInterface<Corruption> {};

TEST_P(CorruptedTwoPlayer, IsReported) {
  twoPlayerMoving();
  // Each corruption is applied to the six-piece board right after the placing.
  GetParam().corrupt(d);
  const auto faults = twoPlayerFaults();
  EXPECT_TRUE(mentions(faults, GetParam().reported)) << GetParam().what << ": " << joined(faults);
}

INSTANTIATE_TEST_SUITE_P(
    MatchConsistency, CorruptedTwoPlayer,
    ::testing::Values(
        Corruption{"two pieces on a cell",
                   [](Driver& d) { show(d, ScreenId::game1, cell(board::sideTwoPiece, 1)); },
                   "two pieces on cell 1"},
        Corruption{"two frames for side one",
                   [](Driver& d) {
                     // A border style of 1 is counted as a selection frame; two frames on one
                     // side's pieces are reported with their count.
                     d.ctl(ScreenId::game1, cell(board::sideOnePiece, 1)).setBorderStyle(1);
                     d.ctl(ScreenId::game1, cell(board::sideOnePiece, 3)).setBorderStyle(1);
                   },
                   "2 selection frames on side one's pieces"},
        Corruption{"two frames for side two",
                   [](Driver& d) {
                     d.ctl(ScreenId::game1, cell(board::sideTwoPiece, 2)).setBorderStyle(1);
                     d.ctl(ScreenId::game1, cell(board::sideTwoPiece, 6)).setBorderStyle(1);
                   },
                   "2 selection frames on side two's pieces"},
        Corruption{"the arrow disagrees with the flag",
                   [](Driver& d) { d.ctl(ScreenId::game1, std::string(twoPlayer::turnFlag)).setValue(0); },
                   "name different sides"},
        Corruption{"both arrows", [](Driver& d) { show(d, ScreenId::game1, twoPlayer::sideTwoTurnArrow); },
                   "2 turn arrows"},
        Corruption{"no arrow",
                   [](Driver& d) { show(d, ScreenId::game1, twoPlayer::sideOneTurnArrow, false); },
                   "0 turn arrows"},
        Corruption{"a fourth piece after the placing",
                   [](Driver& d) { show(d, ScreenId::game1, cell(board::sideOnePiece, 9)); },
                   "4 and 3 pieces after the placing"},
        Corruption{"a piece gone after the placing",
                   [](Driver& d) { show(d, ScreenId::game1, cell(board::sideTwoPiece, 4), false); },
                   "3 and 2 pieces after the placing"},
        Corruption{"the placing again with six pieces counted as none",
                   [](Driver& d) {
                     // Both edits are made while a QuietAssignments object is held for the
                     // runtime. Claiming the placing is unfinished while six pieces remain makes
                     // the counter's "0" disagree with the board.
                     const ui::Runtime::QuietAssignments quiet(d.rt());
                     d.ctl(ScreenId::game1, std::string(twoPlayer::boardFull)).setValue(0);
                     d.ctl(ScreenId::game1, std::string(twoPlayer::placementsMade)).setText("0");
                   },
                   "placements made '0' with 6 pieces shown"},
        Corruption{"the placement counter against the arrow",
                   [](Driver& d) {
                     const ui::Runtime::QuietAssignments quiet(d.rt());
                     d.ctl(ScreenId::game1, std::string(twoPlayer::boardFull)).setValue(0);
                     // boardFull is set back to 0 here as well, so the placement counter is
                     // checked against the turn arrow.
                     d.ctl(ScreenId::game1, std::string(twoPlayer::placementParity)).setText("7");
                   },
                   "the placement counter '7'"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(MatchConsistency, HandEditsInThePanelAreNotFaults) {
  twoPlayerMoving();
  // With the tolerant check the turn flag alone is no fault, but the doubled piece on cell 1 still
  // is.
  d.ctl(ScreenId::game1, std::string(twoPlayer::turnFlag)).setValue(0);
  EXPECT_TRUE(screens::twoPlayerFaults(*d.rt().find(ScreenId::game1), true).empty());
  show(d, ScreenId::game1, cell(board::sideTwoPiece, 1));
  EXPECT_TRUE(
      mentions(screens::twoPlayerFaults(*d.rt().find(ScreenId::game1), true), "two pieces on cell 1"));
}

TEST_F(MatchConsistency, CorruptedComputerMatchesAreReported) {
  d.start(ScreenId::game);
  // A record holding only the starting position matches a fresh board, so the first check is
  // empty.
  const ai::GameRecord opening(ai::MatchPosition{ai::kPlayerStart, ai::kComputerStart, true});
  EXPECT_TRUE(computerFaults(&opening).empty()) << joined(computerFaults(&opening));

  // A piece moved behind the history's back.
  show(d, ScreenId::game, cell(board::sideOnePiece, 4), false);
  show(d, ScreenId::game, cell(board::sideOnePiece, 5));
  EXPECT_TRUE(mentions(computerFaults(&opening), "the history's last position is not the board's"));
  EXPECT_TRUE(computerFaults().empty()) << joined(computerFaults());

  // The pause timer is enabled on the player's turn and then disabled again, so later checks see
  // only the next corruption.
  ctl(ScreenId::game, vsComputer::pauseTimer).setEnabled(true);
  EXPECT_TRUE(mentions(computerFaults(), "the computer's pause runs on the player's turn"));
  ctl(ScreenId::game, vsComputer::pauseTimer).setEnabled(false);

  // A side two piece on 5 doubles that cell and raises side two's count to 4, giving two faults at
  // once.
  show(d, ScreenId::game, cell(board::sideTwoPiece, 5));
  const auto faults = computerFaults();
  EXPECT_TRUE(mentions(faults, "two pieces on cell 5")) << joined(faults);
  EXPECT_TRUE(mentions(faults, "3 and 4 pieces after the placing")) << joined(faults);
}

// The history follows the board; a board changed behind its back is a fault,
// and the game goes on from the board.
TEST_F(MatchConsistency, AHistoryThatDisagreesWithTheBoardIsAFault) {
  d.start(ScreenId::game);
  ASSERT_EQ(d.click(ScreenId::game, cell(board::sideOnePiece, 4)), cell(board::sideOnePiece, 4));
  EXPECT_TRUE(reported.empty());
  show(d, ScreenId::game, cell(board::sideOnePiece, 4), false);
  show(d, ScreenId::game, cell(board::sideOnePiece, 5));
  // Clicking the moved piece runs the check against the history, which still holds the old
  // position.
  ASSERT_EQ(d.click(ScreenId::game, cell(board::sideOnePiece, 5)), cell(board::sideOnePiece, 5));
  ASSERT_FALSE(reported.empty());
  EXPECT_NE(reported.front().find("history"), std::string::npos) << reported.front();
  // Played on from the board: the move 5 to 4 is taken.
  reported.clear();
  // The move 5 to 4 is accepted and nothing further is reported, so the game has gone on from the
  // board.
  ASSERT_EQ(d.hover(ScreenId::game, cell(board::point, 4)), cell(board::point, 4));
  ASSERT_EQ(d.click(ScreenId::game, cell(board::marker, 4)), cell(board::marker, 4));
  EXPECT_TRUE(d.ctl(ScreenId::game, cell(board::sideOnePiece, 4)).visible());
  EXPECT_TRUE(reported.empty()) << reported.front();
}

// New games and a fresh screen restart the history where they happen: no fault.
TEST_F(MatchConsistency, NewGamesRestartTheHistory) {
  d.start(ScreenId::game);
  ASSERT_EQ(d.click(ScreenId::game, cell(board::sideOnePiece, 4)), cell(board::sideOnePiece, 4));
  toCell(ScreenId::game, 5);
  // The computer answers first, so the new game replaces a history that has moves in it.
  d.advance(1000);
  ASSERT_EQ(d.click(ScreenId::game, vsComputer::newGame), std::string(vsComputer::newGame));
  ASSERT_EQ(d.click(ScreenId::game, cell(board::sideOnePiece, 4)), cell(board::sideOnePiece, 4));
  // Selecting piece 4 after the new game reports nothing, which shows the history restarted with
  // the board.
  EXPECT_TRUE(reported.empty()) << reported.front();
}

// Checking builds run the check after every event and report what it finds.
TEST_F(MatchConsistency, CheckingBuildsCheckAfterEveryEvent) {
  twoPlayerMoving();
  EXPECT_TRUE(reported.empty()) << reported.front();
  show(d, ScreenId::game1, twoPlayer::sideTwoTurnArrow);
  // Hovering the panel is just an event. In checking builds the check then runs and names the
  // screen in its message; otherwise nothing is reported.
  ASSERT_EQ(d.hover(ScreenId::game1, board::panel), std::string(board::panel));
  if (screens::kCheckConsistency) {
    ASSERT_FALSE(reported.empty());
    EXPECT_NE(reported.front().find("game1: 2 turn arrows"), std::string::npos) << reported.front();
  } else {
    EXPECT_TRUE(reported.empty()) << reported.front();
  }
}

}  // namespace
}  // namespace zorvane
