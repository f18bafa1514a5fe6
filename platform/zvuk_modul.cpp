// The module that plays the move sound (platform/zvuk.h): the one piece of the program
// that needs Qt Multimedia.

#include "platform/zvuk.h"

#include <QCoreApplication>
#include <QSoundEffect>
#include <QUrl>

namespace {
QSoundEffect* zvuk = nullptr;
}

extern "C" Q_DECL_EXPORT void tavrela_prehraj_zvuk(const QUrl* zdroj)
{
    if (!zvuk) {
        zvuk = new QSoundEffect(QCoreApplication::instance());
        zvuk->setSource(*zdroj);
    }
    // Asked for while the sound still loads, it plays as soon as it is loaded; with no
    // audio device or a source that did not load, it does nothing.
    zvuk->play();
}
