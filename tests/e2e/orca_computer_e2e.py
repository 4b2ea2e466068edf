#!/usr/bin/env python3
"""A whole game against the computer from the keyboard alone, heard through
Orca: a strength chosen with Alt+R is heard as selected; each hint, the
player's moves (played where the hint says), the computer's replies, the
turn, an undo and the end of the game are spoken; the quit dialog's question
is read when it opens. What Orca said is checked twice: as the speech server
got it while the game runs, and in Orca's own debug log at the end."""

import re
import sys

from access_e2e import MATCH, MENU, QUIT, WINNER, Keyboard, walk  # noqa: E402
from orca_session import check_logged, run_heard  # noqa: E402
from xsession import Failure  # noqa: E402

MOVE = r"Hint: move from (\d) to (\d)\."


def play(s, orca):
    key = Keyboard(s)
    s.window(MENU, timeout=10)
    orca.await_said(r"Play ! push button", what="the menu")
    key("Return")
    s.window(MATCH)
    orca.await_said(r"Start a game ! push button", what="the match")

    key("alt+r")
    orca.await_said(r"Hard\.? selected radio button", what="Alt+R")
    key("alt+e")  # Easy, for a game that ends soon
    orca.await_said(r"Easy\.? selected radio button", what="Alt+E")
    key("shift+Tab", "shift+Tab", "shift+Tab")  # Undo, Hint, the board
    orca.await_said(r"Board.*Cell 5, empty", what="the board")
    cursor = 5

    # The first move, its answer, then taken back.
    key("h")
    hint = orca.await_said(MOVE, what="the hint")
    first, to = int(hint[1]), int(hint[2])
    cursor = walk(key, cursor, to)
    key("space")
    orca.await_said(rf"You moved from {first} to {to}\.", what="the player's move")
    orca.await_said(r"Mr\.Computer moved from \d to \d\. Your turn\.", what="the computer's move")
    key("ctrl+z")
    orca.await_said(r"Move taken back\. Your turn\.", what="Ctrl+Z")

    # Then the hint's moves to the end of the game.
    ended = None
    for turn in range(30):
        key("h")
        hint = orca.await_said(MOVE, what=f"hint {turn + 1}")
        to = int(hint[2])
        cursor = walk(key, cursor, to)
        key("space")
        said = orca.await_said(rf"(You moved from {hint[1]} to {to}\.(?: You win\. .*? \d, Mr\.Computer \d\.)?)",
                               what=f"move {turn + 1}")
        if "You win" in said[1]:
            ended = said[1]
            break
        reply = orca.await_said(r"Mr\.Computer moved from \d to \d\.(?: Your turn\.| Mr\.Computer wins\.|"
                                r" Draw: the same position came up three times\.)", what=f"reply {turn + 1}")
        if "Your turn" not in reply[0]:
            ended = reply[0]
            break
    if ended is None:
        raise Failure("the game against Easy did not end in 30 moves")
    s.window(WINNER)
    orca.await_said(r"Congratulations|draw|Draw", what="the announcement")
    key("Return")
    s.gone(WINNER)
    orca.await_said(r"New game\. Your turn\.", what="the next game")

    s.close_window(MATCH)
    s.window(MENU)
    key("Escape")
    s.window(QUIT)
    orca.await_said(r"Quit\? dialog Are you sure you want to quit the game \?", what="the quit dialog")
    key("Return")
    s.game.wait(timeout=10)

    # Orca's own record, whole once it has ended, says the same in the same order.
    said = " ".join(text for _, text in orca.transcript[2:])
    check_logged(orca, re.findall(r"(?:You|Mr\.Computer) moved from \d to \d\.|Hint: move from \d to \d\.|"
                                  r"Move taken back\.|You win\.|Mr\.Computer wins\.", said))
    orca.print_transcript()


if __name__ == "__main__":
    sys.exit(run_heard(play, sys.argv[1]))
