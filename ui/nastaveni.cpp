// The settings screen: how the stones turn, the legal moves marked and valued, the sound and
// the fit to the screen. Like the help it lies over the screen it was opened from and stops
// that screen's input; a running game goes on under it. Each change holds at once and is
// remembered at once.

#include "platform/platforma.h"
#include "ui/animace.h"
#include "ui/pristupnost.h"
#include "ui/u_tavrela_main.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
// The screen in its device's pixels, whatever the program's own scale.
QSize pixelu_obrazovky()
{
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->size() * s->devicePixelRatio() : QSize();
}
} // namespace

void TMain::vytvor_nastaveni()
{
    platforma::nastav_zvuk(volby_.zvuk);
    panel_nastaveni = new Panel(this, barvy::namornicka, Bevel::vystouply, Bevel::vmackly, 3);
    panel_nastaveni->resize(401, 249);
    panel_nastaveni->hide();
    // Told as a screen of its own, as the other screens are.
    pristupnost::nastav_roli(panel_nastaveni, QAccessible::Pane);
    panel_nastaveni->setAccessibleName(QStringLiteral("Nastavení"));
    nadpis_nastaveni = popisek(panel_nastaveni, QStringLiteral("Nastavení"), {16, 16, 369, 41}, tahoma(32), Qt::white,
                               Qt::AlignLeft | Qt::AlignVCenter);
    popis_animace = popisek(panel_nastaveni, QStringLiteral("Otáčení kamenů:"), {16, 76, 0, 0}, tahoma(13), Qt::white);
    rychlost_animace = new QComboBox(panel_nastaveni);
    rychlost_animace->setGeometry(152, 72, 121, 24);
    rychlost_animace->setFont(tahoma(13));
    rychlost_animace->addItems({QStringLiteral("vypnuto"), QStringLiteral("rychlé"), QStringLiteral("normální"),
                                QStringLiteral("pomalé")});
    rychlost_animace->setCurrentIndex(int(volby_.animace));
    povol(rychlost_animace, true);
    rychlost_animace->setAccessibleName(QStringLiteral("Otáčení kamenů"));
    // Orca reads a closed list's name and role but not its value, as with the strength.
    const auto popis = [this] { rychlost_animace->setAccessibleDescription(rychlost_animace->currentText()); };
    popis();
    connect(rychlost_animace, &QComboBox::currentIndexChanged, this, popis);
    popis_animace->setBuddy(rychlost_animace);

    ukazovat_tahy = volba<QCheckBox>(panel_nastaveni, QStringLiteral("Ukazovat možné tahy"), {16, 108, 369, 21});
    ukazovat_tahy->setChecked(volby_.znacky);
    ukazovat_hodnoty = volba<QCheckBox>(panel_nastaveni, QStringLiteral("Hodnoty tahů"), {16, 136, 369, 21});
    ukazovat_hodnoty->setChecked(volby_.hodnoty);
    ukazovat_hodnoty->setAccessibleDescription(QStringLiteral("Na desce klávesa O."));
    zvuk = volba<QCheckBox>(panel_nastaveni, QStringLiteral("Zvuk"), {16, 164, 369, 21});
    zvuk->setChecked(volby_.zvuk);
    // Beside the button "Zpět", as narrow as its text allows.
    prizpusobit = volba<QCheckBox>(panel_nastaveni, QStringLiteral("Přizpůsobit velikosti obrazovky"), {16, 192, 248, 21});
    prizpusobit->setChecked(volby_.prizpusobit);
    prizpusobit->setAccessibleDescription(QStringLiteral("Projeví se při dalším spuštění."));
    popisek(panel_nastaveni, QStringLiteral("(při dalším spuštění)"), {40, 213, 0, 0}, tahoma(11), barvy::zluta);
    zavrit_nastaveni = tlacitko(panel_nastaveni, QStringLiteral("Zpět"), QStringLiteral("zpet"), {272, 192, 113, 41},
                                &TMain::zavri_nastaveni);

    connect(rychlost_animace, &QComboBox::activated, this, obsluha([this] { zmen_nastaveni(); }));
    for (QCheckBox* c : {ukazovat_tahy, ukazovat_hodnoty, zvuk, prizpusobit})
        connect(c, &QCheckBox::toggled, this, obsluha([this] { zmen_nastaveni(); }));
    // A fitted program follows the screen it last ran on.
    if (volby_.prizpusobit)
        volby::uloz_meritko(volby::meritko_pro(pixelu_obrazovky()));
}

void TMain::zmen_nastaveni()
{
    volby::Volby v;
    v.animace = volby::Rychlost(rychlost_animace->currentIndex());
    v.znacky = ukazovat_tahy->isChecked();
    v.hodnoty = ukazovat_hodnoty->isChecked();
    v.zvuk = zvuk->isChecked();
    v.prizpusobit = prizpusobit->isChecked();
    if (v == volby_)
        return;
    if (v.prizpusobit && !volby_.prizpusobit)
        volby::uloz_meritko(volby::meritko_pro(pixelu_obrazovky()));
    volby_ = v;
    volby::uloz(v);
    animace->nastav_delku(volby::delka_animace(v.animace));
    platforma::nastav_zvuk(v.zvuk);
    Image1->update();
    obnov_hodnoty();
}

void TMain::zobraz_nastaveni()
{
    vycentruj(panel_nastaveni);
    fokus_pred_nastavenim_ = focusWidget();
    nova->setEnabled(false);
    deska->setEnabled(false);
    panel_nastaveni->show();
    panel_nastaveni->raise();
    rychlost_animace->setFocus();
}

void TMain::zavri_nastaveni()
{
    nova->setEnabled(true);
    // The menu it was opened from stays open; the board takes input again unless the result
    // box came up meanwhile.
    deska->setEnabled(!vysledky->isVisible() && !help->isVisible());
    QWidget* fokus = fokus_pred_nastavenim_;
    const bool zpet = fokus && fokus != this && fokus->isVisible() && fokus->isEnabled();
    if (zpet)
        fokus->setFocus(Qt::OtherFocusReason);
    panel_nastaveni->hide();
    if (!zpet)
        fokus_na_obrazovku();
}
