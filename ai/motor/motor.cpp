#include "ai/motor/motor.h"

#include <algorithm>
#include <chrono>
#include <memory>

#include "ai/motor/deska.h"
#include "ai/motor/hledani.h"
#include "ai/motor/tabulka.h"
#include "ai/motor/urovne.h"
#include "ai/motor/vlakna.h"

namespace motor {

namespace {
// The table's size: within 64 MiB.
} // namespace

struct Hledani::Data {
    Data(std::uint64_t seed, std::size_t bajtu) : nahoda(seed), bajtu_tabulky(bajtu) {}
    Nahoda nahoda;
    std::size_t bajtu_tabulky;
    std::unique_ptr<Tabulka> tabulka; // made when a level above 1 first searches
};

Hledani::Hledani(std::uint64_t seed, std::size_t bajtu_tabulky) : data_(new Data(seed, bajtu_tabulky)) {}

Hledani::~Hledani()
{
    delete data_;
}

bool Hledani::ma_tabulku() const
{
    return data_->tabulka != nullptr;
}

Vysledek Hledani::hledej(const Pozice& pozice, const Zadani& zadani)
{
    Vysledek r;
    if (zadani.uroven <= 1 && !zadani.vyresit) {
        const Bitboard m = tahy(pozice.hrac, pozice.souper);
        if (!m) {
            r.skore = pocet(pozice.hrac) - pocet(pozice.souper);
            r.presne = !tahy(pozice.souper, pozice.hrac);
            if (r.presne)
                r.skore = konecne_skore(pozice);
            return r;
        }
        const auto mince = zadani.mince ? zadani.mince
                                        : std::function<int()>([this] { return int(data_->nahoda.dalsi() >> 63); });
        r.tah = tah_pravidla(pozice, mince);
        const Pozice po = zahraj(pozice, r.tah, otocene(r.tah, pozice.hrac, pozice.souper));
        r.skore = pocet(po.souper) - pocet(po.hrac);
        r.hloubka = 1;
        r.uzly = 1;
        return r;
    }
    const auto zacatek = std::chrono::steady_clock::now();
    if (!data_->tabulka)
        data_->tabulka = std::make_unique<Tabulka>(data_->bajtu_tabulky);
    Nastaveni n = uroven(zadani.uroven).nastaveni;
    if (zadani.cas_ms >= 0)
        n.cas_ms = zadani.cas_ms;
    // Making the table is part of the first search's budget.
    if (n.cas_ms > 0) {
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::steady_clock::now() - zacatek).count();
        n.cas_ms = std::max(0, n.cas_ms - int(ms));
    }
    n.vyresit = zadani.vyresit;
    const int vlaken = zadani.vlakna > 0 ? zadani.vlakna : vychozi_pocet_vlaken();
    return prohledej_vlakny(pozice, n, vychozi_vahy(), data_->tabulka.get(), zadani.stop, data_->nahoda, vlaken);
}

} // namespace motor
