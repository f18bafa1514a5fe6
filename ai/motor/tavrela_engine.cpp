// tavrela-engine: the engine behind a command line. Reads positions one a line (from a file
// or standard input) and answers each with a best move and its score, one line each.

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <istream>
#include <optional>
#include <string>
#include <string_view>

#include "ai/motor/cteni_pozic.h"
#include "ai/motor/motor.h"
#include "ai/motor/nboard.h"
#include "ai/motor/vlakna.h"

namespace {

// More threads than any machine it runs on has cores would only slow the search.
constexpr int nejvic_vlaken = 256;

const char* const navod =
    "Použití: tavrela-engine [VOLBY] [SOUBOR]\n"
    "\n"
    "Rozebere pozice Reversi ze SOUBORU (bez něj ze standardního vstupu), jednu na řádek:\n"
    "64 znaků po řádcích od a1 do h8 (a1, b1, …, h1, a2, …; X nebo * černý, O bílý,\n"
    "- nebo . prázdné pole), mezera, strana na tahu (X nebo O), případně ; a komentář.\n"
    "Na každou pozici odpoví řádkem „TAH SKÓRE DRUH“: tah jako d3, nebo pass, když strana\n"
    "na tahu nemůže táhnout; skóre v kamenech z pohledu strany na tahu: o kolik hra skončí\n"
    "(+38, 0, -12); druh exact, když je skóre přesné (hra propočtená až do konce), jinak\n"
    "estimate, když je to odhad motoru.\n"
    "\n"
    "  --level N    úroveň 1 až %d (bez volby nejvyšší)\n"
    "  --time MS    čas na jednu pozici v milisekundách místo času úrovně\n"
    "  --solve      přesný výsledek konce hry a nejlepší tah, bez časového omezení\n"
    "  --seed S     semínko náhody (opakovatelné výsledky)\n"
    "  --nboard     místo pozic příkazy protokolu NBoard (pro programy na rozbor Othella;\n"
    "               --level a --time platí do prvního „set depth“)\n"
    "  --threads N  počet vláken hledání, 1 až %d (bez volby %d: všechna jádra počítače\n"
    "               kromě jednoho); opakovatelné výsledky dává jen jedno vlákno\n"
    "  -h, --help     vypíše tento návod a skončí\n"
    "  -v, --version  vypíše verzi programu a skončí\n"
    "\n"
    "Úrovně:\n";

void vypis_navod(std::FILE* kam)
{
    std::fprintf(kam, navod, motor::pocet_urovni(), nejvic_vlaken, motor::vychozi_pocet_vlaken());
    for (int u = 1; u <= motor::pocet_urovni(); ++u)
        std::fprintf(kam, "  %d  %s (%d ms)\n", u, motor::nazev_urovne(u).c_str(), motor::cas_urovne(u));
}

int chyba_volby(const std::string& text)
{
    std::fprintf(stderr, "tavrela-engine: %s\n\n", text.c_str());
    vypis_navod(stderr);
    return 2;
}

template <typename T>
std::optional<T> cislo(std::string_view s)
{
    T v{};
    const auto [konec, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || konec != s.data() + s.size() || s.empty())
        return std::nullopt;
    return v;
}

// Whether what went to standard output reached it; false, with the reason on standard error,
// when it did not (a full disk, a reader that went away).
bool vypsano()
{
    if (std::fflush(stdout) == 0 && !std::ferror(stdout))
        return true;
    const int chyba = errno;
    std::fprintf(stderr, "tavrela-engine: na standardní výstup nelze zapisovat: %s\n", std::strerror(chyba));
    return false;
}

} // namespace

int main(int argc, char* argv[])
{
    motor::Zadani zadani;
    zadani.uroven = motor::pocet_urovni();
    std::uint64_t seed = 0;
    const char* soubor = nullptr;
    bool nboard = false;

    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto hodnota = [&](const char* volba) -> std::optional<std::string> {
            if (i + 1 >= argc)
                return std::nullopt;
            (void)volba;
            return std::string(argv[++i]);
        };
        if (a == "-h" || a == "--help") {
            vypis_navod(stdout);
            return vypsano() ? 0 : 3;
        }
        if (a == "-v" || a == "--version") {
            std::printf("tavrela-engine " TAVRELA_VERZE "\n");
            return vypsano() ? 0 : 3;
        }
        if (a == "--solve") {
            zadani.vyresit = true;
        } else if (a == "--nboard") {
            nboard = true;
        } else if (a == "--level" || a == "--time" || a == "--seed" || a == "--threads") {
            const auto h = hodnota(a.c_str());
            if (!h)
                return chyba_volby("volbě " + a + " chybí hodnota");
            if (a == "--level") {
                const auto u = cislo<int>(*h);
                if (!u || *u < 1 || *u > motor::pocet_urovni())
                    return chyba_volby("úroveň musí být číslo od 1 do " + std::to_string(motor::pocet_urovni())
                                       + ", ne „" + *h + "“");
                zadani.uroven = *u;
            } else if (a == "--time") {
                const auto t = cislo<int>(*h);
                if (!t || *t < 0)
                    return chyba_volby("čas musí být počet milisekund, ne „" + *h + "“");
                zadani.cas_ms = *t;
            } else if (a == "--threads") {
                const auto n = cislo<int>(*h);
                if (!n || *n < 1 || *n > nejvic_vlaken)
                    return chyba_volby("počet vláken musí být číslo od 1 do " + std::to_string(nejvic_vlaken)
                                       + ", ne „" + *h + "“");
                zadani.vlakna = *n;
            } else {
                const auto s = cislo<std::uint64_t>(*h);
                if (!s)
                    return chyba_volby("semínko musí být nezáporné celé číslo, ne „" + *h + "“");
                seed = *s;
            }
        } else if (a.size() > 1 && a[0] == '-') {
            return chyba_volby("neznámá volba „" + a + "“");
        } else if (soubor) {
            return chyba_volby("nejvýš jeden soubor, ne i „" + a + "“");
        } else {
            soubor = argv[i];
        }
    }

    std::ifstream f;
    if (soubor) {
        f.open(soubor, std::ios::binary);
        if (!f) {
            std::fprintf(stderr, "tavrela-engine: soubor „%s“ nelze otevřít: %s\n", soubor, std::strerror(errno));
            return 1;
        }
    }
    std::istream& vstup = soubor ? static_cast<std::istream&>(f) : std::cin;

    if (nboard)
        return nboard::relace(vstup, zadani, seed);

    motor::Hledani hledani(seed);
    cteni::CteniPozic radky(vstup);
    motor::Pozice pozice;
    std::string chyba;
    for (;;) {
        const cteni::Radek radek = radky.dalsi(pozice, chyba);
        if (radek == cteni::Radek::konec)
            break;
        if (radek == cteni::Radek::prazdny)
            continue;
        if (radek == cteni::Radek::chybny) {
            std::fprintf(stderr, "tavrela-engine: řádek %ld: %s\n", radky.cislo_radku(), chyba.c_str());
            return 2;
        }
        const motor::Vysledek v = hledani.hledej(pozice, zadani);
        if (v.tah == motor::PAS)
            std::printf("pass ");
        else
            std::printf("%c%c ", 'a' + v.tah % 8, '1' + v.tah / 8);
        std::printf(v.skore > 0 ? "+%d %s\n" : "%d %s\n", v.skore, v.presne ? "exact" : "estimate");
        // Each answer goes out at once, for a program that drives the engine line by line; one
        // that cannot is the end of the run, not a position answered.
        if (!vypsano())
            return 3;
    }
    // A failure to read is no end of the input: the positions after it were never answered.
    if (soubor ? f.bad() : std::ferror(stdin) != 0) {
        const int chyba_cteni = errno;
        if (soubor)
            std::fprintf(stderr, "tavrela-engine: soubor „%s“ nelze přečíst: %s\n", soubor, std::strerror(chyba_cteni));
        else
            std::fprintf(stderr, "tavrela-engine: standardní vstup nelze přečíst: %s\n", std::strerror(chyba_cteni));
        return 1;
    }
    return 0;
}
