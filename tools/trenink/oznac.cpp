// The labels: every position of each game gets the final margin it leads to. From
// `--solve-from` empty squares on (20 by default) each position is solved exactly; before
// that, a position gets the exact value of the game's first solved position, as seen by its
// own side to move (the game played on perfectly from there). Later rounds may label the
// earlier positions by a search with the weights fitted so far instead (--weights, --depth).

#include <atomic>
#include <filesystem>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

#include "ai/motor/deska.h"
#include "ai/motor/kontext.h"
#include "ai/motor/koncovka.h"
#include "ai/motor/tabulka.h"
#include "ai/motor/vahy_soubor.h"
#include "tools/trenink/oznaceni.h"
#include "tools/trenink/prikazy.h"
#include "tools/trenink/volby.h"
#include "tools/trenink/zaznamy.h"

namespace trenink {

using namespace motor;

int prikaz_oznac(int argc, char** argv)
{
    Volby v;
    if (!v.nacti(argc, argv, {{"games", ""}, {"out", ""}, {"threads", "0"}, {"solve-from", "20"},
                              {"weights", ""}, {"depth", "0"}, {"follow", "0"}}))
        return 2;
    const std::string hry = v.text("games"), vystup = v.text("out");
    if (hry.empty() || vystup.empty()) {
        std::fprintf(stderr, "oznac: --games FOLDER and --out FOLDER are needed\n");
        return 2;
    }
    std::filesystem::create_directories(vystup);
    Nastaveni_znacek n;
    n.resit_od = int(v.cislo("solve-from"));
    n.hloubka = int(v.cislo("depth"));
    vzory::Vahy_vzoru vahy;
    if (!v.text("weights").empty()) {
        std::string chyba;
        auto w = vzory::nacti_vahy(v.text("weights"), chyba);
        if (!w) {
            std::fprintf(stderr, "oznac: %s\n", chyba.c_str());
            return 1;
        }
        vahy = std::move(*w);
        n.vahy = &vahy;
    }
    // With --follow 1 it waits for the games still being played, until their folder says
    // they are all there (the file "hotovo" the games' command leaves).
    const bool cekat = v.cislo("follow") != 0;
    std::atomic<bool> chyba{false};
    for (;;) {
        const bool vsechny = existuje(hry + "/hotovo");
        std::vector<int> zbyva;
        for (int s : shardy(hry, "hry"))
            if (!existuje(jmeno_oznacenych(vystup, s)))
                zbyva.push_back(s);
        std::atomic<std::size_t> dalsi{0};
        std::vector<std::thread> vlakna;
        for (int t = 0; t < v.vlaken(); ++t)
            vlakna.emplace_back([&] {
                Tabulka tabulka(std::size_t(16) << 20);
                for (std::size_t i; (i = dalsi++) < zbyva.size() && !chyba;) {
                    const int s = zbyva[i];
                    const auto zacatek = std::chrono::steady_clock::now();
                    const auto h = cti_hry(jmeno_hry(hry, s));
                    if (!h) {
                        std::fprintf(stderr, "oznac: cannot read games shard %d\n", s);
                        chyba = true;
                        break;
                    }
                    std::vector<Oznacena> pozice;
                    for (const Hra& hra : *h)
                        oznac_hru(hra, n, tabulka, pozice);
                    if (!zapis_oznacene(jmeno_oznacenych(vystup, s), pozice)) {
                        std::fprintf(stderr, "oznac: cannot write shard %d\n", s);
                        chyba = true;
                        break;
                    }
                    const double sekund = std::chrono::duration<double>(std::chrono::steady_clock::now() - zacatek).count();
                    std::fprintf(stderr, "oznac: shard %d, %zu positions, %.0f s\n", s, pozice.size(), sekund);
                }
            });
        for (auto& t : vlakna)
            t.join();
        if (chyba)
            return 1;
        if (!cekat || (vsechny && zbyva.empty()))
            return 0;
        if (zbyva.empty())
            std::this_thread::sleep_for(std::chrono::seconds(10));
    }
}

} // namespace trenink
