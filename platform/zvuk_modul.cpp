// The module that plays the move sound (platform/zvuk.h): the one piece of the program
// that needs Qt Multimedia.

#include "platform/zvuk.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

namespace {
QSoundEffect* zvuk = nullptr;
}

extern "C" Q_DECL_EXPORT void tavrela_prehraj_zvuk(const QUrl* zdroj)
{
    if (!zvuk) {
        zvuk = new QSoundEffect(QCoreApplication::instance());
        zvuk->setSource(*zdroj);
        // Qt Multimedia's sample cache hangs at exit when its thread is still reading a
        // sample: a program quitting right after its first sound lets the reading end
        // first, which takes milliseconds.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, zvuk, [] {
            if (zvuk->status() != QSoundEffect::Loading)
                return;
            QEventLoop cekani;
            QObject::connect(zvuk, &QSoundEffect::statusChanged, &cekani, &QEventLoop::quit);
            QTimer::singleShot(1000, &cekani, &QEventLoop::quit);
            cekani.exec(QEventLoop::ExcludeUserInputEvents);
        });
    }
    // Asked for while the sound still loads, it plays as soon as it is loaded; with no
    // audio device or a source that did not load, it does nothing.
    zvuk->play();
}
