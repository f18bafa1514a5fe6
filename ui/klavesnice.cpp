// The keyboard: keys reach only the screen that is shown. Whenever a screen shows, hides or
// is switched on or off, the focus goes to the control of the screen now shown that takes
// the keys first; no hidden or switched-off control keeps it. Tab goes round the controls of
// the screen on top in reading order; Escape closes what lies on top, F1 opens the help
// wherever its button is shown.

#include "flow/stav.h"
#include "platform/platforma.h"
#include "ui/animace.h"
#include "ui/texty_desky.h"
#include "ui/u_tavrela_main.h"

#include <QKeyEvent>
#include <algorithm>

std::array<Panel*, 6> TMain::obrazovky() const { return {nova, deska, menu, vysledky, Panel4, Panel5}; }

void TMain::nastav_klavesnici()
{
    for (Panel* obrazovka : obrazovky())
        obrazovka->installEventFilter(this);
    for (QComboBox* seznam : {ComboBox1, ComboBox2})
        sleduj_seznam(seznam);
    Image1->klavesa = [this](QKeyEvent* e) {
        bool prevzato = false;
        platforma::osetri([&] { prevzato = Image1KeyDown(e->key(), e->text()); });
        return prevzato;
    };
    blikani = new Blikani(this);
    zapomen_pismeno = new QTimer(this);
    zapomen_pismeno->setSingleShot(true);
    zapomen_pismeno->setInterval(2000);
    connect(zapomen_pismeno, &QTimer::timeout, this, [this] { pismeno_ = QChar(); });
    nastav_pristupnost();
}

void TMain::sleduj_seznam(QComboBox* seznam)
{
    // The menu's list is built when the menu first opens, and is watched then.
    if (!seznam)
        return;
    seznam->installEventFilter(this);
    seznam->view()->installEventFilter(this);
}

bool TMain::vybrano_v_rozbalenem(const QComboBox* seznam)
{
    const bool ano = rozbaleny_ == seznam;
    rozbaleny_ = nullptr;
    return ano;
}

bool TMain::eventFilter(QObject* objekt, QEvent* udalost)
{
    const auto& vsechny = obrazovky();
    const bool obrazovka = std::find(vsechny.begin(), vsechny.end(), objekt) != vsechny.end();
    switch (udalost->type()) {
    case QEvent::KeyPress:
    case QEvent::Wheel:
        // A key or the wheel on a closed list chooses there; the list stays where it is.
        if (objekt == ComboBox1 || (ComboBox2 && objekt == ComboBox2))
            rozbaleny_ = nullptr;
        if (udalost->type() == QEvent::Wheel)
            break;
        // The arrows on a checkbox stay there: it is no group of options to move through.
        if (objekt == CheckBox1) {
            const int k = static_cast<QKeyEvent*>(udalost)->key();
            if (k == Qt::Key_Up || k == Qt::Key_Down || k == Qt::Key_Left || k == Qt::Key_Right)
                return true;
        }
        // The keys of the new-game screen's controls; a key passed on to a screen (from
        // "Síťová hra", say) is not theirs. They mean something only while the screen shows.
        if (!obrazovka && nova->isVisible() && nova->isEnabled() && nova->isAncestorOf(static_cast<QWidget*>(objekt))) {
            bool prevzato = false;
            platforma::osetri([&] { prevzato = Edit1KeyDown(static_cast<QKeyEvent*>(udalost)->key()); });
            if (prevzato)
                return true;
        }
        break;
    case QEvent::Show:
        // An opened list: what is chosen in it is chosen for good.
        if (objekt == ComboBox1->view() || (ComboBox2 && objekt == ComboBox2->view())) {
            rozbaleny_ = objekt == ComboBox1->view() ? ComboBox1 : ComboBox2;
            break;
        }
        [[fallthrough]];
    case QEvent::Hide:
    case QEvent::EnabledChange:
        // The window system's own showing and hiding (a minimised window) moves nothing.
        if (obrazovka && !udalost->spontaneous())
            obrazovka_se_zmenila(udalost->type() == QEvent::Show);
        break;
    default:
        break;
    }
    return QWidget::eventFilter(objekt, udalost);
}

void TMain::keyPressEvent(QKeyEvent* e)
{
    // The keys no control took.
    Tlacitko* tlacitko = nullptr;
    if (e->key() == Qt::Key_Escape)
        tlacitko = tlacitko_escape();
    else if (e->key() == Qt::Key_F1 && e->modifiers() == Qt::NoModifier)
        for (Tlacitko* napoveda : {SpeedButton3, SpeedButton7})
            if (napoveda && napoveda->isVisible() && napoveda->isEnabled()) {
                tlacitko = napoveda;
                break;
            }
    if (tlacitko && tlacitko->isVisible() && tlacitko->isEnabled() && !e->isAutoRepeat()) {
        tlacitko->click();
        return;
    }
    // Escape on the board screen ends a review wherever the focus is there.
    if (e->key() == Qt::Key_Escape && !tlacitko && prohlizi() && deska->isVisible() && deska->isEnabled() &&
        deska->isAncestorOf(focusWidget())) {
        platforma::osetri([this] { konec_prohlizeni(); });
        return;
    }
    // Escape on the board closes nothing; a blind player hears so, and where the menu is.
    if (e->key() == Qt::Key_Escape && !tlacitko && !e->isAutoRepeat() && deska->isVisible() && deska->isEnabled() &&
        !menu->isVisible() && !vysledky->isVisible() && deska->isAncestorOf(focusWidget())) {
        platforma::osetri([this] { ohlas(texty_desky::escape_na_desce); });
        return;
    }
    // The board has no help button, but F1 there opens the same help as the menu's.
    if (e->key() == Qt::Key_F1 && e->modifiers() == Qt::NoModifier && !e->isAutoRepeat() && deska->isVisible() &&
        deska->isEnabled() && !menu->isVisible() && !vysledky->isVisible() && deska->isAncestorOf(focusWidget())) {
        platforma::osetri([this] { zobraz_help(); });
        return;
    }
    QWidget::keyPressEvent(e);
}

Tlacitko* TMain::tlacitko_escape() const
{
    // Escape means the button that closes the screen holding the focus.
    const QWidget* fokus = focusWidget();
    const auto drzi = [fokus](const QWidget* panel) { return fokus && panel->isAncestorOf(fokus); };
    if (panel_rozboru && panel_rozboru->isVisible() && drzi(panel_rozboru))
        return escape_rozboru();
    if (panel_nastaveni->isVisible() && drzi(panel_nastaveni))
        return zavrit_nastaveni;
    if (help->isVisible() && drzi(help))
        return SpeedButton8;
    if (vysledky->isVisible() && drzi(vysledky))
        return SpeedButton13;
    if (Panel4->isVisible())
        return SpeedButton11;
    if (Panel5->isVisible())
        return SpeedButton12;
    if (menu->isVisible() && drzi(deska))
        return SpeedButton5;
    // The new-game screen's fields take Escape themselves; its buttons pass it on here.
    // "Síťová hra" alone has no Escape.
    if (drzi(nova) && fokus != RadioButton2)
        return SpeedButton2;
    return nullptr;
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
    QWidget* cil = this;   // the window itself: no key but Escape means anything to it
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
    else if (Panel4->isVisible() || Panel5->isVisible())
        // The waiting screen itself, so that a screen reader tells what is waited for; a
        // stray Enter cancels nothing, Tab reaches "Zrušit".
        cil = Panel4->isVisible() ? Panel4 : Panel5;
    cil->setFocus(Qt::OtherFocusReason);
}

QList<QWidget*> TMain::poradi_klaves() const
{
    if (panel_rozboru && panel_rozboru->isVisible())
        return klavesy_rozboru();
    if (panel_nastaveni->isVisible())
        return {rychlost_animace, ukazovat_tahy, ukazovat_hodnoty, zvuk, prizpusobit, zavrit_nastaveni};
    if (help->isVisible())
        return {TreeView1, RichEdit1, RichEdit2, RichEdit3, RichEdit4, RichEdit5, RichEdit6, RichEdit7, RichEdit8,
                SpeedButton8, SpeedButton16};
    if (vysledky->isVisible())
        return {SpeedButton13, SpeedButton14, SpeedButton15, rozbor_z_vysledku};
    if (Panel4->isVisible())
        return {SpeedButton11};
    if (Panel5->isVisible())
        return {SpeedButton12};
    if (nova->isVisible()) {
        // Of the two frames only the chosen game type's controls.
        QList<QWidget*> kruh{RadioButton1, Edit1, RadioButton2, Edit2};
        if (RadioButton1->isChecked())
            kruh += {RadioButton3, RadioButton4, CheckBox1, ComboBox3, RadioButton7, ComboBox1};
        else
            kruh += {RadioButton5, RadioButton6, Edit3, Edit4, Edit5};
        return kruh + QList<QWidget*>{SpeedButton1, SpeedButton2, SpeedButton3, nastaveni_z_nove};
    }
    if (menu->isVisible())
        return {ComboBox2,  Edit6,        SpeedButton4,     SpeedButton7, SpeedButton6,
                vratit_tah, znovu_zahrat, rozbor_z_menu, nastaveni_z_menu, zapis_partie, SpeedButton5};
    if (deska->isVisible())
        return {Image1, ListBox1, SpeedButton9, SpeedButton10};
    return {};
}

bool TMain::focusNextPrevChild(bool dalsi)
{
    const QList<QWidget*> kruh = poradi_klaves();
    const qsizetype n = kruh.size();
    const qsizetype odkud = kruh.indexOf(focusWidget());
    for (qsizetype krok = 1; krok <= n; ++krok) {
        const qsizetype i = odkud < 0 ? (dalsi ? krok - 1 : n - krok) : (odkud + (dalsi ? krok : n - krok)) % n;
        QWidget* w = kruh[i];
        // Of a radio group only the selected button is a stop (its focus policy says so).
        if (w->isVisibleTo(this) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(dalsi ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}

namespace {
// The row a character names: the digits, and what the Czech keyboard's number row types
// without Shift.
int radek_znaku(QChar znak)
{
    if (znak >= u'1' && znak <= u'8')
        return znak.unicode() - u'0';
    static const QString ceska_rada = QStringLiteral("+ěščřžýá");
    return int(ceska_rada.indexOf(znak.toLower())) + 1;   // 0 when it is none of them
}
} // namespace

bool TMain::Image1KeyDown(int klavesa, const QString& text)
{
    if (klavesa_prohlizeni(klavesa))
        return true;
    const QPoint kurzor = Image1->kurzor();
    const auto posun = [&](int dx, int dy) {
        // The first arrow shows the cursor where the start put it; later ones move it,
        // stopping at the edges.
        if (!Image1->kurzor_videt())
            presun_kurzor(kurzor);
        else
            presun_kurzor({std::clamp(kurzor.x() + dx, 1, 8), std::clamp(kurzor.y() + dy, 1, 8)});
        return true;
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
        presun_kurzor({1, 1});
        return true;
    case Qt::Key_End:
        presun_kurzor({8, 8});
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        tah_kurzorem();
        return true;
    default:
        break;
    }
    // Keys that type nothing (Shift for a capital or a digit, Escape, F1) leave a letter
    // waiting and are not the board's.
    if (text.size() != 1 || !text[0].isPrint())
        return false;
    // A square's name: a letter a-h, then within two seconds its row.
    const QChar znak = text[0].toLower();
    if (znak == u's') {
        ohlas(stav_hry());
        return true;
    }
    // The values of the moves on or off; H would be a column's letter.
    if (znak == u'o') {
        prepni_hodnoty();
        return true;
    }
    if (znak >= u'a' && znak <= u'h') {
        pismeno_ = znak;
        zapomen_pismeno->start();
        return true;
    }
    const int radek = radek_znaku(znak);
    if (radek > 0 && !pismeno_.isNull())
        presun_kurzor({pismeno_.unicode() - u'a' + 1, radek});
    pismeno_ = QChar();
    zapomen_pismeno->stop();
    return true;
}

void TMain::tah_kurzorem()
{
    const QPoint k = Image1->kurzor();
    // After a click the cursor shows again first, where the keys left it.
    if (!Image1->kurzor_videt())
        return presun_kurzor(k);
    if (!hraje_se_odsud())
        return ohlas(Label23->text() + u'.');
    if (!spravny_tah(k.x(), k.y(), hrac)) {
        // The red frame of a click there, and the reason told.
        animace->blikni(k);
        return ohlas(QStringLiteral("Na ") + nazev_pole(k.x(), k.y()) + QStringLiteral(" nelze táhnout."));
    }
    hraj(k.x(), k.y(), hrac);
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
    // The first legal move of the player on turn in reading order, else D3; the advisor's
    // square instead when it speaks before the first move. It is there from the start: the
    // first Enter plays it, the first arrow moves from it.
    QPoint bunka(4, 3);
    bool nalezeno = false;
    for (int y = 1; y <= 8 && !nalezeno; ++y)
        for (int x = 1; x <= 8 && !nalezeno; ++x)
            if (spravny_tah(x, y, hrac)) {
                bunka = {x, y};
                nalezeno = true;
            }
    Image1->nastav_kurzor(bunka, true);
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
