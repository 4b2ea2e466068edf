// The positions of one game against the computer, in the order they arose,
// for the draw by repetition: a game is drawn when the same position (both
// sides' cells and the side to move) arises for the third time.
#pragma once

#include <algorithm>
#include <vector>

#include "ai/position.h"

namespace zorvane::ai {

inline constexpr int kRepetitionsForDraw = 3;

// A position of the match against the computer: where the player's and the
// computer's pieces stand, and whose move it is.
struct MatchPosition {
  CellMask player = 0;
  CellMask computer = 0;
  bool playerToMove = true;
  friend constexpr bool operator==(const MatchPosition&, const MatchPosition&) = default;

  // The same position as seen from the side to move.
  constexpr Position position() const {
    return playerToMove ? Position{player, computer} : Position{computer, player};
  }
  // The position after the side to move makes `move`.
  constexpr MatchPosition after(Move move) const {
    const auto moved = [&](CellMask pieces) {
      return static_cast<CellMask>((pieces & ~cellBit(move.from)) | cellBit(move.to));
    };
    return playerToMove ? MatchPosition{moved(player), computer, false}
                        : MatchPosition{player, moved(computer), true};
  }
};

class GameRecord {
 public:
  explicit GameRecord(MatchPosition start) : positions_{start} {}

  // Adds the position a move led to; yields how often it has now arisen.
  int record(MatchPosition position) {
    positions_.push_back(position);
    return occurrences(position);
  }
  int occurrences(MatchPosition position) const {
    return static_cast<int>(std::count(positions_.begin(), positions_.end(), position));
  }
  bool repeatedForDraw() const { return occurrences(current()) >= kRepetitionsForDraw; }

  // Takes back the latest position; the game's start always stays.
  void takeBack() {
    if (positions_.size() > 1) positions_.pop_back();
  }
  const MatchPosition& current() const { return positions_.back(); }
  // Moves made since the start.
  int moves() const { return static_cast<int>(positions_.size()) - 1; }

 private:
  std::vector<MatchPosition> positions_;
};

}  // namespace zorvane::ai
