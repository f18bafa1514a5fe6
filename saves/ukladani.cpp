// Saving the running game into a slot, resuming a slot, and the two lists of slot names.

#include "flow/stav.h"
#include "flow/zaznam.h"
#include "platform/platforma.h"
#include "saves/soubor_her.h"
#include "saves/ulozena_hra.h"
#include "ui/u_tavrela_main.h"

#include <QDir>
#include <QFileInfo>
#include <QScrollBar>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {
// The slot shown at `index` of a list, or none for an index outside the ten.
TUlozenaHra* slot_na(int index) { return index >= 0 && index < pocet_slotu ? &sloty[index] : nullptr; }

// Whether the program (its effective user) may write the path; errno tells why not.
bool zapisovatelny(const QString& cesta)
{
    return ::faccessat(AT_FDCWD, QFile::encodeName(cesta).constData(), W_OK, AT_EACCESS) == 0;
}

// The reason the save routine's error number tells by itself (a read-only disk, a full one, …);
// empty for those the folder's state tells better.
QString duvod_chyby(int chyba)
{
    switch (chyba) {
    case EWOULDBLOCK: return QStringLiteral("Soubor právě ukládá jiná kopie hry.");
    case ENOSPC:
    case EDQUOT: return QStringLiteral("Na disku není volné místo.");
    case EROFS: return QStringLiteral("Disk je připojen jen pro čtení.");
    case EINVAL: return neni_obycejny_soubor();
    case EFBIG: return QStringLiteral("Soubor by byl větší, než systém dovolí.");
    default: return {};
    }
}

// The line a failed save's message ends with: the folder of the save file and, as far as it
// can be told afterwards, why the file could not be written there.
QString kde_a_proc_neulozeno()
{
    const QFileInfo soubor(soubor_her);
    QString slozka = soubor.absolutePath();
    QString duvod = QStringLiteral("Soubor se nepodařilo zapsat.");
    // The file lies in the working folder, which may have been removed while the game ran:
    // then only the system still knows its name.
    const QString odstranena = QFile::symLinkTarget(QStringLiteral("/proc/self/cwd"));
    if (QDir::currentPath().isEmpty() && odstranena.endsWith(QLatin1String(" (deleted)"))) {
        slozka = odstranena.chopped(10);
        duvod = QStringLiteral("Složka neexistuje.");
    } else if (const QString znama = duvod_chyby(chyba_ukladani()); !znama.isEmpty()) {
        duvod = znama;
    } else if (soubor.isDir()) {
        duvod = QStringLiteral("Na místě souboru %1 je složka.").arg(soubor_her);
    } else if (!zapisovatelny(slozka) && !(soubor.exists() && zapisovatelny(soubor.filePath()))) {
        duvod = QStringLiteral("Složka je jen pro čtení.");
    }
    return slozka + QStringLiteral(": ") + duvod;
}
} // namespace

void TMain::nacti_hry()
{
    const QString chyba = nacti_sloty();
    if (!chyba.isEmpty())
        platforma::zprava(chyba, platforma::Ikona::chyba);
    zobraz_hry(ComboBox1);
}

void TMain::zobraz_hry(QComboBox* seznam)
{
    // Another copy of the game in the same folder may have saved a slot since.
    obnov_sloty();
    const int vybrany = seznam->currentIndex();
    seznam->clear();
    for (const TUlozenaHra& slot : sloty)
        seznam->addItem(text(slot.nazev));
    if (vybrany >= 0)
        seznam->setCurrentIndex(vybrany);
    else if (seznam == ComboBox1)
        seznam->setCurrentIndex(0);
    else
        // The menu's list starts on the slot picked on the new-game screen.
        seznam->setCurrentIndex(ComboBox1->currentIndex());
}

void TMain::uloz_hru(int slot, const QString& nazev)
{
    TUlozenaHra& s = sloty[slot - 1];
    s.typ_hry = typ_hry;
    nastav(s.nazev, nazev);
    nastav(s.jmena[0], jmena[0]);
    nastav(s.jmena[1], jmena[1]);
    s.casy[0] = casy[0];
    s.casy[1] = casy[1];
    s.hrac = hrac;
    nastav(s.historie, historie);
    s.radit = radit ? 1 : 0;
    QString pozice(64, u'2');
    for (int y = 1; y <= 8; ++y)
        for (int x = 1; x <= 8; ++x)
            pozice[misto_v_pozici(x, y)] = QChar(u'0' + pole[x][y]);
    nastav(s.pozice, pozice);
}

void TMain::nacti_hru(int slot)
{
    const TUlozenaHra& s = sloty[slot - 1];
    typ_hry = s.typ_hry;
    jmena[0] = text(s.jmena[0]);
    jmena[1] = text(s.jmena[1]);
    casy[0] = s.casy[0];
    casy[1] = s.casy[1];
    hrac = s.hrac;
    radit = s.radit != 0;
    for (int y = 1; y <= 8; ++y)
        for (int x = 1; x <= 8; ++x)
            pole[x][y] = Bunka(s.pozice.znaky[misto_v_pozici(x, y)] - '0');
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y)
            vykresli_kamen(x, y, pole[x][y]);
    // The moves are listed again, not played: the board is already set. Black moved first,
    // so the even entries are black's.
    vypis_zaznam(text(s.historie));
    ListBox1->scrollToBottom();
    ListBox1->horizontalScrollBar()->setValue(0);
}

void TMain::start_ulozene(int slot)
{
    const TUlozenaHra* s = slot_na(slot - 1);
    if (!s || !lze_obnovit(*s))
        return platforma::zprava(QStringLiteral("Uloženou hru nelze načíst, záznam je poškozen."));
    konec = false;
    // The board and the move list fill silently; one notice says where the game stands.
    obnovuje_se_ = true;
    priprav_partii();
    nacti_hru(slot);
    obnovuje_se_ = false;
    zobraz_panel();
    // The list was replayed at its full height; once shortened for the advice box it
    // still shows the last move.
    ListBox1->scrollToBottom();
    Timer1->start();
    zobraz_hrace();
    zobraz_pocty();
    if (typ_hry == proti_pc && radit)
        porad(hrac);
    ohlas_obnoveni(text(s->nazev));
    // A game saved while the computer was about to move goes on with its move.
    if (typ_hry == proti_pc && hrac == 1)
        zacni_tah_pocitace();
}

void TMain::SpeedButton4Click()
{
    const QString nazev = orizni_jmeno(Edit6->text());
    if (nazev.isEmpty())
        platforma::zprava(QStringLiteral("Zadejte jméno hry!"));
    else if (typ_hry == sit_server || typ_hry == sit_klient)
        platforma::zprava(QStringLiteral("Síťovou hru nelze uložit."));
    else if (konec)
        platforma::zprava(QStringLiteral("Ukončenou hru nelze uložit."));
    else if (slot_na(ComboBox2->currentIndex())) {
        const int slot = ComboBox2->currentIndex() + 1;
        uloz_hru(slot, nazev);
        switch (uloz_slot(slot)) {
        case Ulozeni::ulozeno:
            // The name as the file holds it, should it hold less than was typed.
            platforma::zprava(QStringLiteral("Aktuální hra byla úspěšně uložena pod názvem ") +
                              text(sloty[slot - 1].nazev) + u'.');
            break;
        case Ulozeni::neulozeno:
            platforma::zprava(QStringLiteral("Při ukládání souboru uložených her došlo k chybě.\nSoubor nebyl uložen.\n")
                                  + kde_a_proc_neulozeno(),
                              platforma::Ikona::chyba);
            break;
        case Ulozeni::poskozeno:
            platforma::zprava(QStringLiteral("Při ukládání souboru uložených her došlo k chybě.\n"
                                             "Soubor nebyl uložen a může být poškozen.\n")
                                  + kde_a_proc_neulozeno(),
                              platforma::Ikona::chyba);
            break;
        }
        zobraz_hry(ComboBox2);
    }
    zamer(Edit6);
}

void TMain::ComboBox1Change()
{
    const TUlozenaHra* s = slot_na(ComboBox1->currentIndex());
    if (!s)
        return;
    Edit1->setText(text(s->jmena[0]));
    Edit2->setText(text(s->jmena[1]));
    if (s->typ_hry == proti_pc)
        Label9->setText(QStringLiteral("POČÍTAČ"));
    else if (s->typ_hry == lokalni)
        Label9->setText(QStringLiteral("ČLOVĚK"));
}

void TMain::ComboBox2Change()
{
    if (const TUlozenaHra* s = slot_na(ComboBox2->currentIndex()))
        Edit6->setText(text(s->nazev));
    // Arrows on the closed list leave the focus there, so that the next arrow still reaches it.
    if (vybrano_v_rozbalenem(ComboBox2))
        zamer(Edit6);
}

void TMain::vypis_zaznam(const QString& zaznam)
{
    // All lines in one go: a screen reader is told of one change of the list, not of each row.
    QStringList radky;
    for (qsizetype k = 0; k < zaznam.size() / 2; ++k) {
        const int x = zaznam[2 * k].digitValue(), y = zaznam[2 * k + 1].digitValue();
        radky << radek_tahu(jmena[k % 2], x, y);
        historie = pridej_do_historie(historie, x, y);
        if (x != 0)
            Image1->nastav_posledni_tah({x, y});
    }
    ListBox1->addItems(radky);
    ListBox1->setCurrentRow(ListBox1->count() - 1);
}
