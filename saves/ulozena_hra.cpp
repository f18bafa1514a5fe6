#include "saves/ulozena_hra.h"


std::array<TUlozenaHra, pocet_slotu> sloty{};

namespace {
bool cislice(std::uint8_t c, char od, char po) { return c >= std::uint8_t(od) && c <= std::uint8_t(po); }
} // namespace

TUlozenaHra vychozi_slot(int cislo)
{
    TUlozenaHra slot{};
    slot.typ_hry = 1;
    nastav(slot.nazev, QStringLiteral("Uložená hra ") + QString::number(cislo));
    nastav(slot.jmena[0], QStringLiteral("Hráč 1"));
    nastav(slot.jmena[1], QStringLiteral("Hráč 2"));
    nastav(slot.pozice, QStringLiteral("2222222222222222222222222221022222201222222222222222222222222222"));
    return slot;
}

bool lze_obnovit(const TUlozenaHra& slot)
{
    if (slot.typ_hry > 1 || slot.hrac > 1)
        return false;
    // The program never writes a negative clock.
    if (slot.casy[0] < 0 || slot.casy[1] < 0)
        return false;
    if (slot.nazev.delka > 16 || slot.jmena[0].delka > 16 || slot.jmena[1].delka > 16)
        return false;
    if (slot.pozice.delka != 64 || !std::all_of(slot.pozice.znaky, slot.pozice.znaky + 64,
                                                [](std::uint8_t c) { return cislice(c, '0', '2'); }))
        return false;
    const int delka = slot.historie.delka;
    if (delka > 128 || delka % 2 != 0)
        return false;
    for (int k = 0; k < delka; k += 2) {
        const std::uint8_t x = slot.historie.znaky[k], y = slot.historie.znaky[k + 1];
        const bool vzdani = x == '0' && y == '0';
        if (!vzdani && !(cislice(x, '1', '8') && cislice(y, '1', '8')))
            return false;
    }
    return true;
}
