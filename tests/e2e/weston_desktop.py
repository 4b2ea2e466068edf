"""weston, headless, and the probe's window on it natively: the client's own
requests, and weston's screenshot right after each."""

import glob
import os
import re
import subprocess
import tempfile
import time

from PIL import Image, ImageChops

from desktops import PANEL, SLOWNESS, Failure, Probe, environment, steady


# The game's own title bar (ui/qt/wayland/): its buttons stand 4 + 4
# logical pixels from the top, 16 wide, and their top edge is a line of the
# grey face's colour across the caption's blue or grey.
BUTTON_FACE = (0xD4, 0xD0, 0xC8)


def title_buttons_in(shot, box, scale):
    """The title bar's buttons in a screenshot of the window at `box`, left
    to right, as the x ranges of their top edges: the row through them
    crosses one run of the face's colour for each."""
    y = box[1] + int(8.5 * scale)
    runs, start = [], None
    for x in range(box[0], box[2] + 1):
        face = x < box[2] and shot.getpixel((x, y)) == BUTTON_FACE
        if face and start is None:
            start = x
        elif not face and start is not None:
            if x - start >= 8 * scale:
                runs.append((start, x))
            start = None
    return runs


class Weston:
    SOCKET = "zorvane-wayland"

    def __init__(self, artefacts, x_display=None, size=(1280, 1024)):
        """Headless with XWayland; or, given `x_display`, in a window of that
        X server, whose pointer and keyboard are then weston's own."""
        self.artefacts = artefacts
        self.runtime = tempfile.mkdtemp(prefix="zorvane-xdg-")
        os.chmod(self.runtime, 0o700)
        log_path = os.path.join(artefacts, "weston.log")
        env = dict(os.environ, XDG_RUNTIME_DIR=self.runtime)
        backend = ["--backend=headless-backend.so", "--xwayland"]
        if x_display:
            backend = ["--backend=x11-backend.so"]
            env["DISPLAY"] = x_display
        self.process = subprocess.Popen(
            ["weston", *backend, "--use-pixman", f"--socket={self.SOCKET}", "--debug", f"--width={size[0]}",
             f"--height={size[1]}", "--idle-time=0"],
            env=env, stdout=open(log_path, "w"), stderr=subprocess.STDOUT)
        deadline = time.monotonic() + 20 * SLOWNESS
        while time.monotonic() < deadline:
            found = re.search(r"xserver listening on display (:\d+)", open(log_path).read())
            if (found or x_display) and os.path.exists(os.path.join(self.runtime, self.SOCKET)):
                self.display = found.group(1) if found else None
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
        if request == "title_bar":
            return self.desktop.title_bar(self)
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
        window.screen, window.scale = screen, scale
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

    BUTTONS = {"menu": [], "two_player_match": ["minimise", "close"]}

    def title_bar(self, window):
        """The buttons of the window's title bar, counted in the screenshot of it settled."""
        runs = len(title_buttons_in(window.settled, self.windows_in(window.settled), float(window.scale)))
        expected = self.BUTTONS[window.screen]
        if runs != len(expected):
            return [f"the title bar shows {runs} buttons instead of {len(expected)} ({', '.join(expected) or 'none'})"], ""
        return [], f"the title bar offers {', '.join(expected) or 'nothing'}"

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
