#pragma once
// What the tests of the installed program share: running a program to its end, and reading
// a desktop entry as the desktop does.

#include <QFile>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>

struct Vystup {
    int kod = -1;  // -1: did not start, crashed or ran out of time
    QString vystup;
    QString chyby;
};

// Runs a program to its end within the time limit.
inline Vystup spust(const QString& program, const QStringList& argumenty, int limit_ms = 120000,
                    const QProcessEnvironment& prostredi = QProcessEnvironment::systemEnvironment())
{
    QProcess proces;
    proces.setProcessEnvironment(prostredi);
    proces.start(program, argumenty);
    Vystup v;
    if (!proces.waitForFinished(limit_ms)) {
        v.chyby = program + QStringLiteral(": ") + proces.errorString();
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

// Every file an installation holds, sorted, by its path under the prefix with the given start.
inline QStringList instalovane_soubory(const QString& id, const QString& zacatek = {})
{
    return {
        zacatek + QStringLiteral("bin/tavrela"),
        zacatek + QStringLiteral("lib/tavrela/libtavrela_svg.so"),
        zacatek + QStringLiteral("lib/tavrela/libtavrela_zvuk.so"),
        zacatek + QStringLiteral("libexec/tavrela/spoustec"),
        zacatek + QStringLiteral("share/applications/%1.desktop").arg(id),
        zacatek + QStringLiteral("share/icons/hicolor/256x256/apps/%1.png").arg(id),
        zacatek + QStringLiteral("share/icons/hicolor/48x48/apps/%1.png").arg(id),
        zacatek + QStringLiteral("share/icons/hicolor/scalable/apps/%1.svg").arg(id),
        zacatek + QStringLiteral("share/metainfo/%1.metainfo.xml").arg(id),
    };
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
