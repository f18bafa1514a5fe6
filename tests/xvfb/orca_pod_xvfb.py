#!/usr/bin/python3
"""Orca itself, Debian's screen reader, listens to the built program under an X server with
a window manager, and what it would say is read from its debug log ("SPEECH OUTPUT" lines);
speech is on (with it off Orca logs nothing of its flat review), with no speech server to
hear it; braille is off. Orca and the program run in Czech (cs_CZ.UTF-8, the `cz`
keyboard layout), as a Czech player has them. The program is driven by the keyboard alone
(xdotool).

    orca_pod_xvfb.py PROGRAM [PART...]

Without parts named, every part runs.

Run under vlastni_relace.sh: its own runtime folder, D-Bus session and X server.
"""

import os
import re
import struct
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
spravce.activate(os.environ["ORCA_NASTAVENI"], {"enableSpeech": True, "enableBraille": False, "enableKeyEcho": False})
sys.path.insert(0, spravce.getPrefsDir())
sys.exit(orca.main())
"""

MLUVENI = 40.0   # seconds Orca may take to say something on a busy machine
# "SPEECH OUTPUT: 'text'" and the voice after it, as "{...}" or "None", to the end of the line.
VETA = re.compile(r"SPEECH OUTPUT: '(.*?)'(?:\{.*|None)?$", re.M)


class Orca:
    def __init__(self, adresar):
        self.log = os.path.join(adresar, "orca.log")
        nastaveni = os.path.join(adresar, "orca")
        os.makedirs(nastaveni)
        prostredi = dict(os.environ, ORCA_LOG=self.log, ORCA_NASTAVENI=nastaveni)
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

    def vety_vsechny(self):
        return VETA.findall(self._text())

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


def zamereny(program, role):
    """The focused object of the role; the board and its cursor's cell both report it."""
    return hra.najdi(program.aplikace, lambda o: o.getRole() == role and o.getState().contains(pyatspi.STATE_FOCUSED))


def fokus_je(program, role, jmeno=None):
    f = zamereny(program, role)
    return f is not None and (jmeno is None or f.name == jmeno)


def krok(orca, klavesa, co, podminka):
    """Presses a key and waits until what Orca says since then meets the condition."""
    orca.znacka()
    klavesy(klavesa)
    return orca.cekej_na(podminka, co)


def obsahuje(text):
    return lambda vety: any(text in v for v in vety)


# The cell's text (its square and stone), then its description.
BUNKA = re.compile(r"([A-H][1-8]) (?:černý|bílý|prázdné)\. (černý kámen|bílý kámen|prázdné pole(, možný tah)?)\.?")


def plosny_nahled(orca, co, texty, bez=()):
    """Orca's flat review reads the whole window, line by line (KP_Add twice), with each of
    the texts in it and none of those `bez` (of a screen it covers)."""
    orca.znacka()
    xdotool("key", "--delay", "60", "KP_Add", "KP_Add")
    orca.cekej_na(lambda v: all(obsahuje(t)(v) for t in texty), co)
    if bez:
        time.sleep(0.5)   # the window's last lines follow at once
        navic = [v for v in orca.vety() if any(t in v for t in bez)]
        if navic:
            raise Selhani("%s: i z toho, co je zakryté: %r" % (co, navic))


def jedna_bunka(vety):
    """Orca has spoken one cell and nothing else: its square, then what lies on it."""
    return BUNKA.fullmatch(" ".join(vety))


def hraj(program, orca):
    # The new-game screen: the black player's name field, told with its name.
    cekej(lambda: fokus_je(program, pyatspi.ROLE_TEXT), "pole se jménem")
    orca.cekej_na(obsahuje("Jméno"), "Orca řekne Jméno s polem")
    xdotool("type", "--delay", "15", "Alena")
    # Tab: past the options not chosen and the white player's field, which is off, to the
    # option chosen inside the frame of the local game.
    krok(orca, "Tab", "Orca řekne volbu v rámečku", obsahuje("Člověk proti počítači"))
    krok(orca, "Tab", "Orca řekne radit", obsahuje("radit"))
    klavesy("space")
    cekej(lambda: zamereny(program, pyatspi.ROLE_CHECK_BOX).getState().contains(pyatspi.STATE_CHECKED), "radit zaškrtnuto")
    # The computer's strength beside it, told with the level chosen: the first, at start-up.
    orca.znacka()
    klavesy("Tab")
    seznam = cekej(lambda: zamereny(program, pyatspi.ROLE_COMBO_BOX), "Tab na sílu počítače")
    prvni = pyatspi.findDescendant(seznam, lambda o: o.getRole() == pyatspi.ROLE_LIST_ITEM).name
    orca.cekej_na(lambda vety: obsahuje("Síla počítače")(vety) and obsahuje(prvni)(vety), "Orca řekne sílu počítače")
    # An arrow on the closed list says the level it chooses; the game is played at the first.
    druha = pyatspi.findAllDescendants(seznam, lambda o: o.getRole() == pyatspi.ROLE_LIST_ITEM)[1].name
    krok(orca, "Down", "Orca řekne druhou úroveň", obsahuje(druha))
    krok(orca, "Up", "Orca řekne první úroveň", obsahuje(prvni))
    # The game against the computer with advice: the advice is told.
    orca.znacka()
    klavesy("Return")
    program.deska = cekej(lambda: program.prvek(pyatspi.ROLE_PANEL, "Hrací deska"), "deska")
    orca.cekej_na(obsahuje("Nejvýhodnější je na"), "Orca řekne radu")
    # Home puts the cursor on A1; then each Down speaks one cell, and nothing else.
    krok(orca, "Home", "Orca řekne A1", lambda v: BUNKA.fullmatch(" ".join(v)) and "A1" in v[0])
    cekej(lambda: fokus_je(program, pyatspi.ROLE_TABLE_CELL, "A1"), "kurzor na A1")
    for _ in range(2):
        pred = zamereny(program, pyatspi.ROLE_TABLE_CELL).name
        shoda = krok(orca, "Down", "Orca řekne po šipce dolů jedno pole", jedna_bunka)
        ted = cekej(lambda: (f := zamereny(program, pyatspi.ROLE_TABLE_CELL)) and f.name != pred and f, "kurzor dolů")
        if shoda.group(1) != ted.name:
            raise Selhani("Orca neřekla pole pod %s, ale %s" % (pred, shoda.group(0)))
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


def tabem_na(program, role, jmeno, kolikrat=12):
    for _ in range(kolikrat):
        if fokus_je(program, role, jmeno):
            return
        klavesy("Tab")
    cekej(lambda: fokus_je(program, role, jmeno), "Tab na " + jmeno)


def napoveda(program, orca):
    """The help from the game menu, told as it opens; Escape closes it."""
    tabem_na(program, pyatspi.ROLE_PUSH_BUTTON, "Menu")
    # Its first opening says where the player is and the field's name, not its text alone.
    krok(orca, "Return", "Orca řekne menu a název pole",
         lambda v: all(obsahuje(t)(v) for t in ("Menu panel", "Uložení aktuální hry", "Název hry")))
    zakryte = ("Na tahu je", "táhne na", " prázdné", "Černý:", "Bílý:", "Historie tahů", "Vzdát tah")
    plosny_nahled(orca, "plošný náhled přečte menu", ("Název hry:", "Uložit hru", "Konec hry", "Zpět"), zakryte)
    tabem_na(program, pyatspi.ROLE_PUSH_BUTTON, "Nápověda")
    krok(orca, "Return", "Orca řekne nápovědu", obsahuje("Témata nápovědy"))
    strom = cekej(lambda: program.prvek(pyatspi.ROLE_TREE, "Témata nápovědy"), "nápověda")
    plosny_nahled(orca, "plošný náhled přečte nápovědu", ("Témata nápovědy", "About..."), zakryte + ("Uložit hru",))
    # The text of the topic is read by the arrows, line by line.
    tabem_na(program, pyatspi.ROLE_TEXT, "Pravidla hry")
    text = zamereny(program, pyatspi.ROLE_TEXT).queryText()
    orca.znacka()
    klavesy("Down")
    cekej(lambda: text.caretOffset > 0, "kurzor v textu nápovědy o řádek níž")
    radek = text.getTextAtOffset(text.caretOffset, pyatspi.TEXT_BOUNDARY_LINE_START)[0].strip()
    orca.cekej_na(lambda v: radek and any(radek[:30] in x for x in v), "Orca přečte řádek nápovědy %r" % radek)
    klavesy("Escape")
    cekej(lambda: not hra.ukazany(strom), "Escape zavře nápovědu")


def spojene(vety):
    return " | ".join(vety)


def po_sobe(*texty):
    """Orca has said the texts in this order (each after the one before)."""
    def podminka(vety):
        text, od = spojene(vety), 0
        for t in texty:
            od = text.find(t, od)
            if od < 0:
                return False
            od += len(t)
        return True
    return podminka


def tah_pocitace(vety):
    """The computer's move (not Alena's), then the advice."""
    return re.search(r"(?<!Alena) táhne na [A-H][1-8].*Nejvýhodnější je na", spojene(vety))


def navrat_na_desku(program, orca, klavesa, co):
    """Back on the board, Orca names the cursor's cell, so that Enter plays no square unheard."""
    krok(orca, klavesa, "Orca řekne pole kurzoru " + co, lambda v: BUNKA.search(" ".join(v)))
    cekej(lambda: fokus_je(program, pyatspi.ROLE_TABLE_CELL), "kurzor na desce " + co)


def poradce(program, orca):
    """With the advice at a middle level, worked out on the worker just after each move: the
    computer's move, the take-back, each told before the advice. Back on the board from the
    menu, the help and Shift+Tab, the cursor's cell is named."""
    cekej(lambda: fokus_je(program, pyatspi.ROLE_TEXT), "pole se jménem")
    xdotool("type", "--delay", "15", "Alena")
    klavesy("Tab", "Tab")
    cekej(lambda: fokus_je(program, pyatspi.ROLE_CHECK_BOX, "radit"), "radit")
    klavesy("space", "Tab")
    cekej(lambda: fokus_je(program, pyatspi.ROLE_COMBO_BOX), "síla počítače")
    krok(orca, "Down", "Orca řekne druhou úroveň", obsahuje("Učeň"))
    krok(orca, "Down", "Orca řekne Amatér", obsahuje("Amatér"))
    krok(orca, "Return", "Orca řekne radu", obsahuje("Nejvýhodnější je na"))
    cekej(lambda: fokus_je(program, pyatspi.ROLE_TABLE_CELL), "kurzor na desce")
    # The cursor stands on the advice: Enter plays it, and the computer answers.
    krok(orca, "Return", "Orca řekne tah počítače před radou", tah_pocitace)
    krok(orca, "BackSpace", "Orca řekne vrácení před radou", po_sobe("Vráceno: ", "Nejvýhodnější je na"))
    tabem_na(program, pyatspi.ROLE_PUSH_BUTTON, "Menu")
    krok(orca, "Return", "menu", obsahuje("Menu panel"))
    navrat_na_desku(program, orca, "Escape", "po menu")
    krok(orca, "F1", "Orca řekne nápovědu", obsahuje("Témata nápovědy"))
    navrat_na_desku(program, orca, "Escape", "po nápovědě")
    klavesy("Tab")
    cekej(lambda: not fokus_je(program, pyatspi.ROLE_TABLE_CELL), "Tab z desky")
    navrat_na_desku(program, orca, "shift+Tab", "po Shift+Tab")


def prohlizeni(program, orca):
    """A move of the list looked back at: Orca tells which, the line and the counts of then;
    Escape goes back to the game, told too."""
    cekej(lambda: fokus_je(program, pyatspi.ROLE_TEXT), "pole se jménem")
    xdotool("type", "--delay", "15", "Alena")
    klavesy("Return")
    program.deska = cekej(lambda: program.prvek(pyatspi.ROLE_PANEL, "Hrací deska"), "deska")
    cekej(lambda: fokus_je(program, pyatspi.ROLE_TABLE_CELL), "kurzor na desce")
    # The cursor stands on a legal move: Enter plays it, and the computer answers.
    krok(orca, "Return", "Orca řekne tah počítače", lambda v: re.search(r"(?<!Alena) táhne na [A-H][1-8]", spojene(v)))
    klavesy("Tab")
    cekej(lambda: not fokus_je(program, pyatspi.ROLE_TABLE_CELL), "Tab na seznam tahů")
    krok(orca, "Up", "Orca řekne prohlížený tah",
         lambda v: re.search(r"Prohlížíte 1\. tah: Alena táhne na [A-H][1-8]\. Černý 4, bílý 1\.", spojene(v)))
    krok(orca, "Escape", "Orca řekne návrat ke hře", obsahuje("Zpět ke hře. Černý "))


def cekani(program, orca):
    """The server's waiting screen, told as it shows; Escape cancels it."""
    cekej(lambda: fokus_je(program, pyatspi.ROLE_TEXT), "pole se jménem")
    xdotool("type", "--delay", "15", "Alena")
    klavesy("shift+Tab", "Right")   # "Lokální hra", then "Síťová hra" beside it
    cekej(lambda: fokus_je(program, pyatspi.ROLE_RADIO_BUTTON, "Síťová hra"), "Síťová hra")
    tabem_na(program, pyatspi.ROLE_RADIO_BUTTON, "Server")
    orca.znacka()
    klavesy("Return")
    panel = cekej(lambda: program.prvek(pyatspi.ROLE_PANEL, "Čekám na připojení klienta..."), "čekání")
    # Its "Zrušit" takes the focus, within the panel named by its caption.
    orca.cekej_na(obsahuje("Čekám na připojení klienta"), "Orca řekne čekání")
    klavesy("Escape")
    cekej(lambda: not hra.ukazany(panel), "Escape zruší čekání")


def slova(program, orca):
    """Word moves in a name field end without a hang; a filled field is read whole. (And the
    splash before it is read with the home page's address.)"""
    orca.cekej_na(obsahuje("Domovská stránka programu: http"), "Orca přečte adresu domovské stránky")
    cekej(lambda: fokus_je(program, pyatspi.ROLE_TEXT), "pole se jménem")
    xdotool("type", "--delay", "80", "Jan Novák")
    pole = zamereny(program, pyatspi.ROLE_TEXT)
    cekej(lambda: pole.queryText().getText(0, -1) == "Jan Novák", "Jan Novák")
    klavesy("Home")
    for _ in range(3):   # the third at the end of the text
        klavesy("ctrl+Right")
    # The program still answers, and Orca still follows it.
    try:
        cekej(lambda: pole.queryText().caretOffset == len("Jan Novák"), "kurzor na konci jména")
    except Selhani:
        raise Selhani("kurzor je na %d" % pole.queryText().caretOffset)
    krok(orca, "Tab", "Orca řekne volbu po slovech v poli", obsahuje("Člověk proti počítači"))
    # Back in the field, its text selected: read whole, to its last letter.
    krok(orca, "shift+Tab", "Orca přečte celé vybrané jméno", obsahuje("Jan Novák vybráno"))
    cekej(lambda: fokus_je(program, pyatspi.ROLE_TEXT), "pole se jménem")
    # Capitals with a háček lie on no key of the Czech layout: xdotool lends them a key.
    xdotool("type", "--delay", "80", "Šárka")
    text = lambda: (p := zamereny(program, pyatspi.ROLE_TEXT)) and p.queryText().getText(0, -1)
    try:
        cekej(lambda: text() == "Šárka", "Šárka")
    except Selhani:
        raise Selhani("v poli je %r" % text())
    klavesy("Tab")
    cekej(lambda: fokus_je(program, pyatspi.ROLE_RADIO_BUTTON), "volba")
    krok(orca, "shift+Tab", "Orca přečte celé jméno", obsahuje("Šárka"))


def prvni_enter(program, orca):
    """Without the advisor: the cell Orca names at the start is where the first Enter plays;
    what changes nothing is said; the S key tells the score and the clocks."""
    cekej(lambda: fokus_je(program, pyatspi.ROLE_TEXT), "pole se jménem")
    xdotool("type", "--delay", "15", "Alena")
    orca.znacka()
    klavesy("Return")
    pole = orca.cekej_na(lambda v: BUNKA.search(" ".join(v)), "Orca řekne pole kurzoru").group(1)
    # The turn is told once at the start, not twice.
    orca.cekej_na(obsahuje("Na tahu je Alena"), "Orca řekne, kdo je na tahu")
    time.sleep(0.5)   # a second telling would follow at once
    if sum("Na tahu je Alena" in v for v in orca.vety()) != 1:
        raise Selhani("tah řečen víckrát: %r" % orca.vety())
    krok(orca, "BackSpace", "Orca řekne, že není co vrátit", obsahuje("Není co vrátit."))
    krok(orca, "s", "Orca řekne stav", lambda v: any("Černý: Alena, 2 kameny, 00:0" in x and "Bílý:" in x
                                                     and "Na tahu je Alena" in x for x in v))
    # Flat review reads the game screen: the board's rows, both players' boxes, the turn.
    bily = re.search(r"Bílý: ([^,]+),", " ".join(orca.vety())).group(1)
    # Each row with its stones; each player's box as one line.
    prazdna = " ".join("%s%d prázdné" % (s, r) for r in (1,) for s in "ABCDEFGH")
    plosny_nahled(orca, "plošný náhled přečte hru", (prazdna, "C4 prázdné D4 bílý E4 černý F4 prázdné",
                                                     "D5 černý E5 bílý", "Černý: Alena, 2 kameny, 00:0",
                                                     "Bílý: %s, 2 kameny, 00:0" % bily, "Na tahu je Alena",
                                                     "Historie tahů"))
    krok(orca, "Return", "Orca řekne první tah na " + pole, obsahuje("Alena táhne na " + pole))
    # The computer's turn: Enter says whose turn it is.
    krok(orca, "Return", "Orca řekne, kdo je na tahu", obsahuje("Na tahu je"))
    orca.cekej_na(obsahuje(" táhne na "), "Orca řekne tah počítače")
    krok(orca, "Home", "Orca řekne A1", obsahuje("A1"))
    krok(orca, "Return", "Orca řekne, že na A1 nelze táhnout", obsahuje("Na A1 nelze táhnout."))


def seznam_slotu(program, orca):
    """A slot list says its name, then its slot; an arrow says the new slot."""
    cekej(lambda: fokus_je(program, pyatspi.ROLE_TEXT), "pole se jménem")
    klavesy("Tab")
    cekej(lambda: fokus_je(program, pyatspi.ROLE_RADIO_BUTTON), "volba")
    klavesy("Down", "Down")   # "Načíst uloženou hru"
    cekej(lambda: fokus_je(program, pyatspi.ROLE_RADIO_BUTTON, "Načíst uloženou hru"), "Načíst uloženou hru")
    krok(orca, "Tab", "Orca řekne seznam a jeho slot",
         lambda v: any("Uložená hra" in x and "Dlouhá partie" in x for x in v) or
         (any("Uložená hra" in x for x in v) and any("Dlouhá partie" in x for x in v)))
    krok(orca, "Down", "Orca řekne další slot", obsahuje("Uložená hra 2"))
    # Flat review reads both lists by their names with the item each has chosen: the slot
    # list's name is its own, the strength's is its caption shown beside it, read once.
    sila = pyatspi.findDescendant(program.aplikace, lambda o: o.getRole() == pyatspi.ROLE_COMBO_BOX and
                                  o.name == "Síla počítače")
    uroven = sila.queryText().getText(0, -1)
    urovne = []
    pyatspi.findAllDescendants(sila, lambda o: o.getRole() == pyatspi.ROLE_LIST_ITEM and urovne.append(o.name))
    if uroven not in urovne:
        raise Selhani("text síly počítače: %r" % uroven)
    plosny_nahled(orca, "plošný náhled přečte vybraný slot a úroveň",
                  ("Uložená hra: Uložená hra 2", "Síla počítače: " + uroven), bez=("Síla počítače: Síla počítače",))
    krok(orca, "Up", "Orca řekne první slot", obsahuje("Dlouhá partie"))


def obnoveni(program, orca):
    """Resuming a 60-move save is told in one notice within three seconds."""
    cekej(lambda: fokus_je(program, pyatspi.ROLE_COMBO_BOX, "Uložená hra"), "seznam slotů")
    cekej(lambda: zamereny(program, pyatspi.ROLE_COMBO_BOX).queryAction() and
          zamereny(program, pyatspi.ROLE_COMBO_BOX).queryText().getText(0, -1).endswith("Dlouhá partie"),
          "slot Dlouhá partie")
    orca.znacka()
    od = time.monotonic()
    klavesy("Return")
    orca.cekej_na(obsahuje("Dlouhá partie, 61. tah"), "Orca řekne obnovenou hru")
    if time.monotonic() - od > 3.0:
        raise Selhani("oznámení obnovené hry po %.1f s" % (time.monotonic() - od))
    vety = orca.vety()
    if sum("táhne na" in v for v in vety) > 0:
        raise Selhani("Orca četla tahy obnovené hry: %r" % vety[:5])


def obnov_na_amateru(program, orca):
    """Level Amatér, whose advice is worked out on the worker, then Enter on the first saved
    game."""
    cekej(lambda: fokus_je(program, pyatspi.ROLE_TEXT), "pole se jménem")
    klavesy("Tab", "Tab", "Tab")
    cekej(lambda: fokus_je(program, pyatspi.ROLE_COMBO_BOX, "Síla počítače"), "síla počítače")
    # The level chosen last is kept: from the first one.
    klavesy("Home")
    cekej(lambda: zamereny(program, pyatspi.ROLE_COMBO_BOX).queryText().getText(0, -1).endswith("Začátečník"),
          "první úroveň")
    krok(orca, "Down", "Orca řekne Učeň", obsahuje("Učeň"))
    krok(orca, "Down", "Orca řekne Amatér", obsahuje("Amatér"))
    klavesy("shift+Tab", "shift+Tab")
    cekej(lambda: fokus_je(program, pyatspi.ROLE_RADIO_BUTTON), "volba")
    klavesy("Down", "Down")
    cekej(lambda: fokus_je(program, pyatspi.ROLE_RADIO_BUTTON, "Načíst uloženou hru"), "Načíst uloženou hru")
    tabem_na(program, pyatspi.ROLE_COMBO_BOX, "Uložená hra")
    orca.znacka()
    klavesy("Return")


def obnoveni_s_radou(program, orca):
    """A game against the computer with the advice, resumed at Amatér: the resumed game is
    told before the advice."""
    obnov_na_amateru(program, orca)
    orca.cekej_na(po_sobe("Dlouhá partie, 61. tah", "Nejvýhodnější je na"), "Orca řekne obnovenou hru před radou")


def pas_pocitace(program, orca):
    """Resumed where the computer has no move: its pass is told, then the turn and the
    advice."""
    obnov_na_amateru(program, orca)
    orca.cekej_na(po_sobe("Dlouhá partie, 58. tah", " se vzdává tahu", "Na tahu je Alena", "Nejvýhodnější je na"),
                  "Orca řekne obnovenou hru, pas počítače a radu")


START = "2" * 27 + "10" + "2" * 6 + "01" + "2" * 27
SMERY = [(dx, dy) for dx in (-1, 0, 1) for dy in (-1, 0, 1) if dx or dy]


def otoci(deska, x, y, hrac):
    """The stones a move of `hrac` on (x, y) turns; the board maps (x, y) to 0, 1 or 2."""
    if deska[(x, y)] != 2:
        return []
    vse = []
    for dx, dy in SMERY:
        rada, i, j = [], x + dx, y + dy
        while 1 <= i <= 8 and 1 <= j <= 8 and deska[(i, j)] == 1 - hrac:
            rada.append((i, j))
            i, j = i + dx, j + dy
        if rada and 1 <= i <= 8 and 1 <= j <= 8 and deska[(i, j)] == hrac:
            vse += rada
    return vse


def dlouha_partie(zapisu=60, proti_pocitaci=False, bily_posledni=False):
    """Two players each playing their first legal move in reading order, `zapisu` entries of
    the record long: the save file's slot 1 with it, the nine others empty; its game against
    the computer with the advice, or of two players. White plays its last legal move instead
    where `bily_posledni`: 57 entries then leave white without a move."""
    deska = {(x, y): int(START[(y - 1) * 8 + x - 1]) for y in range(1, 9) for x in range(1, 9)}
    hrac, historie = 0, ""
    while len(historie) < 2 * zapisu:
        tahy = [(x, y) for y in range(1, 9) for x in range(1, 9) if otoci(deska, x, y, hrac)]
        if tahy:
            x, y = tahy[-1 if bily_posledni and hrac == 1 else 0]
            for k in otoci(deska, x, y, hrac) + [(x, y)]:
                deska[k] = hrac
            historie += "%d%d" % (x, y)
        else:
            historie += "00"
        hrac = 1 - hrac
    pozice = "".join(str(deska[(x, y)]) for y in range(1, 9) for x in range(1, 9))

    def retezec(text, misto):
        return bytes([len(text)]) + text.ljust(misto, b"\0")

    def slot(nazev, cerny="Hráč 1", bily="Hráč 2", hrac=0, historie="", pozice=START):
        z = bytes([0, 1] if proti_pocitaci else [1, 0]) + retezec(nazev.encode("cp1250"), 16)
        z += retezec(cerny.encode("cp1250"), 16) + retezec(bily.encode("cp1250"), 16) + bytes(3)
        z += struct.pack("<ii", 95, 80) + bytes([hrac])
        z += retezec(historie.encode("ascii"), 128) + retezec(pozice.encode("ascii"), 64) + bytes(1)
        return z

    return slot("Dlouhá partie", "Alena", "Jakub", hrac, historie, pozice) + b"".join(
        slot("Uložená hra %d" % n) for n in range(2, 11))


def main():
    adresar = tempfile.mkdtemp()
    # Czech, as the player has it: Orca's own words, the program's and the keyboard.
    os.environ.update(LANG="cs_CZ.UTF-8", LANGUAGE="cs", LC_ALL="cs_CZ.UTF-8")
    chyby_spravce = open(os.path.join(adresar, "openbox.err"), "w")
    spravce = subprocess.Popen(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL, stderr=chyby_spravce)
    orca = None
    selhani = []
    try:
        # The layout is set once the window manager runs: a fresh server resets, undoing
        # it, when its only client leaves. Openbox starts slowly on a busy machine.
        def spravce_bezi():
            if spravce.poll() is not None:
                with open(os.path.join(adresar, "openbox.err")) as f:
                    raise Selhani("openbox skončil s %d: %s" % (spravce.returncode, f.read()[-2000:]))
            return "window id" in subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"],
                                                 capture_output=True, text=True).stdout
        cekej(spravce_bezi, "openbox", 120)
        subprocess.run(["setxkbmap", "cz"], check=True)
        orca = Orca(adresar)
        rozlozeni = subprocess.run(["setxkbmap", "-query"], capture_output=True, text=True).stdout
        if not re.search(r"^layout:\s+cz$", rozlozeni, re.M):
            raise Selhani("rozložení klávesnice není české: %r" % rozlozeni)
        # Each part in a program of its own, so that one failing leaves the others to run.
        vse = ((slova,), (prvni_enter,), (seznam_slotu, obnoveni), (hraj, napoveda), (cekani,), (poradce,),
               (obnoveni_s_radou,), (pas_pocitace,), (prohlizeni,))
        vybrane = sys.argv[2:]   # the parts named, for two halves in two runs
        for cast in vse:
            if vybrane and cast[0].__name__ not in vybrane:
                continue
            ulozene = {seznam_slotu: dlouha_partie(), obnoveni_s_radou: dlouha_partie(proti_pocitaci=True),
                       pas_pocitace: dlouha_partie(57, True, True)}.get(cast[0])
            program = hra.Program(sys.argv[1], ulozene)
            try:
                for krok_testu in cast:
                    krok_testu(program, orca)
            except Selhani as e:
                selhani.append("%s: %s" % (krok_testu.__name__, e))
                print("SELHÁNÍ:", selhani[-1], file=sys.stderr)
                print("Orca řekla:", *orca.vety_vsechny()[-25:], sep="\n  ", file=sys.stderr)
            finally:
                program.konec()
    except Selhani as e:
        selhani.append(str(e))
        print("SELHÁNÍ:", e, file=sys.stderr)
    finally:
        if orca:
            orca.konec()
        spravce.terminate()
        spravce.wait(timeout=hra.LIMIT)
        if os.environ.get("ORCA_LOG_KOPIE"):   # kept for a look after a failure
            subprocess.run(["cp", os.path.join(adresar, "orca.log"), os.environ["ORCA_LOG_KOPIE"]], check=False)
        subprocess.run(["rm", "-rf", adresar], check=False)
    if selhani:
        return 1
    print("Orca řekla, co měla.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
