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

void Plocha::paintEvent(QPaintEvent* e)
{
    Obrazek::paintEvent(e);
    if (!videt_ || !hasFocus())
        return;
    // A yellow frame two pixels wide between navy edges, inside the cell's lines and round
    // the stone, so that it shows on the sky blue and on both stones.
    QPainter p(this);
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
