#pragma once
// The input of tavrela-engine: positions one a line, read a character at a time, so that a
// line of any length costs no more memory than a short one. Characters are UTF-8 code points
// (a byte that is not UTF-8 counts as one); a byte-order mark opening the input is skipped.

#include <istream>
#include <string>

#include "ai/motor/motor.h"

namespace cteni {

// A count with the noun in its Czech plural form: 1 znak, 2 až 4 znaky, 0 a 5 a víc znaků.
std::string pocet(long long n, const char* jeden, const char* dva_az_ctyri, const char* pet_a_vic);

enum class Radek {
    pozice,   // a position was read
    prazdny,  // an empty line, which asks for nothing
    chybny,   // the line is no position; the rest of it is left unread
    konec,    // the end of the input (or a failure to read it: the stream tells)
};

class CteniPozic {
public:
    explicit CteniPozic(std::istream& vstup) : vstup_(vstup) {}

    // Reads the next line: the position, or in `chyba` what is wrong with the line (Czech).
    Radek dalsi(motor::Pozice& pozice, std::string& chyba);
    // The number of the line last read, from 1.
    long cislo_radku() const { return radek_; }

private:
    char32_t znak();
    bool konec_radku(char32_t z);

    std::istream& vstup_;
    long radek_ = 0;
    bool zacatek_ = true;
};

} // namespace cteni
