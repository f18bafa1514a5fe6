// Self-play: games from random openings, then the engine at a small depth with a little
// randomness, so that the positions are many and varied and still like real games.

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <thread>
#include <vector>

#include "ai/motor/deska.h"
#include "ai/motor/hledani.h"
#include "ai/motor/hodnoceni.h"
#include "tools/trenink/prikazy.h"
#include "tools/trenink/volby.h"
#include "tools/trenink/zaznamy.h"

namespace trenink {

using namespace motor;

namespace {

struct Nastaveni_her {
    int otevreni_od = 8, otevreni_do = 12; // random plies first
    int hloubka = 4, nahoda = 100, koncovka = 12;
};

Hra hraj(std::uint64_t seed, const Nastaveni_her& n, Tabulka& tabulka)
{
    Nahoda nahoda(seed);
    Hra h;
    Pozice p = zacatek();
    const int nahodnych = n.otevreni_od + nahoda.pod(n.otevreni_do - n.otevreni_od + 1);
    Nastaveni s;
    s.hloubka = n.hloubka;
    s.nahoda = n.nahoda;
    s.koncovka = n.koncovka;
    for (;;) {
        Bitboard m = tahy(p.hrac, p.souper);
        if (!m) {
            if (!tahy(p.souper, p.hrac))
                return h;
            p = pas(p);
            continue;
        }
        int pole;
        if (int(h.tahy.size()) < nahodnych) {
            for (int k = nahoda.pod(pocet(m)); k > 0; --k)
                m &= m - 1;
            pole = std::countr_zero(m);
        } else {
            pole = prohledej(p, s, vychozi_vahy(), &tabulka, nullptr, nahoda).tah;
        }
        h.tahy.push_back(std::uint8_t(pole));
        p = zahraj(p, pole, otocene(pole, p.hrac, p.souper));
    }
}

} // namespace

int prikaz_hry(int argc, char** argv)
{
    Volby v;
    if (!v.nacti(argc, argv, {{"out", ""}, {"games", "100000"}, {"shard", "2000"}, {"threads", "0"},
                              {"seed", "1"}, {"depth", "4"}, {"random", "100"}, {"solve", "12"},
                              {"opening-min", "8"}, {"opening-max", "12"}}))
        return 2;
    const std::string slozka = v.text("out");
    if (slozka.empty()) {
        std::fprintf(stderr, "hry: --out FOLDER is needed\n");
        return 2;
    }
    std::filesystem::create_directories(slozka);
    Nastaveni_her n;
    n.otevreni_od = int(v.cislo("opening-min"));
    n.otevreni_do = std::max(n.otevreni_od, int(v.cislo("opening-max")));
    n.hloubka = int(v.cislo("depth"));
    n.nahoda = int(v.cislo("random"));
    n.koncovka = int(v.cislo("solve"));
    const int na_shard = std::max(1, int(v.cislo("shard")));
    const int shardu = int((v.cislo("games") + na_shard - 1) / na_shard);
    const std::uint64_t seed = std::uint64_t(v.cislo("seed"));

    // Shard i always holds the same games (its seed), so a run stopped midway goes on with
    // the shards it has not written.
    std::atomic<int> dalsi{0}, hotovo{0};
    std::atomic<bool> chyba{false};
    std::vector<std::thread> vlakna;
    for (int t = 0; t < v.vlaken(); ++t)
        vlakna.emplace_back([&] {
            Tabulka tabulka(std::size_t(8) << 20);
            for (int s; (s = dalsi++) < shardu && !chyba;) {
                const std::string cesta = jmeno_hry(slozka, s);
                if (existuje(cesta))
                    continue;
                std::vector<Hra> hry;
                for (int g = 0; g < na_shard; ++g)
                    hry.push_back(hraj(seed * 0x100000000ULL + std::uint64_t(s) * 65536 + std::uint64_t(g), n, tabulka));
                if (!zapis_hry(cesta, hry)) {
                    std::fprintf(stderr, "hry: cannot write %s\n", cesta.c_str());
                    chyba = true;
                }
                std::fprintf(stderr, "hry: shard %d written (%d this run)\n", s, ++hotovo);
            }
        });
    for (auto& t : vlakna)
        t.join();
    if (chyba)
        return 1;
    // Every shard there: the labelling that follows the games may stop once it has them all.
    for (int s = 0; s < shardu; ++s)
        if (!existuje(jmeno_hry(slozka, s)))
            return 1;
    std::FILE* f = std::fopen((slozka + "/hotovo").c_str(), "w");
    if (f)
        std::fclose(f);
    return 0;
}

} // namespace trenink
