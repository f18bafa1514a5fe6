// How far the evaluations are from the truth: positions with a given number of empty squares
// taken from games (one a game), solved exactly, and the mean absolute error in discs of
// each evaluation alone, of the search with each at a budget, and of the engine itself.
// The solved positions are kept in a file (--solved), so that a second run only measures.

#include <atomic>
#include <cmath>
#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

#include "ai/motor/deska.h"
#include "ai/motor/koncovka.h"
#include "ai/motor/motor.h"
#include "ai/motor/vahy_soubor.h"
#include "tools/trenink/hledani_vzory.h"
#include "tools/trenink/prikazy.h"
#include "tools/trenink/volby.h"
#include "tools/trenink/zaznamy.h"

namespace trenink {

using namespace motor;

// Works in two passes that meet in pozice: first each position gets its exact score, read from
// --solved or computed and written there, then the measures are taken against those scores.
// Returns 2 for missing or bad options, 1 when the weights cannot be loaded and 0 otherwise.
int prikaz_chyba(int argc, char** argv)
{
    Volby v;
    if (!v.nacti(argc, argv, {{"games", ""}, {"solved", ""}, {"weights", ""}, {"empties", "24"},
                              {"count", "200"}, {"time", "50"}, {"threads", "0"}}))
        return 2;
    if (v.text("solved").empty() || v.text("weights").empty()) {
        std::fprintf(stderr, "chyba: --solved FILE and --weights FILE are needed\n");
        return 2;
    }
    std::string chyba;
    const auto vahy = vzory::nacti_vahy(v.text("weights"), chyba);
    if (!vahy) {
        std::fprintf(stderr, "chyba: %s\n", chyba.c_str());
        return 1;
    }
    const int prazdnych = int(v.cislo("empties"));
    const std::size_t kolik = std::size_t(v.cislo("count"));
    const std::string resene = v.text("solved");
    std::vector<Oznacena> pozice;
    // A solved file that reads is taken whole: --games, --count and --empties then select nothing,
    // so a different number of empty squares calls for a different file.
    if (const auto r = cti_oznacene(resene)) {
        pozice = *r;
    } else {
        if (v.text("games").empty()) {
            std::fprintf(stderr, "chyba: no solved positions in %s and no --games to take them from\n", resene.c_str());
            return 2;
        }
        for (int s : shardy(v.text("games"), "hry")) {
            const auto hry = cti_hry(jmeno_hry(v.text("games"), s));
            // An unreadable shard is passed over; the next ones go on filling the count.
            if (!hry)
                continue;
            for (const Hra& h : *hry) {
                for (const Krok& k : prehraj(h))
                    if (64 - pocet(k.p.hrac | k.p.souper) == prazdnych) {
                        pozice.push_back(Oznacena{k.p, 0, 1});
                        break;
                    }
                if (pozice.size() >= kolik)
                    break;
            }
            if (pozice.size() >= kolik)
                break;
        }
        // The counter hands each index to one thread, and pozice no longer changes size, so the
        // threads write their own elements without a lock.
        std::atomic<std::size_t> dalsi{0};
        std::vector<std::thread> vlakna;
        for (int t = 0; t < v.vlaken(); ++t)
            vlakna.emplace_back([&] {
                auto tabulka = std::make_unique<Tabulka>(std::size_t(32) << 20);
                for (std::size_t i; (i = dalsi++) < pozice.size();) {
                    Kontext k;
                    k.tabulka = tabulka.get();
                    // A disc margin lies between -64 and 64, so it fits the eight bits.
                    pozice[i].skore = std::int8_t(vyres(pozice[i].p, k).skore);
                }
            });
        for (auto& t : vlakna)
            t.join();
        // A failed write is reported and the run goes on, since the measuring below uses the
        // scores in memory.
        if (!zapis_oznacene(resene, pozice))
            std::fprintf(stderr, "chyba: cannot write %s\n", resene.c_str());
    }

    // Each measure's absolute errors, one position a task. The budgets are wall time: one
    // thread a position, as many at a time as asked.
    enum { HODNOCENI, VZORY, HLEDANI_HODNOCENI, HLEDANI_VZORY, MOTOR, MER };
    // The names stand in the enum's order, which also numbers the columns of chyby; a new measure
    // goes before MER with its name at the same place.
    const char* jmena[MER] = {"hand-weighted evaluation alone", "pattern evaluation alone",
                              "search with the hand-weighted evaluation", "search with the pattern evaluation",
                              "the engine's top level"};
    std::vector<std::array<double, MER>> chyby(pozice.size());
    const int cas = int(v.cislo("time"));
    std::atomic<std::size_t> dalsi{0};
    std::vector<std::thread> vlakna;
    // With more threads than processors the searches share them, and each gets fewer nodes out of
    // the same milliseconds.
    for (int t = 0; t < v.vlaken(); ++t)
        vlakna.emplace_back([&] {
            auto tabulka = std::make_unique<Tabulka>(std::size_t(16) << 20);
            Hledani motor_hledani(1);
            for (std::size_t i; (i = dalsi++) < pozice.size();) {
                const Pozice& p = pozice[i].p;
                const double pravda = pozice[i].skore;
                auto& c = chyby[i];
                // The evaluations alone speak in hundredths of a disc, the searches below in
                // discs: 350 here is 3.5 discs, which against a true 6 is an error of 2.5.
                c[HODNOCENI] = std::fabs(ohodnot(p, vychozi_vahy()) / 100.0 - pravda);
                c[VZORY] = std::fabs(vzory::ohodnot(p, *vahy) / 100.0 - pravda);
                tabulka->vymaz();
                c[HLEDANI_HODNOCENI] =
                    std::fabs(hledej_s(p, 60, cas, 0, Podle_hodnoceni{}, tabulka.get()).skore - pravda);
                // Values stored under the other evaluation would otherwise answer for this one and
                // blur the comparison.
                tabulka->vymaz();
                c[HLEDANI_VZORY] = std::fabs(hledej_s(p, 60, cas, 0, Podle_vzoru{*vahy}, tabulka.get()).skore - pravda);
                Zadani z;
                z.uroven = pocet_urovni();
                z.cas_ms = cas;
                c[MOTOR] = std::fabs(motor_hledani.hledej(p, z).skore - pravda);
            }
        });
    for (auto& t : vlakna)
        t.join();
    std::printf("%zu positions with %d empty squares, solved exactly; mean absolute error in discs (search: %d ms):\n",
                pozice.size(), prazdnych, cas);
    // Each column is averaged over all positions; with none the mean is given as 0 instead of
    // dividing by zero.
    for (int j = 0; j < MER; ++j) {
        double s = 0;
        for (const auto& c : chyby)
            s += c[std::size_t(j)];
        std::printf("  %-45s %6.2f\n", jmena[j], pozice.empty() ? 0.0 : s / double(pozice.size()));
    }
    return 0;
}

} // namespace trenink
