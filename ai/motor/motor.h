#pragma once

// The engine of the computer's higher levels: a library of its own, without Qt and without
// any program-wide state. A search object owns everything a search needs (its table, its
// random source), so the computer's and the advisor's searches never share state; one search
// object is used by one thread at a time. A search may run on threads of its own besides the
// calling one; each has ended when it returns.
//
// Squares are numbered 0..63 row by row from a1: a1 = 0, b1 = 1, ..., h1 = 7, a2 = 8, ..., h8 = 63.
// The board's cell (x, y) (column 1..8, row 1..8) is square (y - 1) * 8 + x - 1.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace motor {

using Bitboard = std::uint64_t;

// A position from the side to move's view: its stones and the other side's.
struct Pozice {
    Bitboard hrac = 0;
    Bitboard souper = 0;
    bool operator==(const Pozice&) const = default;
};

inline constexpr int PAS = -1;

struct Vysledek {
    int tah = PAS;          // 0..63, or PAS when the side to move has no move
    // Discs, from the side to move's view: the final margin the search expects (exact when
    // presne; a game that ends early gives its empty squares to the winner). At level 1,
    // which does not search, the margin on the board after the move (with PAS, on the board).
    // Otherwise with PAS, what the position is worth with the other side to move on (or the
    // final margin of a game that is over).
    int skore = 0;
    bool presne = false;    // the endgame was solved: skore is the exact final margin
    int hloubka = 0;        // the depth the search completed (the empty squares when solved)
    std::uint64_t uzly = 0; // positions visited, by all the search's threads together
};

// The levels, 1 (the game's original rule) up to pocet_urovni() (the strongest).
int pocet_urovni();
// The level's Czech name, UTF-8.
std::string nazev_urovne(int uroven);
// The level's default budget for one move, in milliseconds of wall time (0 for level 1, which
// answers at once). A search may end well before it, never more than a few milliseconds after.
int cas_urovne(int uroven);

struct Zadani {
    int uroven = 1;         // out of range is taken as the nearest level
    int cas_ms = -1;        // the budget; -1 for the level's own
    bool vyresit = false;   // solve the endgame exactly, with no time limit
    // Asked for 0 or 1 at each tie, as the game's coin is (level 1); empty: the search's own
    // random source.
    std::function<int()> mince;
    // Set from another thread to end the search early: it returns within a few milliseconds
    // with the best move found so far (a legal move even when set before the search began).
    const std::atomic<bool>* stop = nullptr;
    // The threads the search uses; 0: all the machine's but one (at least one).
    int vlakna = 0;
};

// The table of the game's own search: with the learned evaluation's weights within 64 MiB.
inline constexpr std::size_t TABULKA_BAJTU = std::size_t(48) << 20;
// The table of a search beside it (the values of the moves, the rozbor), so that all of them
// together keep within that.
inline constexpr std::size_t MALA_TABULKA_BAJTU = std::size_t(8) << 20;

class Hledani {
public:
    // The seed of the search's random source (the lower levels' choice among near-equal moves,
    // level 1's coin when Zadani::mince is empty). The table (of at most `bajtu_tabulky`) is
    // made when a level above 1 first searches.
    explicit Hledani(std::uint64_t seed = 0, std::size_t bajtu_tabulky = TABULKA_BAJTU);
    ~Hledani();
    Hledani(const Hledani&) = delete;
    Hledani& operator=(const Hledani&) = delete;

    Vysledek hledej(const Pozice& pozice, const Zadani& zadani);
    // Whether the search has made its table yet (a level above 1 has searched).
    bool ma_tabulku() const;

private:
    struct Data;
    Data* data_;
};

// The value of one legal move to the side to move: the final margin it can expect after the
// move, in discs from its own view; exact when presne.
struct Hodnota_tahu {
    int tah = PAS;
    int skore = 0;
    bool presne = false;
};
// The value of every legal move of the position, by square (none when the side to move must
// pass): each move's position searched with `hledani` in turn, within an equal share of the
// budget. A stop set meanwhile ends it with the moves searched whole before it (hodnoty.h).
std::vector<Hodnota_tahu> hodnoty_tahu(Hledani& hledani, const Pozice& pozice, const Zadani& zadani);

} // namespace motor
