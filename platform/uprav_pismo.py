#!/usr/bin/python3
"""Copies a TrueType face with its vertical metrics set the way the desktop lays it out.

Wine's Tahoma asks renderers to use its OS/2 "typo" metrics (ascender 1566 of 2048 units),
which leave no room above the capitals for their accents: a 13-pixel line for 13-pixel
text cuts the hacek of "Č" and runs it into the line above. The desktop uses the Windows
ascent and descent (2049 and 423 units), a 16-pixel line for 13-pixel text. The copy gets
those values in all three places a renderer may read them (OS/2 typo, OS/2 Windows, hhea),
the typo flag cleared, and the same line metrics in each embedded bitmap size.

The ascent is taken down to one em where it is above it by a few units: the desktop rounds
it to the nearest pixel, Qt rounds it up, and one em gives both the same whole pixels.

Usage: uprav_pismo.py SOURCE.ttf TARGET.ttf
"""
import sys

from fontTools.ttLib import TTFont

USE_TYPO_METRICS = 1 << 7


def uprav(zdroj, cil):
    pismo = TTFont(zdroj)
    em = pismo["head"].unitsPerEm
    os2, hhea = pismo["OS/2"], pismo["hhea"]
    nahoru = em if em < os2.usWinAscent <= em + em // 64 else os2.usWinAscent
    dolu = os2.usWinDescent

    os2.sTypoAscender, os2.sTypoDescender, os2.sTypoLineGap = nahoru, -dolu, 0
    os2.usWinAscent, os2.usWinDescent = nahoru, dolu
    os2.fsSelection &= ~USE_TYPO_METRICS
    hhea.ascent, hhea.descent, hhea.lineGap = nahoru, -dolu, 0

    # The bitmaps drawn for small sizes carry their own line metrics, in whole pixels.
    for tabulka in ("EBLC", "CBLC"):
        if tabulka not in pismo:
            continue
        for velikost in pismo[tabulka].strikes:
            mira = velikost.bitmapSizeTable
            for smer in (mira.hori, mira.vert):
                smer.ascender = round(nahoru * mira.ppemY / em)
                smer.descender = -round(dolu * mira.ppemY / em)
    pismo.save(cil)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    uprav(sys.argv[1], sys.argv[2])
