#!/usr/bin/env python3
"""The game natively on Wayland with a person's mouse and keyboard: weston
runs on its X11 back end inside a virtual X server, so that input given to
that X server reaches weston's seat, which hands it to the game as a
compositor does. Weston places the windows where it likes; they are found in
screenshots. Checked: a click on the match behind the winner's announcement
takes the keyboard from it, and Enter still answers the announcement; the
maximise button that Qt draws in the match's title bar leaves the window its
size, in its place, and the program alive.

Usage: wayland_input_e2e.py ZORVANE"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

from PIL import Image, ImageChops

WIDTH, HEIGHT = 1280, 1024
SCALE = "1.5"
# The title bar that Qt's own decoration draws: its buttons from the right
# edge of the window's shadowless frame, in pixels (the decoration is not scaled).
MAXIMISE_FROM_RIGHT, BUTTON_ROW = 40, 15


class Failure(Exception):
    pass


def poll(what, done, timeout=10.0):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = done()
        if value:
            return value
        time.sleep(0.05)
    raise Failure(f"timed out waiting for {what}")


class Desk:
    def __init__(self, program, artefacts):
        self.artefacts = artefacts
        self.runtime = tempfile.mkdtemp(prefix="zorvane-xdg-")
        os.chmod(self.runtime, 0o700)
        self.xvfb = subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", f"{WIDTH}x{HEIGHT}x24",
                                      "-nolisten", "tcp"], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.display = ":" + self.xvfb.stdout.readline().decode().strip()
        self.x_env = dict(os.environ, DISPLAY=self.display)
        log = open(os.path.join(artefacts, "weston.log"), "w")
        self.weston = subprocess.Popen(
            ["weston", "--backend=x11-backend.so", "--use-pixman", "--socket=zorvane-input",
             f"--width={WIDTH}", f"--height={HEIGHT}", "--idle-time=0"],
            env=dict(self.x_env, XDG_RUNTIME_DIR=self.runtime), stdout=log, stderr=subprocess.STDOUT)
        poll("weston", lambda: os.path.exists(os.path.join(self.runtime, "zorvane-input")), 20)
        self.park()
        first = poll("weston's desktop", self._desktop_drawn, 20)
        self.empty = settled(self, "empty", first)
        env = dict(os.environ, XDG_RUNTIME_DIR=self.runtime, WAYLAND_DISPLAY="zorvane-input",
                   QT_QPA_PLATFORM="wayland", QT_SCALE_FACTOR=SCALE)
        env.pop("DISPLAY", None)
        self.game = subprocess.Popen([program], env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)

    def _desktop_drawn(self):
        shot = self.shot()
        return shot if len(shot.getcolors(1 << 20) or []) > 20 else None

    def shot(self, name=None):
        path = os.path.join(self.artefacts, f"{name or 'now'}.png")
        subprocess.run(["import", "-window", "root", path], env=self.x_env, check=True, timeout=20)
        return Image.open(path).convert("RGB")

    def xdotool(self, *args):
        subprocess.run(["xdotool", *args], env=self.x_env, check=True, timeout=20)

    def park(self):
        """The pointer where no window is looked for: the same spot in every screenshot."""
        self.xdotool("mousemove", str(WIDTH // 2), str(HEIGHT - 5))

    def click(self, x, y):
        self.xdotool("mousemove", str(x), str(y), "click", "1")
        self.park()

    def key(self, *keys):
        for k in keys:
            self.xdotool("key", k)
            time.sleep(0.12)

    def alive(self):
        if self.game.poll() is not None:
            raise Failure(f"the game ended: {self.game.stdout.read().decode(errors='replace')}")

    def close(self):
        for p in (self.game, self.weston, self.xvfb):
            if p.poll() is None:
                p.terminate()
                try:
                    p.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    p.kill()
        shutil.rmtree(self.runtime, ignore_errors=True)


def changed(base, shot):
    """The box where a screenshot differs from another (the clock's corner left out)."""
    diff = ImageChops.difference(base, shot).convert("L").point(lambda v: 255 if v > 24 else 0)
    diff.paste(0, (WIDTH - 300, 0, WIDTH, 40))
    return diff.getbbox()


def settled(desk, name, previous=None):
    """A screenshot once two in a row agree."""
    last = [previous or desk.shot()]

    def same():
        shot = desk.shot(name)
        box = changed(last[0], shot)
        last[0] = shot
        return shot if box is None else None
    return poll(f"the screen to settle ({name})", same)


def banner_shows(shot):
    """Whether the menu's yellow title banner is on screen."""
    small = shot.resize((WIDTH // 4, HEIGHT // 4))
    return sum(1 for r, g, b in small.getdata() if r > 230 and 190 < g < 235 and b < 90) > 200


def keys_then(desk, keys, name, previous):
    """The screen once the keys have changed it and it has settled."""
    desk.key(*keys)
    poll(f"{name} to show", lambda: changed(previous, desk.shot(name)))
    return settled(desk, name)


def play(desk):
    # The menu, once the splash has made way for it.
    menu = poll("the menu", lambda: (lambda s: s if banner_shows(s) else None)(desk.shot("menu")), 20)
    menu = settled(desk, "menu", menu)
    # "2 player" from the keyboard (past the name and the bugs): the entry, its OK, then "Play !".
    entry = keys_then(desk, ["Tab", "Tab", "Tab", "Down"], "entry", menu)
    if banner_shows(entry) and not changed(menu, entry):
        raise Failure("the entry did not open")
    back = keys_then(desk, ["Tab", "Tab", "space"], "menu-again", entry)
    match = keys_then(desk, ["Return"], "match", back)
    if banner_shows(match):
        raise Failure("the menu is still up instead of the match")
    match_box = changed(desk.empty, match)
    if not match_box:
        raise Failure("no match on screen")

    # A game to its end from the keyboard: 1-2-3 for the first player.
    cursor = [5]

    def go(cell):
        while cursor[0] != cell:
            row, col = divmod(cursor[0] - 1, 3)
            want_row, want_col = divmod(cell - 1, 3)
            if row != want_row:
                step = 3 if row < want_row else -3
                desk.key("Down" if step > 0 else "Up")
            else:
                step = 1 if col < want_col else -1
                desk.key("Right" if step > 0 else "Left")
            cursor[0] += step

    desk.key("Tab")
    for cell in (1, 4, 2, 5, 6, 9):
        go(cell)
        desk.key("space")
    go(6)
    desk.key("space")
    go(3)
    desk.key("space")
    with_winner = settled(desk, "winner")
    winner_box = new_red(match, with_winner)
    if not winner_box:
        raise Failure("no winner's announcement on screen")

    # A click on the match where the announcement does not cover it.
    left, top, right, bottom = match_box
    spot = next(((x, y) for y in range(bottom - 20, top + 40, -20) for x in range(left + 20, right - 20, 20)
                 if not (winner_box[0] - 5 <= x <= winner_box[2] + 5 and winner_box[1] - 5 <= y <= winner_box[3] + 5)),
                None)
    if spot is None:
        raise Failure(f"the announcement {winner_box} covers the whole match {match_box}")
    print(f"the match {match_box}, the announcement {winner_box}: a click at {spot}", file=sys.stderr)
    desk.click(*spot)
    clicked = settled(desk, "match-clicked")
    desk.alive()
    if new_red(match, clicked) != winner_box:
        raise Failure("the click on the match took the announcement away")
    desk.key("Return")
    poll("the announcement to go after Enter", lambda: new_red(match, desk.shot("after-enter")) is None, 5)

    # The maximise button of Qt's title bar: the window keeps its size and place.
    before = settled(desk, "before-maximise")
    box = changed(desk.empty, before)
    desk.click(box[2] - MAXIMISE_FROM_RIGHT, box[1] + BUTTON_ROW)
    back = settled(desk, "after-maximise")
    desk.alive()
    after = changed(desk.empty, back)
    if after != box:
        raise Failure(f"the maximise button moved or resized the match: {box} became {after}")


def new_red(before, after):
    """The box of the red that has come on screen: the announcement's banner."""
    now, was = after.convert("RGB"), before.convert("RGB")
    mask = Image.new("L", after.size, 0)
    for y in range(0, after.size[1], 4):
        for x in range(0, after.size[0], 4):
            r, g, b = now.getpixel((x, y))
            if r > 170 and g < 90 and b < 90 and was.getpixel((x, y)) != (r, g, b):
                mask.putpixel((x, y), 255)
    return mask.getbbox()


def main():
    program = sys.argv[1]
    for tool in ("weston", "Xvfb", "xdotool", "import"):
        if shutil.which(tool) is None:
            print(f"{tool} is missing: run scripts/setup", file=sys.stderr)
            return 1
    artefacts = tempfile.mkdtemp(prefix="zorvane-e2e-wayland-input-")
    desk = Desk(program, artefacts)
    try:
        play(desk)
    except Exception as e:
        print(f"FAILED: {e}\nartefacts kept in {artefacts}", file=sys.stderr)
        return 1
    finally:
        desk.close()
    if os.environ.get("ZORVANE_E2E_KEEP"):
        print(f"screenshots kept in {artefacts}")
    else:
        shutil.rmtree(artefacts, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
