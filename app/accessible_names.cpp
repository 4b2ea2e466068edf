/*
 * Supplies the screen reader's words for every screen. accessibleNames bundles callbacks that name
 * a control, a keyboard group's item and its place, and a window. Other callbacks mark decoration,
 * alerts and dialogs. controlName tries the fixed words first, then the match screens' side- and
 * cell-aware words, then falls back on the control's kind, picture or caption. On the match
 * screens the words follow live state: which side's piece is visible on a cell, whether it is
 * selected, the names shown for the sides, and whichever picture lies at an item's click point.
 */
#include "app/accessible_names.h"

#include <algorithm>
#include <map>
#include <span>
#include <string>
#include <utility>

#include "app/picture_words.h"
#include "screens/match_narration.h"
#include "screens/match_words.h"
#include "ui/cell_controls.h"
#include "ui/hit_test.h"
#include "ui/layouts/board_controls.h"
#include "ui/layouts/game1_controls.h"
#include "ui/layouts/game_controls.h"
#include "ui/layouts/player_controls.h"
#include "ui/layouts/welcome_controls.h"
#include "ui/layouts/winner_controls.h"

namespace zorvane::app {

namespace {

using ui::Control;
using ui::ControlKind;
using ui::Screen;
using ui::ScreenId;
namespace twoPlayer = ui::twoPlayer;
namespace vsComputer = ui::computerMatch;
namespace board = ui::board;

// A caption as read aloud: runs of spaces made one, none at the ends.
std::string spoken(std::string_view text) {
  std::string out;
  for (char ch : text) {
    if (ch == ' ' || ch == '\t' || ch == '\n') {
      // A space, tab or newline adds one space, and only after some text. "  Ann \n Lee " becomes
      // "Ann Lee" once the trailing space is dropped below.
      if (!out.empty() && out.back() != ' ') out += ' ';
    } else {
      out += ch;
    }
  }
  if (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// A button's caption without the & that marks its access key ("&&" is an &).
std::string withoutAccessKey(std::string_view caption) {
  std::string out;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    // An & followed by another character is dropped and that character kept, so "A&&B" reads
    // "A&B". A lone & at the end stays.
    if (caption[i] == '&' && i + 1 < caption.size()) ++i;
    out += caption[i];
  }
  return out;
}

bool isMatch(ScreenId id) {
  return id == ScreenId::game || id == ScreenId::game1;
}

const std::string& textOf(const Screen& s, std::string_view name) {
  return s.control(name).text();
}

// Whose the side is, as "Alice's" or "Mr.Computer's"; side one is the `m` pieces.
std::string owner(const Screen& s, bool sideOne) {
  std::string name;
  if (s.id() == ScreenId::game1) {
    name = spoken(textOf(s, sideOne ? twoPlayer::sideOneName : twoPlayer::sideTwoName));
    // The two-player screen falls back to "Player 1" or "Player 2", which then get "'s".
    if (name.empty()) name = sideOne ? "Player 1" : "Player 2";
  } else {
    name = spoken(textOf(s, sideOne ? vsComputer::playerName : vsComputer::computerName));
    // Against the computer, an empty name returns the possessive whole, before "'s" is appended.
    if (name.empty()) return sideOne ? "your" : "the computer's";
  }
  return name + "'s";
}

// The same at the start of a sentence.
std::string ownerAtStart(const Screen& s, bool sideOne) {
  std::string words = owner(s, sideOne);
  // Only a lower-case first letter is raised, as in "your" to "Your". A typed name is read as it
  // stands.
  if (!words.empty() && words[0] >= 'a' && words[0] <= 'z')
    words[0] = static_cast<char>(words[0] - 'a' + 'A');
  return words;
}

std::string cellState(const Screen& s, int n) {
  // Side one's piece on the cell is checked first, then side two's. The first visible one names
  // the owner, and borderStyle 1 marks it as selected. Only when neither is visible does a visible
  // marker make the cell "a target".
  for (const bool sideOne : {true, false}) {
    const Control& piece =
        s.control(board::cellControlName(sideOne ? board::sideOnePiece : board::sideTwoPiece, n));
    if (piece.visible()) return owner(s, sideOne) + " piece" + (piece.borderStyle() == 1 ? ", selected" : "");
  }
  return s.control(board::cellControlName(board::marker, n)).visible() ? "a target" : "empty";
}

// The controls of the match screens that speak of a side or a cell.
std::string matchControl(const Screen& s, const Control& c) {
  const std::string_view name = c.name();
  const bool game1 = s.id() == ScreenId::game1;
  // Cell controls are a one-letter kind followed by a digit from 1 to 9. A piece control of either
  // side reads the cell's whole state, not just its own piece.
  if (name.size() == 2 && name[1] >= '1' && name[1] <= '9') {
    const int n = name[1] - '0';
    switch (name[0]) {
      case board::sideOnePiece:
      case board::sideTwoPiece: return "Cell " + std::to_string(n) + ", " + cellState(s, n);
      case board::marker: return "Marker on cell " + std::to_string(n);
      case board::point: return "Point of cell " + std::to_string(n);
      default: break;
    }
  }
  if (name == board::panel) return "Board";
  // Both match screens name the portraits and scores alike.
  static_assert(twoPlayer::sideOnePortrait == vsComputer::playerPortrait &&
                twoPlayer::sideTwoPortrait == vsComputer::computerPortrait &&
                twoPlayer::sideOneScore == vsComputer::playerScore &&
                twoPlayer::sideTwoScore == vsComputer::computerScore);
  if (name == twoPlayer::sideOnePortrait || name == twoPlayer::sideTwoPortrait) {
    // Reads, for example, "Ann's pieces: " followed by the words for the portrait's picture key.
    return ownerAtStart(s, name == twoPlayer::sideOnePortrait) +
           " pieces: " + pictureWords(c.picture().key());
  }
  if (name == twoPlayer::sideOneScore || name == twoPlayer::sideTwoScore) {
    return ownerAtStart(s, name == twoPlayer::sideOneScore) + " score: " + spoken(c.text());
  }
  // The turn arrows have different names on the two screens, so they are chosen by screen.
  const std::string_view sideOneArrow = game1 ? twoPlayer::sideOneTurnArrow : vsComputer::playerTurnArrow;
  const std::string_view sideTwoArrow = game1 ? twoPlayer::sideTwoTurnArrow : vsComputer::computerTurnArrow;
  if (name == sideOneArrow || name == sideTwoArrow) return ownerAtStart(s, name == sideOneArrow) + " turn";
  if (game1) {
    static const std::map<std::string_view, std::string_view> kPanel{
        {twoPlayer::sideOneRank, "Player 1's rank title"},  {twoPlayer::sideOneName, "Player 1's name"},
        {twoPlayer::sideTwoRank, "Player 2's rank title"},  {twoPlayer::sideTwoName, "Player 2's name"},
        {twoPlayer::placementParity, "Placements counted"}, {twoPlayer::placementsMade, "Placements made"},
        {twoPlayer::panelCounter, "Panel counter"},         {twoPlayer::spareBox, "alt"}};
    if (auto it = kPanel.find(name); it != kPanel.end()) {
      // Only the entries that are labels add their text after a colon. A label "3" for placements
      // made reads "Placements made: 3".
      const bool counter = c.kind() == ControlKind::Label;
      return std::string(it->second) + (counter ? ": " + spoken(c.text()) : "");
    }
    if (name == twoPlayer::panelClose) return "Close the control panel";
  } else if (name == vsComputer::rankTitle) {
    return "Rank title";
  } else if (name == vsComputer::spareBox) {
    return "alt";
  }
  // An empty result sends controlName on to the naming by kind.
  return {};
}

// Words for controls whose caption or picture does not say what they are.
std::string fixedWords(ScreenId id, std::string_view name) {
  static const std::map<std::pair<ScreenId, std::string_view>, std::string_view> kWords{
      {{ScreenId::Welcome, ui::mainMenu::playerName}, "Your name"},
      {{ScreenId::Welcome, ui::mainMenu::closePicture}, "Close"},
      {{ScreenId::player, ui::secondPlayer::name}, "Name"},  // the word painted beside it
      {{ScreenId::winner, ui::announcement::trophy}, "a trophy"},
      {{ScreenId::game, vsComputer::strengthPanel}, "The computer's strength"},
  };
  auto it = kWords.find({id, name});
  return it == kWords.end() ? std::string() : std::string(it->second);
}

// The frames that mark the chosen picture on the menu and the entry.
bool isChoiceFrame(std::string_view name) {
  for (const auto& frames : {std::span<const std::string_view>(ui::mainMenu::slotFrames),
                             std::span<const std::string_view>(ui::secondPlayer::portraitFrames)}) {
    if (std::find(frames.begin(), frames.end(), name) != frames.end()) return true;
  }
  return false;
}

std::string controlName(const Screen& s, const Control& c) {
  // Fixed words take precedence over every other source.
  if (std::string fixed = fixedWords(s.id(), c.name()); !fixed.empty()) return fixed;
  if (isMatch(s.id())) {
    if (std::string words = matchControl(s, c); !words.empty()) return words;
  }
  switch (c.kind()) {
    case ControlKind::Image:
    case ControlKind::PictureBox: return pictureWords(c.picture().key());
    case ControlKind::Shape: return isChoiceFrame(c.name()) ? "Frame of the chosen picture" : "Outline";
    case ControlKind::Line: return "Line";
    case ControlKind::CommandButton:
    case ControlKind::OptionButton:
    case ControlKind::CheckBox:
    // Captions with an access key are read without its &.
    case ControlKind::Frame: return spoken(withoutAccessKey(c.text()));
    default: return spoken(c.text());
  }
}

std::string itemName(const Screen& s, const ui::KeyboardGroup& group, int index) {
  // An index outside the group gives an empty name.
  if (index < 0 || index >= static_cast<int>(group.items.size())) return {};
  const std::string_view item = group.items[static_cast<std::size_t>(index)];
  // Board items are numbered from cell 1, so index 0 is cell 1.
  if (group.kind == ui::KeyboardKind::Board)
    return "Cell " + std::to_string(index + 1) + ", " + cellState(s, index + 1);
  // A picture: whichever of the slot's pictures shows there.
  std::string_view shown = item;
  // Names whichever control lies at the slot's click point. When there is no point or no hit, the
  // item itself is named.
  if (const auto point = ui::clickPoint(s, item)) {
    if (const auto hit = ui::controlAt(s, point->first, point->second)) shown = *hit;
  }
  return pictureWords(s.control(shown).picture().key());
}

bool partOfGroup(const Screen& s, std::string_view name) {
  for (const ui::KeyboardGroup& group : s.layout().keyboardGroups) {
    if (group.between == name) return true;
    // A control belongs to a group as its between control, an item or a mark. In a Choice group, a
    // picture lying at an item's click point also belongs.
    for (const auto& list : {group.items, group.marks}) {
      for (std::string_view item : list) {
        if (item == name) return true;
        // Whichever picture shows in a slot is that slot's item.
        if (group.kind == ui::KeyboardKind::Choice) {
          const auto point = ui::clickPoint(s, item);
          if (point && ui::controlAt(s, point->first, point->second) == name) return true;
        }
      }
    }
  }
  return false;
}

bool isDecoration(const Screen& s, const Control& c) {
  // Lines, shapes, backdrop images, the match screens' cell controls and all keyboard-group
  // members count as decoration.
  if (c.kind() == ControlKind::Line || c.kind() == ControlKind::Shape) return true;
  // A window's backdrop painted as an image says nothing of the game.
  if (c.kind() == ControlKind::Image && c.picture().key().starts_with("back_")) return true;
  const std::string_view name = c.name();
  return (isMatch(s.id()) && ui::isCellControl(name)) || partOfGroup(s, name);
}

std::string windowName(const Screen& s) {
  switch (s.id()) {
    case ScreenId::logo: return "Zorvane\u2122 - The Game";
    case ScreenId::Welcome: return "Zorvane\u2122 - main menu";
    case ScreenId::winner:
      // Joins headline, winner name and verdict. spoken merges the double space left when a part
      // is empty, so "Winner  wins" becomes "Winner wins".
      return spoken(textOf(s, ui::announcement::headline) + " " + textOf(s, ui::announcement::winnerName) +
                    " " + textOf(s, ui::announcement::verdict));
    default: return std::string(s.layout().window.caption);
  }
}

}  // namespace

ui::AccessibleNames accessibleNames() {
  return ui::AccessibleNames{
      .control = controlName,
      .item = itemName,
      .itemPlace =
          [](const ui::KeyboardGroup& group, int index) {
            if (group.kind != ui::KeyboardKind::Board) return std::string();
            // Index 4 gives row 2, column 2 (4 / 3 + 1 and 4 % 3 + 1). Groups other than the board
            // have no place.
            return "Row " + std::to_string(index / 3 + 1) + ", column " + std::to_string(index % 3 + 1);
          },
      .window = windowName,
      .isAlert = [](const Screen& s) { return s.id() == ScreenId::winner; },
      .isDialog = [](const Screen& s) { return s.id() == ScreenId::quit || s.id() == ScreenId::player; },
      .isDecoration = isDecoration,
      .limitReached =
          [](const Control& c) {
            // A maxLength of 20 reads "20 characters is the most."
            return std::to_string(c.definition().maxLength) + " characters is the most.";
          },
      .boardEdge = [](const Screen&) { return screens::say(screens::Words::BoardEdge); },
      .status = [](const Screen& s) { return isMatch(s.id()) ? screens::matchStatus(s) : std::string(); },
  };
}

}  // namespace zorvane::app
