// The engine's search on several threads against one: the public endgame positions solved
// exactly (their known scores checked) and the depth and nodes the top level reaches from ten
// middle-game positions, each in wall time, with the threads given; and one thread's speed at
// a fixed depth, in nodes per second of CPU time (the figure to compare across builds of the
// table, as the machine's other load barely moves it).
//
//   tavrela_vlakna_mereni FFO_FILE THREADS [MS]     (MS: the middle game's budget, 1800 unless given)

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>

#include "ai/motor/deska.h"
#include "ai/motor/hledani.h"
#include "ai/motor/motor.h"
#include "ai/motor/tabulka.h"
#include "ai/motor/urovne.h"

using namespace motor;

namespace {

double od(std::chrono::steady_clock::time_point t)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
}

// The same ten positions as tavrela_motor_mereni's.
Pozice nahodna(std::uint64_t seed, int tahu)
{
    std::uint64_t s = seed * 0x9E3779B97F4A7C15ULL + 1;
    Pozice p = zacatek();
    for (int i = 0; i < tahu; ++i) {
        Bitboard m = tahy(p.hrac, p.souper);
        if (!m)
            break;
        s ^= s << 13;
        s ^= s >> 7;
        s ^= s << 17;
        for (int k = int(s % std::uint64_t(pocet(m))); k > 0; --k)
            m &= m - 1;
        const int pole = std::countr_zero(m);
        p = zahraj(p, pole, otocene(pole, p.hrac, p.souper));
    }
    return p;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: tavrela_vlakna_mereni FFO_FILE THREADS [MS]\n");
        return 2;
    }
    const int vlaken = std::atoi(argv[2]);
    const int ms = argc > 3 ? std::atoi(argv[3]) : 1800;
    int chyby = 0;

    std::printf("Endgame positions solved exactly on %d threads (a fresh search object each):\n", vlaken);
    {
        std::ifstream f(argv[1]);
        std::string l;
        double celkem = 0;
        while (std::getline(f, l)) {
            if (l.size() < 66)
                continue;
            Pozice p;
            for (int i = 0; i < 64; ++i) {
                if (l[std::size_t(i)] == 'X')
                    p.hrac |= bit(i);
                else if (l[std::size_t(i)] == 'O')
                    p.souper |= bit(i);
            }
            if (l[65] == 'O')
                std::swap(p.hrac, p.souper);
            const int znamo = std::atoi(l.c_str() + l.rfind(' ') + 1);
            Hledani h;
            Zadani z;
            z.vyresit = true;
            z.uroven = pocet_urovni();
            z.vlakna = vlaken;
            const auto t = std::chrono::steady_clock::now();
            const Vysledek v = h.hledej(p, z);
            const double s = od(t);
            celkem += s;
            const bool ok = v.presne && v.skore == znamo;
            chyby += !ok;
            std::printf("  %-4s %2d empty  %c%c %+3d (known %+3d) %s  %6.2f s wall  %7.1f M nodes  %5.1f M nodes/s\n",
                        l.substr(l.find('#'), l.find(' ', l.find('#')) - l.find('#')).c_str(),
                        64 - pocet(p.hrac | p.souper), 'a' + v.tah % 8, '1' + v.tah / 8, v.skore, znamo,
                        ok ? "ok" : "WRONG", s, v.uzly / 1e6, v.uzly / s / 1e6);
        }
        std::printf("  total %.2f s wall\n", celkem);
    }

    std::printf("Middle game: the top level at %d ms on %d threads:\n", ms, vlaken);
    {
        double hloubky = 0, uzly = 0, cas = 0;
        int n = 0;
        for (int i = 0; i < 10; ++i) {
            const Pozice p = nahodna(std::uint64_t(i) + 1, 14 + 2 * i);
            if (!tahy(p.hrac, p.souper))
                continue;
            Hledani h{std::uint64_t(i)};
            Zadani z;
            z.uroven = pocet_urovni();
            z.cas_ms = 1;
            z.vlakna = vlaken;
            h.hledej(p, z);   // the table made and the weights read outside the time measured
            z.cas_ms = ms;
            const auto t = std::chrono::steady_clock::now();
            const Vysledek v = h.hledej(p, z);
            const double s = od(t);
            std::printf("  %2d empty  depth %2d  %7.1f M nodes  %.2f s wall  %5.1f M nodes/s\n",
                        64 - pocet(p.hrac | p.souper), v.hloubka, v.uzly / 1e6, s, v.uzly / s / 1e6);
            hloubky += v.hloubka;
            uzly += double(v.uzly);
            cas += s;
            ++n;
        }
        std::printf("  mean depth %.1f, %.1f M nodes per search, %.1f M nodes/s\n", hloubky / n, uzly / n / 1e6,
                    uzly / cas / 1e6);
    }

    std::printf("One thread at depth 10 by the learned evaluation, the same ten positions:\n");
    {
        double uzly = 0, cpu = 0;
        for (int i = 0; i < 10; ++i) {
            const Pozice p = nahodna(std::uint64_t(i) + 1, 14 + 2 * i);
            Tabulka t(std::size_t(48) << 20);
            Nastaveni n;
            n.hloubka = 10;
            n.vzory = true;
            Nahoda r(1);
            const std::clock_t c = std::clock();
            const Vysledek v = prohledej(p, n, vychozi_vahy(), &t, nullptr, r);
            cpu += double(std::clock() - c) / CLOCKS_PER_SEC;
            uzly += double(v.uzly);
        }
        std::printf("  %.1f M nodes, %.2f s CPU, %.2f M nodes/s\n", uzly / 1e6, cpu, uzly / cpu / 1e6);
    }
    return chyby ? 1 : 0;
}
