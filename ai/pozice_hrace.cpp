/*
 * Sorts all 64 cells into two bitboards: stones equal to p and the other stones; empty cells set
 * no bit.
 */
#include "ai/pozice_hrace.h"

motor::Pozice pozice_pro(Bunka p)
{
    motor::Pozice pozice;
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y) {
            const motor::Bitboard bit = motor::Bitboard(1) << misto_v_pozici(x, y);
            if (pole[x][y] == p)
                pozice.hrac |= bit;
            else if (pole[x][y] != PRAZDNO)
                pozice.souper |= bit;
        }
    return pozice;
}
