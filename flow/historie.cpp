// The move list, the compact history and the players' clocks.

#include "flow/stav.h"
#include "flow/zaznam.h"
#include "ui/u_tavrela_main.h"

#include <QScrollBar>
#include <limits>

void TMain::zapis_tah(int x, int y, Bunka hrac_tahu)
{
    ListBox1->addItem(radek_tahu(jmena[hrac_tahu], x, y));
    ListBox1->setCurrentRow(ListBox1->count() - 1);
    ListBox1->scrollToBottom();
    ListBox1->horizontalScrollBar()->setValue(0);   // bringing a long line into view must not shift the list
    historie = pridej_do_historie(historie, x, y);
    // A pass leaves the mark where it was; a resumed game's replay leaves it on its last move.
    if (x != 0)
        Image1->nastav_posledni_tah({x, y});
}

void TMain::Timer1Timer()
{
    // The second goes to whoever is on turn, also while the computer or the peer thinks.
    // A clock from a saved game may start anywhere up to the largest count; there it stays.
    if (casy[hrac] < std::numeric_limits<std::int32_t>::max())
        ++casy[hrac];
    Label20->setText(text_hodin(casy[0]));
    Label21->setText(text_hodin(casy[1]));
}
