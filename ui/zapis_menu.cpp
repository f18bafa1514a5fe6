// The game's record in the game menu: the transcript other Othello programs and sites
// exchange, copied to the clipboard and pasted from it, and the game as a GGF file. A record
// read starts a game at its position, its moves in the move list and the history, as a
// resumed game starts; every move is checked by the rules first and a bad record starts
// nothing.

#include "ai/jmena_pocitace.h"
#include "ai/motor/zapis.h"
#include "flow/stav.h"
#include "flow/vraceni.h"
#include "flow/zaznam.h"
#include "platform/kodovani.h"
#include "platform/platforma.h"
#include "ui/u_tavrela_main.h"

#include <QClipboard>
#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMenu>
#include <QSaveFile>
#include <QScrollBar>
#include <QStandardPaths>

namespace {
// A GGF file of a game is a line; anything far longer is not one.
constexpr qint64 nejvetsi_soubor = 1 << 20;

const QString cerny_bez_jmena = QStringLiteral("Černý");
const QString bily_bez_jmena = QStringLiteral("Bílý");

// The record's squares: a1 = 0 … h8 = 63, the history's "xy" column then row.
int ctverec(int x, int y) { return (y - 1) * 8 + x - 1; }

std::vector<int> tahy_historie(const QString& zaznam)
{
    std::vector<int> tahy;
    for (qsizetype k = 0; k + 1 < zaznam.size(); k += 2) {
        const int x = zaznam[k].digitValue(), y = zaznam[k + 1].digitValue();
        tahy.push_back(x == 0 ? motor::PAS : ctverec(x, y));
    }
    return tahy;
}

QString historie_z_tahu(const std::vector<int>& tahy)
{
    QString zaznam;
    for (int t : tahy)
        zaznam += t == motor::PAS ? QStringLiteral("00") : QString::number(t % 8 + 1) + QString::number(t / 8 + 1);
    return zaznam;
}

// A name as a name typed would be: what the save file's code page holds, trimmed, 16 at most.
QString jmeno_ze_zapisu(const std::string& jmeno, const QString& jinak)
{
    const QString j = orizni_jmeno(jen_1250(QString::fromStdString(jmeno))).left(16);
    return j.isEmpty() ? jinak : j;
}
} // namespace

void TMain::priprav_zapis_menu()
{
    zapis_partie = tlacitko(menu, QStringLiteral("Zápis partie"), QStringLiteral("ulozit"), {16, 469, 177, 33},
                            &TMain::ukaz_nabidku_zapisu);
    nabidka_zapisu = new QMenu(zapis_partie);
    nabidka_zapisu->setFont(tahoma(13));
    nabidka_zapisu->setStyleSheet(QStringLiteral("QMenu { background: rgb(0,0,128); color: white;"
                                                 " border: 1px solid rgb(166,202,240); }"
                                                 "QMenu::item { padding: 4px 16px; }"
                                                 "QMenu::item:selected { background: rgb(166,202,240); color: black; }"));
    const std::pair<QString, void (TMain::*)()> polozky[] = {
        {QStringLiteral("Kopírovat zápis"), &TMain::kopiruj_zapis},
        {QStringLiteral("Vložit zápis"), &TMain::vloz_zapis},
        {QStringLiteral("Uložit partii (GGF)…"), &TMain::uloz_ggf},
        {QStringLiteral("Načíst partii (GGF)…"), &TMain::nacti_ggf}};
    for (const auto& polozka : polozky) {
        QAction* akce = nabidka_zapisu->addAction(polozka.first);
        const auto handler = polozka.second;   // clang 14 captures no structured binding
        connect(akce, &QAction::triggered, this, obsluha([this, handler] { (this->*handler)(); }));
    }
}

void TMain::ukaz_nabidku_zapisu()
{
    nabidka_zapisu->popup(zapis_partie->mapToGlobal(QPoint(0, zapis_partie->height())));
}

std::optional<QString> TMain::zaznam_pro_zapis()
{
    // The record holds 64 entries; a game of more (more than four passes) is not whole there.
    if (ListBox1->count() != historie.size() / 2) {
        platforma::zprava(QStringLiteral("Tuto partii nelze zapsat: má víc než 64 tahů a pasů a hra si pamatuje "
                                         "jen prvních 64."));
        return std::nullopt;
    }
    const std::optional<QList<Krok>> kroky = prehraj(historie);
    if (!kroky || kroky->last().pozice != aktualni_pozice()) {
        platforma::zprava(QStringLiteral("Tuto partii nelze zapsat: její záznam nevede k pozici na desce."));
        return std::nullopt;
    }
    return historie;
}

void TMain::kopiruj_zapis()
{
    const std::optional<QString> zaznam = zaznam_pro_zapis();
    if (!zaznam)
        return;
    if (zaznam->isEmpty())
        return platforma::zprava(QStringLiteral("Zatím nebyl zahrán žádný tah, není co kopírovat."));
    QGuiApplication::clipboard()->setText(QString::fromStdString(zapis::prepis(tahy_historie(*zaznam))));
    ohlas(QStringLiteral("Zápis partie je ve schránce."));
}

bool TMain::lze_zacit_ze_zapisu()
{
    // A game read would end the network game without a word to the peer.
    if (typ_hry == sit_server || typ_hry == sit_klient) {
        if (pripojeno || !konec) {
            platforma::zprava(QStringLiteral("Během síťové hry nelze začít partii ze zápisu."));
            return false;
        }
    }
    return true;
}

void TMain::vloz_zapis()
{
    if (!lze_zacit_ze_zapisu())
        return;
    const QString text = QGuiApplication::clipboard()->text().trimmed();
    if (text.isEmpty())
        return platforma::zprava(QStringLiteral("Ve schránce není žádný zápis partie."));
    std::vector<int> tahy;
    if (const std::optional<zapis::Chyba> chyba = zapis::precti_prepis(text.toStdString(), tahy))
        return platforma::zprava(QStringLiteral("Zápis nelze vložit.\n") + QString::fromStdString(chyba->zprava));
    zacni_ze_zapisu(tahy, {}, {});
}

void TMain::zacni_ze_zapisu(const std::vector<int>& tahy, const QString& cerny, const QString& bily)
{
    if (tahy.size() > std::size_t(nejdelsi_historie / 2))
        return platforma::zprava(QStringLiteral("Partii nelze začít: má víc než 64 tahů a pasů, "
                                                "a tolik si hra nezapamatuje."));
    const QString zaznam = historie_z_tahu(tahy);
    const std::optional<QList<Krok>> kroky = prehraj(zaznam);
    if (!kroky)
        return platforma::zprava(QStringLiteral("Partii nelze začít: její tahy neodpovídají pravidlům."));
    const bool proti = platforma::otazka(QStringLiteral("Jak chcete v partii pokračovat?\n"
                                                        "Ano: proti počítači (vy hrajete černými).\n"
                                                        "Ne: hra dvou hráčů."));
    // The question's box let the game go on: a network game begun meanwhile is not ended.
    if (!lze_zacit_ze_zapisu())
        return;
    konec = false;
    obnovuje_se_ = true;
    priprav_partii();
    if (proti) {
        typ_hry = proti_pc;
        radit = CheckBox1->isChecked();
        jmena[0] = jmeno_ze_zapisu(Edit1->text().toStdString(), cerny_bez_jmena);
        jmena[1] = vyber_jmeno_pocitace(jmena[0], platforma::nahodny_index);
    } else {
        typ_hry = lokalni;
        jmena[0] = cerny.isEmpty() ? jmeno_ze_zapisu(Edit1->text().toStdString(), cerny_bez_jmena) : cerny;
        jmena[1] = bily.isEmpty() ? jmeno_ze_zapisu(Edit2->text().toStdString(), bily_bez_jmena) : bily;
    }
    casy[0] = casy[1] = 0;
    const Pozice& pozice = kroky->last().pozice;
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y) {
            pole[x][y] = pozice[misto_v_pozici(x, y)];
            vykresli_kamen(x, y, pole[x][y]);
        }
    vypis_zaznam(zaznam);
    hrac = Bunka((zaznam.size() / 2) % 2);
    obnovuje_se_ = false;
    zobraz_panel();
    ListBox1->scrollToBottom();
    ListBox1->horizontalScrollBar()->setValue(0);
    Timer1->start();
    zobraz_hrace();
    zobraz_pocty();
    // A finished game shows its result, and can be looked through from its move list.
    if (nelze_hrat())
        return konec_hry();
    if (typ_hry == proti_pc && radit)
        porad(hrac);
    ohlas_obnoveni(QStringLiteral("Partie ze zápisu"));
    if (typ_hry == proti_pc && hrac == 1)
        zacni_tah_pocitace();
}

QString TMain::soubor_ggf(bool ulozit)
{
    if (vyber_souboru_ggf)
        return vyber_souboru_ggf(ulozit);
    // Qt's own dialog: it works full-screen over the borderless window and without a desktop.
    QFileDialog dialog(this, ulozit ? QStringLiteral("Uložit partii (GGF)") : QStringLiteral("Načíst partii (GGF)"),
                       QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                       QStringLiteral("Partie GGF (*.ggf);;Všechny soubory (*)"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(ulozit ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(ulozit ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (ulozit)
        dialog.setDefaultSuffix(QStringLiteral("ggf"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

void TMain::uloz_ggf()
{
    const std::optional<QString> zaznam = zaznam_pro_zapis();
    if (!zaznam)
        return;
    zapis::Partie partie;
    partie.cerny = jmena[0].toStdString();
    partie.bily = jmena[1].toStdString();
    partie.tahy = tahy_historie(*zaznam);
    partie.datum = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString() + " GMT";
    // The result only of a game played out; one left or broken off has none.
    zapis::Hra hra;
    for (int t : partie.tahy)
        hra.zahraj(t);
    if (hra.skoncila())
        partie.vysledek = hra.skore_cerneho();
    const QString cesta = soubor_ggf(true);
    if (cesta.isEmpty())
        return;
    QSaveFile soubor(cesta);
    const QByteArray data = QByteArray::fromStdString(zapis::ggf(partie)) + '\n';
    if (!soubor.open(QIODevice::WriteOnly) || soubor.write(data) != data.size() || !soubor.commit())
        return platforma::zprava(QStringLiteral("Partii se nepodařilo uložit do souboru ") + cesta + QStringLiteral(".\n") +
                                     soubor.errorString(),
                                 platforma::Ikona::chyba);
    platforma::zprava(QStringLiteral("Partie byla uložena do souboru ") + cesta + u'.');
}

void TMain::nacti_ggf()
{
    if (!lze_zacit_ze_zapisu())
        return;
    const QString cesta = soubor_ggf(false);
    if (cesta.isEmpty())
        return;
    QFile soubor(cesta);
    if (!soubor.open(QIODevice::ReadOnly))
        return platforma::zprava(QStringLiteral("Soubor ") + cesta + QStringLiteral(" nelze otevřít.\n") + soubor.errorString(),
                                 platforma::Ikona::chyba);
    if (soubor.size() > nejvetsi_soubor)
        return platforma::zprava(QStringLiteral("Soubor ") + cesta + QStringLiteral(" není partie GGF: je příliš velký."));
    const QByteArray data = soubor.readAll();
    zapis::Partie partie;
    if (const std::optional<zapis::Chyba> chyba = zapis::precti_ggf(data.toStdString(), partie))
        return platforma::zprava(QStringLiteral("Partii nelze načíst.\n") + QString::fromStdString(chyba->zprava));
    zacni_ze_zapisu(partie.tahy, jmeno_ze_zapisu(partie.cerny, {}), jmeno_ze_zapisu(partie.bily, {}));
}
