#include "ai/motor/vlakna.h"

#include <system_error>
#include <thread>
#include <vector>

namespace motor {

int vychozi_pocet_vlaken()
{
    const unsigned n = std::thread::hardware_concurrency(); // 0 when not known
    return n > 1 ? int(n - 1) : 1;
}

Vysledek prohledej_vlakny(const Pozice& p, const Nastaveni& n, const Vahy& vahy, Tabulka* tabulka,
                          const std::atomic<bool>* stop, Nahoda& nahoda, int vlaken)
{
    // Stopped before it begins: the first move at once, without starting any helper.
    if (vlaken <= 1 || !tabulka || (stop && stop->load(std::memory_order_relaxed)))
        return prohledej(p, n, vahy, tabulka, stop, nahoda);

    tabulka->nova_generace();
    std::atomic<bool> konec{false};
    std::vector<Vysledek> vysledky(static_cast<std::size_t>(vlaken));
    // The helpers only fill the table: the lower levels' choice among near moves is the main
    // thread's.
    Nastaveni pomocna = n;
    pomocna.nahoda = 0;
    std::vector<std::thread> pomocnici;
    pomocnici.reserve(std::size_t(vlaken - 1));
    try {
        for (int i = 1; i < vlaken; ++i)
            pomocnici.emplace_back([&, i] {
                Nahoda vlastni{std::uint64_t(i)};
                Vysledek& v = vysledky[std::size_t(i)];
                // The caller's flag is the main thread's to watch: the helpers end with it.
                v = prohledej(p, pomocna, vahy, tabulka, nullptr, vlastni, Vlakno{i, &konec});
                // Solved: the others need search no more.
                if (v.presne && n.nahoda == 0)
                    konec.store(true, std::memory_order_relaxed);
            });
    } catch (const std::system_error&) {
        // The system gives no more threads: the search goes on with those it has.
    }
    vysledky[0] = prohledej(p, n, vahy, tabulka, stop, nahoda, Vlakno{0, &konec});
    konec.store(true, std::memory_order_relaxed);
    for (std::thread& t : pomocnici)
        t.join();

    Vysledek r = vysledky[0];
    if (n.nahoda == 0)
        for (std::size_t i = 1; i <= pomocnici.size(); ++i) {
            const Vysledek& v = vysledky[i];
            if (r.presne)
                break;
            if (v.presne || v.hloubka > r.hloubka)
                r = v;
        }
    r.uzly = 0;
    for (std::size_t i = 0; i <= pomocnici.size(); ++i)
        r.uzly += vysledky[i].uzly;
    return r;
}

} // namespace motor
