#include "ai/motor/hledani.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "ai/motor/deska.h"
#include "ai/motor/kontext.h"
#include "ai/motor/koncovka.h"
#include "ai/motor/probcut.h"
#include "ai/motor/vahy_programu.h"

namespace motor {

Nahoda::Nahoda(std::uint64_t seed)
{
    // splitmix64 of the seed, so that near seeds give unrelated sequences and 0 is fine.
    std::uint64_t z = seed + 0x9E3779B97F4A7C15ULL;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    stav_ = (z ^ (z >> 31)) | 1;
}

std::uint64_t Nahoda::dalsi()
{
    stav_ ^= stav_ >> 12;
    stav_ ^= stav_ << 25;
    stav_ ^= stav_ >> 27;
    return stav_ * 0x2545F4914F6CDD1DULL;
}

namespace {

constexpr int NEKONECNO = 30000;
// Added to the margin of a finished game that is won, so that a sure win outweighs any estimate.
constexpr int VYHRA = 10000;

int konec_hry(const Pozice& p)
{
    const int m = konecne_skore(p);
    return m * 100 + (m > 0 ? VYHRA : m < 0 ? -VYHRA : 0);
}

// Hundredths of a disc to discs, for the result.
int na_kameny(int v)
{
    if (v >= VYHRA)
        v -= VYHRA;
    else if (v <= -VYHRA)
        v += VYHRA;
    const int k = v >= 0 ? (v + 50) / 100 : -((-v + 50) / 100);
    return std::clamp(k, -64, 64);
}

struct Kandidat {
    int pole;
    Bitboard otoc;
    int klic;
};

class Stred {
public:
    // The selective search only with the learned evaluation: its statistics are of that.
    Stred(Kontext& k, const Vahy& v, const vzory::Vahy_vzoru* vzory, bool probcut)
        : k_(k), vahy_(v), vzory_(vzory), probcut_(probcut && vzory)
    {
    }

    // Hundredths of a disc from the side to move's view, by either evaluation.
    int hodnota(const Pozice& p) const { return vzory_ ? vzory::ohodnot(p, *vzory_) : ohodnot(p, vahy_); }

    int pvs(const Pozice& p, int alpha, int beta, int hloubka)
    {
        if (k_.preruseno())
            return 0;
        Bitboard m = tahy(p.hrac, p.souper);
        if (!m) {
            if (!tahy(p.souper, p.hrac))
                return konec_hry(p);
            return -pvs(pas(p), -beta, -alpha, hloubka);
        }
        if (hloubka <= 0)
            return hodnota(p);

        int tah_tabulky = -1;
        if (k_.tabulka) {
            if (const Zaznam* z = k_.tabulka->najdi(p, false)) {
                tah_tabulky = z->tah;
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
        if (probcut_ && hloubka >= probcut::NEJMENSI_HLOUBKA) {
            int v;
            if (orez(p, alpha, beta, hloubka, v))
                return v;
            if (k_.prerusen)
                return 0;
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
                v = -pvs(d, -alpha - 1, -alpha, hloubka - 1);
                if (v > alpha && v < beta)
                    v = -pvs(d, -beta, -alpha, hloubka - 1);
            }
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
            const int dolni = nejlepsi > alpha0 ? nejlepsi : -NEKONECNO;
            const int horni = nejlepsi < beta ? nejlepsi : NEKONECNO;
            k_.tabulka->uloz(p, false, hloubka, dolni, horni, nejlepsi_tah);
        }
        return nejlepsi;
    }

    // Whether a shallow search says the deep one would fail high (v = beta) or low (v = alpha)
    // with all but certainty. Never where the search reaches the end of the game (what it
    // finds there is exact) nor near a decided game's scores.
    bool orez(const Pozice& p, int alpha, int beta, int hloubka, int& v)
    {
        const int prazdnych = 64 - pocet(p.hrac | p.souper);
        if (hloubka >= prazdnych || alpha <= -VYHRA / 2 || beta >= VYHRA / 2)
            return false;
        const probcut::Odhad* o = probcut::odhad(prazdnych, hloubka);
        if (!o)
            return false;
        const int melka = probcut::melka(hloubka);
        const float sirka = probcut::MEZ * o->sigma;
        const int horni = int(std::lround((float(beta) + sirka - o->b) / o->a));
        if (horni < VYHRA / 2 && pvs(p, horni - 1, horni, melka) >= horni) {
            v = beta;
            return !k_.prerusen;
        }
        const int dolni = int(std::lround((float(alpha) - sirka - o->b) / o->a));
        if (dolni > -VYHRA / 2 && pvs(p, dolni, dolni + 1, melka) <= dolni) {
            v = alpha;
            return !k_.prerusen;
        }
        return false;
    }

    // The moves, the table's first, then by what a shallow look says of them; best first.
    int serad(const Pozice& p, Bitboard m, int hloubka, int tah_tabulky, Kandidat* seznam)
    {
        int n = 0;
        while (m) {
            const int pole = std::countr_zero(m);
            m &= m - 1;
            Kandidat& c = seznam[n++];
            c.pole = pole;
            c.otoc = otocene(pole, p.hrac, p.souper);
            if (pole == tah_tabulky) {
                c.klic = NEKONECNO;
            } else if (hloubka >= 3) {
                c.klic = -hodnota(zahraj(p, pole, c.otoc));
            } else if (hloubka == 2) {
                const Pozice d = zahraj(p, pole, c.otoc);
                c.klic = -16 * pocet(tahy(d.hrac, d.souper)) + ((ROHY & bit(pole)) ? 64 : 0);
            } else {
                c.klic = (ROHY & bit(pole)) ? 1 : 0;
            }
        }
        std::stable_sort(seznam, seznam + n,
                         [](const Kandidat& a, const Kandidat& b) { return a.klic > b.klic; });
        return n;
    }

private:
    Kontext& k_;
    const Vahy& vahy_;
    const vzory::Vahy_vzoru* vzory_;
    const bool probcut_;
};

struct Koren {
    int pole;
    Bitboard otoc;
    int skore;
};

// The helper threads of a search skip some iterations, each its own (in phases of 1 to 4
// depths), so that at any time they search at different depths, most of them ahead of the
// main thread, and leave it the table of deeper searches.
bool preskoc_hloubku(int vlakno, int hloubka)
{
    if (vlakno <= 0)
        return false;
    constexpr int delka[20] = {1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4, 4, 4};
    constexpr int faze[20] = {0, 1, 0, 1, 2, 3, 0, 1, 2, 3, 4, 5, 0, 1, 2, 3, 4, 5, 6, 7};
    const int i = vlakno % 20;
    return ((hloubka + faze[i]) / delka[i]) % 2 == 1;
}

} // namespace

int hodnota_do_hloubky(const Pozice& p, int hloubka, bool probcut, const vzory::Vahy_vzoru* vzory,
                       Tabulka* tabulka)
{
    if (tabulka)
        tabulka->nova_generace();
    Kontext k;
    k.tabulka = tabulka;
    Stred stred(k, vychozi_vahy(), vzory, probcut);
    return stred.pvs(p, -NEKONECNO, NEKONECNO, hloubka);
}

Vysledek prohledej(const Pozice& p, const Nastaveni& n, const Vahy& vahy, Tabulka* tabulka,
                   const std::atomic<bool>* stop, Nahoda& nahoda, const Vlakno& vlakno)
{
    const auto zacatek = Hodiny::now();
    Vysledek r;
    Bitboard m = tahy(p.hrac, p.souper);
    if (!m) {
        if (!tahy(p.souper, p.hrac)) {
            r.skore = konecne_skore(p);
            r.presne = true;
            return r;
        }
        // No move: the position is worth what it is worth to the other side, who plays on.
        Vysledek o = prohledej(pas(p), n, vahy, tabulka, stop, nahoda, vlakno);
        o.tah = PAS;
        o.skore = -o.skore;
        return o;
    }
    // Of several threads' search, the one who started them has begun the generation.
    if (tabulka && !vlakno.konec)
        tabulka->nova_generace();

    Kontext k;
    k.tabulka = tabulka;
    k.stop = stop;
    k.konec = vlakno.konec;
    k.jedno_z_vlaken = vlakno.konec != nullptr;
    if (n.cas_ms >= 0 && !n.vyresit) {
        k.s_terminem = true;
        k.termin = zacatek + std::chrono::milliseconds(n.cas_ms);
    }
    const int prazdnych = 64 - pocet(p.hrac | p.souper);

    // The moves by a first look; the first of them is the answer if the search is stopped at once.
    Stred stred(k, vahy, n.vzory ? vzory::vahy_programu() : nullptr, n.probcut);
    Kandidat seznam[32];
    const int pocet_tahu = stred.serad(p, m, 3, -1, seznam);
    Koren koren[32];
    for (int i = 0; i < pocet_tahu; ++i)
        koren[i] = Koren{seznam[i].pole, seznam[i].otoc, 0};
    r.tah = koren[0].pole;
    r.skore = na_kameny(-stred.hodnota(zahraj(p, koren[0].pole, koren[0].otoc)));

    const long rozpocet = n.cas_ms;
    // Solved from the level's number of empty squares down, when the budget allows.
    const Resit jak = n.vyresit              ? Resit::ano
                      : prazdnych > n.koncovka ? Resit::ne
                                               : resit_v_case(prazdnych, rozpocet);
    const bool resit = jak != Resit::ne;
    // A look by the middle game's search first: a move to fall back on should the solver not
    // finish in time, and an estimate for the solver to start from. Not needed when the
    // solver is quick.
    const bool nejdriv_stred = !(resit && prazdnych <= 12);
    const auto uplynulo = [&] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(Hodiny::now() - zacatek).count();
    };

    if (nejdriv_stred) {
        // A share of the budget when the solver comes after, else all of it; a new
        // iteration is begun only while it is likely to finish. Before a solve that may
        // not finish, the look goes as deep as the share allows: its move may be the answer.
        const long podil = resit ? rozpocet / 5 : rozpocet;
        const int nejhlubsi = std::min(jak == Resit::ano ? 8 : n.hloubka, prazdnych);
        for (int hloubka = 1; hloubka <= nejhlubsi; ++hloubka) {
            if (hloubka < nejhlubsi && preskoc_hloubku(vlakno.cislo, hloubka))
                continue;
            int alpha = -NEKONECNO;
            int nejlepsi = -NEKONECNO, nejlepsi_i = -1;
            bool cely = true;
            for (int i = 0; i < pocet_tahu; ++i) {
                const Pozice d = zahraj(p, koren[i].pole, koren[i].otoc);
                int v;
                if (n.nahoda > 0) {
                    // Every move within the margin of the best must be told from the rest.
                    const int dolni = nejlepsi == -NEKONECNO ? -NEKONECNO : nejlepsi - n.nahoda - 1;
                    v = -stred.pvs(d, -NEKONECNO, -dolni, hloubka - 1);
                } else if (i == 0) {
                    v = -stred.pvs(d, -NEKONECNO, NEKONECNO, hloubka - 1);
                } else {
                    v = -stred.pvs(d, -alpha - 1, -alpha, hloubka - 1);
                    if (v > alpha)
                        v = -stred.pvs(d, -NEKONECNO, -alpha, hloubka - 1);
                }
                if (k.prerusen) {
                    cely = false;
                    break;
                }
                koren[i].skore = v;
                if (v > nejlepsi) {
                    nejlepsi = v;
                    nejlepsi_i = i;
                    alpha = std::max(alpha, v);
                }
            }
            if (!cely) {
                // A move of the unfinished iteration that proved better than the last
                // iteration's best is taken; the rest of the iteration is lost.
                if (nejlepsi_i > 0 && n.nahoda == 0) {
                    r.tah = koren[nejlepsi_i].pole;
                    r.skore = na_kameny(nejlepsi);
                }
                break;
            }
            // Best first for the next iteration.
            std::stable_sort(koren, koren + pocet_tahu,
                             [](const Koren& a, const Koren& b) { return a.skore > b.skore; });
            int vybrany = 0;
            if (n.nahoda > 0) {
                int blizko = 1;
                while (blizko < pocet_tahu && koren[blizko].skore >= koren[0].skore - n.nahoda)
                    ++blizko;
                vybrany = nahoda.pod(blizko);
            }
            r.tah = koren[vybrany].pole;
            r.skore = na_kameny(koren[vybrany].skore);
            r.hloubka = hloubka;
            // Searched to the end of the game: no estimate is left in the score.
            r.presne = hloubka >= prazdnych;
            // A helper thread searches on until the main one ends, unless the solver follows.
            if (rozpocet >= 0 && (vlakno.cislo == 0 || resit) && uplynulo() * 5 > podil * 2)
                break;
        }
    }

    if (resit && !k.prerusen && vlakno.cislo > 0) {
        // A helper solves the root's moves first, each from its own on: the main thread's
        // search of the root, and the other helpers', then find them in the table.
        for (int j = 0; j < pocet_tahu && !k.prerusen; ++j) {
            const Koren& c = koren[(vlakno.cislo + j) % pocet_tahu];
            vyres_okno(zahraj(p, c.pole, c.otoc), -1, 1, k);
        }
        for (int j = 0; j < pocet_tahu && !k.prerusen; ++j) {
            const Koren& c = koren[(vlakno.cislo + j) % pocet_tahu];
            vyres(zahraj(p, c.pole, c.otoc), k, r.hloubka > 0 ? na_kameny(-c.skore) : BEZ_ODHADU);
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

} // namespace motor
