#pragma once

// The weights the learned evaluation plays with: those built into the program (the file
// ai/motor/data/vzory.tvz, made by tools/trenink), or the file named by the environment
// variable TAVRELA_VAHY when it is set (to try new weights without a rebuild). Decoded when
// first asked for (a level above 1 first plays), once for the whole program, and never
// changed after.

#include "ai/motor/vzory.h"

namespace motor::vzory {

// Null when the weights cannot be read: the reason goes to standard error, once, and the
// search falls back to the hand-weighted evaluation.
const Vahy_vzoru* vahy_programu();

} // namespace motor::vzory
