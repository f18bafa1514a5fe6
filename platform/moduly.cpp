#include "platform/moduly.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QStringList>

namespace moduly {

namespace {
QStringList dalsi_slozky;
}

QFunctionPointer funkce(const char* modul, const char* jmeno)
{
    const QString slozka = QCoreApplication::applicationDirPath();
    // TAVRELA_MODULY is the modules' folder under the prefix, as installed (lib/<architecture>/tavrela).
    const QString instalace = slozka + QStringLiteral("/../" TAVRELA_MODULY);
    for (const QString& misto : dalsi_slozky + QStringList{slozka, instalace}) {
        // The library stays loaded when the QLibrary goes.
        QLibrary knihovna(misto + QLatin1Char('/') + QLatin1String(modul));
        if (const QFunctionPointer f = knihovna.resolve(jmeno))
            return f;
    }
    return nullptr;
}

void pridej_slozku(const QString& slozka) { dalsi_slozky.prepend(slozka); }

} // namespace moduly
