#include "assets/artwork.h"

#include "assets/kresba.h"
#include "assets/svg_modul.h"
#include "platform/moduly.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QResource>
#include <array>
#include <vector>

namespace artwork {

namespace {

// Pixmaps must not outlive the application object, so the cache goes with it: the four
// stones for each ratio asked for.
std::vector<std::pair<qreal, std::array<QPixmap, 4>>>* kameny = nullptr;

void uvolni_kameny()
{
    delete kameny;
    kameny = nullptr;
}

const QString slozka_predkreslenych = QStringLiteral(":/predkreslene/");

QString jmeno_predkresleneho(const QString& jmeno, QSize velikost, int pomer)
{
    return QStringLiteral("%1-%2x%3-%4.argb").arg(jmeno).arg(velikost.width()).arg(velikost.height()).arg(pomer);
}

// The picture rasterised at build time, or a null image where that size and ratio was not.
QImage predkresleny(const QString& jmeno, QSize velikost, qreal pomer)
{
    if (pomer != 1.0 && pomer != 2.0)
        return {};
    const int p = int(pomer);
    const QResource zdroj(slozka_predkreslenych + jmeno_predkresleneho(jmeno, velikost, p));
    if (!zdroj.isValid())
        return {};
    const int sirka = velikost.width() * p, vyska = velikost.height() * p;
    if (zdroj.uncompressedSize() != qint64(sirka) * vyska * 4)
        return {};
    QImage obraz;
    if (zdroj.compressionAlgorithm() == QResource::NoCompression) {
        // Read in place from the binary; the pixmap made from it takes its own copy.
        obraz = QImage(zdroj.data(), sirka, vyska, QImage::Format_ARGB32_Premultiplied);
    } else {
        const QByteArray data = zdroj.uncompressedData();
        obraz = QImage(reinterpret_cast<const uchar*>(data.constData()), sirka, vyska,
                       QImage::Format_ARGB32_Premultiplied).copy();
    }
    obraz.setDevicePixelRatio(pomer);
    return obraz;
}

// The picture drawn from its SVG source by the SVG module; a null image without the module.
QImage nakresli_svg(const QString& jmeno, QSize velikost, qreal pomer)
{
    using Kreslic = void (*)(const QString*, const QSize*, double, QImage*);
    static const auto kreslic = reinterpret_cast<Kreslic>(moduly::funkce(TAVRELA_MODUL_SVG, TAVRELA_VYKRESLI_SVG));
    QImage obraz;
    if (kreslic)
        kreslic(&jmeno, &velikost, pomer, &obraz);
    return obraz;
}

}  // namespace

qreal pomer_obrazovky()
{
    return qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
}

QPixmap kamen(int index, qreal pomer)
{
    if (index < 0 || index > 3) {
        return {};
    }
    if (pomer <= 0)
        pomer = pomer_obrazovky();
    if (!kameny) {
        kameny = new std::vector<std::pair<qreal, std::array<QPixmap, 4>>>;
        qAddPostRoutine(uvolni_kameny);
    }
    for (const auto& [p, ctyri] : *kameny)
        if (p == pomer)
            return ctyri[index];
    std::array<QPixmap, 4> ctyri;
    std::array<QImage, 4> obrazy;
    for (int i = 0; i < 4; ++i)
        obrazy[i] = predkresleny(QStringLiteral("kamen%1").arg(i), {70, 70}, pomer);
    if (obrazy[0].isNull() || obrazy[1].isNull() || obrazy[2].isNull() || obrazy[3].isNull())
        obrazy = vykresli_kameny(pomer);
    for (int i = 0; i < 4; ++i)
        ctyri[i] = QPixmap::fromImage(obrazy[i]);
    kameny->emplace_back(pomer, ctyri);
    return ctyri[index];
}

QImage obraz(const QString& jmeno, QSize velikost, qreal pomer)
{
    if (velikost.isEmpty() || !platne_jmeno(jmeno)) {
        return {};
    }
    if (pomer <= 0)
        pomer = pomer_obrazovky();
    const QImage hotovy = predkresleny(jmeno, velikost, pomer);
    return hotovy.isNull() ? nakresli_svg(jmeno, velikost, pomer) : hotovy;
}

QPixmap obrazek(const QString& jmeno, QSize velikost, qreal pomer)
{
    return QPixmap::fromImage(obraz(jmeno, velikost, pomer));
}

QList<std::pair<QString, QSize>> predkreslene()
{
    QList<std::pair<QString, QSize>> vysledek;
    for (const QString& soubor : QDir(slozka_predkreslenych).entryList(QDir::Files, QDir::Name)) {
        const QStringList casti = soubor.chopped(7).split(QLatin1Char('-'));
        if (!soubor.endsWith(QLatin1String("-1.argb")) || !platne_jmeno(casti.value(0)))
            continue;   // the stones are not named pictures
        const QStringList rozmery = casti.value(1).split(QLatin1Char('x'));
        vysledek.append({casti.value(0), QSize(rozmery.value(0).toInt(), rozmery.value(1).toInt())});
    }
    return vysledek;
}

QIcon ikona()
{
    // The desktop asks for the window icon in pixels, whatever the screen's ratio. Sizes up
    // to a title bar's and a task switcher's: larger ones come from the icon theme, where
    // the installation puts them, and every size here is copied to the X server for each
    // window at its start.
    QIcon vysledek;
    for (int strana : {16, 24, 32, 48, 64}) {
        vysledek.addPixmap(obrazek(QStringLiteral("tavrela"), QSize(strana, strana), 1));
    }
    return vysledek;
}

QUrl zvuk_tahu()
{
    return QUrl(QStringLiteral("qrc:/assets/tah.wav"));
}

}  // namespace artwork
