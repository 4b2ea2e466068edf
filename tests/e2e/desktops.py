"""The desktops the window-request table runs on, each with the probe's
window on it: an X server (Xvfb) bare or with a window manager
(x_desktop.py), and weston headless, through XWayland or natively
(weston_desktop.py). A desktop starts the program at one screen and scale;
the window it gives carries out one request and tells what went wrong."""

import contextlib
import os
import select
import shutil
import subprocess
import sys
import time

from Xlib import X

SLOWNESS = float(os.environ.get("ZORVANE_E2E_SLOWNESS", "1"))
EARLY_S = 0.120  # the screen is watched this long after a request
SETTLE_S = 6.0 * SLOWNESS  # the longest a request may take to be undone under load
STEADY_S = 0.4  # how long the window must keep its size and place to count as settled
ENLARGED_STATES = {"FULLSCREEN", "MAXIMIZED_HORZ", "MAXIMIZED_VERT"}
MOVE_BY = (48, 32)  # device pixels
PANEL = 40  # weston's panel, with its clock, is above this line


class Failure(Exception):
    pass


# --- the program -------------------------------------------------------------

class Probe:
    """The game at one screen, answering on its standard input and output."""

    def __init__(self, program, screen, env, log_path):
        self.log = open(log_path, "w")
        self.process = subprocess.Popen([program, screen], env=env, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=self.log, text=True, bufsize=1)
        shown = self.expect("shown", 30).split()
        self.cover = tuple(int(shown[1][i:i + 2], 16) for i in (1, 3, 5))
        self.designed = int(shown[2]), int(shown[3])

    def line(self, timeout):
        ready, _, _ = select.select([self.process.stdout], [], [], timeout * SLOWNESS)
        if not ready:
            raise Failure("the program did not answer")
        text = self.process.stdout.readline()
        if not text:
            raise Failure(f"the program ended (status {self.process.wait()})")
        return text.strip()

    def expect(self, word, timeout=10):
        text = self.line(timeout)
        if not text.startswith(word):
            raise Failure(f"the program said '{text}', not '{word}'")
        return text

    def send(self, command):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()

    def state(self):
        """Logical width, height, x, y and the window's enlarged states, as the program sees them."""
        self.send("state")
        parts = self.expect("state").split()
        return tuple(int(v) for v in parts[1:5]), parts[5], len(parts) > 6

    def alive(self):
        return self.process.poll() is None

    def close(self):
        if self.alive():
            try:
                self.send("quit")
                self.process.wait(timeout=10 * SLOWNESS)
            except Exception:
                self.process.kill()
                self.process.wait()
        self.log.close()


def passed(artefacts):
    """A passing run's artefacts go, unless ZORVANE_E2E_KEEP asks to keep them."""
    if os.environ.get("ZORVANE_E2E_KEEP"):
        print(f"screenshots kept in {artefacts}")
    else:
        shutil.rmtree(artefacts, ignore_errors=True)


# --- an X server's root window ----------------------------------------------

def root_items(x, name):
    """The root window's property `name` on the X connection `x`, as a list; empty where it is not set."""
    prop = x.screen().root.get_full_property(x.intern_atom(name), X.AnyPropertyType)
    return list(prop.value) if prop else []


def work_area(x):
    """The screen less the window manager's panels: x, y, width, height (the whole screen without a manager)."""
    area = root_items(x, "_NET_WORKAREA")
    if area:
        return tuple(area[:4])
    g = x.screen().root.get_geometry()
    return 0, 0, g.width, g.height


def verdict(failures, artefacts):
    """The run's exit status: its failures said, with where its artefacts
    are kept; or none, and a passing run's artefacts go."""
    if failures:
        print("FAILED:\n  " + "\n  ".join(failures) + f"\nartefacts kept in {artefacts}", file=sys.stderr)
        return 1
    passed(artefacts)
    return 0


def environment(platform, scale, **extra):
    env = dict(os.environ, QT_QPA_PLATFORM=platform, QT_SCALE_FACTOR=scale, **extra)
    env.pop("QT_QPA_PLATFORMTHEME", None)
    return env


def steady(read, done, timeout=SETTLE_S):
    """Polls read() until done(value) has held for STEADY_S; the last value and whether it held."""
    deadline = time.monotonic() + timeout
    since = None
    value = read()
    while time.monotonic() < deadline:
        value = read()
        if done(value):
            since = since or time.monotonic()
            if time.monotonic() - since >= STEADY_S:
                return value, True
        else:
            since = None
        time.sleep(0.03)
    return value, False



@contextlib.contextmanager
def start_desktop(name, artefacts):
    from weston_desktop import WaylandDesktop, Weston
    from x_desktop import XDesktop

    weston = None
    if name in ("bare", "icewm", "openbox"):
        desktop = XDesktop(artefacts, manager=None if name == "bare" else name)
    elif name == "xwayland":
        weston = Weston(artefacts)
        desktop = XDesktop(artefacts, manager="weston", display_name=weston.display)
    elif name == "wayland":
        desktop = WaylandDesktop(artefacts)
    else:
        raise Failure(f"unknown desktop {name}")
    try:
        yield desktop
    finally:
        desktop.close()
        if weston:
            weston.close()
