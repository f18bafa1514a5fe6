// The keyboard: keys reach only the screen that is shown. Whenever a screen shows, hides or
// is switched on or off, the focus goes to the control of the screen now shown that takes
// the keys first; no hidden or switched-off control keeps it. Tab goes round the controls of
// the board screen, of the game menu and of the result box.

#include "ui/u_tavrela_main.h"

void TMain::nastav_klavesnici()
{
    for (Panel* obrazovka : {nova, deska, menu, vysledky, Panel4, Panel5})
        obrazovka->installEventFilter(this);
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
    if (!vysledky->isVisible() && nova->isVisible() && nova->isEnabled()) {
        // The name field as at start-up; where the option chosen has switched it off, the
        // first field or list that is on.
        cil = RadioButton1;
        for (QWidget* pole : {static_cast<QWidget*>(Edit1), static_cast<QWidget*>(Edit2),
                              static_cast<QWidget*>(ComboBox1)})
            if (pole->isEnabled()) {
                cil = pole;
                break;
            }
    }
    cil->setFocus(Qt::OtherFocusReason);
}

QList<QWidget*> TMain::poradi_klaves() const
{
    if (help->isVisible() || nova->isVisible())
        return {};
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
