// The middle game's search measured: on ten positions of 24 to 42 empty squares taken from
// games (--games, the last shard), the depth the top level completes in --time, or the
// positions and time to a fixed --depth; nodes a second; with the selective search or
// without it (--probcut 0). One thread, one position at a time.

#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "ai/motor/deska.h"
#include "ai/motor/hledani.h"
#include "ai/motor/hodnoceni.h"
#include "ai/motor/urovne.h"
#include "ai/motor/vlakna.h"
#include "tools/trenink/prikazy.h"
#include "tools/trenink/volby.h"
#include "tools/trenink/zaznamy.h"

namespace trenink {

using namespace motor;

int prikaz_bench(int argc, char** argv)
{
    Volby v;
    if (!v.nacti(argc, argv, {{"games", ""}, {"time", "1800"}, {"depth", "0"}, {"probcut", "1"}, {"count", "10"}, {"threads", "1"}}))
        return 2;
    const auto cisla = shardy(v.text("games"), "hry");
    if (cisla.empty()) {
        std::fprintf(stderr, "bench: no games in %s\n", v.text("games").c_str());
        return 2;
    }
    const auto hry = cti_hry(jmeno_hry(v.text("games"), cisla.back()));
    if (!hry)
        return 1;
    std::vector<Pozice> pozice;
    for (std::size_t i = 0; i < hry->size() && int(pozice.size()) < v.cislo("count"); ++i) {
        const int chci = 24 + 2 * int(pozice.size() % 10);
        for (const Krok& k : prehraj((*hry)[i]))
            if (64 - pocet(k.p.hrac | k.p.souper) == chci && tahy(k.p.hrac, k.p.souper)) {
                pozice.push_back(k.p);
                break;
            }
    }
    const int hloubka = int(v.cislo("depth"));
    // --threads 0: as the game searches, on all the machine's threads but one.
    const int vlaken = v.vlaken();
    double soucet_hloubek = 0, cas_celkem = 0;
    std::uint64_t uzlu = 0;
    auto tabulka = std::make_unique<Tabulka>(std::size_t(48) << 20);
    for (const Pozice& p : pozice) {
        Nastaveni n = uroven(pocet_urovni()).nastaveni;
        n.probcut = v.cislo("probcut") != 0;
        if (hloubka > 0) {
            n.hloubka = hloubka;
            n.cas_ms = -1;
        } else {
            n.cas_ms = int(v.cislo("time"));
        }
        tabulka->vymaz();
        Nahoda nahoda(1);
        const auto zacatek = std::chrono::steady_clock::now();
        const Vysledek r = prohledej_vlakny(p, n, vychozi_vahy(), tabulka.get(), nullptr, nahoda, vlaken);
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - zacatek).count();
        std::printf("%2d empty: depth %2d  %+3d  %10llu nodes  %6.3f s  %5.2f M nodes/s\n",
                    64 - pocet(p.hrac | p.souper), r.hloubka, r.skore, static_cast<unsigned long long>(r.uzly), s,
                    double(r.uzly) / s / 1e6);
        soucet_hloubek += r.hloubka;
        cas_celkem += s;
        uzlu += r.uzly;
    }
    std::printf("mean depth %.1f  nodes %llu  time %.2f s  %.2f M nodes/s\n", soucet_hloubek / double(pozice.size()),
                static_cast<unsigned long long>(uzlu), cas_celkem, double(uzlu) / cas_celkem / 1e6);
    return 0;
}

} // namespace trenink
