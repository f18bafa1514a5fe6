#pragma once

// The learned evaluation's view of the board: patterns of squares, each read as one number
// (a base-3 digit per square: 0 empty, 1 the side to move's, 2 the other side's), and a few
// small features beside them. Every pattern is placed on the board in each of its symmetric
// copies, and the copies share one table of weights; the weights are given per stage of the
// game (by the number of empty squares).
//
// Units: the weights and the evaluation are hundredths of a disc of the final margin, from
// the side to move's view, as the middle game's search counts.

#include <array>
#include <cstdint>
#include <vector>

#include "ai/motor/motor.h"

namespace motor::vzory {

// The tables, in the order the weights are kept: the patterns first, then the small features.
enum Tabulka_vah : int {
    HRANA_X,   // an edge with both its X squares
    ROH_2X5,   // a 2 x 5 block in a corner
    ROH_3X3,   // a 3 x 3 block in a corner
    RADA_2,    // the second row (column) from an edge
    RADA_3,
    RADA_4,
    DIAG_8,    // the long diagonals
    DIAG_7,
    DIAG_6,
    DIAG_5,
    DIAG_4,
    MOBILITA_HRACE,   // the side to move's number of moves (capped)
    MOBILITA_SOUPERE, // the other side's
    PARITA,           // whether the number of empty squares is odd
    POCET_TABULEK
};
inline constexpr int POCET_VZORU = MOBILITA_HRACE; // the tables read from squares

inline constexpr int NEJVIC_MOBILITY = 31; // more moves count as this many

// The stages: 1-4 empty squares are the first, 57-60 the last.
inline constexpr int SIRKA_FAZE = 4;
inline constexpr int POCET_FAZI = 15;
constexpr int faze(int prazdnych)
{
    const int f = (prazdnych - 1) / SIRKA_FAZE;
    return f < 0 ? 0 : f >= POCET_FAZI ? POCET_FAZI - 1 : f;
}

// Every symmetric copy of every pattern on the board: 46 of them.
inline constexpr int POCET_VYSKYTU = 46;
inline constexpr int NEJVIC_POLI = 10;

struct Vyskyt {
    int vzor;                             // its table
    int poli;                             // its squares
    std::array<int, NEJVIC_POLI> pole{};  // the squares, digit 0 (lowest) first
};

struct Popis {
    std::array<Vyskyt, POCET_VYSKYTU> vyskyty{};
    std::array<int, POCET_TABULEK> velikost{}; // entries of each table
    std::array<int, POCET_TABULEK> posun{};    // where each table starts within a stage
    int na_fazi = 0;                           // entries of one stage
};
const Popis& popis();

// The entries of one position, each an index into its stage's weights (the table's start
// added): one per pattern copy, then the two mobilities and the parity.
inline constexpr int POCET_PRVKU = POCET_VYSKYTU + 3;
using Prvky = std::array<std::uint32_t, POCET_PRVKU>;
Prvky prvky(const Pozice& p);
// The same by reading each square of each copy one by one: for the tests.
Prvky prvky_po_polich(const Pozice& p);

// The entry of the table that stands for the same configuration as the entry i of it: the
// smallest of the configurations the pattern's own symmetries make of it (an edge read
// from the other end is the same edge). Weights kept equal over such entries make the
// evaluation the same on all eight symmetries of a position.
int kanonicky(int tabulka, int i);

// The weights of all stages: POCET_FAZI * popis().na_fazi of them.
struct Vahy_vzoru {
    std::vector<std::int16_t> vahy;
    const std::int16_t* faze(int f) const { return vahy.data() + std::size_t(f) * std::size_t(popis().na_fazi); }
};
Vahy_vzoru prazdne_vahy();

// The evaluation: hundredths of a disc, from the side to move's view.
int ohodnot(const Pozice& p, const Vahy_vzoru& v);

// The eight symmetries of the board, applied to a position (0 is the identity).
Pozice symetrie(const Pozice& p, int s);

} // namespace motor::vzory
