// The program's entry: the command line (--help, --version, --mute), the desktop it needs,
// the main window, then the splash while it starts, then the message loop.

#include "assets/artwork.h"
#include "desktop/displej.h"
#include "desktop/spusteni.h"
#include "platform/platforma.h"
#include "ui/nastaveni.h"
#include "ui/u_tavrela_main.h"
#include "ui/u_tavrela_splash_screen.h"

#include <QApplication>
#include <cstdio>
#include <optional>

// Runs start-up as a chain of early exits: the steps up to the desktop check work without a
// QApplication, the later ones run with it in place, and the event loop's result becomes the exit
// code.
int main(int argc, char* argv[])
{
    bool ztlumit = false;
    // The test is whether a code came back, not its value, so a returned 0 ends the program too.
    if (const std::optional<int> kod = spusteni::vyrid_prikazovou_radku(argc, argv, &ztlumit))
        return *kod;
    platforma::nastav_ztlumeni(ztlumit);

    const QString bez_plochy = displej::chybejici_plocha(QProcessEnvironment::systemEnvironment());
    if (!bez_plochy.isEmpty()) {
        std::fputs(bez_plochy.toLocal8Bit().constData(), stderr);
        return displej::kod_bez_plochy;
    }
    volby::priprav_meritko();
    // Lives just around the QApplication constructor: built right before it, destroyed by reset()
    // right after.
    std::optional<displej::HlidaniStartu> hlidani(std::in_place);
    QApplication aplikace(argc, argv);
    hlidani.reset();
    QApplication::setApplicationName(QStringLiteral("Tavrela 1.1"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tavrela 1.1"));
    spusteni::predstav_aplikaci();
    platforma::priprav_pisma();
    platforma::priprav_cestinu();
    platforma::priprav_zvuk(artwork::zvuk_tahu());

    TMain Main;
    if (Main.odmitnuto())
        return 1;
    // Declared after Main, so destroyed before it.
    TSplash Splash(&Main);
    Main.Splash = &Splash;
    Splash.FormCreate();
    return QApplication::exec();
}
