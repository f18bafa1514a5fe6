#!/usr/bin/env python3
"""Writes splash.svg and dekorace.svg: small scenes of a Reversi set in perspective.

The scenes are built in 3D (the table is the plane z = 0, x to the right, y away from
the viewer, z up), projected through a simple pinhole camera and drawn back to front.
Only plain SVG shapes and gradients are written, so that QtSvg draws them as they are.
Run from this folder: python3 generuj_obrazky.py
"""
import math

# --- vectors and the camera -------------------------------------------------


def plus(a, b):
    return (a[0] + b[0], a[1] + b[1], a[2] + b[2])


def minus(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def krat(a, k):
    return (a[0] * k, a[1] * k, a[2] * k)


def skalarne(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def vektorove(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def jednotkovy(a):
    return krat(a, 1.0 / math.sqrt(skalarne(a, a)))


class Kamera:
    def __init__(self, oko, cil, ohnisko, stred):
        self.oko = oko
        self.vpred = jednotkovy(minus(cil, oko))
        self.vpravo = jednotkovy(vektorove(self.vpred, (0.0, 0.0, 1.0)))
        self.nahoru = vektorove(self.vpravo, self.vpred)
        self.ohnisko = ohnisko
        self.stred = stred

    def hloubka(self, bod):
        return skalarne(minus(bod, self.oko), self.vpred)

    def promitni(self, bod):
        d = minus(bod, self.oko)
        z = skalarne(d, self.vpred)
        return (self.stred[0] + self.ohnisko * skalarne(d, self.vpravo) / z,
                self.stred[1] - self.ohnisko * skalarne(d, self.nahoru) / z)


# --- plane geometry -----------------------------------------------------------


def obal(body):
    """Convex hull of 2D points (monotone chain)."""
    body = sorted(set(body))
    if len(body) < 3:
        return body

    def otoceni(o, a, b):
        return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0])

    dolni, horni = [], []
    for b in body:
        while len(dolni) >= 2 and otoceni(dolni[-2], dolni[-1], b) <= 0:
            dolni.pop()
        dolni.append(b)
    for b in reversed(body):
        while len(horni) >= 2 and otoceni(horni[-2], horni[-1], b) <= 0:
            horni.pop()
        horni.append(b)
    return dolni[:-1] + horni[:-1]


def plocha(body):
    """Signed area; positive when the points turn clockwise on screen (y down)."""
    s = 0.0
    for i, a in enumerate(body):
        b = body[(i + 1) % len(body)]
        s += a[0] * b[1] - b[0] * a[1]
    return s / 2.0


def otoc(x, y, uhel):
    c, s = math.cos(uhel), math.sin(uhel)
    return (x * c - y * s, x * s + y * c)


# --- SVG output -------------------------------------------------------------------


class Kresba:
    def __init__(self, kamera):
        self.kamera = kamera
        self.tvary = []

    def body(self, body3d):
        return [self.kamera.promitni(b) for b in body3d]

    def mnohouhelnik(self, body2d, vypln, **vlastnosti):
        souradnice = " ".join("%.2f,%.2f" % b for b in body2d)
        navic = "".join(' %s="%s"' % (k.replace("_", "-"), v) for k, v in vlastnosti.items())
        self.tvary.append('<polygon points="%s" fill="%s"%s/>' % (souradnice, vypln, navic))

    def cara(self, a, b, barva, sirka, **vlastnosti):
        a, b = self.kamera.promitni(a), self.kamera.promitni(b)
        navic = "".join(' %s="%s"' % (k.replace("_", "-"), v) for k, v in vlastnosti.items())
        self.tvary.append('<line x1="%.2f" y1="%.2f" x2="%.2f" y2="%.2f" stroke="%s" stroke-width="%.2f"%s/>'
                          % (a[0], a[1], b[0], b[1], barva, sirka, navic))

    def kruh(self, stred, polomer, z, pocet=48):
        return [(stred[0] + polomer * math.cos(2 * math.pi * i / pocet),
                 stred[1] + polomer * math.sin(2 * math.pi * i / pocet), z) for i in range(pocet)]

    def svg(self, sirka, vyska, definice, pozadi=""):
        return ('<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
                'width="%d" height="%d" viewBox="0 0 %d %d">\n'
                '<!-- Made by generuj_obrazky.py; change the script, not this file. -->\n'
                '<defs>\n%s\n</defs>\n%s%s\n</svg>\n'
                % (sirka, vyska, sirka, vyska, definice, pozadi, "\n".join(self.tvary)))


DEFINICE = """
<radialGradient id="cerna_plocha" cx="0.4" cy="0.35" r="0.7">
  <stop offset="0" stop-color="#5a5a5a"/><stop offset="1" stop-color="#101010"/>
</radialGradient>
<radialGradient id="bila_plocha" cx="0.4" cy="0.35" r="0.7">
  <stop offset="0" stop-color="#ffffff"/><stop offset="1" stop-color="#d6d6d6"/>
</radialGradient>
<linearGradient id="cerny_bok" x1="0" y1="0" x2="1" y2="0">
  <stop offset="0" stop-color="#000000"/><stop offset="0.35" stop-color="#3c3c3c"/><stop offset="1" stop-color="#050505"/>
</linearGradient>
<linearGradient id="bily_bok" x1="0" y1="0" x2="1" y2="0">
  <stop offset="0" stop-color="#9c9c9c"/><stop offset="0.35" stop-color="#f2f2f2"/><stop offset="1" stop-color="#a0a0a0"/>
</linearGradient>
"""


def kamen(kresba, x, y, z, polomer, tloustka, nahore_bila, stin=True):
    """A disc lying flat at (x, y) with its bottom at height z: one face black, one white."""
    if stin:
        kresba.mnohouhelnik(kresba.body(kresba.kruh((x + 0.06 * polomer, y - 0.1 * polomer), polomer * 1.08, z)),
                            "#000000", fill_opacity="0.35")
    dole = kresba.body(kresba.kruh((x, y), polomer, z))
    pulka = kresba.body(kresba.kruh((x, y), polomer, z + tloustka / 2))
    nahore = kresba.body(kresba.kruh((x, y), polomer, z + tloustka))
    spodni, horni = ("url(#cerny_bok)", "url(#bily_bok)") if nahore_bila else ("url(#bily_bok)", "url(#cerny_bok)")
    kresba.mnohouhelnik(obal(dole + pulka), spodni)
    kresba.mnohouhelnik(obal(pulka + nahore), horni)
    kresba.mnohouhelnik(nahore, "url(#bila_plocha)" if nahore_bila else "url(#cerna_plocha)",
                        stroke="#7a7a7a" if nahore_bila else "#000000", stroke_width="0.5")


def kvadr(kresba, stred, sirka, hloubka, vyska, uhel, barvy, z=0.0):
    """A box on the table; barvy gives the fill of the top and of the sides by light."""
    rohy = []
    for dx, dy in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
        ox, oy = otoc(dx * sirka / 2, dy * hloubka / 2, uhel)
        rohy.append((stred[0] + ox, stred[1] + oy))
    dole = [(x, y, z) for x, y in rohy]
    nahore = [(x, y, z + vyska) for x, y in rohy]
    steny = []
    for i in range(4):
        j = (i + 1) % 4
        stena = kresba.body([dole[i], dole[j], nahore[j], nahore[i]])
        if plocha(stena) < 0:  # facing the viewer
            steny.append((i, stena))
    for i, stena in steny:
        kresba.mnohouhelnik(stena, barvy["bok%d" % i], stroke=barvy["hrana"], stroke_width="0.6",
                            stroke_linejoin="round")
    kresba.mnohouhelnik(kresba.body(nahore), barvy["vrch"], stroke=barvy["hrana"], stroke_width="0.6",
                        stroke_linejoin="round")
    return nahore


# --- the splash picture: a game in progress on a wooden table ----------------------


POZICE = [  # (column, row, white on top), row 0 the far side of the board
    (3, 3, True), (4, 4, True), (3, 4, False), (4, 3, False), (2, 3, False), (2, 2, True),
    (5, 4, False), (5, 5, False), (4, 5, True), (3, 5, True), (2, 4, False), (4, 2, False),
    (5, 3, False), (3, 2, True), (6, 4, True), (2, 5, False), (1, 3, True), (5, 2, True),
]


def splash():
    sirka, vyska = 409, 305
    kamera = Kamera(oko=(2.0, -13.0, 15.0), cil=(1.8, 1.6, 0.0), ohnisko=505.0, stred=(sirka / 2, vyska / 2))
    k = Kresba(kamera)

    definice = DEFINICE + """
<linearGradient id="stul" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#5e3514"/><stop offset="1" stop-color="#a8692f"/>
</linearGradient>
<linearGradient id="hraci_plocha" x1="0" y1="0" x2="1" y2="1">
  <stop offset="0" stop-color="#2f9a4f"/><stop offset="1" stop-color="#17642e"/>
</linearGradient>
<linearGradient id="ram" x1="0" y1="0" x2="1" y2="1">
  <stop offset="0" stop-color="#8a4b22"/><stop offset="1" stop-color="#5a2d10"/>
</linearGradient>
<linearGradient id="viko" x1="0" y1="0" x2="1" y2="1">
  <stop offset="0" stop-color="#2c6e9c"/><stop offset="1" stop-color="#173f63"/>
</linearGradient>
"""
    pozadi = '<rect x="0" y="0" width="%d" height="%d" fill="url(#stul)"/>\n' % (sirka, vyska)

    # Planks of the table, running away from the viewer, with a little grain.
    for i in range(-12, 14):
        x = i * 1.5 - 0.4
        k.cara((x, -8.0, 0.0), (x, 40.0, 0.0), "#3b1f0a", 1.0, stroke_opacity="0.55")
        k.cara((x + 0.55, -8.0, 0.0), (x + 0.62, 40.0, 0.0), "#c98a4a", 0.6, stroke_opacity="0.25")
    for x, y in ((-7.4, 4.0), (-2.9, -6.0), (4.6, 11.0), (7.6, -2.0), (10.6, 20.0), (-5.9, 16.0)):
        k.cara((x, y, 0.0), (x + 1.5, y, 0.0), "#3b1f0a", 1.0, stroke_opacity="0.55")

    uhel = math.radians(9)
    stred = (-0.6, 0.8)

    def na_desce(x, y):
        ox, oy = otoc(x, y, uhel)
        return (stred[0] + ox, stred[1] + oy)

    # The lid of the box, behind the board to the right.
    viko_stred = (9.4, 8.2)
    viko_uhel = math.radians(-14)
    kvadr_stin = [(viko_stred[0] + 0.35 + ox, viko_stred[1] - 0.3 + oy) for ox, oy in
                  (otoc(dx * 3.3, dy * 4.8, viko_uhel) for dx, dy in ((-1, -1), (1, -1), (1, 1), (-1, 1)))]
    k.mnohouhelnik(k.body([(x, y, 0.0) for x, y in kvadr_stin]), "#000000", fill_opacity="0.35")
    vrch = kvadr(k, viko_stred, 6.6, 9.6, 1.0, viko_uhel,
                 {"vrch": "url(#viko)", "bok0": "#12324f", "bok1": "#0e2740", "bok2": "#0e2740",
                  "bok3": "#1a4670", "hrana": "#0a1b2c"})
    # A gold frame and four stones printed on the lid.
    for okraj in (0.45, 0.6):
        rohy = []
        for dx, dy in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
            ox, oy = otoc(dx * (3.3 - okraj), dy * (4.8 - okraj), viko_uhel)
            rohy.append((viko_stred[0] + ox, viko_stred[1] + oy, 1.0))
        k.mnohouhelnik(k.body(rohy), "none", stroke="#e2b84a", stroke_width="1.1")
    for (dx, dy), bila in (((-0.8, 0.8), True), ((0.8, 0.8), False), ((-0.8, -0.8), False), ((0.8, -0.8), True)):
        ox, oy = otoc(dx, dy, viko_uhel)
        k.mnohouhelnik(k.body(k.kruh((viko_stred[0] + ox, viko_stred[1] + oy), 0.6, 1.0)),
                       "url(#bila_plocha)" if bila else "url(#cerna_plocha)", stroke="#0a1b2c", stroke_width="0.5")
    del vrch

    # The board: its shadow, the wooden frame, then the green playing field.
    polovina, vyska_desky = 4.45, 0.35
    stin = [na_desce(dx * polovina, dy * polovina) for dx, dy in ((-1, -1), (1, -1), (1, 1), (-1, 1))]
    k.mnohouhelnik(k.body([(x + 0.35, y - 0.3, 0.0) for x, y in stin]), "#000000", fill_opacity="0.4")
    kvadr(k, stred, 2 * polovina, 2 * polovina, vyska_desky, uhel,
          {"vrch": "url(#ram)", "bok0": "#4a230b", "bok1": "#3a1b08", "bok2": "#3a1b08",
           "bok3": "#5c2e12", "hrana": "#2a1206"})
    pole = [(*na_desce(dx * 4.0, dy * 4.0), vyska_desky) for dx, dy in ((-1, -1), (1, -1), (1, 1), (-1, 1))]
    k.mnohouhelnik(k.body(pole), "url(#hraci_plocha)", stroke="#0c2e16", stroke_width="1.2")
    for i in range(1, 8):
        a = i - 4.0
        k.cara((*na_desce(a, -4.0), vyska_desky), (*na_desce(a, 4.0), vyska_desky), "#0c2e16", 1.0)
        k.cara((*na_desce(-4.0, a), vyska_desky), (*na_desce(4.0, a), vyska_desky), "#0c2e16", 1.0)
    for dx, dy in ((-2, -2), (2, -2), (2, 2), (-2, 2)):
        k.mnohouhelnik(k.body(k.kruh(na_desce(dx, dy), 0.08, vyska_desky, 12)), "#0c2e16")

    kameny = []
    for sloupec, radek, bila in POZICE:
        x, y = na_desce(sloupec - 3.5, 3.5 - radek)
        kameny.append((x, y, vyska_desky, bila))
    # A few stones left lying on the table.
    kameny += [(5.6, -2.6, 0.0, True), (6.7, -1.5, 0.0, False), (5.5, -3.9, 0.0, False),
               (7.0, -3.3, 0.0, True), (7.9, -0.4, 0.0, True)]
    for x, y, z, bila in sorted(kameny, key=lambda s: -kamera.hloubka((s[0], s[1], s[2]))):
        kamen(k, x, y, z, 0.42, 0.14, bila)

    return k.svg(sirka, vyska, definice, pozadi)


# --- the decoration: two stacks of stones and two lying in front ----------------------


def dekorace():
    sirka, vyska = 233, 200
    kamera = Kamera(oko=(0.0, -14.0, 9.5), cil=(0.3, 1.0, 1.2), ohnisko=440.0, stred=(sirka / 2, vyska / 2))
    k = Kresba(kamera)
    polomer, tloustka = 1.5, 0.5

    def sloupek(x, y, pocet):
        k.mnohouhelnik(k.body(k.kruh((x + 0.12, y - 0.18), polomer * 1.08, 0.0)), "#000000", fill_opacity="0.3")
        for i in range(pocet):
            # Loosely stacked: each disc a little off the one below.
            posun = 0.09 * math.sin(i * 2.3)
            kamen(k, x + posun, y + 0.06 * math.cos(i * 1.7), i * tloustka, polomer, tloustka, i % 3 != 1, stin=False)

    predmety = [
        (-1.6, 2.4, lambda: sloupek(-1.6, 2.4, 6)),
        (1.6, 3.4, lambda: sloupek(1.6, 3.4, 4)),
        (-0.9, -0.9, lambda: kamen(k, -0.9, -0.9, 0.0, polomer, tloustka, False)),
        (2.3, -0.3, lambda: kamen(k, 2.3, -0.3, 0.0, polomer, tloustka, True)),
    ]
    for x, y, nakresli in sorted(predmety, key=lambda p: -kamera.hloubka((p[0], p[1], 0.0))):
        nakresli()
    return k.svg(sirka, vyska, DEFINICE)


if __name__ == "__main__":
    with open("splash.svg", "w") as soubor:
        soubor.write(splash())
    with open("dekorace.svg", "w") as soubor:
        soubor.write(dekorace())
