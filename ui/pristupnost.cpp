// The board for a screen reader: a table of 8 × 8 cells, each named by its square and
// valued by what lies on it; the keyboard's cursor is the focused cell. Also the names of
// the player boxes and what is announced as the game goes on.

#include "flow/stav.h"
#include "ui/texty_desky.h"
#include "ui/u_tavrela_main.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWindow>
#include <array>

namespace {

class PristupnaDeska;

// A cell's place among the board's children: row by row from the top.
int index_bunky(QPoint b) { return (b.y() - 1) * 8 + b.x() - 1; }

// One cell of the board; it lives as long as the board's own interface.
class PristupnePole : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    PristupnePole(PristupnaDeska* deska, int x, int y) : deska_(deska), x_(x), y_(y) {}

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType typ) override
    {
        return typ == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return x_ - 1; }
    int rowIndex() const override { return y_ - 1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override;

private:
    PristupnaDeska* deska_;
    int x_, y_;
};

// The board picture as a table, row by row from the top, columns A to H.
class PristupnaDeska : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit PristupnaDeska(Plocha* plocha) : QAccessibleWidget(plocha, QAccessible::Table) {}
    ~PristupnaDeska() override
    {
        for (QAccessible::Id id : ids_)
            if (id)
                QAccessible::deleteAccessibleInterface(id);
    }
    Plocha* plocha() const { return static_cast<Plocha*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType typ) override
    {
        if (typ == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(typ);
    }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? texty_desky::deska : QAccessibleWidget::text(t);
    }
    int childCount() const override { return 64; }
    QAccessibleInterface* child(int i) const override
    {
        if (i < 0 || i >= 64)
            return nullptr;
        if (!ids_[i]) {
            auto* pole_desky = new PristupnePole(const_cast<PristupnaDeska*>(this), i % 8 + 1, i / 8 + 1);
            ids_[i] = QAccessible::registerAccessibleInterface(pole_desky);
        }
        return QAccessible::accessibleInterface(ids_[i]);
    }
    int indexOfChild(const QAccessibleInterface* dite) const override
    {
        if (!dite || dite->role() != QAccessible::Cell || dite->parent() != this)
            return -1;
        const auto* bunka = static_cast<const PristupnePole*>(dite);
        return bunka->rowIndex() * 8 + bunka->columnIndex();
    }
    QAccessibleInterface* focusChild() const override
    {
        return child(index_bunky(plocha()->kurzor()));
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        const QPoint bod = plocha()->mapFromGlobal(QPoint(x, y));
        if (!plocha()->rect().contains(bod))
            return nullptr;
        return child(index_bunky(bunka_na(bod)));
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int radek, int sloupec) const override
    {
        return radek < 0 || radek > 7 || sloupec < 0 || sloupec > 7 ? nullptr : child(radek * 8 + sloupec);
    }
    int columnCount() const override { return 8; }
    int rowCount() const override { return 8; }
    QString columnDescription(int sloupec) const override { return QString(QChar(u'A' + sloupec)); }
    QString rowDescription(int radek) const override { return QString::number(radek + 1); }
    int selectedCellCount() const override { return 0; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    mutable std::array<QAccessible::Id, 64> ids_{};
};

bool PristupnePole::isValid() const { return deska_->isValid(); }
QWindow* PristupnePole::window() const { return deska_->window(); }
QAccessibleInterface* PristupnePole::parent() const { return deska_; }
QAccessibleInterface* PristupnePole::table() const { return deska_; }

QString PristupnePole::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name)
        return nazev_pole(x_, y_);
    // The value is also the description: a cell has no other text that AT-SPI passes on.
    if (t != QAccessible::Value && t != QAccessible::Description)
        return {};
    const QString posledni = deska_->plocha()->posledni_tah() == QPoint(x_, y_) ? QStringLiteral(", poslední tah") : QString();
    switch (pole[x_][y_]) {
    case CERNY:
        return texty_desky::cerny_kamen + posledni;
    case BILY:
        return texty_desky::bily_kamen + posledni;
    default:
        return !konec && spravny_tah(x_, y_, hrac) ? texty_desky::prazdne_pole + texty_desky::mozny_tah
                                                    : texty_desky::prazdne_pole;
    }
}

QRect PristupnePole::rect() const
{
    const QRect bunka = misto_bunky({x_, y_});
    return {deska_->plocha()->mapToGlobal(bunka.topLeft()), bunka.size()};
}

QAccessible::State PristupnePole::state() const
{
    QAccessible::State stav;
    stav.focusable = true;
    stav.readOnly = true;
    const QPoint k = deska_->plocha()->kurzor();
    stav.focused = k == QPoint(x_, y_) && deska_->plocha()->hasFocus();
    return stav;
}

QAccessibleInterface* tovarna(const QString& trida, QObject* objekt)
{
    if (trida == QLatin1String("Plocha"))
        return new PristupnaDeska(static_cast<Plocha*>(objekt));
    return nullptr;
}

QAccessibleInterface* bunka_desky(Plocha* plocha, int x, int y)
{
    QAccessibleInterface* deska = QAccessible::queryAccessibleInterface(plocha);
    return deska ? deska->child(index_bunky({x, y})) : nullptr;
}

} // namespace

void TMain::nastav_pristupnost()
{
    QAccessible::installFactory(tovarna);
    vysledky->setAccessibleName(texty_desky::vysledek);
    // The clocks tick in the boxes' names too.
    connect(Timer1, &QTimer::timeout, this, [this] { popis_hrace(); });
    // The last line of the move list is announced as the list's description.
    connect(ListBox1->model(), &QAbstractItemModel::rowsInserted, this, [this] {
        if (ListBox1->count() > 0)
            ListBox1->setAccessibleDescription(ListBox1->item(ListBox1->count() - 1)->text());
    });
}

void TMain::ohlas_pole(int x, int y)
{
    if (!QAccessible::isActive())
        return;
    // Told as a change of the cell's description, which carries its value: AT-SPI passes on
    // value changes only of controls with a numeric value.
    if (QAccessibleInterface* bunka = bunka_desky(Image1, x, y)) {
        QAccessibleEvent udalost(bunka, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&udalost);
    }
}

void TMain::ohlas_kurzor()
{
    if (!QAccessible::isActive() || !Image1->hasFocus())
        return;
    const QPoint k = Image1->kurzor();
    if (QAccessibleInterface* bunka = bunka_desky(Image1, k.x(), k.y())) {
        QAccessibleEvent udalost(bunka, QAccessible::Focus);
        QAccessible::updateAccessibility(&udalost);
    }
}

void TMain::popis_hrace()
{
    Panel1->setAccessibleName(texty_desky::box_hrace(0, Label18->text(), pocet_kamenu(CERNY), Label20->text()));
    Panel2->setAccessibleName(texty_desky::box_hrace(1, Label19->text(), pocet_kamenu(BILY), Label21->text()));
}
