#pragma once

// The middle game's selective search: before a deep search of a position, a shallow one
// with a window shifted by what the deep one is known to make of it (deep ~ a * shallow + b,
// with a residual of sigma, fitted per stage and depth from searched positions by
// `tavrela_trenink mpc`) tells whether the deep one would almost surely fail high or low,
// and the deep one is then skipped.

namespace motor::probcut {

struct Odhad {
    float a = 1, b = 0, sigma = 0; // hundredths of a disc
};

inline constexpr int NEJMENSI_HLOUBKA = 3; // shallower searches are cheap enough whole
inline constexpr int NEJVETSI_HLOUBKA = 40;
// How many sigmas from the window a shallow result must lie to cut.
inline constexpr float MEZ = 1.5f;

// The shallow search's depth for a deep one: about half, of the same parity (odd and even
// depths end on different sides' moves, and their values lean different ways).
constexpr int melka(int hloubka)
{
    int s = hloubka / 2;
    if (s % 2 != hloubka % 2)
        --s;
    return s < 1 ? 1 : s;
}

// The statistics for a deep search of `hloubka` at `prazdnych` empty squares, or null where
// there are none (too shallow, or a depth not fitted and none of its parity below it).
const Odhad* odhad(int prazdnych, int hloubka);

} // namespace motor::probcut
