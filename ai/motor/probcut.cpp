#include "ai/motor/probcut.h"

#include <array>

#include "ai/motor/vzory.h"

namespace motor::probcut {

namespace {

struct Radek {
    int faze, hloubka;
    float a, b, sigma;
};

// Written by `tavrela_trenink mpc`; the last row only ends the list.
constexpr Radek radky[] = {
#include "ai/motor/data/probcut.inc"
    {-1, 0, 1, 0, 0},
};

struct Tabulka_odhadu {
    std::array<std::array<Odhad, NEJVETSI_HLOUBKA + 1>, vzory::POCET_FAZI> odhad{};
    std::array<std::array<bool, NEJVETSI_HLOUBKA + 1>, vzory::POCET_FAZI> je{};
};

Tabulka_odhadu sestav()
{
    Tabulka_odhadu t;
    for (const Radek& r : radky)
        if (r.faze >= 0 && r.faze < vzory::POCET_FAZI && r.hloubka >= NEJMENSI_HLOUBKA
            && r.hloubka <= NEJVETSI_HLOUBKA && r.a > 0 && r.sigma > 0) {
            t.odhad[r.faze][r.hloubka] = Odhad{r.a, r.b, r.sigma};
            t.je[r.faze][r.hloubka] = true;
        }
    // Deeper than fitted: the deepest fitted pair of the same parity (the error of a search
    // of half the depth grows slowly with the depth).
    for (int f = 0; f < vzory::POCET_FAZI; ++f)
        for (int h = NEJMENSI_HLOUBKA + 2; h <= NEJVETSI_HLOUBKA; ++h)
            if (!t.je[f][h] && t.je[f][h - 2]) {
                t.odhad[f][h] = t.odhad[f][h - 2];
                t.je[f][h] = true;
            }
    return t;
}

} // namespace

const Odhad* odhad(int prazdnych, int hloubka)
{
    static const Tabulka_odhadu t = sestav();
    if (hloubka < NEJMENSI_HLOUBKA || hloubka > NEJVETSI_HLOUBKA)
        return nullptr;
    const int f = vzory::faze(prazdnych);
    return t.je[f][hloubka] ? &t.odhad[f][hloubka] : nullptr;
}

} // namespace motor::probcut
