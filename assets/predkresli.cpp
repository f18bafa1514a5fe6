// Build tool: rasterises the stones and the SVG pictures of the resources at the sizes the
// program shows them, at device pixel ratios 1 and 2, into raw images the program keeps in
// its resources.
//
//   tavrela_predkresli FOLDER NAME:WIDTH:HEIGHT...
//
// Each picture gives FOLDER/NAME-WIDTHxHEIGHT-RATIO.argb, the stones kamen0 to kamen3 at 70x70: the premultiplied ARGB pixels,
// row by row, WIDTH × RATIO by HEIGHT × RATIO of them, as this machine keeps them in memory.

#include "assets/kresba.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char* argv[])
{
    QGuiApplication aplikace(argc, argv);   // painting needs it; the build runs it offscreen
    const QStringList argumenty = QGuiApplication::arguments();
    if (argumenty.size() < 3) {
        std::fputs("použití: tavrela_predkresli SLOŽKA JMÉNO:ŠÍŘKA:VÝŠKA...\n", stderr);
        return 2;
    }
    const QDir slozka(argumenty[1]);
    if (!slozka.mkpath(QStringLiteral(".")))
        return 1;
    // The stones, "kamen0" to "kamen3" by a board cell's value.
    for (int pomer : {1, 2}) {
        const auto kameny = artwork::vykresli_kameny(pomer);
        for (int i = 0; i < 4; ++i) {
            const QImage obraz = kameny[i].convertToFormat(QImage::Format_ARGB32_Premultiplied);
            QFile soubor(slozka.filePath(QStringLiteral("kamen%1-70x70-%2.argb").arg(i).arg(pomer)));
            if (!soubor.open(QIODevice::WriteOnly)
                || soubor.write(reinterpret_cast<const char*>(obraz.constBits()), obraz.sizeInBytes())
                       != obraz.sizeInBytes())
                return 1;
        }
    }
    for (qsizetype i = 2; i < argumenty.size(); ++i) {
        const QStringList casti = argumenty[i].split(QLatin1Char(':'));
        const QSize velikost(casti.value(1).toInt(), casti.value(2).toInt());
        for (int pomer : {1, 2}) {
            const QImage obraz = artwork::vykresli_svg(casti.value(0), velikost, pomer);
            const QString jmeno = QStringLiteral("%1-%2x%3-%4.argb")
                                      .arg(casti.value(0)).arg(velikost.width()).arg(velikost.height()).arg(pomer);
            QFile soubor(slozka.filePath(jmeno));
            if (casti.size() != 3 || obraz.isNull() || !soubor.open(QIODevice::WriteOnly)
                || soubor.write(reinterpret_cast<const char*>(obraz.constBits()), obraz.sizeInBytes())
                       != obraz.sizeInBytes()) {
                std::fprintf(stderr, "tavrela_predkresli: %s nelze vykreslit\n", qPrintable(argumenty[i]));
                return 1;
            }
        }
    }
    return 0;
}
