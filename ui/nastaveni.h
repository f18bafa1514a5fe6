#pragma once
// The player's settings: how the stones turn, the legal moves marked and valued, the sound,
// and the program fitted to a large screen. Kept in the user's settings beside the
// computer's strength, never in the save file.

#include <QSize>

namespace volby {

enum class Rychlost { vypnuto = 0, rychle = 1, normalne = 2, pomalu = 3 };

struct Volby {
    Rychlost animace = Rychlost::normalne;
    bool znacky = false;        // the legal moves of the player on turn marked
    bool hodnoty = false;       // the value of every legal move shown on its square
    bool zvuk = true;
    bool prizpusobit = false;   // the whole program scaled to the screen, from the next start
    bool operator==(const Volby&) const = default;
};

// The settings as the user left them; defaults where nothing was saved.
Volby nacti();
void uloz(const Volby& v);

// How long a whole move's turning lasts, in milliseconds; 0 for none.
int delka_animace(Rychlost r);

// The largest scale in steps of 0.25 at which a screen of `pixelu` device pixels still holds
// 800 × 600; 1 for a smaller screen.
double meritko_pro(QSize pixelu);
// The scale the next start is to use (0 when the program is not fitted), remembered while
// the program runs on the screen it was worked out for.
double ulozene_meritko();
void uloz_meritko(double meritko);
// Before the application object: a fitted program asks Qt for its scale, unless the user's
// environment already sets one.
void priprav_meritko();

} // namespace volby
