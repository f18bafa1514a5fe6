#!/usr/bin/python3
"""A whole game against the computer's top level in the built program under an X server,
played by the keyboard alone and read from outside as a screen reader reads it.

    uroven_pod_xvfb.py PROGRAM

The level is chosen on the new-game screen by Tab and End, and Enter starts the game. The
human plays its first legal move in reading order with the arrows and Enter. While the
computer thinks, the clock in its box must go on, in what a screen reader reads and on the
screen: its box is photographed before and after a tick of its clock, and the two pictures
must differ. Run under pod_xvfb.sh inside dbus-run-session, as hra_pod_xvfb.py is.
"""

import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import pyatspi  # noqa: E402
from hra_pod_xvfb import Selhani, cekej, je_na_tahu, klavesy, najdi, spust, ukazany, xdotool  # noqa: E402

CLOVEK = "Alena"


def cloveku_na_tahu(program):
    return je_na_tahu(program, CLOVEK)


def box_pocitace(program):
    """The computer's (white's) box, named "Bílý: name, stones, clock"."""
    return cekej(lambda: najdi(program.aplikace, lambda o: o.name.startswith("Bílý: ") and ukazany(o)),
                 "box počítače")


def snimek(objekt, jen_hodiny=False):
    """The object's pixels on the screen, as PNG bytes; of a player's box only its clock, at
    the top right, apart from the count of stones."""
    x, y, sirka, vyska = objekt.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    if jen_hodiny:
        x, sirka, vyska = x + sirka * 6 // 10, sirka - sirka * 6 // 10, vyska // 4
    return subprocess.run(["import", "-window", "root", "-crop", "%dx%d+%d+%d" % (sirka, vyska, x, y), "png:-"],
                          check=True, capture_output=True).stdout


def zvol_nejvyssi_uroven(program):
    """Tab past the option and "radit" to the computer's strength, End for the top level; its
    name, as its list tells it."""
    for ocekavane in ("Člověk proti počítači", "radit", "Síla počítače"):
        klavesy("Tab")
        cekej(lambda: (f := program.fokus()) is not None and f.name == ocekavane, "Tab na " + ocekavane)
    seznam = program.fokus()
    if seznam.getRole() != pyatspi.ROLE_COMBO_BOX:
        raise Selhani("Síla počítače není rozbalovací seznam")
    klavesy("End")
    polozky = []
    pyatspi.findAllDescendants(seznam, lambda o: o.getRole() == pyatspi.ROLE_LIST_ITEM and polozky.append(o.name))
    if len(polozky) < 2:
        raise Selhani("seznam úrovní: %r" % polozky)
    return polozky[-1]


def hraj(program):
    cekej(lambda: (f := program.fokus()) is not None and f.getRole() == pyatspi.ROLE_TEXT, "pole se jménem")
    xdotool("type", "--delay", "15", CLOVEK)
    nejvyssi = zvol_nejvyssi_uroven(program)
    klavesy("Return")
    program.deska = cekej(lambda: program.prvek(pyatspi.ROLE_PANEL, "Hrací deska"), "deska")
    box = box_pocitace(program)
    if box.description != "Síla počítače: " + nejvyssi:
        raise Selhani("box počítače neříká úroveň: %r" % box.description)

    tiky = 0   # the computer's turns in which its clock was seen to go on, on the screen too
    for _ in range(100):
        if program.vysledek():
            break
        bunky = program.bunky()
        mozne = sorted((k for k, (_, h) in bunky.items() if h.endswith("možný tah")), key=lambda k: (k[1], k[0]))
        if mozne:
            x, y = mozne[0]
            klavesy("Home", *(["Right"] * (x - 1)), *(["Down"] * (y - 1)))
            bunka = program.deska.getChildAtIndex((y - 1) * 8 + x - 1)
            cekej(lambda: bunka.getState().contains(pyatspi.STATE_FOCUSED), "kurzor na " + bunka.name)
            klavesy("Return")
            cekej(lambda: program.bunky()[(x, y)][1].endswith("kámen"), "tah na " + bunka.name)
        else:
            klavesy("Tab", "Tab", "Return", "shift+Tab", "shift+Tab")   # "Vzdát tah", past the move list
        cekej(lambda: not cloveku_na_tahu(program) or program.vysledek(), "počítač na tahu")
        if program.vysledek():
            break
        # The computer's clock, seen on the screen: a change of its pixels while the computer
        # still thinks, well before its move (a window that stopped while it thought would
        # repaint the clock only together with the move).
        obraz, zmena = snimek(box, jen_hodiny=True), None
        do = time.monotonic() + 20
        while not cloveku_na_tahu(program) and not program.vysledek():
            if time.monotonic() > do:
                raise Selhani("počítač netáhl")
            if zmena is None and snimek(box, jen_hodiny=True) != obraz:
                zmena = time.monotonic()
            time.sleep(0.02)
        if zmena is not None and time.monotonic() - zmena > 0.3:
            tiky += 1
    else:
        raise Selhani("hra neskončila")
    if tiky < 3:
        raise Selhani("hodiny počítače tikly při jeho přemýšlení jen %d×" % tiky)
    print(program.vysledek().name.replace("\n", " "), "(hodiny tikly %d×)" % tiky)


if __name__ == "__main__":
    sys.exit(spust(hraj))
