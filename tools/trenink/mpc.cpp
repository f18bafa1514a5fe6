// The selective search's statistics: positions from the labelled shards searched to every
// depth up to --depth without the selective search, and for each stage and deep depth the
// line deep ~ a * shallow + b through the pairs (the shallow depth the search pairs with it)
// with the residual's standard deviation, written as the table the engine is built with
// (ai/motor/data/probcut.inc). The searched values go to --raw as they come, one position a
// line, so a stopped run goes on with the positions it has not searched.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <thread>
#include <vector>

#include "ai/motor/deska.h"
#include "ai/motor/hledani.h"
#include "ai/motor/probcut.h"
#include "ai/motor/vahy_programu.h"
#include "ai/motor/vahy_soubor.h"
#include "tools/trenink/fit.h"
#include "tools/trenink/prikazy.h"
#include "tools/trenink/volby.h"
#include "tools/trenink/zaznamy.h"

namespace trenink {

using namespace motor;

namespace {

constexpr int ROZHODNUTO = 5000; // beyond this the values are of decided games

struct Zmereno {
    int prazdnych = 0;
    std::vector<int> hodnoty; // by depth, 0 (the evaluation) first
};

std::uint64_t rozmichej(const Pozice& p)
{
    std::uint64_t h = p.hrac * 0x9E3779B97F4A7C15ULL ^ p.souper * 0xC2B2AE3D27D4EB4FULL;
    h ^= h >> 31;
    return h * 0xBF58476D1CE4E5B9ULL;
}

} // namespace

int prikaz_mpc(int argc, char** argv)
{
    Volby v;
    if (!v.nacti(argc, argv, {{"data", ""}, {"out", ""}, {"raw", ""}, {"weights", ""}, {"count", "2000"},
                              {"depth", "12"}, {"min-empties", "8"}, {"max-empties", "58"}, {"threads", "0"},
                              {"search", "1"}}))
        return 2;
    if (v.text("data").empty() || v.text("out").empty() || v.text("raw").empty()) {
        std::fprintf(stderr, "mpc: --data FOLDER, --out FILE and --raw FILE are needed\n");
        return 2;
    }
    const vzory::Vahy_vzoru* vahy = vzory::vahy_programu();
    std::optional<vzory::Vahy_vzoru> vlastni;
    if (!v.text("weights").empty()) {
        std::string chyba;
        vlastni = vzory::nacti_vahy(v.text("weights"), chyba);
        if (!vlastni) {
            std::fprintf(stderr, "mpc: %s\n", chyba.c_str());
            return 1;
        }
        vahy = &*vlastni;
    }
    if (!vahy) {
        std::fprintf(stderr, "mpc: no weights to search with\n");
        return 1;
    }
    const int nejhlubsi = int(v.cislo("depth")), od = int(v.cislo("min-empties")), po = int(v.cislo("max-empties"));
    const std::size_t kolik = std::size_t(v.cislo("count"));

    // As many positions of each number of empty squares, one in 16 of those met (positions
    // of one game follow each other in a shard).
    const std::size_t na_pocet = kolik / std::size_t(po - od + 1) + 1;
    std::map<int, std::size_t> mame;
    std::vector<Pozice> pozice;
    for (int s : shardy(v.text("data"), "pozice")) {
        const auto r = cti_oznacene(jmeno_oznacenych(v.text("data"), s));
        if (!r)
            continue;
        for (const Oznacena& o : *r) {
            const int e = 64 - pocet(o.p.hrac | o.p.souper);
            if (e < od || e > po || rozmichej(o.p) % 16 != 0 || mame[e] >= na_pocet || !tahy(o.p.hrac, o.p.souper))
                continue;
            ++mame[e];
            pozice.push_back(o.p);
        }
        if (pozice.size() >= na_pocet * std::size_t(po - od + 1))
            break;
    }
    std::fprintf(stderr, "mpc: %zu positions\n", pozice.size());

    // What an earlier run searched.
    std::vector<Zmereno> zmereno(pozice.size());
    std::vector<bool> hotovo(pozice.size());
    {
        std::ifstream f(v.text("raw"));
        for (std::string radek; std::getline(f, radek);) {
            std::istringstream r(radek);
            std::size_t i;
            Zmereno z;
            if (!(r >> i >> z.prazdnych) || i >= pozice.size())
                continue;
            for (int h; r >> h;)
                z.hodnoty.push_back(h);
            zmereno[i] = z;
            hotovo[i] = true;
        }
    }
    std::FILE* raw = std::fopen(v.text("raw").c_str(), "a");
    if (!raw) {
        std::fprintf(stderr, "mpc: cannot write %s\n", v.text("raw").c_str());
        return 1;
    }
    // --search 0: only the fit, of the positions searched so far.
    const bool hledat = v.cislo("search") != 0;
    std::mutex zamek;
    std::atomic<std::size_t> dalsi{0};
    const auto zacatek = std::chrono::steady_clock::now();
    std::vector<std::thread> vlakna;
    for (int t = 0; t < v.vlaken(); ++t)
        vlakna.emplace_back([&] {
            auto tabulka = std::make_unique<Tabulka>(std::size_t(16) << 20);
            for (std::size_t i; (i = dalsi++) < pozice.size();) {
                if (hotovo[i] || !hledat)
                    continue;
                Zmereno z;
                z.prazdnych = 64 - pocet(pozice[i].hrac | pozice[i].souper);
                tabulka->vymaz();
                for (int h = 0; h <= std::min(nejhlubsi, z.prazdnych - 1); ++h)
                    z.hodnoty.push_back(hodnota_do_hloubky(pozice[i], h, false, vahy, tabulka.get()));
                std::lock_guard l(zamek);
                std::fprintf(raw, "%zu %d", i, z.prazdnych);
                for (int h : z.hodnoty)
                    std::fprintf(raw, " %d", h);
                std::fprintf(raw, "\n");
                std::fflush(raw);
                zmereno[i] = std::move(z);
            }
        });
    for (auto& t : vlakna)
        t.join();
    std::fclose(raw);
    std::fprintf(stderr, "mpc: searched in %.0f s\n",
                 std::chrono::duration<double>(std::chrono::steady_clock::now() - zacatek).count());

    // Each stage fitted on its positions and the neighbouring stages'.
    std::ostringstream vystup;
    const auto zmerenych = std::count_if(zmereno.begin(), zmereno.end(), [](const Zmereno& z) { return !z.hodnoty.empty(); });
    vystup << "// Made by `tavrela_trenink mpc` from " << zmerenych
           << " searched positions; not edited by hand.\n// stage, deep depth, a, b, sigma (hundredths of a disc)\n";
    for (int f = 0; f < vzory::POCET_FAZI; ++f) {
        for (int h = probcut::NEJMENSI_HLOUBKA; h <= nejhlubsi; ++h) {
            const int m = probcut::melka(h);
            std::vector<std::pair<double, double>> body;
            for (const Zmereno& z : zmereno) {
                if (std::abs(vzory::faze(z.prazdnych) - f) > 1 || int(z.hodnoty.size()) <= h)
                    continue;
                const double x = z.hodnoty[std::size_t(m)], y = z.hodnoty[std::size_t(h)];
                if (std::abs(x) <= ROZHODNUTO && std::abs(y) <= ROZHODNUTO)
                    body.emplace_back(x, y);
            }
            const Primka pr = proloz(body);
            if (pr.n < 30 || pr.a <= 0)
                continue;
            const double a = pr.a, b = pr.b, sigma = pr.sigma, n = double(pr.n);
            char radek[128];
            std::snprintf(radek, sizeof radek, "{%d, %d, %.4ff, %.1ff, %.1ff},\n", f, h, a, b, sigma);
            vystup << radek;
            std::fprintf(stderr, "stage %2d depth %2d/%d: n %4.0f a %.3f b %+6.1f sigma %6.1f\n", f, h, m, n, a, b,
                         sigma);
        }
    }
    std::ofstream out(v.text("out"));
    out << vystup.str();
    if (!out.flush()) {
        std::fprintf(stderr, "mpc: cannot write %s\n", v.text("out").c_str());
        return 1;
    }
    return 0;
}

} // namespace trenink
