#!/usr/bin/python3
"""A game against the computer in the built program under an X server, in which the player
takes moves back and plays on to the end, read from outside as a screen reader reads it.

    zpet_pod_xvfb.py PROGRAM

The human plays its first legal move in reading order by mouse. After three rounds
Backspace must bring back the board of the turn before the last one, the last move's cell
read with ", poslední tah", and Ctrl+Z the turn before that. Run under pod_xvfb.sh inside
dbus-run-session, as hra_pod_xvfb.py is.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import pyatspi  # noqa: E402
from hra_pod_xvfb import Selhani, cekej, je_na_tahu, klavesy, klikni_na, spust, xdotool  # noqa: E402

POSLEDNI = ", poslední tah"


def deska(program):
    """The cells' values as the screen reader reads them, the last move's mark included."""
    if not program.bezi():
        raise Selhani("program skončil")
    return tuple(program.deska.getChildAtIndex(i).description for i in range(64))


def cloveku_na_tahu(program):
    return je_na_tahu(program, "Alena")


def kolo(program):
    """The human's move or pass, then the computer's answer after its delay."""
    pred = deska(program)
    mozne = [i for i, h in enumerate(pred) if h.endswith("možný tah")]
    if mozne:
        klikni_na(program.deska.getChildAtIndex(mozne[0]))
        cekej(lambda: deska(program)[mozne[0]].startswith("černý kámen"), "tah člověka")
    else:
        klikni_na(program.prvek(pyatspi.ROLE_PUSH_BUTTON, "Vzdát tah"))
    cekej(lambda: not cloveku_na_tahu(program) or program.vysledek(), "tah počítače na řadě")
    cekej(lambda: cloveku_na_tahu(program), "odpověď počítače")


def hraj(program):
    cekej(lambda: (f := program.fokus()) is not None and f.getRole() == pyatspi.ROLE_TEXT, "pole se jménem")
    xdotool("type", "--delay", "15", "Alena")
    klavesy("Return")   # a game against the computer is the choice the screen starts with
    program.deska = cekej(lambda: program.prvek(pyatspi.ROLE_PANEL, "Hrací deska"), "deska")
    tahy = [deska(program)]
    for _ in range(3):
        kolo(program)
        tahy.append(deska(program))
    if any(h.endswith(POSLEDNI) for h in tahy[0]) or sum(h.endswith(POSLEDNI) for h in tahy[3]) != 1:
        raise Selhani("poslední tah není označen jedinou buňkou")

    klavesy("BackSpace")
    cekej(lambda: deska(program) == tahy[2], "deska po vrácení dvou tahů")
    cekej(lambda: cloveku_na_tahu(program), "člověk na tahu po vrácení")
    klavesy("ctrl+z")
    cekej(lambda: deska(program) == tahy[1], "deska po dalším vrácení")

    for _ in range(100):
        if program.vysledek():
            break
        kolo(program)
    else:
        raise Selhani("hra neskončila")
    print(program.vysledek().name.replace("\n", " "))


if __name__ == "__main__":
    sys.exit(spust(hraj))
