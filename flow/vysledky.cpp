// The end of a game: the result box with its score, stone and buttons, and the rematch.

#include "flow/stav.h"
#include "flow/zaznam.h"
#include "ui/u_tavrela_main.h"

#include <QPainter>

void TMain::zobraz_vysledky()
{
    const Vysledek v = vyhodnot(pocet_kamenu(CERNY), pocet_kamenu(BILY), jmena[0], jmena[1]);
    QPainter p(&Image12->platno);
    p.fillRect(Image12->platno.rect(), barvy::nebeska);
    p.drawPixmap(0, 0, ImageList1[v.kamen]);
    p.end();
    Image12->update();
    Label10->setText(v.text);
    // A screen reader reads the result with whichever button has the focus.
    for (Tlacitko* t : {SpeedButton13, SpeedButton14, SpeedButton15, rozbor_z_vysledku})
        t->setAccessibleDescription(v.text);

    const bool odveta = typ_hry == lokalni;
    SpeedButton13->move(odveta ? 16 : 64, SpeedButton13->y());
    SpeedButton14->move(152, SpeedButton14->y());
    SpeedButton14->setVisible(odveta);
    SpeedButton15->move(odveta ? 288 : 240, SpeedButton15->y());

    deska->setEnabled(false);
    vycentruj(vysledky);
    vysledky->show();
}

void TMain::SpeedButton13Click()
{
    vysledky->hide();
    uvolni_desku();
}

void TMain::SpeedButton14Click()
{
    vysledky->hide();
    uvolni_desku();
    if (typ_hry == lokalni)
        start(jmena[1], jmena[0]);
}

void TMain::SpeedButton15Click() { opust_hru(); }

void TMain::opust_hru()
{
    odpoj();
    // Leaving stops the game: no clock counting unseen, no computer move on a hidden board.
    Timer1->stop();
    zrus_tah_pocitace();
    zrus_rozbor();
    // A result box may have come while "Konec hry" asked its question: it goes too, and the
    // board it locked takes input again for the next game.
    vysledky->hide();
    uvolni_desku();
    menu->hide();
    deska->hide();
    nova->show();
    zobraz_hry(ComboBox1);
}
