#!/usr/bin/env python3
"""The game's windows under weston, headless, as on a Wayland desktop:
natively (Qt's Wayland platform, where Qt draws the title bar and its
maximise button) and through XWayland (weston's own window manager). At each
scale the window tests ask every fixed window to maximise and go full
screen, as the title bar's button and a window manager do, and check that it
keeps its size and that the program lives; then the game itself starts and
shows its splash and menu, with screenshots kept as artefacts.

Usage: compositor_e2e.py ZORVANE COMPOSITOR_TESTS"""

import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

# (platform, scale). Native Wayland at 2 is left out: there Qt 6.4 now and
# then reports a window's size less its title bar after the compositor has
# restored it, while the surface itself is back at its size.
RUNS = [("wayland", "1"), ("wayland", "1.5"), ("xcb", "1"), ("xcb", "1.5"), ("xcb", "2")]


class Failure(Exception):
    pass


def start_weston(runtime, log_path):
    """Weston on the headless back end, with a socket of its own, XWayland and
    the screenshooter; returns the process, the socket and the X display."""
    socket = "zorvane-wayland"
    log = open(log_path, "w")
    weston = subprocess.Popen(
        ["weston", "--backend=headless-backend.so", "--use-pixman", f"--socket={socket}", "--xwayland", "--debug",
         "--width=1280", "--height=1024", "--idle-time=0"],
        env=dict(os.environ, XDG_RUNTIME_DIR=runtime), stdout=log, stderr=subprocess.STDOUT)
    deadline = time.monotonic() + 20
    while time.monotonic() < deadline:
        text = open(log_path).read()
        found = re.search(r"xserver listening on display (:\d+)", text)
        if found and os.path.exists(os.path.join(runtime, socket)):
            return weston, socket, found.group(1)
        if weston.poll() is not None:
            break
        time.sleep(0.1)
    raise Failure(f"weston did not start:\n{open(log_path).read()}")


def environment(runtime, socket, display, platform, scale):
    env = dict(os.environ, XDG_RUNTIME_DIR=runtime, QT_QPA_PLATFORM=platform, QT_SCALE_FACTOR=scale)
    env.pop("QT_QPA_PLATFORMTHEME", None)
    if platform == "wayland":
        env["WAYLAND_DISPLAY"] = socket
        env.pop("DISPLAY", None)
    else:
        env["DISPLAY"] = display
        env.pop("WAYLAND_DISPLAY", None)
    return env


def screenshot(runtime, socket, artefacts, name):
    """Weston's own screenshot of the whole output."""
    before = set(glob.glob(os.path.join(artefacts, "wayland-screenshot-*.png")))
    subprocess.run(["weston-screenshooter"], cwd=artefacts, env=dict(os.environ, XDG_RUNTIME_DIR=runtime,
                   WAYLAND_DISPLAY=socket), timeout=20, check=True)
    for path in set(glob.glob(os.path.join(artefacts, "wayland-screenshot-*.png"))) - before:
        os.rename(path, os.path.join(artefacts, f"{name}.png"))


def check(program, window_tests, artefacts):
    runtime = tempfile.mkdtemp(prefix="zorvane-xdg-")
    os.chmod(runtime, 0o700)
    weston, socket, display = start_weston(runtime, os.path.join(artefacts, "weston.log"))
    try:
        for platform, scale in RUNS:
            env = environment(runtime, socket, display, platform, scale)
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
            screenshot(runtime, socket, artefacts, f"menu-{platform}-{scale}")
            if game.poll() is not None:
                raise Failure(f"the game ended on {what}: {game.stdout.read().decode(errors='replace')}")
            game.kill()
            game.wait()
            if weston.poll() is not None:
                raise Failure(f"weston ended during the run on {what}")
    finally:
        weston.terminate()
        weston.wait()
        shutil.rmtree(runtime, ignore_errors=True)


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
    if os.environ.get("ZORVANE_E2E_KEEP"):
        print(f"screenshots kept in {artefacts}")
    else:
        shutil.rmtree(artefacts, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
