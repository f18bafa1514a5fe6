// The player panel beside the board: both players' boxes, the turn line, the move list,
// the advice box and the pass and menu buttons.

#include "assets/artwork.h"
#include "flow/stav.h"
#include "platform/platforma.h"
#include "ui/pristupnost.h"
#include "ui/u_tavrela_main.h"

#include <QPainter>
#include <QTimer>

namespace {
constexpr int kratky_seznam = 56;    // four rows, with the advice box below
constexpr int dlouhy_seznam = 129;   // nine rows, down to the pass button
} // namespace

void TMain::vytvor_panel_hracu()
{
    Panel3 = new Panel(deska, barvy::namornicka, Bevel::vystouply, Bevel::vystouply, 1);
    Panel3->resize(209, 561);
    Panel3->hide();

    Panel1 = new Panel(Panel3, barvy::nebeska, Bevel::vmackly, Bevel::zadny, 1);
    Panel1->setGeometry(16, 16, 177, 113);
    Image7 = new Obrazek(Panel1, {70, 70});
    Image7->move(8, 6);
    Label15 = popisek(Panel1, QStringLiteral("2"), {88, 16, 81, 57}, tahoma(53), Qt::black, Qt::AlignLeft | Qt::AlignBottom);
    Label18 = popisek(Panel1, {}, {8, 80, 161, 25}, tahoma(21), Qt::black, Qt::AlignHCenter | Qt::AlignTop);
    Label20 = popisek(Panel1, QStringLiteral("00:00"), {139, 4, 33, 16}, tahoma(13), Qt::black, Qt::AlignRight | Qt::AlignTop);

    Panel2 = new Panel(Panel3, barvy::namornicka, Bevel::vystouply, Bevel::zadny, 1);
    Panel2->setGeometry(16, 136, 177, 113);
    Image8 = new Obrazek(Panel2, {70, 70});
    Image8->move(8, 6);
    Label13 = popisek(Panel2, QStringLiteral("2"), {88, 8, 81, 65}, tahoma(53), Qt::white, Qt::AlignLeft | Qt::AlignBottom);
    Label19 = popisek(Panel2, {}, {8, 80, 161, 25}, tahoma(21), Qt::white, Qt::AlignHCenter | Qt::AlignTop);
    Label21 = popisek(Panel2, QStringLiteral("00:00"), {139, 4, 33, 16}, tahoma(13), Qt::white, Qt::AlignRight | Qt::AlignTop);

    Label23 = popisek(Panel3, {}, {16, 256, 177, 41}, tahoma(16, true), barvy::zluta, Qt::AlignCenter);
    Label23->setWordWrap(true);
    Label22 = popisek(Panel3, QStringLiteral("Historie tahů:"), {16, 304, 0, 0}, tahoma(13), Qt::white);

    ListBox1 = pristupnost::seznam_tahu(Panel3);
    ListBox1->setGeometry(16, 320, 177, dlouhy_seznam);
    ListBox1->setFont(tahoma(11));
    ListBox1->setUniformItemSizes(true);
    // Tab reaches it to read the moves; nothing else gives it the focus, a click neither.
    ListBox1->setFocusPolicy(Qt::TabFocus);
    ListBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);   // long lines are cut, not scrolled
    // The selection's colours are given too, so that they stay while the result box
    // disables the board screen.
    ListBox1->setStyleSheet(QStringLiteral("QListWidget { background: rgb(166,202,240); color: black;"
                                           " selection-background-color: rgb(0,0,128); selection-color: white; }"
                                           "QListWidget::item { height: 13px; padding: 0px; }"));

    GroupBox4 = new Ramecek(Panel3);
    GroupBox4->setGeometry(16, 381, 177, 68);
    GroupBox4->hide();
    Image6 = new Obrazek(GroupBox4, {48, 48});
    Image6->move(8, 13);
    QPainter(&Image6->platno).drawImage(0, 0, artwork::obraz(QStringLiteral("poradce"), {48, 48}));
    Label17 = popisek(GroupBox4, {}, {56, 13, 117, 49}, tahoma(11), Qt::white, Qt::AlignLeft | Qt::AlignVCenter);

    SpeedButton9 = tlacitko(Panel3, QStringLiteral("Vzdát tah"), QStringLiteral("vzdat"), {16, 456, 177, 41},
                            &TMain::SpeedButton9Click);
    SpeedButton10 = tlacitko(Panel3, QStringLiteral("Menu"), QStringLiteral("menu"), {16, 504, 177, 41},
                             &TMain::SpeedButton10Click);
}

void TMain::zobraz_panel()
{
    Panel3->setGeometry(Image1->x() + 561 + 10, Image1->y(), 209, 561);
    Panel3->show();
    menu->hide();   // a new game begins with its players in view, not the last game's menu
    // The menu is filled a moment after the start, once the start has been told: built and
    // filled with it, its events cost Orca the start's telling.
    QTimer::singleShot(1000, menu, [this] {
        if (!menu->isVisible())
            naplni_menu();
    });
    nakresli_kamen_do(Image7, 0);
    nakresli_kamen_do(Image8, 1);
    const bool s_radou = typ_hry == proti_pc && radit;
    ListBox1->resize(ListBox1->width(), s_radou ? kratky_seznam : dlouhy_seznam);
    GroupBox4->setVisible(s_radou);
    popis_urovne();
}

void TMain::zobraz_hrace()
{
    // The box of the player on turn is sky blue, sunken and lettered in black.
    const struct {
        Panel* box;
        QLabel* popisky[3];
        bool na_tahu;
    } boxy[] = {{Panel1, {Label15, Label18, Label20}, hrac == 0}, {Panel2, {Label13, Label19, Label21}, hrac == 1}};
    for (const auto& b : boxy) {
        b.box->nastav_barvu(b.na_tahu ? barvy::nebeska : barvy::namornicka);
        b.box->nastav_vnejsi(b.na_tahu ? Bevel::vmackly : Bevel::vystouply);
        for (QLabel* label : b.popisky)
            nastav_barvu_textu(label, b.na_tahu ? Qt::black : Qt::white);
    }
    Label18->setText(jmena[0]);
    Label19->setText(jmena[1]);
    Label23->setText(QStringLiteral("Na tahu je ") + jmena[hrac]);
    popis_hrace();
    // The turn has begun: the values of its moves, if they are shown.
    obnov_hodnoty();
    // Every start shows the players once all is set: the keyboard's cursor is placed then.
    if (kurzor_od_startu_)
        umisti_kurzor();
}

void TMain::zobraz_pocty()
{
    Label15->setText(QString::number(pocet_kamenu(CERNY)));
    Label13->setText(QString::number(pocet_kamenu(BILY)));
    popis_hrace();
}
