// tavrela_trenink: the learned evaluation's tools (README, "The learned evaluation").
//   tavrela_trenink games --out DIR [--games N] [--threads N] ...
//   tavrela_trenink label --games DIR --out DIR [--solve-from E] [--follow 1] ...
//   tavrela_trenink fit --data DIR --out FILE [--cache DIR] ...
//   tavrela_trenink match --weights FILE [--a vzory|hodnoceni|motor] [--b ...] ...
//   tavrela_trenink error --solved FILE --weights FILE [--games DIR] ...
//   tavrela_trenink mpc --data DIR --raw FILE --out FILE [--depth D] ...
//   tavrela_trenink bench --games DIR [--time MS | --depth D] [--probcut 0|1]

#include <cstdio>
#include <string>

#include "tools/trenink/prikazy.h"

int main(int argc, char** argv)
{
    struct Prikaz {
        const char* jmeno;
        int (*spust)(int, char**);
    };
    const Prikaz prikazy[] = {{"games", trenink::prikaz_hry},   {"label", trenink::prikaz_oznac},
                              {"fit", trenink::prikaz_fit},     {"match", trenink::prikaz_zapas},
                              {"error", trenink::prikaz_chyba}, {"mpc", trenink::prikaz_mpc},
                              {"bench", trenink::prikaz_bench}};
    if (argc >= 2)
        for (const Prikaz& p : prikazy)
            if (std::string(argv[1]) == p.jmeno)
                return p.spust(argc - 2, argv + 2);
    std::fprintf(stderr, "usage: tavrela_trenink games|label|fit|match|error|mpc|bench [--option value ...]\n");
    return 2;
}
