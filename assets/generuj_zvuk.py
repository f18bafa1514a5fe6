#!/usr/bin/env python3
"""Writes tah.wav, the soft knock of a stone put on the board.

A short thud: a low body tone and a brighter click, both dying away fast, over a
tiny burst of noise for the contact. Run from this folder: python3 generuj_zvuk.py
"""
import math
import random
import struct
import wave

VZORKOVANI = 22050
DELKA = 0.1  # seconds
HLASITOST = 0.55

random.seed(7)  # the same file on every run


def vzorek(t):
    telo = math.sin(2 * math.pi * 180 * t) * math.exp(-t / 0.022)
    klapnuti = 0.6 * math.sin(2 * math.pi * 1150 * t) * math.exp(-t / 0.006)
    dotyk = 0.35 * random.uniform(-1.0, 1.0) * math.exp(-t / 0.002)
    nabeh = min(1.0, t / 0.0008)  # no click from a hard start
    return nabeh * (telo + klapnuti + dotyk)


def main():
    pocet = int(VZORKOVANI * DELKA)
    hodnoty = [vzorek(i / VZORKOVANI) for i in range(pocet)]
    vrchol = max(abs(h) for h in hodnoty)
    # Fade the last few milliseconds so the end is silent.
    dozvuk = int(VZORKOVANI * 0.01)
    for i in range(dozvuk):
        hodnoty[pocet - 1 - i] *= i / dozvuk
    data = b"".join(struct.pack("<h", round(32767 * HLASITOST * h / vrchol)) for h in hodnoty)
    with wave.open("tah.wav", "wb") as soubor:
        soubor.setnchannels(1)
        soubor.setsampwidth(2)
        soubor.setframerate(VZORKOVANI)
        soubor.writeframes(data)


if __name__ == "__main__":
    main()
