#pragma once

// The search on several threads over the one table (Lazy SMP): each thread searches the same
// root by itself, the helpers at other depths than the main thread, and what each finds in
// the table speeds the others. The main thread's result is the answer, unless a helper
// completed a deeper iteration or solved the position first. All of them end together: when
// the main thread ends, on the caller's stop flag and at the budget's end.

#include <atomic>

#include "ai/motor/hledani.h"

namespace motor {

// All the machine's threads but one, at least one.
int vychozi_pocet_vlaken();

// As prohledej, on `vlaken` threads (the calling one among them); the node count is theirs
// together. With one thread, or no table to share, it is prohledej.
Vysledek prohledej_vlakny(const Pozice& p, const Nastaveni& n, const Vahy& vahy, Tabulka* tabulka,
                          const std::atomic<bool>* stop, Nahoda& nahoda, int vlaken);

} // namespace motor
