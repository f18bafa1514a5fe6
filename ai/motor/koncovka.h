#pragma once

// The exact endgame solver: the final disc margin with perfect play by both sides (the empty
// squares of a game that ends early go to the winner).

#include "ai/motor/kontext.h"
#include "ai/motor/motor.h"

namespace motor {

struct Reseni {
    int tah = PAS;
    int skore = 0;
    bool hotovo = false; // false: the search was stopped before it finished
};

inline constexpr int BEZ_ODHADU = 1000;

// The exact result and a best move: first whether the side to move wins, draws or loses,
// then the margin, starting from an estimate (in discs) when there is one. Stops when the
// context says so.
Reseni vyres(const Pozice& p, Kontext& k, int odhad = BEZ_ODHADU);

// How long the solver is expected to take on one core after the middle game's first look
// (which gives it an estimate and fills the table), in milliseconds: the mean over positions
// of self-play games on the development machine (20 empty squares: 0.15 s; each further one
// about 2.5 times as long; the slowest take about three times the mean).
double cas_reseni_ms_odhad(int prazdnych);

// Whether a search with a budget (in milliseconds, -1 for none) solves: surely when even a
// slow solve fits, tried when a typical one fits the budget (the middle game's first look
// then goes as deep as it can, and its move stands should the solver not finish), else not.
enum class Resit { ne, zkusit, ano };
Resit resit_v_case(int prazdnych, long rozpocet_ms);

// The score within the window (alpha, beta): exact when strictly inside it, else a bound on
// the side it fell out of. For the tests and for searches of their own.
int vyres_okno(const Pozice& p, int alpha, int beta, Kontext& k);

} // namespace motor
