// Taking back moves in a game played at this computer: Backspace or Ctrl+Z on the board
// screen, and playing them again: Ctrl+Y or Ctrl+Shift+Z. The game goes back as if the
// moves had not been played; the clocks keep what they have counted.

#include "flow/stav.h"
#include "flow/vraceni.h"
#include "ui/texty_desky.h"
#include "ui/animace.h"
#include "ui/u_tavrela_main.h"

#include <QScopeGuard>
#include <QShortcut>

void TMain::nastav_vraceni()
{
    // On the whole board screen; a text field of the game menu keeps its own Backspace and
    // Ctrl+Z, as Qt lets an editing control override a shortcut.
    for (const QKeySequence& klavesy : {QKeySequence(Qt::Key_Backspace), QKeySequence(Qt::CTRL | Qt::Key_Z)}) {
        auto* zkratka = new QShortcut(klavesy, deska);
        zkratka->setContext(Qt::WidgetWithChildrenShortcut);
        connect(zkratka, &QShortcut::activated, this, obsluha([this] { vrat_tah(); }));
    }
    for (const QKeySequence& klavesy :
         {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}) {
        auto* zkratka = new QShortcut(klavesy, deska);
        zkratka->setContext(Qt::WidgetWithChildrenShortcut);
        connect(zkratka, &QShortcut::activated, this, obsluha([this] { znovu_zahraj(); }));
    }
}

void TMain::vrat_tah()
{
    const std::optional<std::pair<int, Pozice>> cil = kam_vratit();
    if (!cil) {
        // A key that takes nothing back says why, where the board is what the player reads.
        if (deska->isVisible() && deska->isEnabled() && !menu->isVisible()) {
            if (konec)
                ohlas(texty_desky::hra_skoncila);
            else if (typ_hry != proti_pc && typ_hry != lokalni)
                ohlas(texty_desky::nevraci_se_v_siti);
        }
        return;
    }
    const auto& [zbyva, pozice] = *cil;
    if (zbyva < 0)
        return ohlas(texty_desky::nic_k_vraceni);
    // The computer's answer waiting for its delay must never land.
    zrus_tah_pocitace();
    animace->dokonci();
    QStringList vracene;
    for (int i = zbyva; i < ListBox1->count(); ++i)
        vracene << ListBox1->item(i)->text();
    znovu_.append(historie.mid(2 * zbyva));
    prekresli_na(pozice);
    zkrat_zaznam(zbyva);
    hrac = Bunka(zbyva % 2);
    ukaz_vraceni(vracene);
    obnov_znacky();
}

std::optional<std::pair<int, Pozice>> TMain::kam_vratit() const
{
    // Not over the network (the peer has no message for it), not once the result stands, and
    // not under the open game menu, whose slot list would pass its Backspace on.
    if (konec || (typ_hry != proti_pc && typ_hry != lokalni) || !deska->isVisible() || !deska->isEnabled() ||
        menu->isVisible())
        return std::nullopt;
    // Only as far as the record reaches: every line of the list in `historie`, and the board
    // and the player on turn exactly what the record plays to.
    const qsizetype n = historie.size() / 2;
    if (ListBox1->count() != n || hrac != n % 2)
        return std::nullopt;
    const std::optional<QList<Krok>> kroky = prehraj(historie);
    if (!kroky || kroky->last().pozice != aktualni_pozice())
        return std::nullopt;
    const int zbyva = po_vraceni(*kroky, typ_hry);
    if (zbyva < 0)
        return std::pair{-1, Pozice{}};
    return std::pair{zbyva, (*kroky)[zbyva].pozice};
}

void TMain::prekresli_na(const Pozice& pozice)
{
    // Only the cells that differ are redrawn; a cell that empties is wiped first, since a
    // stone drawn as empty stays visible.
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y) {
            const Bunka b = pozice[misto_v_pozici(x, y)];
            if (pole[x][y] == b)
                continue;
            pole[x][y] = b;
            if (b == PRAZDNO)
                vymaz_bunku(x, y);
            else
                vykresli_kamen(x, y, b);
        }
}

void TMain::zkrat_zaznam(int zbyva)
{
    historie.truncate(2 * zbyva);
    while (ListBox1->count() > zbyva)
        delete ListBox1->takeItem(ListBox1->count() - 1);
    if (zbyva > 0)
        ListBox1->setCurrentRow(zbyva - 1);
    ListBox1->scrollToBottom();
    Image1->nastav_posledni_tah(posledni_tah_zaznamu(historie, zbyva));
}

void TMain::ukaz_vraceni(const QStringList& vracene)
{
    // The advice must not take the cursor from the cell the user left it on.
    kurzor_rady_ = -1;
    zobraz_pocty();
    if (typ_hry == proti_pc && radit)
        porad(0);
    zobraz_hrace();
    ohlas_vraceni(vracene);
}

void TMain::znovu_zahraj()
{
    // Where a take-back may be made, and only the board the last take-back left.
    if (!kam_vratit())
        return;
    if (znovu_.isEmpty())
        return ohlas(texty_desky::nic_k_opakovani);
    const QString tahy = znovu_.takeLast();
    hraje_znovu_ = true;
    const auto po = qScopeGuard([this] { hraje_znovu_ = false; });
    for (qsizetype k = 0; k + 1 < tahy.size() && !konec; k += 2) {
        const int x = tahy[k].digitValue(), y = tahy[k + 1].digitValue();
        // The computer's reply comes back with the move: it is not thought out again.
        if (typ_hry == proti_pc && hrac == BILY)
            zrus_tah_pocitace();
        if (x == 0 && y == 0) {
            if (moznych_tahu(hrac) != 0)
                break;
            vzdat_tah(hrac);
        } else {
            if (!spravny_tah(x, y, hrac))
                break;
            hraj(x, y, hrac);
        }
    }
}

void TMain::zapomen_vracene()
{
    if (!hraje_znovu_)
        znovu_.clear();
}
