// The board view: the retained board picture, its coordinate labels and the mouse input.

#include "flow/stav.h"
#include "platform/platforma.h"
#include "ui/u_tavrela_main.h"

#include <QPainter>

namespace {
constexpr int bunka = 70;
constexpr int deska_px = 8 * bunka + 1;   // 561: the closing line is the 561st pixel

// The board's left and top margin: it sits at the left, centred vertically.
int okraj() { return (platforma::velikost_obrazovky().height() - deska_px) / 2; }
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
        souradnice[2 * (n - 1)] = popisek(deska, QString(QChar(64 + n)), {m + (n - 1) * bunka, m - 17, bunka, 17},
                                          tahoma(13, true), Qt::white, Qt::AlignHCenter | Qt::AlignTop);
        souradnice[2 * (n - 1) + 1] = popisek(deska, QString::number(n), {m - 15, m + (n - 1) * bunka, 10, bunka},
                                              tahoma(13, true), Qt::white, Qt::AlignCenter);
    }
}

void TMain::zobraz_pole()
{
    const int m = okraj();
    Image1->zmen_velikost({deska_px, deska_px});
    Image1->move(m, m);
    // A new game: the keyboard's cursor is hidden until the keys ask for it, and is placed
    // once the players are set.
    Image1->nastav_kurzor(Image1->kurzor(), false);
    kurzor_od_startu_ = true;
    QPainter p(&Image1->platno);
    p.fillRect(Image1->platno.rect(), barvy::nebeska);
    p.setPen(barvy::namornicka);
    for (int i = 0; i <= 8; ++i)
        p.drawLine(bunka * i, 0, bunka * i, deska_px - 1);
    for (int i = 0; i <= 8; ++i)
        p.drawLine(0, bunka * i, deska_px - 1, bunka * i);
    p.end();
    vykresli_ramecek();
}

void TMain::vykresli_ramecek()
{
    QPainter p(&Image1->platno);
    p.setPen(barvy::namornicka);
    p.setBrush(Qt::NoBrush);
    // With a 1-pixel pen the outline covers 0..560 inclusive, the closing line included.
    p.drawRect(0, 0, deska_px - 1, deska_px - 1);
    p.end();
    Image1->update();
}

void TMain::vykresli_kamen(int x, int y, Bunka kamen)
{
    const int levo = (x - 1) * bunka, vrch = (y - 1) * bunka;
    QPainter p(&Image1->platno);
    p.setPen(barvy::namornicka);
    p.drawLine(levo, vrch, levo + bunka - 1, vrch);
    p.drawLine(levo, vrch, levo, vrch + bunka - 1);
    p.drawPixmap(levo, vrch, ImageList1[kamen]);
    p.end();
    Image1->update(levo, vrch, bunka, bunka);
    ohlas_pole(x, y);
}

void TMain::Image1MouseDown(Qt::MouseButton tlacitko, int x, int y)
{
    if (tlacitko != Qt::LeftButton || konec)
        return;
    const int sloupec = std::min(x / bunka + 1, 8);
    const int radek = std::min(y / bunka + 1, 8);
    const bool prijato = smi_tahnout_odsud() && (typ_hry == proti_pc || typ_hry == lokalni || pripojeno);
    if (prijato && spravny_tah(sloupec, radek, hrac))
        hraj(sloupec, radek, hrac);
}
