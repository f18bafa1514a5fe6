#pragma once

// The training data on disk, in shards of their own so that every step can stop and go on:
// a shard is written whole under a temporary name and renamed, so a shard that exists is
// complete. Games are their move lists; labelled positions are the two bitboards and the
// final margin expected from the side to move's view.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ai/motor/motor.h"

namespace trenink {

// A game: the squares played in order, passes left out (the side without a move passes).
struct Hra {
    std::vector<std::uint8_t> tahy;
};

struct Oznacena {
    motor::Pozice p;
    std::int8_t skore = 0;  // the final margin in discs, from the side to move's view
    std::uint8_t presne = 0; // 1: solved exactly
};

std::string jmeno_hry(const std::string& slozka, int shard);
std::string jmeno_oznacenych(const std::string& slozka, int shard);

bool zapis_hry(const std::string& cesta, const std::vector<Hra>& hry);
std::optional<std::vector<Hra>> cti_hry(const std::string& cesta);
bool zapis_oznacene(const std::string& cesta, const std::vector<Oznacena>& pozice);
std::optional<std::vector<Oznacena>> cti_oznacene(const std::string& cesta);

bool existuje(const std::string& cesta);
// The shards of the folder of that kind ("hry" or "pozice"), by number.
std::vector<int> shardy(const std::string& slozka, const std::string& druh);

// The positions of a game, each from its side to move's view, with whether black is to
// move; a position whose side has no move is left out (the other side's follows). The last
// entry is the finished game. Empty when the move list is not a legal game.
struct Krok {
    motor::Pozice p;
    bool cerny;
};
std::vector<Krok> prehraj(const Hra& h);

} // namespace trenink
