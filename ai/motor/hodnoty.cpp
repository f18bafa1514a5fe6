#include "ai/motor/hodnoty.h"

#include <algorithm>

#include "ai/motor/deska.h"

namespace motor {

std::vector<Po_tahu> pozice_po_tazich(const Pozice& pozice)
{
    std::vector<Po_tahu> r;
    for (Bitboard m = tahy(pozice.hrac, pozice.souper); m; m &= m - 1) {
        const int pole = std::countr_zero(m);
        r.push_back({pole, zahraj(pozice, pole, otocene(pole, pozice.hrac, pozice.souper))});
    }
    return r;
}

Zadani zadani_tahu(const Zadani& zadani, int tahu)
{
    Zadani z = zadani;
    if (z.vyresit || tahu <= 0)
        return z;
    const int cely = z.cas_ms >= 0 ? z.cas_ms : cas_urovne(z.uroven);
    z.cas_ms = cely > 0 ? std::max(1, cely / tahu) : 0;
    return z;
}

Hodnota_tahu hodnota_z(int tah, const Vysledek& po_tahu)
{
    return {tah, -po_tahu.skore, po_tahu.presne};
}

std::vector<Hodnota_tahu> hodnoty_tahu(Hledani& hledani, const Pozice& pozice, const Zadani& zadani)
{
    const std::vector<Po_tahu> tahy_pozice = pozice_po_tazich(pozice);
    const Zadani z = zadani_tahu(zadani, int(tahy_pozice.size()));
    const auto zastaveno = [&] { return zadani.stop && zadani.stop->load(); };
    std::vector<Hodnota_tahu> r;
    for (const Po_tahu& t : tahy_pozice) {
        if (zastaveno())
            break;
        const Vysledek v = hledani.hledej(t.pozice, z);
        // A search cut short by the stop has no value worth giving.
        if (zastaveno())
            break;
        r.push_back(hodnota_z(t.tah, v));
    }
    return r;
}

} // namespace motor
