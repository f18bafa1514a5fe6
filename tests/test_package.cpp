// The Debian package `cpack -G DEB` makes in the build tree: its name, its files and their
// modes, its dependencies, and the installed paths its launcher and desktop entry name.
// It is built and taken apart here, never installed.

#include "tests/instalace.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString id = QStringLiteral(TAVRELA_ID);

}  // namespace

class TestPackage : public QObject {
    Q_OBJECT

    QTemporaryDir koren{QStringLiteral(TAVRELA_STROM "/tests/balik-XXXXXX")};
    QString balik;
    QString rozbaleny;

    QString pole(const QString& jmeno) const
    {
        return spust(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), balik, jmeno}).vystup.trimmed();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(koren.isValid());
        const QString vystup = koren.filePath(QStringLiteral("vystup"));
        const Vystup v = spust(QStringLiteral(TAVRELA_CPACK),
                               {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("-B"), vystup,
                                QStringLiteral("--config"), QStringLiteral(TAVRELA_STROM "/CPackConfig.cmake")},
                               600000);
        QVERIFY2(v.kod == 0, qPrintable(v.vystup + v.chyby));

        const QString architektura =
            spust(QStringLiteral("dpkg"), {QStringLiteral("--print-architecture")}).vystup.trimmed();
        QVERIFY(!architektura.isEmpty());
        const QStringList baliky = QDir(vystup).entryList({QStringLiteral("*.deb")}, QDir::Files);
        QCOMPARE(baliky, QStringList{QStringLiteral("tavrela_1.1-1_%1.deb").arg(architektura)});
        balik = QDir(vystup).filePath(baliky.first());

        rozbaleny = koren.filePath(QStringLiteral("rozbaleny"));
        QCOMPARE(spust(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), balik, rozbaleny}).kod, 0);
    }

    void obsah()
    {
        const Vystup v = spust(QStringLiteral("dpkg-deb"), {QStringLiteral("-c"), balik});
        QCOMPARE(v.kod, 0);
        // "-rwxr-xr-x root/root  237888 2026-12-15 23:15 ./usr/bin/tavrela"
        const QRegularExpression radek(QStringLiteral("^(\\S+) (\\S+) +\\d+ \\S+ \\S+ (.*)$"));
        QStringList soubory;
        for (const QString& r : v.vystup.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QRegularExpressionMatch m = radek.match(r);
            QVERIFY2(m.hasMatch(), qPrintable(r));
            QCOMPARE(m.captured(2), QStringLiteral("root/root"));
            const QString cesta = m.captured(3);
            if (cesta.endsWith(QLatin1Char('/'))) {
                QCOMPARE(m.captured(1), QStringLiteral("drwxr-xr-x"));
                continue;
            }
            const bool program = cesta == QLatin1String("./usr/bin/tavrela")
                || cesta == QLatin1String("./usr/libexec/tavrela/spoustec");
            QCOMPARE(m.captured(1), program ? QStringLiteral("-rwxr-xr-x") : QStringLiteral("-rw-r--r--"));
            soubory.append(cesta);
        }
        soubory.sort();
        QCOMPARE(soubory, instalovane_soubory(id, QStringLiteral("./usr/")));
    }

    // Qt's Czech texts, and a package for every Qt library the packaged binary is linked with.
    void zavislosti()
    {
        QStringList zavislosti;
        for (const QString& polozka : pole(QStringLiteral("Depends")).split(QLatin1Char(',')))
            zavislosti.append(polozka.section(QLatin1Char('('), 0, 0).trimmed());
        QVERIFY2(zavislosti.contains(QStringLiteral("qt6-translations-l10n")), qPrintable(zavislosti.join(u' ')));

        // The program itself, and the move sound's module with the audio libraries.
        const auto knihovny_qt = [&](const QString& soubor) {
            const Vystup v = spust(QStringLiteral("readelf"), {QStringLiteral("-d"), rozbaleny + soubor});
            QStringList qt;
            if (v.kod != 0)
                return qt;
            const QRegularExpression knihovna(QStringLiteral("\\[libQt6(\\w+)\\.so\\.6\\]"));
            for (auto it = knihovna.globalMatch(v.vystup); it.hasNext();)
                qt.append(it.next().captured(1));
            return qt;
        };
        const QStringList program = knihovny_qt(QStringLiteral("/usr/bin/tavrela"));
        for (const char* nutna : {"Core", "Gui", "Widgets", "Network"})
            QVERIFY2(program.contains(QLatin1String(nutna)), nutna);
        QVERIFY(!program.contains(QStringLiteral("Multimedia")));
        QVERIFY(!program.contains(QStringLiteral("Svg")));
        const QStringList modul_zvuku = knihovny_qt(QStringLiteral("/usr/lib/tavrela/libtavrela_zvuk.so"));
        QVERIFY2(modul_zvuku.contains(QStringLiteral("Multimedia")), qPrintable(modul_zvuku.join(u' ')));
        const QStringList modul_svg = knihovny_qt(QStringLiteral("/usr/lib/tavrela/libtavrela_svg.so"));
        QVERIFY2(modul_svg.contains(QStringLiteral("Svg")), qPrintable(modul_svg.join(u' ')));
        const QStringList qt = program + modul_zvuku + modul_svg;
        for (const QString& modul : qt) {
            const QString jmeno = QStringLiteral("libqt6") + modul.toLower() + QLatin1Char('6');
            QVERIFY2(zavislosti.contains(jmeno), qPrintable(jmeno + QStringLiteral(" v ") + zavislosti.join(u' ')));
        }
    }

    // Installed under /usr: the entry starts the launcher there, and the launcher the game.
    void cesty()
    {
        const QMap<QString, QString> klice =
            precti_polozku(rozbaleny + QStringLiteral("/usr/share/applications/%1.desktop").arg(id));
        QCOMPARE(program_z_exec(klice.value(QStringLiteral("Exec"))), QStringLiteral("/usr/libexec/tavrela/spoustec"));

        QFile spoustec(rozbaleny + QStringLiteral("/usr/libexec/tavrela/spoustec"));
        QVERIFY(spoustec.open(QIODevice::ReadOnly));
        QVERIFY(spoustec.readAll().contains("\nexec '/usr/bin/tavrela' \"$@\"\n"));
    }
};

QTEST_MAIN(TestPackage)
#include "test_package.moc"
