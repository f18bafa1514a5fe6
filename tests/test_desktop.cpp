// The program on a desktop: its command line, read before any window exists, and the icon
// and desktop entry its windows carry.

#include "assets/artwork.h"
#include "desktop/displej.h"
#include "desktop/spusteni.h"
#include "tests/instalace.h"

#include <QGuiApplication>
#include <QWidget>
#include <QtTest>

namespace {

const QString zacatek_navodu = QStringLiteral("Použití: tavrela");

QImage argb(const QPixmap& pixmapa)
{
    return pixmapa.toImage().convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

class TestDesktop : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void prikazova_radka_data()
    {
        QTest::addColumn<QStringList>("argumenty");
        QTest::addColumn<bool>("spustit");
        QTest::addColumn<int>("kod");
        QTest::addColumn<bool>("chyba");
        QTest::addColumn<QString>("zacatek");

        const QString verze = QStringLiteral("Tavrela 1.1\n");
        const auto neznamy = [](const QString& argument) {
            return QStringLiteral("tavrela: neznámý argument „%1“\n").arg(argument);
        };
        QTest::newRow("bez argumentů") << QStringList{} << true << 0 << false << QString();
        QTest::newRow("--help") << QStringList{"--help"} << false << 0 << false << zacatek_navodu;
        QTest::newRow("-h") << QStringList{"-h"} << false << 0 << false << zacatek_navodu;
        QTest::newRow("--version") << QStringList{"--version"} << false << 0 << false << verze;
        QTest::newRow("-v") << QStringList{"-v"} << false << 0 << false << verze;
        QTest::newRow("návod přednost před verzí")
            << QStringList{"--version", "--help"} << false << 0 << false << zacatek_navodu;
        QTest::newRow("neznámá volba") << QStringList{"--foo"} << false << 2 << true << neznamy("--foo");
        QTest::newRow("volba s hodnotou")
            << QStringList{"--help=1"} << false << 2 << true << neznamy("--help=1");
        QTest::newRow("soubor") << QStringList{"tavrela.sav"} << false << 2 << true << neznamy("tavrela.sav");
        QTest::newRow("jen oddělovač") << QStringList{"--"} << false << 2 << true << neznamy("--");
        QTest::newRow("prázdný argument") << QStringList{""} << false << 2 << true << neznamy("");
        QTest::newRow("platná a neznámá")
            << QStringList{"--version", "-x"} << false << 2 << true << neznamy("-x");
        // Qt's own options are not taken either: the command line is read before Qt sees it.
        QTest::newRow("volba Qt")
            << QStringList{"-platform", "offscreen"} << false << 2 << true << neznamy("-platform");
    }

    void prikazova_radka()
    {
        QFETCH(QStringList, argumenty);
        QFETCH(bool, spustit);
        QFETCH(int, kod);
        QFETCH(bool, chyba);
        QFETCH(QString, zacatek);

        argumenty.prepend(QStringLiteral("/usr/bin/tavrela"));
        const spusteni::Prikaz prikaz = spusteni::rozeber_prikazovou_radku(argumenty);
        QCOMPARE(prikaz.spustit, spustit);
        if (spustit)
            return;
        QCOMPARE(prikaz.kod, kod);
        QCOMPARE(prikaz.chyba, chyba);
        QVERIFY2(prikaz.text.startsWith(zacatek), qPrintable(prikaz.text));
        if (kod == 2)
            QVERIFY(prikaz.text.contains(QStringLiteral("\n\n") + zacatek_navodu));
    }

    // The built program, with a platform that does not exist: creating the application object
    // would abort it, so a clean end proves nothing but the command line ran.
    void jako_proces_data()
    {
        QTest::addColumn<QStringList>("argumenty");
        QTest::addColumn<int>("kod");
        QTest::addColumn<QString>("vystup");
        QTest::addColumn<QString>("chyby");

        QTest::newRow("--version") << QStringList{"--version"} << 0 << QStringLiteral("Tavrela 1.1\n") << QString();
        QTest::newRow("--help") << QStringList{"--help"} << 0 << zacatek_navodu << QString();
        QTest::newRow("neznámý argument")
            << QStringList{"--nesmysl"} << 2 << QString()
            << QStringLiteral("tavrela: neznámý argument „--nesmysl“\n\n") + zacatek_navodu;
    }

    void jako_proces()
    {
        QFETCH(QStringList, argumenty);
        QFETCH(int, kod);
        QFETCH(QString, vystup);
        QFETCH(QString, chyby);

        QProcessEnvironment prostredi = QProcessEnvironment::systemEnvironment();
        prostredi.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("zadna-takova"));
        const Vystup v = spust(QStringLiteral(TAVRELA_PROGRAM), argumenty, 30000, prostredi);
        QCOMPARE(v.kod, kod);
        QVERIFY2(vystup.isEmpty() ? v.vystup.isEmpty() : v.vystup.startsWith(vystup), qPrintable(v.vystup));
        QVERIFY2(chyby.isEmpty() ? v.chyby.isEmpty() : v.chyby.startsWith(chyby), qPrintable(v.chyby));
    }

    // Without a desktop the built program says so in one sentence of its own and ends with
    // its own code, not with Qt's abort and its advice to reinstall.
    void bez_plochy_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("platforma");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("veta");

        // A display number no X server here listens on.
        int cislo = 4711;
        while (QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(cislo)))
            ++cislo;
        const QString mrtvy = QStringLiteral(":%1").arg(cislo);
        const QString cz = QStringLiteral("tavrela: hra potřebuje grafickou plochu (X11 nebo Wayland), ale %1.\n");
        const QString en = QStringLiteral("tavrela: the game needs a graphical desktop (X11 or Wayland), but %1.\n");
        QTest::newRow("nic, česky") << "cs_CZ.UTF-8" << QString() << QString()
                                    << cz.arg(QStringLiteral("proměnná DISPLAY není nastavena"));
        QTest::newRow("nic, LANG=C") << "C" << QString() << QString() << en.arg(QStringLiteral("DISPLAY is not set"));
        QTest::newRow("displej, který není") << "cs_CZ.UTF-8" << QString() << mrtvy
                                             << cz.arg(QStringLiteral("displej „%1“ nelze otevřít").arg(mrtvy));
        QTest::newRow("displej, který není, LANG=C")
            << "C" << QString() << mrtvy << en.arg(QStringLiteral("the display \"%1\" cannot be opened").arg(mrtvy));
        QTest::newRow("platforma, která není") << "cs_CZ.UTF-8" << QStringLiteral("zadna-takova") << QString()
                                               << cz.arg(QStringLiteral("platformu „zadna-takova“ (QT_QPA_PLATFORM) nelze spustit"));
    }

    void bez_plochy()
    {
        QFETCH(QString, lang);
        QFETCH(QString, platforma);
        QFETCH(QString, display);
        QFETCH(QString, veta);

        QProcessEnvironment prostredi = QProcessEnvironment::systemEnvironment();
        for (const char* promenna : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "LC_ALL", "LC_MESSAGES"})
            prostredi.remove(QString::fromLatin1(promenna));
        prostredi.insert(QStringLiteral("LANG"), lang);
        if (!platforma.isEmpty())
            prostredi.insert(QStringLiteral("QT_QPA_PLATFORM"), platforma);
        if (!display.isEmpty())
            prostredi.insert(QStringLiteral("DISPLAY"), display);
        const Vystup v = spust(QStringLiteral(TAVRELA_PROGRAM), {}, 30000, prostredi);
        QCOMPARE(v.kod, displej::kod_bez_plochy);
        // The Czech sentence is printed in the locale's encoding: UTF-8 here.
        QCOMPARE(v.chyby, veta);
        QVERIFY(v.vystup.isEmpty());
    }

    void okna_nesou_ikonu_a_polozku_plochy()
    {
        spusteni::predstav_aplikaci();
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral(TAVRELA_ID));

        QWidget okno;
        const QIcon ikona = okno.windowIcon();
        for (int strana : {16, 48, 64}) {
            const QSize velikost(strana, strana);
            QVERIFY(ikona.availableSizes().contains(velikost));
            QCOMPARE(argb(ikona.pixmap(velikost)), argb(artwork::obrazek(QStringLiteral("tavrela"), velikost)));
        }
        // Larger ones come from the icon theme; each size here is sent to the X server.
        QVERIFY(!ikona.availableSizes().contains(QSize(256, 256)));
    }
};

QTEST_MAIN(TestDesktop)
#include "test_desktop.moc"
