"""The accessibility bus of a test's own: its launcher, started on demand by
the test's session bus, keeps its socket under XDG_RUNTIME_DIR, or in the
user's home without one, where tests that run side by side would take each
other's bus away. Each test names a runtime folder of its own first."""

import os
import tempfile

from gi.repository import Gio, GLib


def use_own_runtime_dir(parent):
    """Before anything starts the accessibility bus: a new folder under `parent`, yielded."""
    path = tempfile.mkdtemp(prefix="runtime-", dir=parent)
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                  "UpdateActivationEnvironment", GLib.Variant("(a{ss})", ({"XDG_RUNTIME_DIR": path},)),
                  None, Gio.DBusCallFlags.NONE, -1, None)
    os.environ["XDG_RUNTIME_DIR"] = path
    return path
