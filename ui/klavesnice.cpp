// The keyboard: keys reach only the screen that is shown. Whenever a screen shows, hides or
// is switched on or off, the focus goes to the control of the screen now shown that takes
// the keys first; no hidden or switched-off control keeps it. Tab goes round the controls of
// the board screen, of the game menu and of the result box.

#include "flow/stav.h"
#include "platform/platforma.h"
#include "ui/u_tavrela_main.h"

#include <QKeyEvent>

void TMain::nastav_klavesnici()
{
    for (Panel* obrazovka : {nova, deska, menu, vysledky, Panel4, Panel5})
        obrazovka->installEventFilter(this);
    // Tab reaches the board screen's buttons, the menu's (when it is built) and the result
    // box's; the buttons of the new-game screen, the help and the waiting screens stay for
    // the mouse.
    for (Tlacitko* t : {SpeedButton9, SpeedButton10, SpeedButton13, SpeedButton14, SpeedButton15})
        t->setFocusPolicy(Qt::TabFocus);
    Image1->klavesa = [this](QKeyEvent* e) {
        platforma::osetri([&] { Image1KeyDown(e->key(), e->text()); });
    };
    blikani = new Blikani(this);
    zapomen_pismeno = new QTimer(this);
    zapomen_pismeno->setSingleShot(true);
    zapomen_pismeno->setInterval(2000);
    connect(zapomen_pismeno, &QTimer::timeout, this, [this] { pismeno_ = QChar(); });
    nastav_pristupnost();
}

void TMain::obrazovka_se_zmenila(bool ukazana)
{
    // The help keeps the focus while it is open and gives it back itself.
    if (help->isVisible())
        return;
    // A screen that shows takes the keys; otherwise the focus moves only from a control
    // that no longer takes them.
    const QWidget* fokus = focusWidget();
    const bool plati = fokus && fokus != this && fokus->isVisibleTo(this) && fokus->isEnabled();
    if (ukazana || !plati)
        fokus_na_obrazovku();
}

void TMain::fokus_na_obrazovku()
{
    QWidget* cil = this;   // the window itself: no key means anything to it
    if (vysledky->isVisible())
        cil = SpeedButton13;
    else if (nova->isVisible() && nova->isEnabled()) {
        // The name field as at start-up; where the option chosen has switched it off, the
        // first field or list that is on.
        cil = RadioButton1;
        for (QWidget* ovladac : {static_cast<QWidget*>(Edit1), static_cast<QWidget*>(Edit2),
                                 static_cast<QWidget*>(ComboBox1)})
            if (ovladac->isEnabled()) {
                cil = ovladac;
                break;
            }
    } else if (deska->isVisible() && deska->isEnabled())
        cil = menu->isVisible() ? static_cast<QWidget*>(Edit6) : Image1;
    cil->setFocus(Qt::OtherFocusReason);
}

QList<QWidget*> TMain::poradi_klaves() const
{
    if (help->isVisible() || nova->isVisible())
        return {};
    if (vysledky->isVisible())
        return {SpeedButton13, SpeedButton14, SpeedButton15};
    if (menu->isVisible())
        return {ComboBox2, Edit6, SpeedButton4, SpeedButton7, SpeedButton6, SpeedButton5};
    if (deska->isVisible())
        return {Image1, SpeedButton9, SpeedButton10};
    return {};
}

bool TMain::focusNextPrevChild(bool dalsi)
{
    const QList<QWidget*> kruh = poradi_klaves();
    if (kruh.isEmpty())
        return QWidget::focusNextPrevChild(dalsi);
    const qsizetype n = kruh.size();
    const qsizetype odkud = kruh.indexOf(focusWidget());
    for (qsizetype krok = 1; krok <= n; ++krok) {
        const qsizetype i = odkud < 0 ? (dalsi ? krok - 1 : n - krok) : (odkud + (dalsi ? krok : n - krok)) % n;
        QWidget* w = kruh[i];
        if (w->isVisibleTo(this) && w->isEnabled()) {
            w->setFocus(dalsi ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}

void TMain::Image1KeyDown(int klavesa, const QString& text)
{
    const QPoint kurzor = Image1->kurzor();
    const auto posun = [&](int dx, int dy) {
        // The first arrow shows the cursor where the start put it; later ones move it,
        // stopping at the edges.
        if (!Image1->kurzor_videt())
            return presun_kurzor(kurzor);
        presun_kurzor({std::clamp(kurzor.x() + dx, 1, 8), std::clamp(kurzor.y() + dy, 1, 8)});
    };
    switch (klavesa) {
    case Qt::Key_Left:
        return posun(-1, 0);
    case Qt::Key_Right:
        return posun(1, 0);
    case Qt::Key_Up:
        return posun(0, -1);
    case Qt::Key_Down:
        return posun(0, 1);
    case Qt::Key_Home:
        return presun_kurzor({1, 1});
    case Qt::Key_End:
        return presun_kurzor({8, 8});
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // Exactly a left click in the middle of the cursor's cell, with all its rules.
        if (Image1->kurzor_videt()) {
            const QPoint stred = misto_bunky(kurzor).center();
            Image1MouseDown(Qt::LeftButton, stred.x(), stred.y());
        }
        return;
    default:
        break;
    }
    // A square's name: a letter a-h, then within two seconds a digit 1-8.
    const QChar znak = text.size() == 1 ? text[0].toLower() : QChar();
    if (znak >= u'a' && znak <= u'h') {
        pismeno_ = znak;
        zapomen_pismeno->start();
        return;
    }
    if (znak >= u'1' && znak <= u'8' && !pismeno_.isNull())
        presun_kurzor({pismeno_.unicode() - u'a' + 1, znak.unicode() - u'0'});
    pismeno_ = QChar();
    zapomen_pismeno->stop();
}

void TMain::presun_kurzor(QPoint bunka)
{
    kurzor_rady_ = -1;   // the user has it now
    Image1->nastav_kurzor(bunka, true);
    ohlas_kurzor();
}

void TMain::umisti_kurzor()
{
    kurzor_od_startu_ = false;
    // The first legal move of the player on turn in reading order, else D4; the advisor's
    // square instead when it speaks before the first move.
    QPoint bunka(4, 4);
    bool nalezeno = false;
    for (int y = 1; y <= 8 && !nalezeno; ++y)
        for (int x = 1; x <= 8 && !nalezeno; ++x)
            if (spravny_tah(x, y, hrac)) {
                bunka = {x, y};
                nalezeno = true;
            }
    Image1->nastav_kurzor(bunka, false);
    kurzor_rady_ = historie.size();
    ohlas_kurzor();
}

void TMain::kurzor_na_radu(int x, int y)
{
    if (historie.size() != kurzor_rady_)
        return;
    Image1->nastav_kurzor({x, y}, Image1->kurzor_videt());
    ohlas_kurzor();
}
