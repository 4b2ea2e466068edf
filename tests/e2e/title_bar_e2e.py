#!/usr/bin/env python3
"""The game's own title bar on native Wayland, used with a real pointer:
weston runs in a window of a virtual X server (its X11 back end), so that
xdotool's clicks reach it as a mouse's would, and the game's two-player
match (tests/compositor/window_probe.cpp) shows on it at scales 1 and 1.5.
The bar offers minimise and close and no maximise; a drag of the caption
moves the window, a double click on it changes nothing, minimise takes the
window off the screen, close closes it; the program lives through all.

Usage: title_bar_e2e.py WINDOW_PROBE"""

import os
import subprocess
import sys
import tempfile
import time

from PIL import Image, ImageChops
from Xlib import X

from desktops import PANEL, SLOWNESS, Failure, Probe, environment, steady, verdict
from weston_desktop import Weston, title_buttons_in
from x_desktop import XDesktop

SCALES = ("1", "1.5")
SIZE = (1000, 740)  # inside the X screen, so that the pointer can enter it
DRAG = (120, 80)


class NestedWeston:
    def __init__(self, artefacts):
        self.artefacts = artefacts
        self.x = XDesktop(artefacts)
        self.weston = Weston(artefacts, x_display=self.x.env["DISPLAY"], size=SIZE)
        self.park()
        self.empty = self.settled_screen()

    def park(self):
        """The pointer on weston's panel, which the window boxes leave out:
        weston draws its pointer where it last saw it. Its X11 back end
        follows the pointer only once it has entered its window, so it comes
        in from outside."""
        self.xdotool("mousemove", SIZE[0] + 10, SIZE[1] + 10)
        self.xdotool("mousemove", SIZE[0] // 2, PANEL // 4)

    def screen(self):
        root = self.x.x.screen().root
        raw = root.get_image(0, 0, SIZE[0], SIZE[1], X.ZPixmap, 0xFFFFFFFF)
        return Image.frombytes("RGB", SIZE, raw.data, "raw", "BGRX")

    def settled_screen(self):
        previous = None
        for _ in range(100):
            shot = self.screen()
            if previous is not None and self.window_box(shot, previous) is None:
                return shot
            previous = shot
            time.sleep(0.2)
        raise Failure("weston's desktop never settled")

    def window_box(self, shot, background=None):
        box = ImageChops.difference(shot, background or self.empty).crop((0, PANEL, *SIZE)).getbbox()
        return box and (box[0], box[1] + PANEL, box[2], box[3] + PANEL)

    def steady_box(self, done):
        self.park()
        return steady(lambda: self.window_box(self.screen()), done)

    def xdotool(self, *args):
        subprocess.run(["xdotool", *map(str, args)], env=self.x.env, check=True, timeout=20 * SLOWNESS)

    def close(self):
        self.weston.close()
        self.x.close()


def title_buttons(nested, box, scale, when, expected=2):
    """The buttons on the screen now, which must be `expected` many; the screen is kept where they are not."""
    shot = nested.screen()
    runs = title_buttons_in(shot, box, scale)
    if len(runs) != expected:
        name = f"{when.replace(' ', '-')}-x{scale:g}.png"
        shot.save(os.path.join(nested.artefacts, name))
        raise Failure(f"x{scale:g}: {when}, the title bar at {box} shows {len(runs)} buttons, not {expected} "
                      f"(minimise and close): see {name}")
    return runs


def check_scale(program, nested, scale):
    env = environment("wayland", scale, XDG_RUNTIME_DIR=nested.weston.runtime, WAYLAND_DISPLAY=Weston.SOCKET)
    env.pop("DISPLAY", None)
    s = float(scale)
    problems = []

    def start(name):
        probe = Probe(program, "two_player_match", env, os.path.join(nested.artefacts, f"{name}-{scale}.log"))
        box, shown = nested.steady_box(lambda b: b is not None)
        if not shown:
            raise Failure(f"x{scale}: the window never settled on the screen")
        return probe, box

    def button_centre(run, box):
        return (run[0] + run[1]) // 2, box[1] + int(15 * s)


    probe, box = start("drag")
    title_buttons(nested, box, s, "first shown")

    # A drag of the caption moves the window by as much, at its size.
    grip = (box[0] + int(60 * s), box[1] + int(15 * s))
    # (A pause between the steps, as a hand makes: weston takes a press as it comes.)
    nested.xdotool("mousemove", *grip, "sleep", 0.2, "mousedown", 1, "sleep", 0.2,
                   "mousemove", grip[0] + DRAG[0] // 2, grip[1] + DRAG[1] // 2, "sleep", 0.2,
                   "mousemove", grip[0] + DRAG[0], grip[1] + DRAG[1], "sleep", 0.2, "mouseup", 1)
    moved = (box[0] + DRAG[0], box[1] + DRAG[1], box[2] + DRAG[0], box[3] + DRAG[1])
    new_box, held = nested.steady_box(lambda b: b is not None and all(abs(a - b) <= 2 for a, b in zip(b, moved)))
    if not held:
        problems.append(f"x{scale}: dragged by {DRAG}, the window went from {box} to {new_box}")
    box = new_box or box

    # A double click on the caption maximises a window that can grow; this one stays.
    nested.xdotool("mousemove", box[0] + int(60 * s), box[1] + int(15 * s), "click", "--repeat", 2, 1)
    (size, states, hidden), held = steady(probe.state, lambda st: st[1] == "none" and not st[2])
    if not held or any(abs(a - b) > 1 for a, b in zip(size[:2], probe.designed)):
        problems.append(f"x{scale}: after a double click on the caption, {size[:2]} and '{states}'")

    def press(probe, button, box, settled, what):
        """Clicks the button; `settled` tells whether it did what it should,
        `what` is what is wrong if not. The program lives, and then goes."""
        nested.xdotool("mousemove", *button_centre(button, box), "click", 1)
        found = [] if settled() else [f"x{scale}: {what}"]
        if not probe.alive():
            found.append(f"x{scale}: the program ended on the click")
        probe.close()
        nested.steady_box(lambda b: b is None)
        return found

    # Minimise takes the window off the screen.
    minimise = title_buttons(nested, box, s, "after the drag and the double click")[0]
    problems += press(probe, minimise, box, lambda: nested.steady_box(lambda b: b is None)[1],
                      "minimise left the window on the screen")

    # Close closes the window (the match goes back to the menu: here, the program's only window goes).
    probe, box = start("close")
    close = title_buttons(nested, box, s, "shown again")[-1]
    problems += press(probe, close, box, lambda: steady(probe.state, lambda st: st[2])[1],
                      "close left the window shown")
    return problems


def main():
    program = sys.argv[1]
    artefacts = tempfile.mkdtemp(prefix="zorvane-e2e-title-bar-")
    problems = []
    try:
        nested = NestedWeston(artefacts)
        try:
            for scale in SCALES:
                started = time.monotonic()
                found = check_scale(program, nested, scale)
                problems += found
                print(f"x{scale}: {'; '.join(found) or 'minimise and close offered, drag, double click, minimise and close as a desktop expects'}"
                      f" ({time.monotonic() - started:.1f} s)")
        finally:
            nested.close()
    except Failure as e:
        problems.append(str(e))
    return verdict(problems, artefacts)


if __name__ == "__main__":
    sys.exit(main())
