#include "ai/motor/vahy_programu.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "ai/motor/vahy_soubor.h"

// The weights file, in the program's read-only data as it is: a file of its own would need
// finding beside the program at run time, for the game and for tavrela-engine, installed or
// not; at under 2 MB it costs nothing until it is read.
asm(".section .rodata\n"
    ".balign 16\n"
    "tavrela_vahy_zacatek:\n"
    ".incbin \"" TAVRELA_SOUBOR_VAH "\"\n"
    "tavrela_vahy_konec:\n"
    ".previous\n");
extern "C" const unsigned char tavrela_vahy_zacatek[] asm("tavrela_vahy_zacatek");
extern "C" const unsigned char tavrela_vahy_konec[] asm("tavrela_vahy_konec");

namespace motor::vzory {

const Vahy_vzoru* vahy_programu()
{
    static const std::optional<Vahy_vzoru> vahy = [] {
        std::string chyba;
        std::optional<Vahy_vzoru> v;
        if (const char* cesta = std::getenv("TAVRELA_VAHY"); cesta && *cesta) {
            v = nacti_vahy(cesta, chyba);
        } else {
            v = dekoduj_vahy(std::vector<std::uint8_t>(tavrela_vahy_zacatek, tavrela_vahy_konec), chyba);
            if (!v)
                chyba = "vestavěné váhy hodnocení: " + chyba;
        }
        if (!v)
            std::fprintf(stderr, "Tavrela: %s; počítač hodnotí pozice postaru.\n", chyba.c_str());
        return v;
    }();
    return vahy ? &*vahy : nullptr;
}

} // namespace motor::vzory
