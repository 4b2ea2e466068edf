#!/usr/bin/env python3
"""One table of what a desktop can ask of the game's fixed windows: every
request at every scale on one desktop (a bare X server, IceWM, openbox,
XWayland or native Wayland under a headless weston). After each request the
window keeps its size and its place (where the platform lets a client know
its place), nothing it hides shows in what is on screen in the first 120 ms
after the request, and the program lives. On native Wayland, where the
program draws its own title bar, a fixed window's offers no maximise. Combinations a desktop cannot make
are listed with the reason, never faked.

The program is the game started at the menu or at the two-player match
(tests/compositor/window_probe.cpp): both hide controls below their height
("esc" on the menu, the control panel on the match).

Usage: window_requests_e2e.py WINDOW_PROBE bare|icewm|openbox|xwayland|wayland"""

import sys
import tempfile
import time

from desktops import Failure, start_desktop, verdict

SCALES = ("1", "1.5", "2")
SCREENS = ("menu", "two_player_match")
REQUESTS = ("title_bar", "fullscreen", "maximise", "maximise_vert", "maximise_horz", "resize", "move")

# Combinations that cannot be made, with why; and checks known to fail.
SKIP = {
    **{(d, "title_bar"): "on X11 the window manager draws the title bar, if there is one"
       for d in ("bare", "icewm", "openbox", "xwayland")},
    ("bare", "fullscreen"): "no window manager to honour a state",
    ("bare", "maximise"): "no window manager to honour a state",
    ("bare", "maximise_vert"): "no window manager to honour a state",
    ("bare", "maximise_horz"): "no window manager to honour a state",
    ("wayland", "maximise_vert"): "xdg-shell has no maximised state of one direction",
    ("wayland", "maximise_horz"): "xdg-shell has no maximised state of one direction",
    ("wayland", "resize"): "a Wayland client sizes itself; weston configures a size without a state only "
                           "while the pointer drags a border",
    ("wayland", "move"): "a Wayland client is never told its place, nor can it be moved but by the pointer",
}
PLACE_UNKNOWN = {"wayland": "a Wayland client is never told its place"}
EXPECTED_PLACE_FAILURE = {
    ("openbox", "resize"):
        "openbox holds the window to its size hints yet moves it as if the larger size had been granted, to keep "
        "that on the screen (at scale 2 it would cross the edge); the program cannot tell this move from a user's",
    ("xwayland", "fullscreen"):
        "weston's X11 window manager frames every window, a borderless one too, with a 32-pixel margin for its "
        "shadow and sets no _NET_FRAME_EXTENTS; asked out of full screen, it puts the client where the frame stood, "
        "32 pixels up and left, within 50 ms, and it honours no client's move (see the move row) to take it back",
}


def skipped(desktop, request):
    return SKIP.get((desktop, request))


def run_table(probe, desktop_name, artefacts):
    rows = []
    failures = []
    with start_desktop(desktop_name, artefacts) as desktop:
        for scale in SCALES:
            for screen in SCREENS:
                window = desktop.start(probe, screen, scale)
                try:
                    for request in REQUESTS:
                        what = f"{desktop_name} x{scale} {screen} {request}"
                        reason = skipped(desktop_name, request)
                        if reason:
                            rows.append((what, "skipped", reason))
                            continue
                        started = time.monotonic()
                        problems, notes = window.request(request)
                        took = time.monotonic() - started
                        place_failure = EXPECTED_PLACE_FAILURE.get((desktop_name, request))
                        real = [p for p in problems if not (place_failure and p.startswith("place"))]
                        known = [p for p in problems if place_failure and p.startswith("place")]
                        if real:
                            failures.append(f"{what}: " + "; ".join(real))
                            rows.append((what, "FAILED", "; ".join(real)))
                        elif place_failure and not known:
                            rows.append((what, "passed", f"({took:.1f} s) the place held this time; {notes}"))
                        elif known:
                            rows.append((what, "expected failure", f"{'; '.join(known)} (see below)"))
                        else:
                            rows.append((what, "passed", f"({took:.1f} s) {notes}"))
                    if not window.alive():
                        failures.append(f"{desktop_name} x{scale} {screen}: the program ended")
                finally:
                    window.close()
    return rows, failures


def main():
    probe, desktop_name = sys.argv[1], sys.argv[2]
    artefacts = tempfile.mkdtemp(prefix=f"zorvane-e2e-requests-{desktop_name}-")
    started = time.monotonic()
    try:
        rows, failures = run_table(probe, desktop_name, artefacts)
    except Failure as e:
        print(f"FAILED: {e}\nartefacts kept in {artefacts}", file=sys.stderr)
        return 1
    width = max(len(r[0]) for r in rows)
    for what, result, detail in rows:
        print(f"{what:<{width}}  {result:<16} {detail}")
    if desktop_name in PLACE_UNKNOWN:
        print(f"The size alone is checked on {desktop_name}: {PLACE_UNKNOWN[desktop_name]}.")
    for (desktop, request), reason in EXPECTED_PLACE_FAILURE.items():
        if desktop == desktop_name:
            print(f"The place after {request} on {desktop} is known to fail at times: {reason}.")
    print(f"{len(rows)} combinations in {time.monotonic() - started:.1f} s")
    return verdict(failures, artefacts)


if __name__ == "__main__":
    sys.exit(main())
