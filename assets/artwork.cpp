#include "assets/artwork.h"

#include "assets/kresba.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRadialGradient>
#include <QResource>
#include <array>
#include <vector>

namespace artwork {

namespace {

constexpr int strana_kamene = 70;
// The disc spans pixels 3..67 across and 5..65 down: a stone seen slightly from the front,
// leaving the cell's top and left grid lines visible.
const QRectF obrys_kamene(3.0, 5.0, 65.0, 61.0);
constexpr qreal sirka_okraje = 2.5;

const QColor barva_okraje(192, 192, 192);

// One shared binary outline for every stone: a white stone painted over a black one
// then covers it exactly, with no half-transparent dark fringe left around it.
// The image of a stone at a device pixel ratio: 70 × 70 device-independent pixels.
QImage prazdny_kamen(qreal pomer)
{
    const int strana = qRound(strana_kamene * pomer);
    QImage obraz(strana, strana, QImage::Format_ARGB32);
    obraz.setDevicePixelRatio(pomer);
    return obraz;
}

QImage maska(qreal pomer)
{
    QImage hladky = prazdny_kamen(pomer);
    hladky.fill(Qt::transparent);
    QPainter p(&hladky);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(obrys_kamene);
    p.end();
    QImage binarni(hladky.size(), QImage::Format_Alpha8);
    binarni.setDevicePixelRatio(pomer);
    for (int y = 0; y < binarni.height(); ++y) {
        const QRgb* zdroj = reinterpret_cast<const QRgb*>(hladky.constScanLine(y));
        uchar* cil = binarni.scanLine(y);
        for (int x = 0; x < binarni.width(); ++x) {
            cil[x] = qAlpha(zdroj[x]) >= 128 ? 255 : 0;
        }
    }
    return binarni;
}

// The face of one stone: a shaded disc inside the rim, with concentric rings.
void kresli_tvar(QPainter& p, const QColor& svetla, const QColor& tmava)
{
    const QRectF disk = obrys_kamene.adjusted(sirka_okraje, sirka_okraje, -sirka_okraje, -sirka_okraje);
    QRadialGradient prechod(disk.center(), disk.width() / 2.0,
                            disk.center() - QPointF(disk.width() * 0.18, disk.height() * 0.2));
    prechod.setColorAt(0.0, svetla);
    prechod.setColorAt(1.0, tmava);
    p.setPen(QPen(Qt::black, 1.3));
    p.setBrush(prechod);
    p.drawEllipse(disk);

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, 1.0));
    for (qreal podil : {0.74, 0.5}) {
        const qreal dx = disk.width() * (1.0 - podil) / 2.0;
        const qreal dy = disk.height() * (1.0 - podil) / 2.0;
        p.drawEllipse(disk.adjusted(dx, dy, -dx, -dy));
    }
}

enum class Strana { cerna, bila, pulena };

QImage nakresli_kamen(Strana strana, const QImage& m)
{
    QImage obraz = prazdny_kamen(m.devicePixelRatio());
    obraz.fill(barva_okraje);
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor cerna_svetla(96, 96, 96), cerna_tmava(40, 40, 40);
    const QColor bila_svetla(255, 255, 255), bila_tmava(222, 222, 222);
    switch (strana) {
    case Strana::cerna:
        kresli_tvar(p, cerna_svetla, cerna_tmava);
        break;
    case Strana::bila:
        kresli_tvar(p, bila_svetla, bila_tmava);
        break;
    case Strana::pulena: {
        const qreal stred = obrys_kamene.center().x();
        p.setClipRect(QRectF(0, 0, stred, strana_kamene));
        kresli_tvar(p, cerna_svetla, cerna_tmava);
        p.setClipRect(QRectF(stred, 0, strana_kamene - stred, strana_kamene));
        kresli_tvar(p, bila_svetla, bila_tmava);
        break;
    }
    }
    p.end();

    for (int y = 0; y < obraz.height(); ++y) {
        QRgb* radek = reinterpret_cast<QRgb*>(obraz.scanLine(y));
        const uchar* alfa = m.constScanLine(y);
        for (int x = 0; x < obraz.width(); ++x) {
            radek[x] = alfa[x] ? (radek[x] | 0xff000000u) : 0u;
        }
    }
    return obraz;
}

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
    const QImage m = maska(pomer);
    QImage prazdny = prazdny_kamen(pomer);
    prazdny.fill(Qt::transparent);
    ctyri[0] = QPixmap::fromImage(nakresli_kamen(Strana::cerna, m));
    ctyri[1] = QPixmap::fromImage(nakresli_kamen(Strana::bila, m));
    ctyri[2] = QPixmap::fromImage(prazdny);
    ctyri[3] = QPixmap::fromImage(nakresli_kamen(Strana::pulena, m));
    kameny->emplace_back(pomer, ctyri);
    return ctyri[index];
}

QPixmap obrazek(const QString& jmeno, QSize velikost, qreal pomer)
{
    if (velikost.isEmpty() || !platne_jmeno(jmeno)) {
        return {};
    }
    if (pomer <= 0)
        pomer = pomer_obrazovky();
    QImage obraz = predkresleny(jmeno, velikost, pomer);
    if (obraz.isNull())
        obraz = vykresli_svg(jmeno, velikost, pomer);
    return QPixmap::fromImage(obraz);
}

QList<std::pair<QString, QSize>> predkreslene()
{
    QList<std::pair<QString, QSize>> vysledek;
    for (const QString& soubor : QDir(slozka_predkreslenych).entryList(QDir::Files, QDir::Name)) {
        if (!soubor.endsWith(QLatin1String("-1.argb")))
            continue;
        const QStringList casti = soubor.chopped(7).split(QLatin1Char('-'));
        const QStringList rozmery = casti.value(1).split(QLatin1Char('x'));
        vysledek.append({casti.value(0), QSize(rozmery.value(0).toInt(), rozmery.value(1).toInt())});
    }
    return vysledek;
}

QIcon ikona()
{
    // The desktop asks for the window icon in pixels, whatever the screen's ratio.
    QIcon vysledek;
    for (int strana : {16, 24, 32, 48, 64, 128, 256}) {
        vysledek.addPixmap(obrazek(QStringLiteral("tavrela"), QSize(strana, strana), 1));
    }
    return vysledek;
}

QUrl zvuk_tahu()
{
    return QUrl(QStringLiteral("qrc:/assets/tah.wav"));
}

}  // namespace artwork
