// What belongs to one operating system, behind one interface: the build
// compiles the units of ui/qt/linux/ or ui/qt/windows/, and the rest of the
// adapter never asks which system it runs on.
#pragma once

#include <QMargins>
#include <QWidget>
#include <cstddef>
#include <functional>
#include <span>
#include <string_view>

namespace zorvane::ui::qt {

// The platform plugin Qt starts when QT_QPA_PLATFORM names none: "xcb" on
// Linux, "windows" on Windows.
const char* defaultPlatformName();

// The face that draws a face the layouts name ("Arial", "MS Sans Serif",
// "Verdana"): the system's own where it has them, the nearest free face
// where it does not.
const char* systemFace(std::string_view designFamily);

// --- The window manager -------------------------------------------------

// Asks for the game's own title bar wherever the program draws title bars
// itself (a Wayland compositor without decorations of its own), so that a
// fixed window offers no maximise. Called before the application starts.
void useOwnTitleBars();

// The frame, title bar included, that the system will draw around this
// window once it is shown, in logical pixels; none where nobody draws one
// (a bare X server). Asked before the first showing.
QMargins frameBeforeMapping(QWidget& window);

// Takes the window out of every state that enlarges it: full screen, and
// maximised in both directions or only one (which Qt's own window states do
// not tell apart from a plain resize). The manager then puts it back.
// Returns whether there was a state to leave.
bool leaveEnlargedStates(QWidget& window);

// Calls `changed` whenever the window manager changes the window's states
// itself, those Qt's window states do not tell included: a maximised state
// of one direction may come to a fixed window with no new size or place.
// Where Qt's window states tell them all, it never calls.
void watchManagerStates(QWidget& window, std::function<void()> changed);

// True where a window given a maximised or full-screen state must take the
// size that comes with it before it may leave the state (a Wayland
// compositor ends a client whose surface does not match): there size limits
// cannot hold a window to its size, only the undoing of the state can.
bool enlargedStatesBindTheSize();

// Marks a window that is not yet shown to stay out of the taskbar (and the
// pager, where there is one); its title stays.
void keepOutOfTaskbar(QWidget& window);

// --- Memory -------------------------------------------------------------

// Returns the free pages of the heap to the system. A screen's widgets are
// mostly blocks too small for the allocator to map on their own, so without
// this their pages stay with the process after the screen goes.
void returnFreedMemory();

// Lets go of the pages of built-in, read-only data that has been read: the
// picture store once a picture is decoded. They stay in the program's file
// and come back on the next read; until then they cost no memory.
void dropReadOnlyPages(const void* data, std::size_t size);

}  // namespace zorvane::ui::qt
