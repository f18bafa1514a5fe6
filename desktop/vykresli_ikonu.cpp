// Build tool: draws the program's icon into a PNG of the given size for the desktop's icon
// theme, from the same SVG and with the same code as the window icon.

#include "assets/kresba.h"

#include <QGuiApplication>
#include <cstdio>

int main(int argc, char* argv[])
{
    QGuiApplication aplikace(argc, argv);  // painting needs it; the build runs it offscreen
    const QStringList argumenty = QGuiApplication::arguments();
    bool cislo = false;
    const int strana = argumenty.value(1).toInt(&cislo);
    if (argumenty.size() != 3 || !cislo) {
        std::fputs("použití: tavrela_vykresli_ikonu VELIKOST SOUBOR.png\n", stderr);
        return 2;
    }
    const QImage obraz = artwork::vykresli_svg(QStringLiteral("tavrela"), QSize(strana, strana), 1);
    if (obraz.isNull() || !obraz.save(argumenty[2], "PNG")) {
        std::fprintf(stderr, "tavrela_vykresli_ikonu: %s nelze zapsat\n", qPrintable(argumenty[2]));
        return 1;
    }
    return 0;
}
