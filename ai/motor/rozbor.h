#pragma once

// Going through a game with the engine: for each move played, what it was worth against the
// best move of its position and how many discs it lost, and the biggest mistakes of each side.
// The same search object goes through the whole game, from its last move back to its first,
// so that the exact results near the end are in the table when the earlier positions ask.

#include <atomic>
#include <functional>
#include <optional>
#include <vector>

#include "ai/motor/motor.h"

namespace motor {

struct Tah_rozboru {
    int cislo = 0;          // the entry's number in the game, from 1 (a pass is an entry)
    bool cerny = true;      // black moved (or passed)
    int tah = PAS;          // the move played, or PAS
    // Discs, from the view of the side that moved: what the move played is worth, and the
    // best move of the position with its worth. A pass is worth what the position is.
    int hodnota = 0;
    int nejlepsi_tah = PAS;
    int nejlepsi = 0;
    int ztrata = 0;         // nejlepsi - hodnota, never below 0
    bool presne = false;    // both values are exact
    // What the position after the move is worth to black: the line of the game's chart.
    int pro_cerneho() const { return cerny ? hodnota : -hodnota; }
};

struct Rozbor {
    std::vector<Tah_rozboru> tahy; // in the game's order; only the entries done when stopped
    bool dokonceno = false;        // false: stopped before every entry was gone through
};

// `postup` hears (entries done, entries in all) after each entry; `stop` set from another
// thread ends the work within a few milliseconds. `zadani` gives the level and the budget
// of each of the (at most two) searches of an entry; its stop is replaced by `stop`.
// None when an entry is not a legal move of its player (or a pass of one who has a move).
std::optional<Rozbor> rozeber(Hledani& hledani, const std::vector<int>& tahy, Zadani zadani,
                              const std::function<void(int, int)>& postup = {},
                              const std::atomic<bool>* stop = nullptr);

// The indices into rozbor.tahy of a side's `kolik` biggest losses, biggest first (the earlier
// of equal ones first); moves that lost nothing are no mistakes.
std::vector<int> nejvetsi_chyby(const Rozbor& rozbor, bool cerny, int kolik = 3);

} // namespace motor
