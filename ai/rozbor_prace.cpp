#include "ai/rozbor_prace.h"

#include <chrono>
#include <utility>

void RozborPrace::spust(std::vector<int> tahy, motor::Zadani zadani, Hotovo hotovo)
{
    prace_.zastav();
    celkem_ = int(tahy.size());
    hotovo_.store(0);
    vysledek_.reset();
    prace_.spust(
        [this, tahy = std::move(tahy), zadani = std::move(zadani)](const std::atomic<bool>& stop) {
            // Made for each run and let go after it: a rozbor is rare. Its table is small, as
            // the game's search keeps its own.
            const auto cas = std::chrono::system_clock::now().time_since_epoch();
            motor::Hledani hledani(std::uint64_t(cas.count()), motor::MALA_TABULKA_BAJTU);
            vysledek_ = motor::rozeber(hledani, tahy, zadani,
                                       [this](int n, int) { hotovo_.store(n, std::memory_order_relaxed); }, &stop);
        },
        [this, hotovo = std::move(hotovo)](bool povedlo) {
            std::optional<motor::Rozbor> vysledek = std::exchange(vysledek_, std::nullopt);
            // A run stopped from inside (never by zastav, which drops it) is no whole rozbor.
            if (!povedlo || (vysledek && !vysledek->dokonceno))
                vysledek.reset();
            hotovo(vysledek);
        });
}
