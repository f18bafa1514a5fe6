// The board view: the retained board picture, its coordinate labels and the mouse input.

#include "flow/stav.h"
#include "platform/platforma.h"
#include "ui/animace.h"
#include "ui/u_tavrela_main.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
// The board's left and top margin: it sits at the left, centred vertically.
int okraj() { return (platforma::velikost_obrazovky().height() - strana_desky) / 2; }

// A lighter sky blue: the legal square under the mouse.
const QColor svetle_nebeska(211, 228, 248);
} // namespace

// The mouse over the board with no button pressed: the cell under it, a null point once it
// leaves. Kept here, not in the window: the board still hears the mouse leave while the
// window is being destroyed.
class TMain::Najeti : public QObject {
public:
    explicit Najeti(Plocha* deska) : QObject(deska), deska_(deska)
    {
        deska->setMouseTracking(true);
        deska->installEventFilter(this);
    }
    QPoint bunka() const { return bunka_; }
    bool eventFilter(QObject*, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::MouseMove:
            nastav(bunka_na(static_cast<QMouseEvent*>(e)->position().toPoint()));
            break;
        case QEvent::Leave:   // also when the board hides under the mouse
            nastav({});
            break;
        default:
            break;
        }
        return false;
    }

private:
    void nastav(QPoint bunka)
    {
        if (bunka == bunka_)
            return;
        for (QPoint b : {bunka_, bunka})
            if (!b.isNull())
                deska_->update(misto_bunky(b));
        bunka_ = bunka;
    }
    Plocha* deska_;
    QPoint bunka_;
};

void TMain::vytvor_desku()
{
    Image1 = new Plocha(deska);
    animace = new Animace(Image1, ImageList1);
    animace->nastav_delku(volby::delka_animace(volby_.animace));
    najeti_ = new Najeti(Image1);
    Image1->prekryv = [this](QPainter& p) {
        if (nakresli_prohlizeni(p))
            return;
        nakresli_najeti(p);
        nakresli_znacky(p);
        nakresli_hodnoty(p);
        animace->nakresli(p);
    };
    Image1->stisk = [this](Qt::MouseButton tlacitko, QPoint bod) {
        platforma::osetri([&] { Image1MouseDown(tlacitko, bod.x(), bod.y()); });
    };
}

void TMain::popisky()
{
    const int m = okraj();
    for (int n = 1; n <= 8; ++n) {
        const int od = m + (n - 1) * strana_bunky;
        souradnice[2 * (n - 1)] = popisek(deska, QString(QChar(64 + n)), {od, m - 17, strana_bunky, 17},
                                          tahoma(13, true), Qt::white, Qt::AlignHCenter | Qt::AlignTop);
        souradnice[2 * (n - 1) + 1] = popisek(deska, QString::number(n), {m - 15, od, 10, strana_bunky},
                                              tahoma(13, true), Qt::white, Qt::AlignCenter);
    }
}

QRect znacka_tahu(QPoint b)
{
    // A navy ring 14 pixels across, centred in the cell: pixels 28..41 of its 70.
    const QRect bunka = misto_bunky(b);
    return {bunka.left() + (strana_bunky - 14) / 2, bunka.top() + (strana_bunky - 14) / 2, 14, 14};
}

QList<QPoint> TMain::znacene_tahy() const
{
    QList<QPoint> tahy;
    if (!volby_.znacky || konec || !hraje_se_odsud())
        return tahy;
    for (int y = 1; y <= 8; ++y)
        for (int x = 1; x <= 8; ++x)
            if (spravny_tah(x, y, hrac))
                tahy.append({x, y});
    return tahy;
}

void TMain::nakresli_znacky(QPainter& p) const
{
    const QList<QPoint> tahy = znacene_tahy();
    if (tahy.isEmpty())
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(barvy::namornicka, 2));
    p.setBrush(Qt::NoBrush);
    for (const QPoint& b : tahy)
        p.drawEllipse(QRectF(znacka_tahu(b)).adjusted(1, 1, -1, -1));
    p.restore();
}

QPoint TMain::bunka_pod_mysi() const { return najeti_->bunka(); }

void TMain::nakresli_najeti(QPainter& p) const
{
    // Only where a click would play: what the marks show, under the mouse. The board switched
    // off under the help or the settings takes no click.
    const QPoint bunka = bunka_pod_mysi();
    if (bunka.isNull() || !Image1->isEnabled() || !znacene_tahy().contains(bunka))
        return;
    // Inside the cell's top and left lines; its right and bottom ones are the neighbours'.
    p.fillRect(misto_bunky(bunka).adjusted(1, 1, 0, 0), svetle_nebeska);
}

void TMain::obnov_znacky()
{
    if (volby_.znacky)
        Image1->update();
    obnov_hodnoty();
}

QRect TMain::misto_hodnoty(QPoint b)
{
    // Below the legal move's ring and within the keyboard's frame: pixels 9..60 across and
    // 45..62 down of the cell's 70.
    const QRect bunka = misto_bunky(b);
    return {bunka.left() + 9, bunka.top() + 45, 52, 18};
}

void TMain::nakresli_hodnoty(QPainter& p) const
{
    const QList<HodnotaPole> hodnoty = hodnoty_na_desce();
    if (hodnoty.isEmpty())
        return;
    p.save();
    p.setFont(tahoma(11, true));
    p.setPen(barvy::namornicka);
    for (const HodnotaPole& h : hodnoty)
        p.drawText(misto_hodnoty(h.bunka), Qt::AlignCenter, text_hodnoty(h.skore, h.presne));
    p.restore();
}

void TMain::zobraz_pole()
{
    animace->dokonci();
    const int m = okraj();
    Image1->zmen_velikost({strana_desky, strana_desky});
    Image1->move(m, m);
    // A new game: the keyboard's cursor is hidden until the keys ask for it, and is placed
    // once the players are set.
    Image1->nastav_kurzor(Image1->kurzor(), false);
    kurzor_od_startu_ = true;
    Image1->nastav_posledni_tah({});   // no move made yet
    QPainter p(&Image1->platno);
    p.fillRect(Image1->platno.rect(), barvy::nebeska);
    p.setPen(barvy::namornicka);
    for (int i = 0; i <= 8; ++i)
        p.drawLine(strana_bunky * i, 0, strana_bunky * i, strana_desky - 1);
    for (int i = 0; i <= 8; ++i)
        p.drawLine(0, strana_bunky * i, strana_desky - 1, strana_bunky * i);
    p.end();
    vykresli_ramecek();
}

void TMain::vykresli_ramecek()
{
    QPainter p(&Image1->platno);
    p.setPen(barvy::namornicka);
    p.setBrush(Qt::NoBrush);
    // With a 1-pixel pen the outline covers 0..560 inclusive, the closing line included.
    p.drawRect(0, 0, strana_desky - 1, strana_desky - 1);
    p.end();
    Image1->update();
}

void TMain::vykresli_kamen(int x, int y, Bunka kamen)
{
    const QRect r = misto_bunky({x, y});
    QPainter p(&Image1->platno);
    p.setPen(barvy::namornicka);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.drawPixmap(r.topLeft(), ImageList1[kamen]);
    p.end();
    if (kamen != PRAZDNO)
        animace->otoceny({x, y}, souper(kamen), kamen);
    Image1->update(r);
    ohlas_pole(x, y);
}

void TMain::vymaz_bunku(int x, int y)
{
    // Back to the board's sky blue with the cell's top and left lines; the right and bottom
    // lines are the neighbours'.
    QPainter p(&Image1->platno);
    p.fillRect(misto_bunky({x, y}), barvy::nebeska);
    p.end();
    vykresli_kamen(x, y, PRAZDNO);
}

void TMain::Image1MouseDown(Qt::MouseButton tlacitko, int x, int y)
{
    if (tlacitko != Qt::LeftButton)
        return;
    // No move is made on a board that shows an earlier position: the click brings the game back.
    if (prohlizi())
        return konec_prohlizeni();
    const QPoint b = bunka_na({x, y});
    if (!hraje_se_odsud())
        return;
    if (spravny_tah(b.x(), b.y(), hrac))
        hraj(b.x(), b.y(), hrac);
    else
        animace->blikni(b);
}
