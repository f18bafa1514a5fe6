/*
 * Draws a list of integers as a line chart and turns left clicks into entry indexes. Painting and
 * click handling both take their geometry from plocha, so a click maps to the entry drawn there. A
 * click only calls vybrano; the mark moves when oznac is called, which has to follow nastav
 * because new values clear it.
 */
#include "ui/rozbor_graf.h"

#include "ui/ovladace.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <cstdlib>

GrafRozboru::GrafRozboru(QWidget* rodic) : QWidget(rodic) {}

void GrafRozboru::nastav(std::vector<int> hodnoty)
{
    hodnoty_ = std::move(hodnoty);
    oznaceny_ = -1;
    update();
}

void GrafRozboru::oznac(int index)
{
    // An index outside the list clears the mark, so paintEvent can use oznaceny_ unchecked.
    oznaceny_ = index >= 0 && index < int(hodnoty_.size()) ? index : -1;
    update();
}

int GrafRozboru::rozsah() const
{
    int nejvic = 0;
    for (const int h : hodnoty_)
        nejvic = std::max(nejvic, std::abs(h));
    // A peak of 13 gives 20 / 8 * 8 = 16; an empty or all-zero list gives 0, raised to 8 so that
    // bod never divides by zero.
    return std::clamp((nejvic + 7) / 8 * 8, 8, 64);
}

QRectF GrafRozboru::plocha() const
{
    // Room for the range's numbers on the left.
    return QRectF(22, 4, std::max(1, width() - 26), std::max(1, height() - 8));
}

QPointF GrafRozboru::bod(int index) const
{
    const QRectF r = plocha();
    const int n = int(hodnoty_.size());
    // A lone entry sits in the middle, which also avoids dividing by n - 1 = 0.
    const double x = n <= 1 ? r.center().x() : r.left() + r.width() * index / (n - 1);
    const double h = index >= 0 && index < n ? hodnoty_[std::size_t(index)] : 0;
    return {x, r.center().y() - r.height() / 2 * h / rozsah()};
}

void GrafRozboru::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), barvy::nebeska);
    const QRectF r = plocha();
    p.setFont(tahoma(9));
    p.setPen(Qt::black);
    const QString nahore = QStringLiteral("+%1").arg(rozsah());
    const QString dole = QStringLiteral("\u2212%1").arg(rozsah());
    p.drawText(QRectF(0, r.top() - 2, r.left() - 2, 12), Qt::AlignRight | Qt::AlignTop, nahore);
    p.drawText(QRectF(0, r.center().y() - 6, r.left() - 2, 12), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("0"));
    p.drawText(QRectF(0, r.bottom() - 10, r.left() - 2, 12), Qt::AlignRight | Qt::AlignBottom, dole);
    p.setPen(QPen(barvy::seda, 1, Qt::DashLine));
    p.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(r);
    if (hodnoty_.empty())
        return;
    if (oznaceny_ >= 0) {
        p.setPen(QPen(barvy::namornicka, 1));
        const double x = bod(oznaceny_).x();
        p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
    }
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath cara(bod(0));
    for (int i = 1; i < int(hodnoty_.size()); ++i)
        cara.lineTo(bod(i));
    p.setPen(QPen(Qt::black, 1.5));
    p.drawPath(cara);
    // Drawn after the line so that the dot lies on top of it.
    if (oznaceny_ >= 0) {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(barvy::zluta);
        p.drawEllipse(bod(oznaceny_), 3.5, 3.5);
    }
}

void GrafRozboru::mousePressEvent(QMouseEvent* e)
{
    const int n = int(hodnoty_.size());
    if (n == 0 || e->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(e);
    const QRectF r = plocha();
    const double podil = n <= 1 ? 0 : (e->position().x() - r.left()) / r.width() * (n - 1);
    // With 5 entries, a click at 0.6 of the width gives 2.4, so entry 2; clicks in the margins go
    // to the first or last entry.
    const int index = std::clamp(int(std::lround(podil)), 0, n - 1);
    if (vybrano)
        vybrano(index);
}
