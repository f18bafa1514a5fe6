// The board view: the retained board picture, its coordinate labels and the mouse input.

#include "flow/stav.h"
#include "platform/platforma.h"
#include "ui/u_tavrela_main.h"

#include <QPainter>

namespace {
// The board's left and top margin: it sits at the left, centred vertically.
int okraj() { return (platforma::velikost_obrazovky().height() - strana_desky) / 2; }
} // namespace

void TMain::vytvor_desku()
{
    Image1 = new Plocha(deska);
    Image1->stisk = [this](Qt::MouseButton tlacitko, QPoint bod) {
        platforma::osetri([&] { Image1MouseDown(tlacitko, bod.x(), bod.y()); });
    };
}

void TMain::popisky()
{
    const int m = okraj();
    for (int n = 1; n <= 8; ++n) {
        const int od = m + (n - 1) * strana_bunky;
        souradnice[2 * (n - 1)] = popisek(deska, QString(QChar(64 + n)), {od, m - 17, strana_bunky, 17},
                                          tahoma(13, true), Qt::white, Qt::AlignHCenter | Qt::AlignTop);
        souradnice[2 * (n - 1) + 1] = popisek(deska, QString::number(n), {m - 15, od, 10, strana_bunky},
                                              tahoma(13, true), Qt::white, Qt::AlignCenter);
    }
}

void TMain::zobraz_pole()
{
    const int m = okraj();
    Image1->zmen_velikost({strana_desky, strana_desky});
    Image1->move(m, m);
    // A new game: the keyboard's cursor is hidden until the keys ask for it, and is placed
    // once the players are set.
    Image1->nastav_kurzor(Image1->kurzor(), false);
    kurzor_od_startu_ = true;
    Image1->nastav_posledni_tah({});   // no move made yet
    QPainter p(&Image1->platno);
    p.fillRect(Image1->platno.rect(), barvy::nebeska);
    p.setPen(barvy::namornicka);
    for (int i = 0; i <= 8; ++i)
        p.drawLine(strana_bunky * i, 0, strana_bunky * i, strana_desky - 1);
    for (int i = 0; i <= 8; ++i)
        p.drawLine(0, strana_bunky * i, strana_desky - 1, strana_bunky * i);
    p.end();
    vykresli_ramecek();
}

void TMain::vykresli_ramecek()
{
    QPainter p(&Image1->platno);
    p.setPen(barvy::namornicka);
    p.setBrush(Qt::NoBrush);
    // With a 1-pixel pen the outline covers 0..560 inclusive, the closing line included.
    p.drawRect(0, 0, strana_desky - 1, strana_desky - 1);
    p.end();
    Image1->update();
}

void TMain::vykresli_kamen(int x, int y, Bunka kamen)
{
    const QRect r = misto_bunky({x, y});
    QPainter p(&Image1->platno);
    p.setPen(barvy::namornicka);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.drawPixmap(r.topLeft(), ImageList1[kamen]);
    p.end();
    Image1->update(r);
    ohlas_pole(x, y);
}

void TMain::vymaz_bunku(int x, int y)
{
    // Back to the board's sky blue with the cell's top and left lines; the right and bottom
    // lines are the neighbours'.
    QPainter p(&Image1->platno);
    p.fillRect(misto_bunky({x, y}), barvy::nebeska);
    p.end();
    vykresli_kamen(x, y, PRAZDNO);
}

void TMain::Image1MouseDown(Qt::MouseButton tlacitko, int x, int y)
{
    if (tlacitko != Qt::LeftButton)
        return;
    const QPoint b = bunka_na({x, y});
    if (hraje_se_odsud() && spravny_tah(b.x(), b.y(), hrac))
        hraj(b.x(), b.y(), hrac);
}
