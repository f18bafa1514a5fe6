// `cmake --install` into a temporary prefix: what lands there, the desktop entry and the
// metadata as the desktop's own validators see them, the manual pages, the launcher keeping
// the saved games in the user's data directory, and the installed program finding its modules.

#include "assets/artwork.h"
#include "platform/moduly.h"
#include "tests/instalace.h"

#include <QDirIterator>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace {

const QString id = QStringLiteral(TAVRELA_ID);

QImage argb(const QImage& obraz)
{
    return obraz.convertToFormat(QImage::Format_ARGB32);
}

// Every file under the folder, by its path inside it.
QStringList soubory(const QString& koren)
{
    QStringList vysledek;
    QDirIterator it(koren, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        vysledek.append(QDir(koren).relativeFilePath(it.next()));
    vysledek.sort();
    return vysledek;
}

// The starting position, black to move, as the engine reads it.
const QByteArray zacatek = "---------------------------OX------XO--------------------------- X";

// A program run to its end on the given input, its output sent to `vystup_do` when named.
Vystup spust_se_vstupem(const QString& program, const QStringList& argumenty, const QByteArray& vstup,
                        const QString& vystup_do = {})
{
    QProcess proces;
    if (!vystup_do.isEmpty())
        proces.setStandardOutputFile(vystup_do);
    proces.start(program, argumenty);
    if (!proces.waitForStarted())
        return {};
    proces.write(vstup);
    proces.closeWriteChannel();
    return dobehni(proces, 60000);
}

}  // namespace

class TestInstall : public QObject {
    Q_OBJECT

    QTemporaryDir koren{QStringLiteral(TAVRELA_STROM "/tests/instalace-XXXXXX")};
    // Quotes, a dollar and a percent sign: the paths written into the desktop entry and the
    // launcher must come through both their quoting rules.
    QString prefix;

    QString v_prefixu(const QString& cesta) const { return prefix + QLatin1Char('/') + cesta; }
    QString polozka() const { return v_prefixu(QStringLiteral("share/applications/%1.desktop").arg(id)); }
    QString spoustec() const { return v_prefixu(QStringLiteral("libexec/tavrela/spoustec")); }
    QString stroj() const { return v_prefixu(QStringLiteral("bin/tavrela-engine")); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(koren.isValid());
        prefix = koren.filePath(QStringLiteral("pre fix $x 'a' \"b\" 100%"));
        const Vystup v = spust(QStringLiteral(TAVRELA_CMAKE),
                               {QStringLiteral("--install"), QStringLiteral(TAVRELA_STROM),
                                QStringLiteral("--prefix"), prefix});
        QVERIFY2(v.kod == 0, qPrintable(v.vystup + v.chyby));
    }

    void instaluje_hru_a_co_k_ni_patri()
    {
        QCOMPARE(soubory(prefix), instalovane_soubory(id));
        QVERIFY(QFileInfo(v_prefixu(QStringLiteral("bin/tavrela"))).isExecutable());
        QVERIFY(QFileInfo(spoustec()).isExecutable());
        // The engine's command line runs from the installed tree too.
        const Vystup stroj = spust(v_prefixu(QStringLiteral("bin/tavrela-engine")), {QStringLiteral("--version")});
        QCOMPARE(stroj.kod, 0);
        QVERIFY2(stroj.vystup.startsWith(QStringLiteral("tavrela-engine ")), qPrintable(stroj.vystup));
    }

    // The engine's lines as it reads them: a comment or a run of blanks of any length, a
    // byte-order mark opening the input, characters counted as characters, each count with
    // its noun in the Czech plural, and a file that cannot be read.
    void stroj_cte_radky_data()
    {
        QTest::addColumn<QByteArray>("vstup");
        QTest::addColumn<int>("odpovedi");   // lines answered
        QTest::addColumn<int>("kod");
        QTest::addColumn<QString>("chyba");  // the whole of standard error
        const QByteArray radek = zacatek + '\n';
        QTest::newRow("a long comment") << zacatek + " ; " + QByteArray(100000, 'c') + '\n' + radek << 2 << 0 << "";
        QTest::newRow("long runs of blanks")
            << zacatek.left(64) + QByteArray(3000, ' ') + "\tX" + QByteArray(3000, '\t') + ";\r\n" + radek << 2 << 0 << "";
        QTest::newRow("a byte-order mark opening the input") << "\xEF\xBB\xBF" + radek << 1 << 0 << "";
        QTest::newRow("a byte-order mark later") << radek + "\xEF\xBB\xBF" + radek << 1 << 2
            << "řádek 2: pozice má 65 znaků místo 64 (je mezi nimi značka pořadí bajtů U+FEFF, BOM)";
        QTest::newRow("characters, not bytes") << QByteArray("ččč X\n") << 0 << 2 << "řádek 1: pozice má 3 znaky místo 64";
        QTest::newRow("a letter not of a square") << QByteArray(radek).replace(4, 1, "č") << 0 << 2
            << "řádek 1: nepovolený znak „č“ (U+010D) na 5. místě pozice (povolené: X * O - .)";
        QTest::newRow("a byte that is no UTF-8") << radek + QByteArray(radek).replace(4, 1, "\xE8") << 1 << 2
            << "řádek 2: nepovolený znak s kódem 0xE8 (není UTF-8) na 5. místě pozice (povolené: X * O - .)";
        const QList<std::pair<int, const char*>> pocty = {{0, "0 znaků"}, {1, "1 znak"}, {2, "2 znaky"},
                                                          {4, "4 znaky"}, {5, "5 znaků"}, {22, "22 znaků"},
                                                          {65, "65 znaků"}};
        for (const auto& [delka, text] : pocty)
            QTest::addRow("%d characters", delka) << QByteArray(delka, 'O') + " X\n" << 0 << 2
                                                  << QStringLiteral("řádek 1: pozice má %1 místo 64").arg(QString::fromUtf8(text));
        QTest::newRow("a board with no end") << QByteArray(100000, '\0') << 0 << 2
                                             << "řádek 1: pozice má přes 1000 znaků místo 64";
    }
    void stroj_cte_radky()
    {
        QFETCH(QByteArray, vstup);
        QFETCH(int, odpovedi);
        QFETCH(int, kod);
        QFETCH(QString, chyba);
        const Vystup v = spust_se_vstupem(stroj(), {QStringLiteral("--level"), QStringLiteral("1")}, vstup);
        QCOMPARE(v.kod, kod);
        QCOMPARE(v.chyby, chyba.isEmpty() ? QString() : QStringLiteral("tavrela-engine: ") + chyba + u'\n');
        QCOMPARE(v.vystup.count(u'\n'), odpovedi);
        if (odpovedi)
            QVERIFY2(v.vystup.startsWith(QStringLiteral("f5 +3 estimate\n")), qPrintable(v.vystup));   // the first of the moves in a1..h8 order
    }

    void stroj_necte_slozku()
    {
        const Vystup v = spust_se_vstupem(stroj(), {koren.path()}, {});
        QCOMPARE(v.kod, 1);
        QVERIFY2(v.chyby.startsWith(QStringLiteral("tavrela-engine: soubor „%1“ nelze přečíst: ").arg(koren.path())),
                 qPrintable(v.chyby));
    }

    // What cannot be written ends the run with a message and its own exit status, never 0.
    void stroj_hlasi_chybu_zapisu_data()
    {
        QTest::addColumn<QStringList>("argumenty");
        QTest::newRow("answers") << QStringList{QStringLiteral("--level"), QStringLiteral("2")};
        QTest::newRow("usage") << QStringList{QStringLiteral("--help")};
        QTest::newRow("version") << QStringList{QStringLiteral("--version")};
    }
    void stroj_hlasi_chybu_zapisu()
    {
        QFETCH(QStringList, argumenty);
        const Vystup v = spust_se_vstupem(stroj(), argumenty, zacatek + '\n' + zacatek + '\n', QStringLiteral("/dev/full"));
        QCOMPARE(v.kod, 3);
        QVERIFY2(v.chyby.startsWith(QStringLiteral("tavrela-engine: na standardní výstup nelze zapisovat: ")), qPrintable(v.chyby));
    }

    // A reader that goes away, with SIGPIPE ignored (as a driving program or a shell may leave
    // it): the next answer fails to be written, and that ends the run.
    void stroj_konci_bez_ctenare()
    {
        int roura[2];
        QCOMPARE(::pipe2(roura, O_CLOEXEC), 0);
        auto zavri = qScopeGuard([&] {
            for (int fd : roura)
                if (fd >= 0)
                    ::close(fd);
        });
        QProcess pr;
        pr.setChildProcessModifier([zapis = roura[1]] {
            ::dup2(zapis, STDOUT_FILENO);
            ::signal(SIGPIPE, SIG_IGN);
        });
        pr.start(stroj(), {QStringLiteral("--level"), QStringLiteral("1")});
        QVERIFY2(pr.waitForStarted(), qPrintable(pr.errorString()));
        ::close(std::exchange(roura[1], -1));
        pr.write(zacatek + '\n');
        QVERIFY(pr.waitForBytesWritten(10000));
        QByteArray odpoved;
        while (!odpoved.endsWith('\n')) {
            pollfd cekani{roura[0], POLLIN, 0};
            QVERIFY2(::poll(&cekani, 1, 20000) == 1, "no answer");
            char c;
            QCOMPARE(::read(roura[0], &c, 1), ssize_t(1));
            odpoved += c;
        }
        QCOMPARE(odpoved, QByteArray("f5 +3 estimate\n"));
        ::close(std::exchange(roura[0], -1));
        pr.write(zacatek + '\n' + zacatek + '\n');
        pr.closeWriteChannel();
        QVERIFY(pr.waitForFinished(20000));
        QCOMPARE(pr.exitStatus(), QProcess::NormalExit);
        const QString chyby = QString::fromUtf8(pr.readAllStandardError());
        QCOMPARE(pr.exitCode(), 3);
        QVERIFY2(chyby.startsWith(QStringLiteral("tavrela-engine: na standardní výstup nelze zapisovat: ")), qPrintable(chyby));
    }

    void ikony_jsou_obrazek_okna()
    {
        QFile svg(v_prefixu(QStringLiteral("share/icons/hicolor/scalable/apps/%1.svg").arg(id)));
        QFile zdroj(QStringLiteral(":/assets/tavrela.svg"));
        QVERIFY(svg.open(QIODevice::ReadOnly) && zdroj.open(QIODevice::ReadOnly));
        QCOMPARE(svg.readAll(), zdroj.readAll());

        // The window icon's sizes come with the program; the others are drawn by the SVG
        // module, here the one installed.
        moduly::pridej_slozku(v_prefixu(QStringLiteral(TAVRELA_MODULY)));
        for (int strana : {48, 256}) {
            const QImage png(v_prefixu(QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(strana).arg(id)));
            QCOMPARE(png.size(), QSize(strana, strana));
            QCOMPARE(argb(png), argb(artwork::obrazek(QStringLiteral("tavrela"), png.size()).toImage()));
        }
    }

    void polozka_plochy()
    {
        const Vystup v = spust(QStringLiteral("desktop-file-validate"), {polozka()});
        QCOMPARE(v.kod, 0);
        QVERIFY2(v.vystup.isEmpty() && v.chyby.isEmpty(), qPrintable(v.vystup + v.chyby));

        const QMap<QString, QString> klice = precti_polozku(polozka());
        QCOMPARE(program_z_exec(klice.value(QStringLiteral("Exec"))), spoustec());
        QCOMPARE(klice.value(QStringLiteral("Icon")), id);
        QCOMPARE(klice.value(QStringLiteral("Categories")), QStringLiteral("Game;BoardGame;"));
        QCOMPARE(klice.value(QStringLiteral("Terminal")), QStringLiteral("false"));
        QVERIFY(klice.value(QStringLiteral("Comment[cs]")).contains(QStringLiteral("počítači")));
    }

    void metadata()
    {
        const QString soubor = v_prefixu(QStringLiteral("share/metainfo/%1.metainfo.xml").arg(id));
        const Vystup v = spust(QStringLiteral("appstreamcli"),
                               {QStringLiteral("validate"), QStringLiteral("--no-net"), soubor});
        QVERIFY2(v.kod == 0, qPrintable(v.vystup + v.chyby));

        QFile f(soubor);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString xml = QString::fromUtf8(f.readAll());
        for (const QString& cast : {QStringLiteral("<id>%1</id>").arg(id),
                                    QStringLiteral("<launchable type=\"desktop-id\">%1.desktop</launchable>").arg(id),
                                    QStringLiteral("<release version=\"1.1\""),
                                    QStringLiteral("<summary xml:lang=\"cs\">"),
                                    QStringLiteral("<p xml:lang=\"cs\">")}) {
            QVERIFY2(xml.contains(cast), qPrintable(cast));
        }
    }

    // The entry's own command, started from a folder of no meaning to the game, as a desktop
    // would; the game runs on the offscreen platform and is stopped once it is seen running.
    void spoustec_hraje_v_datovem_adresari_data()
    {
        QTest::addColumn<QString>("xdg_data_home");  // a null string: not set
        QTest::addColumn<QString>("adresar");        // where the game should run, inside the run's folder
        QTest::newRow("XDG_DATA_HOME nastaven") << QStringLiteral("{beh}/data") << QStringLiteral("data/tavrela");
        QTest::newRow("XDG_DATA_HOME chybí") << QString() << QStringLiteral("domov/.local/share/tavrela");
        QTest::newRow("XDG_DATA_HOME prázdný") << QStringLiteral("") << QStringLiteral("domov/.local/share/tavrela");
        QTest::newRow("XDG_DATA_HOME relativní") << QStringLiteral("data") << QStringLiteral("domov/.local/share/tavrela");
    }

    void spoustec_hraje_v_datovem_adresari()
    {
        QFETCH(QString, xdg_data_home);
        QFETCH(QString, adresar);

        QTemporaryDir beh(koren.filePath(QStringLiteral("beh-XXXXXX")));
        QVERIFY(beh.isValid());
        const QString jinde = beh.filePath(QStringLiteral("jinde"));
        QVERIFY(QDir().mkpath(jinde) && QDir().mkpath(beh.filePath(QStringLiteral("domov"))));
        const QString ocekavany = beh.filePath(adresar);

        QProcessEnvironment prostredi = QProcessEnvironment::systemEnvironment();
        prostredi.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        prostredi.insert(QStringLiteral("HOME"), beh.filePath(QStringLiteral("domov")));
        prostredi.remove(QStringLiteral("XDG_DATA_HOME"));
        if (!xdg_data_home.isNull())
            prostredi.insert(QStringLiteral("XDG_DATA_HOME"), QString(xdg_data_home).replace(QStringLiteral("{beh}"), beh.path()));

        QProcess hra;
        hra.setProcessEnvironment(prostredi);
        hra.setWorkingDirectory(jinde);
        hra.start(program_z_exec(precti_polozku(polozka()).value(QStringLiteral("Exec"))), {});
        const auto zastav = zastav_pri_odchodu(hra);
        QVERIFY2(hra.waitForStarted(), qPrintable(hra.errorString()));

        // The launcher hands over to the game itself (same process), in the data directory.
        const QString proc = QStringLiteral("/proc/%1/").arg(hra.processId());
        const QString program = QFileInfo(v_prefixu(QStringLiteral("bin/tavrela"))).canonicalFilePath();
        QTRY_COMPARE_WITH_TIMEOUT(QFileInfo(proc + QStringLiteral("exe")).symLinkTarget(), program, 30000);
        QCOMPARE(QFileInfo(proc + QStringLiteral("cwd")).symLinkTarget(), QDir(ocekavany).canonicalPath());
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(ocekavany + QStringLiteral("/tavrela.sav")), 30000);
        QCOMPARE(hra.state(), QProcess::Running);

        // The directory it made is the user's alone.
        const QFileDevice::Permissions cizi = QFileDevice::ReadGroup | QFileDevice::WriteGroup
            | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
        QCOMPARE(QFile::permissions(ocekavany) & cizi, QFileDevice::Permissions());

        QStringList ulozene;
        for (const QString& soubor : soubory(beh.path())) {
            if (QFileInfo(soubor).fileName() == QLatin1String("tavrela.sav"))
                ulozene.append(soubor);
        }
        QCOMPARE(ulozene, QStringList{adresar + QStringLiteral("/tavrela.sav")});
    }

    // Both manual pages, as installed, render without a warning the way lintian checks them,
    // and tell what a player looks them up for.
    void manualove_stranky_data()
    {
        QTest::addColumn<QString>("stranka");
        QTest::addColumn<QStringList>("obsah");
        const QStringList spolecne = {QStringLiteral("--help"), QStringLiteral("--version"),
                                      QStringLiteral("tavrela.sav"), QStringLiteral("XDG_DATA_HOME"),
                                      QStringLiteral("1111"), QStringLiteral("ufw allow"),
                                      QStringLiteral("Backspace"), QStringLiteral("Ctrl+Z"), QStringLiteral("F1"),
                                      QStringLiteral("+ ě š č ř ž ý á"), QStringLiteral("/usr/games/tavrela"),
                                      QStringLiteral("nft add rule inet filter input tcp dport 1111 accept"),
                                      QStringLiteral("F4"), QStringLiteral("tavrela-zvuk"),
                                      QStringLiteral("GPL-3")};
        QTest::newRow("anglicky") << QStringLiteral("share/man/man6/tavrela.6.gz")
                                  << spolecne + QStringList{QStringLiteral("SAVED GAMES"), QStringLiteral("Escape")};
        QTest::newRow("česky") << QStringLiteral("share/man/cs/man6/tavrela.6.gz")
                               << spolecne + QStringList{QStringLiteral("ULOŽENÉ HRY"), QStringLiteral("Escape")};
        // The engine's command line.
        const QStringList stroj = {QStringLiteral("--level"), QStringLiteral("--time"), QStringLiteral("--solve"),
                                   QStringLiteral("--seed"), QStringLiteral("Mistr"), QStringLiteral("pass"),
                                   QStringLiteral("UTF-8"), QStringLiteral("SIGPIPE")};
        QTest::newRow("stroj anglicky") << QStringLiteral("share/man/man6/tavrela-engine.6.gz")
                                        << stroj + QStringList{QStringLiteral("EXIT STATUS")};
        QTest::newRow("stroj česky") << QStringLiteral("share/man/cs/man6/tavrela-engine.6.gz")
                                     << stroj + QStringList{QStringLiteral("NÁVRATOVÝ KÓD")};
    }

    void manualove_stranky()
    {
        QFETCH(QString, stranka);
        QFETCH(QStringList, obsah);
        QProcessEnvironment prostredi = QProcessEnvironment::systemEnvironment();
        prostredi.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        prostredi.insert(QStringLiteral("MANWIDTH"), QStringLiteral("80"));
        const QString soubor = v_prefixu(stranka);

        const Vystup kontrola = spust(QStringLiteral("man"),
                                      {QStringLiteral("--warnings"), QStringLiteral("-E"), QStringLiteral("UTF-8"),
                                       QStringLiteral("-l"), QStringLiteral("-Tutf8"), QStringLiteral("-Z"), soubor},
                                      60000, prostredi);
        QCOMPARE(kontrola.kod, 0);
        QVERIFY2(kontrola.chyby.isEmpty(), qPrintable(kontrola.chyby));

        // Not to a terminal, man gives the text without its bold and underlining.
        const Vystup text = spust(QStringLiteral("man"), {QStringLiteral("-l"), soubor}, 60000, prostredi);
        QCOMPARE(text.kod, 0);
        for (const QString& cast : obsah)
            QVERIFY2(text.vystup.contains(cast), qPrintable(cast));
    }

    // The installed copy finds its modules by itself, from its own folder: at a pixel ratio
    // none of the pictures was rasterised at, the SVG module draws them, and the first move's
    // sound opens the sound's module. Nothing here tells it where they are.
    void najde_sve_moduly()
    {
        const XServer x({1600, 1200});
        QVERIFY2(!x.displej.isEmpty(), "Xvfb did not start");
        QTemporaryDir beh(koren.filePath(QStringLiteral("beh-XXXXXX")));
        QVERIFY(beh.isValid());

        QProcessEnvironment prostredi = QProcessEnvironment::systemEnvironment();
        prostredi.insert(QStringLiteral("DISPLAY"), x.displej);
        prostredi.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        prostredi.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("1.5"));  // 1066 x 800 for the game
        prostredi.remove(QStringLiteral("LD_LIBRARY_PATH"));
        // As for the other tests under X: in the sanitizer build, libxkbcommon-x11 reads past a
        // string it knows the length of, which strict string checks report; not our code.
        if (prostredi.contains(QStringLiteral("ASAN_OPTIONS")))
            prostredi.insert(QStringLiteral("ASAN_OPTIONS"),
                             prostredi.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":strict_string_checks=0"));
        QProcess hra;
        hra.setProcessEnvironment(prostredi);
        hra.setWorkingDirectory(beh.path());
        hra.start(v_prefixu(QStringLiteral("bin/tavrela")), {});
        const auto zastav = zastav_pri_odchodu(hra);
        QVERIFY2(hra.waitForStarted(), qPrintable(hra.errorString()));

        const auto modul = [this](const char* soubor) {
            return QFileInfo(v_prefixu(QStringLiteral(TAVRELA_MODULY "/") + QLatin1String(soubor))).canonicalFilePath();
        };
        const QString svg = modul("libtavrela_svg.so");
        const QString zvuk = modul("libtavrela_zvuk.so");
        QVERIFY(!svg.isEmpty() && !zvuk.isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(nacteno(hra.processId(), svg), 30000);
        QVERIFY(!nacteno(hra.processId(), zvuk));
        QVERIFY(zahraj_prvni_tah(x.displej, [&] { return nacteno(hra.processId(), zvuk); }));
        QCOMPARE(hra.state(), QProcess::Running);
    }

    void spoustec_preda_argumenty()
    {
        QTemporaryDir beh(koren.filePath(QStringLiteral("beh-XXXXXX")));
        QProcessEnvironment prostredi = QProcessEnvironment::systemEnvironment();
        prostredi.insert(QStringLiteral("XDG_DATA_HOME"), beh.path());
        const Vystup v = spust(spoustec(), {QStringLiteral("--version")}, 30000, prostredi);
        QCOMPARE(v.kod, 0);
        QCOMPARE(v.vystup, QStringLiteral("Tavrela 1.1\n"));
    }

    // Under DESTDIR, as a packager installs: the program in games/ for /usr alone (also
    // written /usr/ or /usr//), in bin/ for any other prefix, /usr/local and /opt/usr too;
    // the rest in the same places under the prefix, and the launcher naming that program.
    void slozka_programu_podle_prefixu_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("programy");
        QTest::newRow("/usr") << QStringLiteral("/usr") << QStringLiteral("games");
        QTest::newRow("/usr/") << QStringLiteral("/usr/") << QStringLiteral("games");
        QTest::newRow("/usr//") << QStringLiteral("/usr//") << QStringLiteral("games");   // CMake drops one slash only
        QTest::newRow("/usr/local") << QStringLiteral("/usr/local") << QStringLiteral("bin");
        QTest::newRow("/opt/usr") << QStringLiteral("/opt/usr") << QStringLiteral("bin");
    }
    void slozka_programu_podle_prefixu()
    {
        QFETCH(QString, prefix);
        QFETCH(QString, programy);
        QTemporaryDir destdir(koren.filePath(QStringLiteral("destdir-XXXXXX")));
        QVERIFY(destdir.isValid());
        QProcessEnvironment prostredi = QProcessEnvironment::systemEnvironment();
        prostredi.insert(QStringLiteral("DESTDIR"), destdir.path());
        const Vystup v = spust(QStringLiteral(TAVRELA_CMAKE),
                               {QStringLiteral("--install"), QStringLiteral(TAVRELA_STROM),
                                QStringLiteral("--prefix"), prefix},
                               120000, prostredi);
        QVERIFY2(v.kod == 0, qPrintable(v.vystup + v.chyby));

        const QString cisty = QDir::cleanPath(prefix);   // "/usr", "/opt/usr"
        QCOMPARE(soubory(destdir.path()), instalovane_soubory(id, cisty.mid(1) + QLatin1Char('/'), programy));
        const QString program = cisty + QLatin1Char('/') + programy + QStringLiteral("/tavrela");
        QVERIFY(QFileInfo(destdir.path() + program).isExecutable());
        QFile spoustec(destdir.path() + cisty + QStringLiteral("/libexec/tavrela/spoustec"));
        QVERIFY(spoustec.open(QIODevice::ReadOnly | QIODevice::Text));
        const QString skript = QString::fromUtf8(spoustec.readAll());
        QVERIFY2(skript.contains(QStringLiteral("\nexec '") + program + QStringLiteral("' \"$@\"\n")), qPrintable(skript));
    }
};

QTEST_MAIN(TestInstall)
#include "test_install.moc"
