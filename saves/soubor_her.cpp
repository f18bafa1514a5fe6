#include "saves/soubor_her.h"

#include "saves/ulozena_hra.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <algorithm>
#include <bitset>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {
using Tabulka = std::array<TUlozenaHra, pocet_slotu>;

constexpr qint64 velikost_souboru = qint64(sizeof(Tabulka));
constexpr int vychozi_cekani_ms = 3000;
// A new file beside the save file untouched this long is what a copy killed while it saved
// left behind.
constexpr time_t stari_pozustatku_s = 60;
int cekani_ms = vychozi_cekani_ms;
std::function<int(KrokUkladani)> selhani_kroku;
int posledni_chyba = 0;
// Slots changed in memory by a save that has not reached the file yet.
std::bitset<pocet_slotu> neulozene;

// The file as this copy last read or wrote it: another copy's save gives it a new identity
// (a new file in its place, or a new time of change), and only then is it read again.
struct Podoba {
    dev_t zarizeni = 0;
    ino_t uzel = 0;
    off_t delka = -1;
    timespec zmena{};
    bool operator==(const Podoba& jina) const
    {
        return zarizeni == jina.zarizeni && uzel == jina.uzel && delka == jina.delka &&
               zmena.tv_sec == jina.zmena.tv_sec && zmena.tv_nsec == jina.zmena.tv_nsec;
    }
};
Podoba znama;

QByteArray cesta() { return QFile::encodeName(soubor_her); }

// The name of a new file written beside the save file: "tavrela.sav.", eight lowercase
// hexadecimal digits, ".tmp". Only names of this very form are ever taken for leftovers, so
// it must be one nobody gives a copy of their own ("tavrela.sav.bak", "tavrela.sav.old").
QByteArray docasny_soubor(quint32 cislo)
{
    return cesta() + '.' + QByteArray::number(cislo, 16).rightJustified(8, '0') + ".tmp";
}

bool je_docasny_soubor(const QByteArray& jmeno)
{
    bool cislo_ok = false;
    const uint cislo = jmeno.mid(cesta().size() + 1, 8).toUInt(&cislo_ok, 16);
    return cislo_ok && jmeno == docasny_soubor(cislo);
}

// Both descriptions name one and the same file.
bool stejny_soubor(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

Podoba podoba_souboru()
{
    struct stat udaje {};
    if (::stat(cesta().constData(), &udaje) != 0)
        return {};
    return {udaje.st_dev, udaje.st_ino, udaje.st_size, udaje.st_mtim};
}

void vychozi_od(int prvni)
{
    for (int i = prvni; i < pocet_slotu; ++i)
        sloty[i] = vychozi_slot(i + 1);
}

int vnucena_chyba(KrokUkladani krok) { return selhani_kroku ? selhani_kroku(krok) : 0; }

// A descriptor that is closed when it goes.
class Popisovac {
public:
    explicit Popisovac(int fd = -1) : fd_(fd) {}
    ~Popisovac() { zavri(); }
    Popisovac(Popisovac&& jiny) noexcept : fd_(std::exchange(jiny.fd_, -1)) {}
    Popisovac& operator=(Popisovac&& jiny) noexcept
    {
        if (this != &jiny) {
            zavri();
            fd_ = std::exchange(jiny.fd_, -1);
        }
        return *this;
    }
    int fd() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    // False, with errno, when the system reports a failure on closing (a late write error).
    bool zavri()
    {
        if (fd_ < 0)
            return true;
        return ::close(std::exchange(fd_, -1)) == 0 || errno == EINTR;
    }

private:
    int fd_;
};

// Writes `delka` bytes at offset `od`; the number written before the first failure (errno
// tells it).
qint64 zapis_na(int fd, const char* data, qint64 delka, qint64 od, KrokUkladani krok)
{
    if (const int chyba = vnucena_chyba(krok)) {
        errno = chyba;
        return 0;
    }
    qint64 hotovo = 0;
    while (hotovo < delka) {
        const ssize_t n = ::pwrite(fd, data + hotovo, size_t(delka - hotovo), od + hotovo);
        if (n < 0 && errno == EINTR)
            continue;
        if (n == 0)
            errno = ENOSPC;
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

// At most the ten records from the start of the file; what a failed read reached.
QByteArray precti(int fd, int* chyba = nullptr)
{
    QByteArray obsah(velikost_souboru, Qt::Uninitialized);
    qint64 hotovo = 0;
    while (hotovo < velikost_souboru) {
        const ssize_t n = ::pread(fd, obsah.data() + hotovo, size_t(velikost_souboru - hotovo), hotovo);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && chyba)
            *chyba = errno;
        if (n <= 0)
            break;
        hotovo += n;
    }
    obsah.truncate(hotovo);
    return obsah;
}

// The save file opened without waiting on it: a pipe by that name would wait for a writer
// forever. Only a regular file is taken; -1 otherwise, errno EISDIR for a folder and EINVAL
// for anything else, ENOENT when there is none.
Popisovac otevri_soubor(int priznaky)
{
    Popisovac f(::open(cesta().constData(), priznaky | O_NONBLOCK | O_CLOEXEC));
    struct stat udaje {};
    if (f && (::fstat(f.fd(), &udaje) != 0 || !S_ISREG(udaje.st_mode))) {
        const int chyba = S_ISDIR(udaje.st_mode) ? EISDIR : EINVAL;
        f.zavri();
        errno = chyba;
    }
    return f;
}

// Takes the lock (LOCK_SH or LOCK_EX) on the descriptor before `lhuta` runs out; false
// (EWOULDBLOCK) when another copy held it all that time. A file system without locks is used
// unlocked, as before there were any.
bool zamkni_deskriptor(int fd, int druh, const QDeadlineTimer& lhuta)
{
    for (;;) {
        if (::flock(fd, druh | LOCK_NB) == 0)
            return true;
        if (errno == EINTR)
            continue;
        if (errno != EWOULDBLOCK)
            return true;
        if (lhuta.hasExpired()) {
            errno = EWOULDBLOCK;
            return false;
        }
        const timespec chvile{0, 20'000'000};
        ::nanosleep(&chvile, nullptr);
    }
}

// The save file open for reading under the lock. A copy that saved while this one waited has
// put a new file in place of the one this lock was taken on; the lock is then taken on the
// file the name now stands for, so that what is read is always the newest.
Popisovac zamkni(int druh)
{
    const QDeadlineTimer lhuta(cekani_ms);
    for (;;) {
        Popisovac f = otevri_soubor(O_RDONLY);
        if (!f)
            return f;
        if (!zamkni_deskriptor(f.fd(), druh, lhuta)) {
            f.zavri();
            errno = EWOULDBLOCK;
            return f;
        }
        struct stat otevreny {}, pod_jmenem {};
        if (::fstat(f.fd(), &otevreny) == 0 && ::stat(cesta().constData(), &pod_jmenem) == 0 &&
            stejny_soubor(otevreny, pod_jmenem))
            return f;
        f.zavri();
        if (lhuta.hasExpired()) {
            errno = EWOULDBLOCK;
            return f;
        }
    }
}

// Removes the new files that saves killed midway (kill -9, a size limit's signal) left beside
// the save file. Only this user's regular files of the new files' naming, untouched for a
// minute, and not locked: every copy holds a lock on the new file it writes until it stands in
// place. Called under the save file's lock, so no copy saving by the usual route is midway.
void odstran_pozustatky()
{
    const QStringList jmena = QDir().entryList({soubor_her + QStringLiteral(".*.tmp")},
                                               QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QString& j : jmena) {
        const QByteArray jmeno = QFile::encodeName(j);
        if (!je_docasny_soubor(jmeno))
            continue;
        const Popisovac f(::open(jmeno.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat udaje {}, pod_jmenem {};
        // Where no lock can be taken, no file is known to be left over.
        if (!f || ::flock(f.fd(), LOCK_EX | LOCK_NB) != 0 || ::fstat(f.fd(), &udaje) != 0)
            continue;
        if (!S_ISREG(udaje.st_mode) || udaje.st_uid != ::geteuid() ||
            ::time(nullptr) - udaje.st_mtim.tv_sec <= stari_pozustatku_s)
            continue;
        if (::lstat(jmeno.constData(), &pod_jmenem) == 0 && stejny_soubor(udaje, pod_jmenem))
            ::unlink(jmeno.constData());
    }
}

void synchronizuj_slozku()
{
    if (vnucena_chyba(KrokUkladani::slozka))
        return;
    // The name has no folder part: the folder is the working directory.
    Popisovac slozka(::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // A file system that cannot sync a folder has no more to give; the file itself is on the disk.
    if (slozka)
        na_disk(slozka.fd());
}

// How writing a new file beside the old one ended.
enum class Novy {
    hotovo,     // it took the old one's place (or the place of none)
    bez_mista,  // no new file could be made there, or the disk had no room for it
    chyba,      // another failure: nothing was saved
    existuje,   // another copy created the file meanwhile (only when none was to be replaced)
};

// Writes `data` to a new file beside the save file and puts it in the save file's place once it
// is whole and on the disk: over the old one when `nahradit`, otherwise only where there is
// still none.
Novy zapis_novy(const QByteArray& data, mode_t prava, bool nahradit)
{
    QByteArray docasny;
    Popisovac f;
    for (int pokus = 0; pokus < 100 && !f; ++pokus) {
        docasny = docasny_soubor(QRandomGenerator::global()->generate());
        f = Popisovac(::open(docasny.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (!f && errno != EEXIST)
            break;
    }
    if (!f) {
        posledni_chyba = errno;
        return Novy::bez_mista;
    }
    // Locked until it stands in place, so that no other copy takes it for a leftover; the
    // lock lives on in a second descriptor once the first is closed.
    Popisovac zamek_noveho;
    if (::flock(f.fd(), LOCK_EX | LOCK_NB) == 0)
        zamek_noveho = Popisovac(::fcntl(f.fd(), F_DUPFD_CLOEXEC, 0));
    if (nahradit)
        ::fchmod(f.fd(), prava);
    if (zapis_na(f.fd(), data.constData(), data.size(), 0, KrokUkladani::novy_soubor) != data.size() ||
        !na_disk(f.fd()) || !f.zavri()) {
        posledni_chyba = errno;
        f.zavri();
        ::unlink(docasny.constData());
        return posledni_chyba == ENOSPC || posledni_chyba == EDQUOT ? Novy::bez_mista : Novy::chyba;
    }
    if (nahradit) {
        if (::rename(docasny.constData(), cesta().constData()) != 0) {
            posledni_chyba = errno;
            ::unlink(docasny.constData());
            return Novy::chyba;
        }
    } else {
        // A link never replaces a file that another copy made meanwhile.
        const bool spojeno = ::link(docasny.constData(), cesta().constData()) == 0;
        const int chyba = errno;
        ::unlink(docasny.constData());
        if (!spojeno) {
            posledni_chyba = chyba;
            return chyba == EEXIST ? Novy::existuje : Novy::chyba;
        }
    }
    // The new file is the save file now: copies waiting for the lock may have it.
    zamek_noveho.zavri();
    synchronizuj_slozku();
    return Novy::hotovo;
}

// The file rewritten where it lies, for a folder that takes no new file or a disk without room
// for one. Nothing is cut before the new bytes are in: they are as long as an undamaged file,
// so only a longer file is shortened, and only once they are on the disk. A failure puts back
// the old bytes that may have been overwritten, and the old length.
//
// For example, an old file of 2,700 bytes (ten records and 100 bytes after them) on a disk
// that takes only the first 1,000 new bytes: `stary` holds its first 2,600 bytes, bytes 0 to
// 999 are written back from it, bytes 1,000 to 2,599 were never reached, and the 100 bytes
// after them were not cut, since cutting comes only after a sync that succeeded. The file is
// the old one again, 2,700 bytes. Had all 2,600 new bytes gone in but the sync failed, all
// 2,600 old ones would go back. An old file of 1,500 bytes that the new bytes made 2,600 long
// gets its 1,500 bytes back and is cut to 1,500 again.
Ulozeni prepis_na_miste(const Popisovac& zamek, const QByteArray& data)
{
    Popisovac f = otevri_soubor(O_RDWR);
    struct stat zamceny {}, otevreny {};
    if (f && (::fstat(zamek.fd(), &zamceny) != 0 || ::fstat(f.fd(), &otevreny) != 0 ||
              !stejny_soubor(zamceny, otevreny)))
    {
        f.zavri();
        errno = EWOULDBLOCK;
    }
    if (!f) {
        posledni_chyba = errno;
        return Ulozeni::neulozeno;
    }
    const qint64 stara_delka = otevreny.st_size;
    int chyba_cteni = 0;
    const QByteArray stary = precti(f.fd(), &chyba_cteni);
    if (stary.size() != std::min(stara_delka, velikost_souboru)) {
        posledni_chyba = chyba_cteni ? chyba_cteni : EIO;
        return Ulozeni::neulozeno;
    }
    const qint64 zapsano = zapis_na(f.fd(), data.constData(), velikost_souboru, 0, KrokUkladani::na_miste);
    if (zapsano == velikost_souboru && na_disk(f.fd())) {
        // Records after the tenth are dropped; left there, they would not be read either.
        if (stara_delka > velikost_souboru && ::ftruncate(f.fd(), velikost_souboru) == 0)
            na_disk(f.fd());
        return Ulozeni::ulozeno;
    }
    posledni_chyba = errno;
    // Bytes a failed write did not reach are still the old ones, also where a size limit
    // forbids writing them again.
    const qint64 vratit = std::min<qint64>(stary.size(), zapsano == velikost_souboru ? velikost_souboru : zapsano);
    const bool vraceno = zapis_na(f.fd(), stary.constData(), vratit, 0, KrokUkladani::na_miste) == vratit &&
                         (stara_delka >= velikost_souboru || ::ftruncate(f.fd(), stara_delka) == 0) &&
                         na_disk(f.fd());
    return vraceno ? Ulozeni::neulozeno : Ulozeni::poskozeno;
}

// Each record of `obsah` read whole replaces its slot of `tabulka`, but for slots whose save is
// still owed.
void prevezmi(Tabulka& tabulka, const QByteArray& obsah)
{
    for (int i = 0; i < pocet_slotu; ++i)
        if (!neulozene[i] && obsah.size() >= qint64(i + 1) * velikost_zaznamu)
            std::memcpy(&tabulka[i], obsah.constData() + i * velikost_zaznamu, velikost_zaznamu);
}

// Writes the table under the lock; `sloucit` first takes in what other copies saved.
Ulozeni zapis_tabulku(bool sloucit)
{
    posledni_chyba = 0;
    // Only a file that another copy creates at this very moment sends the save round again.
    for (int pokus = 0; pokus < 3; ++pokus) {
        const Popisovac zamek = zamkni(LOCK_EX);
        if (!zamek && errno != ENOENT) {
            posledni_chyba = errno;
            return Ulozeni::neulozeno;
        }
        if (zamek)
            odstran_pozustatky();
        Tabulka nova = sloty;
        mode_t prava = 0666;
        if (zamek) {
            struct stat udaje {};
            if (::fstat(zamek.fd(), &udaje) == 0)
                prava = udaje.st_mode & 07777;
            if (sloucit)
                prevezmi(nova, precti(zamek.fd()));
        }
        const QByteArray data(reinterpret_cast<const char*>(nova.data()), velikost_souboru);
        const Novy novy = zapis_novy(data, prava, bool(zamek));
        if (novy == Novy::existuje)
            continue;
        Ulozeni vysledek = Ulozeni::neulozeno;
        if (novy == Novy::hotovo)
            vysledek = Ulozeni::ulozeno;
        else if (novy == Novy::bez_mista && zamek)
            vysledek = prepis_na_miste(zamek, data);
        if (vysledek == Ulozeni::ulozeno) {
            sloty = nova;
            neulozene.reset();
            posledni_chyba = 0;
            znama = podoba_souboru();
        }
        return vysledek;
    }
    posledni_chyba = EWOULDBLOCK;
    return Ulozeni::neulozeno;
}

// Creates the missing file with the defaults; false when a file stands there by now, made by
// another copy, which is then to be read.
bool vytvor_vychozi()
{
    vychozi_od(0);
    const QByteArray data(reinterpret_cast<const char*>(sloty.data()), velikost_souboru);
    // A failure to create it is not reported; the defaults stay in memory.
    const Novy novy = zapis_novy(data, 0666, false);
    if (novy == Novy::hotovo)
        znama = podoba_souboru();
    return novy != Novy::existuje;
}
} // namespace

QString nacti_sloty()
{
    neulozene.reset();
    for (int pokus = 0; pokus < 3; ++pokus) {
        Popisovac f = zamkni(LOCK_SH);
        // A copy that holds the lock too long is not waited for at start-up: the file is read
        // as it is.
        if (!f && errno == EWOULDBLOCK)
            f = otevri_soubor(O_RDONLY);
        if (!f) {
            if (errno == ENOENT) {
                if (vytvor_vychozi())
                    return {};
                continue;
            }
            vychozi_od(0);
            if (errno == EINVAL)
                return neni_obycejny_soubor();
            return {};
        }
        int chyba = 0;
        znama = podoba_souboru();
        const QByteArray obsah = precti(f.fd(), &chyba);
        const int celych = int(obsah.size() / velikost_zaznamu);
        prevezmi(sloty, obsah);
        if (celych == pocet_slotu)
            return {};
        vychozi_od(celych);
        return chyba ? QString::fromLocal8Bit(std::strerror(chyba))
                     : QStringLiteral("Neočekávaný konec souboru %1.").arg(soubor_her);
    }
    vychozi_od(0);
    return {};
}

void obnov_sloty()
{
    if (podoba_souboru() == znama)
        return;
    const Popisovac f = zamkni(LOCK_SH);
    if (!f)
        return;
    znama = podoba_souboru();
    prevezmi(sloty, precti(f.fd()));
}

Ulozeni uloz_slot(int cislo)
{
    if (cislo >= 1 && cislo <= pocet_slotu)
        neulozene.set(std::size_t(cislo - 1));
    return zapis_tabulku(true);
}

Ulozeni uloz_hry() { return zapis_tabulku(false); }

int chyba_ukladani() { return posledni_chyba; }

void nastav_cekani_na_zamek(int ms) { cekani_ms = ms < 0 ? vychozi_cekani_ms : ms; }

void nastav_selhani_ukladani(std::function<int(KrokUkladani)> selhani) { selhani_kroku = std::move(selhani); }
