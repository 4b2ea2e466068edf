// What must hold between any two events of the game, read from the loaded
// screens without ever loading one, and the wins counted as the winner
// screen announces them. Shared by the random-play runs on the headless
// driver and on the Qt adapter.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "screens/faults.h"
#include "screens/match_consistency.h"
#include "screens/rank_ladder.h"
#include "ui/caption_number.h"
#include "ui/cell_controls.h"
#include "ui/layouts/board_controls.h"
#include "ui/layouts/game1_controls.h"
#include "ui/layouts/game_controls.h"
#include "ui/layouts/player_controls.h"
#include "ui/layouts/welcome_controls.h"
#include "ui/layouts/winner_controls.h"
#include "ui/runtime.h"

namespace zorvane::stress {

enum class Strictness {
  // Every invariant of the screens and of the turn engine.
  Everything,
  // Only what survives hand edits in game1's control panel: no crash, never
  // two pieces on a cell, the program alive until End, scores equal to wins.
  Survival,
};

// While one lives, the faults that the game's own checks report (in
// checking builds, after every event) are kept for the next GameWatch::check
// instead of stopping the run.
class FaultCatcher {
 public:
  FaultCatcher()
      : previous_(
            screens::setFaultHandler([](std::string_view what) { caught() += std::string(what) + "; "; })) {}
  ~FaultCatcher() { screens::setFaultHandler(std::move(previous_)); }
  FaultCatcher(const FaultCatcher&) = delete;
  FaultCatcher& operator=(const FaultCatcher&) = delete;

  static std::string take() { return std::exchange(caught(), std::string()); }

 private:
  static std::string& caught() {
    static std::string faults;
    return faults;
  }
  screens::FaultHandler previous_;
};

class GameWatch {
 public:
  explicit GameWatch(Strictness strictness) : strictness_(strictness) {}

  // The winner screen has just been shown modally: one more win for the
  // match on screen, by the side whose name line it shows.
  void winAnnounced(const ui::Runtime& rt) {
    const bool twoPlayer = rt.isShown(ui::ScreenId::game1);
    if (twoPlayer == rt.isShown(ui::ScreenId::game)) {
      pending_ += "a win was announced without exactly one match screen shown; ";
      return;
    }
    // A game against the computer drawn by repetition: no one's win.
    if (text(rt, ui::ScreenId::winner, ui::announcement::verdict) != "You Won!!!") {
      if (twoPlayer || text(rt, ui::ScreenId::winner, ui::announcement::verdict) != "A Draw!!!") {
        pending_ +=
            "the announcement reads '" + text(rt, ui::ScreenId::winner, ui::announcement::verdict) + "'; ";
      }
      return;
    }
    ++wins_;
    const ui::ScreenId match = twoPlayer ? ui::ScreenId::game1 : ui::ScreenId::game;
    Tally& tally = tallyOf(rt, match);
    const std::string& announced = text(rt, ui::ScreenId::winner, ui::announcement::winnerName);
    const std::string& one =
        text(rt, match, twoPlayer ? ui::twoPlayer::sideOneNameLine : ui::computerMatch::playerName);
    const std::string& two =
        text(rt, match, twoPlayer ? ui::twoPlayer::sideTwoNameLine : ui::computerMatch::computerName);
    if (announced != one && announced != two) {
      pending_ += "the winner screen shows '" + announced + "', neither side's name; ";
    }
    if (one == two) {
      ++tally.eitherSide;
    } else if (announced == one) {
      ++tally.sideOne;
    } else {
      ++tally.sideTwo;
    }
  }

  int wins() const { return wins_; }

  // What broke, or empty when everything holds. `endAsked`: the last event
  // reached the quit dialog's "Yes".
  std::string check(const ui::Runtime& rt, bool endAsked) {
    std::string broken = std::move(pending_);
    pending_.clear();
    broken += FaultCatcher::take();
    checkLife(rt, endAsked, broken);
    if (rt.ended()) return broken;
    checkFrames(rt, broken);
    checkBoard(rt, ui::ScreenId::game, broken);
    checkBoard(rt, ui::ScreenId::game1, broken);
    checkConsistency(rt, broken);
    if (strictness_ == Strictness::Everything) checkTurnEngine(rt, broken);
    checkScores(rt, ui::ScreenId::game, broken);
    checkScores(rt, ui::ScreenId::game1, broken);
    return broken;
  }

 private:
  struct Tally {
    const ui::Screen* screen = nullptr;
    int sideOne = 0, sideTwo = 0, eitherSide = 0;
    int total() const { return sideOne + sideTwo + eitherSide; }
  };

  static const std::string& text(const ui::Runtime& rt, ui::ScreenId id, std::string_view name) {
    return rt.find(id)->control(name).text();
  }
  static bool shows(const ui::Screen& s, std::string_view name) { return s.control(name).visible(); }

  // A screen that was unloaded and loaded again starts a new tally.
  Tally& tallyOf(const ui::Runtime& rt, ui::ScreenId match) {
    Tally& tally = tallies_[match == ui::ScreenId::game ? 0 : 1];
    if (tally.screen != rt.find(match)) tally = Tally{rt.find(match)};
    return tally;
  }

  void checkLife(const ui::Runtime& rt, bool endAsked, std::string& broken) const {
    if (rt.ended() != endAsked) {
      broken += endAsked ? "\"Yes\" did not end the program; " : "the program ended without \"Yes\"; ";
    }
    if (rt.ended()) {
      if (rt.running()) broken += "the program still runs after End; ";
      for (ui::ScreenId id : ui::kAllScreens) {
        if (rt.isLoaded(id)) broken += std::string(ui::screenName(id)) + " is still loaded after End; ";
      }
      return;
    }
    if (!rt.running()) broken += "the program stopped without End; ";
    bool anyShown = false;
    for (ui::ScreenId id : ui::kAllScreens) anyShown = anyShown || rt.isShown(id);
    if (!anyShown) broken += "no window is on screen; ";
    if (rt.hasModal() && !rt.isModal(rt.topModal()))
      broken += "the waiting modal screen is not shown modally; ";
  }

  // One selection frame per picture choice, and one picture set on the menu.
  void checkFrames(const ui::Runtime& rt, std::string& broken) const {
    if (const ui::Screen* menu = rt.find(ui::ScreenId::Welcome)) {
      int frames = 0, standard = 0, alternate = 0;
      for (int n = 0; n < ui::mainMenu::slotCount; ++n) {
        const std::string_view picture = ui::mainMenu::standardPictures[n];
        const std::string_view other = ui::mainMenu::alternativePictures[n];
        frames += shows(*menu, ui::mainMenu::slotFrames[n]);
        standard += shows(*menu, picture) && !shows(*menu, other);
        alternate += shows(*menu, other) && !shows(*menu, picture);
      }
      if (frames != 1) broken += "the menu shows " + std::to_string(frames) + " slot frames; ";
      if (standard != ui::mainMenu::slotCount && alternate != ui::mainMenu::slotCount)
        broken += "the menu mixes its two picture sets; ";
    }
    if (const ui::Screen* entry = rt.find(ui::ScreenId::player)) {
      int frames = 0;
      for (std::string_view name : ui::secondPlayer::portraitFrames) frames += shows(*entry, name);
      if (frames != 1) broken += "the entry shows " + std::to_string(frames) + " portrait frames; ";
    }
  }

  void checkBoard(const ui::Runtime& rt, ui::ScreenId id, std::string& broken) const {
    const ui::Screen* s = rt.find(id);
    if (!s) return;
    const std::string where = std::string(ui::screenName(id)) + ": ";
    int ones = 0, twos = 0;
    for (int n = 1; n <= ui::kCellCount; ++n) {
      const bool one = shows(*s, ui::board::cellControlName(ui::board::sideOnePiece, n));
      const bool two = shows(*s, ui::board::cellControlName(ui::board::sideTwoPiece, n));
      if (one && two) broken += where + "two pieces on cell " + std::to_string(n) + "; ";
      ones += one;
      twos += two;
    }
    const bool twoPlayer = id == ui::ScreenId::game1;
    const int arrows =
        twoPlayer
            ? shows(*s, ui::twoPlayer::sideOneTurnArrow) + shows(*s, ui::twoPlayer::sideTwoTurnArrow)
            : shows(*s, ui::computerMatch::computerTurnArrow) + shows(*s, ui::computerMatch::playerTurnArrow);
    if (arrows != 1) broken += where + std::to_string(arrows) + " turn arrows shown; ";
    // The computer match keeps both sides' three pieces on the board; the
    // two-player pieces only follow the rules while the panel is left alone.
    const bool counted = !twoPlayer || strictness_ == Strictness::Everything;
    if (counted && (ones > 3 || twos > 3 || (!twoPlayer && (ones != 3 || twos != 3)))) {
      broken += where + std::to_string(ones) + " and " + std::to_string(twos) + " pieces; ";
    }
  }

  // The match screens' own consistency check; hand edits in the panel are
  // allowed only in the survival run.
  void checkConsistency(const ui::Runtime& rt, std::string& broken) const {
    if (const ui::Screen* s = rt.find(ui::ScreenId::game1)) {
      for (const std::string& fault : screens::twoPlayerFaults(*s, strictness_ == Strictness::Survival))
        broken += "game1: " + fault + "; ";
    }
    if (const ui::Screen* s = rt.find(ui::ScreenId::game)) {
      for (const std::string& fault : screens::computerMatchFaults(*s, nullptr))
        broken += "game: " + fault + "; ";
    }
  }

  // The turn flag, arrows, counters and rank titles of the two-player match.
  void checkTurnEngine(const ui::Runtime& rt, std::string& broken) const {
    const ui::Screen* s = rt.find(ui::ScreenId::game1);
    if (!s) return;
    const int flag = s->control(ui::twoPlayer::turnFlag).value();
    const int full = s->control(ui::twoPlayer::boardFull).value();
    const int arrowSide = shows(*s, ui::twoPlayer::sideOneTurnArrow) ? 1 : 0;
    if (flag == 2) {
      if (!s->control(ui::twoPlayer::startUpTimer).enabled())
        broken += "game1: the turn flag is still grayed after the start-up; ";
    } else if (flag != arrowSide) {
      broken += "game1: the turn flag " + std::to_string(flag) + " and the arrow name different sides; ";
    }
    int pieces = 0, ones = 0;
    for (int n = 1; n <= ui::kCellCount; ++n) {
      const bool one = shows(*s, ui::board::cellControlName(ui::board::sideOnePiece, n));
      ones += one;
      pieces += one + shows(*s, ui::board::cellControlName(ui::board::sideTwoPiece, n));
    }
    if (full == 0) {
      const std::string& counter = s->control(ui::twoPlayer::placementParity).text();
      const std::string& count = s->control(ui::twoPlayer::placementsMade).text();
      if (ui::decimal(ui::leadingNumber(count)) != count || ui::leadingNumber(count) != pieces) {
        broken += "game1: placement count '" + count + "' with " + std::to_string(pieces) + " pieces shown; ";
      }
      if (ui::decimal(ui::leadingNumber(counter)) != counter ||
          (ui::leadingNumber(counter) % 2 == 0) != arrowSide) {
        broken += "game1: placement counter '" + counter + "' against the turn arrow; ";
      }
    } else if (full == 1) {
      if (pieces != 6 || ones != 3) broken += "game1: moving with " + std::to_string(pieces) + " pieces; ";
    } else {
      broken += "game1: board-full flag " + std::to_string(full) + "; ";
    }
    for (auto [score, rank] : {std::pair{ui::twoPlayer::sideOneScore, ui::twoPlayer::sideOneRank},
                               std::pair{ui::twoPlayer::sideTwoScore, ui::twoPlayer::sideTwoRank}}) {
      const auto title = screens::rankTitleFor(ui::leadingNumber(s->control(score).text()));
      if (title && s->control(rank).text() != *title) {
        broken += "game1: " + std::string(rank) + " '" + s->control(rank).text() + "' for its score; ";
      }
    }
  }

  // Each score box holds, as plain decimal text, the wins announced for its side.
  void checkScores(const ui::Runtime& rt, ui::ScreenId id, std::string& broken) {
    const ui::Screen* s = rt.find(id);
    if (!s) {
      tallies_[id == ui::ScreenId::game ? 0 : 1] = Tally{};
      return;
    }
    const Tally& tally = tallyOf(rt, id);
    // Both match screens keep the scores in boxes of the same names.
    static_assert(ui::computerMatch::playerScore == ui::twoPlayer::sideOneScore &&
                  ui::computerMatch::computerScore == ui::twoPlayer::sideTwoScore);
    const std::string& one = s->control(ui::twoPlayer::sideOneScore).text();
    const std::string& two = s->control(ui::twoPlayer::sideTwoScore).text();
    const int oneScore = ui::leadingNumber(one), twoScore = ui::leadingNumber(two);
    const bool plain = ui::decimal(oneScore) == one && ui::decimal(twoScore) == two;
    if (!plain || oneScore + twoScore != tally.total() || oneScore < tally.sideOne ||
        twoScore < tally.sideTwo) {
      broken += std::string(ui::screenName(id)) + ": scores '" + one + "' and '" + two + "' after " +
                std::to_string(tally.sideOne) + "+" + std::to_string(tally.sideTwo) + "+" +
                std::to_string(tally.eitherSide) + " announced wins; ";
    }
  }

  Strictness strictness_;
  std::array<Tally, 2> tallies_{};
  std::string pending_;
  int wins_ = 0;
};

}  // namespace zorvane::stress
