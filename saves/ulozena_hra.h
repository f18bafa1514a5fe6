#pragma once
// The save slots: the 260-byte record of one saved game, laid out in memory exactly as in
// "tavrela.sav", the ten slots of the program, their default contents and the check that a
// slot can be resumed. Texts are Windows-1250 inside the record and QString outside it.

#include "platform/kodovani.h"

#include <QByteArray>
#include <QString>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

// A string with a length byte and room for N characters. Places after the used length are
// kept as they are: they carry no meaning but are written back unchanged.
template <int N>
struct Retezec {
    std::uint8_t delka;
    std::uint8_t znaky[N];
};

struct TUlozenaHra {
    std::uint8_t typ_hry;       // 0 against the computer, 1 two players
    std::uint8_t radit;         // the advisor, 0 off, 1 on
    Retezec<16> nazev;          // the game's name
    Retezec<16> jmena[2];       // [0] black, [1] white
    std::uint8_t mezera[3];
    qint32_le casy[2];          // seconds, little-endian
    std::uint8_t hrac;          // the player to move
    Retezec<128> historie;      // two characters per move or pass
    Retezec<64> pozice;         // the board row by row, "0" black, "1" white, "2" empty
    std::uint8_t mezera2;
};
static_assert(sizeof(TUlozenaHra) == 260);
static_assert(std::is_standard_layout_v<TUlozenaHra> && std::is_trivially_copyable_v<TUlozenaHra>);
static_assert(offsetof(TUlozenaHra, nazev) == 2 && offsetof(TUlozenaHra, jmena) == 19 &&
              offsetof(TUlozenaHra, casy) == 56 && offsetof(TUlozenaHra, hrac) == 64 &&
              offsetof(TUlozenaHra, historie) == 65 && offsetof(TUlozenaHra, pozice) == 194);

inline constexpr int pocet_slotu = 10;
inline constexpr int velikost_zaznamu = sizeof(TUlozenaHra);

// The ten slots; slot n (1..10) is sloty[n - 1], shown at index n - 1 of both lists.
extern std::array<TUlozenaHra, pocet_slotu> sloty;

// Slot n as a fresh game of "Hráč 1" against "Hráč 2", every other byte 0.
TUlozenaHra vychozi_slot(int cislo);

// The string's text; a length byte beyond the room counts as the whole room.
template <int N>
QString text(const Retezec<N>& r)
{
    return z_1250(QByteArray(reinterpret_cast<const char*>(r.znaky), r.delka < N ? r.delka : N));
}

// Stores at most N characters and leaves the places after them as they were.
template <int N>
void nastav(Retezec<N>& r, const QString& hodnota)
{
    const QByteArray bajty = do_1250(hodnota).left(N);
    r.delka = std::uint8_t(bajty.size());
    std::copy(bajty.begin(), bajty.end(), r.znaky);
}

// Whether the slot holds a game the program could have saved, so that it can be resumed:
// a local mode and player, names within their room, clocks that are not negative, a whole
// board and a history of moves and passes.
bool lze_obnovit(const TUlozenaHra& slot);
