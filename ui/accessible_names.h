// What a screen reader hears of the screens. The game supplies the words,
// read from the screens as they are at the moment; the adapter asks.
#pragma once

#include <functional>
#include <string>

#include "ui/layout.h"
#include "ui/screen.h"

namespace zorvane::ui {

struct AccessibleNames {
  // A control's name: a button's caption, the words beside a box, what a picture shows.
  std::function<std::string(const Screen&, const Control&)> control;
  // An item of a keyboard group: a board cell with its state, or a picture.
  std::function<std::string(const Screen&, const KeyboardGroup&, int index)> item;
  // Where a board cell lies, "Row 1, column 2"; empty for a picture.
  std::function<std::string(const KeyboardGroup&, int index)> itemPlace;
  // The window's name; an announcement reads as its text.
  std::function<std::string(const Screen&)> window;
  // Whether the window announces something, to be read out when it appears.
  std::function<bool(const Screen&)> isAlert;
  // Whether the window is a dialog that asks something, its question read when it opens.
  std::function<bool(const Screen&)> isDialog;
  // Whether the control is left out of the tree: lines and outlines, and what
  // a keyboard group's items already stand for (the board's pieces, markers
  // and points, the pictures to choose).
  std::function<bool(const Screen&, const Control&)> isDecoration;
  // What a text box says once when a key would take it past its length limit.
  std::function<std::string(const Control&)> limitReached;
  // What an arrow key at the board's edge says.
  std::function<std::string(const Screen&)> boardEdge;
  // A match screen's status line (whose turn it is, the scores); empty on other screens.
  std::function<std::string(const Screen&)> status;
};

}  // namespace zorvane::ui
