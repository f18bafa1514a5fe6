// The module that draws the SVG pictures (assets/svg_modul.h): the one piece of the program
// that needs Qt SVG.

#include "assets/kresba.h"
#include "assets/svg_modul.h"

extern "C" Q_DECL_EXPORT void tavrela_vykresli_svg(const QString* jmeno, const QSize* velikost, double pomer,
                                                   QImage* vysledek)
{
    *vysledek = artwork::vykresli_svg(*jmeno, *velikost, pomer);
}
