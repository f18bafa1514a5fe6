#pragma once
// What both fuzz targets share: the tests' surroundings (boxes answered without showing,
// a screen of 1024 × 768, a working directory of their own) kept for the whole run, the
// main window, and the reporting of a broken property.

#include "tests/prostredi.h"

#include <QApplication>
#include <QDir>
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

// Made once and never destroyed: libFuzzer ends with exit(), and Qt's objects must not be
// torn down after Qt's own statics are gone.
struct Beh {
    Prostredi* prostredi = nullptr;
    TMain* okno = nullptr;
};

inline Beh& beh()
{
    static Beh b;
    return b;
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

// The application on the offscreen platform, the surroundings and the main window.
inline void spustit(int* argc, char*** argv)
{
    pripravit_argumenty(argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Each input writes the save file at least twice; in memory that costs no disk syncs.
    if (qEnvironmentVariableIsEmpty("TMPDIR") && QDir(QStringLiteral("/dev/shm")).exists())
        qputenv("TMPDIR", "/dev/shm");
    static int qt_argc = 1;
    new QApplication(qt_argc, *argv);
    Beh& b = beh();
    b.prostredi = new Prostredi;
    std::atexit([] { std::filesystem::remove_all(beh().prostredi->pracovni.path().toStdString()); });
    b.okno = b.prostredi->okno().release();
}

// What the input left for later: deferred deletions, redraws. Timers do not fire here, so
// the computer's delay and the clocks stay out of the run.
inline void dobehni() { QCoreApplication::sendPostedEvents(); }

} // namespace fuzz
