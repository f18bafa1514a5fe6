// The Debian packages dpkg-buildpackage makes from a copy of the source tree: their names,
// files and modes, their dependencies, lintian's verdict on the upload, the program's
// hardening, and the game's package installed by dpkg (without the recommended sound) into a
// scratch root and started from there through its desktop entry, as a desktop would.

#include "tests/instalace.h"
#include "ui/help_texty.h"

#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString id = QStringLiteral(TAVRELA_ID);

// The first line of a gzip-compressed text file.
QString prvni_radek_gz(const QString& soubor)
{
    return spust(QStringLiteral("zcat"), {soubor}).vystup.section(QLatin1Char('\n'), 0, 0);
}

// The environment of the Debian tools: the system's own folders on the PATH whoever runs the
// test (dpkg looks there for ldconfig and start-stop-daemon, which an ordinary user's PATH
// lacks on Debian), and nothing of the sanitizer build's settings.
QProcessEnvironment prostredi_nastroju()
{
    QProcessEnvironment prostredi = QProcessEnvironment::systemEnvironment();
    prostredi.insert(QStringLiteral("PATH"), QStringLiteral("/usr/local/bin:/usr/bin:/bin:/usr/local/sbin:/usr/sbin:/sbin"));
    for (const char* promenna : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS", "LD_LIBRARY_PATH", "MAKEFLAGS"})
        prostredi.remove(QLatin1String(promenna));
    prostredi.insert(QStringLiteral("DEB_BUILD_OPTIONS"), QStringLiteral("parallel=4"));
    return prostredi;
}

// The source tree as a clean clone holds it: what git tracks and what it does not ignore
// (the build folders stay out).
bool zkopiruj_zdroje(const QString& cil)
{
    const Vystup git = spust(QStringLiteral("git"),
                             {QStringLiteral("-C"), QStringLiteral(TAVRELA_ZDROJ), QStringLiteral("ls-files"),
                              QStringLiteral("-co"), QStringLiteral("--exclude-standard")});
    if (git.kod != 0 || git.vystup.isEmpty()) {
        qWarning("git: %s", qPrintable(git.chyby));
        return false;
    }
    const QDir zdroj(QStringLiteral(TAVRELA_ZDROJ));
    for (const QString& soubor : git.vystup.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QFileInfo info(zdroj.filePath(soubor));
        if (!info.exists())   // removed, not yet committed
            continue;
        const QString kam = cil + u'/' + soubor;
        if (!QDir().mkpath(QFileInfo(kam).path()) || !QFile::copy(info.filePath(), kam))
            return false;
    }
    return true;
}

}  // namespace

class TestPackage : public QObject {
    Q_OBJECT

    QTemporaryDir koren{QStringLiteral(TAVRELA_STROM "/tests/balik-XXXXXX")};
    QString verze;
    QString zmeny;      // the .changes of the upload
    QString balik;      // the game's package
    QString balik_zvuku;
    QString rozbaleny;
    QString instalace;  // the scratch root dpkg installed the game's package into

    QString pole(const QString& deb, const QString& jmeno) const
    {
        return spust(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), deb, jmeno}).vystup.trimmed();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(koren.isValid());
        QFile changelog(QStringLiteral(TAVRELA_ZDROJ "/debian/changelog"));
        QVERIFY(changelog.open(QIODevice::ReadOnly));
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("^tavrela \\(([^)]+)\\) ")).match(QString::fromUtf8(changelog.readLine()));
        QVERIFY(m.hasMatch());
        verze = m.captured(1);

        const QString strom = koren.filePath(QStringLiteral("tavrela-") + verze);
        QVERIFY(zkopiruj_zdroje(strom));
        QProcess stavba;
        stavba.setProcessEnvironment(prostredi_nastroju());
        stavba.setWorkingDirectory(strom);
        stavba.setStandardOutputFile(koren.filePath(QStringLiteral("stavba.log")));
        stavba.setProcessChannelMode(QProcess::MergedChannels);
        stavba.start(QStringLiteral("dpkg-buildpackage"), {QStringLiteral("-us"), QStringLiteral("-uc")});
        const auto zastav = zastav_pri_odchodu(stavba);
        const bool hotovo = stavba.waitForFinished(600000);
        if (!hotovo || stavba.exitStatus() != QProcess::NormalExit || stavba.exitCode() != 0) {
            QFile log(koren.filePath(QStringLiteral("stavba.log")));
            QVERIFY(log.open(QIODevice::ReadOnly));
            QFAIL(qPrintable(QString::fromUtf8(log.readAll().right(6000))));
        }

        const QString architektura =
            spust(QStringLiteral("dpkg"), {QStringLiteral("--print-architecture")}).vystup.trimmed();
        QVERIFY(!architektura.isEmpty());
        const QDir vystup(koren.path());
        QCOMPARE(vystup.entryList({QStringLiteral("*.deb")}, QDir::Files, QDir::Name),
                 (QStringList{QStringLiteral("tavrela-dbgsym_%1_%2.deb"), QStringLiteral("tavrela-zvuk-dbgsym_%1_%2.deb"),
                              QStringLiteral("tavrela-zvuk_%1_%2.deb"), QStringLiteral("tavrela_%1_%2.deb")})
                     .replaceInStrings(QStringLiteral("%1"), verze)
                     .replaceInStrings(QStringLiteral("%2"), architektura));
        balik = vystup.filePath(QStringLiteral("tavrela_%1_%2.deb").arg(verze, architektura));
        balik_zvuku = vystup.filePath(QStringLiteral("tavrela-zvuk_%1_%2.deb").arg(verze, architektura));
        zmeny = vystup.filePath(QStringLiteral("tavrela_%1_%2.changes").arg(verze, architektura));
        QVERIFY(QFile::exists(zmeny));
        QVERIFY(QFile::exists(vystup.filePath(QStringLiteral("tavrela_%1.dsc").arg(verze))));

        rozbaleny = koren.filePath(QStringLiteral("rozbaleny"));
        for (const QString& deb : {balik, balik_zvuku})
            QCOMPARE(spust(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), deb, rozbaleny}).kod, 0);

        // dpkg itself, with a database of its own under the scratch root; every path is
        // included again in case the system's dpkg is told to leave out documentation. Only
        // the game's package, as an install without recommended packages makes it.
        instalace = koren.filePath(QStringLiteral("koren"));
        const QString databaze = instalace + QStringLiteral("/var/lib/dpkg");
        QVERIFY(QDir().mkpath(databaze + QStringLiteral("/info")) && QDir().mkpath(databaze + QStringLiteral("/updates")));
        QFile stav(databaze + QStringLiteral("/status"));
        QVERIFY(stav.open(QIODevice::WriteOnly));
        stav.close();
        const Vystup dpkg = spust(QStringLiteral("dpkg"),
                                  {QStringLiteral("--root=") + instalace, QStringLiteral("--admindir=") + databaze,
                                   QStringLiteral("--log=/dev/null"), QStringLiteral("--force-not-root"),
                                   QStringLiteral("--force-depends"), QStringLiteral("--force-script-chrootless"),
                                   QStringLiteral("--path-include=*"), QStringLiteral("--install"), balik},
                                  120000, prostredi_nastroju());
        QVERIFY2(dpkg.kod == 0, qPrintable(dpkg.vystup + dpkg.chyby));
    }

    // Each package's files, owned by root with the modes Debian expects; the game's package
    // has what a CMake install has but the move sound's module, which comes in a package of
    // its own with its audio libraries. The modules are the program's own and need no
    // ldconfig: neither package has maintainer scripts.
    void obsah_data()
    {
        QTest::addColumn<QString>("deb");
        QTest::addColumn<QStringList>("ocekavane");
        const QString zvuk = QStringLiteral("./usr/" TAVRELA_MODULY "/libtavrela_zvuk.so");
        QStringList hra = instalovane_soubory(id, QStringLiteral("./usr/"), QStringLiteral("games"));
        QVERIFY(hra.removeAll(zvuk) == 1);
        QTest::newRow("tavrela") << balik << hra;
        QTest::newRow("tavrela-zvuk") << balik_zvuku
                                      << QStringList{QStringLiteral("./usr/share/doc/tavrela-zvuk/changelog.gz"),
                                                     QStringLiteral("./usr/share/doc/tavrela-zvuk/copyright"), zvuk};
    }
    void obsah()
    {
        QFETCH(QString, deb);
        QFETCH(QStringList, ocekavane);
        const Vystup v = spust(QStringLiteral("dpkg-deb"), {QStringLiteral("-c"), deb});
        QCOMPARE(v.kod, 0);
        // "-rwxr-xr-x root/root  237888 2026-12-15 23:15 ./usr/games/tavrela"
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
            const bool program = cesta.startsWith(QLatin1String("./usr/games/"))
                || cesta == QLatin1String("./usr/libexec/tavrela/spoustec");
            QCOMPARE(m.captured(1), program ? QStringLiteral("-rwxr-xr-x") : QStringLiteral("-rw-r--r--"));
            soubory.append(cesta);
        }
        soubory.sort();
        ocekavane.sort();
        QCOMPARE(soubory, ocekavane);

        const QString ridici = koren.filePath(QStringLiteral("ridici-") + QFileInfo(deb).baseName());
        QCOMPARE(spust(QStringLiteral("dpkg-deb"), {QStringLiteral("--control"), deb, ridici}).kod, 0);
        QCOMPARE(QDir(ridici).entryList(QDir::Files, QDir::Name), (QStringList{QStringLiteral("control"), QStringLiteral("md5sums")}));
        QCOMPARE(pole(deb, QStringLiteral("Section")), QStringLiteral("games"));
    }

    // Qt's Czech texts and a package for every Qt library each packaged binary is linked with;
    // the sound's module and its audio libraries only recommended; the source package of the
    // face built into the program named.
    void zavislosti()
    {
        const auto seznam = [this](const QString& deb, const QString& jmeno) {
            QStringList polozky;
            for (const QString& polozka : pole(deb, jmeno).split(QLatin1Char(','), Qt::SkipEmptyParts))
                polozky.append(polozka.section(QLatin1Char('('), 0, 0).trimmed());
            return polozky;
        };
        const QStringList hra = seznam(balik, QStringLiteral("Depends"));
        const QStringList zvuk = seznam(balik_zvuku, QStringLiteral("Depends"));
        QVERIFY2(hra.contains(QStringLiteral("qt6-translations-l10n")), qPrintable(hra.join(u' ')));
        QCOMPARE(seznam(balik, QStringLiteral("Recommends")), QStringList{QStringLiteral("tavrela-zvuk")});
        QVERIFY2(pole(balik_zvuku, QStringLiteral("Depends")).contains(QStringLiteral("tavrela (= %1)").arg(verze)),
                 qPrintable(zvuk.join(u' ')));
        const QString tahoma = spust(QStringLiteral("dpkg-query"),
                                     {QStringLiteral("-W"), QStringLiteral("-f=${source:Package} (= ${source:Version})"),
                                      QStringLiteral("fonts-wine")}).vystup;
        QVERIFY(tahoma.startsWith(QStringLiteral("wine (= ")));
        QCOMPARE(pole(balik, QStringLiteral("Built-Using")), tahoma);

        const auto knihovny_qt = [&](const QString& soubor) {
            const Vystup v = spust(QStringLiteral("readelf"), {QStringLiteral("-d"), rozbaleny + soubor});
            QStringList qt;
            const QRegularExpression knihovna(QStringLiteral("\\(NEEDED\\) +Shared library: \\[libQt6(\\w+)\\.so\\.6\\]"));
            for (auto it = knihovna.globalMatch(v.vystup); it.hasNext();)
                qt.append(it.next().captured(1));
            return qt;
        };
        const QStringList program = knihovny_qt(QStringLiteral("/usr/games/tavrela"));
        const QStringList modul_svg = knihovny_qt(QStringLiteral("/usr/" TAVRELA_MODULY "/libtavrela_svg.so"));
        const QStringList modul_zvuku = knihovny_qt(QStringLiteral("/usr/" TAVRELA_MODULY "/libtavrela_zvuk.so"));
        for (const char* nutna : {"Core", "Gui", "Widgets", "Network"})
            QVERIFY2(program.contains(QLatin1String(nutna)), nutna);
        QVERIFY(!program.contains(QStringLiteral("Multimedia")) && !program.contains(QStringLiteral("Svg")));
        QVERIFY2(modul_svg.contains(QStringLiteral("Svg")), qPrintable(modul_svg.join(u' ')));
        QVERIFY2(modul_zvuku.contains(QStringLiteral("Multimedia")), qPrintable(modul_zvuku.join(u' ')));
        const auto jmeno = [](const QString& modul) { return QStringLiteral("libqt6") + modul.toLower() + u'6'; };
        for (const QString& modul : program + modul_svg)
            QVERIFY2(hra.contains(jmeno(modul)), qPrintable(jmeno(modul) + QStringLiteral(" v ") + hra.join(u' ')));
        QVERIFY(!hra.contains(QStringLiteral("libqt6multimedia6")));
        QVERIFY2(zvuk.contains(QStringLiteral("libqt6multimedia6")), qPrintable(zvuk.join(u' ')));
    }

    // Installed under /usr: the entry starts the launcher there, and the launcher the game.
    void cesty()
    {
        const QMap<QString, QString> klice =
            precti_polozku(rozbaleny + QStringLiteral("/usr/share/applications/%1.desktop").arg(id));
        QCOMPARE(program_z_exec(klice.value(QStringLiteral("Exec"))), QStringLiteral("/usr/libexec/tavrela/spoustec"));

        QFile spoustec(rozbaleny + QStringLiteral("/usr/libexec/tavrela/spoustec"));
        QVERIFY(spoustec.open(QIODevice::ReadOnly));
        QVERIFY(spoustec.readAll().contains("\nexec '/usr/games/tavrela' \"$@\"\n"));
    }

    // Debian's own checker on the whole upload (source and binary packages), as a maintainer
    // runs it: no error, no warning and no pedantic finding but those debian/ overrides with
    // their reasons (informational findings are shown, not counted). Lintian warns that it
    // runs as root and goes on: that line is allowed.
    void lintian()
    {
        const Vystup v = spust(QStringLiteral("lintian"),
                               {QStringLiteral("--pedantic"), QStringLiteral("--fail-on"), QStringLiteral("error,warning,pedantic"),
                                QStringLiteral("--display-level"), QStringLiteral(">=pedantic"), zmeny},
                               600000, prostredi_nastroju());
        QStringList nalezy;
        for (const QString& radek : (v.vystup + v.chyby).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            if (radek.startsWith(QLatin1String("I: ")) || radek.startsWith(QLatin1String("N: ")))
                qInfo("%s", qPrintable(radek));
            else if (!radek.contains(QStringLiteral("running with root privileges is not recommended")))
                nalezy.append(radek);
        }
        QVERIFY2(v.kod == 0 && nalezy.isEmpty(), qPrintable(QString::number(v.kod) + u'\n' + nalezy.join(u'\n')));
    }

    // The program and its modules are built with the hardening of Debian's compiler flags.
    // Debian 12's C library starts every program with code that has no control-flow
    // protection marks, so the linked program has none; that check alone is left out.
    void hardening()
    {
        QStringList binarky;
        for (QDirIterator it(rozbaleny, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
            const QString soubor = it.next();
            if (soubor.contains(QLatin1String("/usr/games/")) || soubor.endsWith(QLatin1String(".so")))
                binarky.append(soubor);
        }
        QCOMPARE(binarky.size(), 4);   // the game, the engine's command line and the two modules
        const Vystup v = spust(QStringLiteral("hardening-check"), QStringList{QStringLiteral("--nocfprotection")} + binarky,
                               120000, prostredi_nastroju());
        QVERIFY2(v.kod == 0, qPrintable(v.vystup + v.chyby));
    }

    // What dpkg installed: the game where Debian keeps games, its manual pages, the terms in
    // Debian's machine-readable form with the face's licence, and a changelog whose version is
    // the package's and the program's. The terms, the GPL in the source tree and the help's
    // "Licenční ujednání" name the same licence.
    void nainstalovany()
    {
        const QString program = instalace + QStringLiteral("/usr/games/tavrela");
        QVERIFY(QFileInfo(program).isExecutable());
        QVERIFY(!QFile::exists(instalace + QStringLiteral("/usr/" TAVRELA_MODULY "/libtavrela_zvuk.so")));
        for (const char* stranka : {"/usr/share/man/man6/tavrela.6.gz", "/usr/share/man/cs/man6/tavrela.6.gz"})
            QVERIFY2(prvni_radek_gz(instalace + QLatin1String(stranka)).contains(QStringLiteral("coding: UTF-8")), stranka);

        QFile copyright(instalace + QStringLiteral("/usr/share/doc/tavrela/copyright"));
        QVERIFY(copyright.open(QIODevice::ReadOnly));
        const QString podminky = QString::fromUtf8(copyright.readAll());
        QVERIFY(podminky.startsWith(QStringLiteral("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n")));
        QVERIFY(podminky.contains(QStringLiteral("\nFiles: *\nCopyright: 2026 Tým vývojářů Kolmarix\nLicense: GPL-3+\n")));
        QVERIFY(podminky.contains(QStringLiteral("\"/usr/share/common-licenses/GPL-3\"")));
        QVERIFY(podminky.contains(QStringLiteral("\nLicense: LGPL-2.1+\n")));
        QVERIFY(podminky.contains(QStringLiteral("platform/uprav_pismo.py")));

        QFile gpl(QStringLiteral("/usr/share/common-licenses/GPL-3"));
        QFile copying(QStringLiteral(TAVRELA_ZDROJ "/COPYING"));
        QVERIFY(gpl.open(QIODevice::ReadOnly) && copying.open(QIODevice::ReadOnly));
        QVERIFY(copying.readAll() == gpl.readAll());
        QFile metainfo(instalace + QStringLiteral("/usr/share/metainfo/%1.metainfo.xml").arg(id));
        QVERIFY(metainfo.open(QIODevice::ReadOnly));
        QVERIFY(metainfo.readAll().contains("<project_license>GPL-3.0-or-later</project_license>"));
        const QString ujednani = temata_napovedy()[5].text;
        QCOMPARE(temata_napovedy()[5].nazev, QStringLiteral("Licenční ujednání"));
        for (const char* slova : {"GNU General Public License", "ve verzi 3 nebo", "kterékoli pozdější",
                                  "BEZ JAKÉKOLI ZÁRUKY", "/usr/share/common-licenses/GPL-3"})
            QVERIFY2(ujednani.contains(QString::fromUtf8(slova)), slova);

        QCOMPARE(prvni_radek_gz(instalace + QStringLiteral("/usr/share/doc/tavrela/changelog.gz")),
                 QStringLiteral("tavrela (%1) unstable; urgency=medium").arg(verze));
        QCOMPARE(pole(balik, QStringLiteral("Version")), verze);
        const Vystup v = spust(program, {QStringLiteral("--version")}, 30000);
        QCOMPARE(v.kod, 0);
        QCOMPARE(v.vystup, QStringLiteral("Tavrela %1\n").arg(verze));
    }

    // The installed package's desktop entry starts the game, as a desktop would: in a mount
    // namespace of the test's own, the scratch root's /usr laid over the system's, so that
    // the entry's and the launcher's paths are the package's own. At a pixel ratio none of
    // the pictures was rasterised at, the game draws them with the SVG module it finds by
    // itself; without the sound's package it says nothing of a missing module.
    void spusteny_z_polozky()
    {
        const QString exec = program_z_exec(
            precti_polozku(instalace + QStringLiteral("/usr/share/applications/%1.desktop").arg(id)).value(QStringLiteral("Exec")));
        QCOMPARE(exec, QStringLiteral("/usr/libexec/tavrela/spoustec"));

        QTemporaryDir data(koren.filePath(QStringLiteral("data-XXXXXX")));
        QVERIFY(data.isValid());
        // The offscreen platform's screen, dense enough to need the module and still wide
        // enough for the game.
        QFile obrazovka(data.filePath(QStringLiteral("obrazovka.json")));
        QVERIFY(obrazovka.open(QIODevice::WriteOnly));
        obrazovka.write(R"({"screens": [{"name": "s", "x": 0, "y": 0, "width": 1600, "height": 1200,)"
                        R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1.5}]})");
        obrazovka.close();
        QProcessEnvironment prostredi = QProcessEnvironment::systemEnvironment();
        prostredi.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + obrazovka.fileName());
        prostredi.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
        // A desktop session's runtime folder (private to the user), as a desktop gives it.
        QTemporaryDir beh(koren.filePath(QStringLiteral("beh-XXXXXX")));
        QVERIFY(beh.isValid());
        prostredi.insert(QStringLiteral("XDG_RUNTIME_DIR"), beh.path());
        QProcess hra;
        hra.setProcessEnvironment(prostredi);
        hra.setWorkingDirectory(QDir::rootPath());
        hra.start(QStringLiteral("unshare"),
                  {QStringLiteral("--mount"), QStringLiteral("--map-root-user"), QStringLiteral("sh"), QStringLiteral("-c"),
                   QStringLiteral("mount -t overlay overlay -o \"lowerdir=$1/usr:/usr\" /usr && exec \"$2\""),
                   QStringLiteral("sh"), instalace, exec});
        const auto zastav = zastav_pri_odchodu(hra);
        QVERIFY2(hra.waitForStarted(), qPrintable(hra.errorString()));

        // The launcher hands over to the game itself, which keeps its saved games in the
        // user's data directory and has drawn its pictures with the module.
        const QString proc = QStringLiteral("/proc/%1/").arg(hra.processId());
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(data.filePath(QStringLiteral("tavrela/tavrela.sav"))), 30000);
        QCOMPARE(hra.state(), QProcess::Running);
        QCOMPARE(QFileInfo(proc + QStringLiteral("exe")).symLinkTarget(), QStringLiteral("/usr/games/tavrela"));
        QTRY_VERIFY_WITH_TIMEOUT(nacteno(hra.processId(), QStringLiteral("/usr/" TAVRELA_MODULY "/libtavrela_svg.so")), 30000);
        QCOMPARE(hra.state(), QProcess::Running);
        QCOMPARE(QString::fromUtf8(hra.readAllStandardError()), QString());
    }
};

QTEST_MAIN(TestPackage)
#include "test_package.moc"
