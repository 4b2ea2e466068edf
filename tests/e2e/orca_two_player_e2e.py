#!/usr/bin/env python3
"""A two-player game from the keyboard alone, heard through Orca: the
second player's entry opens as a dialog, Esc closes it, its name box says
its limit once and Enter moves on to OK; then every placement and move is
spoken by the players' own names, with whose turn follows, to the win and
the next game. Checked as the speech server got it and in Orca's debug log."""

import re
import sys

from access_e2e import ENTRY, MATCH, MENU, QUIT, WINNER, Keyboard, walk  # noqa: E402
from orca_session import check_logged, run_heard  # noqa: E402



def play(s, orca):
    key = Keyboard(s)
    s.window(MENU, timeout=10)
    orca.await_said(r"Play ! push button", what="the menu")
    key("Tab", "ctrl+a")
    key.type("Alice")
    key("Tab", "Tab", "Down")  # the bugs, the mode, "2 player"
    s.window(ENTRY)
    orca.await_said(r"Enter player 2 info\. dialog.*Name text", what="the entry")
    key("Escape")
    s.gone(ENTRY)
    orca.await_said(r"main menu frame", what="Esc")
    key("Up", "Down")  # "vs Computer", then "2 player" again
    s.window(ENTRY)
    orca.await_said(r"Enter player 2 info\. dialog", what="the entry again")
    key("ctrl+a")
    key.type("Bartholom")  # the ninth character is the last key, so no key cuts the words short
    orca.await_said(r"8 characters is the most\.", what="past the limit")
    key("ctrl+a")
    key.type("Bob")
    key("Return")
    orca.await_said(r"OK push button", what="Enter in the name box")
    key("Return")
    s.gone(ENTRY)
    key("Return")  # "Play !"
    s.window(MATCH)
    orca.await_said(r"Start a new game ! push button", what="the match")
    key("Tab")
    orca.await_said(r"Board.*Cell 5, a target", what="the board")  # a free cell is a target while placing

    cursor = 5
    steps = [(1, "Alice placed on 1. Bob's turn."), (2, "Bob placed on 2. Alice's turn."),
             (4, "Alice placed on 4. Bob's turn."), (3, "Bob placed on 3. Alice's turn."),
             (9, "Alice placed on 9. Bob's turn."), (6, "Bob placed on 6. Alice's turn.")]
    for cell, sentence in steps:
        cursor = walk(key, cursor, cell)
        key("space")
        orca.await_said(re.escape(sentence), what=f"placing on {cell}")
    moves = [(9, 8, "Alice moved from 9 to 8. Bob's turn."), (6, 5, "Bob moved from 6 to 5. Alice's turn."),
             (8, 7, "Alice moved from 8 to 7. Alice wins. Alice 1, Bob 0.")]
    for a, b, sentence in moves:
        cursor = walk(key, cursor, a)
        key("space")
        cursor = walk(key, cursor, b)
        key("space")
        orca.await_said(re.escape(sentence), what=f"moving {a} to {b}")
    s.window(WINNER)
    orca.await_said(r"Congratulations", what="the announcement")
    key("Return")
    s.gone(WINNER)
    orca.await_said(r"New game\. Alice's turn\.", what="the next game")
    s.close_window(MATCH)
    s.window(MENU)
    key("Escape")
    s.window(QUIT)
    key("Return")
    s.game.wait(timeout=10)

    check_logged(orca, [text for _, text in steps] + [text for _, _, text in moves])
    orca.print_transcript()


if __name__ == "__main__":
    sys.exit(run_heard(play, sys.argv[1]))
