// The saved games: the 260-byte record byte for byte, loading and writing "tavrela.sav"
// (missing, short, long, damaged, unwritable), saving from the menu with its messages, and
// resuming a slot from the new-game screen in a freshly started program.

#include "ai/kandidati.h"
#include "ai/rada.h"
#include "flow/stav.h"
#include "flow/zaznam.h"
#include "prostredi.h"
#include "saves/soubor_her.h"
#include "saves/ulozena_hra.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <QScopeGuard>
#include <atomic>
#include <fcntl.h>
#include <future>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <thread>
#include <csignal>
#include <cstring>
#include <limits>
#include <optional>
#include <cerrno>
#include <dlfcn.h>
#include <sys/resource.h>
#include <unistd.h>

// The file system calls of the save seen from below: what would delete "tavrela.sav" is
// recorded (and carried out), and fsync can be made to fail.
namespace {
QStringList smazano;   // paths of the save file that something tried to delete
int fsync_selze = 0;                // how many fsync calls from now on fail
int fsync_ok = 0;                   // how many succeed before those fail

bool je_soubor_her(const char* cesta)
{
    const char* lomitko = cesta ? std::strrchr(cesta, '/') : nullptr;
    return cesta && std::strcmp(lomitko ? lomitko + 1 : cesta, "tavrela.sav") == 0;
}
void zaznamenej(const char* cesta)
{
    if (je_soubor_her(cesta))
        smazano << QString::fromLocal8Bit(cesta);
}
template <typename F> F puvodni(const char* jmeno) { return reinterpret_cast<F>(dlsym(RTLD_NEXT, jmeno)); }
} // namespace

extern "C" int unlink(const char* cesta) noexcept
{
    zaznamenej(cesta);
    return puvodni<int (*)(const char*)>("unlink")(cesta);
}
extern "C" int unlinkat(int adresar, const char* cesta, int priznaky) noexcept
{
    zaznamenej(cesta);
    return puvodni<int (*)(int, const char*, int)>("unlinkat")(adresar, cesta, priznaky);
}
extern "C" int remove(const char* cesta) noexcept
{
    zaznamenej(cesta);
    return puvodni<int (*)(const char*)>("remove")(cesta);
}
extern "C" int fsync(int fd)
{
    if (fsync_ok > 0)
        --fsync_ok;
    else if (fsync_selze > 0) {
        --fsync_selze;
        errno = EIO;
        return -1;
    }
    return puvodni<int (*)(int)>("fsync")(fd);
}

namespace {
const QString poskozeny = QStringLiteral("Uloženou hru nelze načíst, záznam je poškozen.");
const QString selhalo = QStringLiteral("Při ukládání souboru uložených her došlo k chybě.\nSoubor nebyl uložen.");
// A failed save's message ends with the folder and the reason: the one given, or any.
QString neulozeno_protoze(const QString& duvod)
{
    return selhalo + u'\n' + QDir::currentPath() + QStringLiteral(": ") + duvod;
}
QStringList bez_duvodu(QStringList texty)
{
    for (QString& t : texty)
        if (t.startsWith(selhalo + u'\n'))
            t = selhalo;
    return texty;
}
const char* const start_pozice = "2222222222222222222222222221022222201222222222222222222222222222";

QByteArray hex(const char* text) { return QByteArray::fromHex(text); }

// For its lifetime the process has the file permissions of an ordinary user: root, who may
// write anywhere, takes the identity of "nobody" (the effective one only, so it comes back).
// The directories it is to reach must be open to others.
class JakoUzivatel {
public:
    JakoUzivatel()
    {
        if (root_ && seteuid(65534) != 0)
            qFatal("cannot take the identity of nobody");
    }
    ~JakoUzivatel()
    {
        if (root_ && seteuid(0) != 0)
            qFatal("cannot become root again");
    }
    JakoUzivatel(const JakoUzivatel&) = delete;
    JakoUzivatel& operator=(const JakoUzivatel&) = delete;

private:
    const bool root_ = geteuid() == 0;
};

const QFile::Permissions jen_cteni = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                                     QFile::ReadOther | QFile::ExeOther;
const QFile::Permissions zapis_vsem = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup |
                                      QFile::ReadOther | QFile::WriteOther;

// Pieces of a record to write over it, each at its offset.
using Kusy = QList<std::pair<int, QByteArray>>;

QByteArray bajty(const TUlozenaHra& slot) { return {reinterpret_cast<const char*>(&slot), velikost_zaznamu}; }

TUlozenaHra ze_bajtu(const QByteArray& b)
{
    TUlozenaHra slot;
    std::memcpy(&slot, b.constData(), velikost_zaznamu);
    return slot;
}

// Default slot n written out by hand from the record's layout.
QByteArray rucni_vychozi(int n)
{
    QByteArray z(260, '\0');
    z[0] = 1;
    const QByteArray nazev = hex("55 6C 6F 9E 65 6E E1 20 68 72 61 20") + QByteArray::number(n);   // "Uložená hra "
    z[2] = char(nazev.size());
    z.replace(3, nazev.size(), nazev);
    z.replace(19, 7, hex("06 48 72 E1 E8 20 31"));
    z.replace(36, 7, hex("06 48 72 E1 E8 20 32"));
    z[194] = 64;
    z.replace(195, 64, start_pozice);
    return z;
}

QByteArray rucni_soubor()
{
    QByteArray s;
    for (int n = 1; n <= 10; ++n)
        s += rucni_vychozi(n);
    return s;
}

// A file another copy of the program might have written: the defaults with every byte
// that carries no meaning set to something other than 0, and slot 7 a game against the
// computer.
QByteArray cizi_soubor()
{
    QByteArray s = rucni_soubor();
    for (int i = 0; i < 10; ++i) {
        char* z = s.data() + i * 260;
        for (int o : {53, 54, 55, 259})
            z[o] = char(0xEE);
        for (auto [od, delka] : {std::pair{2, 16}, {19, 16}, {36, 16}, {65, 128}})
            for (int o = od + 1 + std::uint8_t(z[od]); o <= od + delka; ++o)
                z[o] = char(0x5A + i);
    }
    char* z7 = s.data() + 6 * 260;
    z7[0] = 0;
    z7[1] = 1;
    z7[64] = 1;
    z7[65] = 2;
    z7[66] = '4';
    z7[67] = '3';
    return s;
}

// Where two files first differ, for a failure message.
QByteArray rozdil(const QByteArray& a, const QByteArray& b)
{
    qsizetype i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    return QStringLiteral("sizes %1, %2; first difference in record %3 at offset %4: %5 instead of %6")
        .arg(a.size()).arg(b.size()).arg(i / 260 + 1).arg(i % 260)
        .arg(QString::fromLatin1(a.mid(i, 8).toHex(' ')), QString::fromLatin1(b.mid(i, 8).toHex(' ')))
        .toLocal8Bit();
}
#define STEJNE(a, b) QVERIFY2((a) == (b), rozdil(a, b).constData())

QByteArray obsah_souboru()
{
    QFile f(soubor_her);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(nelze otevřít)");
}

void zapis_soubor(const QByteArray& obsah)
{
    QFile f(soubor_her);
    if (!f.open(QIODevice::WriteOnly) || f.write(obsah) != obsah.size())
        qFatal("cannot write the fixture");
}

// Everything a program start leaves at its initial value, as if it had just been started.
void zapomen()
{
    sloty.fill(TUlozenaHra{});
    for (auto& sloupec : pole)
        std::fill(std::begin(sloupec), std::end(sloupec), PRAZDNO);
    jmena[0].clear();
    jmena[1].clear();
    casy[0] = casy[1] = 0;
    hrac = 0;
    typ_hry = proti_pc;
    historie.clear();
    konec = false;
    radit = false;
}

// The running game as one list, so that a comparison shows what differs.
QStringList stav_hry(const TMain& m)
{
    QString deska;
    for (int y = 1; y <= 8; ++y)
        for (int x = 1; x <= 8; ++x)
            deska += QChar(u'0' + pole[x][y]);
    QStringList s{deska,
                  jmena[0],
                  jmena[1],
                  QString::number(casy[0]),
                  QString::number(casy[1]),
                  QStringLiteral("hrac %1").arg(hrac),
                  QStringLiteral("typ %1").arg(typ_hry),
                  QStringLiteral("radit %1").arg(radit),
                  historie};
    for (int i = 0; i < m.ListBox1->count(); ++i)
        s << m.ListBox1->item(i)->text();
    return s;
}

// What the advisor says for the player, with every tie going to the first candidate.
QString rada_pro(Bunka p)
{
    const int n = mozne_tahy(p);
    QString ctverec;
    if (n > 0) {
        const TTah t = tahy[vyber_tah(tahy, [] { return 0; })];
        ctverec = nazev_pole(t.x, t.y);
    }
    tahy.clear();
    return text_rady(n, ctverec);
}

// Saves the running game from the menu, as the user does.
void uloz_z_menu(TMain& m, int index, const QString& nazev)
{
    QTest::mouseClick(m.SpeedButton10, Qt::LeftButton);
    m.ComboBox2->setCurrentIndex(index);
    m.Edit6->setText(nazev);
    QTest::mouseClick(m.SpeedButton4, Qt::LeftButton);
}

// Picks the slot on the new-game screen with the keyboard, as the user does.
void vyber_slot(TMain& m, int index)
{
    klikni(m.RadioButton7);
    m.ComboBox1->setFocus();
    QTest::keyClick(m.ComboBox1, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(m.ComboBox1, Qt::Key_Down);
}

// Ends the program and starts it again in the same directory, then resumes the slot.
std::unique_ptr<TMain> obnov(Prostredi& p, std::unique_ptr<TMain>& stary, int index)
{
    stary.reset();
    zapomen();
    auto m = p.okno();
    vyber_slot(*m, index);
    QTest::mouseClick(m->SpeedButton1, Qt::LeftButton);
    return m;
}
} // namespace

// Another copy of the game in the test's folder, in a process of its own (druha_kopie.cpp).
namespace {
class DruhaKopie {
public:
    DruhaKopie()
    {
        proces_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        proces_.start(QStringLiteral(TAVRELA_DRUHA_KOPIE), {QDir::currentPath()});
    }
    ~DruhaKopie()
    {
        proces_.closeWriteChannel();
        if (!proces_.waitForFinished(5000))
            proces_.kill();
        proces_.waitForFinished(5000);
    }
    DruhaKopie(const DruhaKopie&) = delete;
    DruhaKopie& operator=(const DruhaKopie&) = delete;
    void posli(const QString& prikaz) { proces_.write(prikaz.toUtf8() + '\n'); }
    // As kill -9 ends it, in the middle of whatever it does.
    void zabij()
    {
        proces_.kill();
        proces_.waitForFinished(5000);
    }
    // Its next line, empty when none comes within the time.
    QString radek(int ms = 10000)
    {
        QElapsedTimer cas;
        cas.start();
        while (!proces_.canReadLine() && cas.elapsed() < ms)
            proces_.waitForReadyRead(int(ms - cas.elapsed()));
        return QString::fromUtf8(proces_.readLine()).trimmed();
    }
    QString prikaz(const QString& text)
    {
        posli(text);
        return radek();
    }

private:
    QProcess proces_;
};

// The slot names the file holds, "|" between them.
QString jmena_v_souboru()
{
    const QByteArray obsah = obsah_souboru();
    QStringList jmena;
    for (int i = 0; i + 260 <= obsah.size(); i += 260)
        jmena << text(ze_bajtu(obsah.mid(i, 260)).nazev);
    return jmena.join(u'|');
}

QString jmena_slotu()
{
    QStringList jmena;
    for (const TUlozenaHra& slot : sloty)
        jmena << text(slot.nazev);
    return jmena.join(u'|');
}

QString vychozi_jmena(const QMap<int, QString>& zmeny)
{
    QStringList jmena;
    for (int n = 1; n <= 10; ++n)
        jmena << zmeny.value(n, QStringLiteral("Uložená hra %1").arg(n));
    return jmena.join(u'|');
}

const QString ulozeno_jako = QStringLiteral("Aktuální hra byla úspěšně uložena pod názvem %1.");

// Everything in the working folder but the save file and the settings, sorted.
QStringList ostatni_soubory()
{
    QStringList jmena = QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    jmena.removeAll(soubor_her);
    jmena.removeAll(QStringLiteral("nastaveni"));
    return jmena;
}

// Sets the time of change of a file (a link itself, not what it points to) back by `s` seconds.
bool zestarni(const QString& jmeno, int s)
{
    timespec casy[2] = {};
    ::clock_gettime(CLOCK_REALTIME, &casy[0]);
    casy[0].tv_sec -= s;
    casy[1] = casy[0];
    return ::utimensat(AT_FDCWD, QFile::encodeName(jmeno).constData(), casy, AT_SYMLINK_NOFOLLOW) == 0;
}

// A file of 2,600 bytes, as a new save file beside the old one is, last changed `s` seconds ago.
bool stary_soubor(const QString& jmeno, int s)
{
    QFile f(jmeno);
    if (!f.open(QIODevice::WriteOnly) || f.write(QByteArray(2600, 'x')) != 2600)
        return false;
    f.close();
    return zestarni(jmeno, s);
}
} // namespace

class TestSaves : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { zapomen(); }

    void default_slots_byte_for_byte()
    {
        for (int n : {1, 2, 10}) {
            const QByteArray z = bajty(vychozi_slot(n));
            QCOMPARE(z.toHex(' '), rucni_vychozi(n).toHex(' '));
        }
        QCOMPARE(rucni_vychozi(10)[2], char(14));   // "Uložená hra 10"
        const TUlozenaHra slot = vychozi_slot(4);
        QCOMPARE(text(slot.nazev), QStringLiteral("Uložená hra 4"));
        QCOMPARE(text(slot.jmena[0]), QStringLiteral("Hráč 1"));
        QVERIFY(lze_obnovit(slot));
    }

    void texts_in_their_fields_data()
    {
        QTest::addColumn<QString>("predtim");
        QTest::addColumn<QString>("hodnota");
        QTest::addColumn<QByteArray>("retezec");   // the length byte and the 16 places
        QTest::addColumn<QString>("precteno");
        QTest::newRow("16 characters fill the field")
            << QString() << QStringLiteral("Přemysl Otakar I")
            << hex("10 50 F8 65 6D 79 73 6C 20 4F 74 61 6B 61 72 20 49") << QStringLiteral("Přemysl Otakar I");
        QTest::newRow("a longer text is cut to 16")
            << QString() << QStringLiteral("abcdefghijklmnopq")
            << hex("10 61 62 63 64 65 66 67 68 69 6A 6B 6C 6D 6E 6F 70") << QStringLiteral("abcdefghijklmnop");
        QTest::newRow("shorter over longer keeps the old places")
            << QStringLiteral("Bartoloměj") << QStringLiteral("Eva")
            << hex("03 45 76 61 74 6F 6C 6F 6D EC 6A 00 00 00 00 00 00") << QStringLiteral("Eva");
        QTest::newRow("characters outside the code page")
            << QString() << QStringLiteral("Zoë € 中😀ť")
            << hex("09 5A 6F EB 20 80 20 3F 3F 9D 00 00 00 00 00 00 00") << QStringLiteral("Zoë € ??ť");
    }
    void texts_in_their_fields()
    {
        QFETCH(QString, predtim);
        QFETCH(QString, hodnota);
        QFETCH(QByteArray, retezec);
        QFETCH(QString, precteno);
        Retezec<16> r{};
        nastav(r, predtim);
        nastav(r, hodnota);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(&r), 17).toHex(' '), retezec.toHex(' '));
        QCOMPARE(text(r), precteno);
        // Every byte of the code page reads back as what it was written from.
        QByteArray vsechny(256, '\0');
        for (int b = 0; b < 256; ++b)
            vsechny[b] = char(b);
        QCOMPARE(do_1250(z_1250(vsechny)), vsechny);
    }

    void first_start_creates_the_file()
    {
        Prostredi p;
        auto m = p.okno();
        STEJNE(obsah_souboru(), rucni_soubor());
        QCOMPARE(m->ComboBox1->count(), 10);
        QCOMPARE(m->ComboBox1->itemText(0), QStringLiteral("Uložená hra 1"));
        QCOMPARE(m->ComboBox1->itemText(9), QStringLiteral("Uložená hra 10"));
        QCOMPARE(m->ComboBox1->currentIndex(), 0);
        QVERIFY(p.zpravy.isEmpty());
    }

    void loading_the_file_data()
    {
        QTest::addColumn<int>("delka");
        QTest::addColumn<int>("celych");   // records read whole
        for (int d : {0, 1, 259, 260, 2599})
            QTest::addRow("%d bytes", d) << d << d / 260;
        QTest::newRow("2,600 bytes") << 2600 << 10;
        QTest::newRow("longer than 2,600") << 2700 << 10;
    }
    void loading_the_file()
    {
        QFETCH(int, delka);
        QFETCH(int, celych);
        Prostredi p;
        QByteArray obsah = cizi_soubor();
        obsah.append(QByteArray(100, 'X'));
        obsah.truncate(delka);
        zapis_soubor(obsah);
        zapomen();

        const QString chyba = nacti_sloty();
        QCOMPARE(chyba.isEmpty(), celych == 10);
        for (int i = 0; i < 10; ++i) {
            const QByteArray ocekavany = i < celych ? obsah.mid(i * 260, 260) : rucni_vychozi(i + 1);
            QVERIFY2(bajty(sloty[i]) == ocekavany, qPrintable(QStringLiteral("slot %1").arg(i + 1)));
        }
        QCOMPARE(obsah_souboru(), obsah);   // loading never rewrites the file

        // Saving writes the ten slots exactly as they were brought in.
        QCOMPARE(uloz_hry(), Ulozeni::ulozeno);
        QCOMPARE(obsah_souboru().size(), 2600);
        if (celych == 10)
            STEJNE(obsah_souboru(), cizi_soubor());
    }

    void short_file_reported_once_and_start_up_finished()
    {
        Prostredi p;
        const QByteArray obsah = cizi_soubor().left(7 * 260 + 100);
        zapis_soubor(obsah);
        auto m = p.okno();
        QCOMPARE(p.zpravy.size(), 1);
        QCOMPARE(p.zpravy[0].ikona, platforma::Ikona::chyba);
        QCOMPARE(p.zpravy[0].text, QStringLiteral("Neočekávaný konec souboru tavrela.sav."));
        QCOMPARE(m->ComboBox1->count(), 10);
        QCOMPARE(m->ComboBox1->currentIndex(), 0);
        QCOMPARE(m->ComboBox1->itemText(7), QStringLiteral("Uložená hra 8"));
        QVERIFY(m->nova->isVisible());
        QVERIFY(!m->odmitnuto());
        QCOMPARE(obsah_souboru(), obsah);
        // The slot read whole before the end resumes as it was stored.
        vyber_slot(*m, 6);
        QCOMPARE(m->Label9->text(), QStringLiteral("POČÍTAČ"));
        QTest::mouseClick(m->SpeedButton1, Qt::LeftButton);
        QCOMPARE(typ_hry, proti_pc);
        QCOMPARE(historie, QStringLiteral("43"));
    }

    void unreadable_file_gives_defaults_silently()
    {
        Prostredi p;
        QVERIFY(QDir().mkdir(soubor_her));   // a directory by the file's name
        auto m = p.okno();
        QVERIFY(p.zpravy.isEmpty());
        for (int i = 0; i < 10; ++i)
            QCOMPARE(bajty(sloty[i]), rucni_vychozi(i + 1));
        QCOMPARE(m->ComboBox1->count(), 10);
        QVERIFY(QFileInfo(soubor_her).isDir());
    }

    void saved_game_byte_for_byte()
    {
        Prostredi p;
        zapis_soubor(cizi_soubor());
        auto m = p.okno();
        m->start(QStringLiteral("Alena"), QStringLiteral("Jakub"));
        klikni(*m, 4, 3);   // black D3
        klikni(*m, 3, 5);   // white C5
        casy[0] = 75;
        casy[1] = 3725;
        uloz_z_menu(*m, 2, QStringLiteral("Partie"));
        QCOMPARE(p.texty(), QStringList{QStringLiteral("Aktuální hra byla úspěšně uložena pod názvem Partie.")});
        QCOMPARE(p.zpravy[0].ikona, platforma::Ikona::informace);

        QByteArray ocekavany = cizi_soubor();
        char* z = ocekavany.data() + 2 * 260;
        auto pis = [z](int od, const QByteArray& b) { std::memcpy(z + od, b.constData(), size_t(b.size())); };
        pis(0, hex("01 00"));
        pis(2, "\x06Partie");
        pis(19, "\x05" "Alena");
        pis(36, "\x05Jakub");
        pis(56, hex("4B 00 00 00 8D 0E 00 00 00"));
        pis(65, "\x04" "4335");
        pis(194, "\x40"
                 "22222222" "22222222" "22202222" "22200222"
                 "22111222" "22222222" "22222222" "22222222");
        STEJNE(obsah_souboru(), ocekavany);
        QCOMPARE(m->ComboBox2->itemText(2), QStringLiteral("Partie"));
        QCOMPARE(m->ComboBox2->currentIndex(), 2);
    }

    void save_button_messages_data()
    {
        QTest::addColumn<QString>("nazev");
        QTest::addColumn<std::uint8_t>("typ");
        QTest::addColumn<bool>("skoncila");
        QTest::addColumn<QString>("zprava");
        QTest::addColumn<QString>("ulozeny");   // the slot's name after a save that succeeded
        const QString bez_jmena = QStringLiteral("Zadejte jméno hry!");
        const QString sitova = QStringLiteral("Síťovou hru nelze uložit.");
        QTest::newRow("empty name first, whatever the game") << " \t " << sit_klient << true << bez_jmena << QString();
        QTest::newRow("server") << "Partie" << sit_server << false << sitova << QString();
        QTest::newRow("client") << "Partie" << sit_klient << false << sitova << QString();
        QTest::newRow("finished game") << "Partie" << lokalni << true << QStringLiteral("Ukončenou hru nelze uložit.") << QString();
        QTest::newRow("16 characters stored whole") << "Šestnáct znaků!!" << proti_pc << false
            << QStringLiteral("Aktuální hra byla úspěšně uložena pod názvem Šestnáct znaků!!.")
            << QStringLiteral("Šestnáct znaků!!");
        QTest::newRow("blanks around the name dropped") << " Partie " << lokalni << false
            << QStringLiteral("Aktuální hra byla úspěšně uložena pod názvem Partie.") << QStringLiteral("Partie");
    }
    void save_button_messages()
    {
        QFETCH(QString, nazev);
        QFETCH(std::uint8_t, typ);
        QFETCH(bool, skoncila);
        QFETCH(QString, zprava);
        QFETCH(QString, ulozeny);
        Prostredi p;
        auto m = otevri(p);
        m->start(QStringLiteral("Alena"), QStringLiteral("Jakub"));
        typ_hry = typ;
        konec = skoncila;
        const QByteArray pred = obsah_souboru();
        QTest::mouseClick(m->SpeedButton10, Qt::LeftButton);
        m->ComboBox2->setCurrentIndex(4);
        m->Edit6->setText(nazev);
        QTest::mouseClick(m->SpeedButton4, Qt::LeftButton);

        QCOMPARE(p.texty(), QStringList{zprava});
        QCOMPARE(p.zpravy[0].ikona, platforma::Ikona::informace);
        QCOMPARE(QApplication::focusWidget(), m->Edit6);
        QCOMPARE(m->Edit6->selectedText(), m->Edit6->text());
        const bool ulozeno = zprava.startsWith(QStringLiteral("Aktuální"));
        QCOMPARE(obsah_souboru() != pred, ulozeno);
        if (ulozeno) {
            QCOMPARE(text(sloty[4].nazev), ulozeny);
            QCOMPARE(sloty[4].nazev.delka, ulozeny.size());
            QCOMPARE(m->ComboBox2->itemText(4), ulozeny);
        } else {
            QCOMPARE(bajty(sloty[4]), rucni_vychozi(5));
        }
    }

    void failed_write_keeps_the_old_file_data()
    {
        QTest::addColumn<QString>("zpusob");
        QTest::newRow("directory by the file's name") << "adresar";
        QTest::newRow("file size limit") << "limit";
        QTest::newRow("read-only directory and file") << "jen_pro_cteni";
        // Only the file may be written, and not whole: it is overwritten in place up to the
        // limit, then its old bytes go back.
        QTest::newRow("read-only directory, file size limit") << "na_miste_limit";
        // The disk fails to take the new bytes; the old ones go back.
        QTest::newRow("read-only directory, disk fails") << "na_miste_disk";
    }
    void failed_write_keeps_the_old_file()
    {
        QFETCH(QString, zpusob);
        Prostredi p;
        if (zpusob == QLatin1String("adresar"))
            QVERIFY(QDir().mkdir(soubor_her));
        else
            zapis_soubor(cizi_soubor());
        auto m = otevri(p);
        m->start(QStringLiteral("Alena"), QStringLiteral("Jakub"));
        const QByteArray pred = obsah_souboru();
        const QString adresar = QDir::currentPath();

        rlimit puvodni{};
        getrlimit(RLIMIT_FSIZE, &puvodni);
        if (zpusob == QLatin1String("limit")) {
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit mala = puvodni;
            mala.rlim_cur = 1000;
            setrlimit(RLIMIT_FSIZE, &mala);
        }
        if (zpusob == QLatin1String("na_miste_limit")) {
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit mala = puvodni;
            mala.rlim_cur = 1000;
            setrlimit(RLIMIT_FSIZE, &mala);
        }
        if (zpusob == QLatin1String("na_miste_disk"))
            fsync_selze = 1;
        std::optional<JakoUzivatel> uzivatel;
        if (zpusob.startsWith(QLatin1String("na_miste")))
            QVERIFY(QFile::setPermissions(soubor_her, zapis_vsem));
        else if (zpusob == QLatin1String("jen_pro_cteni"))
            QFile::setPermissions(soubor_her, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        if (zpusob != QLatin1String("adresar") && zpusob != QLatin1String("limit")) {
            QFile::setPermissions(adresar, jen_cteni);
            uzivatel.emplace();
        }
        smazano.clear();
        uloz_z_menu(*m, 0, QStringLiteral("Partie"));
        uzivatel.reset();
        setrlimit(RLIMIT_FSIZE, &puvodni);
        const bool fsync_selhal = fsync_selze == 0;
        fsync_selze = 0;
        if (zpusob == QLatin1String("na_miste_disk"))
            QVERIFY(fsync_selhal);
        QFile::setPermissions(adresar, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        QCOMPARE(p.texty().size(), 1);
        QCOMPARE(p.texty()[0].section(u'\n', 0, 1), selhalo);   // the folder and the reason follow
        QCOMPARE(p.zpravy[0].ikona, platforma::Ikona::chyba);
        STEJNE(obsah_souboru(), pred);
        QCOMPARE(QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{soubor_her});
        QCOMPARE(smazano, QStringList{});
        // The slot in memory holds the new game and goes to the file with the next save.
        QCOMPARE(text(sloty[0].nazev), QStringLiteral("Partie"));
        QCOMPARE(m->ComboBox2->itemText(0), QStringLiteral("Partie"));
        QCOMPARE(QApplication::focusWidget(), m->Edit6);
    }

    void directory_without_new_files_rewrites_the_file_data()
    {
        QTest::addColumn<int>("navic");          // bytes after the ten records
        QTest::addColumn<int>("selhani_disku");  // fsync calls that fail
        QTest::addColumn<QString>("zprava");
        const QString ulozeno = QStringLiteral("Aktuální hra byla úspěšně uložena pod názvem Partie.");
        QTest::newRow("rewritten") << 0 << 0 << ulozeno;
        QTest::newRow("a longer file is cut to ten records") << 100 << 0 << ulozeno;
        QTest::newRow("neither the new nor the old bytes reach the disk") << 0 << 2
            << QStringLiteral("Při ukládání souboru uložených her došlo k chybě.\nSoubor nebyl uložen a může být poškozen.");
    }
    void directory_without_new_files_rewrites_the_file()
    {
        // No new file may be created in the directory, but "tavrela.sav" may be written.
        QFETCH(int, navic);
        QFETCH(int, selhani_disku);
        QFETCH(QString, zprava);
        Prostredi p;
        zapis_soubor(cizi_soubor() + QByteArray(navic, 'x'));
        QVERIFY(QFile::setPermissions(soubor_her, zapis_vsem));
        auto m = otevri(p);
        m->start(QStringLiteral("Alena"), QStringLiteral("Jakub"));
        const QString adresar = QDir::currentPath();
        QVERIFY(QFile::setPermissions(adresar, jen_cteni));
        {
            JakoUzivatel uzivatel;
            QVERIFY(!QFile(QStringLiteral("novy")).open(QIODevice::WriteOnly));   // the directory refuses
            smazano.clear();
            fsync_selze = selhani_disku;
            uloz_z_menu(*m, 0, QStringLiteral("Partie"));
        }
        const int nevyuzito = fsync_selze;
        fsync_selze = 0;
        QFile::setPermissions(adresar, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        QCOMPARE(nevyuzito, 0);
        QCOMPARE(p.texty().size(), 1);
        QCOMPARE(p.texty()[0].section(u'\n', 0, 1), zprava);   // a failure's folder and reason follow
        QCOMPARE(smazano, QStringList{});
        QCOMPARE(QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{soubor_her});
        QCOMPARE(text(sloty[0].nazev), QStringLiteral("Partie"));
        if (selhani_disku) {
            QCOMPARE(p.zpravy[0].ikona, platforma::Ikona::chyba);
            return;
        }
        QByteArray ocekavany = cizi_soubor();
        ocekavany.replace(0, 260, bajty(sloty[0]));
        STEJNE(obsah_souboru(), ocekavany);
    }

    // A failed save names the save file's folder and why it could not be written there.
    void failed_save_names_folder_and_reason_data()
    {
        QTest::addColumn<QString>("zpusob");
        QTest::addColumn<QString>("duvod");
        QTest::newRow("read-only folder and file") << "jen_pro_cteni" << QStringLiteral("Složka je jen pro čtení.");
        QTest::newRow("a folder by the file's name") << "adresar" << QStringLiteral("Na místě souboru tavrela.sav je složka.");
        QTest::newRow("the folder removed") << "smazana" << QStringLiteral("Složka neexistuje.");
    }
    void failed_save_names_folder_and_reason()
    {
        QFETCH(QString, zpusob);
        QFETCH(QString, duvod);
        Prostredi p;
        auto m = otevri(p);
        m->start(QStringLiteral("Alena"), QStringLiteral("Jakub"));
        const QString adresar = QDir::currentPath();
        QString slozka = adresar;
        if (zpusob == QLatin1String("adresar")) {
            QVERIFY(QFile::remove(soubor_her) && QDir().mkdir(soubor_her));
        } else if (zpusob == QLatin1String("smazana")) {
            // The game goes on in a folder of its own that is removed behind it.
            slozka = adresar + QStringLiteral("/pryc");
            QVERIFY(QDir().mkdir(slozka) && QDir::setCurrent(slozka) && QDir(slozka).removeRecursively());
        }
        if (zpusob == QLatin1String("jen_pro_cteni"))
            QVERIFY(QFile::setPermissions(soubor_her, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        QVERIFY(QFile::setPermissions(adresar, zpusob == QLatin1String("jen_pro_cteni") ? jen_cteni
                                                   : QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        {
            std::optional<JakoUzivatel> uzivatel;
            if (zpusob == QLatin1String("jen_pro_cteni"))
                uzivatel.emplace();
            uloz_z_menu(*m, 0, QStringLiteral("Partie"));
        }
        QDir::setCurrent(adresar);
        QFile::setPermissions(adresar, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(p.texty().size(), 1);
        QCOMPARE(p.texty()[0], selhalo + u'\n' + slozka + QStringLiteral(": ") + duvod);
    }

    void resuming_a_default_slot()
    {
        Prostredi p;
        auto m = p.okno();
        vyber_slot(*m, 3);
        QCOMPARE(m->Edit1->text(), QStringLiteral("Hráč 1"));
        QCOMPARE(m->Edit2->text(), QStringLiteral("Hráč 2"));
        QCOMPARE(m->Label9->text(), QStringLiteral("ČLOVĚK"));
        m->ListBox1->addItem(QStringLiteral("stará hra"));
        konec = true;
        QTest::mouseClick(m->SpeedButton1, Qt::LeftButton);

        QVERIFY(p.zpravy.isEmpty());
        QVERIFY(m->nova->isHidden());
        QVERIFY(m->deska->isVisible());
        QCOMPARE(stav_hry(*m), (QStringList{QLatin1String(start_pozice), QStringLiteral("Hráč 1"),
                                            QStringLiteral("Hráč 2"), "0", "0", "hrac 0", "typ 1", "radit 0", ""}));
        // Character 28 is D4, 29 E4, 36 D5, 37 E5.
        QCOMPARE(pole[4][4], BILY);
        QCOMPARE(pole[5][4], CERNY);
        QCOMPARE(pole[4][5], CERNY);
        QCOMPARE(pole[5][5], BILY);
        QVERIFY(!konec);
        QCOMPARE(m->Label23->text(), QStringLiteral("Na tahu je Hráč 1"));
        QCOMPARE(m->Label15->text(), QStringLiteral("2"));
        QVERIFY(m->Timer1->isActive());
        QVERIFY(!m->Timer3->isActive());
        QVERIFY(!m->GroupBox4->isVisible());
        QCOMPARE(m->ListBox1->height(), 129);
    }

    void round_trip_against_the_computer()
    {
        Prostredi p;
        platforma::nastav_nahodu([](int) { return 0; });
        auto m = p.okno();
        m->Edit1->setText(QStringLiteral("Alena"));
        m->CheckBox1->setChecked(true);
        QTest::mouseClick(m->SpeedButton1, Qt::LeftButton);
        for (int i = 0; i < 3; ++i) {
            const QPoint t = prvni_tah(CERNY).value();
            klikni(*m, t.x(), t.y());
            m->Timer3Timer();
        }
        const QPoint t = prvni_tah(CERNY).value();
        klikni(*m, t.x(), t.y());
        QVERIFY(m->Timer3->isActive());   // saved while the computer waits out its delay
        casy[0] = 75;
        casy[1] = 3725;
        uloz_z_menu(*m, 1, QStringLiteral("Partie"));
        const QStringList ulozeno = stav_hry(*m);
        QCOMPARE(m->ListBox1->count(), 7);
        QCOMPARE(ulozeno[5], QStringLiteral("hrac 1"));

        m = obnov(p, m, 1);
        QCOMPARE(stav_hry(*m), ulozeno);
        QCOMPARE(m->Label18->text(), QStringLiteral("Alena"));
        QCOMPARE(m->Label19->text(), jmena[1]);
        QCOMPARE(m->Label20->text(), QStringLiteral("00:00"));
        QVERIFY(m->GroupBox4->isVisible());
        QCOMPARE(m->ListBox1->height(), 56);
        QCOMPARE(m->ListBox1->currentRow(), 6);
        QVERIFY(m->ListBox1->viewport()->rect().contains(m->ListBox1->visualItemRect(m->ListBox1->item(6))));
        QVERIFY(rada_pro(BILY) != rada_pro(CERNY));
        QCOMPARE(m->Label17->text(), rada_pro(BILY));
        QVERIFY(m->Timer1->isActive());
        QCOMPARE(m->Timer3->interval(), 2000);
        QVERIFY(m->Timer3->isActive());

        // The clocks go on from their saved values, the computer moves after its delay.
        m->Timer1Timer();
        QCOMPARE(m->Label20->text(), QStringLiteral("01:15"));
        QCOMPARE(m->Label21->text(), QStringLiteral("02:06"));
        QVERIFY(QTest::qWaitFor([&] { return hrac == 0; }, 5000));   // the real timer, not a call
        QCOMPARE(m->ListBox1->count(), 8);
        QCOMPARE(m->Label17->text(), rada_pro(CERNY));
    }

    void round_trip_of_two_players_with_passes()
    {
        Prostredi p;
        auto m = p.okno();
        m->start(QStringLiteral("Alena"), QStringLiteral("Jakub"));
        rozestav(*m, {"BW......", "........", "........", "W.......", "........", "........", "........", "BW......"});
        klikni(*m, 3, 1);   // black C1; white has no move left
        casy[1] = 9;
        uloz_z_menu(*m, 5, QStringLiteral("Bez tahu"));
        const QStringList bez_tahu = stav_hry(*m);
        QTest::mouseClick(m->SpeedButton5, Qt::LeftButton);
        QTest::mouseClick(m->SpeedButton9, Qt::LeftButton);   // white passes
        QCOMPARE(historie, QStringLiteral("3100"));
        uloz_z_menu(*m, 6, QStringLiteral("Po vzdání"));
        const QStringList po_vzdani = stav_hry(*m);
        QCOMPARE(p.zpravy.size(), 2);

        m = obnov(p, m, 6);
        QCOMPARE(stav_hry(*m), po_vzdani);
        QCOMPARE(m->ListBox1->item(1)->text(), QStringLiteral("Jakub se vzdává tahu"));
        QCOMPARE(m->Label23->text(), QStringLiteral("Na tahu je Alena"));
        QVERIFY(!m->Timer3->isActive());

        m = obnov(p, m, 5);
        QCOMPARE(stav_hry(*m), bez_tahu);
        QCOMPARE(m->Label23->text(), QStringLiteral("Na tahu je Jakub"));
        QTest::mouseClick(m->SpeedButton9, Qt::LeftButton);   // who must pass can
        QCOMPARE(historie, QStringLiteral("3100"));
        QCOMPARE(hrac, Bunka(0));
    }

    void damaged_slots_data()
    {
        QTest::addColumn<int>("posun");
        QTest::addColumn<QByteArray>("hodnota");
        QTest::newRow("network mode") << 0 << hex("02");
        QTest::newRow("unknown mode") << 0 << hex("FF");
        QTest::newRow("player 2") << 64 << hex("02");
        QTest::newRow("name too long") << 2 << hex("11");
        QTest::newRow("black's name too long") << 19 << hex("FF");
        QTest::newRow("white's name too long") << 36 << hex("11");
        QTest::newRow("board too short") << 194 << hex("3F");
        QTest::newRow("board too long") << 194 << hex("41");
        QTest::newRow("board character 3") << 195 + 27 << QByteArray("3");
        QTest::newRow("board character x") << 195 + 63 << QByteArray("x");
        QTest::newRow("history of odd length") << 65 << QByteArray("\x03" "433");
        QTest::newRow("history too long") << 65 << QByteArray("\x82");
        QTest::newRow("history column 9") << 65 << QByteArray("\x02" "93");
        QTest::newRow("history row 0") << 65 << QByteArray("\x02" "40");
        QTest::newRow("history not digits") << 65 << QByteArray("\x04" "43 5");
        QTest::newRow("black's clock negative") << 56 << hex("FFFFFFFF");
        QTest::newRow("white's clock at the least value") << 60 << hex("00000080");
    }
    void damaged_slots()
    {
        QFETCH(int, posun);
        QFETCH(QByteArray, hodnota);
        QByteArray z = rucni_vychozi(1);
        z.replace(posun, hodnota.size(), hodnota);
        QVERIFY(!lze_obnovit(ze_bajtu(z)));
    }
    void sound_slots_resume_data()
    {
        // Each row: pieces of slot 1 to write over its defaults, by offset.
        QTest::addColumn<Kusy>("kusy");
        QTest::newRow("empty history") << Kusy{};
        QTest::newRow("a pass") << Kusy{{65, QByteArray("\x02" "00")}};
        QTest::newRow("a move and a pass") << Kusy{{65, QByteArray("\x04" "4300")}};
        QTest::newRow("corner squares") << Kusy{{65, QByteArray("\x04" "1188")}};
        const QByteArray plne_pole = "\x10" + QByteArray(16, 'N');
        QTest::newRow("names of 16 characters") << Kusy{{2, plne_pole}, {19, plne_pole}, {36, plne_pole}};
        QTest::newRow("largest clocks") << Kusy{{56, hex("FFFFFF7F")}, {60, hex("FFFFFF7F")}};
    }
    void sound_slots_resume()
    {
        QFETCH(Kusy, kusy);
        QByteArray z = rucni_vychozi(1);
        for (const auto& [posun, hodnota] : kusy)
            z.replace(posun, hodnota.size(), hodnota);
        QCOMPARE(z.size(), 260);
        QVERIFY(lze_obnovit(ze_bajtu(z)));
    }

    void largest_clock_keeps_ticking()
    {
        // A clock at its largest count goes on ticking without passing it.
        Prostredi p;
        QByteArray obsah = rucni_soubor();
        obsah.replace(56, 4, hex("FFFFFF7F"));   // slot 1, black to move
        zapis_soubor(obsah);
        auto m = p.okno();
        vyber_slot(*m, 0);
        QTest::mouseClick(m->SpeedButton1, Qt::LeftButton);
        QVERIFY(m->deska->isVisible());
        QCOMPARE(casy[0], std::numeric_limits<std::int32_t>::max());
        for (int i = 0; i < 2; ++i) {
            m->Timer1Timer();
            QCOMPARE(casy[0], std::numeric_limits<std::int32_t>::max());
            QCOMPARE(m->Label20->text(), QStringLiteral("14:07"));   // 2,147,483,647 s
            QCOMPARE(m->Label21->text(), QStringLiteral("00:00"));
        }
    }

    void damaged_slot_refused_and_nothing_changes()
    {
        Prostredi p;
        QByteArray obsah = rucni_soubor();
        obsah[260 + 64] = 3;                    // slot 2: player 3
        obsah[2 * 260] = 7;                     // slot 3: mode 7
        obsah[2 * 260 + 19] = char(200);        // and a length byte beyond black's field
        zapis_soubor(obsah);
        auto m = p.okno();
        m->start(QStringLiteral("Alena"), QStringLiteral("Jakub"));
        klikni(*m, 4, 3);
        QTest::mouseClick(m->SpeedButton10, Qt::LeftButton);
        QTest::mouseClick(m->SpeedButton6, Qt::LeftButton);
        const QStringList pred = stav_hry(*m);
        p.zpravy.clear();

        vyber_slot(*m, 2);
        klikni(m->RadioButton3);
        klikni(m->RadioButton7);
        QCOMPARE(m->Label9->text(), QStringLiteral("???"));   // a mode it does not know
        QVERIFY(m->Edit1->text().startsWith(QStringLiteral("Hráč 1")));   // read only as far as the field goes
        QCOMPARE(m->Edit1->text().size(), 16);
        vyber_slot(*m, 1);
        QCOMPARE(m->Label9->text(), QStringLiteral("ČLOVĚK"));
        QTest::mouseClick(m->SpeedButton1, Qt::LeftButton);
        QCOMPARE(p.texty(), QStringList{poskozeny});
        QCOMPARE(p.zpravy[0].ikona, platforma::Ikona::informace);
        QVERIFY(m->nova->isVisible());
        QVERIFY(m->deska->isHidden());
        QVERIFY(!m->Timer1->isActive());
        QCOMPARE(stav_hry(*m), pred);
        QCOMPARE(obsah_souboru(), obsah);
    }

    void label9_follows_the_kind_of_the_slot()
    {
        Prostredi p;
        QByteArray obsah = rucni_soubor();
        obsah[4 * 260] = 0;   // slot 5 against the computer
        obsah.replace(4 * 260 + 36, 7, "\x06" "Robert");
        zapis_soubor(obsah);
        auto m = p.okno();
        vyber_slot(*m, 4);
        QCOMPARE(m->Label9->text(), QStringLiteral("POČÍTAČ"));
        QCOMPARE(m->Edit2->text(), QStringLiteral("Robert"));
        QTest::keyClick(m->ComboBox1, Qt::Key_Down);
        QCOMPARE(m->Label9->text(), QStringLiteral("ČLOVĚK"));
        QCOMPARE(m->Edit2->text(), QStringLiteral("Hráč 2"));
        QVERIFY(!m->Edit1->isEnabled());
    }

    // A file shorter than ten records, in a directory that takes no new file, rewritten in
    // place up to a size limit between its length and a whole file's: the failure leaves it
    // exactly as it was, its length too.
    void failed_rewrite_of_a_short_file_keeps_its_length()
    {
        Prostredi p;
        const QByteArray kratky = cizi_soubor().left(600);
        zapis_soubor(kratky);
        QVERIFY(QFile::setPermissions(soubor_her, zapis_vsem));
        auto m = otevri(p);
        QCOMPARE(p.texty(), QStringList{QStringLiteral("Neočekávaný konec souboru tavrela.sav.")});
        p.zpravy.clear();
        klikni(m->RadioButton4);
        m->Edit1->setText(QStringLiteral("Alena"));
        m->Edit2->setText(QStringLiteral("Jakub"));
        klikni(m->SpeedButton1);
        QVERIFY(m->deska->isVisible());
        const QString adresar = QDir::currentPath();
        QVERIFY(QFile::setPermissions(adresar, jen_cteni));
        const auto obsluha_limitu = std::signal(SIGXFSZ, SIG_IGN);
        rlimit puvodni{};
        getrlimit(RLIMIT_FSIZE, &puvodni);
        rlimit mala = puvodni;
        mala.rlim_cur = 1000;
        setrlimit(RLIMIT_FSIZE, &mala);
        {
            JakoUzivatel uzivatel;
            uloz_z_menu(*m, 0, QStringLiteral("Partie"));
        }
        setrlimit(RLIMIT_FSIZE, &puvodni);
        std::signal(SIGXFSZ, obsluha_limitu);
        QFile::setPermissions(adresar, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        QCOMPARE(p.texty(), QStringList{neulozeno_protoze(QStringLiteral("Soubor by byl větší, než systém dovolí."))});
        STEJNE(obsah_souboru(), kratky);
        QCOMPARE(QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{soubor_her});
    }

    void two_copies_in_one_folder_keep_both_saves()
    {
        Prostredi p;
        auto m = otevri(p);
        m->start(QStringLiteral("Alena"), QStringLiteral("Jakub"));
        DruhaKopie b;
        QCOMPARE(b.radek(), QStringLiteral("nacteno"));

        // This copy first, then the other, which still holds the table it read at its start.
        uloz_z_menu(*m, 0, QStringLiteral("AAA"));
        QCOMPARE(b.prikaz(QStringLiteral("uloz 2 BBB")), QStringLiteral("ulozeno"));
        QCOMPARE(jmena_v_souboru(), vychozi_jmena({{1, "AAA"}, {2, "BBB"}}));
        // The other way round; each copy's table is what it wrote.
        QCOMPARE(b.prikaz(QStringLiteral("uloz 4 DDD")), QStringLiteral("ulozeno"));
        uloz_z_menu(*m, 2, QStringLiteral("CCC"));
        const QString ctyri = vychozi_jmena({{1, "AAA"}, {2, "BBB"}, {3, "CCC"}, {4, "DDD"}});
        QCOMPARE(jmena_v_souboru(), ctyri);
        QCOMPARE(jmena_slotu(), ctyri);
        QCOMPARE(m->ComboBox2->itemText(3), QStringLiteral("DDD"));
        QCOMPARE(p.texty(), (QStringList{ulozeno_jako.arg("AAA"), ulozeno_jako.arg("CCC")}));
        QCOMPARE(obsah_souboru().size(), 2600);

        // A slot the other copy saves shows up when the game menu opens ...
        QCOMPARE(b.prikaz(QStringLiteral("uloz 5 EEE")), QStringLiteral("ulozeno"));
        QTest::mouseClick(m->SpeedButton5, Qt::LeftButton);
        QTest::mouseClick(m->SpeedButton10, Qt::LeftButton);
        QCOMPARE(m->ComboBox2->itemText(4), QStringLiteral("EEE"));
        // ... and on the new-game screen when "Načíst uloženou hru" is chosen.
        QTest::mouseClick(m->SpeedButton6, Qt::LeftButton);
        QVERIFY(m->nova->isVisible());
        QCOMPARE(b.prikaz(QStringLiteral("uloz 6 FFF")), QStringLiteral("ulozeno"));
        klikni(m->RadioButton7);
        QCOMPARE(m->ComboBox1->itemText(5), QStringLiteral("FFF"));
        QCOMPARE(b.prikaz(QStringLiteral("jmena")),
                 vychozi_jmena({{1, "AAA"}, {2, "BBB"}, {3, "CCC"}, {4, "DDD"}, {5, "EEE"}, {6, "FFF"}}));
    }

    void a_copy_waiting_for_the_lock_reads_the_file_that_replaced_it()
    {
        // The other copy holds the lock while it writes; this one waits, and then must read
        // the file the other put in place, not the one it opened before.
        Prostredi p;
        auto m = otevri(p);
        m->start(QStringLiteral("Alena"), QStringLiteral("Jakub"));
        DruhaKopie b;
        QCOMPARE(b.radek(), QStringLiteral("nacteno"));
        QTest::mouseClick(m->SpeedButton10, Qt::LeftButton);
        m->ComboBox2->setCurrentIndex(0);
        m->Edit6->setText(QStringLiteral("AAA"));
        b.posli(QStringLiteral("pomalu 2 BBB 700"));
        QCOMPARE(b.radek(), QStringLiteral("zamceno"));
        QElapsedTimer cekani;
        cekani.start();
        QTest::mouseClick(m->SpeedButton4, Qt::LeftButton);
        QVERIFY2(cekani.elapsed() >= 400, qPrintable(QString::number(cekani.elapsed())));
        QCOMPARE(b.radek(), QStringLiteral("ulozeno"));
        QCOMPARE(p.texty(), QStringList{ulozeno_jako.arg("AAA")});
        QCOMPARE(jmena_v_souboru(), vychozi_jmena({{1, "AAA"}, {2, "BBB"}}));
        QCOMPARE(m->ComboBox2->itemText(1), QStringLiteral("BBB"));
    }

    void a_lock_held_too_long_saves_nothing_data()
    {
        QTest::addColumn<int>("cekani");   // the wait set for the test, ms; -1 the program's own
        QTest::addColumn<int>("ms");       // when the save gives up
        QTest::newRow("the program's own wait") << -1 << 3000;
        QTest::newRow("a shorter wait") << 300 << 300;
    }
    void a_lock_held_too_long_saves_nothing()
    {
        QFETCH(int, cekani);
        QFETCH(int, ms);
        Prostredi p;
        auto m = otevri(p);
        m->start(QStringLiteral("Alena"), QStringLiteral("Jakub"));
        // What a killed save left is removed only under the lock.
        const QString pozustatek = QStringLiteral("tavrela.sav.0000abcd.tmp");
        QVERIFY(stary_soubor(pozustatek, 3600));
        const QByteArray pred = obsah_souboru();
        const int fd = ::open("tavrela.sav", O_RDONLY | O_CLOEXEC);
        QVERIFY(fd >= 0);
        QCOMPARE(::flock(fd, LOCK_EX), 0);
        // A save that never gives up gets the lock a few seconds later, and the test fails
        // then, not at its overall time-out.
        std::promise<void> konec;
        std::thread hlidac([fd, hotovo = konec.get_future(), limit = ms + 5000] {
            hotovo.wait_for(std::chrono::milliseconds(limit));
            ::flock(fd, LOCK_UN);
        });
        const auto uvolni = qScopeGuard([&] {
            konec.set_value();
            hlidac.join();
            ::close(fd);
            nastav_cekani_na_zamek(-1);
        });
        nastav_cekani_na_zamek(cekani);
        QElapsedTimer cas;
        cas.start();
        uloz_z_menu(*m, 0, QStringLiteral("Partie"));
        const qint64 uplynulo = cas.elapsed();
        QVERIFY2(uplynulo >= ms && uplynulo < ms + 1500, qPrintable(QStringLiteral("the save returned after %1 ms").arg(uplynulo)));
        QCOMPARE(p.texty(), QStringList{neulozeno_protoze(QStringLiteral("Soubor právě ukládá jiná kopie hry."))});
        QCOMPARE(p.zpravy[0].ikona, platforma::Ikona::chyba);
        QCOMPARE(chyba_ukladani(), EWOULDBLOCK);
        STEJNE(obsah_souboru(), pred);
        QCOMPARE(ostatni_soubory(), QStringList{pozustatek});
        // Once the lock is free, the slot kept in memory goes to the file.
        ::flock(fd, LOCK_UN);
        QCOMPARE(m->ComboBox2->itemText(0), QStringLiteral("Partie"));
        uloz_z_menu(*m, 1, QStringLiteral("Dalsi"));
        QCOMPARE(jmena_v_souboru(), vychozi_jmena({{1, "Partie"}, {2, "Dalsi"}}));
        QCOMPARE(ostatni_soubory(), QStringList{});
    }

    // A save killed midway (kill -9, a size limit's signal) leaves its new file beside the save
    // file. A later save removes such a file once it is a minute old, and nothing else: not a
    // file of another name, however alike, nor one a running copy still writes.
    void leftovers_of_killed_saves_removed_data()
    {
        QTest::addColumn<QString>("jmeno");
        QTest::addColumn<QString>("druh");   // soubor, zamceny (by another copy), slozka, odkaz, cizi (user's)
        QTest::addColumn<int>("stari");      // seconds since it was changed
        QTest::addColumn<bool>("odstranen");
        QTest::newRow("a leftover") << "tavrela.sav.0000abcd.tmp" << "soubor" << 120 << true;
        QTest::newRow("an old leftover") << "tavrela.sav.ffffffff.tmp" << "soubor" << 86400 << true;
        QTest::newRow("a new one") << "tavrela.sav.12345678.tmp" << "soubor" << 30 << false;
        QTest::newRow("one a running copy writes") << "tavrela.sav.89abcdef.tmp" << "zamceny" << 86400 << false;
        QTest::newRow("a folder") << "tavrela.sav.aaaaaaaa.tmp" << "slozka" << 86400 << false;
        QTest::newRow("a symbolic link") << "tavrela.sav.bbbbbbbb.tmp" << "odkaz" << 86400 << false;
        QTest::newRow("another user's") << "tavrela.sav.cccccccc.tmp" << "cizi" << 86400 << false;
        for (const char* jmeno : {"tavrela.sav.bak", "tavrela.sav.old", "tavrela.sav.backup", "tavrela.sav.1z141z3",
                                  "tavrela.sav.", "tavrela.sav.tmp", "tavrela.sav..tmp", "tavrela.sav.0000abc.tmp",
                                  "tavrela.sav.0000abcde.tmp", "tavrela.sav.0000ABCD.tmp", "tavrela.sav.0000abcg.tmp",
                                  "tavrela.sav.0x00abcd.tmp", "tavrela.sav.+000abcd.tmp", "tavrela.sav. 000abcd.tmp",
                                  "tavrela.sav.0000abcd.tmp~", "tavrela.sav.0000abcd.tmp.bak", "tavrela.sav.0000abcd",
                                  "tavrela.sav.0000abcd.TMP", "xtavrela.sav.0000abcd.tmp", ".tavrela.sav.0000abcd.tmp",
                                  "jina.sav.0000abcd.tmp", "tavrela.sav.0000abcd.tmp.0000abcd.tmp"})
            QTest::addRow("another name: %s", jmeno) << jmeno << "soubor" << 86400 << false;
    }
    void leftovers_of_killed_saves_removed()
    {
        QFETCH(QString, jmeno);
        QFETCH(QString, druh);
        QFETCH(int, stari);
        QFETCH(bool, odstranen);
        if (druh == QLatin1String("cizi") && ::geteuid() != 0)
            QSKIP("giving a file to another user needs root");
        Prostredi p;
        auto m = otevri(p);
        m->start(QStringLiteral("Alena"), QStringLiteral("Jakub"));
        const QByteArray cesta = QFile::encodeName(jmeno);
        int zamek = -1;
        const auto odemkni = qScopeGuard([&] {
            if (zamek >= 0)
                ::close(zamek);
        });
        if (druh == QLatin1String("slozka")) {
            QVERIFY(QDir().mkdir(jmeno));
        } else if (druh == QLatin1String("odkaz")) {
            QVERIFY(stary_soubor(QStringLiteral("cil"), stari));
            QCOMPARE(::symlink("cil", cesta.constData()), 0);
        } else {
            QVERIFY(stary_soubor(jmeno, stari));
        }
        if (druh == QLatin1String("zamceny")) {
            zamek = ::open(cesta.constData(), O_RDONLY | O_CLOEXEC);
            QCOMPARE(::flock(zamek, LOCK_EX), 0);
        }
        if (druh == QLatin1String("cizi"))
            QCOMPARE(::chown(cesta.constData(), 65534, 65534), 0);
        QVERIFY(zestarni(jmeno, stari));
        const QStringList pred = ostatni_soubory();
        smazano.clear();
        uloz_z_menu(*m, 0, QStringLiteral("Partie"));
        QCOMPARE(p.texty(), QStringList{ulozeno_jako.arg("Partie")});
        QStringList po = pred;
        if (odstranen)
            po.removeAll(jmeno);
        QCOMPARE(ostatni_soubory(), po);
        QCOMPARE(smazano, QStringList{});
    }

    // The same with a real copy killed in the middle of its save: the file it left has the
    // name the removal looks for. While it lived, it held that file locked.
    void a_killed_copys_leftover_removed_a_minute_later()
    {
        Prostredi p;
        auto m = otevri(p);
        m->start(QStringLiteral("Alena"), QStringLiteral("Jakub"));
        QString pozustatek;
        {
            DruhaKopie b;
            QCOMPARE(b.radek(), QStringLiteral("nacteno"));
            b.posli(QStringLiteral("pomalu 2 BBB 60000"));
            QCOMPARE(b.radek(), QStringLiteral("zamceno"));
            const QStringList nove = ostatni_soubory();
            QCOMPARE(nove.size(), 1);
            pozustatek = nove[0];
            const int fd = ::open(QFile::encodeName(pozustatek).constData(), O_RDONLY | O_CLOEXEC);
            QVERIFY(fd >= 0);
            const bool zamceno = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
            ::close(fd);
            QVERIFY2(zamceno, "the copy does not hold the file it writes locked");
            b.zabij();
        }
        QCOMPARE(ostatni_soubory(), QStringList{pozustatek});
        uloz_z_menu(*m, 0, QStringLiteral("AAA"));
        QCOMPARE(ostatni_soubory(), QStringList{pozustatek});   // too new to tell from one being written
        QVERIFY(zestarni(pozustatek, 61));
        uloz_z_menu(*m, 2, QStringLiteral("CCC"));
        QCOMPARE(ostatni_soubory(), QStringList{});
        QCOMPARE(p.texty(), (QStringList{ulozeno_jako.arg("AAA"), ulozeno_jako.arg("CCC")}));
        QCOMPARE(jmena_v_souboru(), vychozi_jmena({{1, "AAA"}, {3, "CCC"}}));
    }

    // A file of the user's own mode keeps it when a save puts a new file in its place, whatever
    // the process's umask.
    void the_files_mode_kept_data()
    {
        QTest::addColumn<int>("prava");
        QTest::addColumn<int>("maska");
        QTest::newRow("0600, umask 022") << 0600 << 022;
        QTest::newRow("0664, umask 077") << 0664 << 077;
        QTest::newRow("0440, umask 0") << 0440 << 0;
    }
    void the_files_mode_kept()
    {
        QFETCH(int, prava);
        QFETCH(int, maska);
        Prostredi p;
        auto m = otevri(p);
        m->start(QStringLiteral("Alena"), QStringLiteral("Jakub"));
        QCOMPARE(::chmod("tavrela.sav", mode_t(prava)), 0);
        struct stat pred {}, po {};
        QCOMPARE(::stat("tavrela.sav", &pred), 0);
        const mode_t puvodni = ::umask(mode_t(maska));
        uloz_z_menu(*m, 0, QStringLiteral("Partie"));
        ::umask(puvodni);
        QCOMPARE(p.texty(), QStringList{ulozeno_jako.arg("Partie")});
        QCOMPARE(::stat("tavrela.sav", &po), 0);
        QVERIFY(po.st_ino != pred.st_ino);   // a new file, not the old one rewritten
        QCOMPARE(QString::number(po.st_mode & 07777, 8), QString::number(prava, 8));
        QCOMPARE(jmena_v_souboru(), vychozi_jmena({{1, "Partie"}}));
    }

    void no_room_for_a_new_file_rewrites_in_place_data()
    {
        QTest::addColumn<int>("chyba");
        QTest::addColumn<bool>("ulozeno");
        QTest::newRow("disk full") << ENOSPC << true;
        QTest::newRow("quota reached") << EDQUOT << true;
        // Any other failure of the new file is no reason to touch the old one.
        QTest::newRow("disk fails") << EIO << false;
    }
    void no_room_for_a_new_file_rewrites_in_place()
    {
        QFETCH(int, chyba);
        QFETCH(bool, ulozeno);
        Prostredi p;
        zapis_soubor(cizi_soubor());
        auto m = otevri(p);
        m->start(QStringLiteral("Alena"), QStringLiteral("Jakub"));
        QList<KrokUkladani> kroky;
        nastav_selhani_ukladani([&](KrokUkladani krok) {
            kroky << krok;
            return krok == KrokUkladani::novy_soubor ? chyba : 0;
        });
        smazano.clear();
        uloz_z_menu(*m, 0, QStringLiteral("Partie"));
        nastav_selhani_ukladani({});
        QCOMPARE(bez_duvodu(p.texty()), QStringList{ulozeno ? ulozeno_jako.arg("Partie") : selhalo});
        QCOMPARE(kroky, ulozeno ? (QList<KrokUkladani>{KrokUkladani::novy_soubor, KrokUkladani::na_miste})
                                : QList<KrokUkladani>{KrokUkladani::novy_soubor});
        QByteArray ocekavany = cizi_soubor();
        if (ulozeno)
            ocekavany.replace(0, 260, bajty(sloty[0]));
        STEJNE(obsah_souboru(), ocekavany);
        QCOMPARE(chyba_ukladani(), ulozeno ? 0 : chyba);
        QCOMPARE(QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{soubor_her});
        QCOMPARE(smazano, QStringList{});
    }

    void full_file_system_rewrites_in_place()
    {
        // A real full disk: a small tmpfs whose last blocks are taken. A new file can be made
        // there but not written; the old file's own blocks take the new bytes.
        if (::geteuid() != 0)
            QSKIP("mounting a small tmpfs needs root; the injected ENOSPC above covers the rest");
        Prostredi p;
        const QString misto = QDir::current().absoluteFilePath(QStringLiteral("maly_disk"));
        QVERIFY(QDir().mkdir(misto));
        if (::mount("tmpfs", QFile::encodeName(misto).constData(), "tmpfs", 0, "size=64k,nr_inodes=64") != 0)
            QSKIP(qPrintable(QStringLiteral("no tmpfs: %1").arg(QString::fromLocal8Bit(std::strerror(errno)))));
        struct Odpoj {
            QString misto;
            ~Odpoj() { ::umount2(QFile::encodeName(misto).constData(), MNT_DETACH); }
        } odpoj{misto};
        QVERIFY(QDir::setCurrent(misto));
        auto m = otevri(p);
        QCOMPARE(obsah_souboru().size(), 2600);
        m->start(QStringLiteral("Alena"), QStringLiteral("Jakub"));
        {
            QFile vypln(QStringLiteral("vypln"));
            QVERIFY(vypln.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
            const QByteArray blok(4096, 'v');
            for (int i = 0; i < 64 && vypln.write(blok) == blok.size(); ++i) {
            }
        }
        {
            QFile novy(QStringLiteral("novy"));
            QVERIFY(novy.open(QIODevice::WriteOnly | QIODevice::Unbuffered));   // a new file can be made
            QVERIFY(novy.write(QByteArray(2600, 'n')) != 2600);                  // but not filled
            novy.remove();
        }
        uloz_z_menu(*m, 0, QStringLiteral("Partie"));
        QCOMPARE(p.texty(), QStringList{ulozeno_jako.arg("Partie")});
        QByteArray ocekavany = rucni_soubor();
        ocekavany.replace(0, 260, bajty(sloty[0]));
        STEJNE(obsah_souboru(), ocekavany);
        QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden), (QStringList{soubor_her, QStringLiteral("vypln")}));
        m.reset();
        QVERIFY(QDir::setCurrent(p.pracovni.path()));
    }

    void the_folder_is_synced_once_the_new_file_stands()
    {
        Prostredi p;
        auto m = otevri(p);
        m->start(QStringLiteral("Alena"), QStringLiteral("Jakub"));
        QList<KrokUkladani> kroky;
        QString v_souboru_pri_synchronizaci;
        nastav_selhani_ukladani([&](KrokUkladani krok) {
            kroky << krok;
            if (krok == KrokUkladani::slozka)
                v_souboru_pri_synchronizaci = jmena_v_souboru();
            return 0;
        });
        uloz_z_menu(*m, 3, QStringLiteral("Partie"));
        nastav_selhani_ukladani({});
        QCOMPARE(kroky, (QList<KrokUkladani>{KrokUkladani::novy_soubor, KrokUkladani::slozka}));
        // The sync comes after the new file took the old one's place.
        QCOMPARE(v_souboru_pri_synchronizaci, vychozi_jmena({{4, "Partie"}}));
    }

    void a_pipe_by_the_files_name_is_not_waited_for()
    {
        Prostredi p;
        QCOMPARE(::mkfifo("tavrela.sav", 0600), 0);
        // Should anything wait for a writer, one comes after a second, and again every 100 ms,
        // and the test fails.
        std::atomic<bool> cekalo = false, hotovo = false;
        std::thread hlidac([&] {
            for (int i = 0; i < 300 && !hotovo; ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(i < 100 ? 10 : 100));
                const int fd = i < 100 || hotovo ? -1 : ::open("tavrela.sav", O_WRONLY | O_NONBLOCK);
                if (fd >= 0) {
                    cekalo = true;
                    ::close(fd);
                }
            }
        });
        auto m = otevri(p);
        m->start(QStringLiteral("Alena"), QStringLiteral("Jakub"));
        uloz_z_menu(*m, 0, QStringLiteral("Partie"));
        hotovo = true;
        hlidac.join();
        QVERIFY(!cekalo);
        QCOMPARE(p.texty(), (QStringList{QStringLiteral("Soubor tavrela.sav není obyčejný soubor."),
                                     neulozeno_protoze(QStringLiteral("Soubor tavrela.sav není obyčejný soubor."))}));
        QCOMPARE(p.zpravy[0].ikona, platforma::Ikona::chyba);
        QCOMPARE(chyba_ukladani(), EINVAL);
        QCOMPARE(m->ComboBox1->itemText(9), QStringLiteral("Uložená hra 10"));
        struct stat udaje {};
        QCOMPARE(::stat("tavrela.sav", &udaje), 0);
        QVERIFY(S_ISFIFO(udaje.st_mode));   // left as it was
    }

    void slot_name_only_in_the_files_code_page()
    {
        Prostredi p;
        auto m = otevri(p);
        m->start(QStringLiteral("Alena"), QStringLiteral("Jakub"));
        QTest::mouseClick(m->SpeedButton10, Qt::LeftButton);
        m->ComboBox2->setCurrentIndex(0);
        // Typed or pasted, the field takes only what the file can hold.
        m->Edit6->clear();
        m->Edit6->insert(QStringLiteral("ŐŰ😀日ab"));
        QCOMPARE(m->Edit6->text(), QStringLiteral("ŐŰab"));
        QTest::mouseClick(m->SpeedButton4, Qt::LeftButton);
        QCOMPARE(p.texty(), QStringList{ulozeno_jako.arg("ŐŰab")});
        QCOMPARE(text(ze_bajtu(obsah_souboru().left(260)).nazev), QStringLiteral("ŐŰab"));
        m->Edit6->setText(QStringLiteral("Zoë 中"));
        QCOMPARE(m->Edit6->text(), QStringLiteral("Zoë "));
    }
};

QTEST_MAIN(TestSaves)
#include "test_saves.moc"
