#include "platform/platforma.h"
#include "platform/moduly.h"
#include "platform/zvuk.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QPushButton>
#include <QScreen>
#include <QTime>
#include <QTranslator>
#include <random>

namespace platforma {

namespace {
Zachytavac zachytavac;
QSize obrazovka_testu;
QUrl zdroj_zvuku;
std::function<void(const QString&)> posluchac_zvuku;
bool zvuk_nastaven = true;
bool ztlumeno = false;
std::mt19937 generator{0};
std::function<int(int)> skript_nahody;
std::function<void(const QUrl&)> otevirac;
QString rodina;
QTranslator* preklad = nullptr;

bool ukaz(const QString& text, Ikona ikona, Zavirani* zavirani = nullptr)
{
    if (zachytavac)
        return zachytavac(text, ikona);
    const auto typ = ikona == Ikona::chyba     ? QMessageBox::Critical
                     : ikona == Ikona::otazka  ? QMessageBox::Question
                                               : QMessageBox::Information;
    const auto tlacitka = ikona == Ikona::otazka ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok;
    QMessageBox box(typ, QApplication::applicationDisplayName(), text, tlacitka, QApplication::activeWindow());
    // The texts carry names and what the peer sent; none of it is markup.
    box.setTextFormat(Qt::PlainText);
    // Set in the program's 13-pixel Tahoma, the buttons with their captions only.
    QFont pismo(rodina_tahomy());
    pismo.setPixelSize(13);
    box.setFont(pismo);
    // The buttons' icons are the style's to leave out.
    for (QAbstractButton* tlacitko : box.buttons())
        tlacitko->setFont(pismo);
    if (zavirani)
        zavirani->drz(&box);
    const int odpoved = box.exec();
    if (zavirani)
        zavirani->drz(nullptr);
    return odpoved != QMessageBox::No;
}
} // namespace

void Zavirani::zavri()
{
    if (box_)
        box_->done(QMessageBox::Ok);
}

void zprava(const QString& text, Ikona ikona, Zavirani* zavirani) { ukaz(text, ikona, zavirani); }
bool otazka(const QString& text) { return ukaz(text, Ikona::otazka); }
void nastav_zachytavac(Zachytavac z) { zachytavac = std::move(z); }

QSize velikost_obrazovky()
{
    if (obrazovka_testu.isValid())
        return obrazovka_testu;
    const QScreen* obrazovka = QGuiApplication::primaryScreen();
    return obrazovka ? obrazovka->size() : QSize();
}
void nastav_obrazovku(QSize velikost) { obrazovka_testu = velikost; }

void priprav_zvuk(const QUrl& zdroj)
{
    if (zdroj_zvuku.isEmpty())
        zdroj_zvuku = zdroj;
}

using Prehravac = void (*)(const QUrl*);

void prehraj_zvuk(const QString& jmeno)
{
    if (!zvuk_zapnut())
        return;
    if (posluchac_zvuku)
        posluchac_zvuku(jmeno);
    // The program has one named sound, the move; its player is opened on the first one.
    // Without the module or an audio device the moves stay silent.
    if (zdroj_zvuku.isEmpty())
        return;
    static const auto prehravac =
        reinterpret_cast<Prehravac>(moduly::funkce(TAVRELA_MODUL_ZVUKU, TAVRELA_PREHRAJ_ZVUK));
    if (prehravac)
        prehravac(&zdroj_zvuku);
}
void nastav_posluchace_zvuku(std::function<void(const QString&)> p) { posluchac_zvuku = std::move(p); }
void nastav_zvuk(bool zapnuto) { zvuk_nastaven = zapnuto; }
void nastav_ztlumeni(bool ztlumit) { ztlumeno = ztlumit; }
bool zvuk_zapnut() { return zvuk_nastaven && !ztlumeno; }

void zamichej() { generator.seed(static_cast<unsigned>(QTime::currentTime().msecsSinceStartOfDay())); }
int mince() { return nahodny_index(2); }
int nahodny_index(int n)
{
    if (skript_nahody)
        return skript_nahody(n);
    return std::uniform_int_distribution<int>(0, n - 1)(generator);
}
void nastav_nahodu(std::function<int(int)> zdroj) { skript_nahody = std::move(zdroj); }

void otevri_adresu(const QUrl& adresa)
{
    if (otevirac)
        otevirac(adresa);
    else
        QDesktopServices::openUrl(adresa);
}
void nastav_otevirac(std::function<void(const QUrl&)> o) { otevirac = std::move(o); }

void priprav_pisma()
{
    if (!rodina.isEmpty())
        return;
    // The file is registered by itself, so no list of the installed fonts is needed. Only
    // the regular face: Wine's bold file draws strokes no heavier than the regular ones,
    // while the bold that Qt makes from the regular face reads as bold.
    const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/pisma/tahoma.ttf"));
    rodina = QFontDatabase::applicationFontFamilies(id).value(0);
    // Every window starts from the program's default font, so that nothing loads a font
    // that no control draws with.
    QGuiApplication::setFont(vychozi_pismo());
}

QFont vychozi_pismo()
{
    // The desktop's 11-pixel "MS Sans Serif" is a Windows bitmap face that Linux desktops do
    // not have; Tahoma, its successor of the same build, stands in, set exactly as the
    // controls' 11-pixel Tahoma so that the two are one loaded font.
    QFont pismo(rodina_tahomy());
    pismo.setPixelSize(11);
    pismo.setHintingPreference(QFont::PreferNoHinting);
    return pismo;
}

QString rodina_tahomy() { return rodina.isEmpty() ? QStringLiteral("Tahoma") : rodina; }

void priprav_cestinu()
{
    if (preklad)
        return;
    preklad = new QTranslator(qApp);
    if (preklad->load(QLocale(QLocale::Czech, QLocale::CzechRepublic), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(preklad);
}

void zobraz_selhani(const std::exception_ptr& selhani, Zavirani* zavirani)
{
    QString text = QStringLiteral("Neznámá chyba.");
    try {
        std::rethrow_exception(selhani);
    } catch (const std::exception& e) {
        text = QString::fromUtf8(e.what());
    } catch (...) {
    }
    zprava(text, Ikona::chyba, zavirani);
}

} // namespace platforma
