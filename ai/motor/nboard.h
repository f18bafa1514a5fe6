#pragma once
// tavrela-engine --nboard: the engine behind the NBoard protocol, the line protocol Othello
// analysis programs drive their engines by. Commands come one a line on the input, replies go
// to standard output (flushed after each), faults in the input to standard error without
// ending the session.
//
// The commands: nboard 2, set depth N, set game GGF, set contempt N, move F5[/eval/time],
// hint N, go, ping N, learn, quit. A ping (or quit) read while a search runs stops it: the
// search answers with the best it has found, then the ping is answered.

#include <cstdint>
#include <istream>

#include "ai/motor/motor.h"

namespace nboard {

// How strong `set depth N` (1..60) plays: the level, and the budget of one move in ms
// (-1 for the level's own). Up to depth 7 the level of that depth; from 8 the strongest level,
// its budget growing with the depth from 19 on (100 ms a ply).
struct Sila {
    int uroven;
    int cas_ms;
};
Sila sila_hloubky(int hloubka);

// Runs the session until the input ends or `quit`; `vychozi` is the strength until the first
// `set depth`. Returns the program's exit status: 0, or 3 when standard output failed.
int relace(std::istream& vstup, const motor::Zadani& vychozi, std::uint64_t seed);

} // namespace nboard
