// The fitting command: every labelled position read, each stage fitted on the positions of
// its empty squares (and a few either side, so that neighbouring stages agree), one stage a
// thread, and the weights file written. A stage already fitted on the same positions (its
// file in --cache) is taken as it is, so a stopped run goes on where it was.

#include <atomic>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <thread>

#include "ai/motor/deska.h"
#include "ai/motor/vahy_soubor.h"
#include "tools/trenink/fit.h"
#include "tools/trenink/prikazy.h"
#include "tools/trenink/volby.h"
#include "tools/trenink/zaznamy.h"

namespace trenink {

using namespace motor;
using namespace motor::vzory;

namespace {

// One position in twenty, by its bitboards, is held out to judge the fit.
bool overovaci(const Pozice& p)
{
    // The choice hangs on the position alone, so duplicates fall on the same side in each stage
    // and each run, and none is both trained on and judged by. The two constants keep the players
    // apart, and the shift brings high bits down into the low ones before the remainder is taken.
    std::uint64_t h = p.hrac * 0x9E3779B97F4A7C15ULL ^ p.souper * 0xC2B2AE3D27D4EB4FULL;
    h ^= h >> 29;
    return h % 20 == 0;
}

// The file is the position count followed by the stage's weights; a short file or another count
// gives false, with w already overwritten. The count is the one thing compared, so a cache folder
// belongs to one data set and one choice of --steps and --ridge.
bool cti_mezivysledek(const std::string& cesta, std::uint64_t pozic, std::vector<float>& w)
{
    std::FILE* f = std::fopen(cesta.c_str(), "rb");
    if (!f)
        return false;
    std::uint64_t n = 0;
    w.assign(std::size_t(popis().na_fazi), 0.0f);
    const bool ok = std::fread(&n, sizeof n, 1, f) == 1 && n == pozic
                    && std::fread(w.data(), sizeof(float), w.size(), f) == w.size();
    std::fclose(f);
    return ok;
}

// Renamed into place after a complete write and close, so a run stopped midway leaves no half file
// under the final name. A failure is silent: the fit stays in memory and just the shortcut for a
// later run is lost.
void zapis_mezivysledek(const std::string& cesta, std::uint64_t pozic, const std::vector<float>& w)
{
    const std::string docasny = cesta + ".tmp";
    std::FILE* f = std::fopen(docasny.c_str(), "wb");
    if (!f)
        return;
    const bool ok = std::fwrite(&pozic, sizeof pozic, 1, f) == 1
                    && std::fwrite(w.data(), sizeof(float), w.size(), f) == w.size();
    if (std::fclose(f) == 0 && ok)
        std::rename(docasny.c_str(), cesta.c_str());
}

} // namespace

// Sorts the positions into stages first, then the threads fit them, and the weights are saved once
// all threads have ended. Returns 2 for bad options, 1 when a shard cannot be read or the weights
// cannot be saved.
int prikaz_fit(int argc, char** argv)
{
    Volby v;
    if (!v.nacti(argc, argv, {{"data", ""}, {"out", ""}, {"threads", "0"}, {"steps", "60"},
                              {"ridge", "2"}, {"window", "2"}, {"cache", ""}, {"max-positions", "0"}}))
        return 2;
    if (v.text("data").empty() || v.text("out").empty()) {
        std::fprintf(stderr, "fit: --data FOLDER and --out FILE are needed\n");
        return 2;
    }
    const std::string data = v.text("data"), cache = v.text("cache");
    if (!cache.empty())
        std::filesystem::create_directories(cache);
    const int okno = int(v.cislo("window"));
    Nastaveni_fitu nf;
    nf.kroku = int(v.cislo("steps"));
    nf.hrebenovy = v.realne("ridge");
    const std::uint64_t nejvic = std::uint64_t(v.cislo("max-positions"));

    // Each stage's positions, the training ones first, the held-out ones after.
    struct Faze {
        std::vector<Prvky> trenink, overeni;
        std::vector<float> y_trenink, y_overeni;
    };
    std::vector<Faze> faze(POCET_FAZI);
    std::uint64_t nacteno = 0;
    for (int s : shardy(data, "pozice")) {
        const auto pozice = cti_oznacene(jmeno_oznacenych(data, s));
        if (!pozice) {
            std::fprintf(stderr, "fit: cannot read shard %d\n", s);
            return 1;
        }
        for (const Oznacena& o : *pozice) {
            const int prazdnych = 64 - pocet(o.p.hrac | o.p.souper);
            const Prvky pr = prvky(o.p);
            const bool ov = overovaci(o.p);
            for (int f = 0; f < POCET_FAZI; ++f) {
                // With a stage width of 4 and a window of 2, stage 3 has 13 to 16 empty squares of
                // its own and takes 11 to 18, so one position can serve several stages. A full
                // board has 0 empty squares and enters stage 0 only through a window of at least
                // 1.
                const int od = f * SIRKA_FAZE + 1 - okno, do_ = f * SIRKA_FAZE + SIRKA_FAZE + okno;
                if (prazdnych < od || prazdnych > do_)
                    continue;
                Faze& fa = faze[std::size_t(f)];
                (ov ? fa.overeni : fa.trenink).push_back(pr);
                (ov ? fa.y_overeni : fa.y_trenink).push_back(float(o.skore));
            }
        }
        nacteno += pozice->size();
        // Tested after a whole shard, so the total can pass the limit; 0 means no limit.
        if (nejvic && nacteno >= nejvic)
            break;
    }
    std::fprintf(stderr, "fit: %llu positions\n", static_cast<unsigned long long>(nacteno));

    Vahy_vzoru vahy = prazdne_vahy();
    std::mutex zamek;
    std::atomic<int> dalsi{0};
    std::vector<std::thread> vlakna;
    for (int t = 0; t < v.vlaken(); ++t)
        vlakna.emplace_back([&] {
            for (int f; (f = dalsi++) < POCET_FAZI;) {
                Faze& fa = faze[std::size_t(f)];
                const std::size_t m = fa.trenink.size();
                // Training positions first, then the held-out ones, with m as the border: the
                // order fituj_fazi expects.
                std::vector<Prvky> x = std::move(fa.trenink);
                x.insert(x.end(), fa.overeni.begin(), fa.overeni.end());
                std::vector<float> y = std::move(fa.y_trenink);
                y.insert(y.end(), fa.y_overeni.begin(), fa.y_overeni.end());
                fa.overeni.clear();
                std::vector<float> w;
                const std::string mezi = cache.empty() ? "" : cache + "/faze-" + std::to_string(f) + ".bin";
                Prubeh_fitu pr;
                const bool hotova = !mezi.empty() && cti_mezivysledek(mezi, x.size(), w);
                if (!hotova) {
                    // x goes by value: fituj_fazi rewrites its copy to canonical entries, while
                    // the one here keeps the original entries for the check below.
                    w = fituj_fazi(x, y, m, nf, &pr);
                    if (!mezi.empty())
                        zapis_mezivysledek(mezi, x.size(), w);
                }
                // The held-out positions' mean absolute error in discs, as the engine will see it.
                double chyba = 0;
                for (std::size_t i = m; i < x.size(); ++i) {
                    double s = 0;
                    for (std::uint32_t e : x[i])
                        s += w[e];
                    chyba += std::fabs(s - y[i]);
                }
                // The lock guards the shared weights and keeps the printed lines in one piece; the
                // fitting is done before it, so threads hold each other up just briefly.
                std::lock_guard l(zamek);
                zapis_fazi(vahy, f, w);
                // A cached stage has no loss history, and front() on the empty vectors of pr would
                // be undefined.
                if (hotova)
                    std::fprintf(stderr, "fit: stage %2d (%d-%d empty): %zu positions, from the cache\n", f,
                                 f * SIRKA_FAZE + 1, f * SIRKA_FAZE + SIRKA_FAZE, x.size());
                else
                    std::fprintf(stderr,
                                 "fit: stage %2d (%d-%d empty): %zu positions, mse %.1f -> %.1f, held out %.1f -> %.1f "
                                 "(step %d), mean abs error %.2f discs\n",
                                 f, f * SIRKA_FAZE + 1, f * SIRKA_FAZE + SIRKA_FAZE, x.size(), pr.ztrata.front(),
                                 pr.ztrata.back(), pr.overeni.front(), pr.overeni[std::size_t(pr.nejlepsi_krok)],
                                 pr.nejlepsi_krok, x.size() > m ? chyba / double(x.size() - m) : 0.0);
            }
        });
    for (auto& t : vlakna)
        t.join();
    std::string chyba;
    if (!uloz_vahy(v.text("out"), vahy, chyba)) {
        std::fprintf(stderr, "fit: %s\n", chyba.c_str());
        return 1;
    }
    return 0;
}

} // namespace trenink
