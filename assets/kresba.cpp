#include "assets/kresba.h"

#include <QPainter>
#include <QRadialGradient>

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

}  // namespace

std::array<QImage, 4> vykresli_kameny(qreal pomer)
{
    const QImage m = maska(pomer);
    QImage prazdny = prazdny_kamen(pomer);
    prazdny.fill(Qt::transparent);
    return {nakresli_kamen(Strana::cerna, m), nakresli_kamen(Strana::bila, m), prazdny,
            nakresli_kamen(Strana::pulena, m)};
}

}  // namespace artwork
