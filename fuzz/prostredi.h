#pragma once
// What both fuzz targets share: the application on the offscreen platform, message boxes
// answered without showing them, a working directory of their own, and the main window.

#include "platform/platforma.h"
#include "ui/u_tavrela_main.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace fuzz {

// A property of the program that an input broke: reported, then the run ends with a crash
// so that libFuzzer keeps the input.
[[noreturn]] inline void porucha(const char* co)
{
    std::fprintf(stderr, "property broken: %s\n", co);
    std::abort();
}
#define FUZZ_OVER(podminka)                       \
    do {                                          \
        if (!(podminka))                          \
            ::fuzz::porucha(#podminka);           \
    } while (0)

// Lives to the end of the process and is never destroyed: libFuzzer ends with exit(),
// and Qt's objects must not be torn down after Qt's own statics are gone.
struct Prostredi {
    QStringList zpravy;                           // the texts of the boxes of one input
    QApplication* aplikace = nullptr;
    QString adresar;
    TMain* okno = nullptr;
};

inline Prostredi& prostredi()
{
    static Prostredi* p = new Prostredi;
    return *p;
}

// libFuzzer writes its corpus and crash inputs relative to the working directory, which
// the program needs for its save file; so paths given on the command line are made
// absolute, and crash inputs go to the directory the run started in, before moving.
inline void pripravit_argumenty(int* argc, char*** argv)
{
    static std::vector<QByteArray> drzene;
    static std::vector<char*> nove;
    bool prefix = false;
    nove.push_back((*argv)[0]);
    for (int i = 1; i < *argc; ++i) {
        QByteArray arg((*argv)[i]);
        if (arg.startsWith("-artifact_prefix="))
            prefix = true;
        if (!arg.startsWith('-'))
            arg = QDir::current().absoluteFilePath(QString::fromLocal8Bit(arg)).toLocal8Bit();
        drzene.push_back(arg);
    }
    if (!prefix)
        drzene.push_back("-artifact_prefix=" + QDir::currentPath().toLocal8Bit() + '/');
    for (QByteArray& a : drzene)
        nove.push_back(a.data());
    nove.push_back(nullptr);
    *argc = int(nove.size()) - 1;
    *argv = nove.data();
}

// The application, the boxes answered Yes without showing, a screen of 1024 × 768, the
// move sound silent, and a fresh empty working directory; then the main window.
inline void spustit(int* argc, char*** argv)
{
    pripravit_argumenty(argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Prostredi& p = prostredi();
    static int qt_argc = 1;
    p.aplikace = new QApplication(qt_argc, *argv);
    platforma::priprav_pisma();
    platforma::nastav_obrazovku({1024, 768});
    platforma::nastav_zachytavac([&p](const QString& text, platforma::Ikona) {
        p.zpravy.append(text);
        return true;
    });
    platforma::nastav_posluchace_zvuku([](const QString&) {});
    // Each input writes the save file at least twice; in memory that costs no disk syncs.
    QTemporaryDir adresar((QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath())
                          + QStringLiteral("/tavrela-fuzz-XXXXXX"));
    if (!adresar.isValid() || !QDir::setCurrent(adresar.path()))
        porucha("no working directory");
    adresar.setAutoRemove(false);
    p.adresar = adresar.path();
    std::atexit([] { std::filesystem::remove_all(prostredi().adresar.toStdString()); });
    p.okno = new TMain;
    p.okno->zobraz_okno();
    p.okno->setEnabled(true);
}

// What the input left for later: deferred deletions, redraws. Timers do not fire here, so
// the computer's delay and the clocks stay out of the run.
inline void dobehni() { QCoreApplication::sendPostedEvents(); }

} // namespace fuzz
