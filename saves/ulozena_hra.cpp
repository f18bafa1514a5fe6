#include "saves/ulozena_hra.h"

#include <QHash>
#include <QStringDecoder>

std::array<TUlozenaHra, pocet_slotu> sloty{};

namespace {
// The code page as a table of its 256 characters. Without the system's converter the
// program still runs, reading the bytes as Latin-1.
struct Tabulka {
    char16_t znak[256];
    QHash<char16_t, std::uint8_t> bajt;
    Tabulka()
    {
        QStringDecoder prevod("windows-1250");
        for (int b = 0; b < 256; ++b) {
            const char c = char(b);
            const QString s = prevod.isValid() ? prevod(QByteArrayView(&c, 1)) : QString();
            znak[b] = s.size() == 1 ? s[0].unicode() : char16_t(b);
            bajt.insert(znak[b], std::uint8_t(b));
        }
    }
};

const Tabulka& tabulka()
{
    static const Tabulka t;
    return t;
}

bool cislice(std::uint8_t c, char od, char po) { return c >= std::uint8_t(od) && c <= std::uint8_t(po); }
} // namespace

QByteArray do_cp1250(const QString& text)
{
    QByteArray vysledek;
    for (const char32_t kod : text.toUcs4()) {
        const auto b = kod <= 0xffff ? tabulka().bajt.constFind(char16_t(kod)) : tabulka().bajt.constEnd();
        vysledek.append(b != tabulka().bajt.constEnd() ? char(*b) : '?');
    }
    return vysledek;
}

QString z_cp1250(const QByteArray& bajty)
{
    QString vysledek;
    vysledek.reserve(bajty.size());
    for (const char b : bajty)
        vysledek.append(QChar(tabulka().znak[std::uint8_t(b)]));
    return vysledek;
}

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
