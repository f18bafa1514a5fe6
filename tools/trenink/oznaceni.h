#pragma once

// The labels of one game's positions (the labelling command, tools/trenink/oznac.cpp).

#include <vector>

#include "ai/motor/tabulka.h"
#include "ai/motor/vzory.h"
#include "tools/trenink/zaznamy.h"

namespace trenink {

struct Nastaveni_znacek {
    int resit_od = 20;                       // solved exactly from this many empty squares down
    const motor::vzory::Vahy_vzoru* vahy = nullptr; // with them, a search of `hloubka` labels the earlier positions
    int hloubka = 0;
};

// Appends a label for each position of the game (the finished game left out); nothing for
// a move list that is not a whole legal game.
void oznac_hru(const Hra& h, const Nastaveni_znacek& n, motor::Tabulka& tabulka, std::vector<Oznacena>& vystup);

} // namespace trenink
