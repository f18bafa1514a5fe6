#include "ai/motor/urovne.h"

#include <algorithm>

#include "ai/motor/deska.h"

namespace motor {

namespace {

// Level 1 does not search; the others evaluate by the learned patterns (vzory.h), or by the
// hand-weighted evaluation when its weights cannot be read, and each beats the one below
// (measured by self-play: tavrela_trenink match).
//                         name          depth  budget  solve from  random within  learned
const Uroven urovne[] = {
    {"Začátečník", {0, 0, 0, 0, false, false}},
    {"Učeň", {1, 200, 4, 150, false, true}},
    {"Amatér", {2, 300, 8, 200, false, true}},
    {"Pokročilý", {4, 500, 12, 60, false, true}},
    {"Expert", {8, 1000, 16, 0, false, true}},
    {"Mistr", {60, 1800, 22, 0, false, true}},
};
constexpr int POCET = int(sizeof urovne / sizeof urovne[0]);

struct PredRohem {
    int pole, roh;
};
// The three squares beside each corner and the corner each depends on.
constexpr PredRohem pred_rohy[12] = {
    {8, 0}, {1, 0}, {9, 0}, {6, 7}, {14, 7}, {15, 7},
    {48, 56}, {49, 56}, {57, 56}, {54, 63}, {62, 63}, {55, 63},
};

int bonus(const Pozice& p, int pole)
{
    if (ROHY & bit(pole))
        return 4;
    for (const PredRohem& c : pred_rohy)
        if (c.pole == pole)
            return (p.hrac & bit(c.roh)) ? 0 : -4;
    return 0;
}

} // namespace

const Uroven& uroven(int cislo)
{
    return urovne[std::clamp(cislo, 1, POCET) - 1];
}

int tah_pravidla(const Pozice& p, const std::function<int()>& mince)
{
    const Bitboard m = tahy(p.hrac, p.souper);
    int vybrany = PAS, nejlepsi = 0;
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y) {
            const int pole = y * 8 + x;
            if (!(m & bit(pole)))
                continue;
            const int s = pocet(otocene(pole, p.hrac, p.souper)) + bonus(p, pole);
            if (vybrany == PAS || s > nejlepsi) {
                nejlepsi = s;
                vybrany = pole;
            } else if (s == nejlepsi && mince() == 1) {
                vybrany = pole;
            }
        }
    return vybrany;
}

int pocet_urovni()
{
    return POCET;
}

std::string nazev_urovne(int cislo)
{
    return uroven(cislo).nazev;
}

int cas_urovne(int cislo)
{
    return uroven(cislo).nastaveni.cas_ms;
}

} // namespace motor
