// The handlers of a screen, by control and event; only these events reach the logic.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "ui/screen_id.h"

namespace zorvane::ui {

class Runtime;

using Handler = std::function<void(Runtime&)>;
// Handlers by control name; a slot is reached by any spelling of the name.
class HandlerMap : public std::unordered_map<std::string, Handler> {
 public:
  Handler& operator[](std::string_view control) { return unordered_map::operator[](std::string(control)); }
};

struct ScreenBehaviour {
  HandlerMap click;
  HandlerMap mouseMove;
  HandlerMap changed;  // caption or text changed
  HandlerMap timer;
  Handler unload;  // the unload reaction: Unload, or the window's close button
  // Runs after every outermost event while the screen is loaded: a check of
  // its state that reads and never writes.
  Handler check;
};

using Behaviours = std::array<ScreenBehaviour, kScreenCount>;

}  // namespace zorvane::ui
