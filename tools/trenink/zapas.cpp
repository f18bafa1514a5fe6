// A match of two players over many openings, each opening played with both colours, several
// games at a time: the learned evaluation against the hand-weighted one through the same
// search, at equal depth or at equal time, or either against the engine itself.

#include <atomic>
#include <cstdio>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "ai/motor/deska.h"
#include "ai/motor/hledani.h"
#include "ai/motor/vahy_soubor.h"
#include "tools/trenink/hledani_vzory.h"
#include "tools/trenink/prikazy.h"
#include "tools/trenink/volby.h"

namespace trenink {

using namespace motor;

namespace {

struct Hrac {
    // "vzory", "hodnoceni" (both through the search above), or the engine's own search with
    // its hand-weighted evaluation ("motor") or with the weights it plays with ("motor-vzory")
    std::string druh;
    int hloubka = 60, cas_ms = -1, koncovka = 0;
    const vzory::Vahy_vzoru* vahy = nullptr;
};

int tah(const Hrac& h, const Pozice& p, Tabulka& t, Nahoda& nahoda)
{
    const vzory::Vahy_vzoru& vahy = *h.vahy;
    if (h.druh == "motor" || h.druh == "motor-vzory") {
        Nastaveni n;
        n.hloubka = h.hloubka;
        n.cas_ms = h.cas_ms;
        n.koncovka = h.koncovka;
        n.vzory = h.druh == "motor-vzory";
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

// The margin for the player who moves first in the position.
int hra(const Hrac& prvni, const Hrac& druhy, Pozice p, std::uint64_t seed)
{
    auto t1 = std::make_unique<Tabulka>(std::size_t(16) << 20), t2 = std::make_unique<Tabulka>(std::size_t(16) << 20);
    Nahoda n1(seed), n2(seed + 1);
    bool prvni_na_tahu = true;
    int pasy = 0;
    while (pasy < 2) {
        if (!tahy(p.hrac, p.souper)) {
            ++pasy;
            p = pas(p);
        } else {
            pasy = 0;
            const int t = prvni_na_tahu ? tah(prvni, p, *t1, n1) : tah(druhy, p, *t2, n2);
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
                              {"seed", "1"}}))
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
    const Hrac a{v.text("a"), int(v.cislo("depth-a")), int(v.cislo("time-a")), int(v.cislo("solve-a")), &vahy[0]};
    const Hrac b{v.text("b"), int(v.cislo("depth-b")), int(v.cislo("time-b")), int(v.cislo("solve-b")), &vahy[1]};
    const int otevreni_pocet = int(v.cislo("openings")), tahu = int(v.cislo("plies"));
    const std::uint64_t seed = std::uint64_t(v.cislo("seed"));
    std::atomic<int> dalsi{0};
    std::mutex zamek;
    int vyhry = 0, remizy = 0, prohry = 0;
    long rozdil = 0;
    std::vector<std::thread> vlakna;
    for (int t = 0; t < v.vlaken(); ++t)
        vlakna.emplace_back([&] {
            for (int i; (i = dalsi++) < 2 * otevreni_pocet;) {
                const Pozice p = otevreni(seed * 1000003 + std::uint64_t(i / 2), tahu);
                const int s = i % 2 == 0 ? hra(a, b, p, seed + std::uint64_t(i))
                                         : -hra(b, a, p, seed + std::uint64_t(i));
                std::lock_guard l(zamek);
                (s > 0 ? vyhry : s < 0 ? prohry : remizy)++;
                rozdil += s;
            }
        });
    for (auto& t : vlakna)
        t.join();
    const int her = vyhry + remizy + prohry;
    std::printf("games %d  A wins %d draws %d losses %d  A score %.1f %%  mean margin %+.1f\n", her, vyhry, remizy,
                prohry, 100.0 * (vyhry + 0.5 * remizy) / her, double(rozdil) / her);
    return 0;
}

} // namespace trenink
