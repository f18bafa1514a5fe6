/*
 * Picks a move for a position by searching its moves to growing depths, then lets the exact solver
 * replace the answer when few squares are empty. hledej_s settles passes and finished games
 * itself, orders the root moves and calls Stred::pvs for each child; pvs recurses with the view
 * switching sides at every move. Both share one Kontext, which carries the table, the deadline and
 * the stop flag. Inside the search values are hundredths with an offset for finished games, and
 * na_kameny turns them into discs for the result.
 */
#pragma once

// The middle game's search as the engine does it (iterative deepening of a principal-variation
// alpha-beta with the table, the same move ordering, the exact solver near the end), for any
// evaluation: the learned one and the hand-weighted one play through the same code, so that
// a match between them measures the evaluations alone. Scores in hundredths of a disc.

#include <algorithm>
#include <chrono>

#include "ai/motor/deska.h"
#include "ai/motor/hodnoceni.h"
#include "ai/motor/koncovka.h"
#include "ai/motor/kontext.h"
#include "ai/motor/tabulka.h"
#include "ai/motor/vzory.h"

namespace trenink {

struct Vysledek_s {
    int tah = motor::PAS;
    int skore = 0;     // discs
    int hloubka = 0;
    bool presne = false;
    std::uint64_t uzly = 0;
};

namespace detail {

// Beyond any value the search can return: a 64-disc win is 64 * 100 + 10000 = 16400.
inline constexpr int NEKONECNO = 30000;
inline constexpr int VYHRA = 10000;

// The VYHRA offset lifts a finished win above ordinary evaluations: winning by 2 discs gives
// 10200, losing by 2 gives -10200, a draw 0.
inline int konec_hry(const motor::Pozice& p)
{
    const int m = motor::konecne_skore(p);
    return m * 100 + (m > 0 ? VYHRA : m < 0 ? -VYHRA : 0);
}

// Takes the offset off and rounds halves away from zero: 10200 gives 2, 149 gives 1, -150 gives
// -2. A value at or beyond VYHRA is read as a finished game.
inline int na_kameny(int v)
{
    if (v >= VYHRA)
        v -= VYHRA;
    else if (v <= -VYHRA)
        v += VYHRA;
    const int k = v >= 0 ? (v + 50) / 100 : -((-v + 50) / 100);
    return std::clamp(k, -64, 64);
}

// The flipped discs are kept with the move so that playing it later needs no second computation;
// the larger klic is searched first.
struct Kandidat {
    int pole;
    motor::Bitboard otoc;
    int klic;
};

// H is called with a position and must answer in hundredths from the view of the side to move,
// since pvs negates at each change of side.
template <class H>
class Stred {
public:
    Stred(motor::Kontext& k, const H& h) : k_(k), h_(h) {}

    // Returns the value for p.hrac, which may lie outside alpha and beta and is then only a bound.
    // Once the search is stopped it returns a meaningless 0, so callers must test the stop flag
    // before using the result.
    int pvs(const motor::Pozice& p, int alpha, int beta, int hloubka)
    {
        using namespace motor;
        if (k_.preruseno())
            return 0;
        Bitboard m = tahy(p.hrac, p.souper);
        if (!m) {
            if (!tahy(p.souper, p.hrac))
                return konec_hry(p);
            // A pass costs no depth. It cannot recurse forever, as the opponent is known to have a
            // move here.
            return -pvs(pas(p), -beta, -alpha, hloubka);
        }
        // Tested after the move checks, so a finished game at depth 0 gets its real result instead
        // of an evaluation.
        if (hloubka <= 0)
            return h_(p);
        int tah_tabulky = -1;
        if (k_.tabulka) {
            if (const Zaznam* z = k_.tabulka->najdi(p, false)) {
                tah_tabulky = z->tah;
                // An entry from a shallower search still supplies its move for the ordering, but
                // its bounds are not used.
                if (z->hloubka >= hloubka) {
                    if (z->dolni >= beta)
                        return z->dolni;
                    if (z->horni <= alpha)
                        return z->horni;
                    if (z->dolni == z->horni)
                        return z->dolni;
                }
            }
        }
        const int alpha0 = alpha;
        Kandidat seznam[32];
        const int n = serad(p, m, hloubka, tah_tabulky, seznam);
        int nejlepsi = -NEKONECNO, nejlepsi_tah = seznam[0].pole;
        for (int i = 0; i < n; ++i) {
            const Pozice d = zahraj(p, seznam[i].pole, seznam[i].otoc);
            int v;
            if (i == 0) {
                v = -pvs(d, -beta, -alpha, hloubka - 1);
            } else {
                // A window one wide only asks whether the move beats alpha. With alpha 120 and
                // beta 300, a 150 is searched again for its value, while 300 or more already cuts
                // off.
                v = -pvs(d, -alpha - 1, -alpha, hloubka - 1);
                if (v > alpha && v < beta)
                    v = -pvs(d, -beta, -alpha, hloubka - 1);
            }
            // Must come before v is used and before the table is written, or the 0 of a stopped
            // search would be stored as a result.
            if (k_.prerusen)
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
        if (k_.tabulka) {
            // With a window of 100 to 200, a result of 150 is stored as exact, 80 only as an upper
            // bound and 230 only as a lower bound.
            const int dolni = nejlepsi > alpha0 ? nejlepsi : -NEKONECNO;
            const int horni = nejlepsi < beta ? nejlepsi : NEKONECNO;
            k_.tabulka->uloz(p, false, hloubka, dolni, horni, nejlepsi_tah);
        }
        return nejlepsi;
    }

    int serad(const motor::Pozice& p, motor::Bitboard m, int hloubka, int tah_tabulky, Kandidat* seznam)
    {
        using namespace motor;
        int n = 0;
        while (m) {
            const int pole = std::countr_zero(m);
            m &= m - 1;
            Kandidat& c = seznam[n++];
            c.pole = pole;
            c.otoc = otocene(pole, p.hrac, p.souper);
            if (pole == tah_tabulky) {
                // Above any other key, so the table's move goes first; a tah_tabulky of -1 matches
                // no square.
                c.klic = NEKONECNO;
            } else if (hloubka >= 3) {
                c.klic = -h_(zahraj(p, pole, c.otoc));
            } else if (hloubka == 2) {
                const Pozice d = zahraj(p, pole, c.otoc);
                // Fewer replies for the opponent is better, and a corner outweighs four of them: a
                // corner leaving 7 replies ties at -48 with another move leaving 3.
                c.klic = -16 * pocet(tahy(d.hrac, d.souper)) + ((ROHY & bit(pole)) ? 64 : 0);
            } else {
                c.klic = (ROHY & bit(pole)) ? 1 : 0;
            }
        }
        std::stable_sort(seznam, seznam + n, [](const Kandidat& a, const Kandidat& b) { return a.klic > b.klic; });
        return n;
    }

private:
    motor::Kontext& k_;
    const H& h_;
};

} // namespace detail

// To `hloubka` plies, within `cas_ms` (-1: no limit), solving exactly from `koncovka` empty
// squares down (a solve that does not finish in time leaves the search's answer).
template <class H>
Vysledek_s hledej_s(const motor::Pozice& p, int hloubka, int cas_ms, int koncovka, const H& h, motor::Tabulka* tabulka)
{
    using namespace motor;
    using namespace detail;
    const auto zacatek = Hodiny::now();
    Vysledek_s r;
    const Bitboard m = tahy(p.hrac, p.souper);
    if (!m) {
        if (!tahy(p.souper, p.hrac)) {
            r.skore = konecne_skore(p);
            r.presne = true;
            return r;
        }
        Vysledek_s o = hledej_s(pas(p), hloubka, cas_ms, koncovka, h, tabulka);
        o.tah = PAS;
        o.skore = -o.skore;
        return o;
    }
    if (tabulka)
        tabulka->nova_generace();
    Kontext k;
    k.tabulka = tabulka;
    if (cas_ms >= 0) {
        k.s_terminem = true;
        k.termin = zacatek + std::chrono::milliseconds(cas_ms);
    }
    const int prazdnych = 64 - pocet(p.hrac | p.souper);
    Stred<H> stred(k, h);
    Kandidat seznam[32];
    // Depth 3 here only selects the ordering by evaluation. The first move is also the answer if
    // no iteration finishes.
    const int n = stred.serad(p, m, 3, -1, seznam);
    int skore[32] = {};
    r.tah = seznam[0].pole;
    const bool resit = prazdnych <= koncovka;
    const auto uplynulo = [&] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(Hodiny::now() - zacatek).count();
    };
    // With 12 or fewer empties to solve, the solver starts at once and without an estimate, since
    // r.hloubka stays 0.
    if (!(resit && prazdnych <= 12)) {
        const long podil = resit ? cas_ms / 5 : cas_ms;
        const int nejhlubsi = std::min(resit ? 8 : hloubka, prazdnych);
        for (int d = 1; d <= nejhlubsi; ++d) {
            int alpha = -NEKONECNO, nejlepsi = -NEKONECNO, nejlepsi_i = -1;
            bool cely = true;
            for (int i = 0; i < n; ++i) {
                const Pozice dite = zahraj(p, seznam[i].pole, seznam[i].otoc);
                int v;
                if (i == 0) {
                    v = -stred.pvs(dite, -NEKONECNO, NEKONECNO, d - 1);
                } else {
                    v = -stred.pvs(dite, -alpha - 1, -alpha, d - 1);
                    if (v > alpha)
                        v = -stred.pvs(dite, -NEKONECNO, -alpha, d - 1);
                }
                if (k.prerusen) {
                    cely = false;
                    break;
                }
                skore[i] = v;
                if (v > nejlepsi) {
                    nejlepsi = v;
                    nejlepsi_i = i;
                    alpha = std::max(alpha, v);
                }
            }
            // The previous best is searched first, so a later move that beat it before the stop is
            // worth taking; otherwise the last full iteration's answer stands.
            if (!cely) {
                if (nejlepsi_i > 0) {
                    r.tah = seznam[nejlepsi_i].pole;
                    r.skore = na_kameny(nejlepsi);
                }
                break;
            }
            // Best first for the next iteration.
            int poradi[32];
            for (int i = 0; i < n; ++i)
                poradi[i] = i;
            std::stable_sort(poradi, poradi + n, [&](int a, int b) { return skore[a] > skore[b]; });
            Kandidat s2[32];
            int sk2[32];
            for (int i = 0; i < n; ++i) {
                s2[i] = seznam[poradi[i]];
                sk2[i] = skore[poradi[i]];
            }
            std::copy(s2, s2 + n, seznam);
            std::copy(sk2, sk2 + n, skore);
            r.tah = seznam[0].pole;
            r.skore = na_kameny(skore[0]);
            r.hloubka = d;
            // Passes cost no depth, so at this depth every line reaches the end of the game.
            r.presne = d >= prazdnych;
            // Starts no new depth after two fifths of the share: with 1000 ms and a solve to come,
            // the share is 200 ms and the limit 80 ms.
            if (cas_ms >= 0 && uplynulo() * 5 > podil * 2)
                break;
        }
    }
    if (resit && !k.prerusen) {
        const Reseni res = vyres(p, k, r.hloubka > 0 ? r.skore : BEZ_ODHADU);
        if (res.hotovo) {
            r.tah = res.tah;
            r.skore = res.skore;
            r.presne = true;
            r.hloubka = prazdnych;
        }
    }
    r.uzly = k.uzly;
    return r;
}

// The two evaluations, as the search calls them.
struct Podle_vzoru {
    const motor::vzory::Vahy_vzoru& vahy;
    int operator()(const motor::Pozice& p) const { return motor::vzory::ohodnot(p, vahy); }
};
struct Podle_hodnoceni {
    int operator()(const motor::Pozice& p) const { return motor::ohodnot(p, motor::vychozi_vahy()); }
};

inline Vysledek_s hledej_vzory(const motor::Pozice& p, int hloubka, int cas_ms, int koncovka,
                               const motor::vzory::Vahy_vzoru& v, motor::Tabulka* t)
{
    return hledej_s(p, hloubka, cas_ms, koncovka, Podle_vzoru{v}, t);
}

} // namespace trenink
