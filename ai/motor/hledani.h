#pragma once

// The middle game's search: iterative deepening of a principal-variation alpha-beta with the
// table, the move ordering and the budget; near the end it hands over to the endgame solver.

#include <atomic>
#include <cstdint>

#include "ai/motor/hodnoceni.h"
#include "ai/motor/motor.h"
#include "ai/motor/tabulka.h"
#include "ai/motor/vzory.h"

namespace motor {

// A small, fast random source of the search's own (xorshift64*).
class Nahoda {
public:
    explicit Nahoda(std::uint64_t seed);
    std::uint64_t dalsi();
    int pod(int n) { return int(dalsi() % std::uint64_t(n)); } // 0..n-1

private:
    std::uint64_t stav_;
};

struct Nastaveni {
    int hloubka = 60;      // the deepest iteration
    int cas_ms = -1;       // the budget, -1 for none
    int koncovka = 0;      // solve exactly from this many empty squares down
    int nahoda = 0;        // choose at random among moves at most this much (1/100 disc) worse
    bool vyresit = false;  // solve exactly whatever the number of empty squares, with no budget
    bool vzory = false;    // the learned evaluation (the hand-weighted one when its weights cannot be read)
    bool probcut = true;   // the selective search (probcut.h), with the learned evaluation only
};

// One thread's part in a search of several over one table (vlakna.h).
struct Vlakno {
    int cislo = 0;                            // 0: the main thread, whose answer it is
    const std::atomic<bool>* konec = nullptr; // set when the threads' search is over
};

Vysledek prohledej(const Pozice& p, const Nastaveni& n, const Vahy& vahy, Tabulka* tabulka,
                   const std::atomic<bool>* stop, Nahoda& nahoda, const Vlakno& vlakno = {});

// The middle game's search alone, to `hloubka` plies with a full window, in hundredths of a
// disc from the side to move's view (the evaluation's own when null): for the tools.
int hodnota_do_hloubky(const Pozice& p, int hloubka, bool probcut, const vzory::Vahy_vzoru* vzory,
                       Tabulka* tabulka);

} // namespace motor
