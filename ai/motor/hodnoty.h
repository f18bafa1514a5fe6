#pragma once

// The value of every legal move, step by step: the game searches each move's position on its
// worker thread one at a time (so that a new board stops it between two moves), and the
// engine's hodnoty_tahu goes through the same steps at once.

#include <vector>

#include "ai/motor/motor.h"

namespace motor {

// A legal move and the position after it, from the other side's view.
struct Po_tahu {
    int tah;
    Pozice pozice;
};
// The legal moves by square; none when the side to move must pass.
std::vector<Po_tahu> pozice_po_tazich(const Pozice& pozice);

// What one of `tahu` moves' searches may take of the whole budget: an equal share of the
// budget (zadani.cas_ms, or the level's own), at least a millisecond of a budget that is
// not nil; a solve keeps no budget.
Zadani zadani_tahu(const Zadani& zadani, int tahu);

// The move's value from the search of the position after it: the other side's margin turned
// round, exact when that search was.
Hodnota_tahu hodnota_z(int tah, const Vysledek& po_tahu);

} // namespace motor
