// The computer's side of a game against the computer, and the move advisor.

#include "ai/kandidati.h"
#include "ai/rada.h"
#include "flow/stav.h"
#include "platform/platforma.h"
#include "ui/u_tavrela_main.h"

std::optional<QPoint> TMain::tah_prvni_urovne(Bunka hrac_tahu)
{
    platforma::zamichej();
    std::optional<QPoint> tah;
    if (mozne_tahy(hrac_tahu) > 0) {
        const TTah& nejlepsi = tahy[vyber_tah(tahy, platforma::mince)];
        tah = QPoint(nejlepsi.x, nejlepsi.y);
    }
    // Emptied before the move is played: the advice it leads to rebuilds the list.
    tahy.clear();
    return tah;
}

void TMain::generuj_tah(Bunka hrac_tahu)
{
    if (const std::optional<QPoint> tah = tah_prvni_urovne(hrac_tahu))
        hraj(tah->x(), tah->y(), hrac_tahu);
    else
        vzdat_tah(hrac_tahu);
}

void TMain::porad(Bunka hrac_tahu)
{
    // A higher level's advice is the engine's (urovne.cpp).
    if (uroven() > 1)
        return porad_motorem(hrac_tahu);
    const std::optional<QPoint> tah = tah_prvni_urovne(hrac_tahu);
    if (tah)
        kurzor_na_radu(tah->x(), tah->y());
    Label17->setText(text_rady(moznych_tahu(hrac_tahu), tah ? nazev_pole(tah->x(), tah->y()) : QString()));
}

void TMain::Timer3Timer()
{
    Timer3->stop();
    if (typ_hry == proti_pc && hrac == 1) {
        // A higher level's move is the engine's, searched during the delay (urovne.cpp).
        if (uroven() > 1)
            tah_motoru();
        else
            generuj_tah(1);
    }
}
