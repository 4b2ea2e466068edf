/*
 * Turns the change a match-screen event makes into one spoken sentence. A MatchNarrator records
 * the cells each side holds when it is constructed; its calls compare that record with the board
 * now, read the visible turn arrow and the score boxes, and hand the sentence to the runtime's
 * announce. Once any sentence has been told, step says nothing more. The computer screen, id game,
 * calls side one "You".
 */
#include "screens/match_narration.h"

#include <bit>

#include "screens/match_words.h"
#include "ui/layouts/game1_controls.h"
#include "ui/layouts/game_controls.h"
#include "ui/screen.h"

namespace zorvane::screens {

using rules::Side;
using ui::Screen;
using ui::ScreenId;
namespace twoPlayer = ui::twoPlayer;
namespace vsComputer = ui::computerMatch;

namespace {

bool againstComputer(const Screen& s) {
  return s.id() == ScreenId::game;
}

std::string textOf(const Screen& s, std::string_view control) {
  return s.control(control).text();
}

// A side's own name: the player's from the menu, the second player's from
// the entry, the computer's from its label.
std::string nameOf(const Screen& s, Side side) {
  std::string name =
      textOf(s, againstComputer(s) ? (side == Side::One ? vsComputer::playerName : vsComputer::computerName)
                                   : (side == Side::One ? twoPlayer::sideOneName : twoPlayer::sideTwoName));
  // An empty name box falls back to the "You" sentence for the player against the computer and to
  // "Player 2" in every other case.
  if (name.empty()) name = againstComputer(s) && side == Side::One ? say(Words::You) : "Player 2";
  return name;
}

// The side as the subject of a sentence: against the computer the player is "You".
std::string subject(const Screen& s, Side side) {
  return againstComputer(s) && side == Side::One ? say(Words::You) : nameOf(s, side);
}

std::string owner(const Screen& s, Side side) {
  return againstComputer(s) && side == Side::One ? say(Words::Your) : possessive(nameOf(s, side));
}

// The side whose arrow shows, if one does.
std::optional<Side> onTurn(const Screen& s) {
  const bool computer = againstComputer(s);
  // Side one's arrow is looked at first, so if both arrows show the answer is side one.
  if (s.control(computer ? vsComputer::playerTurnArrow : twoPlayer::sideOneTurnArrow).visible())
    return Side::One;
  if (s.control(computer ? vsComputer::computerTurnArrow : twoPlayer::sideTwoTurnArrow).visible())
    return Side::Two;
  return std::nullopt;
}

// Both scores, the given side's first.
std::string scores(const Screen& s, Side first) {
  // Both match screens keep the scores in boxes of the same names.
  static_assert(vsComputer::playerScore == twoPlayer::sideOneScore &&
                vsComputer::computerScore == twoPlayer::sideTwoScore);
  const auto score = [&](Side side) {
    return textOf(s, side == Side::One ? twoPlayer::sideOneScore : twoPlayer::sideTwoScore);
  };
  const Side second = rules::other(first);
  return say(Words::Scores, {nameOf(s, first), score(first), nameOf(s, second), score(second)});
}

void append(std::string& sentence, const std::string& more) {
  if (more.empty()) return;
  if (!sentence.empty()) sentence += ' ';
  sentence += more;
}

}  // namespace

Holdings holdingsOf(const rules::Board& board) {
  Holdings h;
  for (int n = 1; n <= rules::kCells; ++n) {
    // Bit n stands for cell n and bit 0 stays clear, which lets a Step use 0 as "from nowhere" for
    // a placement.
    if (board.holds(Side::One, n)) h.one |= 1u << n;
    if (board.holds(Side::Two, n)) h.two |= 1u << n;
  }
  return h;
}

std::optional<Step> stepBetween(Holdings before, Holdings after, Side side) {
  const unsigned was = side == Side::One ? before.one : before.two;
  const unsigned is = side == Side::One ? after.one : after.two;
  const unsigned left = was & ~is, arrived = is & ~was;
  // Exactly one new cell and at most one vacated cell make a step. Example: before one = 0b0110
  // (cells 1, 2), after one = 0b1010 (cells 1, 3): left = 0b0100, arrived = 0b1000, giving Step{2,
  // 3}. With nothing vacated it is a placement, from 0; two arrivals or two departures give none.
  if (std::popcount(arrived) != 1 || std::popcount(left) > 1) return std::nullopt;
  return Step{left ? std::countr_zero(left) : 0, std::countr_zero(arrived)};
}

MatchNarrator::MatchNarrator(ui::Runtime& rt, ScreenId screen)
    : rt_(rt), screen_(screen), before_(holdingsOf(rules::Board(rt, screen))) {}

std::string MatchNarrator::stepWords() const {
  const Screen& s = rt_.screen(screen_);
  const Holdings after = holdingsOf(rules::Board(rt_, screen_));
  // Side one is tried first and the first side with a step is the one told, so one event narrates
  // one step.
  for (const Side side : {Side::One, Side::Two}) {
    const auto step = stepBetween(before_, after, side);
    if (!step) continue;
    if (step->from == 0) return say(Words::Placed, {subject(s, side), std::to_string(step->to)});
    return say(Words::Moved, {subject(s, side), std::to_string(step->from), std::to_string(step->to)});
  }
  return {};
}

std::string MatchNarrator::turnWords() const {
  const Screen& s = rt_.screen(screen_);
  const auto side = onTurn(s);
  // Nothing is said when no arrow shows, or when the computer's own arrow shows on its screen.
  if (!side || (againstComputer(s) && *side == Side::Two)) return {};
  return say(Words::Turn, {owner(s, *side)});
}

void MatchNarrator::tell(const std::string& sentence) {
  told_ = true;
  // told_ is set even for an empty sentence, so a later step call stays silent.
  if (!sentence.empty()) rt_.announce(screen_, sentence);
}

void MatchNarrator::step() {
  if (told_) return;
  std::string sentence = stepWords();
  if (sentence.empty()) return;  // nothing moved: a selection, a click that missed
  const Screen& s = rt_.screen(screen_);
  // The turn came back to the side that just moved: the other is boxed in.
  const Holdings after = holdingsOf(rules::Board(rt_, screen_));
  for (const Side side : {Side::One, Side::Two}) {
    // A side that stepped yet still has its own arrow showing got the turn back, so the other side
    // is said to be unable to move.
    if (stepBetween(before_, after, side) && onTurn(s) == side)
      append(sentence, say(Words::CannotMove, {subject(s, rules::other(side))}));
  }
  append(sentence, turnWords());
  tell(sentence);
}

void MatchNarrator::win(Side side) {
  const Screen& s = rt_.screen(screen_);
  std::string sentence = stepWords();
  append(sentence,
         againstComputer(s) && side == Side::One ? say(Words::YouWin) : say(Words::Wins, {nameOf(s, side)}));
  append(sentence, scores(s, side));
  tell(sentence);
}

void MatchNarrator::draw() {
  std::string sentence = stepWords();
  append(sentence, say(Words::Draw));
  tell(sentence);
}

void MatchNarrator::hint(int from, int to) {
  tell(say(Words::Hint, {std::to_string(from), std::to_string(to)}));
}

void MatchNarrator::takenBack() {
  std::string sentence = say(Words::TakenBack);
  append(sentence, turnWords());
  tell(sentence);
}

void MatchNarrator::newGame() {
  std::string sentence = say(Words::NewGame);
  append(sentence, turnWords());
  tell(sentence);
}

std::string matchStatus(const Screen& s) {
  std::string status;
  const auto side = onTurn(s);
  if (side) status = say(Words::Turn, {owner(s, *side)});
  append(status, scores(s, Side::One));
  return status;
}

}  // namespace zorvane::screens
