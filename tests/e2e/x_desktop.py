"""An X server with the probe's window on it: Xvfb bare or with a window
manager, or weston's XWayland; requests as a manager's user (wmctrl) or any
client (a configure) makes them, and what the window shows right after."""

import os
import subprocess
import time

from PIL import Image, ImageChops
from Xlib import X, display

from desktops import (EARLY_S, ENLARGED_STATES, MOVE_BY, SLOWNESS, Failure, Probe, environment, root_items, steady,
                      work_area)


def hidden_shown(image, screen_before, designed, cover, manager_area):
    """What of the image (the window's client area, device pixels) beyond
    the designed size is neither the cover's colour, nor black (not yet
    painted), nor what the screen showed there before, nor outside the
    manager's work area (`manager_area`, in the image's pixels: a panel in front
    of the window, whose clock and monitors change as they will): a reason,
    or None. A pixel of slack lets a fractional scale blend the edge."""
    w, h = image.size
    dw, dh = designed[0] + 1, designed[1] + 1
    black = Image.new("RGB", image.size)
    changed = ImageChops.difference(image, screen_before).convert("L").point(lambda v: 255 if v else 0)
    inside = Image.new("L", image.size)
    inside.paste(255, tuple(manager_area))
    changed = ImageChops.multiply(changed, inside)
    new = Image.composite(image, black, changed)
    for box in ((0, dh, w, h), (dw, 0, w, min(h, dh))):
        if box[2] > box[0] and box[3] > box[1]:
            colours = new.crop(box).getcolors(3)
            if colours is None or any(c not in (cover, (0, 0, 0)) for _, c in colours):
                return f"beyond the designed {designed[0]}x{designed[1]} of {w}x{h}, the area {box} shows " \
                       f"{'many colours' if colours is None else sorted(c for _, c in colours)}, not only the cover's {cover}"
    return None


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
            ax, ay, aw, ah = work_area(self.x)
            wrong = hidden_shown(image, screen_before.crop((x, y, x + size[0], y + size[1])), self.designed,
                                 self.probe.cover, (ax - x, ay - y, ax + aw - x, ay + ah - y))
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
        return bool(root_items(self.x, name))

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
