#pragma once

// Another engine as a player: a program started by the shell, given a position a line on
// its standard input and answering each with `MOVE SCORE` on its standard output.

#include <cstdio>
#include <string>
#include <sys/types.h>

#include "ai/motor/motor.h"

namespace trenink {

class Proces {
public:
    explicit Proces(const std::string& prikaz);
    ~Proces(); // closes its input and waits for it
    Proces(const Proces&) = delete;
    Proces& operator=(const Proces&) = delete;

    // Its move in the position (side to move's view), PAS, or -2 when it gave no legal answer.
    int tah(const motor::Pozice& p);

private:
    pid_t pid_ = -1;
    std::FILE* vstup_ = nullptr; // its standard input
    std::FILE* vystup_ = nullptr;
};

// The line of a position with the side to move as X.
std::string radek_pozice(const motor::Pozice& p);

} // namespace trenink
