// `game`, the match against the computer.
#include <algorithm>
#include <iterator>
#include <string_view>
#include <vector>

#include "ai/opening.h"
#include "ai/strengths.h"
#include "ui/layouts/board.h"
#include "ui/layouts/common.h"
#include "ui/layouts/screen_layouts.h"

namespace zorvane::ui::layouts {

using namespace look;

namespace {

// The strength options sit in a row in their panel, each as wide as its
// row of the strengths table says, with fixed margins and gaps.
constexpr int kOptionsLeft = 90;
constexpr int kOptionsGap = 60;
constexpr int kOptionsRightMargin = 30;

// Sums the option row: the left margin, then each option's width plus a gap, then the right margin
// less the one gap that the last option does not need. With two options 600 and 700 wide this
// gives 90 - 60 + 30 + 660 + 760 = 1480, the same as 90 + 600 + 60 + 700 + 30.
constexpr int strengthPanelWidth() {
  int width = kOptionsLeft - kOptionsGap + kOptionsRightMargin;
  for (const ai::Strength& s : ai::kStrengths) width += s.optionWidth + kOptionsGap;
  return width;
}

// One option button per strength, weakest first, right after their panel.
void insertStrengthOptions(std::vector<ControlSpec>& controls) {
  // The options are built apart and inserted as one block, so the panel is looked up once, after
  // they all exist.
  std::vector<ControlSpec> options;
  int left = kOptionsLeft;
  // One button per row of ai::kStrengths, in that table's order, with name, caption and width
  // taken from the row. A row marked chosenAtStart starts with value 1, every other row with 0.
  for (const ai::Strength& s : ai::kStrengths) {
    options.push_back({.name = s.control,
                       .kind = ControlKind::OptionButton,
                       .container = "levels",
                       .left = left,
                       .top = 30,
                       .width = s.optionWidth,
                       .height = 240,
                       .text = s.caption,
                       .font = kBold,
                       .backColour = kPanelYellow,
                       .value = s.chosenAtStart ? 1 : 0});
    // This is the same step as strengthPanelWidth(), so the last option ends kOptionsRightMargin
    // short of the panel's edge. With widths 600 and 700 the options start at 90 and 750, and the
    // second ends at 1450 of 1480.
    left += s.optionWidth + kOptionsGap;
  }
  // `levels` must already be in controls: the options go directly after the control find_if finds,
  // and std::next needs a real element there.
  const auto panel =
      std::find_if(controls.begin(), controls.end(), [](const ControlSpec& c) { return c.name == "levels"; });
  controls.insert(std::next(panel), options.begin(), options.end());
}

// Takes the fixed tab order by value and appends each strength option's name after it, in table
// order. {"start", "board", "hint", "undo"} becomes those four followed by the options.
std::vector<std::string_view> withStrengthOptions(std::vector<std::string_view> order) {
  for (const ai::Strength& s : ai::kStrengths) order.push_back(s.control);
  return order;
}

}  // namespace

// Builds the match screen in a set order. First come the windowed controls and the score panel in
// a fixed list, then the strength options slotted after their panel, then the shared board and
// backdrop, then the pause timer. appendBoard comes after every other drawn control so that Image1
// ends up rearmost.
ScreenLayout makeGameLayout() {
  // Windowed controls come before drawn ones. Within the score panel, Label3 is listed last: it is
  // the box spanning 4440..6615 across and 1560..3975 down, so the arrows, portraits and scores
  // lie in front of it.
  std::vector<ControlSpec> controls = {
      // Windowed controls, front to back.
      {.name = "start",
       .kind = ControlKind::CommandButton,
       .left = 4800,
       .top = 600,
       .width = 1575,
       .height = 615,
       .text = "Start a game !",
       .font = kBold,
       .backColour = kPanelYellow},
      {.name = "alt",
       .kind = ControlKind::TextBox,
       .left = 5400,
       .top = 720,
       .width = 375,
       .height = 375,
       .text = "1"},
      {.name = "rank1",
       .kind = ControlKind::TextBox,
       .left = 6840,
       .top = 480,
       .width = 735,
       .height = 375,
       .text = "FroggyFood",
       .visible = false},
      // Hint and undo, in the free strip above "Start a game !" and as wide as it.
      {.name = "hint",
       .kind = ControlKind::CommandButton,
       .left = 4800,
       .top = 120,
       .width = 750,
       .height = 360,
       .text = "&Hint",
       .font = kBold,
       .backColour = kPanelYellow,
       .shortcut = "H"},
      {.name = "undo",
       .kind = ControlKind::CommandButton,
       .left = 5625,
       .top = 120,
       .width = 750,
       .height = 360,
       .text = "&Undo",
       .font = kBold,
       .backColour = kPanelYellow,
       .shortcut = "Ctrl+Z"},
      // The computer's strength: one panel in the free strip below the board.
      {.name = "levels",
       .kind = ControlKind::PictureBox,
       .left = 240,
       .top = 4140,
       .width = strengthPanelWidth(),
       .height = 300,
       .backColour = kPanelYellow,
       .border = Border::FlatSingle},

      // Drawn controls: the score panel, front to back.
      {.name = "Label6",
       .kind = ControlKind::Label,
       .left = 4440,
       .top = 2640,
       .width = 1335,
       .height = 255,
       .text = "Mr.Computer",
       .font = kBold,
       .transparent = true,
       .align = Align::Centre},
      {.name = "Image14",
       .kind = ControlKind::Image,
       .left = 4560,
       .top = 3120,
       .width = 240,
       .height = 165,
       .picture = "turn_arrow",
       .stretch = true},
      {.name = "Image13",
       .kind = ControlKind::Image,
       .left = 4560,
       .top = 2160,
       .width = 240,
       .height = 165,
       .visible = false,
       .picture = "turn_arrow",
       .stretch = true},
      {.name = "Line6", .kind = ControlKind::Line, .x1 = 5760, .y1 = 1560, .x2 = 5760, .y2 = 1920},
      {.name = "Image12",
       .kind = ControlKind::Image,
       .left = 4815,
       .top = 2040,
       .width = 585,
       .height = 600,
       .border = Border::FlatSingle,
       .picture = "piece_beetle",
       .stretch = true},
      {.name = "Image11",
       .kind = ControlKind::Image,
       .left = 4830,
       .top = 3000,
       .width = 585,
       .height = 585,
       .border = Border::FlatSingle,
       .picture = "piece_beetle",
       .stretch = true},
      {.name = "scoreulo",
       .kind = ControlKind::Label,
       .left = 5940,
       .top = 3120,
       .width = 495,
       .height = 375,
       .text = "0",
       .font = kBold12,
       .backColour = kWindowBackground,
       .foreColour = kWindowText,
       .border = Border::FlatSingle,
       .align = Align::Centre},
      {.name = "scorecomp",
       .kind = ControlKind::Label,
       .left = 5940,
       .top = 2160,
       .width = 495,
       .height = 375,
       .text = "0",
       .font = kBold12,
       .backColour = kWindowBackground,
       .foreColour = kWindowText,
       .border = Border::FlatSingle,
       .align = Align::Centre},
      {.name = "Label4",
       .kind = ControlKind::Label,
       .left = 4440,
       .top = 3600,
       .width = 2175,
       .height = 255,
       .text = "",
       .font = kBold,
       .transparent = true,
       .align = Align::Centre},
      {.name = "Line5", .kind = ControlKind::Line, .x1 = 4440, .y1 = 1920, .x2 = 6600, .y2 = 1920},
      {.name = "Label3",
       .kind = ControlKind::Label,
       .left = 4440,
       .top = 1560,
       .width = 2175,
       .height = 2415,
       .text = "       Turn         Score",
       .font = kPanelHeader,
       .backColour = kPanelYellow,
       .foreColour = kWindowText,
       .border = Border::FlatSingle},

      // The maker's notice, over the background picture at the bottom right.
      {.name = "Label2",
       .kind = ControlKind::Label,
       .left = 3960,
       .top = 4200,
       .width = 2895,
       .height = 255,
       .text = "\u00A9 2026 Quarvel Games",
       .font = kBold,
       .foreColour = kHighlightText,
       .transparent = true},
  };

  // Runs while `levels` is in the list and before the board is appended; it inserts mid-list and
  // leaves the board block's place unchanged.
  insertStrengthOptions(controls);
  // The backdrop reaches from -360, -240 to 8250, 6630, past every edge of the 6870 x 4470 client
  // area. ai::cellsOf gives the cells whose side-one (player, ladybird) and side-two (computer,
  // beetle) pieces show at load.
  appendBoard(controls, BoardSpec{
                            .background = {.left = -360, .top = -240, .width = 8610, .height = 6870},
                            .backgroundPicture = "back_vs_computer",
                            .sideOnePiecesShown = ai::cellsOf(ai::kPlayerStart),
                            .sideTwoPiecesShown = ai::cellsOf(ai::kComputerStart),
                        });
  // The computer's pause before its move: off until the computer's turn begins.
  controls.push_back(
      {.name = "Timer1", .kind = ControlKind::Timer, .interval = kComputerPauseMs, .enabled = false});

  // The keyboard group from boardKeyboard() is named "board", the same as the tab-order entry.
  // `start` gets the focus at load, and the strength options follow undo in the Tab order.
  return ScreenLayout{
      .id = ScreenId::game,
      .window =
          {
              .caption = "Zorvane\u2122 - The Game",
              .border = WindowBorder::FixedSingle,
              .clientWidth = 6870,
              .clientHeight = 4470,
              .minimizeButton = false,
              .icon = "icon_main",
              .background = kButtonFace,
              .font = kRegular,
          },
      .controls = std::move(controls),
      .tabOrder = withStrengthOptions({"start", "board", "hint", "undo"}),
      .focus = "start",
      .keyboardGroups = {boardKeyboard()},
  };
}

}  // namespace zorvane::ui::layouts
