// The program's entry: the command line (only --help and --version), the main window, then
// the splash while it starts, then the message loop.

#include "assets/artwork.h"
#include "desktop/spusteni.h"
#include "platform/platforma.h"
#include "ui/u_tavrela_main.h"
#include "ui/u_tavrela_splash_screen.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    if (const std::optional<int> kod = spusteni::vyrid_prikazovou_radku(argc, argv))
        return *kod;

    QApplication aplikace(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavrela 1.1"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tavrela 1.1"));
    spusteni::predstav_aplikaci();
    platforma::priprav_pisma();
    platforma::priprav_cestinu();
    platforma::priprav_zvuk(artwork::zvuk_tahu());

    TMain Main;
    if (Main.odmitnuto())
        return 1;
    TSplash Splash(&Main);
    Main.Splash = &Splash;
    Splash.FormCreate();
    return QApplication::exec();
}
