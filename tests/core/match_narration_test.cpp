// What screen readers are told on the match screens: one sentence per event
// that changes a game, in the players' own names, and the status line.
#include "screens/match_narration.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "computer_match_fixture.h"
#include "screens/match_words.h"

namespace zorvane {
namespace {

using testing_match::bestMove;
using testing_match::kGame;
using testing_match::Match;
using ui::Driver;
using ui::ScreenId;

// Formats a move as its two cell numbers in the narration's own wording, so a move from 4 to 5
// gives "4 to 5".
std::string cellPair(ai::Move m) {
  return std::to_string(m.from) + " to " + std::to_string(m.to);
}

// The sentences told about one screen since the last call.
class Told {
 public:
  // Nothing is read yet, so the first since() call also returns sentences told on this screen
  // before the Told was built.
  Told(Driver& d, ScreenId screen) : d_(d), screen_(screen) {}
  // Walks the platform's announced list from where the last call stopped and keeps only this
  // screen's sentences. It moves past other screens' entries too, so each sentence is returned at
  // most once.
  std::vector<std::string> since() {
    std::vector<std::string> out;
    const auto& all = d_.platform().announced();
    for (; read_ < all.size(); ++read_) {
      if (all[read_].first == screen_) out.push_back(all[read_].second);
    }
    return out;
  }

 private:
  Driver& d_;
  ScreenId screen_;
  // An index into the whole announced list, shared by all screens, not a count of this screen's
  // sentences.
  std::size_t read_ = 0;
};

using Sentences = std::vector<std::string>;

// Blanks are filled in order. A blank with no value is left empty, as in "placed on .", and values
// beyond the blanks are dropped.
TEST(MatchWords, BlanksAreFilledInOrderAndMissingOnesStayEmpty) {
  EXPECT_EQ(screens::say(screens::Words::Moved, {"Alice", "2", "5"}), "Alice moved from 2 to 5.");
  EXPECT_EQ(screens::say(screens::Words::Scores, {"Bob", "3", "Alice", "2"}), "Bob 3, Alice 2.");
  EXPECT_EQ(screens::say(screens::Words::Placed, {"Bob"}), "Bob placed on .");
  EXPECT_EQ(screens::say(screens::Words::TakenBack, {"ignored"}), "Move taken back.");
}

TEST(MatchNarration, AgainstTheComputerEveryMoveHintAndUndoIsToldAndTheStatusFollows) {
  Match m(7, "Ann");
  Told told(m.d, kGame);
  // Read from the game screen on each call, so it always reflects the latest turn and scores.
  const auto status = [&] { return screens::matchStatus(m.d.rt().screen(kGame)); };
  EXPECT_EQ(status(), "Your turn. Ann 0, Mr.Computer 0.");

  // Selecting a piece and pointing at a cell both leave the game as it was, so nothing may be told
  // until the click.
  m.select(4);
  m.pointAt(5);
  EXPECT_EQ(told.since(), Sentences{}) << "a selection or a pointer changes no game";
  ASSERT_EQ(m.clickCell(5), "g5");
  EXPECT_EQ(told.since(), Sentences{"You moved from 4 to 5."});
  EXPECT_EQ(status(), "Mr.Computer's turn. Ann 0, Mr.Computer 0.");
  // The computer's reply is chosen at run time, so the expected sentence is built from the move it
  // returns.
  const ai::Move reply = m.awaitComputer();
  EXPECT_EQ(told.since(), Sentences{"Mr.Computer moved from " + cellPair(reply) + ". Your turn."});
  EXPECT_EQ(status(), "Your turn. Ann 0, Mr.Computer 0.");

  m.d.click(kGame, "hint");
  // The hint's cells are taken from the second character of what the screen frames and marks. The
  // sentence is thus checked against what is shown, not against a fixed move.
  const std::string framed = m.framed(), marker = m.markersShown();
  ASSERT_EQ(framed.size(), 3u);
  EXPECT_EQ(told.since(),
            Sentences{"Hint: move from " + framed.substr(1, 1) + " to " + marker.substr(1, 1) + "."});

  m.d.click(kGame, "undo");
  EXPECT_EQ(told.since(), Sentences{"Move taken back. Your turn."});
  // One undo after the player's move and the computer's reply brings back the opening board, so
  // both plies were taken back.
  EXPECT_EQ(m.board(), std::string(testing_match::kOpeningBoard));

  m.d.click(kGame, "start");
  EXPECT_EQ(told.since(), Sentences{"New game. Your turn."});
}

TEST(MatchNarration, AWinTellsTheMoveTheWinnerAndBothScoresBeforeItsAnnouncement) {
  Match m(3, "Ann");
  m.chooseLevel(ai::Level::Easy);
  Told told(m.d, kGame);
  std::vector<std::string> toldBeforeAnnouncement;
  // The answer runs while the winner screen is shown, so it captures only what was told before the
  // announcement. It then waits out the board clearing and closes the screen.
  m.answerAnnouncements([&](Driver& d) {
    toldBeforeAnnouncement = told.since();
    d.advance(testing_match::kBoardClearMs);
    d.click(ScreenId::winner, "Command1");
  });
  // Either side may win within 200 plies; the checks below branch on which side did.
  const auto winner = m.playUntilWin(bestMove, 200);
  ASSERT_NE(winner, testing_match::Winner::None);
  ASSERT_FALSE(toldBeforeAnnouncement.empty());
  const std::string& last = toldBeforeAnnouncement.back();
  if (winner == testing_match::Winner::Player) {
    EXPECT_TRUE(last.starts_with("You moved from ")) << last;
    EXPECT_TRUE(last.ends_with(". You win. Ann 1, Mr.Computer 0.")) << last;
  } else {
    EXPECT_TRUE(last.ends_with(". Mr.Computer wins. Mr.Computer 1, Ann 0.")) << last;
  }
  EXPECT_EQ(told.since(), Sentences{"New game. Your turn."});
}

TEST(MatchNarration, ADrawByRepetitionIsToldWithTheMoveThatMadeIt) {
  Match m(11, "Ann");
  m.chooseLevel(ai::Level::Perfect);
  Told told(m.d, kGame);
  Sentences atTheEnd;
  m.answerAnnouncements([&](Driver& d) {
    atTheEnd = told.since();
    d.advance(testing_match::kBoardClearMs);
    d.click(ScreenId::winner, "Command1");
  });
  // The player's best move and the computer's reply alternate. The loop stops as soon as the modal
  // answer has captured the closing sentences, or after 400 plies.
  for (int ply = 0; ply < 400 && atTheEnd.empty(); ++ply) {
    if (ply % 2 == 0) {
      m.move(bestMove(m.position()));
    } else {
      m.awaitComputer();
    }
  }
  ASSERT_FALSE(atTheEnd.empty());
  EXPECT_TRUE(atTheEnd.back().ends_with(". Draw: the same position came up three times.")) << atTheEnd.back();
  EXPECT_TRUE(atTheEnd.back().find(" moved from ") != std::string::npos) << atTheEnd.back();
}

// Two players by their own names: placements, moves, a win and the next game.
TEST(MatchNarration, TwoPlayersHearEachPlacementMoveAndWinInTheirOwnNames) {
  // Ann is typed on the welcome screen. The modal player screen that opens for the two-player mode
  // is answered with Bob as the second name.
  Driver d(app::gameBehaviours(1));
  d.start();
  d.advance(4000);
  d.type(ScreenId::Welcome, "Text1", "Alice");
  d.whenModal([](Driver& dr, ScreenId) {
    dr.type(ScreenId::player, "p2", "Bob");
    dr.click(ScreenId::player, "Command1");
  });
  d.click(ScreenId::Welcome, "vs2");
  d.click(ScreenId::Welcome, "Command1");
  ASSERT_TRUE(d.rt().isShown(ScreenId::game1));
  Told told(d, ScreenId::game1);
  const auto click = [&](const std::string& control) {
    // Only board cells ("g" and "z") are pointed at first, through the matching "z" control, as a
    // person points before clicking. For example, "g5" hovers "z5"; piece clicks such as "m9" are
    // not hovered.
    if (control[0] == 'g' || control[0] == 'z') d.hover(ScreenId::game1, "z" + control.substr(1));
    ASSERT_EQ(d.click(ScreenId::game1, control), control);
  };
  const auto status = [&] { return screens::matchStatus(d.rt().screen(ScreenId::game1)); };
  EXPECT_EQ(status(), "Alice's turn. Alice 0, Bob 0.");

  click("g1");
  EXPECT_EQ(told.since(), Sentences{"Alice placed on 1. Bob's turn."});
  for (const char* cell : {"g2", "g4", "g3", "g9", "g6"}) click(cell);
  EXPECT_EQ(told.since(), (Sentences{"Bob placed on 2. Alice's turn.", "Alice placed on 4. Bob's turn.",
                                     "Bob placed on 3. Alice's turn.", "Alice placed on 9. Bob's turn.",
                                     "Bob placed on 6. Alice's turn."}));
  // Each move selects the mover's own piece ("m" for Alice, "a" for Bob) and then clicks the free
  // cell.
  click("m9");
  click("g8");
  click("a6");
  click("g5");
  EXPECT_EQ(told.since(),
            (Sentences{"Alice moved from 9 to 8. Bob's turn.", "Bob moved from 6 to 5. Alice's turn."}));
  EXPECT_EQ(status(), "Alice's turn. Alice 0, Bob 0.");

  Sentences toldBeforeAnnouncement;
  d.whenModal([&](Driver& dr, ScreenId) {
    toldBeforeAnnouncement = told.since();
    // Only long enough for the winner screen to close; the test does not wait out the board
    // clearing here.
    dr.advance(20);
    dr.click(ScreenId::winner, "Command1");
  });
  click("m8");
  click("g7");  // 1, 4, 7
  EXPECT_EQ(toldBeforeAnnouncement, Sentences{"Alice moved from 8 to 7. Alice wins. Alice 1, Bob 0."});
  EXPECT_EQ(told.since(), Sentences{"New game. Alice's turn."}) << "the winner places first";
  EXPECT_EQ(status(), "Alice's turn. Alice 1, Bob 0.");
}

}  // namespace
}  // namespace zorvane
