#include "ui/u_tavrela_splash_screen.h"

#include "assets/artwork.h"
#include "platform/platforma.h"
#include "ui/u_tavrela_main.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
const QString domovska_stranka = QStringLiteral(TAVRELA_HOME_PAGE);
}

TSplash::TSplash(TMain* hlavni) : QDialog(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), Main(hlavni)
{
    setModal(true);
    setFixedSize(633, 309);
    setWindowTitle(QStringLiteral("Tavrela 1.1"));
    nastav_pozadi(this, barvy::nebeska);
    const QSize obrazovka = platforma::velikost_obrazovky();
    move((obrazovka.width() - width()) / 2, (obrazovka.height() - height()) / 2);

    Image1 = new Obrazek(this, {409, 305});
    Image1->move(5, 5);
    QPainter(&Image1->platno).drawImage(0, 0, artwork::obraz(QStringLiteral("splash"), {409, 305}));

    auto sloupec = [this](const QString& text, int vrch, int vyska, const QFont& pismo) {
        return popisek(this, text, {416, vrch, 209, vyska}, pismo, Qt::black, Qt::AlignHCenter | Qt::AlignTop);
    };
    Label1 = sloupec(QStringLiteral("Kolmarix"), 24, 48, tahoma(40, true));
    Label2 = sloupec(QStringLiteral("Tým vývojářů Kolmarix"), 72, 17, tahoma(11));
    Label3 = sloupec(QStringLiteral("Tavrela 1.1"), 104, 48, tahoma(43));
    Label5 = sloupec(QStringLiteral("(šířeno zdarma)"), 152, 17, tahoma(11));
    Image2 = new Obrazek(this, {33, 33});
    Image2->move(504, 184);
    QPainter(&Image2->platno).drawImage(0, 0, artwork::obraz(QStringLiteral("globus"), {33, 33}));
    Label6 = sloupec(QStringLiteral("Napsáno v jazyce C++"), 216, 17, tahoma(11));
    Label4 = sloupec(QStringLiteral("s knihovnou Qt 6."), 232, 17, tahoma(11));
    Label7 = sloupec(QStringLiteral("Domovská stránka programu:"), 256, 13, tahoma(11));
    QFont odkaz = tahoma(11);
    odkaz.setUnderline(true);
    Label8 = sloupec(domovska_stranka, 272, 13, odkaz);
    nastav_barvu_textu(Label8, Qt::blue);
    Label8->setCursor(Qt::PointingHandCursor);
    Label8->setToolTip(domovska_stranka);
    Label8->installEventFilter(this);
    // Orca reads a dialog's loose labels of three words or more, each text once: the address
    // alone is one word, so both labels read as the one sentence with it.
    for (QLabel* popisek : {Label7, Label8})
        popisek->setAccessibleName(Label7->text() + u' ' + domovska_stranka);

    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, [this] { platforma::osetri([this] { Timer1Timer(); }); });
    Timer1->start();
}

void TSplash::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QRect r = rect();
    kresli_bevel(p, r, Bevel::vystouply, 1);
}

void TSplash::FormCreate() { exec(); }

void TSplash::FormActivate()
{
    // At start-up the timer already runs at one second; as the about box it stays three.
    if (!Timer1->isActive()) {
        // Showing and activating can both lead here; the check lets only the first start the
        // countdown, so later activations don't prolong it.
        Timer1->setInterval(3000);
        Timer1->start();
    }
}

void TSplash::Timer1Timer()
{
    if (!Main->isVisible()) {
        Main->zobraz_okno();
        // Showing the main window put it above the splash wherever the stay-on-top hint
        // is not honoured (no window manager, or one that ignores it).
        raise();
        activateWindow();
        return;
    }
    // Enabled before the focus is set below, as a disabled window's fields can't take it.
    Main->setEnabled(true);
    // Closes through done() because reject() is overridden to do nothing; exec() returns only
    // after this handler has finished.
    done(QDialog::Accepted);
    // A timer left running would tick on after closing and keep FormActivate from setting three
    // seconds next time.
    Timer1->stop();
    // The focus shows and typing arrives only in the active window.
    Main->activateWindow();
    if (!Main->help->isVisible())
        Main->Edit1->setFocus();
}

void TSplash::Label8Click() { platforma::otevri_adresu(QUrl(domovska_stranka)); }

bool TSplash::event(QEvent* udalost)
{
    if (udalost->type() == QEvent::WindowActivate)
        platforma::osetri([this] { FormActivate(); });
    return QDialog::event(udalost);
}

void TSplash::showEvent(QShowEvent* udalost)
{
    // Some desktops never activate a frameless window; showing it counts as activation.
    QDialog::showEvent(udalost);
    platforma::osetri([this] { FormActivate(); });
}

bool TSplash::eventFilter(QObject* objekt, QEvent* udalost)
{
    if (objekt == Label8 && udalost->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(udalost)->button() == Qt::LeftButton) {
        platforma::osetri([this] { Label8Click(); });
        // The release is consumed here; other buttons and events go on to the label.
        return true;
    }
    return QDialog::eventFilter(objekt, udalost);
}
