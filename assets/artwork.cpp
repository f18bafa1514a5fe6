#include "assets/artwork.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRadialGradient>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <array>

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
const QImage& maska()
{
    static const QImage obraz = [] {
        QImage hladky(strana_kamene, strana_kamene, QImage::Format_ARGB32);
        hladky.fill(Qt::transparent);
        QPainter p(&hladky);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(obrys_kamene);
        p.end();
        QImage binarni(strana_kamene, strana_kamene, QImage::Format_Alpha8);
        for (int y = 0; y < strana_kamene; ++y) {
            const QRgb* zdroj = reinterpret_cast<const QRgb*>(hladky.constScanLine(y));
            uchar* cil = binarni.scanLine(y);
            for (int x = 0; x < strana_kamene; ++x) {
                cil[x] = qAlpha(zdroj[x]) >= 128 ? 255 : 0;
            }
        }
        return binarni;
    }();
    return obraz;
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

QImage nakresli_kamen(Strana strana)
{
    QImage obraz(strana_kamene, strana_kamene, QImage::Format_ARGB32);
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

    const QImage& m = maska();
    for (int y = 0; y < strana_kamene; ++y) {
        QRgb* radek = reinterpret_cast<QRgb*>(obraz.scanLine(y));
        const uchar* alfa = m.constScanLine(y);
        for (int x = 0; x < strana_kamene; ++x) {
            radek[x] = alfa[x] ? (radek[x] | 0xff000000u) : 0u;
        }
    }
    return obraz;
}

// Pixmaps must not outlive the application object, so the cache goes with it.
std::array<QPixmap, 4>* kameny = nullptr;

void uvolni_kameny()
{
    delete kameny;
    kameny = nullptr;
}

}  // namespace

QPixmap kamen(int index)
{
    if (index < 0 || index > 3) {
        return {};
    }
    if (!kameny) {
        kameny = new std::array<QPixmap, 4>;
        QImage prazdny(strana_kamene, strana_kamene, QImage::Format_ARGB32);
        prazdny.fill(Qt::transparent);
        (*kameny)[0] = QPixmap::fromImage(nakresli_kamen(Strana::cerna));
        (*kameny)[1] = QPixmap::fromImage(nakresli_kamen(Strana::bila));
        (*kameny)[2] = QPixmap::fromImage(prazdny);
        (*kameny)[3] = QPixmap::fromImage(nakresli_kamen(Strana::pulena));
        qAddPostRoutine(uvolni_kameny);
    }
    return (*kameny)[index];
}

QPixmap obrazek(const QString& jmeno, QSize velikost)
{
    static const QRegularExpression platne_jmeno(QStringLiteral("^[a-z]+$"));
    if (velikost.isEmpty() || !platne_jmeno.match(jmeno).hasMatch()) {
        return {};
    }
    const QString cesta = QStringLiteral(":/assets/%1.svg").arg(jmeno);
    if (!QFile::exists(cesta)) {
        return {};
    }
    QSvgRenderer kresba(cesta);
    if (!kresba.isValid()) {
        return {};
    }
    const QSizeF vlastni = kresba.viewBoxF().size().scaled(QSizeF(velikost), Qt::KeepAspectRatio);
    const QRectF cil(QPointF((velikost.width() - vlastni.width()) / 2.0,
                             (velikost.height() - vlastni.height()) / 2.0),
                     vlastni);

    QImage obraz(velikost, QImage::Format_ARGB32_Premultiplied);
    obraz.fill(Qt::transparent);
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    kresba.render(&p, cil);
    p.end();
    return QPixmap::fromImage(obraz);
}

QIcon ikona()
{
    QIcon vysledek;
    for (int strana : {16, 24, 32, 48, 64, 128, 256}) {
        vysledek.addPixmap(obrazek(QStringLiteral("tavrela"), QSize(strana, strana)));
    }
    return vysledek;
}

QUrl zvuk_tahu()
{
    return QUrl(QStringLiteral("qrc:/assets/tah.wav"));
}

}  // namespace artwork
