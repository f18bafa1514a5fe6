#pragma once
// How the program starts on a desktop: what its command line asks for, and the icon and
// desktop entry its windows belong to.

#include <QString>
#include <QStringList>
#include <optional>

namespace spusteni {

// What the command line asks for: start the game, or print a text and end at once.
struct Prikaz {
    bool spustit = true;
    int kod = 0;             // exit code when not starting
    QString text;            // printed before ending
    bool chyba = false;      // printed to standard error rather than standard output
    bool ztlumit = false;    // --mute: the game plays no sound
};

// The arguments as the program got them, its own name first. --help (-h) and --version (-v)
// ask for a text; no argument (or --mute alone) starts the game; anything else is a usage
// error, code 2.
Prikaz rozeber_prikazovou_radku(const QStringList& argumenty);

// Reads the command line before any application object exists (--help must work without a
// display) and prints what it asks for. Gives the exit code, or nothing to start the game
// (`ztlumit` set when --mute asks for silence).
std::optional<int> vyrid_prikazovou_radku(int argc, char* argv[], bool* ztlumit = nullptr);

// The window icon, and the desktop entry the windows belong to (on Wayland the desktop
// finds the entry's name and icon through it). Needs the application object.
void predstav_aplikaci();

}  // namespace spusteni
