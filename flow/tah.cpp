// The turn cycle: starting a game, playing a move, handing the turn over, passing and
// the end of the game. Every move goes through hraj and every pass through vzdat_tah.

#include "ai/jmena_pocitace.h"
#include "flow/stav.h"
#include "flow/zaznam.h"
#include "platform/platforma.h"
#include "ui/animace.h"
#include "ui/u_tavrela_main.h"

void TMain::start(QString jmeno_cerneho, QString jmeno_bileho)
{
    // The names arrive by value, so a call with the current names swapped swaps them.
    konec = false;
    hrac = 0;
    typ_hry = lokalni;
    jmena[0] = jmeno_cerneho;
    jmena[1] = jmeno_bileho;
    zacni_partii();
}

void TMain::start_proti_pc()
{
    platforma::zamichej();
    konec = false;
    hrac = 0;
    typ_hry = proti_pc;
    jmena[0] = orizni_jmeno(Edit1->text());
    radit = CheckBox1->isChecked();
    jmena[1] = vyber_jmeno_pocitace(jmena[0], platforma::nahodny_index);
    zacni_partii();
    if (radit)
        porad(0);
}

void TMain::priprav_partii()
{
    zastav_hledani();
    zrus_rozbor();
    znovu_.clear();
    historie.clear();
    ListBox1->clear();
    Label20->setText(QStringLiteral("00:00"));
    Label21->setText(QStringLiteral("00:00"));
    nova->hide();
    deska->show();
    zobraz_pole();
}

void TMain::zacni_partii()
{
    priprav_partii();
    casy[0] = casy[1] = 0;
    Timer1->start();
    zobraz_panel();
    inicializuj_pole();
    zobraz_hrace();
    zobraz_pocty();
}

void TMain::hraj(int x, int y, Bunka hrac_tahu)
{
    zapomen_vracene();
    platforma::prehraj_zvuk(QStringLiteral("start"));
    pole[x][y] = hrac_tahu;
    vykresli_kamen(x, y, hrac_tahu);
    // Only the drawing of the turned stones waits; the board is already the move's.
    animace->zacni_tah();
    otoc_kameny(x, y, hrac_tahu);
    animace->spust();
    zapis_tah(x, y, hrac_tahu);
    if (vlastni_tah_site())
        odesli_text(QString::number(x) + QString::number(y));
    zobraz_pocty();
    if (nelze_hrat())
        konec_hry();
    else
        zmen_hrace();
    obnov_znacky();
}

void TMain::zmen_hrace()
{
    if (hrac == 0) {
        hrac = 1;
    } else {
        hrac = 0;
        if (typ_hry == proti_pc && radit)
            porad(0);
    }
    zobraz_hrace();
    if (hrac == 1 && typ_hry == proti_pc)
        zacni_tah_pocitace();
}

void TMain::vzdat_tah(Bunka hrac_tahu)
{
    if (moznych_tahu(hrac_tahu) != 0)
        return;
    zapomen_vracene();
    zapis_tah(0, 0, hrac_tahu);
    // Tested before the turn changes: a pass received from the peer is not sent back.
    if (vlastni_tah_site())
        odesli_text(QStringLiteral("00"));
    zmen_hrace();
    obnov_znacky();
}

void TMain::SpeedButton9Click()
{
    if (konec)
        return platforma::zprava(text_hra_skoncila());
    if (!smi_tahnout_odsud())
        return platforma::zprava(text_nejste_na_rade());
    const int n = moznych_tahu(hrac);
    if (n == 0)
        vzdat_tah(hrac);
    else
        platforma::zprava(text_mate_moznosti(n));
}

void TMain::konec_hry()
{
    Timer1->stop();
    konec = true;
    Label23->setText(QStringLiteral("Hra skončila"));
    // No advice stands once the game is over.
    Label17->setText(QStringLiteral("Hra skončila."));
    zobraz_vysledky();
}
