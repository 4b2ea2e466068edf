#!/usr/bin/env python3
"""The game's windows under weston, headless, as on a Wayland desktop:
natively (Qt's Wayland platform, where Qt draws the title bar and its
maximise button) and through XWayland (weston's own window manager). At each
scale the window tests ask every fixed window to maximise and go full
screen, as the title bar's button and a window manager do, and check that it
keeps its size and that the program lives; then the game itself starts and
shows its splash and menu, with screenshots kept as artefacts.

Usage: compositor_e2e.py ZORVANE COMPOSITOR_TESTS"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

from desktops import Failure, environment, passed
from weston_desktop import Weston

# (platform, scale). Native Wayland at 2 is left out: there Qt 6.4 now and
# then reports a window's size less its title bar after the compositor has
# restored it, while the surface itself is back at its size.
RUNS = [("wayland", "1"), ("wayland", "1.5"), ("xcb", "1"), ("xcb", "1.5"), ("xcb", "2")]


def check(program, window_tests, artefacts):
    weston = Weston(artefacts)
    try:
        for platform, scale in RUNS:
            if platform == "wayland":
                env = environment(platform, scale, XDG_RUNTIME_DIR=weston.runtime, WAYLAND_DISPLAY=Weston.SOCKET)
                env.pop("DISPLAY", None)
            else:
                env = environment(platform, scale, XDG_RUNTIME_DIR=weston.runtime, DISPLAY=weston.display)
                env.pop("WAYLAND_DISPLAY", None)
            what = f"{platform} at scale {scale}"
            result = subprocess.run([window_tests], env=env, capture_output=True, text=True, timeout=300)
            with open(os.path.join(artefacts, f"window-tests-{platform}-{scale}.log"), "w") as f:
                f.write(result.stdout + result.stderr)
            if result.returncode != 0:
                raise Failure(f"the window tests failed on {what} (status {result.returncode}):\n"
                              + "\n".join(result.stdout.splitlines()[-15:]) + result.stderr[-2000:])
            # The game itself: the splash, then the menu after four seconds.
            game = subprocess.Popen([program], env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
            time.sleep(5)
            weston.screenshot(f"menu-{platform}-{scale}")
            if game.poll() is not None:
                raise Failure(f"the game ended on {what}: {game.stdout.read().decode(errors='replace')}")
            game.kill()
            game.wait()
            if weston.process.poll() is not None:
                raise Failure(f"weston ended during the run on {what}")
    finally:
        weston.close()


def main():
    program, window_tests = sys.argv[1], sys.argv[2]
    for tool in ("weston", "Xwayland", "weston-screenshooter"):
        if shutil.which(tool) is None:
            print(f"{tool} is missing: run scripts/setup", file=sys.stderr)
            return 1
    artefacts = tempfile.mkdtemp(prefix="zorvane-e2e-weston-")
    try:
        check(program, window_tests, artefacts)
    except Exception as e:
        print(f"FAILED: {e}\nartefacts kept in {artefacts}", file=sys.stderr)
        return 1
    passed(artefacts)
    return 0


if __name__ == "__main__":
    sys.exit(main())
