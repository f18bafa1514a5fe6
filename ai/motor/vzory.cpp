#include "ai/motor/vzory.h"

#include <algorithm>
#include <initializer_list>

#include "ai/motor/deska.h"

namespace motor::vzory {

namespace {

constexpr int ctverec(int x, int y) { return y * 8 + x; }

// Square (x, y) under symmetry s: the identity, the mirrors, the rotations, the transposes.
int obraz(int pole, int s)
{
    const int x = pole % 8, y = pole / 8;
    switch (s) {
    case 0: return ctverec(x, y);
    case 1: return ctverec(7 - x, y);
    case 2: return ctverec(x, 7 - y);
    case 3: return ctverec(7 - x, 7 - y);
    case 4: return ctverec(y, x);
    case 5: return ctverec(7 - y, x);
    case 6: return ctverec(y, 7 - x);
    default: return ctverec(7 - y, 7 - x);
    }
}

struct Zaklad {
    int vzor;
    std::initializer_list<int> pole; // as placed at a1's corner or on the first edge
};

// a1 = 0, b1 = 1, ..., a2 = 8.
const Zaklad zaklady[POCET_VZORU] = {
    {HRANA_X, {0, 1, 2, 3, 4, 5, 6, 7, 9, 14}},
    {ROH_2X5, {0, 1, 2, 3, 4, 8, 9, 10, 11, 12}},
    {ROH_3X3, {0, 1, 2, 8, 9, 10, 16, 17, 18}},
    {RADA_2, {8, 9, 10, 11, 12, 13, 14, 15}},
    {RADA_3, {16, 17, 18, 19, 20, 21, 22, 23}},
    {RADA_4, {24, 25, 26, 27, 28, 29, 30, 31}},
    {DIAG_8, {0, 9, 18, 27, 36, 45, 54, 63}},
    {DIAG_7, {1, 10, 19, 28, 37, 46, 55}},
    {DIAG_6, {2, 11, 20, 29, 38, 47}},
    {DIAG_5, {3, 12, 21, 30, 39}},
    {DIAG_4, {4, 13, 22, 31}},
};

int mocnina3(int n)
{
    int r = 1;
    while (n-- > 0)
        r *= 3;
    return r;
}

// What the patterns' copies give each square: the copy and the square's power of 3 in it.
struct Prispevek {
    std::uint8_t vyskyt;
    std::uint16_t mocnina;
};
constexpr int NEJVIC_NA_POLI = 12;

// What one row's stones give every copy at once: for each row and each byte of its stones,
// the sum of their squares' powers of 3 in each copy (padded to a multiple of 8 copies, so
// that the sums go a vector at a time).
inline constexpr int SIRKA_RADKU = 48;
using Radek = std::array<std::uint16_t, SIRKA_RADKU>;

struct Tabulky {
    Popis popis;
    std::array<std::vector<int>, POCET_TABULEK> kanon;
    std::array<std::array<Prispevek, NEJVIC_NA_POLI>, 64> prispevky{};
    std::array<int, 64> prispevku{};
    std::vector<Radek> radky; // [row * 256 + byte]
    std::array<std::uint32_t, POCET_VYSKYTU> posun_vyskytu{}; // each copy's table's start
};

Tabulky spocti()
{
    Tabulky t;
    Popis& p = t.popis;
    int n = 0;
    for (const Zaklad& z : zaklady) {
        const std::vector<int> zaklad(z.pole);
        const int k = int(zaklad.size());
        std::vector<std::vector<int>> mnoziny; // the copies' squares, sorted: no copy twice
        std::vector<std::vector<int>> automorfismy;
        for (int s = 0; s < 8; ++s) {
            std::vector<int> obrazy;
            for (int pole : zaklad)
                obrazy.push_back(obraz(pole, s));
            std::vector<int> mnozina = obrazy;
            std::sort(mnozina.begin(), mnozina.end());
            std::vector<int> serazeny = zaklad;
            std::sort(serazeny.begin(), serazeny.end());
            if (mnozina == serazeny) {
                // A symmetry of the pattern itself: where each of its squares goes.
                std::vector<int> perm;
                for (int pole : obrazy)
                    perm.push_back(int(std::find(zaklad.begin(), zaklad.end(), pole) - zaklad.begin()));
                automorfismy.push_back(perm);
            }
            if (std::find(mnoziny.begin(), mnoziny.end(), mnozina) != mnoziny.end())
                continue;
            mnoziny.push_back(mnozina);
            Vyskyt& v = p.vyskyty[std::size_t(n++)];
            v.vzor = z.vzor;
            v.poli = k;
            for (int i = 0; i < k; ++i)
                v.pole[std::size_t(i)] = obrazy[std::size_t(i)];
        }
        const int velikost = mocnina3(k);
        p.velikost[std::size_t(z.vzor)] = velikost;
        std::vector<int>& kanon = t.kanon[std::size_t(z.vzor)];
        kanon.resize(std::size_t(velikost));
        std::vector<int> cislice(static_cast<std::size_t>(k)), nove(static_cast<std::size_t>(k));
        for (int c = 0; c < velikost; ++c) {
            for (int i = 0, x = c; i < k; ++i, x /= 3)
                cislice[std::size_t(i)] = x % 3;
            int nejmensi = c;
            for (const std::vector<int>& perm : automorfismy) {
                for (int i = 0; i < k; ++i)
                    nove[std::size_t(perm[std::size_t(i)])] = cislice[std::size_t(i)];
                int d = 0;
                for (int i = k - 1; i >= 0; --i)
                    d = d * 3 + nove[std::size_t(i)];
                nejmensi = std::min(nejmensi, d);
            }
            kanon[std::size_t(c)] = nejmensi;
        }
    }
    p.velikost[MOBILITA_HRACE] = NEJVIC_MOBILITY + 1;
    p.velikost[MOBILITA_SOUPERE] = NEJVIC_MOBILITY + 1;
    p.velikost[PARITA] = 2;
    for (int tab = POCET_VZORU; tab < POCET_TABULEK; ++tab) {
        std::vector<int>& kanon = t.kanon[std::size_t(tab)];
        for (int i = 0; i < p.velikost[std::size_t(tab)]; ++i)
            kanon.push_back(i);
    }
    for (int tab = 0; tab < POCET_TABULEK; ++tab) {
        p.posun[std::size_t(tab)] = p.na_fazi;
        p.na_fazi += p.velikost[std::size_t(tab)];
    }
    for (int v = 0; v < POCET_VYSKYTU; ++v) {
        const Vyskyt& vy = p.vyskyty[std::size_t(v)];
        for (int i = 0; i < vy.poli; ++i) {
            const int pole = vy.pole[std::size_t(i)];
            t.prispevky[std::size_t(pole)][std::size_t(t.prispevku[std::size_t(pole)]++)] =
                Prispevek{std::uint8_t(v), std::uint16_t(mocnina3(i))};
        }
    }
    for (int v = 0; v < POCET_VYSKYTU; ++v)
        t.posun_vyskytu[std::size_t(v)] = std::uint32_t(p.posun[std::size_t(p.vyskyty[std::size_t(v)].vzor)]);
    t.radky.assign(8 * 256, Radek{});
    for (int r = 0; r < 8; ++r)
        for (int b = 0; b < 256; ++b)
            for (int x = 0; x < 8; ++x) {
                if (!(b & (1 << x)))
                    continue;
                const int pole = r * 8 + x;
                for (int j = 0; j < t.prispevku[std::size_t(pole)]; ++j) {
                    const Prispevek& pr = t.prispevky[std::size_t(pole)][std::size_t(j)];
                    t.radky[std::size_t(r * 256 + b)][pr.vyskyt] = std::uint16_t(t.radky[std::size_t(r * 256 + b)][pr.vyskyt] + pr.mocnina);
                }
            }
    return t;
}

const Tabulky& tabulky()
{
    static const Tabulky t = spocti();
    return t;
}

void doplnek(Prvky& r, const Pozice& p)
{
    const Popis& d = tabulky().popis;
    const int mh = std::min(pocet(tahy(p.hrac, p.souper)), NEJVIC_MOBILITY);
    const int ms = std::min(pocet(tahy(p.souper, p.hrac)), NEJVIC_MOBILITY);
    const int prazdnych = 64 - pocet(p.hrac | p.souper);
    r[POCET_VYSKYTU] = std::uint32_t(d.posun[MOBILITA_HRACE] + mh);
    r[POCET_VYSKYTU + 1] = std::uint32_t(d.posun[MOBILITA_SOUPERE] + ms);
    r[POCET_VYSKYTU + 2] = std::uint32_t(d.posun[PARITA] + (prazdnych & 1));
}

} // namespace

const Popis& popis()
{
    return tabulky().popis;
}

int kanonicky(int tabulka, int i)
{
    return tabulky().kanon[std::size_t(tabulka)][std::size_t(i)];
}

Prvky prvky(const Pozice& p)
{
    const Tabulky& t = tabulky();
    // Row by row, each side's stones add their digits' worth to every copy (the other side's
    // count twice); no index exceeds 3^10, so 16 bits hold them.
    alignas(16) std::uint16_t vlastni[SIRKA_RADKU] = {}, cizi[SIRKA_RADKU] = {};
    for (int r = 0; r < 8; ++r) {
        const std::uint16_t* h = t.radky[std::size_t(r * 256 + int((p.hrac >> (8 * r)) & 0xFF))].data();
        const std::uint16_t* s = t.radky[std::size_t(r * 256 + int((p.souper >> (8 * r)) & 0xFF))].data();
        for (int j = 0; j < SIRKA_RADKU; ++j) {
            vlastni[j] = std::uint16_t(vlastni[j] + h[j]);
            cizi[j] = std::uint16_t(cizi[j] + s[j]);
        }
    }
    Prvky r;
    for (int v = 0; v < POCET_VYSKYTU; ++v)
        r[std::size_t(v)] = std::uint32_t(vlastni[v]) + 2 * std::uint32_t(cizi[v]) + t.posun_vyskytu[std::size_t(v)];
    doplnek(r, p);
    return r;
}

Prvky prvky_po_polich(const Pozice& p)
{
    const Popis& d = popis();
    Prvky r;
    for (int v = 0; v < POCET_VYSKYTU; ++v) {
        const Vyskyt& vy = d.vyskyty[std::size_t(v)];
        int index = 0;
        for (int i = vy.poli - 1; i >= 0; --i) {
            const Bitboard b = bit(vy.pole[std::size_t(i)]);
            index = index * 3 + ((p.hrac & b) ? 1 : (p.souper & b) ? 2 : 0);
        }
        r[std::size_t(v)] = std::uint32_t(d.posun[std::size_t(vy.vzor)] + index);
    }
    doplnek(r, p);
    return r;
}

Vahy_vzoru prazdne_vahy()
{
    Vahy_vzoru v;
    v.vahy.assign(std::size_t(POCET_FAZI) * std::size_t(popis().na_fazi), 0);
    return v;
}

int ohodnot(const Pozice& p, const Vahy_vzoru& v)
{
    const std::int16_t* w = v.faze(faze(64 - pocet(p.hrac | p.souper)));
    int s = 0;
    for (std::uint32_t i : prvky(p))
        s += w[i];
    return s;
}

Pozice symetrie(const Pozice& p, int s)
{
    Pozice r;
    for (int pole = 0; pole < 64; ++pole) {
        if (p.hrac & bit(pole))
            r.hrac |= bit(obraz(pole, s));
        if (p.souper & bit(pole))
            r.souper |= bit(obraz(pole, s));
    }
    return r;
}

} // namespace motor::vzory
