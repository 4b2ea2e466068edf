"""Debian's screen reader Orca beside the program under test, on the test's
own session bus and X display: its settings are written first, so that it
starts as a user's configured Orca does. What it says is read twice over: from
Speech Dispatcher, which Orca starts as it always does, here with an output
module that writes each utterance to a file instead of a sound card (there is
none), and from Orca's own debug log ("SPEECH OUTPUT: '...'" lines), which it
writes in blocks and so is read whole once Orca has ended. Orca refuses to
start beside another Orca of the same user, so the tests that use it hold a
lock (CTest's RESOURCE_LOCK) and this waits for a stray one to go."""

import json
import os
import re
import subprocess
import time

from xsession import Failure

# A debug log line: the utterance, then perhaps its voice and its speech settings.
# How long a wait for speech may take. On a loaded machine (a sanitizer build,
# tests running side by side) Orca was seen taking 3.5 s to describe a newly
# active window and 8 s from the window's showing to its focused button's
# words; the waits poll, so a sound run is no slower for a long limit.
PATIENCE = 40

SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: voice=\w+)?\s*(?:\{[^{}]*\})?\s*$", re.MULTILINE)

# Speech Dispatcher with no sound card: ALSA's null device, and a module that writes what it is given.
SPEECHD_CONF = """AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "heard" "sd_generic" "heard.conf"
DefaultModule heard
"""
HEARD_CONF = """GenericExecuteSynth "printf '%s\\\\n' \\"$DATA\\" >> {path}"
GenericCmdDependency "printf"
GenericMaxChunkLength 1000
GenericDelimiters ""
AddVoice "en" "MALE1" "en"
"""

SETTINGS = {
    "general": {
        "enableSpeech": True,
        "speechServerFactory": "orca.speechdispatcherfactory",
        "enableKeyEcho": False,
        "enableEchoByCharacter": False,
        "enableEchoByWord": False,
        "enableEchoBySentence": False,
        "enableBraille": False,
        "enableTutorialMessages": False,
        "presentToolTips": False,
        "enableSound": False,
    },
    "profiles": {"default": {"profile": ["Default", "default"], "pronunciations": {}, "keybindings": {}}},
    "pronunciations": {},
    "keybindings": {},
}


def others():
    found = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"], capture_output=True, text=True)
    return found.stdout.split()


class Orca:
    def __init__(self, env, home):
        self.home = home
        data = os.path.join(home, "data")
        runtime = os.path.join(home, "run")
        os.makedirs(os.path.join(data, "orca"), exist_ok=True)
        os.makedirs(runtime, mode=0o700, exist_ok=True)
        with open(os.path.join(data, "orca", "user-settings.conf"), "w") as f:
            json.dump(SETTINGS, f, indent=2)
        config = os.path.join(home, "config")
        os.makedirs(os.path.join(config, "speech-dispatcher", "modules"), exist_ok=True)
        self.heard_path = os.path.join(home, "heard.txt")
        with open(os.path.join(config, "speech-dispatcher", "speechd.conf"), "w") as f:
            f.write(SPEECHD_CONF)
        with open(os.path.join(config, "speech-dispatcher", "modules", "heard.conf"), "w") as f:
            f.write(HEARD_CONF.format(path=self.heard_path))
        self.log_path = os.path.join(home, "orca-debug.log")
        self.env = dict(env, HOME=home, XDG_DATA_HOME=data, XDG_CONFIG_HOME=config, XDG_RUNTIME_DIR=runtime)
        deadline = time.monotonic() + 90
        while others():
            if time.monotonic() > deadline:
                raise Failure(f"another Orca runs for this user: {others()}")
            time.sleep(0.5)
        self.read = 0
        self.transcript = []
        self.buffer = ""
        # A busy machine can keep the accessibility registry from answering
        # Orca's first calls in time, which ends it: a second start then finds it ready.
        for attempt in (1, 2):
            with open(os.path.join(home, f"orca-{attempt}.err"), "w") as err:
                self.process = subprocess.Popen(["orca", "--debug-file", self.log_path], env=self.env,
                                                stdout=subprocess.DEVNULL, stderr=err)
            try:
                # Ready once its greeting reaches the speech server.
                self.hear(lambda u: "Screen reader on" in u, timeout=PATIENCE)
                return
            except Failure:
                if attempt == 2 or self.process.poll() is None:
                    raise

    def logged(self):
        """What Orca's debug log says it spoke: whole once Orca has ended."""
        try:
            with open(self.log_path, errors="replace") as f:
                return SPOKEN.findall(f.read())
        except FileNotFoundError:
            return []

    def spoken(self):
        """Every utterance the speech server was given, oldest first."""
        try:
            with open(self.heard_path, errors="replace") as f:
                # The module's command line quotes an apostrophe as '\''.
                return [line.rstrip("\n").replace("'\\''", "'").strip() for line in f if line.strip()]
        except FileNotFoundError:
            return []

    def heard(self):
        """What Orca said since the last call."""
        if self.process.poll() is not None:
            raise Failure(f"Orca ended with status {self.process.returncode}")
        said = self.spoken()
        new = said[self.read:]
        self.read = len(said)
        return new

    def hear(self, wanted, timeout=PATIENCE):
        """Waits until Orca has said `wanted` (a test on one utterance) since the last call; yields all it said."""
        deadline = time.monotonic() + timeout
        collected = []
        while time.monotonic() < deadline:
            collected += self.heard()
            if any(wanted(u) for u in collected):
                return collected
            time.sleep(0.1)
        raise Failure(f"Orca did not say what was awaited; it said: {collected}")

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        # Orca's speech server, started for it on its own runtime folder.
        pidfile = os.path.join(self.env["XDG_RUNTIME_DIR"], "speech-dispatcher", "pid",
                               "speech-dispatcher.pid")
        try:
            with open(pidfile) as f:
                os.kill(int(f.read().strip()), 15)
        except (OSError, ValueError):
            pass

    def await_said(self, pattern, timeout=PATIENCE, what=""):
        """Waits until what Orca said, joined, matches `pattern`; yields the
        match. What it said up to the match's end is taken, with the step's
        name kept in the transcript; what follows waits for the next call."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            new = self.heard()
            if new:
                self.buffer = " ".join([self.buffer] + new).strip()
            found = re.search(pattern, self.buffer)
            if found:
                self.transcript.append((what, self.buffer[:found.end()].strip()))
                self.buffer = self.buffer[found.end():].strip()
                return found
            time.sleep(0.1)
        raise Failure(f"Orca did not say /{pattern}/ ({what}); it said: {self.buffer}")

    def print_transcript(self):
        for what, said in self.transcript:
            print(f"{what:<28} {said}")


def run_heard(play, program):
    """Runs play(session, orca) on the program, with Orca beside it on an
    accessibility bus of the test's own; Orca ends with the test."""
    import gi

    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi

    from accessibility_bus import use_own_runtime_dir
    from xsession import run

    heard = []

    def start(s):
        s.env["XDG_RUNTIME_DIR"] = use_own_runtime_dir(s.artefacts)
        Atspi.init()
        Atspi.get_desktop(0)
        s.env.update(QT_ACCESSIBILITY="1", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        heard.append(Orca(s.env, os.path.join(s.artefacts, "orca")))

    try:
        return run(lambda s: play(s, heard[0]), program, before=start)
    finally:
        for orca in heard:
            orca.stop()


def check_logged(orca, sentences):
    """Orca's own record, whole once it has ended, has the sentences in their order."""
    orca.stop()
    logged = " ".join(orca.logged())
    position = 0
    for sentence in sentences:
        found = logged.find(sentence, position)
        if found < 0:
            raise Failure(f"Orca's debug log lacks '{sentence}' after position {position}")
        position = found + len(sentence)
