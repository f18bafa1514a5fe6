#include "ai/motor/koncovka.h"

#include <algorithm>
#include <array>

#include "ai/motor/deska.h"
#include "ai/motor/hodnoceni.h"
#include "ai/motor/vahy_programu.h"

namespace motor {

namespace {

// Up to this many empty squares the solver neither generates move lists nor uses the table.
constexpr int MALO_PRAZDNYCH = 7;
// From this many empty squares on it orders its moves by the other side's mobility.
constexpr int RAZENI_OD = 8;
// From this many empty squares on it looks for a cut by the other side's stable stones.
constexpr int STABILITA_OD = 12;
// From this many empty squares on it keeps its results in the table (below, a position is
// searched again sooner than it is looked up).
constexpr int TABULKA_OD = 9;
// From this many empty squares on it looks up every reply in the table before searching any.
constexpr int ETC_OD = 14;
// From this many empty squares on the order also weighs the middle game's evaluation (a
// tenth fewer positions on the public test positions).
constexpr int HODNOCENI_OD = 12;
// From this many empty squares on the order comes from a shallow search of each reply, that
// many plies deep (the few positions this far from the end decide most of the work below),
// and a ply deeper from the next (a tenth less time on the public test positions and on
// self-play positions of 22 empty squares).
constexpr int PLYTKE_OD = 16;
constexpr int PLYTKE_HLOUBKA = 2;
constexpr int HLOUBEJI_OD = 18;

// Quadrants of the board: an odd number of empty squares in a quadrant is worth a move
// there first (the last move in a region is usually the better one).
constexpr Bitboard KVADRANTY[4] = {
    0x000000000F0F0F0FULL, 0x00000000F0F0F0F0ULL, 0x0F0F0F0F00000000ULL, 0xF0F0F0F000000000ULL,
};

// The squares around each square: a move needs one of the other side's stones among them.
constexpr std::array<Bitboard, 64> spocti_sousedy()
{
    std::array<Bitboard, 64> s{};
    for (int i = 0; i < 64; ++i)
        s[std::size_t(i)] = okoli(bit(i));
    return s;
}
constexpr std::array<Bitboard, 64> sousede = spocti_sousedy();

Bitboard liche_kvadranty(Bitboard prazdno)
{
    Bitboard l = 0;
    for (Bitboard q : KVADRANTY)
        if (pocet(prazdno & q) & 1)
            l |= q;
    return l;
}

// The last empty square.
int posledni(const Pozice& p, int pole)
{
    const int h = pocet(p.hrac);
    // Squares taken: 63; the side to move has h of them.
    if (const Bitboard o = otocene(pole, p.hrac, p.souper))
        return 2 * (h + pocet(o)) - 62;
    if (const Bitboard o = otocene(pole, p.souper, p.hrac))
        return 2 * (h - pocet(o)) - 64;
    const int rozdil = 2 * h - 63;
    return rozdil > 0 ? rozdil + 1 : rozdil - 1;
}

// Two empty squares a and b.
int dve(const Pozice& p, int alpha, int beta, int a, int b, bool po_pasu)
{
    int nejlepsi = -65;
    if (const Bitboard o = (sousede[std::size_t(a)] & p.souper) ? otocene(a, p.hrac, p.souper) : 0) {
        nejlepsi = -posledni(zahraj(p, a, o), b);
        if (nejlepsi >= beta)
            return nejlepsi;
    }
    if (const Bitboard o = (sousede[std::size_t(b)] & p.souper) ? otocene(b, p.hrac, p.souper) : 0) {
        const int v = -posledni(zahraj(p, b, o), a);
        if (v > nejlepsi)
            nejlepsi = v;
    }
    if (nejlepsi > -65)
        return nejlepsi;
    if (po_pasu)
        return konecne_skore(p);
    return -dve(pas(p), -beta, -alpha, a, b, true);
}

// Three empty squares, in the order given (the caller puts the odd quadrant's first).
int tri(const Pozice& p, int alpha, int beta, int a, int b, int c, bool po_pasu)
{
    int nejlepsi = -65;
    const int pole[3][3] = {{a, b, c}, {b, a, c}, {c, a, b}};
    for (const auto& t : pole) {
        if (!(sousede[std::size_t(t[0])] & p.souper))
            continue;
        const Bitboard o = otocene(t[0], p.hrac, p.souper);
        if (!o)
            continue;
        const int v = -dve(zahraj(p, t[0], o), -beta, -std::max(alpha, nejlepsi), t[1], t[2], false);
        if (v > nejlepsi) {
            nejlepsi = v;
            if (v >= beta)
                return v;
        }
    }
    if (nejlepsi > -65)
        return nejlepsi;
    if (po_pasu)
        return konecne_skore(p);
    return -tri(pas(p), -beta, -alpha, a, b, c, true);
}

// Four empty squares, in the order given (the caller puts the odd quadrants' first); the
// three left keep their order (a few percent faster than the general loop below).
int ctyri(const Pozice& p, int alpha, int beta, const int* pole, bool po_pasu)
{
    int nejlepsi = -65;
    for (int i = 0; i < 4; ++i) {
        const int t = pole[i];
        if (!(sousede[std::size_t(t)] & p.souper))
            continue;
        const Bitboard o = otocene(t, p.hrac, p.souper);
        if (!o)
            continue;
        int zbyle[3];
        for (int j = 0, n = 0; j < 4; ++j)
            if (j != i)
                zbyle[n++] = pole[j];
        const int v = -tri(zahraj(p, t, o), -beta, -std::max(alpha, nejlepsi), zbyle[0], zbyle[1], zbyle[2], false);
        if (v > nejlepsi) {
            nejlepsi = v;
            if (v >= beta)
                return v;
        }
    }
    if (nejlepsi > -65)
        return nejlepsi;
    if (po_pasu)
        return konecne_skore(p);
    return -ctyri(pas(p), -beta, -alpha, pole, true);
}

// A few empty squares: each is tried directly, odd quadrants first.
int male(const Pozice& p, int alpha, int beta, int prazdnych, bool po_pasu, Kontext& k)
{
    if (k.preruseno())
        return 0;
    const Bitboard prazdno = ~(p.hrac | p.souper);
    const Bitboard liche = liche_kvadranty(prazdno);
    if (prazdnych == 0)
        return konecne_skore(p);
    if (prazdnych <= 4) {
        // The odd quadrants' squares first.
        int pole[4];
        int n = 0;
        for (Bitboard b = prazdno & liche; b; b &= b - 1)
            pole[n++] = std::countr_zero(b);
        for (Bitboard b = prazdno & ~liche; b; b &= b - 1)
            pole[n++] = std::countr_zero(b);
        if (prazdnych == 1)
            return posledni(p, pole[0]);
        if (prazdnych == 2)
            return dve(p, alpha, beta, pole[0], pole[1], po_pasu);
        if (prazdnych == 3)
            return tri(p, alpha, beta, pole[0], pole[1], pole[2], po_pasu);
        return ctyri(p, alpha, beta, pole, po_pasu);
    }
    int nejlepsi = -65;
    for (int kolo = 0; kolo < 2; ++kolo) {
        Bitboard kandidati = prazdno & (kolo == 0 ? liche : ~liche);
        while (kandidati) {
            const int pole = std::countr_zero(kandidati);
            kandidati &= kandidati - 1;
            if (!(sousede[std::size_t(pole)] & p.souper))
                continue;
            const Bitboard o = otocene(pole, p.hrac, p.souper);
            if (!o)
                continue;
            const int v = -male(zahraj(p, pole, o), -beta, -alpha, prazdnych - 1, false, k);
            if (v > nejlepsi) {
                nejlepsi = v;
                if (v > alpha) {
                    alpha = v;
                    if (v >= beta)
                        return v;
                }
            }
        }
    }
    if (nejlepsi > -65)
        return nejlepsi;
    if (po_pasu)
        return konecne_skore(p);
    return -male(pas(p), -beta, -alpha, prazdnych, true, k);
}

// The middle game's evaluation for the order, in hundredths of a disc: the learned one when
// its weights can be read.
int hodnota(const Pozice& p)
{
    if (const vzory::Vahy_vzoru* v = vzory::vahy_programu())
        return vzory::ohodnot(p, *v);
    return ohodnot(p, vychozi_vahy());
}

// A shallow look by the middle game's evaluation, in its units, from the side to move's view.
int plytke(const Pozice& p, int hloubka, int alpha, int beta)
{
    if (hloubka == 0)
        return hodnota(p);
    Bitboard m = tahy(p.hrac, p.souper);
    if (!m) {
        if (!tahy(p.souper, p.hrac))
            return 1000 * konecne_skore(p);
        return -plytke(pas(p), hloubka, -beta, -alpha);
    }
    int nejlepsi = -1000000;
    while (m) {
        const int pole = std::countr_zero(m);
        m &= m - 1;
        const int v = -plytke(zahraj(p, pole, otocene(pole, p.hrac, p.souper)), hloubka - 1, -beta, -alpha);
        if (v > nejlepsi) {
            nejlepsi = v;
            if (v > alpha) {
                alpha = v;
                if (v >= beta)
                    break;
            }
        }
    }
    return nejlepsi;
}

struct Kandidat {
    int pole;
    Bitboard otoc;
    int klic;
};

int hledej(const Pozice& p, int alpha, int beta, int prazdnych, bool po_pasu, Kontext& k)
{
    if (prazdnych <= MALO_PRAZDNYCH)
        return male(p, alpha, beta, prazdnych, po_pasu, k);
    if (k.preruseno())
        return 0;

    Bitboard m = tahy(p.hrac, p.souper);
    if (!m) {
        if (po_pasu)
            return -konecne_skore(pas(p));
        return -hledej(pas(p), -beta, -alpha, prazdnych, true, k);
    }

    // The other side's stones that can never be turned cap what the side to move can reach.
    if (prazdnych >= STABILITA_OD && alpha >= 64 - 2 * pocet(p.souper)) {
        const int strop = 64 - 2 * pocet(stabilni(p.souper, p.hrac));
        if (strop <= alpha)
            return strop;
    }

    int tah_tabulky = -1;
    const bool s_tabulkou = k.tabulka && prazdnych >= TABULKA_OD;
    if (s_tabulkou) {
        if (const Zaznam* z = k.tabulka->najdi(p, true)) {
            if (z->dolni >= beta)
                return z->dolni;
            if (z->horni <= alpha)
                return z->horni;
            if (z->dolni == z->horni)
                return z->dolni;
            alpha = std::max(alpha, int(z->dolni));
            beta = std::min(beta, int(z->horni));
            tah_tabulky = z->tah;
        }
    }
    const int alpha0 = alpha;

    Kandidat seznam[32];
    int n = 0;
    const Bitboard prazdno = ~(p.hrac | p.souper);
    const Bitboard liche = liche_kvadranty(prazdno);
    while (m) {
        const int pole = std::countr_zero(m);
        m &= m - 1;
        Kandidat& c = seznam[n++];
        c.pole = pole;
        c.otoc = otocene(pole, p.hrac, p.souper);
        if (pole == tah_tabulky) {
            c.klic = -1000000;
        } else if (prazdnych >= RAZENI_OD) {
            const Pozice d = zahraj(p, pole, c.otoc);
            if (prazdnych >= ETC_OD && s_tabulkou) {
                // A reply already known to be bad enough for the other side cuts at once.
                if (const Zaznam* z = k.tabulka->najdi(d, true); z && -z->horni >= beta)
                    return -z->horni;
            }
            const Bitboard odpovedi = tahy(d.hrac, d.souper);
            if (prazdnych >= PLYTKE_OD) {
                // The shallow look, and two discs for each reply the other side has: of the
                // moves that cut, the one leaving fewest replies leaves the smallest tree.
                const int hloubka = prazdnych >= HLOUBEJI_OD ? PLYTKE_HLOUBKA + 1 : PLYTKE_HLOUBKA;
                c.klic = plytke(d, hloubka - 1, -1000000, 1000000) + 200 * pocet(odpovedi);
                continue;
            }
            // Fastest first: the fewer replies (and corners among them) the other side has,
            // and the fewer empty squares beside own stones, the sooner; odd quadrants and
            // corners a little sooner.
            c.klic = 16 * pocet(odpovedi) + 4 * pocet(odpovedi & ROHY)
                     + 4 * pocet(okoli(d.souper) & ~(d.hrac | d.souper))
                     - ((liche & bit(pole)) ? 3 : 0) - ((ROHY & bit(pole)) ? 4 : 0);
            // Far from the end the middle game's evaluation of the reply adds its word.
            if (prazdnych >= HODNOCENI_OD)
                c.klic += hodnota(d) / 100;
        } else {
            c.klic = (liche & bit(pole)) ? 0 : 1;
        }
    }
    std::sort(seznam, seznam + n, [](const Kandidat& a, const Kandidat& b) { return a.klic < b.klic; });

    int nejlepsi = -65, nejlepsi_tah = seznam[0].pole;
    for (int i = 0; i < n; ++i) {
        const Pozice d = zahraj(p, seznam[i].pole, seznam[i].otoc);
        int v;
        if (i == 0) {
            v = -hledej(d, -beta, -alpha, prazdnych - 1, false, k);
        } else {
            v = -hledej(d, -alpha - 1, -alpha, prazdnych - 1, false, k);
            if (v > alpha && v < beta)
                v = -hledej(d, -beta, -alpha, prazdnych - 1, false, k);
        }
        if (k.prerusen)
            return 0;
        if (v > nejlepsi) {
            nejlepsi = v;
            nejlepsi_tah = seznam[i].pole;
            if (v > alpha) {
                alpha = v;
                if (v >= beta)
                    break;
            }
        }
    }
    if (s_tabulkou) {
        const int dolni = nejlepsi > alpha0 ? nejlepsi : -64;
        const int horni = nejlepsi < beta ? nejlepsi : 64;
        k.tabulka->uloz(p, true, prazdnych, dolni, horni, nejlepsi_tah);
    }
    return nejlepsi;
}

} // namespace

double cas_reseni_ms_odhad(int prazdnych)
{
    double t = 150.0;
    for (int e = 20; e < prazdnych; ++e)
        t *= 2.5;
    for (int e = 20; e > prazdnych; --e)
        t /= 2.5;
    return t;
}

Resit resit_v_case(int prazdnych, long rozpocet_ms)
{
    if (rozpocet_ms < 0)
        return Resit::ano;
    const double t = cas_reseni_ms_odhad(prazdnych);
    // The middle game's first look takes a fifth of the budget.
    if (3 * t <= 0.8 * double(rozpocet_ms))
        return Resit::ano;
    if (t <= double(rozpocet_ms))
        return Resit::zkusit;
    return Resit::ne;
}

int vyres_okno(const Pozice& p, int alpha, int beta, Kontext& k)
{
    const int prazdnych = 64 - pocet(p.hrac | p.souper);
    return hledej(p, alpha, beta, prazdnych, false, k);
}

Reseni vyres(const Pozice& p, Kontext& k, int odhad)
{
    Reseni r;
    Bitboard m = tahy(p.hrac, p.souper);
    if (!m) {
        if (!tahy(p.souper, p.hrac)) {
            r.skore = konecne_skore(p);
        } else {
            const Reseni o = vyres(pas(p), k, odhad == BEZ_ODHADU ? odhad : -odhad);
            r.skore = -o.skore;
            r.hotovo = o.hotovo;
            return r;
        }
        r.hotovo = true;
        return r;
    }
    if (k.tabulka && !k.jedno_z_vlaken)
        k.tabulka->nova_generace();

    // Win, draw or loss first: a narrow window around 0 is quick and fixes the sign.
    const int wld = vyres_okno(p, -1, 1, k);
    if (k.prerusen)
        return r;
    int dolni = -64, horni = 64;
    if (wld > 0)
        dolni = wld;
    else if (wld < 0)
        horni = wld;
    else
        dolni = horni = 0;

    // Then the margin by tests of one bound at a time from the estimate (each test a null
    // window, which the table makes cheap to repeat), until the bounds meet.
    int g = odhad == BEZ_ODHADU ? dolni : std::clamp(odhad, dolni, horni);
    while (dolni < horni) {
        const int b = g <= dolni ? dolni + 1 : g;
        const int v = vyres_okno(p, b - 1, b, k);
        if (k.prerusen)
            return r;
        if (v < b)
            horni = v;
        else
            dolni = v;
        g = v;
    }
    r.skore = dolni;

    // A move that reaches it: the table's first, then by the other side's mobility.
    Kandidat seznam[32];
    int n = 0;
    const Zaznam* z = k.tabulka ? k.tabulka->najdi(p, true) : nullptr;
    const int tah_tabulky = z ? z->tah : -1;
    while (m) {
        const int pole = std::countr_zero(m);
        m &= m - 1;
        Kandidat& c = seznam[n++];
        c.pole = pole;
        c.otoc = otocene(pole, p.hrac, p.souper);
        const Pozice d = zahraj(p, pole, c.otoc);
        c.klic = pole == tah_tabulky ? -1000 : 16 * pocet(tahy(d.hrac, d.souper));
    }
    std::sort(seznam, seznam + n, [](const Kandidat& a, const Kandidat& b) { return a.klic < b.klic; });
    const int prazdnych = 64 - pocet(p.hrac | p.souper);
    for (int i = 0; i < n; ++i) {
        const Pozice d = zahraj(p, seznam[i].pole, seznam[i].otoc);
        const int v = -hledej(d, -r.skore - 1, -r.skore + 1, prazdnych - 1, false, k);
        if (k.prerusen)
            return r;
        if (v >= r.skore) {
            r.tah = seznam[i].pole;
            r.hotovo = true;
            return r;
        }
    }
    // Not reached: every score is proven, so one of the moves reaches it.
    r.tah = seznam[0].pole;
    r.hotovo = true;
    return r;
}

} // namespace motor
