// Reviewing the game: a line of the move list chosen before its live end shows the board as
// it stood after that line, with that move's mark and the stone counts of that moment. The
// position is played again from the record by the rules and drawn over the live picture, so
// the board `pole`, the clocks, the computer's thinking and the peer's messages go on as if
// nothing were shown. Every new line of the list, a take-back and a new game end the review.

#include "flow/stav.h"
#include "flow/vraceni.h"
#include "platform/platforma.h"
#include "ui/u_tavrela_main.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <functional>

namespace {
constexpr int vyska_radku = 20;

QString text_radku(int tah)
{
    return QStringLiteral("Prohlížíte %1. tah. Zpět ke hře: Esc, End nebo klepnutí na desku.").arg(tah);
}

QString veta_prohlizeni(int tah, const QString& radek, int cernych, int bilych)
{
    return QStringLiteral("Prohlížíte %1. tah: %2. Černý %3, bílý %4.").arg(tah).arg(radek).arg(cernych).arg(bilych);
}

int pocet(const Pozice& pozice, Bunka barva) { return int(std::count(pozice.begin(), pozice.end(), barva)); }

// The keys of the move list that step through the game: Left and Right as Up and Down, and
// Escape back to its live end. Up, Down, Home and End are the list's own.
class KlavesySeznamu : public QObject {
public:
    KlavesySeznamu(QObject* rodic, std::function<bool(int)> klavesa) : QObject(rodic), klavesa_(std::move(klavesa)) {}
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        const auto* k = static_cast<QKeyEvent*>(e);
        if (k->modifiers() & ~Qt::KeypadModifier)
            return false;
        const int klavesa = k->key();
        if (klavesa != Qt::Key_Left && klavesa != Qt::Key_Right && klavesa != Qt::Key_Escape)
            return false;
        return klavesa_(klavesa);
    }

private:
    std::function<bool(int)> klavesa_;
};
} // namespace

void TMain::nastav_prohlizeni()
{
    prohlizeni_radek = popisek(deska, {}, {}, tahoma(13, true), barvy::zluta, Qt::AlignCenter);
    prohlizeni_radek->setAutoFillBackground(true);
    nastav_pozadi(prohlizeni_radek, barvy::namornicka);
    prohlizeni_radek->hide();
    // The list empties as the window goes, when the board is gone already.
    const QPointer<Plocha> deska_zije = Image1;
    connect(ListBox1, &QListWidget::currentRowChanged, this, obsluha([this, deska_zije] {
                if (deska_zije)
                    ukaz_radek(ListBox1->currentRow());
            }));
    // A move, a pass, a take-back or a new game: the live board is what counts again, at once
    // and without a word of its own (the move or the take-back is told).
    const auto zive = [this, deska_zije] {
        if (deska_zije && prohlizi())
            konec_prohlizeni(false);
    };
    connect(ListBox1->model(), &QAbstractItemModel::rowsInserted, this, zive);
    connect(ListBox1->model(), &QAbstractItemModel::rowsRemoved, this, zive);
    connect(ListBox1->model(), &QAbstractItemModel::modelReset, this, zive);
    ListBox1->installEventFilter(new KlavesySeznamu(this, [this](int klavesa) {
        bool prevzato = false;
        platforma::osetri([&] {
            const int radek = ListBox1->currentRow(), posledni = ListBox1->count() - 1;
            if (klavesa == Qt::Key_Escape)
                prevzato = prohlizi() && klavesa_prohlizeni(klavesa);
            else if (posledni >= 0) {
                prejdi_na_radek(std::clamp(radek < 0 ? posledni : radek + (klavesa == Qt::Key_Left ? -1 : 1), 0, posledni));
                prevzato = true;
            }
        });
        return prevzato;
    }));
}

void TMain::ukaz_radek(int radek)
{
    const int posledni = ListBox1->count() - 1;
    if (radek < 0 || radek >= posledni) {
        if (prohlizi())
            konec_prohlizeni();
        return;
    }
    const int tahu = radek + 1;
    // The record keeps 64 entries, the list every line; and a resumed game's record may not
    // play to its board. Only a position the record truly reaches is shown.
    const qsizetype zapsano = historie.size() / 2;
    const std::optional<QList<Krok>> kroky = prehraj(historie);
    const bool shoduje = kroky && (ListBox1->count() != zapsano || kroky->last().pozice == aktualni_pozice());
    if (tahu > zapsano || !shoduje) {
        ohlas(QStringLiteral("Pozici po %1. tahu nelze ukázat, záznam hry ji neobsahuje.").arg(tahu));
        // Back to the live end once this change of the list is over.
        QTimer::singleShot(0, ListBox1, [this] { prejdi_na_radek(ListBox1->count() - 1); });
        return;
    }
    if (!prohlizi())
        posledni_zive_ = Image1->posledni_tah();
    prohlizeny_ = tahu;
    prohlizena_ = (*kroky)[tahu].pozice;
    const Pozice& pozice = *prohlizena_;

    // The empty board and the stones as the live picture draws them.
    obraz_prohlizeni_ = Image1->platno;
    QPainter p(&obraz_prohlizeni_);
    p.fillRect(QRect(0, 0, strana_desky, strana_desky), barvy::nebeska);
    p.setPen(barvy::namornicka);
    for (int i = 0; i <= 8; ++i) {
        p.drawLine(strana_bunky * i, 0, strana_bunky * i, strana_desky - 1);
        p.drawLine(0, strana_bunky * i, strana_desky - 1, strana_bunky * i);
    }
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y) {
            const Bunka b = pozice[misto_v_pozici(x, y)];
            if (b != PRAZDNO)
                p.drawPixmap(misto_bunky({x, y}).topLeft(), ImageList1[b]);
        }
    p.end();
    Image1->nastav_posledni_tah(posledni_tah_zaznamu(historie, tahu));
    Image1->update();

    const int cernych = pocet(pozice, CERNY), bilych = pocet(pozice, BILY);
    Label15->setText(QString::number(cernych));
    Label13->setText(QString::number(bilych));
    prohlizeni_radek->setText(text_radku(tahu));
    // Under the board, in its margin as high as the letters' above it, where it covers nothing.
    prohlizeni_radek->setGeometry(Image1->x(), Image1->y() + strana_desky, strana_desky,
                                  std::min(vyska_radku, Image1->y()));
    prohlizeni_radek->show();
    prohlizeni_radek->raise();
    ohlas(veta_prohlizeni(tahu, ListBox1->item(radek)->text(), cernych, bilych));
}

void TMain::konec_prohlizeni(bool ohlasit)
{
    if (!prohlizi())
        return;
    prohlizeny_ = -1;
    prohlizena_.reset();
    obraz_prohlizeni_ = {};
    prohlizeni_radek->hide();
    Image1->nastav_posledni_tah(posledni_zive_);
    Image1->update();
    zobraz_pocty();
    // The list's choice goes back to its live end with it; that change finds no review.
    if (ListBox1->count() > 0 && ListBox1->currentRow() != ListBox1->count() - 1)
        ListBox1->setCurrentRow(ListBox1->count() - 1);
    if (ohlasit)
        ohlas(QStringLiteral("Zpět ke hře. Černý %1, bílý %2. %3.")
                  .arg(pocet_kamenu(CERNY))
                  .arg(pocet_kamenu(BILY))
                  .arg(Label23->text()));
}

std::optional<Pozice> TMain::prohlizena_pozice() const { return prohlizena_; }

bool TMain::nakresli_prohlizeni(QPainter& p) const
{
    if (!prohlizi())
        return false;
    p.drawImage(0, 0, obraz_prohlizeni_);
    return true;
}

void TMain::prejdi_na_radek(int radek)
{
    if (radek < 0 || radek >= ListBox1->count())
        return;
    ListBox1->setCurrentRow(radek);
    ListBox1->scrollToItem(ListBox1->item(radek));
}

bool TMain::klavesa_prohlizeni(int klavesa)
{
    if (!prohlizi())
        return false;
    switch (klavesa) {
    case Qt::Key_Home:
        prejdi_na_radek(0);
        return true;
    case Qt::Key_End:
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        konec_prohlizeni();
        return true;
    case Qt::Key_Left:
        prejdi_na_radek(std::max(0, prohlizeny_ - 2));
        return true;
    case Qt::Key_Right:
        prejdi_na_radek(prohlizeny_);
        return true;
    default:
        return false;
    }
}
