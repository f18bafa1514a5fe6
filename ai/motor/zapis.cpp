/*
 * Turns games into text and back in two notations, with Hra holding the rules between them. Both
 * readers walk the text by byte offset, play each move on an Hra and collect the result in a local
 * variable, which is moved to the caller's object after the last check has passed. Where the side
 * on turn has no move and the record goes on with its opponent, they insert the pass themselves. A
 * fault found at a byte offset goes through chyba, which turns the offset into a character number.
 * The writers check no rules and take the move list as it stands.
 */
#include "ai/motor/zapis.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <utility>

#include "ai/motor/deska.h"

namespace zapis {

namespace {

using motor::Bitboard;
using motor::bit;

// Plain comparisons keep these character tests to ASCII and independent of the locale; a byte of a
// multi-byte character matches none of them, even where char is signed.
bool mezera(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}
bool pismeno(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool cislice(char c)
{
    return c >= '0' && c <= '9';
}
char male(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}
std::string male(std::string_view s)
{
    std::string r(s);
    for (char& c : r)
        c = male(c);
    return r;
}

// The number, from 1, of the character (code point) at byte `kde`.
std::size_t cislo_znaku(std::string_view text, std::size_t kde)
{
    // Bytes of the form 10xxxxxx continue a character and are not counted. With one two-byte
    // character in front, offset 2 gives 2; an offset at the end of the text gives one past the
    // last character.
    std::size_t n = 1;
    for (std::size_t i = 0; i < kde && i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            ++n;
    return n;
}

// The bytes of the code point that starts at `kde` (a byte that is not UTF-8 counts as one).
std::size_t delka_znaku(std::string_view text, std::size_t kde)
{
    const auto c = static_cast<unsigned char>(text[kde]);
    // The lead byte announces the length, but the loop below believes it only if that many
    // continuation bytes really follow. A character cut off by the end of the text therefore
    // counts as one byte, and callers can take a substring of this length without running past the
    // end.
    const std::size_t n = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    for (std::size_t i = 1; i < n; ++i)
        if (kde + i >= text.size() || (static_cast<unsigned char>(text[kde + i]) & 0xC0) != 0x80)
            return 1;
    return n;
}

std::string cislo_tahu(int n)
{
    return "Tah " + std::to_string(n);
}

// Takes a byte offset into the whole input, not into a property's value, because the user is shown
// a position in the text they supplied.
Chyba chyba(int tah, std::string text, std::string_view vstup, std::size_t kde, std::string zprava)
{
    return Chyba{tah, std::move(text), cislo_znaku(vstup, kde), std::move(zprava)};
}

// Why the move `text` (number n) was refused, as a sentence.
std::string proc_ne(Hra::Tah t, int n, const std::string& text)
{
    const std::string zacatek = cislo_tahu(n) + " (" + text + ")";
    switch (t) {
    case Hra::Tah::obsazene:
        return zacatek + " není možný: pole je obsazené.";
    case Hra::Tah::neplatny:
        return zacatek + " není platný: neotočí žádný kámen.";
    case Hra::Tah::nelze_pas:
        return zacatek + " není možný: hráč na tahu může táhnout, pasovat nesmí.";
    case Hra::Tah::konec:
        return zacatek + " není možný: hra už skončila.";
    case Hra::Tah::zahran:
        break;
    }
    return zacatek + ".";
}

} // namespace

Zacatek standardni_zacatek()
{
    // The engine's position knows only the side to move and the other side; black moves first, so
    // hrac is black here.
    const motor::Pozice p = motor::zacatek();
    return Zacatek{p.hrac, p.souper, true};
}

// Squares run along the rows, eight to a row: 37 % 8 = 5 gives 'f' and 37 / 8 = 4 gives '5', so 37
// is "f5". Numbers off the board come out as a pass.
std::string nazev_pole(int pole)
{
    if (pole < 0 || pole > 63)
        return "pa";
    return std::string{char('a' + pole % 8), char('1' + pole / 8)};
}

// The inverse of nazev_pole: "F5" becomes (5 - 1) * 8 + 5 = 37. Blanks are not trimmed here, so a
// caller has to cut the name out exactly.
std::optional<int> pole_z_nazvu(std::string_view text)
{
    const std::string t = male(text);
    if (t == "pa" || t == "pass")
        return motor::PAS;
    if (t.size() != 2 || t[0] < 'a' || t[0] > 'h' || t[1] < '1' || t[1] > '8')
        return std::nullopt;
    return (t[1] - '1') * 8 + (t[0] - 'a');
}

// ---- the game by the rules ----

Hra::Hra(const Zacatek& z)
    : pozice_(z.cerny_na_tahu ? motor::Pozice{z.cerne, z.bile} : motor::Pozice{z.bile, z.cerne}),
      cerny_na_tahu_(z.cerny_na_tahu)
{
}

// Worked out from the position at each call, so there is no flag to keep in step. It excludes
// skoncila: both need the side on turn to be without a move, and the other side's moves decide
// between them.
bool Hra::musi_pasovat() const
{
    return !motor::tahy(pozice_.hrac, pozice_.souper) && motor::tahy(pozice_.souper, pozice_.hrac);
}

bool Hra::skoncila() const
{
    return !motor::tahy(pozice_.hrac, pozice_.souper) && !motor::tahy(pozice_.souper, pozice_.hrac);
}

int Hra::skore_cerneho() const
{
    // Either score is counted for the side on turn. With white to move and leading 30 to 25, s is
    // 5 and black's score is -5.
    const int s = skoncila() ? motor::konecne_skore(pozice_)
                             : motor::pocet(pozice_.hrac) - motor::pocet(pozice_.souper);
    return cerny_na_tahu_ ? s : -s;
}

Hra::Tah Hra::zahraj(int pole)
{
    // Tested first, so that a pass after the end is answered with konec and not with nelze_pas.
    if (skoncila())
        return Tah::konec;
    if (pole == motor::PAS) {
        if (!musi_pasovat())
            return Tah::nelze_pas;
        pozice_ = motor::pas(pozice_);
    } else {
        // bit(pole) needs a square from 0 to 63; the readers get theirs from pole_z_nazvu, which
        // yields nothing else but a pass.
        if ((pozice_.hrac | pozice_.souper) & bit(pole))
            return Tah::obsazene;
        const Bitboard otoc = motor::otocene(pole, pozice_.hrac, pozice_.souper);
        if (!otoc)
            return Tah::neplatny;
        pozice_ = motor::zahraj(pozice_, pole, otoc);
    }
    // A pass and a move both hand the turn over, so the colour flips once for either. It must
    // change together with pozice_, which is kept from the side on turn's view; the refusals above
    // return before touching either.
    cerny_na_tahu_ = !cerny_na_tahu_;
    return Tah::zahran;
}

// ---- the transcript ----

std::string prepis(const std::vector<int>& tahy)
{
    std::string r;
    r.reserve(tahy.size() * 2);
    // The range test is what drops the passes; precti_prepis finds them again from the rules.
    for (const int t : tahy)
        if (t >= 0 && t < 64)
            r += nazev_pole(t);
    return r;
}

std::optional<Chyba> precti_prepis(std::string_view text, std::vector<int>& tahy)
{
    std::vector<int> precteno;
    Hra hra;
    int n = 0;
    std::size_t i = 0;
    for (;;) {
        while (i < text.size() && mezera(text[i]))
            ++i;
        if (i == text.size())
            break;
        // Counts the moves as written, before they are examined, so a fault carries the number of
        // the move it is in. Passes inserted below do not raise it.
        ++n;
        const std::size_t od = i;
        if (pismeno(text[i]) && i + 1 < text.size() && cislice(text[i + 1])) {
            // A letter and a number: a square, or one off the board ("i4", "c9", "a10").
            i += 1;
            // Takes the whole run of digits, so that "a10" is refused as one name instead of being
            // read as a1 followed by a stray 0.
            while (i < text.size() && cislice(text[i]))
                ++i;
            const std::string jak = male(text.substr(od, i - od));
            const std::optional<int> pole = pole_z_nazvu(jak);
            if (!pole || *pole == motor::PAS)
                return chyba(n, jak, text, od, cislo_tahu(n) + " (" + jak + ") není pole desky.");
            // The transcript has no sign for a pass, so it is recognised when the next square
            // arrives. Without this step that square would be tried for the wrong side.
            if (hra.musi_pasovat()) {
                hra.zahraj(motor::PAS);
                precteno.push_back(motor::PAS);
            }
            const Hra::Tah t = hra.zahraj(*pole);
            if (t != Hra::Tah::zahran)
                return chyba(n, jak, text, od, proc_ne(t, n, jak));
            precteno.push_back(*pole);
            continue;
        }
        // Anything else: shown as its first two characters up to a blank.
        std::size_t konec = od + delka_znaku(text, od);
        // Both steps go by whole characters, so the quoted text does not cut a multi-byte
        // character in half.
        if (konec < text.size() && !mezera(text[konec]))
            konec += delka_znaku(text, konec);
        const std::string jak(text.substr(od, konec - od));
        return chyba(n, jak, text, od,
                     "Místo " + std::to_string(n) + ". tahu stojí „" + jak + "“ (" + std::to_string(cislo_znaku(text, od))
                         + ". znak zápisu), to není tah.");
    }
    // Reached with n at 0 when the text is empty or all blanks.
    if (n == 0)
        return Chyba{0, "", 1, "Zápis neobsahuje žádný tah."};
    tahy = std::move(precteno);
    return std::nullopt;
}

// ---- GGF ----

namespace {

constexpr char STANDARDNI_BO[] = "8 ---------------------------O*------*O--------------------------- *";

// Escapes the two characters that would disturb a bracketed value: "a]b" is written as "a\]b", and
// precti_ggf takes the backslash off again.
std::string hodnota(std::string_view s)
{
    std::string r;
    r.reserve(s.size());
    for (const char c : s) {
        if (c == ']' || c == '\\')
            r += '\\';
        r += c;
    }
    return r;
}

// Writes the same layout that precti_desku reads: the size, 64 squares from a1, then the side to
// move.
std::string deska(const Zacatek& z)
{
    std::string r = "8 ";
    for (int i = 0; i < 64; ++i)
        r += (z.cerne & bit(i)) ? '*' : (z.bile & bit(i)) ? 'O' : '-';
    r += z.cerny_na_tahu ? " *" : " O";
    return r;
}

struct Vlastnost {
    std::string klic;
    std::string hodnota;
    std::size_t kde; // the byte the property starts at
};

// The board of BO: "8", the 64 squares row by row from a1 (blanks between them allowed), and
// the side to move.
std::optional<Zacatek> precti_desku(std::string_view s)
{
    std::size_t i = 0;
    while (i < s.size() && mezera(s[i]))
        ++i;
    // The size must stand alone: "8 " passes, "88" or "8-" does not. Only the digit is stepped
    // over, and the loop skips the blank.
    if (i >= s.size() || s[i] != '8' || i + 1 >= s.size() || !mezera(s[i + 1]))
        return std::nullopt;
    ++i;
    Zacatek z{0, 0, true};
    int pole = 0;
    bool strana = false;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (mezera(c))
            continue;
        const bool cerny = c == '*' || c == 'X' || c == 'x';
        const bool bily = c == 'O' || c == 'o';
        if (pole < 64) {
            if (cerny)
                z.cerne |= bit(pole);
            else if (bily)
                z.bile |= bit(pole);
            else if (c != '-' && c != '.')
                return std::nullopt;
            // Counts squares, not characters, since blanks may lie between them. Once it reaches
            // 64, the next stone sign is the side to move, and anything further but blanks makes
            // the board invalid.
            ++pole;
        } else if (!strana && (cerny || bily)) {
            z.cerny_na_tahu = cerny;
            strana = true;
        } else {
            return std::nullopt;
        }
    }
    if (pole < 64 || !strana)
        return std::nullopt;
    return z;
}

// RE: black's margin, "+12.000", "-4", "0", perhaps with a flag after a colon ("+64.00:r").
std::optional<int> precti_vysledek(std::string_view s)
{
    while (!s.empty() && mezera(s.front()))
        s.remove_prefix(1);
    if (const auto dvojtecka = s.find(':'); dvojtecka != std::string_view::npos)
        s = s.substr(0, dvojtecka);
    while (!s.empty() && mezera(s.back()))
        s.remove_suffix(1);
    // from_chars does not accept a leading plus. "+64.00:r" has by now lost its flag and becomes
    // "64.00", so 64.
    if (!s.empty() && s.front() == '+')
        s.remove_prefix(1);
    double v = 0;
    const auto [konec, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole text must be a number, so "?" gives no result. The comparison is negated so that a
    // NaN, for which it is false, is refused too.
    if (s.empty() || ec != std::errc() || konec != s.data() + s.size() || !(std::fabs(v) <= 64))
        return std::nullopt;
    return int(std::lround(v));
}

} // namespace

std::string ggf(const Partie& p)
{
    std::string r = "(;GM[Othello]PC[" + hodnota(p.misto.empty() ? std::string("Tavrela") : p.misto) + "]";
    if (!p.datum.empty())
        r += "DT[" + hodnota(p.datum) + "]";
    r += "PB[" + hodnota(p.cerny) + "]PW[" + hodnota(p.bily) + "]";
    if (p.vysledek) {
        // Holds the longest int exactly: a sign, ten digits, ".000" and the closing zero make 16.
        char re[16];
        std::snprintf(re, sizeof re, *p.vysledek > 0 ? "+%d.000" : "%d.000", *p.vysledek);
        r += std::string("RE[") + re + "]";
    } else {
        r += "RE[?]";
    }
    if (!p.cas.empty())
        r += "TI[" + hodnota(p.cas) + "]";
    r += "TY[8]BO[" + (p.zacatek ? deska(*p.zacatek) : std::string(STANDARDNI_BO)) + "]";
    // Colours are not stored with the moves but alternate from the starting side. The list must
    // therefore contain each pass, or the moves after a missing one would be given to the wrong
    // colour.
    bool cerny = p.zacatek ? p.zacatek->cerny_na_tahu : true;
    for (const int t : p.tahy) {
        r += cerny ? "B[" : "W[";
        r += nazev_pole(t) + "]";
        cerny = !cerny;
    }
    r += ";)";
    return r;
}

std::optional<Chyba> precti_ggf(std::string_view text, Partie& partie, bool jiny_zacatek)
{
    std::size_t i = 0;
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        i = 3;
    auto preskoc = [&] {
        while (i < text.size() && mezera(text[i]))
            ++i;
    };
    preskoc();
    if (text.substr(i, 2) != "(;")
        return chyba(0, "", text, i, "Zápis nezačíná „(;“, není to záznam GGF.");
    i += 2;

    // All properties are collected before any is interpreted: they may come in any order, and BO
    // has to be known before the first move is played.
    std::vector<Vlastnost> vlastnosti;
    for (;;) {
        preskoc();
        if (i >= text.size())
            return chyba(0, "", text, i, "Záznam GGF je neúplný: chybí jeho konec „;)“.");
        if (text.substr(i, 2) == ";)")
            break;
        const std::size_t od = i;
        while (i < text.size() && pismeno(text[i]))
            ++i;
        const std::size_t konec_klice = i;
        if (i > od)
            preskoc();
        if (i == od || i >= text.size() || text[i] != '[') {
            // When the text ends right after a name there is no character to point at, so the
            // fault is placed at the name's start.
            const std::size_t k = i < text.size() ? i : od;
            const std::string jak(k < text.size() ? text.substr(k, delka_znaku(text, k)) : std::string_view());
            return chyba(0, jak, text, k,
                         "Záznam GGF je poškozený: na " + std::to_string(cislo_znaku(text, k)) + ". znaku stojí „" + jak
                             + "“ místo vlastnosti.");
        }
        Vlastnost v{std::string(text.substr(od, konec_klice - od)), {}, od};
        ++i;
        bool uzavrena = false;
        for (; i < text.size(); ++i) {
            // An escaped character is taken literally, so "\]" does not close the value. A
            // backslash as the very last byte is kept, and the property then counts as unclosed.
            if (text[i] == '\\' && i + 1 < text.size()) {
                v.hodnota += text[++i];
            } else if (text[i] == ']') {
                uzavrena = true;
                ++i;
                break;
            } else {
                v.hodnota += text[i];
            }
        }
        if (!uzavrena)
            return chyba(0, v.klic, text, od, "Záznam GGF je neúplný: vlastnost " + v.klic + " nemá konec „]“.");
        vlastnosti.push_back(std::move(v));
    }

    Partie p;
    Zacatek zacatek = standardni_zacatek();
    // Where a property is repeated, the last one counts. A record with no GM, TY or BO is accepted
    // as a standard game.
    for (const Vlastnost& v : vlastnosti) {
        if (v.klic == "GM" && male(v.hodnota) != "othello")
            return chyba(0, v.hodnota, text, v.kde, "Záznam GGF není partie Othella (GM[" + v.hodnota + "]).");
        if (v.klic == "TY") {
            // Only the digits are compared, so "8r" is the ordinary board, "10" is refused and a
            // value without digits is let through.
            std::string velikost;
            for (const char c : v.hodnota)
                if (cislice(c))
                    velikost += c;
            if (!velikost.empty() && velikost != "8")
                return chyba(0, v.hodnota, text, v.kde,
                             "Partie se hrála na jiné desce než 8 × 8 (TY[" + v.hodnota + "]).");
        } else if (v.klic == "BO") {
            const std::optional<Zacatek> z = precti_desku(v.hodnota);
            if (!z)
                return chyba(0, v.hodnota, text, v.kde, "Záznam GGF má poškozenou výchozí pozici (BO).");
            if (*z != standardni_zacatek() && !jiny_zacatek)
                return chyba(0, v.hodnota, text, v.kde,
                             "Partie nezačíná ze základního postavení; takovou Tavrela otevřít neumí.");
            zacatek = *z;
        } else if (v.klic == "PB") {
            p.cerny = v.hodnota;
        } else if (v.klic == "PW") {
            p.bily = v.hodnota;
        } else if (v.klic == "PC") {
            p.misto = v.hodnota;
        } else if (v.klic == "DT") {
            p.datum = v.hodnota;
        } else if (v.klic == "TI") {
            p.cas = v.hodnota;
        } else if (v.klic == "RE") {
            // An unreadable result leaves the margin unknown and does not refuse the record.
            p.vysledek = precti_vysledek(v.hodnota);
        }
    }

    Hra hra(zacatek);
    int n = 0;
    for (const Vlastnost& v : vlastnosti) {
        if (v.klic != "B" && v.klic != "W")
            continue;
        ++n;
        // The move, then perhaps its value and time: "f5/1.50/3.2".
        std::string_view s = v.hodnota;
        // Without a slash find returns npos, and substr then keeps the whole value.
        s = s.substr(0, s.find('/'));
        while (!s.empty() && mezera(s.front()))
            s.remove_prefix(1);
        while (!s.empty() && mezera(s.back()))
            s.remove_suffix(1);
        const std::string jak(s);
        const std::optional<int> pole = pole_z_nazvu(s);
        if (!pole)
            return chyba(n, jak, text, v.kde, cislo_tahu(n) + " (" + jak + ") není pole desky.");
        const bool cerny = v.klic == "B";
        // The record's colour shows that a forced pass was left out. The inserted pass goes into
        // the list but not into n, which counts the record's own moves.
        if (cerny != hra.cerny_na_tahu() && hra.musi_pasovat()) {
            hra.zahraj(motor::PAS);
            p.tahy.push_back(motor::PAS);
        }
        // After the end of the game the colour no longer matters; the move goes on to zahraj,
        // whose answer konec gives the fitting message.
        if (cerny != hra.cerny_na_tahu() && !hra.skoncila())
            return chyba(n, jak, text, v.kde,
                         cislo_tahu(n) + " (" + jak + ") není možný: na tahu je " + (cerny ? "bílý." : "černý."));
        // A pass written in the record comes through here as well, and is refused if the side on
        // turn can move.
        const Hra::Tah t = hra.zahraj(*pole);
        if (t != Hra::Tah::zahran)
            return chyba(n, jak, text, v.kde, proc_ne(t, n, jak));
        p.tahy.push_back(*pole);
    }
    // A standard start stays empty even if BO spelled it out, so such a game compares equal to one
    // read without BO.
    if (zacatek != standardni_zacatek())
        p.zacatek = zacatek;
    partie = std::move(p);
    return std::nullopt;
}

} // namespace zapis
