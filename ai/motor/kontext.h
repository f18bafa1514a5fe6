#pragma once

// What one search carries along: its table, the node count, the deadline and the stop flags
// (the caller's, and for one thread of several the flag that ends them all).

#include <atomic>
#include <chrono>
#include <cstdint>

#include "ai/motor/tabulka.h"

namespace motor {

using Hodiny = std::chrono::steady_clock;

struct Kontext {
    Tabulka* tabulka = nullptr;           // may be null: a search without a table
    const std::atomic<bool>* stop = nullptr;
    const std::atomic<bool>* konec = nullptr; // the end of a search of several threads, or null
    bool s_terminem = false;
    Hodiny::time_point termin{};
    std::uint64_t uzly = 0;
    bool prerusen = false;
    bool jedno_z_vlaken = false; // one of several threads: the table's generation is not its to change

    // Counts a node; every 256th looks at the stop flag and the clock. Once it says true it
    // keeps saying so, and every search unwinds without using what it found.
    bool preruseno()
    {
        if ((++uzly & 255) == 0 && !prerusen)
            zkontroluj();
        return prerusen;
    }
    void zkontroluj()
    {
        if ((stop && stop->load(std::memory_order_relaxed)) || (konec && konec->load(std::memory_order_relaxed))
            || (s_terminem && Hodiny::now() >= termin))
            prerusen = true;
    }
};

} // namespace motor
