#!/usr/bin/env python3
"""Every screen of the real program as a screen reader's tree, printed as a
table: each object's role, name and states. Nothing the user cannot see is
there (or it is there as invisible and not focusable), everything shown has
a name, and the board's and the pictures' decorations are left out: each
board cell is one object of the board's list, with its row and column."""

import re
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

from access_e2e import ENTRY, MATCH, MENU, QUIT, WINNER, Keyboard, Reader, descendants, expect, start, walk  # noqa: E402
from xsession import run  # noqa: E402

S = Atspi.StateType
# Names that only a decoration has: the board's points, markers and pieces
# apart from its list, lines, outlines, selection frames.
DECORATION = re.compile(r"^(Point of cell|Marker on cell|Line$|Outline$|Frame of the chosen picture|background$)")


def states(acc):
    s = acc.get_state_set()
    return {name for name, st in (("showing", S.SHOWING), ("visible", S.VISIBLE), ("focusable", S.FOCUSABLE),
                                  ("focused", S.FOCUSED), ("checked", S.CHECKED), ("selected", S.SELECTED))
            if s.contains(st)}


def table(window):
    rows = []
    for acc in descendants(window):
        rows.append((acc.get_role_name(), acc.get_name() or "", states(acc), acc.get_description() or ""))
    return rows


def check(title, window):
    rows = table(window)
    print(f"\n== {title}: {window.get_role_name()} '{window.get_name()}'")
    print(f"{'role':<16} {'name':<44} states")
    for role, name, st, description in rows:
        extra = f" ({description})" if description else ""
        print(f"{role:<16} {name[:44]:<44} {' '.join(sorted(st))}{extra}")
    for role, name, st, _ in rows:
        shown = "showing" in st and "visible" in st
        expect(shown or "focusable" not in st, f"{title}: '{name}' ({role}) is unseen but focusable")
        expect(not shown or name, f"{title}: an unnamed {role}")
        expect(role not in ("separator",), f"{title}: a decoration '{name}' ({role})")
        expect(not DECORATION.match(name), f"{title}: a decoration '{name}' ({role})")
        if role == "list item":
            continue
        expect(not name.startswith("Cell "), f"{title}: a cell outside the board's list: '{name}'")
    return rows


def play(s):
    reader = Reader()
    key = Keyboard(s)
    # The splash first, while it is up.
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline and not reader.app().get_child_count():
        reader.pump(0.1)
    splash = reader.app().get_child_at_index(0)
    if splash is not None and splash.get_name() == "Zorvane\u2122 - The Game":
        check("splash", splash)
    s.window(MENU, timeout=10)
    check("menu", reader.window("Zorvane\u2122 - main menu"))
    key("Tab", "Tab", "Tab", "Down")  # "2 player"
    s.window(ENTRY)
    entry = check("entry", reader.window(ENTRY))
    expect(reader.window(ENTRY).get_role_name() == "dialog", "the entry is not a dialog")
    expect(sum(1 for r in entry if r[0] == "list item") == 5, "the entry's portraits are not five list items")
    key("ctrl+a")
    key.type("Bob")
    key("Return", "Return")  # on to OK, and OK
    s.gone(ENTRY)
    key("Return")  # "Play !"
    s.window(MATCH)
    s.settle(0.5)
    two = check("two players", reader.window(MATCH))
    status = [r for r in two if r[0] == "status bar"]
    expect(len(status) == 1 and "turn" in status[0][1], f"the status line: {status}")
    cells = [r for r in two if r[0] == "list item"]
    expect(len(cells) == 9 and cells[1][3] == "Row 1, column 2", f"the cells: {cells}")
    key("Tab")
    cursor = 5
    for n in (1, 2, 4, 3, 9, 6):
        cursor = walk(key, cursor, n)
        key("space")
    for a, b in ((9, 8), (6, 5), (8, 7)):
        cursor = walk(key, cursor, a)
        key("space")
        cursor = walk(key, cursor, b)
        key("space")
    s.window(WINNER)
    s.settle(0.3)
    check("winner", reader.window("Congratulations FroggyFood Player 1 You Won!!!"))
    key("Return")
    s.gone(WINNER)
    s.close_window(MATCH)
    s.window(MENU)
    s.settle(0.3)
    key("Return")  # "vs Computer" again
    s.window(MATCH)
    s.settle(0.5)
    computer = check("against the computer", reader.window(MATCH))
    expect(any(r[0] == "panel" and r[1] == "The computer's strength" for r in computer) or
           any(r[1] == "Normal" for r in computer), "the strengths are missing")
    s.close_window(MATCH)
    s.window(MENU)
    key("Escape")
    s.window(QUIT)
    quit_dialog = reader.window(QUIT)
    expect(quit_dialog.get_role_name() == "dialog", "the quit question is not a dialog")
    rows = check("quit", quit_dialog)
    expect(any("Are you sure" in r[1] for r in rows), "the question is not in the dialog")
    key("Return")
    s.game.wait(timeout=10)


if __name__ == "__main__":
    sys.exit(run(play, sys.argv[1], before=start))
