#include "ui/u_tavrela_main.h"

#include "ai/jmena_pocitace.h"
#include "assets/artwork.h"
#include "platform/platforma.h"
#include "ui/u_tavrela_splash_screen.h"
#include "ui/vzhled.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPainter>

TMain::TMain() : QWidget(nullptr)
{
    nastav_vzhled();   // the desktop look of the standard controls, before any is created
    setWindowFlags(Qt::FramelessWindowHint);
    setWindowTitle(QStringLiteral("Tavrela 1.1"));
    nastav_pozadi(this, Qt::black);
    setFont(platforma::vychozi_pismo());
    setEnabled(false);   // until the splash closes for the first time

    for (int i = 0; i < 4; ++i)
        ImageList1[i] = artwork::kamen(i);

    Label14 = popisek(this, QStringLiteral("Tavrela 1.1"), {10, 10, 193, 48}, tahoma(40), Qt::white);

    // Created bottom to top: a later panel covers an earlier one where both are shown.
    deska = new Panel(this, Qt::black, Bevel::zadny, Bevel::zadny, 0);
    deska->hide();
    Panel4 = new Panel(this, barvy::namornicka, Bevel::vystouply, Bevel::vmackly, 3);
    Panel4->resize(401, 193);
    Panel4->hide();
    Panel5 = new Panel(this, barvy::namornicka, Bevel::vystouply, Bevel::vmackly, 3);
    Panel5->resize(401, 193);
    Panel5->hide();
    nova = new Panel(this, barvy::namornicka, Bevel::vystouply, Bevel::vmackly, 3);
    nova->resize(401, 425);
    help = new Panel(this, barvy::namornicka, Bevel::vystouply, Bevel::vmackly, 3);
    help->resize(601, 337);
    help->setFont(tahoma(13));
    help->hide();
    vysledky = new Panel(this, barvy::namornicka, Bevel::vystouply, Bevel::vmackly, 3);
    vysledky->resize(433, 185);
    vysledky->hide();

    vytvor_desku();
    vytvor_panel_hracu();
    vytvor_menu();
    vytvor_novou_hru();
    vytvor_silu_pocitace();
    vytvor_vysledky();
    vytvor_cekani();
    vytvor_nastaveni();
    // The help is built when it first opens: most sessions never open it.

    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, obsluha([this] { Timer1Timer(); }));
    Timer3 = new QTimer(this);
    Timer3->setInterval(2000);
    // To the millisecond: a coarse timer may end a two-second delay up to 5 % early or late.
    Timer3->setTimerType(Qt::PreciseTimer);
    connect(Timer3, &QTimer::timeout, this, obsluha([this] { Timer3Timer(); }));
    vytvor_sit();
    nastav_klavesnici();
    nastav_vraceni();
    nastav_prohlizeni();

    // The rules draw every stone they place or turn through the board view.
    nastav_kreslic([this](int x, int y, Bunka kamen) { vykresli_kamen(x, y, kamen); });
    FormCreate();
}

TMain::~TMain()
{
    zastav_hledani();
    nastav_kreslic({});
    ztis_sit();
}

void TMain::FormCreate()
{
    const QSize obrazovka = platforma::velikost_obrazovky();
    if (obrazovka.width() < 800) {
        // The sizes are logical pixels, the desktop's scaling applied, as the layout counts them.
        platforma::zprava(QStringLiteral("Nesprávné rozlišení!\nHra potřebuje obrazovku alespoň 800 × 600 "
                                         "logických bodů, tato má %1 × %2.")
                              .arg(obrazovka.width())
                              .arg(obrazovka.height()),
                          platforma::Ikona::chyba);
        odmitnuto_ = true;
        return;
    }
    nacti_hry();
    deska->setGeometry(0, 0, obrazovka.width(), obrazovka.height());
    vycentruj(nova);
    nakresli_kamen_do(Image2, 0);
    nakresli_kamen_do(Image3, 1);
    popisky();
    generuj_jmena();
}

void TMain::nakresli_kamen_do(Obrazek* obrazek, int kamen)
{
    obrazek->platno.fill(barvy::nebeska);
    QPainter(&obrazek->platno).drawPixmap(0, 0, ImageList1[kamen]);
    obrazek->nastav_pruhlednou(barvy::nebeska);
}

Tlacitko* TMain::tlacitko(QWidget* rodic, const QString& text, const QString& ikona, QRect misto,
                          void (TMain::*handler)())
{
    auto* t = new Tlacitko(rodic, text, artwork::obrazek(ikona, {32, 32}), misto);
    connect(t, &QAbstractButton::clicked, this, obsluha([this, handler] { (this->*handler)(); }));
    return t;
}

void TMain::vycentruj(QWidget* panel) const
{
    const QSize obrazovka = platforma::velikost_obrazovky();
    panel->move((obrazovka.width() - panel->width()) / 2, (obrazovka.height() - panel->height()) / 2);
}

void TMain::uvolni_desku() { deska->setEnabled(!help->isVisible() && !vysledky->isVisible()); }

void TMain::zobraz_okno()
{
    // Without a window manager a maximised state alone is ignored, so the geometry is set
    // too; activation makes the keys typed before the first click arrive.
    const QSize obrazovka = platforma::velikost_obrazovky();
    setGeometry(0, 0, obrazovka.width(), obrazovka.height());
    showMaximized();
    activateWindow();
}

void TMain::FormClose()
{
    // The entry owns both windows and releases them once the message loop has ended;
    // network connections are not closed first: they end with the program. The computer's
    // turn ends at once, its search with it.
    zrus_tah_pocitace();
    QCoreApplication::quit();
}

void TMain::closeEvent(QCloseEvent* e)
{
    e->accept();
    platforma::osetri([this] { FormClose(); });
}
