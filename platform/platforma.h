#pragma once
// The thin layer between the program and the desktop: message boxes, the screen size,
// the move sound, the random source, opening a web address and the general error handler.
// Each piece can be taken over by a test so that nothing blocks, sleeps or depends on chance.

#include <QFont>
#include <QMessageBox>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QUrl>
#include <exception>
#include <functional>

namespace platforma {

// --- message boxes ---------------------------------------------------------
enum class Ikona { informace, chyba, otazka };

// A box that the program may close itself, as if OK were pressed, when what it says no longer
// holds: shown with zprava(text, ikona, &zavirani), it closes when zavirani.zavri() is called
// while it is open. A box a test's interceptor took is never open.
class Zavirani {
public:
    void zavri();
    // The platform layer's own: the box shown with it, or none.
    void drz(QMessageBox* box) { box_ = box; }

private:
    QPointer<QMessageBox> box_;
};

// One modal box with an OK button; the icon says whether it is a hint or a failure.
void zprava(const QString& text, Ikona ikona = Ikona::informace, Zavirani* zavirani = nullptr);
// The Yes/No question; true for Yes.
bool otazka(const QString& text);

// A test installs this to see each box instead of it: it gets the text and icon and
// returns the answer (true = Yes/OK). An empty function restores the real boxes.
using Zachytavac = std::function<bool(const QString& text, Ikona ikona)>;
void nastav_zachytavac(Zachytavac zachytavac);

// --- screen ------------------------------------------------------------------
QSize velikost_obrazovky();
// A test sets the screen size the program sees; an invalid size restores the real one.
void nastav_obrazovku(QSize velikost);

// --- sound ---------------------------------------------------------------------
// Loads the move sound once; without it (or without an audio device) sounds stay silent.
void priprav_zvuk(const QUrl& zdroj);
// Plays the named sound without waiting for it.
void prehraj_zvuk(const QString& jmeno);
// A test may watch which sounds were played.
void nastav_posluchace_zvuku(std::function<void(const QString&)> posluchac);
// The player's sound setting, and --mute, which silences the run whatever the setting.
void nastav_zvuk(bool zapnuto);
void nastav_ztlumeni(bool ztlumit);
bool zvuk_zapnut();

// --- random source ---------------------------------------------------------------
// Seeds the generator afresh from the time of day, to the millisecond.
void zamichej();
// A uniform 0 or 1.
int mince();
// A uniform index 0..n-1.
int nahodny_index(int n);
// A test scripts the outcomes: the function gets n (2 for a coin) and returns 0..n-1.
void nastav_nahodu(std::function<int(int n)> zdroj);

// --- web ---------------------------------------------------------------------------
// Asks the desktop to open the address; nothing is reported when it cannot.
void otevri_adresu(const QUrl& adresa);
void nastav_otevirac(std::function<void(const QUrl&)> otevirac);

// --- fonts and language --------------------------------------------------------------
// Registers the program's own Tahoma: Wine's metric-compatible face with the line metrics
// the desktop lays it out with, so that accents on capitals fit their lines. Later calls
// keep the first registration.
void priprav_pisma();
// The program's default font: 11-pixel Tahoma, standing in for the desktop's "MS Sans Serif".
QFont vychozi_pismo();
// The family the program's texts are set in: the one registered, else "Tahoma" as the
// system resolves it.
QString rodina_tahomy();
// Loads Qt's own Czech texts (buttons of the boxes, socket and file errors); later calls
// keep the first translation.
void priprav_cestinu();

// --- general error handler -----------------------------------------------------------
// Runs an event handler; a failure it does not deal with itself is shown in an error box
// with the failure's text and the rest of that handler is skipped. Nothing escapes into
// the event loop.
void zobraz_selhani(const std::exception_ptr& selhani, Zavirani* zavirani = nullptr);

template <typename F>
void osetri(F&& obsluha)
{
    try {
        obsluha();
    } catch (...) {
        zobraz_selhani(std::current_exception());
    }
}

} // namespace platforma
