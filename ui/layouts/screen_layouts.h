// Builders of the seven screens' layout tables. Each returns a fresh table; layoutOf() (ui/layout.h) keeps
// one copy per screen.
#pragma once

#include <array>

#include "ui/layout.h"
#include "ui/screen_id.h"

namespace zorvane::ui::layouts {

// The computer's pause before its move in `game`, in milliseconds: the
// interval of its timer, which the match's logic and its tests read too.
inline constexpr int kComputerPauseMs = 500;

ScreenLayout makeLogoLayout();
ScreenLayout makeWelcomeLayout();
ScreenLayout makePlayerLayout();
ScreenLayout makeQuitLayout();
ScreenLayout makeGame1Layout();
ScreenLayout makeGameLayout();
ScreenLayout makeWinnerLayout();

// Each screen's builder, in the order of ScreenId: a new screen is its
// builder's declaration above and one row here.
inline constexpr std::array<ScreenLayout (*)(), kScreenCount> kLayoutBuilders{
    makeLogoLayout,  makeWelcomeLayout, makePlayerLayout, makeGameLayout,
    makeGame1Layout, makeWinnerLayout,  makeQuitLayout};

}  // namespace zorvane::ui::layouts
