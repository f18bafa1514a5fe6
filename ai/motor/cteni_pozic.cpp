#include "ai/motor/cteni_pozic.h"

#include <cstdio>
#include <limits>

namespace cteni {

namespace {

constexpr char32_t konec_vstupu = 0xFFFFFFFF;
// A byte that is not UTF-8 comes as this plus the byte.
constexpr char32_t ne_utf8 = 0x110000;
constexpr char32_t bom = 0xFEFF;
// A board longer than this is not counted to its end: a line without a space (a binary file,
// /dev/zero) would otherwise be read for ever.
constexpr long long nejdelsi_deska = 1000;

std::string utf8(char32_t z)
{
    std::string s;
    if (z < 0x80) {
        s += char(z);
    } else if (z < 0x800) {
        s += char(0xC0 | (z >> 6));
        s += char(0x80 | (z & 0x3F));
    } else if (z < 0x10000) {
        s += char(0xE0 | (z >> 12));
        s += char(0x80 | ((z >> 6) & 0x3F));
        s += char(0x80 | (z & 0x3F));
    } else {
        s += char(0xF0 | (z >> 18));
        s += char(0x80 | ((z >> 12) & 0x3F));
        s += char(0x80 | ((z >> 6) & 0x3F));
        s += char(0x80 | (z & 0x3F));
    }
    return s;
}

// A character for a message: itself where it can be seen, its code where it cannot.
std::string popis(char32_t z)
{
    char text[64];
    if (z >= ne_utf8)
        std::snprintf(text, sizeof text, "s kódem 0x%02X (není UTF-8)", unsigned(z - ne_utf8));
    else if (z >= 0x20 && z < 0x7F)
        return "„" + utf8(z) + "“";
    else if (z < 0xA0)
        std::snprintf(text, sizeof text, "s kódem 0x%02X", unsigned(z));
    else if (z == bom)
        return "U+FEFF (značka pořadí bajtů, BOM)";
    else
        std::snprintf(text, sizeof text, "„%s“ (U+%04X)", utf8(z).c_str(), unsigned(z));
    return text;
}

bool mezera(char32_t z) { return z == ' ' || z == '\t'; }

} // namespace

std::string pocet(long long n, const char* jeden, const char* dva_az_ctyri, const char* pet_a_vic)
{
    return std::to_string(n) + ' ' + (n == 1 ? jeden : n >= 2 && n <= 4 ? dva_az_ctyri : pet_a_vic);
}

// The next code point. A broken sequence counts as one character, as a decoder's replacement
// character does; the byte that broke it is read again as a character of its own.
char32_t CteniPozic::znak()
{
    const int prvni = vstup_.get();
    if (prvni == std::char_traits<char>::eof())
        return konec_vstupu;
    const auto b = static_cast<unsigned char>(prvni);
    if (b < 0x80)
        return b;
    int pokracovani = 0;
    char32_t kod = 0;
    int od = 0x80, po = 0xBF;   // the second byte's range, narrower for a few first bytes
    if (b >= 0xC2 && b <= 0xDF) {
        pokracovani = 1;
        kod = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
        pokracovani = 2;
        kod = b & 0x0F;
        od = b == 0xE0 ? 0xA0 : od;
        po = b == 0xED ? 0x9F : po;
    } else if (b >= 0xF0 && b <= 0xF4) {
        pokracovani = 3;
        kod = b & 0x07;
        od = b == 0xF0 ? 0x90 : od;
        po = b == 0xF4 ? 0x8F : po;
    } else {
        return ne_utf8 + b;
    }
    for (int i = 0; i < pokracovani; ++i) {
        const int dalsi = vstup_.peek();
        if (dalsi == std::char_traits<char>::eof() || dalsi < od || dalsi > po)
            return ne_utf8 + b;
        vstup_.get();
        kod = kod << 6 | char32_t(dalsi & 0x3F);
        od = 0x80;
        po = 0xBF;
    }
    return kod;
}

// Whether the character ends the line: a line feed, a carriage return before one (taken with
// it) or at the end of the input, or the end of the input.
bool CteniPozic::konec_radku(char32_t z)
{
    if (z == '\n' || z == konec_vstupu)
        return true;
    if (z != '\r')
        return false;
    const int dalsi = vstup_.peek();
    if (dalsi == '\n')
        vstup_.get();
    return dalsi == '\n' || dalsi == std::char_traits<char>::eof();
}

Radek CteniPozic::dalsi(motor::Pozice& pozice, std::string& chyba)
{
    char32_t z = znak();
    if (z == bom && zacatek_)
        z = znak();
    zacatek_ = false;
    if (z == konec_vstupu)
        return Radek::konec;
    ++radek_;
    bool konec = konec_radku(z);
    if (konec)
        return Radek::prazdny;

    motor::Bitboard cerne = 0, bile = 0;
    long long delka = 0;
    long long spatne_misto = 0;   // the first character that is no square's, from 1
    char32_t spatny = 0;
    bool s_bom = false;   // a mark from a file put after another, invisible to the eye
    for (; !konec && !mezera(z); konec = konec_radku(z = znak())) {
        if (delka == nejdelsi_deska) {
            chyba = "pozice má přes " + pocet(nejdelsi_deska, "znak", "znaky", "znaků") + " místo 64";
            return Radek::chybny;
        }
        s_bom = s_bom || z == bom;
        if (delka < 64) {
            const motor::Bitboard pole = motor::Bitboard(1) << delka;
            if (z == 'X' || z == '*')
                cerne |= pole;
            else if (z == 'O')
                bile |= pole;
            else if (z != '-' && z != '.' && !spatne_misto) {
                spatne_misto = delka + 1;
                spatny = z;
            }
        }
        ++delka;
    }
    if (delka != 64) {
        chyba = "pozice má " + pocet(delka, "znak", "znaky", "znaků") + " místo 64";
        if (s_bom)
            chyba += " (je mezi nimi značka pořadí bajtů U+FEFF, BOM)";
        return Radek::chybny;
    }
    if (spatne_misto) {
        chyba = "nepovolený znak " + popis(spatny) + " na " + std::to_string(spatne_misto)
                + ". místě pozice (povolené: X * O - .)";
        return Radek::chybny;
    }
    while (!konec && mezera(z))
        konec = konec_radku(z = znak());
    if (konec || z == ';') {
        chyba = "chybí strana na tahu (X nebo O)";
        return Radek::chybny;
    }
    const char32_t strana = z;
    konec = konec_radku(z = znak());
    if ((strana != 'X' && strana != 'O') || (!konec && !mezera(z) && z != ';')) {
        chyba = "strana na tahu musí být X nebo O";
        return Radek::chybny;
    }
    while (!konec && mezera(z))
        konec = konec_radku(z = znak());
    if (!konec && z != ';') {
        chyba = "za stranou na tahu smí být jen komentář po středníku";
        return Radek::chybny;
    }
    // The comment, of any length, is passed over unkept.
    if (!konec)
        vstup_.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    pozice = strana == 'X' ? motor::Pozice{cerne, bile} : motor::Pozice{bile, cerne};
    return Radek::pozice;
}

} // namespace cteni
