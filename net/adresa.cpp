/*
 * Sorts the typed server text into numeric address, host name or invalid, and packs a numeric one
 * into 32 bits. The check and the packing both read the parts through casti, so they cannot
 * disagree on a number. Text goes through uprav_adresu first, because the check refuses capitals
 * and blanks.
 */
#include "net/adresa.h"

#include "flow/zaznam.h"
#include "net/port.h"

#include <QStringList>
#include <array>
#include <optional>

namespace {
// The four numbers of a text shaped as a numeric address, when all of them read.
std::optional<std::array<int, 4>> casti(const QString& s)
{
    // Indexing four pieces below needs at least three dots in the text; ciselny_tvar makes sure of
    // them for spravna_adresa.
    const QStringList kusy = s.split(u'.');
    std::array<int, 4> cisla{};
    for (int i = 0; i < 4; ++i) {
        const std::optional<int> cislo = cti_cislo(kusy[i]);
        if (!cislo)
            return std::nullopt;
        cisla[i] = *cislo;
    }
    return cisla;
}

bool ciselny_tvar(const QString& s) { return s.count(u'.') == 3 && s.size() < 16; }
} // namespace

int spravna_adresa(const QString& s)
{
    if (s.isEmpty())
        return neplatna_adresa;
    bool platna = true;
    int tecek = 0;
    for (const QChar c : s) {
        const char16_t u = c.unicode();
        if (!(u == u'-' || u == u'.' || (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'z')))
            platna = false;
        if (u == u'.')
            ++tecek;
    }
    if (s.front() == u'.' || s.back() == u'.' || tecek > s.size() / 2)
        platna = false;
    if (!platna)
        return neplatna_adresa;
    if (!ciselny_tvar(s))
        return jmeno_pocitace;
    const auto cisla = casti(s);
    if (!cisla)
        return jmeno_pocitace;
    for (const int cislo : *cisla)
        if (cislo < 0 || cislo > 255)
            return neplatna_adresa;
    return ciselna_adresa;
}

std::uint32_t hodnota_adresy(const QString& s)
{
    const auto cisla = casti(s);
    std::uint32_t adresa = 0;
    for (const int cislo : cisla.value_or(std::array<int, 4>{}))
        adresa = adresa << 8 | static_cast<std::uint32_t>(cislo & 0xff);
    return adresa;
}

QString uprav_adresu(const QString& text)
{
    // Trimmed like a typed name.
    QString adresa = orizni_jmeno(text);
    for (QChar& c : adresa)
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    return adresa;
}
