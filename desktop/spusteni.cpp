#include "desktop/spusteni.h"

#include "assets/artwork.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <cstdio>

namespace spusteni {

namespace {

const QString navod = QStringLiteral(
    "Použití: tavrela [--mute] [-h | --help | -v | --version]\n"
    "\n"
    "Tavrela je desková hra Reversi: proti počítači, ve dvou u jednoho počítače\n"
    "nebo ve dvou po síti. Bez argumentů otevře okno hry. Uložené hry zapisuje\n"
    "do souboru tavrela.sav v aktuálním adresáři; spuštěna z nabídky aplikací\n"
    "pracuje v adresáři $XDG_DATA_HOME/tavrela (obvykle ~/.local/share/tavrela).\n"
    "\n"
    "      --mute     hraje bez zvuku\n"
    "  -h, --help     vypíše tento návod a skončí\n"
    "  -v, --version  vypíše verzi programu a skončí\n");

const QStringList nase_volby = {
    QStringLiteral("-h"), QStringLiteral("--help"), QStringLiteral("-v"), QStringLiteral("--version"),
    QStringLiteral("--mute")};

}  // namespace

Prikaz rozeber_prikazovou_radku(const QStringList& argumenty)
{
    QCommandLineParser rozbor;
    const QCommandLineOption napoveda(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption verze(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    const QCommandLineOption bez_zvuku(QStringLiteral("mute"));
    rozbor.addOption(napoveda);
    rozbor.addOption(verze);
    rozbor.addOption(bez_zvuku);
    const bool platne = rozbor.parse(argumenty);

    if (platne && rozbor.isSet(napoveda))
        return {false, 0, navod, false};
    if (platne && rozbor.isSet(verze))
        return {false, 0, QStringLiteral("Tavrela " TAVRELA_VERZE "\n"), false};
    // Nothing but --mute (once or more) starts the game.
    if (platne && argumenty.count(QStringLiteral("--mute")) == argumenty.size() - 1) {
        Prikaz spust;
        spust.ztlumit = rozbor.isSet(bez_zvuku);
        return spust;
    }

    // The parser's own error texts are English; name the first argument that is not ours.
    QString spatny;
    for (qsizetype i = 1; i < argumenty.size() && spatny.isNull(); ++i) {
        if (!nase_volby.contains(argumenty[i]))
            spatny = argumenty[i];
    }
    return {false, 2, QStringLiteral("tavrela: neznámý argument „%1“\n\n").arg(spatny) + navod, true};
}

std::optional<int> vyrid_prikazovou_radku(int argc, char* argv[], bool* ztlumit)
{
    QStringList argumenty;
    for (int i = 0; i < argc; ++i)
        argumenty.append(QString::fromLocal8Bit(argv[i]));
    const Prikaz prikaz = rozeber_prikazovou_radku(argumenty);
    if (prikaz.spustit) {
        if (ztlumit)
            *ztlumit = prikaz.ztlumit;
        return std::nullopt;
    }
    std::fputs(prikaz.text.toLocal8Bit().constData(), prikaz.chyba ? stderr : stdout);
    return prikaz.kod;
}

void predstav_aplikaci()
{
    QGuiApplication::setWindowIcon(artwork::ikona());
    QGuiApplication::setDesktopFileName(QStringLiteral(TAVRELA_ID));
}

}  // namespace spusteni
