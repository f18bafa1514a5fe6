#include "ui/animace.h"

#include "ui/plocha.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

Animace::Animace(Plocha* plocha, const QPixmap* kameny) : QObject(plocha), plocha_(plocha), obrazky_(kameny)
{
    hodiny = [this] { return od_zacatku_.elapsed(); };
    snimky_.setInterval(15);
    connect(&snimky_, &QTimer::timeout, this, [this] { krok(); });
    bliknuti_.setSingleShot(true);
    bliknuti_.setInterval(delka_bliknuti);
    connect(&bliknuti_, &QTimer::timeout, this, [this] {
        const QPoint b = blikajici_;
        blikajici_ = {};
        plocha_->update(misto_bunky(b));
    });
}

void Animace::zacni_tah()
{
    dokonci();
    sbira_ = delka_ > 0;
}

void Animace::otoceny(QPoint bunka, Bunka z, Bunka na)
{
    if (sbira_)
        kameny_.append({bunka, z, na, 0, 0});
}

void Animace::spust()
{
    sbira_ = false;
    if (kameny_.isEmpty())
        return;
    // Each stone turns in half the move's time, the next one starting a little later, so
    // that the last one ends when the move's time is up.
    const int n = int(kameny_.size());
    const int trvani = n == 1 ? delka_ : delka_ / 2;
    for (int i = 0; i < n; ++i) {
        kameny_[i].od = n == 1 ? 0 : i * (delka_ - trvani) / (n - 1);
        kameny_[i].trvani = trvani;
    }
    od_zacatku_.start();
    snimky_.start();
    prekresli_bunky();
}

void Animace::dokonci()
{
    sbira_ = false;
    if (kameny_.isEmpty())
        return;
    snimky_.stop();
    prekresli_bunky();
    kameny_.clear();
}

void Animace::krok()
{
    if (hodiny() >= delka_)
        return dokonci();
    prekresli_bunky();
}

void Animace::prekresli_bunky() const
{
    for (const Kamen& k : kameny_)
        plocha_->update(misto_bunky(k.bunka));
}

void Animace::blikni(QPoint bunka)
{
    if (!blikajici_.isNull())
        plocha_->update(misto_bunky(blikajici_));
    blikajici_ = bunka;
    plocha_->update(misto_bunky(bunka));
    bliknuti_.start();
}

void Animace::nakresli(QPainter& p) const
{
    if (!kameny_.isEmpty()) {
        const qint64 t = hodiny();
        for (const Kamen& k : kameny_) {
            const double u = std::clamp(double(t - k.od) / k.trvani, 0.0, 1.0);
            if (u >= 1)
                continue;   // the picture shows it turned
            // The stone narrows to its edge in the old colour and widens again in the new.
            const QRect r = misto_bunky(k.bunka);
            const double s = std::abs(1 - 2 * u);
            const QPixmap& obraz = obrazky_[u < 0.5 ? k.z : k.na];
            p.fillRect(r, barvy::nebeska);
            const double sirka = r.width() * s;
            p.drawPixmap(QRectF(r.left() + (r.width() - sirka) / 2, r.top(), sirka, r.height()), obraz,
                         QRectF(obraz.rect()));
            p.setPen(barvy::namornicka);
            p.drawLine(r.topLeft(), r.topRight());
            p.drawLine(r.topLeft(), r.bottomLeft());
        }
    }
    if (!blikajici_.isNull()) {
        // A red frame inside the cell's lines: no move there.
        QRect r = misto_bunky(blikajici_).adjusted(1, 1, 0, 0);
        const QBrush cervena(QColor(255, 0, 0));
        kresli_hranu(p, r, cervena, cervena);
        kresli_hranu(p, r, cervena, cervena);
        kresli_hranu(p, r, cervena, cervena);
    }
}
