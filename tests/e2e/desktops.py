"""The desktops the window-request table runs on, each with the probe's
window on it: an X server (Xvfb) bare or with a window manager, and weston
headless, through XWayland or natively. A desktop starts the program at one
screen and scale; the window it gives carries out one request and tells what
went wrong."""

import contextlib
import glob
import os
import re
import select
import subprocess
import tempfile
import time

from PIL import Image, ImageChops
from Xlib import X, display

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


def hidden_shown(image, screen_before, designed, cover):
    """What of the image (the window's client area, device pixels) beyond
    the designed size is neither the cover's colour, nor black (not yet
    painted), nor what the screen showed there before (a panel in front):
    a reason, or None. A pixel of slack lets a fractional scale blend the edge."""
    w, h = image.size
    dw, dh = designed[0] + 1, designed[1] + 1
    black = Image.new("RGB", image.size)
    changed = ImageChops.difference(image, screen_before).convert("L").point(lambda v: 255 if v else 0)
    new = Image.composite(image, black, changed)
    for box in ((0, dh, w, h), (dw, 0, w, min(h, dh))):
        if box[2] > box[0] and box[3] > box[1]:
            colours = new.crop(box).getcolors(3)
            if colours is None or any(c not in (cover, (0, 0, 0)) for _, c in colours):
                return f"beyond the designed {designed[0]}x{designed[1]} of {w}x{h}, the area {box} shows " \
                       f"{'many colours' if colours is None else sorted(c for _, c in colours)}, not only the cover's {cover}"
    return None


# --- X11: Xvfb bare or with a window manager, or XWayland --------------------

class XWindow:
    """The probe's top-level window on an X server, and requests to it as a
    window manager's user (wmctrl) or any client (a configure) makes them."""

    def __init__(self, desktop, probe, name):
        self.desktop, self.probe, self.name = desktop, probe, name
        self.x = desktop.x
        self.window = self._find()
        (self.place, self.size), held = steady(self.geometry, lambda g: True)
        self.designed = self.size

    def _find(self):
        pid_atom = self.x.intern_atom("_NET_WM_PID")
        deadline = time.monotonic() + 10 * SLOWNESS
        while time.monotonic() < deadline:
            stack = [(self.x.screen().root, 0)]
            while stack:
                w, depth = stack.pop()
                try:
                    pid = w.get_full_property(pid_atom, X.AnyPropertyType)
                    if pid and pid.value[0] == self.probe.process.pid and w.get_attributes().map_state == X.IsViewable:
                        return w
                    if depth < 3:
                        stack.extend((c, depth + 1) for c in w.query_tree().children)
                except Exception:
                    continue
            time.sleep(0.05)
        raise Failure("the program's window is not on the X server")

    def geometry(self):
        """The client area's place on the screen and its size, device pixels."""
        g = self.window.get_geometry()
        t = self.window.translate_coords(self.x.screen().root, 0, 0)
        return (-t.x, -t.y), (g.width, g.height)

    def image(self, size):
        raw = self.window.get_image(0, 0, size[0], size[1], X.ZPixmap, 0xFFFFFFFF)
        return Image.frombytes("RGB", size, raw.data, "raw", "BGRX")

    def states(self):
        prop = self.window.get_full_property(self.x.intern_atom("_NET_WM_STATE"), X.AnyPropertyType)
        return {self.x.get_atom_name(a).removeprefix("_NET_WM_STATE_") for a in (prop.value if prop else [])}

    def ask(self, request):
        wid = str(self.window.id)
        (x, y), (w, h) = self.place, self.size
        if request == "move":
            target = (x + MOVE_BY[0], y + MOVE_BY[1])
        else:
            target = (x, y)
        states = {"fullscreen": "fullscreen", "maximise": "maximized_vert,maximized_horz",
                  "maximise_vert": "maximized_vert", "maximise_horz": "maximized_horz"}
        if request in states:
            subprocess.run(["wmctrl", "-i", "-r", wid, "-b", "add," + states[request]], env=self.desktop.env,
                           check=True)
        elif self.desktop.manager is None:
            # No manager: a client's configure goes straight to the window, as XMoveResizeWindow does.
            if request == "resize":
                self.window.configure(width=w + 160, height=h + 120)
            else:
                self.window.configure(x=target[0], y=target[1])
            self.x.sync()
        else:
            # A size alone (-1: the place as it is); a place for the client itself (gravity 10, static).
            geometry = f"0,-1,-1,{w + 160},{h + 120}" if request == "resize" else f"10,{target[0]},{target[1]},-1,-1"
            subprocess.run(["wmctrl", "-i", "-r", wid, "-e", geometry], env=self.desktop.env, check=True)
            if request == "move" and self.desktop.refuses_moves:
                return [(x, y)]
        return [target]

    def request(self, request):
        problems = []
        root = self.x.screen().root.get_geometry()
        try:
            raw = self.x.screen().root.get_image(0, 0, root.width, root.height, X.ZPixmap, 0xFFFFFFFF)
            screen_before = Image.frombytes("RGB", (root.width, root.height), raw.data, "raw", "BGRX")
        except Exception:
            # XWayland keeps no picture of its root: the window's frame, decoration
            # and all, is what it shows around the window.
            screen_before = Image.new("RGB", (root.width, root.height))
            frame = self.desktop.outermost(self.window)
            g = frame.get_geometry()
            raw = frame.get_image(0, 0, g.width, g.height, X.ZPixmap, 0xFFFFFFFF)
            screen_before.paste(Image.frombytes("RGB", (g.width, g.height), raw.data, "raw", "BGRX"),
                                self.desktop.frame_of(self.window))
        targets = self.ask(request)
        asked = time.monotonic()
        shots = enlarged = 0
        first = None
        while time.monotonic() - asked < EARLY_S:
            before = self.geometry()
            try:
                image = self.image(before[1])
            except Exception:
                continue  # resized under the request: the next look sees it
            after = self.geometry()
            shots += 1
            if before != after or (before[1][0] <= self.designed[0] and before[1][1] <= self.designed[1]):
                continue
            enlarged += 1
            if first is None:
                first = (time.monotonic() - asked) * 1000
                self.desktop.keep(image, f"{self.name}-{request}-early")
            (x, y), size = before
            wrong = hidden_shown(image, screen_before.crop((x, y, x + size[0], y + size[1])), self.designed,
                                 self.probe.cover)
            if wrong:
                self.desktop.keep(image, f"{self.name}-{request}-hidden-shown")
                problems.append(f"hidden area shown {(time.monotonic() - asked) * 1000:.0f} ms after: {wrong}")
                break
        (place, size), held = steady(self.geometry, lambda g: g[0] in targets and g[1] == self.designed)
        if not held:
            if size != self.designed:
                problems.append(f"size {size} instead of {self.designed}")
            if place not in targets:
                problems.append(f"place {place} instead of {' or '.join(map(str, targets))}")
        left = self.states() & ENLARGED_STATES
        if left:
            problems.append(f"kept the states {sorted(left)}")
        if not self.probe.alive():
            problems.append("the program ended")
        self.place = place
        seen = f"{enlarged} of {shots} looks in {EARLY_S * 1000:.0f} ms saw it enlarged"
        if first is not None:
            seen += f", the first {first:.0f} ms after"
        return problems, seen

    def alive(self):
        return self.probe.alive()

    def close(self):
        self.probe.close()


class XDesktop:
    """Xvfb (black root, so that nothing of the root passes for the window)
    with a window manager or none; or, with `display_name`, weston's XWayland."""

    def __init__(self, artefacts, manager=None, display_name=None):
        self.artefacts = artefacts
        self.manager = manager
        self.xvfb = self.wm = None
        # weston's X11 window manager leaves a mapped window where it is when a client asks to move it.
        self.refuses_moves = manager == "weston"
        if display_name is None:
            self.xvfb = subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", "1024x768x24", "-br",
                                          "-nolisten", "tcp"], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
            number = self.xvfb.stdout.readline().decode().strip()
            if not number.isdigit():
                raise Failure("Xvfb did not start")
            display_name = f":{number}"
        self.env = dict(os.environ, DISPLAY=display_name)
        self.env.pop("WAYLAND_DISPLAY", None)
        self.x = self._connect(display_name)
        if manager and manager != "weston":
            home = os.path.join(artefacts, "home")
            os.makedirs(home, exist_ok=True)
            self.wm = subprocess.Popen([manager], env=dict(self.env, HOME=home), stdout=subprocess.DEVNULL,
                                       stderr=subprocess.DEVNULL)
            _, up = steady(lambda: self._root_has("_NET_SUPPORTING_WM_CHECK") and self._root_has("_NET_WORKAREA"),
                           bool, timeout=10 * SLOWNESS)
            if not up:
                raise Failure(f"the window manager {manager} did not start")

    @staticmethod
    def _connect(name):
        deadline = time.monotonic() + 10
        while time.monotonic() < deadline:
            try:
                return display.Display(name)
            except Exception:
                time.sleep(0.05)
        raise Failure(f"no X server on {name}")

    def _root_has(self, name):
        return self.x.screen().root.get_full_property(self.x.intern_atom(name), X.AnyPropertyType) is not None

    def outermost(self, w):
        """The window's frame under a manager; the window itself on a bare server."""
        root = self.x.screen().root
        while True:
            parent = w.query_tree().parent
            if parent == root:
                return w
            w = parent

    def frame_of(self, w):
        t = self.outermost(w).translate_coords(self.x.screen().root, 0, 0)
        return -t.x, -t.y

    def keep(self, image, name):
        image.save(os.path.join(self.artefacts, f"{name}.png"))

    def start(self, program, screen, scale):
        self.tag = f"x{scale}"
        env = environment("xcb", scale, **{"DISPLAY": self.env["DISPLAY"]})
        env.pop("WAYLAND_DISPLAY", None)
        probe = Probe(program, screen, env, os.path.join(self.artefacts, f"{screen}-{scale}.log"))
        return XWindow(self, probe, f"{screen}-{scale}")

    def close(self):
        if self.wm and self.wm.poll() is None:
            self.wm.terminate()
            self.wm.wait()
        try:
            self.x.close()
        except Exception:
            pass
        if self.xvfb:
            self.xvfb.terminate()
            self.xvfb.wait()


# --- weston, headless: XWayland and native Wayland ------------------------------

class Weston:
    SOCKET = "zorvane-wayland"

    def __init__(self, artefacts):
        self.artefacts = artefacts
        self.runtime = tempfile.mkdtemp(prefix="zorvane-xdg-")
        os.chmod(self.runtime, 0o700)
        log_path = os.path.join(artefacts, "weston.log")
        self.process = subprocess.Popen(
            ["weston", "--backend=headless-backend.so", "--use-pixman", f"--socket={self.SOCKET}", "--xwayland",
             "--debug", "--width=1280", "--height=1024", "--idle-time=0"],
            env=dict(os.environ, XDG_RUNTIME_DIR=self.runtime), stdout=open(log_path, "w"),
            stderr=subprocess.STDOUT)
        deadline = time.monotonic() + 20 * SLOWNESS
        while time.monotonic() < deadline:
            found = re.search(r"xserver listening on display (:\d+)", open(log_path).read())
            if found and os.path.exists(os.path.join(self.runtime, self.SOCKET)):
                self.display = found.group(1)
                return
            if self.process.poll() is not None:
                break
            time.sleep(0.1)
        raise Failure(f"weston did not start:\n{open(log_path).read()}")

    def screenshot(self, name):
        """Weston's own picture of the whole output."""
        before = set(glob.glob(os.path.join(self.artefacts, "wayland-screenshot-*.png")))
        subprocess.run(["weston-screenshooter"], cwd=self.artefacts, timeout=20 * SLOWNESS, check=True,
                       env=dict(os.environ, XDG_RUNTIME_DIR=self.runtime, WAYLAND_DISPLAY=self.SOCKET))
        new = set(glob.glob(os.path.join(self.artefacts, "wayland-screenshot-*.png"))) - before
        if not new:
            raise Failure("weston took no screenshot")
        path = os.path.join(self.artefacts, f"{name}.png")
        os.rename(new.pop(), path)
        return path

    def close(self):
        self.process.terminate()
        self.process.wait()
        subprocess.run(["rm", "-rf", self.runtime])


class WaylandWindow:
    """The probe's window on native Wayland: the client asks for the states
    itself, as its title bar's button does; weston answers with configures.
    The place is unknown to a Wayland client, so only the size is checked;
    what is on screen is weston's own screenshot, taken right after the request."""

    def __init__(self, desktop, probe, name):
        self.desktop, self.probe, self.name = desktop, probe, name
        self.designed = probe.designed

    def _read(self):
        (w, h, x, y), states, hidden = self.probe.state()
        return (w, h, x, y), states, hidden

    def request(self, request):
        problems = []
        self.probe.send(request)
        self.probe.expect("asked")
        asked = time.monotonic()
        path = self.desktop.weston.screenshot(f"{self.name}-{request}-early")
        took = (time.monotonic() - asked) * 1000
        wrong, seen = self.desktop.hidden_on_screen(path, self)
        if wrong:
            problems.append(f"hidden area shown {took:.0f} ms after: {wrong}")
        # Qt sizes a Wayland window in device pixels: within a logical pixel counts as its size.
        (size, states, hidden), held = steady(
            self._read, lambda s: all(abs(a - b) <= 1 for a, b in zip(s[0][:2], self.designed)) and s[1] == "none")
        if not held:
            problems.append(f"size {size[:2]} and states '{states}' instead of {self.designed} and none")
        if hidden:
            problems.append("the window is hidden")
        if not self.probe.alive():
            problems.append("the program ended")
        return problems, f"weston's screenshot {took:.0f} ms after the request: {seen}"

    def alive(self):
        return self.probe.alive()

    def close(self):
        self.probe.close()


class WaylandDesktop:
    def __init__(self, artefacts):
        self.artefacts = artefacts
        self.weston = Weston(artefacts)
        # The shell draws its background a while after weston starts: the empty
        # desktop is the first picture that the next one repeats.
        shots, previous = 0, None
        while True:
            shots += 1
            shot = Image.open(self.weston.screenshot("desktop")).convert("RGB")
            if previous is not None and self.windows_in(shot, previous) is None:
                break
            if shots > 50:
                raise Failure("weston's desktop never settled")
            previous = shot
            time.sleep(0.2)
        self.background = shot

    def start(self, program, screen, scale):
        env = environment("wayland", scale, XDG_RUNTIME_DIR=self.weston.runtime, WAYLAND_DISPLAY=Weston.SOCKET)
        env.pop("DISPLAY", None)
        probe = Probe(program, screen, env, os.path.join(self.artefacts, f"{screen}-{scale}.log"))
        window = WaylandWindow(self, probe, f"{screen}-{scale}")
        window.settled = Image.open(self.weston.screenshot(f"{screen}-{scale}-settled")).convert("RGB")
        window.device_designed = tuple(round(v * float(scale)) for v in window.designed)
        window.content = self.content(window.settled, window.device_designed)
        return window

    def windows_in(self, shot, background=None):
        """The box of all that differs from the empty desktop, below its panel (whose clock ticks)."""
        background = background or self.background
        box = ImageChops.difference(shot, background).crop((0, PANEL, shot.width, shot.height)).getbbox()
        return box and (box[0], box[1] + PANEL, box[2], box[3] + PANEL)

    def content(self, settled, scale_designed):
        """Where the window's own content lies in a screenshot of it at its
        size: the screenshot's difference from the empty desktop, less Qt's
        decoration (even borders, the title bar on top)."""
        x0, y0, x1, y1 = self.windows_in(settled)
        dw, dh = scale_designed
        border = (x1 - x0 - dw) // 2
        return x0 + border, y1 - border - dh, border

    def hidden_on_screen(self, path, window):
        """Whether the early screenshot shows more of the window than its
        designed content and a plain cover beyond it, to its right and below:
        the content is found where it moved, by a patch of its middle."""
        early = Image.open(path).convert("RGB")
        (cx, cy, border), (dw, dh) = window.content, window.device_designed
        # The patch of the content richest in colours, so that it matches in one place only.
        spots = [(dw * i // 6, dh * j // 6) for i in range(1, 6) for j in range(1, 6)]
        ox, oy = max(spots, key=lambda p: len(window.settled.crop((cx + p[0], cy + p[1], cx + p[0] + 24,
                                                                    cy + p[1] + 24)).getcolors(576) or []))
        patch = window.settled.crop((cx + ox, cy + oy, cx + ox + 24, cy + oy + 24))
        box = self.windows_in(early)
        if box is None:
            return None, "the window was not on screen"
        pixels, first = early.load(), patch.getpixel((0, 0))
        # Where its content went: it stays, or goes to the output's or the work area's corner.
        candidates = [(cx, cy)] + [(x, y) for y in range(-4, 160) for x in range(-4, 160)]
        for x, y in candidates:
            px, py = x + ox, y + oy
            if pixels[px, py] != first:
                continue
            if ImageChops.difference(early.crop((px, py, px + 24, py + 24)), patch).getbbox() is None:
                break
        else:
            return "the window's content is nowhere on the screen", ""
        x1, y1 = box[2] - border, box[3] - border
        # Two pixels of slack: Qt 6.4 may size a Wayland window a logical pixel
        # off, and a fractional scale blends the content's edge.
        seen = set()
        for region in ((x, y + dh + 2, x1, y1), (x + dw + 2, y, x1, min(y1, y + dh))):
            if region[2] > region[0] and region[3] > region[1]:
                seen.update(c for _, c in early.crop(region).getcolors(2) or [(0, None), (0, "many")])
        if (x, y) == (cx, cy) and box[2] - box[0] <= dw + 2 * border:
            return None, "still at its size"
        if len(seen) > 1:
            return f"beyond the designed {dw}x{dh} at {(x, y)} within {box} are more colours than the cover's", ""
        return None, f"enlarged to {box}, content at {(x, y)}, beyond it the cover" if seen else "enlarged"

    def close(self):
        self.weston.close()


@contextlib.contextmanager
def start_desktop(name, artefacts):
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
