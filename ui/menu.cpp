// The game menu over the player panel: saving the running game, the help, leaving the
// game and going back to it.

#include "assets/artwork.h"
#include "flow/stav.h"
#include "platform/kodovani.h"
#include "platform/platforma.h"
#include "saves/ulozena_hra.h"
#include "ui/texty_desky.h"
#include "ui/u_tavrela_main.h"

#include <QPainter>

namespace {
// A menu button with its keys in small letters under its caption.
class TlacitkoSKlavesami : public Tlacitko {
public:
    TlacitkoSKlavesami(QWidget* rodic, const QString& text, const QPixmap& ikona, QRect misto, const QString& klavesy)
        : Tlacitko(rodic, text, ikona, misto), klavesy_(klavesy)
    {
        setAccessibleDescription(klavesy);
        // A smaller caption than the menu's others, so that the keys fit under it.
        setFont(tahoma(15));
    }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        Tlacitko::paintEvent(e);
        QPainter p(this);
        p.setFont(tahoma(10));
        // Greyed only when switched off itself, as the caption is.
        p.setPen(isEnabledTo(parentWidget()) ? barvy::zluta : barvy::seda);
        const int posun = isDown() ? 1 : 0;
        p.drawText(QRect(41 + posun, height() - 13 + posun, width() - 41, 12), Qt::AlignHCenter | Qt::AlignTop,
                   klavesy_);
    }

private:
    QString klavesy_;
};
} // namespace

void TMain::vytvor_menu()
{
    menu = new Panel(deska, barvy::namornicka, Bevel::vystouply, Bevel::vystouply, 1);
    menu->hide();
    // Its controls are built when a game starts or it first opens: a session may hold no
    // game at all.
}

void TMain::priprav_menu()
{
    if (GroupBox3)
        return;
    Label24 = popisek(menu, QStringLiteral("Tavrela 1.1"), {8, 16, 193, 49}, tahoma(37), Qt::white,
                      Qt::AlignHCenter | Qt::AlignTop);

    // The font before the caption: a caption measured in the default font would load a
    // font engine nothing shows.
    GroupBox3 = new QGroupBox(menu);
    GroupBox3->setFont(tahoma(13));
    GroupBox3->setTitle(QStringLiteral(" Uložení aktuální hry "));
    GroupBox3->setGeometry(16, 72, 177, 169);
    nastav_barvu_textu(GroupBox3, Qt::white);
    ComboBox2 = new QComboBox(GroupBox3);
    ComboBox2->setGeometry(16, 24, 145, 24);
    ComboBox2->setFont(tahoma(13));
    povol(ComboBox2, true);
    Label16 = popisek(GroupBox3, QStringLiteral("Název hry:"), {16, 56, 0, 0}, tahoma(13), Qt::white);
    Edit6 = textove_pole(GroupBox3, {}, {16, 72, 145, 24}, 13, 16);
    povol(Edit6, true);
    // The name goes into the save file: only what its code page holds can be typed.
    Edit6->setValidator(validator_1250(Edit6));

    SpeedButton4 = tlacitko(GroupBox3, QStringLiteral("Uložit hru"), QStringLiteral("ulozit"), {16, 112, 145, 41},
                            &TMain::SpeedButton4Click);
    SpeedButton7 = tlacitko(menu, QStringLiteral("Nápověda"), QStringLiteral("help"), {16, 256, 177, 41},
                            &TMain::SpeedButton7Click);
    SpeedButton6 = tlacitko(menu, QStringLiteral("Konec hry"), QStringLiteral("konec"), {16, 312, 177, 41},
                            &TMain::SpeedButton6Click);
    SpeedButton5 = tlacitko(menu, QStringLiteral("Zpět"), QStringLiteral("zpet"), {16, 504, 177, 41},
                            &TMain::SpeedButton5Click);

    // Where the decoration was: what a player looks for during a game.
    const QPixmap zpet = artwork::obrazek(QStringLiteral("zpet"), {32, 32});
    vratit_tah = new TlacitkoSKlavesami(menu, QStringLiteral("Vrátit tah"), zpet, {16, 360, 177, 38},
                                        texty_desky::klavesy_vraceni);
    znovu_zahrat = new TlacitkoSKlavesami(menu, QStringLiteral("Znovu zahrát"), zpet.transformed(QTransform().scale(-1, 1)),
                                          {16, 398, 177, 38}, texty_desky::klavesy_opakovani);
    nastaveni_z_menu = tlacitko(menu, QStringLiteral("Nastavení"), QStringLiteral("menu"), {16, 436, 177, 33},
                                &TMain::zobraz_nastaveni);
    priprav_zapis_menu();
    connect(vratit_tah, &QAbstractButton::clicked, this, obsluha([this] { vrat_z_menu(); }));
    connect(znovu_zahrat, &QAbstractButton::clicked, this, obsluha([this] { znovu_z_menu(); }));

    // A choice made by the user, not the refilling of the list.
    connect(ComboBox2, &QComboBox::activated, this, obsluha([this] { ComboBox2Change(); }));
    sleduj_seznam(ComboBox2);
    pojmenuj_menu();

    // The rozbor of the finished game, where the take-back pair was: that pair no longer
    // applies once the result stands.
    rozbor_z_menu = tlacitko(menu, QStringLiteral("Rozbor partie"), QStringLiteral("poradce"), {16, 360, 177, 38},
                             &TMain::zobraz_rozbor);
    rozbor_z_menu->hide();
}

void TMain::naplni_menu()
{
    priprav_menu();
    zobraz_hry(ComboBox2);
    // Filled while the menu is hidden (a game's start), so that opening it changes no text;
    // an unchanged name is not set again, which would send it as new. Orca reads a text change
    // that comes with the opening after the focus has reached the field, takes the field as
    // its focus without a word and drops the focus as known: the menu and the field's name
    // would go unsaid.
    if (ComboBox2->currentIndex() >= 0) {
        const QString nazev = text(sloty[ComboBox2->currentIndex()].nazev);
        if (Edit6->text() != nazev)
            Edit6->setText(nazev);
    }
}

void TMain::SpeedButton10Click()
{
    naplni_menu();
    menu->setGeometry(Panel3->geometry());
    // Not over the network, nor once the result stands; playing again only what was taken.
    const bool vraceni = !konec && (typ_hry == proti_pc || typ_hry == lokalni);
    vratit_tah->setEnabled(vraceni);
    znovu_zahrat->setEnabled(vraceni && !znovu_.isEmpty());
    for (QWidget* w : {static_cast<QWidget*>(vratit_tah), static_cast<QWidget*>(znovu_zahrat)})
        w->setVisible(!konec);
    rozbor_z_menu->setVisible(konec);
    menu->show();
    menu->raise();
    zamer(Edit6);
}

void TMain::SpeedButton5Click()
{
    // The clock was never stopped by the menu; it stays stopped only when the game is over.
    if (!konec && !Timer1->isActive())
        Timer1->start();
    menu->hide();
    Panel3->show();
}

void TMain::SpeedButton6Click()
{
    if (!konec && !platforma::otazka(QStringLiteral("Opravdu si přejete ukončit hru?")))
        return;
    // The question's box let timers and the peer go on: the game may have ended under it,
    // which leaving handles, or been left already, which leaves nothing to do.
    if (!deska->isVisible())
        return;
    opust_hru();
}

void TMain::SpeedButton7Click() { zobraz_help(); }

void TMain::vrat_z_menu()
{
    SpeedButton5Click();
    vrat_tah();
}

void TMain::znovu_z_menu()
{
    SpeedButton5Click();
    znovu_zahraj();
}
