#!/usr/bin/env python3
"""Writes the seed inputs of the fuzz targets. For the save file: the default file, a file
with a game in progress, a file that ends early and a file with a damaged slot. For the
network: names, moves, passes, split moves and garbage, in the steps fuzz_sit.cpp reads."""
import struct
from pathlib import Path

START = "2" * 27 + "10" + "2" * 6 + "01" + "2" * 27


def retezec(text: bytes, misto: int) -> bytes:
    return bytes([len(text)]) + text.ljust(misto, b"\0")


def slot(n, typ=1, radit=0, nazev=None, cerny="Hráč 1", bily="Hráč 2", casy=(0, 0), hrac=0,
         historie="", pozice=START) -> bytes:
    nazev = nazev if nazev is not None else f"Uložená hra {n}"
    z = bytes([typ, radit]) + retezec(nazev.encode("cp1250"), 16)
    z += retezec(cerny.encode("cp1250"), 16) + retezec(bily.encode("cp1250"), 16) + bytes(3)
    z += struct.pack("<ii", *casy) + bytes([hrac])
    z += retezec(historie.encode("ascii"), 128) + retezec(pozice.encode("ascii"), 64) + bytes(1)
    assert len(z) == 260
    return z


vychozi = b"".join(slot(n) for n in range(1, 11))
# Against the computer with the advisor: black played D3, the computer is about to move.
rozehrana = slot(3, typ=0, radit=1, nazev="Partie", cerny="Alena", bily="Počítač", casy=(75, 12), hrac=1,
                 historie="43", pozice="2" * 16 + "22202222" + "22200222" + "22201222" + "2" * 24)
ulozena = vychozi[:520] + rozehrana + vychozi[780:]
poskozena = vychozi[:260] + slot(2, typ=7, hrac=3, historie="9x0") + vychozi[520:]

cil = Path(__file__).parent / "fuzz_ulozene_hry"
cil.mkdir(exist_ok=True)
for jmeno, data in {"vychozi": vychozi, "rozehrana": ulozena, "kratka": vychozi[:777],
                    "poskozena": poskozena}.items():
    (cil / jmeno).write_bytes(data)


def cteni(text: bytes) -> bytes:
    """The peer's read of `text` (at most 63 bytes)."""
    return bytes([len(text) * 4]) + text


VLASTNI_TAH, TAH_SOUPERE, TAH_SOUPERE_ROZDELENY = 2, 3, 7
sit = {
    # The server names Eva and hears the same name; then black and white take turns.
    "jmena": bytes([0]) + cteni("$Eva".encode("cp1250")) + cteni("$Bohouš".encode("cp1250")),
    "tahy": bytes([0]) + bytes([VLASTNI_TAH, TAH_SOUPERE, VLASTNI_TAH + 4, TAH_SOUPERE_ROZDELENY] * 12),
    # The client hears black's D3 in two reads, then answers.
    "rozdeleny": bytes([1]) + cteni(b"4") + cteni(b"3") + bytes([VLASTNI_TAH]),
    # A move out of turn, then at the peer's turn a pass while it has moves, moves off the
    # board and a legal one.
    "vzdani": bytes([0]) + cteni(b"43") + bytes([VLASTNI_TAH]) + cteni(b"00") + cteni(b"05") + cteni(b"90")
    + cteni(b"34"),
    "smeti": bytes([1]) + cteni(b"$") + cteni(b"x9") + cteni(b"999") + cteni(b"\0\0") + cteni(b"$Eva43"),
}
cil = Path(__file__).parent / "fuzz_sit"
cil.mkdir(exist_ok=True)
for jmeno, data in sit.items():
    (cil / jmeno).write_bytes(data)
