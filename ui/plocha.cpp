#include "ui/plocha.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

QRect misto_bunky(QPoint b)
{
    return {(b.x() - 1) * strana_bunky, (b.y() - 1) * strana_bunky, strana_bunky, strana_bunky};
}

QPoint bunka_na(QPoint bod)
{
    return {std::min(bod.x() / strana_bunky + 1, 8), std::min(bod.y() / strana_bunky + 1, 8)};
}

Plocha::Plocha(QWidget* rodic) : Obrazek(rodic, {strana_desky, strana_desky})
{
    setFocusPolicy(Qt::TabFocus);
}

void Plocha::nastav_kurzor(QPoint b, bool videt)
{
    if (b == kurzor_ && videt == videt_)
        return;
    if (videt_)
        update(misto_bunky(kurzor_));
    kurzor_ = b;
    videt_ = videt;
    if (videt_)
        update(misto_bunky(kurzor_));
}

void Plocha::nastav_posledni_tah(QPoint b)
{
    if (b == posledni_)
        return;
    if (!posledni_.isNull())
        update(misto_bunky(posledni_));
    posledni_ = b;
    if (!posledni_.isNull())
        update(misto_bunky(posledni_));
}

QRect tecka_posledniho_tahu(QPoint b)
{
    // Six pixels across, centred in the cell: pixels 32..37 of its 70.
    const QRect bunka = misto_bunky(b);
    return {bunka.left() + (strana_bunky - 6) / 2, bunka.top() + (strana_bunky - 6) / 2, 6, 6};
}

void Plocha::paintEvent(QPaintEvent* e)
{
    Obrazek::paintEvent(e);
    QPainter p(this);
    if (prekryv)
        prekryv(p);
    if (!posledni_.isNull()) {
        // A red dot in a navy ring, so that it shows on the sky blue and on both stones; laid
        // out of rectangles, so that its pixels are the same on every screen.
        const QRect t = tecka_posledniho_tahu(posledni_);
        const auto kruh = [&](QRect r, const QColor& barva) {
            p.fillRect(r.adjusted(2, 0, -2, 0), barva);
            p.fillRect(r.adjusted(1, 1, -1, -1), barva);
            p.fillRect(r.adjusted(0, 2, 0, -2), barva);
        };
        kruh(t.adjusted(-1, -1, 1, 1), barvy::namornicka);
        kruh(t, QColor(255, 0, 0));
    }
    if (!videt_ || !hasFocus())
        return;
    // A yellow frame two pixels wide between navy edges, inside the cell's lines and round
    // the stone, so that it shows on the sky blue and on both stones.
    QRect r = misto_bunky(kurzor_).adjusted(3, 3, -2, -2);
    const QBrush namornicka(barvy::namornicka), zluta(barvy::zluta);
    kresli_hranu(p, r, namornicka, namornicka);
    kresli_hranu(p, r, zluta, zluta);
    kresli_hranu(p, r, zluta, zluta);
    kresli_hranu(p, r, namornicka, namornicka);
}

void Plocha::keyPressEvent(QKeyEvent* e)
{
    if (!klavesa || !klavesa(e))
        e->ignore();
}

// The focus shows only in the cursor's frame: Qt's own repaint of the whole picture is not
// needed.
void Plocha::focusInEvent(QFocusEvent*)
{
    if (videt_)
        update(misto_bunky(kurzor_));
}

void Plocha::focusOutEvent(QFocusEvent*)
{
    if (videt_)
        update(misto_bunky(kurzor_));
}

void Plocha::mousePressEvent(QMouseEvent* e)
{
    // The mouse takes over: the board looks again as the mouse user knows it.
    nastav_kurzor(kurzor_, false);
    Obrazek::mousePressEvent(e);
}
