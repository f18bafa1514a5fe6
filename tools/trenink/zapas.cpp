// A match of two players over many openings, each opening played with both colours, several
// games at a time: the learned evaluation against the hand-weighted one through the same
// search, at equal depth or at equal time, either against the engine itself, the engine at
// one of its levels, or another engine's program driven through its standard input.

#include <atomic>
#include <cstdio>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "ai/motor/deska.h"
#include "ai/motor/hledani.h"
#include "ai/motor/vahy_soubor.h"
#include "tools/trenink/hledani_vzory.h"
#include "tools/trenink/prikazy.h"
#include "tools/trenink/proces.h"
#include "tools/trenink/volby.h"

namespace trenink {

using namespace motor;

namespace {

struct Hrac {
    // "vzory", "hodnoceni" (both through the search above), or the engine's own search with
    // its hand-weighted evaluation ("motor") or with the weights it plays with ("motor-vzory")
    // "uroven": the engine at level `uroven` as the game plays it (its budget unless cas_ms);
    // "prikaz": the program `prikaz` ({seed} in it replaced by the game's seed)
    std::string druh;
    int hloubka = 60, cas_ms = -1, koncovka = 0;
    const vzory::Vahy_vzoru* vahy = nullptr;
    int uroven = 0;
    std::string prikaz;
    int nahoda = 0; // "motor", "motor-vzory": at random among moves this much worse (1/100 disc)
};

// What one player keeps for one game.
struct Hra_hrace {
    Tabulka tabulka{std::size_t(16) << 20};
    Nahoda nahoda;
    std::optional<Hledani> hledani;
    std::unique_ptr<Proces> proces;

    Hra_hrace(const Hrac& h, std::uint64_t seed) : nahoda(seed)
    {
        if (h.druh == "uroven")
            hledani.emplace(seed);
        if (h.druh == "prikaz") {
            std::string c = h.prikaz;
            for (std::size_t i; (i = c.find("{seed}")) != std::string::npos;)
                c.replace(i, 6, std::to_string(seed));
            proces = std::make_unique<Proces>(c);
        }
    }
};

// The move, or -2 when the player gave none that is legal.
int tah(const Hrac& h, const Pozice& p, Hra_hrace& s)
{
    Tabulka& t = s.tabulka;
    Nahoda& nahoda = s.nahoda;
    if (h.druh == "prikaz")
        return s.proces->tah(p);
    if (h.druh == "uroven") {
        Zadani z;
        z.uroven = h.uroven;
        z.cas_ms = h.cas_ms;
        return s.hledani->hledej(p, z).tah;
    }
    const vzory::Vahy_vzoru& vahy = *h.vahy;
    if (h.druh == "motor" || h.druh == "motor-vzory") {
        Nastaveni n;
        n.hloubka = h.hloubka;
        n.cas_ms = h.cas_ms;
        n.koncovka = h.koncovka;
        n.vzory = h.druh == "motor-vzory";
        n.nahoda = h.nahoda;
        return prohledej(p, n, vychozi_vahy(), &t, nullptr, nahoda).tah;
    }
    if (h.druh == "vzory")
        return hledej_s(p, h.hloubka, h.cas_ms, h.koncovka, Podle_vzoru{vahy}, &t).tah;
    return hledej_s(p, h.hloubka, h.cas_ms, h.koncovka, Podle_hodnoceni{}, &t).tah;
}

Pozice otevreni(std::uint64_t seed, int tahu)
{
    Nahoda n(seed);
    Pozice p = zacatek();
    for (int i = 0; i < tahu; ++i) {
        Bitboard m = tahy(p.hrac, p.souper);
        if (!m)
            break;
        for (int k = n.pod(pocet(m)); k > 0; --k)
            m &= m - 1;
        const int pole = std::countr_zero(m);
        p = zahraj(p, pole, otocene(pole, p.hrac, p.souper));
    }
    return p;
}

// The margin for the player who moves first in the position; a player without a legal
// answer loses by 64 (and `propadl` says so).
int hra(const Hrac& prvni, const Hrac& druhy, Pozice p, std::uint64_t seed, bool& propadl)
{
    auto h1 = std::make_unique<Hra_hrace>(prvni, seed), h2 = std::make_unique<Hra_hrace>(druhy, seed + 1);
    bool prvni_na_tahu = true;
    int pasy = 0;
    while (pasy < 2) {
        if (!tahy(p.hrac, p.souper)) {
            ++pasy;
            p = pas(p);
        } else {
            pasy = 0;
            const int t = prvni_na_tahu ? tah(prvni, p, *h1) : tah(druhy, p, *h2);
            if (t < 0 || !(tahy(p.hrac, p.souper) & bit(t))) {
                propadl = true;
                return prvni_na_tahu ? -64 : 64;
            }
            p = zahraj(p, t, otocene(t, p.hrac, p.souper));
        }
        prvni_na_tahu = !prvni_na_tahu;
    }
    const int s = konecne_skore(p);
    return prvni_na_tahu ? s : -s;
}

} // namespace

int prikaz_zapas(int argc, char** argv)
{
    Volby v;
    if (!v.nacti(argc, argv, {{"weights", ""}, {"weights-b", ""}, {"a", "vzory"}, {"b", "hodnoceni"}, {"depth-a", "60"},
                              {"depth-b", "60"}, {"time-a", "-1"}, {"time-b", "-1"}, {"solve-a", "0"},
                              {"solve-b", "0"}, {"openings", "100"}, {"plies", "8"}, {"threads", "0"},
                              {"seed", "1"}, {"level-a", "0"}, {"level-b", "0"}, {"a-prikaz", ""},
                              {"b-prikaz", ""}, {"random-a", "0"}, {"random-b", "0"}}))
        return 2;
    // Player A's weights, and B's (A's unless given).
    vzory::Vahy_vzoru vahy[2] = {vzory::prazdne_vahy(), vzory::prazdne_vahy()};
    for (int i = 0; i < 2; ++i) {
        const std::string cesta = v.text(i == 0 || v.text("weights-b").empty() ? "weights" : "weights-b");
        if (cesta.empty())
            continue;
        std::string chyba;
        auto w = vzory::nacti_vahy(cesta, chyba);
        if (!w) {
            std::fprintf(stderr, "zapas: %s\n", chyba.c_str());
            return 1;
        }
        vahy[i] = std::move(*w);
    }
    const Hrac a{v.text("a"), int(v.cislo("depth-a")), int(v.cislo("time-a")), int(v.cislo("solve-a")), &vahy[0],
                 int(v.cislo("level-a")), v.text("a-prikaz"), int(v.cislo("random-a"))};
    const Hrac b{v.text("b"), int(v.cislo("depth-b")), int(v.cislo("time-b")), int(v.cislo("solve-b")), &vahy[1],
                 int(v.cislo("level-b")), v.text("b-prikaz"), int(v.cislo("random-b"))};
    for (const Hrac* h : {&a, &b})
        if ((h->druh == "prikaz" && h->prikaz.empty()) || (h->druh == "uroven" && h->uroven < 1)) {
            std::fprintf(stderr, "zapas: a player \"prikaz\" needs --a-prikaz/--b-prikaz, \"uroven\" --level-a/--level-b\n");
            return 2;
        }
    const int otevreni_pocet = int(v.cislo("openings")), tahu = int(v.cislo("plies"));
    const std::uint64_t seed = std::uint64_t(v.cislo("seed"));
    std::atomic<int> dalsi{0};
    std::mutex zamek;
    int vyhry = 0, remizy = 0, prohry = 0, propadlych = 0;
    long rozdil = 0;
    std::vector<std::thread> vlakna;
    for (int t = 0; t < v.vlaken(); ++t)
        vlakna.emplace_back([&] {
            for (int i; (i = dalsi++) < 2 * otevreni_pocet;) {
                const Pozice p = otevreni(seed * 1000003 + std::uint64_t(i / 2), tahu);
                bool propadl = false;
                const int s = i % 2 == 0 ? hra(a, b, p, seed + std::uint64_t(i), propadl)
                                         : -hra(b, a, p, seed + std::uint64_t(i), propadl);
                std::lock_guard l(zamek);
                propadlych += propadl;
                (s > 0 ? vyhry : s < 0 ? prohry : remizy)++;
                rozdil += s;
            }
        });
    for (auto& t : vlakna)
        t.join();
    const int her = vyhry + remizy + prohry;
    std::printf("games %d  A wins %d draws %d losses %d  A score %.1f %%  mean margin %+.1f\n", her, vyhry, remizy,
                prohry, 100.0 * (vyhry + 0.5 * remizy) / her, double(rozdil) / her);
    if (propadlych)
        std::printf("%d games lost by a player without a legal answer\n", propadlych);
    return 0;
}

} // namespace trenink
