// layoutOf(): one table per screen, built on first use and kept for the run.
#include <array>
#include <stdexcept>

#include "ui/layout.h"
#include "ui/layouts/screen_layouts.h"

namespace zorvane::ui {

const ScreenLayout& layoutOf(ScreenId id) {
  // Every table is built once, on the first call, and kept for the run.
  static const std::array<ScreenLayout, kScreenCount> tables = [] {
    std::array<ScreenLayout, kScreenCount> built;
    for (std::size_t n = 0; n < kScreenCount; ++n) built[n] = layouts::kLayoutBuilders[n]();
    return built;
  }();
  if (indexOf(id) >= kScreenCount) throw std::out_of_range("layoutOf: no such screen");
  return tables[indexOf(id)];
}

const KeyboardGroup* keyboardGroup(const ScreenLayout& layout, std::string_view name) {
  for (const KeyboardGroup& group : layout.keyboardGroups) {
    if (group.name == name) return &group;
  }
  return nullptr;
}

std::string_view buttonForKey(const ScreenLayout& layout, DialogKey key) {
  for (const ControlSpec& c : layout.controls) {
    if (c.kind == ControlKind::CommandButton && (key == DialogKey::Esc ? c.isCancel : c.isDefault))
      return c.name;
  }
  return {};
}

}  // namespace zorvane::ui
