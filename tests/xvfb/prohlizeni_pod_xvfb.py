#!/usr/bin/python3
"""A game against the computer in the built program under an X server, in which the player
looks back through the move list, read from outside as a screen reader reads it.

    prohlizeni_pod_xvfb.py PROGRAM

After three rounds Tab reaches the move list and Up shows the board after the fifth entry:
the cells read the position recorded then, the line under the board says which move is
shown. Home and Right step through the game; Escape brings the live board back, and the game
goes on to its end. Run under pod_xvfb.sh inside dbus-run-session, as hra_pod_xvfb.py is.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import pyatspi  # noqa: E402
from hra_pod_xvfb import Selhani, cekej, klavesy, najdi, spust, ukazany, xdotool  # noqa: E402
from zpet_pod_xvfb import deska, kolo  # noqa: E402


def pozice(program):
    """The cells' stones and the last move's mark: a reviewed board offers no moves."""
    return tuple(h.removesuffix(", možný tah") for h in deska(program))


def radek_prohlizeni(program):
    """The line under the board while a move is reviewed, or None."""
    o = najdi(program.aplikace, lambda o: o.getRole() == pyatspi.ROLE_LABEL
              and o.name.startswith("Prohlížíte") and ukazany(o))
    return o.name if o is not None else None


def hraj(program):
    cekej(lambda: (f := program.fokus()) is not None and f.getRole() == pyatspi.ROLE_TEXT, "pole se jménem")
    xdotool("type", "--delay", "15", "Alena")
    klavesy("Return")
    program.deska = cekej(lambda: program.prvek(pyatspi.ROLE_PANEL, "Hrací deska"), "deska")
    tahy = [pozice(program)]
    for _ in range(3):
        kolo(program)
        tahy.append(pozice(program))   # after entries 2, 4 and 6

    klavesy("Tab")
    cekej(lambda: (f := program.fokus()) is not None and f.getRole() in (pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_ITEM),
          "seznam tahů")
    klavesy("Up")
    cekej(lambda: radek_prohlizeni(program) == "Prohlížíte 5. tah. Zpět ke hře: Esc, End nebo klepnutí na desku.",
          "řádek prohlížení 5. tahu")
    klavesy("Up")
    cekej(lambda: pozice(program) == tahy[2], "deska po 4. tahu")
    klavesy("Home", "Right")
    cekej(lambda: pozice(program) == tahy[1], "deska po 2. tahu")
    klavesy("Escape")
    cekej(lambda: pozice(program) == tahy[3] and radek_prohlizeni(program) is None, "živá deska")

    klavesy("shift+Tab")
    for _ in range(100):
        if program.vysledek():
            break
        kolo(program)
    else:
        raise Selhani("hra neskončila")
    print(program.vysledek().name.replace("\n", " "))


if __name__ == "__main__":
    sys.exit(spust(hraj))
