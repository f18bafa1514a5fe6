#!/usr/bin/python3
"""Plays a whole two-player game in the built program under an X server, with real key
presses and clicks (xdotool), and reads the board from outside the program as a screen
reader does (AT-SPI).

    hra_pod_xvfb.py PROGRAM mys         moves by mouse, with Enter, Escape and letters
                                        pressed between them, which must change nothing
    hra_pod_xvfb.py PROGRAM klavesnice  the keyboard alone: arrows, Enter, Tab

The screen reader's side must be told of the focused cell and of each cell that changes.
Each side plays its first legal move in reading order, as the board's cells tell it (an
empty cell where the player on turn may move reads "prázdné pole, možný tah"). Run under
pod_xvfb.sh inside dbus-run-session.
"""

import os
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

LIMIT = 20.0   # seconds any one thing may take


class Selhani(Exception):
    pass


def cekej(podminka, co, limit=None):
    """Polls until the condition holds, at most `limit` seconds (LIMIT unless given); the
    events that the screen reader's side receives meanwhile are delivered."""
    kontext = GLib.MainContext.default()
    do = time.monotonic() + (limit or LIMIT)
    while time.monotonic() < do:
        while kontext.iteration(False):
            pass
        hodnota = podminka()
        if hodnota:
            return hodnota
        time.sleep(0.02)
    raise Selhani("nedočkal jsem se: " + co)


def xdotool(*argumenty):
    # The program asks the screen reader's side about every key before it takes it: the
    # events go on being delivered while xdotool types.
    proces = subprocess.Popen(["xdotool", *argumenty])
    cekej(lambda: proces.poll() is not None, "xdotool")
    if proces.returncode != 0:
        raise Selhani("xdotool %s skončil s %d" % (" ".join(argumenty), proces.returncode))


def klavesy(*nazvy):
    xdotool("key", "--delay", "15", *nazvy)


def klikni_na(objekt):
    x, y, sirka, vyska = objekt.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    xdotool("mousemove", str(x + sirka // 2), str(y + vyska // 2), "click", "1")


def najdi(koren, podminka):
    try:
        return pyatspi.findDescendant(koren, podminka)
    except Exception:   # the tree changed while it was searched
        return None


def ukazany(o):
    return o.getState().contains(pyatspi.STATE_SHOWING)


def na_tahu(program):
    """The turn line's text."""
    o = cekej(lambda: najdi(program.aplikace, lambda o: o.getRole() == pyatspi.ROLE_LABEL
                            and o.name.startswith(("Na tahu je", "Hra skončila")) and ukazany(o)),
              "řádek s hráčem na tahu")
    return o.name


def je_na_tahu(program, jmeno):
    """The player of that name is on turn, or the game is over."""
    return na_tahu(program) in ("Na tahu je " + jmeno, "Hra skončila")


class Program:
    def __init__(self, cesta, ulozene_hry=None):
        self.adresar = tempfile.TemporaryDirectory()
        if ulozene_hry is not None:   # the save file the program finds in its directory
            with open(os.path.join(self.adresar.name, "tavrela.sav"), "wb") as f:
                f.write(ulozene_hry)
        prostredi = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        self.proces = subprocess.Popen([os.path.abspath(cesta)], cwd=self.adresar.name, env=prostredi)
        self.aplikace = cekej(self._aplikace, "program v registru AT-SPI")
        self.deska = None
        # What a screen reader is told: the focused cell and the cells that change.
        self.udalosti = []
        pyatspi.Registry.registerEventListener(self._udalost, "object:state-changed:focused",
                                               "object:property-change:accessible-description")

    def _udalost(self, e):
        try:
            if e.source is not None and e.source.getRole() == pyatspi.ROLE_TABLE_CELL:
                self.udalosti.append((e.type, e.source.name, e.detail1))
        except Exception:
            pass

    def ohlaseno(self, typ, bunka):
        return any(u[0] == typ and u[1] == bunka and (typ != "object:state-changed:focused" or u[2] == 1)
                   for u in self.udalosti)

    def _aplikace(self):
        plocha = pyatspi.Registry.getDesktop(0)
        for i in range(plocha.childCount):
            a = plocha.getChildAtIndex(i)
            if a is not None and a.name == "Tavrela 1.1":
                return a
        return None

    def bezi(self):
        return self.proces.poll() is None

    def konec(self):
        if self.bezi():
            self.proces.terminate()
            self.proces.wait(timeout=LIMIT)
        self.adresar.cleanup()

    def fokus(self):
        return najdi(self.aplikace, lambda o: o.getState().contains(pyatspi.STATE_FOCUSED))

    def prvek(self, role, jmeno):
        return najdi(self.aplikace, lambda o: o.getRole() == role and o.name == jmeno and ukazany(o))

    def bunky(self):
        """The board as the screen reader reads it: (column, row) -> value."""
        if not self.bezi():
            raise Selhani("program skončil")
        d = {}
        for i in range(self.deska.childCount):
            b = self.deska.getChildAtIndex(i)
            # The last move's mark is read after the value; these games go by the value.
            d[(i % 8 + 1, i // 8 + 1)] = (b.name, b.description.removesuffix(", poslední tah"))
        return d

    def vysledek(self):
        # The result box's text, not the turn line's bare "Hra skončila".
        return najdi(self.aplikace, lambda o: o.getRole() == pyatspi.ROLE_LABEL
                     and o.name.startswith("Hra skončila") and o.name != "Hra skončila" and ukazany(o))


def kameny(bunky):
    return {k for k, (_, hodnota) in bunky.items() if hodnota.endswith("kámen")}


def over_desku(bunky):
    for (x, y), (jmeno, hodnota) in bunky.items():
        if jmeno != "ABCDEFGH"[x - 1] + str(y):
            raise Selhani("buňka %d, %d se jmenuje %s" % (x, y, jmeno))
        if hodnota not in ("černý kámen", "bílý kámen", "prázdné pole", "prázdné pole, možný tah"):
            raise Selhani("buňka %s má hodnotu %s" % (jmeno, hodnota))


def hraj(program, rezim):
    # The new-game screen: the name field has the focus once the splash has gone.
    cekej(lambda: (f := program.fokus()) is not None and f.getRole() == pyatspi.ROLE_TEXT, "pole se jménem")
    xdotool("type", "--delay", "15", "Alena")
    if rezim == "mys":
        klikni_na(cekej(lambda: program.prvek(pyatspi.ROLE_RADIO_BUTTON, "Člověk proti člověku"), "volba dvou hráčů"))
    else:
        klavesy("Tab", "Down", "shift+Tab")   # the local option below the selected one, then its name
    cekej(lambda: (f := program.fokus()) is not None and f.getRole() == pyatspi.ROLE_TEXT
          and f.queryText().getText(0, -1) == "", "prázdné pole druhého jména")
    xdotool("type", "--delay", "15", "Jakub")
    klavesy("Return")
    program.deska = cekej(lambda: program.prvek(pyatspi.ROLE_PANEL, "Hrací deska"), "deska")
    pocatek = program.bunky()
    over_desku(pocatek)
    if len(kameny(pocatek)) != 4:
        raise Selhani("hra nezačala výchozím postavením")

    for _ in range(200):
        pred = program.bunky()
        mozne = sorted((k for k, (_, h) in pred.items() if h.endswith("možný tah")), key=lambda k: (k[1], k[0]))
        if not mozne and program.vysledek():
            break
        if rezim == "mys":
            # Keys that mean nothing on the board screen, pressed before every move.
            klavesy("Return", "Escape", "x", "k", "q", "Return", "space", "Escape")
        if mozne:
            x, y = mozne[0]
            if rezim == "mys":
                klikni_na(program.deska.getChildAtIndex((y - 1) * 8 + x - 1))
            else:
                klavesy("Home", *(["Right"] * (x - 1)), *(["Down"] * (y - 1)))
                bunka = program.deska.getChildAtIndex((y - 1) * 8 + x - 1)
                cekej(lambda: bunka.getState().contains(pyatspi.STATE_FOCUSED), "kurzor na " + bunka.name)
                cekej(lambda: program.ohlaseno("object:state-changed:focused", bunka.name), "ohlášený kurzor")
                klavesy("Return")
            po = cekej(lambda: (b := program.bunky()) and b[(x, y)][1].endswith("kámen") and b, "tah na %d, %d" % (x, y))
            cekej(lambda: program.ohlaseno("object:property-change:accessible-description", po[(x, y)][0]),
                  "ohlášený kámen")
            over_desku(po)
            if not kameny(pred) < kameny(po) or len(kameny(po)) != len(kameny(pred)) + 1:
                raise Selhani("tah na %d, %d změnil víc než svůj kámen" % (x, y))
        else:
            # No move for the player on turn: the pass, and then the other player has one.
            if rezim == "mys":
                klikni_na(program.prvek(pyatspi.ROLE_PUSH_BUTTON, "Vzdát tah"))
            else:
                klavesy("Tab", "Tab", "Return", "shift+Tab", "shift+Tab")   # past the move list
            cekej(lambda: any(h.endswith("možný tah") for _, h in program.bunky().values()), "tah po vzdání")
    else:
        raise Selhani("hra neskončila")

    vysledek = program.vysledek()
    if not vysledek:
        raise Selhani("chybí výsledek")
    if rezim == "klavesnice":
        # The result box's first button takes the keys, and its description is the result.
        zavrit = cekej(lambda: program.prvek(pyatspi.ROLE_PUSH_BUTTON, "Zavřít"), "tlačítko Zavřít")
        cekej(lambda: zavrit.getState().contains(pyatspi.STATE_FOCUSED), "fokus na Zavřít")
        if zavrit.description != vysledek.name:
            raise Selhani("Zavřít nenese výsledek: " + zavrit.description)
    print(vysledek.name.replace("\n", " "))


def spust(hra, *argumenty):
    """Starts the program named first on the command line and plays `hra` with it; the exit
    status of the test."""
    program = Program(sys.argv[1])
    try:
        hra(program, *argumenty)
    except Selhani as e:
        print("SELHÁNÍ:", e, file=sys.stderr)
        return 1
    finally:
        program.konec()
    return 0


if __name__ == "__main__":
    sys.exit(spust(hraj, sys.argv[2]))
