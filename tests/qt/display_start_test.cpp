// Why no display could be opened, from what Qt reports on the way down, in
// the one line the program prints before it exits with status 1. The exit
// itself is checked on the real program by tests/e2e/no_display_e2e.py.
#include "ui/qt/display_start.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "ui/qt/system.h"

namespace zorvane::ui::qt {
namespace {

// Qt 6.4's own words when its platform fails to start.
const std::string kGeneric =
    "This application failed to start because no Qt platform plugin could be initialized. Reinstalling the "
    "application may fix this problem.\n\nAvailable platform plugins are: minimal, offscreen, xcb.";
// The "could not load … even though it was found" reports that Qt gives alongside a plugin that
// fails to start; the cases pair them with the message that says why, or give them alone to test
// the fallback wording.
const std::string kWaylandNotLoaded =
    "Could not load the Qt platform plugin \"wayland\" in \"\" even though it was found.";
const std::string kXcbNotLoaded =
    "Could not load the Qt platform plugin \"xcb\" in \"\" even though it was found.";

// One scenario: what labels it in failure output, failure holds Qt's reports in the order given
// followed by the platform asked for and the DISPLAY value (later fields appear only where a case
// needs them), and reason is the expected text without the line's prefix.
struct Case {
  const char* what;
  DisplayFailure failure;
  std::string reason;
};

// The same reports give different reasons depending on the context around them. For example, xcb's
// connect failure with DISPLAY empty says "DISPLAY is not set", but with ":77" it names that
// server. A list joined by ";" yields "neither … nor" for two platforms and "none of …, … and …"
// for three, each platform with its own reason. Only Qt's generic advice yields "no platform could
// start" for a lone platform, while "vnc" inside a list gets "it could not start".
TEST(DisplayStart, SaysWhyNoDisplayCouldBeOpened) {
  // A Case's failure is written as {reports, platform, display, …}, so an empty second field means
  // the system's default platform.
  const Case cases[] = {
      {"DISPLAY unset, the default platform",
       {{"could not connect to display ", kXcbNotLoaded, kGeneric}, "", ""},
       "DISPLAY is not set (no X server to show the windows on)"},
      {"DISPLAY unset, X11 asked for by name",
       {{"could not connect to display ", kXcbNotLoaded, kGeneric}, "xcb", ""},
       "DISPLAY is not set (no X server to show the windows on)"},
      {"an X server that does not answer",
       {{"could not connect to display :77", kXcbNotLoaded, kGeneric}, "", ":77"},
       "the X server at DISPLAY=:77 does not answer or refuses the connection"},
      {"a platform plugin that is not installed",
       {{"Could not find the Qt platform plugin \"bogus\" in \"\"", kGeneric}, "bogus", ":0"},
       "there is no platform plugin \"bogus\" (QT_QPA_PLATFORM)"},
      {"the X11 plugin failing for another reason",
       {{kXcbNotLoaded, kGeneric}, "", ":0"},
       "the platform plugin \"xcb\" could not start"},
      {"a platform's own fatal report, first line only",
       {{"Could not find DRM device!\nmore detail"}, "eglfs", ""},
       "Could not find DRM device!"},
      {"a platform that starts without a screen",
       {{"linuxfb: Failed to initialize screen"}, "linuxfb", "", "linuxfb"},
       "the platform \"linuxfb\" found no screen"},
      {"nothing but Qt's generic advice", {{kGeneric}, "vnc", ""}, "no platform could start"},
      {"the Windows plugin failing (a release without its platforms folder)",
       {{"Could not load the Qt platform plugin \"windows\" in \"\" even though it was found.", kGeneric},
        "windows",
        ""},
       "the platform plugin \"windows\" could not start"},
      {"no compositor at the named socket",
       {{"Failed to create wl_display (No such file or directory)", kWaylandNotLoaded, kGeneric},
        "wayland",
        "",
        "",
        "wayland-9"},
       "the Wayland compositor at WAYLAND_DISPLAY=wayland-9 does not answer"},
      {"Wayland, then X11, with neither there",
       {{"Failed to create wl_display (No such file or directory)", kWaylandNotLoaded,
         "could not connect to display ", kXcbNotLoaded, kGeneric},
        "wayland;xcb",
        ""},
       "neither \"wayland\" (no Wayland compositor answers (WAYLAND_DISPLAY is not set)) nor \"xcb\" "
       "(DISPLAY is "
       "not set (no X server to show the windows on)) could be opened"},
      {"three tried: one missing, one that does not answer, one unexplained",
       {{"Could not find the Qt platform plugin \"bogus\" in \"\"", "could not connect to display :77",
         kXcbNotLoaded, kGeneric},
        "bogus;xcb;vnc",
        ":77"},
       "none of \"bogus\" (there is no platform plugin \"bogus\" (QT_QPA_PLATFORM)), \"xcb\" (the X server "
       "at "
       "DISPLAY=:77 does not answer or refuses the connection) and \"vnc\" (it could not start) could be "
       "opened"},
  };
  // Cases are checked independently, so a skipped case leaves the others' expectations unchanged.
  for (const Case& c : cases) {
    // An empty platform is the system's default: the cases that name none
    // speak of X11, the default on Linux, and do not apply elsewhere.
    if (c.failure.platform.empty() && std::string_view(defaultPlatformName()) != "xcb") continue;
    // The reason alone is compared first, so a mismatch there points at the wording rather than at
    // the line's assembly.
    EXPECT_EQ(displayFailureReason(c.failure), c.reason) << c.what;
    // The printed line is always the fixed prefix followed by the reason, with nothing appended.
    EXPECT_EQ(displayFailureLine(c.failure), "zorvane: cannot open a display: " + c.reason) << c.what;
  }
}

}  // namespace
}  // namespace zorvane::ui::qt
