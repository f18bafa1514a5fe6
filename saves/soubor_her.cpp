#include "saves/soubor_her.h"

#include "saves/ulozena_hra.h"

#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {
void vychozi_od(int prvni)
{
    for (int i = prvni; i < pocet_slotu; ++i)
        sloty[i] = vychozi_slot(i + 1);
}

constexpr qint64 velikost_souboru = qint64(sizeof sloty);

// Writes `delka` bytes at offset `od`; the number written before the first failure.
qint64 zapis_na(int fd, const char* data, qint64 delka, qint64 od)
{
    qint64 hotovo = 0;
    while (hotovo < delka) {
        const ssize_t n = ::pwrite(fd, data + hotovo, size_t(delka - hotovo), od + hotovo);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        hotovo += n;
    }
    return hotovo;
}

bool na_disk(int fd)
{
    while (::fsync(fd) != 0)
        if (errno != EINTR)
            return false;
    return true;
}

// The file rewritten where it lies, for a directory that takes no new file. Nothing is cut
// before the new bytes are in: they are as long as an undamaged file, so only a longer file
// is shortened, and only once they are on the disk. A failure puts back the old bytes that
// may have been overwritten, and the old length.
Ulozeni prepis_na_miste()
{
    QFile soubor(soubor_her);
    if (!soubor.open(QIODevice::ReadWrite | QIODevice::ExistingOnly | QIODevice::Unbuffered))
        return Ulozeni::neulozeno;
    const qint64 stara_delka = soubor.size();
    const QByteArray stary = soubor.read(velikost_souboru);
    if (stary.size() != std::min(stara_delka, velikost_souboru))
        return Ulozeni::neulozeno;
    const int fd = soubor.handle();
    const qint64 zapsano = zapis_na(fd, reinterpret_cast<const char*>(sloty.data()), velikost_souboru, 0);
    if (zapsano == velikost_souboru && na_disk(fd)) {
        // Records after the tenth are dropped; left there, they would not be read either.
        if (stara_delka > velikost_souboru && ::ftruncate(fd, velikost_souboru) == 0)
            na_disk(fd);
        return Ulozeni::ulozeno;
    }
    // Bytes a failed write did not reach are still the old ones, also where a size limit
    // forbids writing them again.
    const qint64 vratit = std::min<qint64>(stary.size(), zapsano == velikost_souboru ? velikost_souboru : zapsano);
    const bool vraceno = zapis_na(fd, stary.constData(), vratit, 0) == vratit &&
                         (stara_delka >= velikost_souboru || ::ftruncate(fd, stara_delka) == 0) && na_disk(fd);
    return vraceno ? Ulozeni::neulozeno : Ulozeni::poskozeno;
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

Ulozeni uloz_hry()
{
    // Without QSaveFile's own fallback: that one cuts the old file first and, on a failure,
    // deletes it.
    QSaveFile soubor(soubor_her);
    soubor.setDirectWriteFallback(false);
    if (!soubor.open(QIODevice::WriteOnly))
        return QFile::exists(soubor_her) ? prepis_na_miste() : Ulozeni::neulozeno;
    // commit() does not notice a write that the disk cut short (full, or over a size
    // limit), so the data is pushed out and checked first. A failed new file is discarded;
    // the old one was never touched.
    if (soubor.write(reinterpret_cast<const char*>(sloty.data()), velikost_souboru) != velikost_souboru ||
        !soubor.flush()) {
        soubor.cancelWriting();
        return Ulozeni::neulozeno;
    }
    return soubor.commit() ? Ulozeni::ulozeno : Ulozeni::neulozeno;
}
