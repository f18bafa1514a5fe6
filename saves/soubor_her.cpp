#include "saves/soubor_her.h"

#include "saves/ulozena_hra.h"

#include <QFile>
#include <QSaveFile>
#include <cstring>

namespace {
void vychozi_od(int prvni)
{
    for (int i = prvni; i < pocet_slotu; ++i)
        sloty[i] = vychozi_slot(i + 1);
}
} // namespace

QString nacti_sloty()
{
    if (!QFile::exists(soubor_her)) {
        vychozi_od(0);
        uloz_hry();
        return {};
    }
    QFile soubor(soubor_her);
    if (!soubor.open(QIODevice::ReadOnly)) {
        vychozi_od(0);
        return {};
    }
    for (int i = 0; i < pocet_slotu; ++i) {
        const QByteArray zaznam = soubor.read(velikost_zaznamu);
        if (zaznam.size() != velikost_zaznamu) {
            vychozi_od(i);
            return soubor.error() != QFileDevice::NoError
                       ? soubor.errorString()
                       : QStringLiteral("Neočekávaný konec souboru %1.").arg(soubor_her);
        }
        std::memcpy(&sloty[i], zaznam.constData(), velikost_zaznamu);
    }
    return {};
}

bool uloz_hry()
{
    QSaveFile soubor(soubor_her);
    // The new file is written beside the old one and takes its place. A directory the user
    // may not write into allows no file beside it: then, and only then, the file is
    // rewritten in place if the user may write it.
    soubor.setDirectWriteFallback(true);
    if (!soubor.open(QIODevice::WriteOnly))
        return false;
    soubor.write(reinterpret_cast<const char*>(sloty.data()), qint64(sizeof sloty));
    // commit() does not notice a write that the disk cut short (full, or over a size
    // limit), so the data is pushed out and checked first.
    if (!soubor.flush()) {
        soubor.cancelWriting();
        return false;
    }
    return soubor.commit();
}
