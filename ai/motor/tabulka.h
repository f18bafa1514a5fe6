#pragma once

// The transposition table: a bounded array of two-entry buckets, allocated on first use.
// Each entry keeps the whole position (no false hits), the bounds found for it and its best
// move. Midgame entries (scores in hundredths of a disc, by search depth) and endgame entries
// (exact disc margins) are kept apart by a flag.
//
// The searches of several threads share one table without locks: an entry is three 64-bit
// words, each written and read whole, the two halves of the position stored XORed with the
// word of data. An entry read while another thread rewrites it mixes words of both, and then
// fails to give back the position looked for: it is taken for a miss.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "ai/motor/motor.h"

namespace motor {

struct Zaznam {
    Bitboard hrac = 0, souper = 0;
    std::int16_t dolni = 0, horni = 0; // the score lies within [dolni, horni]
    std::int8_t hloubka = -1;          // -1: an empty entry
    std::int8_t tah = -1;
    std::uint8_t generace = 0;
    std::uint8_t koncovka = 0;
};

class Tabulka {
public:
    // Room for at most `bajtu` bytes of entries (rounded down to a power of two of buckets).
    explicit Tabulka(std::size_t bajtu);

    std::size_t velikost_bajtu() const { return zaznamu_ * sizeof(Slot); }
    // Once a search: the entries of older searches are the first to be replaced.
    void nova_generace() { generace_.fetch_add(1, std::memory_order_relaxed); }
    void vymaz();

    // A copy of the position's entry, or null. The copy belongs to the calling thread and
    // holds until its next lookup.
    const Zaznam* najdi(const Pozice& p, bool koncovka) const;
    void uloz(const Pozice& p, bool koncovka, int hloubka, int dolni, int horni, int tah);

private:
    struct Slot {
        std::atomic<std::uint64_t> hrac{0}, souper{0}; // each XORed with data
        std::atomic<std::uint64_t> data{0};            // 0: empty
    };
    std::size_t index(const Pozice& p) const;

    std::unique_ptr<Slot[]> sloty_;
    std::size_t zaznamu_ = 0; // a power of two, at least 2
    std::atomic<std::uint8_t> generace_{0};
};

} // namespace motor
