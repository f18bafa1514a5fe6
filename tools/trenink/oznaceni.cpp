/*
 * Turns one played game into labelled positions. The late ones are solved in order through a
 * shared table, and the earlier ones take a search's score or the first solved result; all are
 * then appended to the caller's list.
 */
#include "tools/trenink/oznaceni.h"

#include "ai/motor/deska.h"
#include "ai/motor/koncovka.h"
#include "ai/motor/kontext.h"
#include "tools/trenink/hledani_vzory.h"

namespace trenink {

using namespace motor;

namespace {

int prazdnych(const Pozice& p) { return 64 - pocet(p.hrac | p.souper); }

} // namespace

void oznac_hru(const Hra& h, const Nastaveni_znacek& n, Tabulka& tabulka, std::vector<Oznacena>& vystup)
{
    const std::vector<Krok> kroky = prehraj(h);
    if (kroky.size() < 2)
        return;
    const std::size_t posledni = kroky.size() - 1; // the finished game
    // If no position is late enough this stays at the finished game, whose margin then serves as
    // the solved result.
    std::size_t prvni_reseny = posledni;
    for (std::size_t i = 0; i < posledni; ++i)
        if (prazdnych(kroky[i].p) <= n.resit_od) {
            prvni_reseny = i;
            break;
        }
    std::vector<int> skore(kroky.size());
    skore[posledni] = konecne_skore(kroky[posledni].p);
    // Solved in the order played: each position's table entries and result help the next.
    int odhad = BEZ_ODHADU;
    bool predchozi_cerny = false;
    for (std::size_t i = prvni_reseny; i < posledni; ++i) {
        Kontext k;
        k.tabulka = &tabulka;
        // The estimate belongs to the side that moved last, so its sign changes only when the
        // colour does; a side moving twice running keeps it.
        if (odhad != BEZ_ODHADU && kroky[i].cerny != predchozi_cerny)
            odhad = -odhad;
        const Reseni r = vyres(kroky[i].p, k, odhad);
        skore[i] = r.skore;
        odhad = r.skore;
        predchozi_cerny = kroky[i].cerny;
    }
    const bool cerny_reseny = kroky[prvni_reseny].cerny;
    for (std::size_t i = 0; i < prvni_reseny; ++i) {
        if (n.vahy && n.hloubka > 0) {
            skore[i] = hledej_vzory(kroky[i].p, n.hloubka, -1, n.resit_od, *n.vahy, &tabulka).skore;
        } else {
            // If black is to move at the first solved position and wins by 6, earlier black
            // positions get 6 and white ones -6.
            const int v = skore[prvni_reseny];
            skore[i] = kroky[i].cerny == cerny_reseny ? v : -v;
        }
    }
    for (std::size_t i = 0; i < posledni; ++i)
        vystup.push_back(Oznacena{kroky[i].p, std::int8_t(skore[i]), std::uint8_t(i >= prvni_reseny ? 1 : 0)});
}

} // namespace trenink
