#pragma once
// A game with one blunder planted in it, for the tests of going through a game: a few random
// moves, then the engine's own moves down to a given number of empty squares, there the side
// to move's worst move by the solver, then the solver's best moves to the end. Passes are
// entries of their own. So the blunder stands out from the engine's small slips.

#include <random>
#include <vector>

#include "ai/motor/deska.h"
#include "ai/motor/motor.h"

namespace partie_s_chybou {

using namespace motor;

inline int prazdnych(const Pozice& p)
{
    return 64 - pocet(p.hrac | p.souper);
}

inline Pozice po_tahu(const Pozice& p, int t)
{
    return t == PAS ? pas(p) : zahraj(p, t, otocene(t, p.hrac, p.souper));
}

inline int presne(Hledani& h, const Pozice& p)
{
    Zadani z;
    z.vyresit = true;
    return h.hledej(p, z).skore;
}

// Down to `od` empty squares, then the blunder where the worst move loses 12 discs or more.
struct Hra {
    std::vector<int> tahy;
    int chyba = -1;   // the blunder's index
    int ztrata = 0;   // what it lost, exactly
};

inline Hra hra_s_chybou(unsigned seed, int od)
{
    Hledani h(seed);
    std::mt19937 nahoda(seed);
    Hra hra;
    Pozice p = zacatek();
    while (tahy(p.hrac, p.souper) || tahy(p.souper, p.hrac)) {
        const Bitboard m = tahy(p.hrac, p.souper);
        int t = PAS;
        if (m && prazdnych(p) > 54) {
            std::vector<int> mozne;
            for (Bitboard b = m; b; b &= b - 1)
                mozne.push_back(std::countr_zero(b));
            t = mozne[nahoda() % mozne.size()];
        } else if (m && prazdnych(p) > od) {
            Zadani z;
            z.uroven = pocet_urovni();
            z.cas_ms = 40;
            t = h.hledej(p, z).tah;
        } else if (m && hra.chyba < 0) {
            int nejlepsi = -100, nejhorsi = 100, nejlepsi_tah = PAS, nejhorsi_tah = PAS;
            for (Bitboard b = m; b; b &= b - 1) {
                const int tah = std::countr_zero(b);
                const int v = -presne(h, po_tahu(p, tah));
                if (v > nejlepsi) {
                    nejlepsi = v;
                    nejlepsi_tah = tah;
                }
                if (v < nejhorsi) {
                    nejhorsi = v;
                    nejhorsi_tah = tah;
                }
            }
            // A blunder plain beside the engine's slips; where the worst move is not one, the
            // best is played and the next position tried.
            if (nejlepsi - nejhorsi >= 12) {
                t = nejhorsi_tah;
                hra.chyba = int(hra.tahy.size());
                hra.ztrata = nejlepsi - nejhorsi;
            } else {
                t = nejlepsi_tah;
            }
        } else if (m) {
            Zadani z;
            z.vyresit = true;
            t = h.hledej(p, z).tah;
        }
        hra.tahy.push_back(t);
        p = po_tahu(p, t);
    }
    return hra;
}

} // namespace partie_s_chybou
