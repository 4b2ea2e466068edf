// The match against the computer `game` played through its controls: the
// player's turn, the computer's visible pause, ignored clicks, markers, the
// strengths, wins with their announcement, new games, scores, closing.
#include "screens/computer_match.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ai/levels.h"
#include "ai/opening.h"
#include "ai/position.h"
#include "ai/random.h"
#include "ai/solved_game.h"
#include "app/game_behaviours.h"
#include "rules/board.h"
#include "rules/rule_steps.h"
#include "tests/core/computer_match_fixture.h"
#include "ui/headless/driver.h"
#include "ui/hit_test.h"
#include "ui/layout.h"

namespace zorvane {
namespace {

using namespace testing_match;
using rules::cellControl;
using ui::Driver;
using ui::ScreenId;

// Fixture: each test gets its own Match built with seed 1, which has started the program, waited
// out the splash and opened `game` from the menu under the name "Ann", so every test begins on a
// fresh opening with Normal preset.
class ComputerMatch : public ::testing::Test {
 protected:
  Match m{1};
};

// Checks the whole state line: the opening board with no framed piece, only the player's pointer
// shown and the pause timer off, plus zero scores, both names and Normal as the only chosen
// strength.
TEST_F(ComputerMatch, OpensOnTheOpeningWithThePlayerToMove) {
  EXPECT_EQ(m.state(), std::string(kOpeningBoard) + " [] player");
  EXPECT_EQ(m.scores(), "0:0");
  EXPECT_EQ(m.text("Label4"), "Ann");
  EXPECT_EQ(m.text("Label6"), "Mr.Computer");
  EXPECT_EQ(m.ctl("levelNormal").value(), 1);
  EXPECT_EQ(m.ctl("levelEasy").value() + m.ctl("levelPerfect").value(), 0);
  EXPECT_EQ(m.markersShown(), "");
}

// After kProbe (4 to 5) the board must read "amm.ma.a.", and the computer frames the piece it will
// move before it moves it.
TEST_F(ComputerMatch, TheComputerAnswersWithItsFramedPieceAfterTheVisiblePause) {
  m.move(kProbe);
  EXPECT_EQ(m.board(), "amm.ma.a.");
  EXPECT_EQ(m.turn(), "computer");
  EXPECT_TRUE(m.ctl("Timer1").enabled());
  const std::string chosen = m.framed();
  // framed() gives "a<cell> " per framed piece, so exactly three characters means one framed
  // piece; for "a8 " the digit gives from = 8.
  ASSERT_EQ(chosen.size(), 3u) << "one framed piece, the computer's: " << chosen;
  EXPECT_EQ(chosen[0], 'a');
  const int from = chosen[1] - '0';

  // One millisecond short of kPause the choice is still only shown; the next millisecond completes
  // the pause and the move lands.
  m.d.advance(kPause - 1);
  EXPECT_EQ(m.state(), "amm.ma.a. [" + chosen + "] computer pausing")
      << "the choice stays shown through the pause";

  m.d.advance(1);
  const std::string after = m.board();
  EXPECT_EQ(after[from - 1], '.') << after;
  int arrived = 0;
  // The arriving cell is looked for among the neighbours of `from`; the whole-state comparison
  // below then confirms that exactly that one piece moved and nothing else changed.
  for (int n : rules::neighbours(from)) {
    if (after[n - 1] == 'a') arrived = n;
  }
  ASSERT_NE(arrived, 0) << "the piece steps along a line: " << after;
  std::string expected = "amm.ma.a.";
  expected[from - 1] = '.';
  expected[arrived - 1] = 'a';
  EXPECT_EQ(m.state(), expected + " [] player");
  EXPECT_EQ(m.scores(), "0:0");

  // Five more pauses with no further change show the timer is not re-armed after the computer's
  // move.
  m.d.advance(5 * kPause);
  EXPECT_EQ(m.state(), expected + " [] player") << "the pause is one-shot";
}

TEST_F(ComputerMatch, ClicksAndHoversDuringThePauseChangeNothing) {
  m.move(kProbe);
  m.pointAtBoard();
  m.d.advance(kPause / 2);
  const std::string during = m.state();
  for (int n = 1; n <= rules::kCells; ++n) {
    // `during` begins with the nine board cells, so index n - 1 tells what holds cell n while the
    // pause runs.
    const char held = during[n - 1];
    if (held == '.') {
      m.pointAt(n);
      m.clickCell(n);
      m.d.rt().click(kGame, cellControl('g', n));  // a hidden marker, reached directly
    } else {
      // A piece, whether the player's or the computer's, is clicked through the driver, which is
      // expected to hand the click on and return the control's name.
      EXPECT_EQ(m.d.click(kGame, cellControl(held, n)), cellControl(held, n));
    }
  }
  EXPECT_EQ(m.state(), during);
  EXPECT_EQ(m.markersShown(), "") << "the computer's framed piece shows no marker";

  // Advancing kPause / 2 and then kPause - kPause / 2 sums to exactly kPause even when it is odd,
  // e.g. 50 + 51 = 101.
  m.d.advance(kPause - kPause / 2);
  EXPECT_EQ(m.turn(), "player");
  EXPECT_EQ(m.framed(), "") << "a piece clicked during the pause was not selected";
}

// Only a real move of the player hands the turn over.
struct PlayerClick {
  const char* what;
  // When more than one piece is selected, only the last selection moves (see
  // TheLastSelectionMoves).
  std::vector<int> selections;  // pieces clicked, in order
  int cell;                     // the cell clicked afterwards
  std::string_view board;       // the board after the click
  const char* turn;
};
// Lets gtest print a case by its `what` text in failure messages instead of its raw bytes.
void PrintTo(const PlayerClick& c, std::ostream* os) {
  *os << c.what;
}

// Inherits the ComputerMatch fixture, so each parameter starts from its own fresh opening.
class PlayersClick : public ComputerMatch, public ::testing::WithParamInterface<PlayerClick> {};

TEST_P(PlayersClick, MovesAndHandsOverOnlyWhenAPieceMoves) {
  const PlayerClick& c = GetParam();
  for (int n : c.selections) m.select(n);
  m.pointAt(c.cell);
  m.clickCell(c.cell);
  EXPECT_EQ(m.board(), c.board);
  EXPECT_EQ(m.turn(), c.turn);
  // The pause timer must run exactly when the turn went to the computer, so a refused click leaves
  // it off.
  EXPECT_EQ(m.ctl("Timer1").enabled(), std::string_view(c.turn) == "computer");
}

// From "ammm.a.a.": a click on 5 with nothing selected, 2 to the non-neighbour 7, 4 to 7 giving
// "amm..ama.", and 3 then 4 selected before clicking 5, where only 4 moves and the board becomes
// "amm.ma.a.". The test names come from `what`.
INSTANTIATE_TEST_SUITE_P(ComputerMatch, PlayersClick,
                         ::testing::Values(PlayerClick{"NoSelection", {}, 5, kOpeningBoard, "player"},
                                           PlayerClick{"NotANeighbour", {2}, 7, kOpeningBoard, "player"},
                                           PlayerClick{"EdgeToCorner", {4}, 7, "amm..ama.", "computer"},
                                           PlayerClick{
                                               "TheLastSelectionMoves", {3, 4}, 5, "amm.ma.a.", "computer"}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(ComputerMatch, ClicksOnTheComputersPiecesDoNothing) {
  m.select(4);
  // Clicks on the computer's pieces at 1, 6 and 8 must neither move nor replace the player's
  // selection of 4, so the state still shows "[m4 ]".
  for (int n : {1, 6, 8}) EXPECT_EQ(m.d.click(kGame, cellControl('a', n)), cellControl('a', n));
  EXPECT_EQ(m.state(), std::string(kOpeningBoard) + " [m4 ] player");
  m.pointAt(5);
  // Pointing at 5 showed its marker, so clickCell aims at "g5" and the surviving selection moves 4
  // to 5.
  EXPECT_EQ(m.clickCell(5), "g5") << "the player's selection survives";
  EXPECT_EQ(m.board(), "amm.ma.a.");
}

TEST_F(ComputerMatch, MarkersShowOnlyForThePlayersSelectedPieceAndHideOverTheBackground) {
  // With no selection, pointing at empty cells shows no marker at all.
  for (int n : {5, 7, 9}) m.pointAt(n);
  EXPECT_EQ(m.markersShown(), "") << "nothing selected";

  m.select(4);
  m.pointAt(9);
  EXPECT_EQ(m.markersShown(), "") << "9 is no neighbour of 4";
  m.pointAt(5);
  m.pointAt(7);
  m.pointAt(9);
  // Markers gather as neighbours of 4 are pointed at (5 and 7, not 9) and stay until the pointer
  // goes to the board's background, Label1.
  EXPECT_EQ(m.markersShown(), "g5 g7 ") << "leaving a point does not hide its marker";
  EXPECT_EQ(m.ctl("g5").backColour(), rules::kMarkerGreen);
  m.pointAtBoard();
  EXPECT_EQ(m.markersShown(), "");

  // During the pause the computer's piece is framed, yet pointing at every empty cell must reveal
  // no marker for it.
  m.move(kProbe);
  m.pointAtBoard();
  ASSERT_EQ(m.turn(), "computer");
  for (int n = 1; n <= rules::kCells; ++n) {
    if (m.board()[n - 1] == '.') m.pointAt(n);
  }
  EXPECT_EQ(m.markersShown(), "") << "the computer's framed piece is not the player's";
}

TEST_F(ComputerMatch, StartDuringThePauseSetsUpTheOpeningAndDropsTheComputersMove) {
  // A selection and a pointer on 7 before the probe leave things a Start must also clear.
  m.select(4);
  m.pointAt(7);
  m.move(kProbe);
  // Start is clicked one millisecond before the pause would end, so a timer that kept running
  // would fire almost at once.
  m.d.advance(kPause - 1);
  ASSERT_EQ(m.turn(), "computer");
  ASSERT_EQ(m.d.click(kGame, "start"), "start");
  EXPECT_EQ(m.state(), std::string(kOpeningBoard) + " [] player");
  EXPECT_EQ(m.markersShown(), "");
  m.d.advance(5 * kPause);
  EXPECT_EQ(m.state(), std::string(kOpeningBoard) + " [] player") << "no late move";

  // The next game runs as usual.
  m.move(kProbe);
  EXPECT_EQ(m.turn(), "computer");
  m.awaitComputer();
  EXPECT_EQ(m.turn(), "player");
}

// Closing `game` mid-pause must unload it and bring back the menu; five more pauses prove no
// pending tick reloads it.
TEST_F(ComputerMatch, ClosingDuringThePauseBringsANewMenuAndTheNextMatchStartsAfresh) {
  m.move(kProbe);
  m.d.advance(kPause / 2);
  m.d.close(kGame);
  EXPECT_FALSE(m.d.rt().isLoaded(kGame));
  EXPECT_TRUE(m.d.rt().isShown(ScreenId::Welcome));
  m.d.advance(5 * kPause);
  EXPECT_FALSE(m.d.rt().isLoaded(kGame)) << "a late tick would have loaded the screen again";
  EXPECT_TRUE(m.d.rt().acceptsInput(ScreenId::Welcome));
  // An empty name box instead of "Ann" shows the menu came up anew rather than the old one being
  // reshown.
  EXPECT_NE(m.d.ctl(ScreenId::Welcome, "Text1").text(), "Ann") << "a new menu";

  m.openFromMenu("Bo");
  EXPECT_EQ(m.state(), std::string(kOpeningBoard) + " [] player");
  EXPECT_EQ(m.text("Label4"), "Bo");
  m.d.advance(5 * kPause);
  EXPECT_EQ(m.state(), std::string(kOpeningBoard) + " [] player");
}

// Two of the player's pieces on a line and its third cell empty: clicking
// that cell without moving a piece into it is no win, however often.
TEST_F(ComputerMatch, ALineIsCountedOnlyWhenAMoveCompletesIt) {
  // Announcements are answered so that a wrongly counted win would show up in `announced` instead
  // of blocking the test.
  m.answerAnnouncements();
  m.move(kProbe);  // the player on 2, 3, 5
  m.awaitComputer();
  ASSERT_EQ(m.turn(), "player");
  const ai::Position p = m.position();
  int open = 0;
  // Finds an empty cell whose line has both other cells held in p.toMove, which position() fills
  // from the 'm' cells, i.e. the player; the `!open` check stops at the first such cell.
  for (int n = 1; n <= rules::kCells && !open; ++n) {
    if (m.board()[n - 1] != '.') continue;
    for (auto [first, second] : rules::linesThrough(n)) {
      if ((p.toMove & ai::cellBit(first)) && (p.toMove & ai::cellBit(second))) open = n;
    }
  }
  ASSERT_NE(open, 0) << m.board();
  const std::string before = m.state();

  // Three clicks on the open cell with nothing selected.
  for (int k = 0; k < 3; ++k) m.clickCell(open);
  // A selected piece that is no neighbour of the cell does not move either.
  for (int n = 1; n <= rules::kCells; ++n) {
    const auto& near = rules::neighbours(open);
    if (m.board()[n - 1] == 'm' && std::find(near.begin(), near.end(), n) == near.end()) {
      m.select(n);
      m.clickCell(open);
      break;
    }
  }
  EXPECT_EQ(m.scores(), "0:0");
  EXPECT_TRUE(m.announced.empty());
  EXPECT_FALSE(m.d.rt().isLoaded(kWinner));
  // before.substr(0, 9) is the board part of the saved state line.
  EXPECT_EQ(m.board(), before.substr(0, 9));
  EXPECT_EQ(m.turn(), "player");
}

// The first reply to the probe falls within what the chosen strength allows,
// and a weaker strength is seen to make a choice a stronger one never makes.
struct LevelCase {
  ai::Level level;
};
void PrintTo(LevelCase c, std::ostream* os) {
  *os << levelButton(c.level);
}

// One case per row of ai::kStrengths, in table order.
std::vector<LevelCase> everyStrength() {
  std::vector<LevelCase> cases;
  for (const ai::Strength& s : ai::kStrengths) cases.push_back({s.level});
  return cases;
}

class Strength : public ::testing::TestWithParam<LevelCase> {};

TEST_P(Strength, TheChosenStrengthPicksTheComputersMoves) {
  const ai::Level level = GetParam().level;
  // The position the computer faces after kProbe from the opening, against which every reply is
  // judged.
  const ai::Position reply = ai::play(ai::kOpening, kProbe);
  Match m(7);
  // Normal is already chosen when the screen opens, so only other strengths need a click.
  if (level != ai::Level::Normal) m.chooseLevel(level);
  bool belowNext = false;  // a move outside the next stronger strength's choices
  for (int game = 0; game < 16; ++game) {
    m.move(kProbe);
    const ai::Move made = m.awaitComputer();
    EXPECT_TRUE(mayChoose(level, reply, made)) << moveText(made);
    // For every strength but the last row, a reply that the strength one enum value higher could
    // never make marks this one as weaker.
    if (level != ai::kStrengths.back().level) {
      const auto stronger = static_cast<ai::Level>(static_cast<int>(level) + 1);
      belowNext = belowNext || !mayChoose(stronger, reply, made);
    }
    // "start" restarts so each of the 16 games meets the same reply position.
    ASSERT_EQ(m.d.click(kGame, "start"), "start");
  }
  // Here Hard sees everything that matters and plays as Perfect; where the
  // two differ is shown over every position in the strengths' own tests.
  if (level == ai::Level::Easy || level == ai::Level::Normal) {
    EXPECT_TRUE(belowNext) << "plays like a stronger level";
  }
}

INSTANTIATE_TEST_SUITE_P(ComputerMatch, Strength, ::testing::ValuesIn(everyStrength()),
                         [](const auto& info) { return std::string(levelButton(info.param.level)); });

// The computer chooses at once: a change during the pause leaves the shown
// choice as it is and applies from the next move.
TEST_F(ComputerMatch, AStrengthChangeAppliesFromTheComputersNextMove) {
  // Perfect's candidate replies to the probe position, fixed before any game.
  const ai::Position reply = ai::play(ai::kOpening, kProbe);
  const ai::MoveList perfect = ai::candidateMoves(ai::Level::Perfect, reply);
  m.chooseLevel(ai::Level::Perfect);
  bool easySeen = false;
  for (int round = 0; round < 12; ++round) {
    m.move(kProbe);
    // Easy is chosen during the pause, after the computer already chose with Perfect, so the shown
    // move must still be one of Perfect's.
    m.chooseLevel(ai::Level::Easy);
    const ai::Move chosenPerfect = m.awaitComputer();
    EXPECT_TRUE(contains(perfect, chosenPerfect)) << "round " << round << ": " << moveText(chosenPerfect);
    ASSERT_EQ(m.d.click(kGame, "start"), "start");

    m.move(kProbe);
    // Here the computer chose under Easy before Perfect came back; one reply outside Perfect's
    // list over the rounds proves Easy was in effect.
    m.chooseLevel(ai::Level::Perfect);
    easySeen = easySeen || !contains(perfect, m.awaitComputer());
    ASSERT_EQ(m.d.click(kGame, "start"), "start");
  }
  EXPECT_TRUE(easySeen) << "Easy never took effect";
}

TEST_F(ComputerMatch, APerfectPlayerBeatsEasyAndTheAnnouncementNamesThePlayer) {
  m.chooseLevel(ai::Level::Easy);
  m.answerAnnouncements();
  // bestMove always picks by the solved game, so within 100 player moves it must beat Easy.
  ASSERT_EQ(m.playUntilWin(bestMove, 100), Winner::Player) << m.state();
  EXPECT_EQ(m.announced, std::vector<std::string>{"Ann"});
  EXPECT_EQ(m.scores(), "1:0");
  EXPECT_FALSE(m.d.rt().isLoaded(kWinner));
  EXPECT_EQ(m.state(), std::string(kOpeningBoard) + " [] player") << "the next game";
  EXPECT_EQ(m.markersShown(), "");

  // And the next game is played as the first.
  m.move(kProbe);
  EXPECT_EQ(m.turn(), "computer");
  m.awaitComputer();
  EXPECT_EQ(m.turn(), "player");
}

// Random legal moves, each after a stray click on any cell of the board.
ai::Move randomMove(ai::SplitMix64& rng, Match& m, ai::Position p) {
  const int stray = 1 + static_cast<int>(rng.below(rules::kCells));
  const char held = m.board()[stray - 1];
  if (held == '.') {
    m.clickCell(stray);
  } else {
    m.d.click(kGame, cellControl(held, stray));
  }
  const ai::MoveList moves = ai::legalMoves(p);
  return moves.moves[rng.below(static_cast<std::uint64_t>(moves.size))];
}

TEST(ComputerMatchPerfect, NeverLosesToARandomClicker) {
  for (std::uint64_t seed : {1, 2, 3, 4, 5}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Match m(seed);
    m.chooseLevel(ai::Level::Perfect);
    m.answerAnnouncements();
    // Each seed gets its own move stream, e.g. seed 2 gives 2017.
    ai::SplitMix64 rng(seed * 1000 + 17);
    int computerWins = 0;
    for (int game = 0; game < 3; ++game) {
      const Winner w = m.playUntilWin([&](ai::Position p) { return randomMove(rng, m, p); }, 40);
      // Perfect must never lose; playUntilWin returns None after 40 player moves with no winner.
      ASSERT_NE(w, Winner::Player);
      if (w == Winner::Computer) {
        ++computerWins;
        EXPECT_EQ(m.state(), std::string(kOpeningBoard) + " [] player") << "the next game";
      }
    }
    // Only the computer scores, and every announcement names it; each seed needs at least one
    // computer win.
    EXPECT_EQ(m.scores(), "0:" + std::to_string(computerWins));
    EXPECT_EQ(m.announced, std::vector<std::string>(computerWins, "Mr.Computer"));
    EXPECT_GT(computerWins, 0);
  }
}

// While the announcement is up nothing reaches the board: not the pieces,
// not the cells, not "Start a game !", not the strength, not the close box.
TEST_F(ComputerMatch, TheAnnouncementIsModalAndTheBoardWaitsForOk) {
  m.chooseLevel(ai::Level::Easy);
  // With a `whileUp` handler the default board clear and "OK" are skipped, so this handler must
  // press "OK" itself at the end.
  m.answerAnnouncements([&](Driver& d) {
    EXPECT_TRUE(d.rt().isModal(kWinner));
    EXPECT_EQ(m.scores(), "1:0") << "counted before the announcement";
    d.advance(kBoardClearMs);
    const std::string cleared = m.state();
    EXPECT_EQ(cleared, std::string(kOpeningBoard) + " [] player");
    for (const char* name : {"m4", "g5", "z5", "a8", "start", "levelPerfect"}) {
      // While the announcement is modal the driver refuses clicks on `game` with nullopt; the
      // direct runtime click after it must change nothing either.
      EXPECT_EQ(d.click(kGame, name), std::nullopt) << name;
      d.rt().click(kGame, name);
    }
    d.rt().mouseMove(kGame, "z5");
    // The close box too is refused: `game` stays shown.
    d.close(kGame);
    EXPECT_TRUE(d.rt().isShown(kGame));
    EXPECT_EQ(m.state(), cleared);
    EXPECT_EQ(m.markersShown(), "");
    EXPECT_EQ(m.ctl("levelEasy").value(), 1);
    // Ten pauses pass with nothing moving while "OK" waits.
    d.advance(10 * kPause);
    EXPECT_EQ(m.state(), cleared);
    EXPECT_EQ(d.click(kWinner, "Command1"), "Command1");
  });
  ASSERT_EQ(m.playUntilWin(bestMove, 100), Winner::Player);
  EXPECT_EQ(m.announced, std::vector<std::string>{"Ann"});
  // After "OK" the board takes clicks again.
  m.select(4);
  EXPECT_EQ(m.framed(), "m4 ");
}

TEST_F(ComputerMatch, ScoresAddUpOverGamesSurviveStartAndEndWithTheScreen) {
  // A fixed seed makes the random player, and so the Perfect computer's win, repeat on every run.
  ai::SplitMix64 rng(99);
  const auto randomPlayer = [&](ai::Position p) { return randomMove(rng, m, p); };
  m.answerAnnouncements();
  m.chooseLevel(ai::Level::Easy);
  ASSERT_EQ(m.playUntilWin(bestMove, 100), Winner::Player);
  EXPECT_EQ(m.scores(), "1:0");
  // A Start between games keeps the scores.
  ASSERT_EQ(m.d.click(kGame, "start"), "start");
  EXPECT_EQ(m.scores(), "1:0");

  m.chooseLevel(ai::Level::Perfect);
  ASSERT_EQ(m.playUntilWin(randomPlayer, 100), Winner::Computer);
  EXPECT_EQ(m.scores(), "1:1");
  m.chooseLevel(ai::Level::Easy);
  ASSERT_EQ(m.playUntilWin(bestMove, 100), Winner::Player);
  EXPECT_EQ(m.scores(), "2:1");
  EXPECT_EQ(m.announced, (std::vector<std::string>{"Ann", "Mr.Computer", "Ann"}));

  // Closing and reopening gives a new screen: scores back to 0:0 and the strength back to Normal.
  m.d.close(kGame);
  ASSERT_TRUE(m.d.rt().isShown(ScreenId::Welcome));
  m.openFromMenu("Ann");
  EXPECT_EQ(m.scores(), "0:0");
  EXPECT_EQ(m.ctl("levelNormal").value(), 1);
  EXPECT_EQ(m.state(), std::string(kOpeningBoard) + " [] player");
}

// Play's hidden two-player screen, as a whole-state line.
std::string twoPlayerState(Driver& d) {
  std::string out;
  for (int n = 1; n <= rules::kCells; ++n) {
    out += d.ctl(ScreenId::game1, cellControl('m', n)).visible()   ? 'm'
           : d.ctl(ScreenId::game1, cellControl('a', n)).visible() ? 'a'
                                                                   : '.';
  }
  for (const char* arrow : {"i1", "i2"})
    out += std::string(" ") + arrow + "=" + (d.ctl(ScreenId::game1, arrow).visible() ? "1" : "0");
  for (const char* box : {"p1", "full"})
    out += std::string(" ") + box + "=" + std::to_string(d.ctl(ScreenId::game1, box).value());
  for (const char* counter : {"Label4", "Label6"})
    out += std::string(" ") + counter + "=" + d.ctl(ScreenId::game1, counter).text();
  return out;
}

// The announcement's board clear belongs to the match that won: wins here
// leave the two-player screen as Play left it, player one to start there.
TEST_F(ComputerMatch, WinsHereLeaveTheHiddenTwoPlayerScreenAlone) {
  ASSERT_TRUE(m.d.rt().isLoaded(ScreenId::game1));
  ASSERT_FALSE(m.d.rt().isShown(ScreenId::game1));
  // One millisecond lets game1 run its start-up step before the baseline is read.
  m.d.advance(1);  // its start-up step
  const std::string untouched = twoPlayerState(m.d);
  EXPECT_EQ(untouched, "......... i1=1 i2=0 p1=1 full=0 Label4=0 Label6=0");

  ai::SplitMix64 rng(5);
  m.answerAnnouncements();
  m.chooseLevel(ai::Level::Easy);
  ASSERT_EQ(m.playUntilWin(bestMove, 100), Winner::Player);
  m.chooseLevel(ai::Level::Perfect);
  ASSERT_EQ(m.playUntilWin([&](ai::Position p) { return randomMove(rng, m, p); }, 100), Winner::Computer);
  // A second of extra time lets any delayed board clear run before game1 is compared again.
  m.d.advance(1000);
  EXPECT_EQ(twoPlayerState(m.d), untouched);

  m.d.close(kGame);
  m.d.type(ScreenId::Welcome, "Text1", "Ann");
  // Opening the two-player game brings up the `player` screen modally, which is answered with its
  // Command1.
  m.d.whenModal([](Driver& d, ScreenId id) {
    ASSERT_EQ(id, ScreenId::player);
    d.click(ScreenId::player, "Command1");
  });
  ASSERT_EQ(m.d.click(ScreenId::Welcome, "vs2"), "vs2");
  ASSERT_EQ(m.d.click(ScreenId::Welcome, "Command1"), "Command1");
  ASSERT_TRUE(m.d.rt().isShown(ScreenId::game1));
  m.d.advance(1);
  EXPECT_EQ(twoPlayerState(m.d), untouched) << "player one places first";
}

// "OK" pressed before the announcement's board clear: the next game is set up all the same.
struct EarlyOk {
  const char* what;
  ai::Level level;
  bool playerPlaysBest;
  Winner winner;
  const char* scores;
};
void PrintTo(const EarlyOk& c, std::ostream* os) {
  *os << c.what;
}

class OkAtOnce : public ComputerMatch, public ::testing::WithParamInterface<EarlyOk> {};

TEST_P(OkAtOnce, StillLeadsToTheNextGameWithThePlayerToMove) {
  const EarlyOk& c = GetParam();
  ai::SplitMix64 rng(3);
  m.chooseLevel(c.level);
  // "OK" is pressed at once, without advancing kBoardClearMs, so the next game must not depend on
  // the clear's delay.
  m.answerAnnouncements([](Driver& d) { d.click(kWinner, "Command1"); });
  const auto player = [&](ai::Position p) { return c.playerPlaysBest ? bestMove(p) : randomMove(rng, m, p); };
  ASSERT_EQ(m.playUntilWin(player, 100), c.winner);
  EXPECT_FALSE(m.d.rt().isLoaded(kWinner));
  EXPECT_EQ(m.scores(), c.scores);
  EXPECT_EQ(m.state(), std::string(kOpeningBoard) + " [] player");
  // Five pauses later nothing has changed, so no late clear or late move arrives.
  m.d.advance(5 * kPause);
  EXPECT_EQ(m.state(), std::string(kOpeningBoard) + " [] player");
  EXPECT_EQ(m.scores(), c.scores);
}

INSTANTIATE_TEST_SUITE_P(
    ComputerMatch, OkAtOnce,
    ::testing::Values(EarlyOk{"PlayersWin", ai::Level::Easy, true, Winner::Player, "1:0"},
                      EarlyOk{"ComputersWin", ai::Level::Perfect, false, Winner::Computer, "0:1"}),
    [](const auto& info) { return std::string(info.param.what); });

// Strict comparisons: rectangles that only touch on an edge do not overlap, e.g. left 0 and width
// 10 against left 10 gives 10 < 10, false.
bool overlaps(const ui::Rect& r, const ui::Rect& o) {
  return r.left < o.left + o.width && o.left < r.left + r.width && r.top < o.top + o.height &&
         o.top < r.top + r.height;
}

// The strength group, hint and undo each sit on a spot of their own, inside
// the window, and take the keyboard's focus; the strengths share their group.
TEST_F(ComputerMatch, TheNewControlsCoverNoOtherControlAndAreInTheTabOrder) {
  const ui::Screen& screen = *m.d.rt().find(kGame);
  const ui::ScreenLayout& layout = ui::layoutOf(kGame);
  const auto inTabOrder = [&](std::string_view name) {
    return std::find(layout.tabOrder.begin(), layout.tabOrder.end(), name) != layout.tabOrder.end();
  };
  for (std::string_view name : {"levels", "hint", "undo"}) {
    SCOPED_TRACE(std::string(name));
    EXPECT_TRUE(m.shows(name));
    const ui::Rect r = ui::absoluteRect(screen, screen.control(name).definition());
    EXPECT_GE(r.left, 0);
    EXPECT_LE(r.left + r.width, layout.window.clientWidth);
    EXPECT_LE(r.top + r.height, layout.window.clientHeight);
    for (const ui::ControlSpec& other : layout.controls) {
      // Skipped: the control itself, the controls placed inside it, Image1, timers and hidden
      // controls.
      if (other.name == name || other.container == name || other.name == "Image1" ||
          other.kind == ui::ControlKind::Timer || !other.visible) {
        continue;
      }
      EXPECT_FALSE(overlaps(r, ui::absoluteRect(screen, other))) << "over " << other.name;
    }
  }
  EXPECT_TRUE(inTabOrder("hint"));
  EXPECT_TRUE(inTabOrder("undo"));
  const ui::Rect group = ui::absoluteRect(screen, screen.control("levels").definition());
  for (const ai::Strength& row : ai::kStrengths) {
    const std::string button = levelButton(row.level);
    SCOPED_TRACE(button);
    EXPECT_TRUE(m.shows(button));
    EXPECT_EQ(screen.control(button).definition().container, "levels");
    EXPECT_TRUE(inTabOrder(button));
    const ui::Rect r = ui::absoluteRect(screen, screen.control(button).definition());
    // Each strength button must lie wholly inside the "levels" group's rectangle.
    EXPECT_TRUE(r.left >= group.left && r.top >= group.top && r.left + r.width <= group.left + group.width &&
                r.top + r.height <= group.top + group.height);
    // And no two strength buttons may overlap one another.
    for (const ai::Strength& next : ai::kStrengths) {
      if (next.level == row.level) continue;
      EXPECT_FALSE(
          overlaps(r, ui::absoluteRect(screen, screen.control(levelButton(next.level)).definition())));
    }
  }
}

}  // namespace
}  // namespace zorvane
