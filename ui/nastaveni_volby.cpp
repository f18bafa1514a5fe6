/*
 * Keeps the player's settings and the program's scale in one QSettings file, and turns a chosen
 * speed or a screen size into the number the program works with. Each read or write opens its own
 * QSettings object. The scale takes effect across two runs: uloz_meritko stores it in one, and
 * priprav_meritko hands it to Qt through the environment at the start of another.
 */
#include "ui/nastaveni.h"

#include <QSettings>
#include <algorithm>
#include <cmath>

namespace volby {

namespace {
// The same file as the computer's strength: $XDG_CONFIG_HOME/tavrela/tavrela.conf.
QSettings soubor()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("tavrela"),
                     QStringLiteral("tavrela"));
}
const QString klic_animace = QStringLiteral("zobrazeni/animace");
const QString klic_znacek = QStringLiteral("zobrazeni/mozne_tahy");
const QString klic_hodnot = QStringLiteral("zobrazeni/hodnoty_tahu");
const QString klic_zvuku = QStringLiteral("zobrazeni/zvuk");
const QString klic_prizpusobeni = QStringLiteral("zobrazeni/prizpusobit");
const QString klic_meritka = QStringLiteral("zobrazeni/meritko");
} // namespace

Volby nacti()
{
    const QSettings s = soubor();
    Volby v;
    const int a = s.value(klic_animace, int(v.animace)).toInt();
    // A number outside the enum leaves the default; text that is no number reads as 0, which is
    // vypnuto.
    if (a >= 0 && a <= 3)
        v.animace = Rychlost(a);
    v.znacky = s.value(klic_znacek, v.znacky).toBool();
    v.hodnoty = s.value(klic_hodnot, v.hodnoty).toBool();
    v.zvuk = s.value(klic_zvuku, v.zvuk).toBool();
    v.prizpusobit = s.value(klic_prizpusobeni, v.prizpusobit).toBool();
    return v;
}

void uloz(const Volby& v)
{
    QSettings s = soubor();
    s.setValue(klic_animace, int(v.animace));
    s.setValue(klic_znacek, v.znacky);
    s.setValue(klic_hodnot, v.hodnoty);
    s.setValue(klic_zvuku, v.zvuk);
    s.setValue(klic_prizpusobeni, v.prizpusobit);
}

int delka_animace(Rychlost r)
{
    switch (r) {
    case Rychlost::vypnuto: return 0;
    case Rychlost::rychle: return 150;
    case Rychlost::normalne: return 300;
    case Rychlost::pomalu: return 600;
    }
    return 0;
}

double meritko_pro(QSize pixelu)
{
    // 1920 × 1080 gives min(2.4, 1.8) = 1.8, then floor(7.2) / 4 = 1.75. An empty QSize is -1 × -1
    // and ends as 1.
    const double f = std::min(pixelu.width() / 800.0, pixelu.height() / 600.0);
    return std::max(1.0, std::floor(f * 4) / 4);
}

double ulozene_meritko()
{
    const QSettings s = soubor();
    // Turning the fit off leaves the stored scale in the file, so the switch is asked first.
    if (!s.value(klic_prizpusobeni, false).toBool())
        return 0;
    return s.value(klic_meritka, 0.0).toDouble();
}

void uloz_meritko(double meritko) { soubor().setValue(klic_meritka, meritko); }

void priprav_meritko()
{
    const double m = ulozene_meritko();
    if (m > 1 && !qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        qputenv("QT_SCALE_FACTOR", QByteArray::number(m));
}

} // namespace volby
