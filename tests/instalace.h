#pragma once
// What the tests of the installed program share: running a program to its end, reading a
// desktop entry as the desktop does, and playing a move in an installed copy under an X
// server of its own.

#include <QFile>
#include <QMap>
#include <QProcess>
#include <QScopeGuard>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTest>
#include <functional>

struct Vystup {
    int kod = -1;  // -1: did not start, crashed or ran out of time
    QString vystup;
    QString chyby;
};

// Waits for a started program's end within the time limit and takes what it printed.
inline Vystup dobehni(QProcess& proces, int limit_ms)
{
    Vystup v;
    if (!proces.waitForFinished(limit_ms)) {
        v.chyby = proces.program() + QStringLiteral(": ") + proces.errorString();
        proces.kill();
        proces.waitForFinished();
        return v;
    }
    v.vystup = QString::fromUtf8(proces.readAllStandardOutput());
    v.chyby = QString::fromUtf8(proces.readAllStandardError());
    if (proces.exitStatus() == QProcess::NormalExit)
        v.kod = proces.exitCode();
    return v;
}

// Runs a program to its end within the time limit.
inline Vystup spust(const QString& program, const QStringList& argumenty, int limit_ms = 120000,
                    const QProcessEnvironment& prostredi = QProcessEnvironment::systemEnvironment())
{
    QProcess proces;
    proces.setProcessEnvironment(prostredi);
    proces.start(program, argumenty);
    return dobehni(proces, limit_ms);
}

// Every file an installation holds, sorted, by its path under the prefix with the given
// start; the program lies in `programy` (games/ in the package, bin/ elsewhere).
inline QStringList instalovane_soubory(const QString& id, const QString& zacatek = {},
                                       const QString& programy = QStringLiteral("bin"))
{
    QStringList soubory = {
        programy + QStringLiteral("/tavrela"),
        programy + QStringLiteral("/tavrela-engine"),
        QStringLiteral(TAVRELA_MODULY "/libtavrela_svg.so"),
        QStringLiteral(TAVRELA_MODULY "/libtavrela_zvuk.so"),
        QStringLiteral("libexec/tavrela/spoustec"),
        QStringLiteral("share/applications/%1.desktop").arg(id),
        QStringLiteral("share/doc/tavrela/changelog.gz"),
        QStringLiteral("share/doc/tavrela/copyright"),
        QStringLiteral("share/icons/hicolor/256x256/apps/%1.png").arg(id),
        QStringLiteral("share/icons/hicolor/48x48/apps/%1.png").arg(id),
        QStringLiteral("share/icons/hicolor/scalable/apps/%1.svg").arg(id),
        QStringLiteral("share/man/cs/man6/tavrela-engine.6.gz"),
        QStringLiteral("share/man/cs/man6/tavrela.6.gz"),
        QStringLiteral("share/man/man6/tavrela-engine.6.gz"),
        QStringLiteral("share/man/man6/tavrela.6.gz"),
        QStringLiteral("share/metainfo/%1.metainfo.xml").arg(id),
    };
    for (QString& soubor : soubory)
        soubor.prepend(zacatek);
    soubory.sort();
    return soubory;
}

// The keys of the entry's [Desktop Entry] group, values as written.
inline QMap<QString, QString> precti_polozku(const QString& soubor)
{
    QMap<QString, QString> klice;
    QFile f(soubor);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return klice;
    bool skupina = false;
    for (const QString& radek : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        if (radek.startsWith(QLatin1Char('[')))
            skupina = radek == QLatin1String("[Desktop Entry]");
        else if (skupina && radek.contains(QLatin1Char('=')))
            klice.insert(radek.section(QLatin1Char('='), 0, 0), radek.section(QLatin1Char('='), 1));
    }
    return klice;
}

// The program an Exec value names when it is one argument: the entry's string escapes
// undone first, then the argument's quotes and backslashes, then the doubled %.
inline QString program_z_exec(const QString& exec)
{
    QString retezec;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        if (exec[i] == QLatin1Char('\\') && i + 1 < exec.size()) {
            const QChar dalsi = exec[++i];
            retezec += dalsi == QLatin1Char('s') ? QChar(' ') : dalsi;
        } else {
            retezec += exec[i];
        }
    }
    if (retezec.size() < 2 || !retezec.startsWith(QLatin1Char('"')) || !retezec.endsWith(QLatin1Char('"')))
        return retezec;
    QString program;
    for (qsizetype i = 1; i + 1 < retezec.size(); ++i) {
        if (retezec[i] == QLatin1Char('\\') && i + 2 < retezec.size())
            ++i;
        program += retezec[i];
    }
    return program.replace(QStringLiteral("%%"), QStringLiteral("%"));
}

// An X server of the test's own (Xvfb) on a display it picks; stopped with the object.
class XServer {
public:
    explicit XServer(QSize velikost)
    {
        server.start(QStringLiteral("Xvfb"),
                     {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                      QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                      QStringLiteral("%1x%2x24").arg(velikost.width()).arg(velikost.height())});
        // The server writes its display's number once it takes clients.
        if (server.waitForStarted(10000)
            && QTest::qWaitFor([this] { return server.canReadLine() || server.state() != QProcess::Running; }, 20000)
            && server.canReadLine())
            displej = QLatin1Char(':') + QString::fromLatin1(server.readLine()).trimmed();
    }
    ~XServer()
    {
        server.terminate();
        if (!server.waitForFinished(10000)) {
            server.kill();
            server.waitForFinished();
        }
    }
    QString displej;  // ":N"; empty when the server did not start

private:
    QProcess server;
};

// Ends a started game when the test leaves, however it leaves: politely, then by force.
inline auto zastav_pri_odchodu(QProcess& hra)
{
    return qScopeGuard([&hra] {
        hra.terminate();
        if (!hra.waitForFinished(10000)) {
            hra.kill();
            hra.waitForFinished();
        }
    });
}

// Whether the running process has the file (its canonical path) mapped: a module it opened.
inline bool nacteno(qint64 pid, const QString& soubor)
{
    QFile mapy(QStringLiteral("/proc/%1/maps").arg(pid));
    if (soubor.isEmpty() || !mapy.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& radek : mapy.readAll().split('\n')) {
        if (radek.endsWith(QByteArray(' ' + soubor.toUtf8())))
            return true;
    }
    return false;
}

// Starts a game against the computer in a running copy of the program and plays black's
// first move by the keys alone, as a player would: a name, Enter, then each square black may
// open with, typed and played (the one that is legal plays). Keys typed while the splash is
// up are lost, so this goes on until `hotovo` holds, at most about a minute.
inline bool zahraj_prvni_tah(const QString& displej, const std::function<bool()>& hotovo)
{
    QProcessEnvironment prostredi = QProcessEnvironment::systemEnvironment();
    prostredi.insert(QStringLiteral("DISPLAY"), displej);
    const auto xdotool = [&](const QStringList& argumenty) {
        return spust(QStringLiteral("xdotool"), argumenty, 20000, prostredi).kod == 0;
    };
    for (int pokus = 0; pokus < 30; ++pokus) {
        if (!xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), QStringLiteral("Alena")})
            || !xdotool({QStringLiteral("key"), QStringLiteral("Return")}))
            return false;
        for (const char* pole : {"d3", "c4", "f5", "e6"}) {
            if (!xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), QLatin1String(pole)})
                || !xdotool({QStringLiteral("key"), QStringLiteral("Return")}))
                return false;
        }
        if (QTest::qWaitFor(hotovo, 2000))
            return true;
    }
    return false;
}
