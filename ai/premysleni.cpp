#include "ai/premysleni.h"

#include <chrono>
#include <utility>

void Premysleni::hledej(const motor::Pozice& pozice, motor::Zadani zadani, Hotovo hotovo)
{
    prace_.zastav();   // before the search object is touched
    vysledek_.reset();
    prace_.spust(
        [this, pozice, zadani = std::move(zadani)](const std::atomic<bool>& stop) mutable {
            if (!hledani_) {
                // Fresh randomness for every run of the program, as the game's own coin has.
                const auto cas = std::chrono::system_clock::now().time_since_epoch();
                hledani_ = std::make_unique<motor::Hledani>(std::uint64_t(cas.count()), bajtu_tabulky_);
            }
            zadani.stop = &stop;
            vysledek_ = hledani_->hledej(pozice, zadani);
        },
        [this, hotovo = std::move(hotovo)](bool povedlo) {
            const std::optional<motor::Vysledek> vysledek = std::exchange(vysledek_, std::nullopt);
            hotovo(povedlo ? vysledek : std::nullopt);
        });
}
