#!/usr/bin/python3
"""Orca itself, Debian's screen reader, listens to the built program under an X server with
a window manager, and what it would say is read from its debug log ("SPEECH OUTPUT" lines);
speech and braille output are off. The program is driven by the keyboard alone (xdotool).

    orca_pod_xvfb.py PROGRAM

Run under vlastni_relace.sh: its own runtime folder, D-Bus session and X server.
"""

import os
import re
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True   # nothing written into the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import hra_pod_xvfb as hra   # noqa: E402
from hra_pod_xvfb import Selhani, cekej, klavesy, xdotool   # noqa: E402
import pyatspi   # noqa: E402

# Orca as its launcher starts it, without the launcher's refusal to run beside another Orca
# of the same user: runs side by side each have their own session.
SPUSTENI_ORCY = r"""
import os, sys
sys.argv = ["orca"]
from orca import debug
debug.debugLevel = debug.LEVEL_ALL
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(os.environ["ORCA_LOG"], "w", buffering=1)   # read as it is written
from orca import orca
spravce = orca.getSettingsManager()
spravce.activate(os.environ["ORCA_NASTAVENI"], {"enableSpeech": False, "enableBraille": False, "enableKeyEcho": False})
sys.path.insert(0, spravce.getPrefsDir())
sys.exit(orca.main())
"""

MLUVENI = 40.0   # seconds Orca may take to say something on a busy machine
# "SPEECH OUTPUT: 'text'" and the voice after it, as "{...}", to the end of the line.
VETA = re.compile(r"SPEECH OUTPUT: '(.*?)'(?:\{.*)?$", re.M)


class Orca:
    def __init__(self, adresar):
        self.log = os.path.join(adresar, "orca.log")
        nastaveni = os.path.join(adresar, "orca")
        os.makedirs(nastaveni)
        prostredi = dict(os.environ, ORCA_LOG=self.log, ORCA_NASTAVENI=nastaveni, LANG="C.UTF-8",
                         LANGUAGE="C")
        self.proces = subprocess.Popen([sys.executable, "-c", SPUSTENI_ORCY], env=prostredi,
                                       stdout=subprocess.DEVNULL, stderr=open(os.path.join(adresar, "orca.err"), "w"))
        self.od = 0
        # Orca loads slowly on a busy machine.
        cekej(lambda: self._bezi() and "ORCA: Starting ATSPI registry." in self._text(), "spuštění Orcy", 120)

    def _bezi(self):
        if self.proces.poll() is not None:
            raise Selhani("Orca skončila s %d: %s" % (self.proces.returncode, self._text()[-2000:]))
        return True

    def _text(self):
        try:
            with open(self.log, encoding="utf-8", errors="replace") as f:
                return f.read()
        except FileNotFoundError:
            return ""

    def vety(self):
        """What Orca has said since the last mark."""
        self._bezi()
        return [m.group(1) for m in VETA.finditer(self._text()[self.od:])]

    def znacka(self):
        self.od = len(self._text())

    def cekej_na(self, podminka, co):
        try:
            return cekej(lambda: podminka(self.vety()), co, MLUVENI)
        except Selhani:
            raise Selhani("%s; Orca řekla: %r" % (co, self.vety()))

    def konec(self):
        if self.proces.poll() is None:
            self.proces.terminate()
            try:
                self.proces.wait(timeout=hra.LIMIT)
            except subprocess.TimeoutExpired:
                self.proces.kill()
                self.proces.wait()


def fokus_je(program, role, jmeno=None):
    f = program.fokus()
    return f is not None and f.getRole() == role and (jmeno is None or f.name == jmeno)


def krok(orca, klavesa, co, podminka):
    """Presses a key and waits until what Orca says since then meets the condition."""
    orca.znacka()
    klavesy(klavesa)
    return orca.cekej_na(podminka, co)


def obsahuje(text):
    return lambda vety: any(text in v for v in vety)


def jedna_bunka(vety):
    """Orca has spoken one cell and nothing else: "E4" followed by its content."""
    bunky = [v for v in vety if re.search(r"\b[A-H][1-8]\b", v)]
    return bunky and len(vety) == 1 and len(re.findall(r"\b[A-H][1-8]\b", vety[0])) == 1


def hraj(program, orca):
    # The new-game screen: the black player's name field, told with its name.
    cekej(lambda: fokus_je(program, pyatspi.ROLE_TEXT), "pole se jménem")
    orca.cekej_na(obsahuje("Jméno"), "Orca řekne Jméno s polem")
    xdotool("type", "--delay", "15", "Alena")
    # Tab: "Síťová hra", then the first option inside the frame of the local game.
    klavesy("Tab")
    cekej(lambda: fokus_je(program, pyatspi.ROLE_RADIO_BUTTON, "Síťová hra"), "Síťová hra")
    krok(orca, "Tab", "Orca řekne volbu v rámečku", obsahuje("Člověk proti počítači"))
    krok(orca, "Tab", "Orca řekne radit", obsahuje("radit"))
    klavesy("space")
    cekej(lambda: program.fokus().getState().contains(pyatspi.STATE_CHECKED), "radit zaškrtnuto")
    # The game against the computer with advice: the advice is told.
    orca.znacka()
    klavesy("Return")
    program.deska = cekej(lambda: program.prvek(pyatspi.ROLE_PANEL, "Hrací deska"), "deska")
    orca.cekej_na(obsahuje("Nejvýhodnější je na"), "Orca řekne radu")
    # Down: one cell, and nothing else.
    krok(orca, "Down", "Orca řekne po šipce dolů jedno pole", jedna_bunka)
    vety = krok(orca, "Down", "Orca řekne po šipce dolů jedno pole", jedna_bunka)
    print("šipka dolů:", vety)
    # A move by a typed square: the move is told and no list takes the focus.
    bunky = program.bunky()
    x, y = min((k for k, (_, h) in bunky.items() if h.endswith("možný tah")), key=lambda k: (k[1], k[0]))
    ctverec = "ABCDEFGH"[x - 1] + str(y)
    klavesy(ctverec[0].lower(), ctverec[1])
    cekej(lambda: fokus_je(program, pyatspi.ROLE_TABLE_CELL, ctverec), "kurzor na " + ctverec)
    orca.znacka()
    klavesy("Return")
    orca.cekej_na(obsahuje("táhne na " + ctverec), "Orca řekne tah")
    # The computer's move, told in its turn.
    orca.cekej_na(lambda vety: sum("táhne na" in v for v in vety) >= 2, "Orca řekne tah počítače")
    vety = orca.vety()
    if any("List" in v or "Historie" in v for v in vety):
        raise Selhani("seznam tahů vzal fokus: %r" % vety)
    if not fokus_je(program, pyatspi.ROLE_TABLE_CELL):
        raise Selhani("fokus opustil desku")
    print("tahy:", vety)


def napoveda_a_cekani(program, orca):
    """Escape closes the help and cancels the server's waiting screen."""
    # To the menu by Tab, then its help.
    for _ in range(6):
        if fokus_je(program, pyatspi.ROLE_PUSH_BUTTON, "Menu"):
            break
        klavesy("Tab")
    klavesy("Return")
    for _ in range(8):
        if fokus_je(program, pyatspi.ROLE_PUSH_BUTTON, "Nápověda"):
            break
        klavesy("Tab")
    krok(orca, "Return", "Orca řekne nápovědu", obsahuje("Témata nápovědy"))
    strom = cekej(lambda: program.prvek(pyatspi.ROLE_TREE, "Témata nápovědy"), "nápověda")
    klavesy("Escape")
    cekej(lambda: not hra.ukazany(strom), "Escape zavře nápovědu")
    # Back to a new game, then the server's waiting screen, cancelled by Escape.
    for _ in range(8):
        if fokus_je(program, pyatspi.ROLE_PUSH_BUTTON, "Konec hry"):
            break
        klavesy("Tab")
    klavesy("Return")
    cekej(lambda: fokus_je(program, pyatspi.ROLE_TEXT), "obrazovka nové hry")
    klavesy("shift+Tab", "Right")   # "Lokální hra" → "Síťová hra"
    cekej(lambda: fokus_je(program, pyatspi.ROLE_RADIO_BUTTON, "Síťová hra"), "Síťová hra")
    krok(orca, "Return", "Orca řekne čekání", obsahuje("Čekám na připojení klienta"))
    cekani = cekej(lambda: program.prvek(pyatspi.ROLE_PANEL, "Čekám na připojení klienta..."), "čekání")
    klavesy("Escape")
    cekej(lambda: not hra.ukazany(cekani), "Escape zruší čekání")


def main():
    adresar = tempfile.mkdtemp()
    spravce = subprocess.Popen(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    orca = program = None
    try:
        orca = Orca(adresar)
        program = hra.Program(sys.argv[1])
        hraj(program, orca)
        napoveda_a_cekani(program, orca)
    except Selhani as e:
        print("SELHÁNÍ:", e, file=sys.stderr)
        return 1
    finally:
        if program:
            program.konec()
        if orca:
            orca.konec()
        spravce.terminate()
        spravce.wait(timeout=hra.LIMIT)
        subprocess.run(["rm", "-rf", adresar], check=False)
    print("Orca řekla, co měla.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
