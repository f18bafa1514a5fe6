// The board for a screen reader: 8 × 8 cells, each named by its square and
// valued by what lies on it; the keyboard's cursor is the focused cell. Also the names of
// the player boxes and what is announced as the game goes on.

#include "flow/stav.h"
#include "ui/help_texty.h"
#include "ui/pristupnost.h"
#include "ui/texty_desky.h"
#include "ui/u_tavrela_main.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWindow>
#include <algorithm>
#include <array>
#include <functional>
#include <utility>

namespace {

class PristupnaDeska;

// Calls `co` when the watched object receives an event of type `typ`.
class Pozorovatel : public QObject {
public:
    Pozorovatel(QObject* rodic, QEvent::Type typ, std::function<void()> co)
        : QObject(rodic), typ_(typ), co_(std::move(co))
    {
    }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == typ_)
            co_();
        return false;
    }

private:
    QEvent::Type typ_;
    std::function<void()> co_;
};

// A cell's place among the board's children: row by row from the top.
int index_bunky(QPoint b) { return misto_v_pozici(b.x(), b.y()); }

// One cell of the board; it lives as long as the board's own interface.
class PristupnePole : public pristupnost::Koncovy,
                      public QAccessibleTableCellInterface,
                      public pristupnost::CelyText {
public:
    using pristupnost::CelyText::text;
    PristupnePole(PristupnaDeska* deska, int x, int y) : deska_(deska), x_(x), y_(y) {}

    bool isValid() const override;
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType typ) override
    {
        if (typ == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return typ == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
    }

    // The cell's text, as a screen reader's flat review reads a row: the square and its
    // stone ("C4 černý"), where the name alone would give the squares without their stones.
    QString cely_text() const override;
    QRect misto_textu() const override { return rect(); }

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

// The board picture: a grouping of 64 cells, row by row from the top, columns A to H, that
// answers as a table of 8 × 8 to whoever asks. Not in the role of a table: Orca reads a
// table's whole row when the focus moves up or down, where the player wants the one cell.
class PristupnaDeska : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit PristupnaDeska(Plocha* plocha) : QAccessibleWidget(plocha, QAccessible::Grouping) {}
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
    // The cursor's cell, while the board has the keys.
    QAccessibleInterface* focusChild() const override
    {
        return plocha()->hasFocus() ? child(index_bunky(plocha()->kurzor())) : nullptr;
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

// The earlier position the board shows while the game is reviewed, if any.
std::optional<Pozice> prohlizena(const Plocha* plocha)
{
    const auto* okno = dynamic_cast<const TMain*>(plocha->window());
    return okno ? okno->prohlizena_pozice() : std::nullopt;
}

// The stone a cell shows: the reviewed position's while the board shows an earlier move.
Bunka kamen_v_poli(const Plocha* plocha, int x, int y)
{
    if (const std::optional<Pozice> pozice = prohlizena(plocha))
        return (*pozice)[misto_v_pozici(x, y)];
    return pole[x][y];
}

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
    const Plocha* plocha = deska_->plocha();
    switch (kamen_v_poli(plocha, x_, y_)) {
    case CERNY:
        return texty_desky::cerny_kamen + posledni;
    case BILY:
        return texty_desky::bily_kamen + posledni;
    default:
        // A reviewed board has no moves to make.
        if (prohlizena(plocha) || !hraje_se_odsud() || !spravny_tah(x_, y_, hrac))
            return texty_desky::prazdne_pole;
        // With its value when the values are shown and this one has been found.
        const auto* okno = dynamic_cast<const TMain*>(deska_->plocha()->window());
        return texty_desky::prazdne_pole + texty_desky::mozny_tah + (okno ? okno->hodnota_nahlas({x_, y_}) : QString());
    }
}

QString PristupnePole::cely_text() const
{
    // Short: a screen reader reads this before the cell's description on focus as well.
    const Bunka b = kamen_v_poli(deska_->plocha(), x_, y_);
    const char* kamen = b == CERNY ? "černý" : b == BILY ? "bílý" : "prázdné";
    return nazev_pole(x_, y_) + u' ' + QString::fromUtf8(kamen);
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
    const Plocha* plocha = deska_->plocha();
    stav.focused = plocha->kurzor() == QPoint(x_, y_) && plocha->hasFocus();
    // A hidden board's cells do not show.
    stav.invisible = stav.offscreen = !plocha->isVisible();
    return stav;
}

// Where the notification lies: a status bar of the window. Orca speaks a notification in a
// status bar without the word "oznámení" before it.
class StavovyRadek : public pristupnost::Koncovy {
public:
    explicit StavovyRadek(QWidget* okno) : okno_(okno) {}
    bool isValid() const override { return !okno_.isNull(); }
    QWindow* window() const override { return okno_ ? okno_->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(okno_); }
    QString text(QAccessible::Text) const override { return {}; }
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::StatusBar; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        return s;
    }
    int childCount() const override { return ohlaseni ? 1 : 0; }
    QAccessibleInterface* child(int i) const override { return i == 0 ? ohlaseni : nullptr; }
    int indexOfChild(const QAccessibleInterface* dite) const override { return dite && dite == ohlaseni ? 0 : -1; }
    QAccessibleInterface* ohlaseni = nullptr;

private:
    QPointer<QWidget> okno_;
};

// What happens in the game, as a notification of the window: Orca speaks a notification
// as it shows, wherever the focus is, and no control has to take the focus for it. Each
// telling is an object of its own with its text fixed: Orca reads the text of a shown
// notification some milliseconds later, when a following telling (the advice worked out
// just after a move) would already have replaced it on a shared one.
class Ohlaseni : public pristupnost::Koncovy {
public:
    Ohlaseni(QAccessibleInterface* radek, QString text) : radek_(radek), text_(std::move(text)) {}
    bool isValid() const override { return radek_->isValid(); }
    QWindow* window() const override { return radek_->window(); }
    QAccessibleInterface* parent() const override { return radek_; }
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? text_ : QString(); }
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        return s;
    }

private:
    QAccessibleInterface* radek_;   // the status bar, which outlives it
    QString text_;
};

QAccessibleInterface* tovarna(const QString& trida, QObject* objekt)
{
    if (trida == QLatin1String("Plocha"))
        return new PristupnaDeska(static_cast<Plocha*>(objekt));
    if (trida == QLatin1String("QWidget"))
        if (auto* okno = dynamic_cast<TMain*>(objekt))
            return pristupnost::okno(okno);
    return pristupnost::rozhrani(trida, objekt);
}

QAccessibleInterface* bunka_desky(Plocha* plocha, int x, int y)
{
    QAccessibleInterface* deska = QAccessible::queryAccessibleInterface(plocha);
    return deska ? deska->child(index_bunky({x, y})) : nullptr;
}

} // namespace

// What is still to be told and what was told last; it lives as a child of the window, so
// the list's signals as the window goes find it whole.
class Hlasatel : public QObject {
public:
    explicit Hlasatel(QWidget* okno) : QObject(okno), okno_(okno) {}
    ~Hlasatel() override
    {
        for (QAccessible::Id id : ids_)
            QAccessible::deleteAccessibleInterface(id);
        if (id_radku_)
            QAccessible::deleteAccessibleInterface(id_radku_);
    }
    // The last telling (an empty one before the first).
    QAccessibleInterface* rozhrani()
    {
        if (ids_.isEmpty())
            pridej({});
        return QAccessible::accessibleInterface(ids_.last());
    }
    void ohlas(const QString& text)
    {
        QAccessibleEvent udalost(pridej(text), QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&udalost);
    }
    QStringList tahy;   // the move lines not told yet
    QStringList vety;   // sentences of their own not told yet: told last
    struct {
        QString na_tahu, rada, vysledek;
    } ohlaseno;
    bool ceka = false;   // a telling is on its way

private:
    QAccessibleInterface* pridej(const QString& text)
    {
        if (!id_radku_) {
            radek_ = new StavovyRadek(okno_);
            id_radku_ = QAccessible::registerAccessibleInterface(radek_);
        }
        auto* nove = new Ohlaseni(radek_, text);
        ids_.append(QAccessible::registerAccessibleInterface(nove));
        radek_->ohlaseni = nove;
        // The older ones stay a while for a screen reader still reading them.
        while (ids_.size() > 16)
            QAccessible::deleteAccessibleInterface(ids_.takeFirst());
        return nove;
    }

    QWidget* okno_;
    StavovyRadek* radek_ = nullptr;
    QAccessible::Id id_radku_ = 0;
    QList<QAccessible::Id> ids_;
};

void TMain::nastav_pristupnost()
{
    QAccessible::installFactory(tovarna);
    pristupnost::hlasej_viditelnost();
    // Interfaces Qt made as the controls were built are made anew, by the factory.
    auto znovu = [](QWidget* w) {
        if (QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(i));
    };
    // The screens are panels named by their titles.
    const std::pair<QWidget*, QString> obrazovky[] = {
        {nova, QStringLiteral("Nová hra")}, {deska, QStringLiteral("Hra")},
        {menu, QStringLiteral("Menu")},     {help, QStringLiteral("Nápověda")},
        {vysledky, texty_desky::vysledek},  {Panel4, Label11->text()},
        {Panel5, Label12->text()}};
    for (const auto& [obrazovka, nazev] : obrazovky) {
        pristupnost::nastav_roli(obrazovka, QAccessible::Pane);
        obrazovka->setAccessibleName(nazev);
    }
    for (Obrazek* pruh : {Image10, Image9})
        pristupnost::nastav_roli(pruh, QAccessible::ProgressBar);
    // A player's box reads as one line, by its name: its stones, name and clock not apart
    // (flat review would merge them with the board's rows).
    for (QLabel* popisek : {Label15, Label18, Label20, Label13, Label19, Label21})
        pristupnost::skryj(popisek);
    for (QWidget* nad : {static_cast<QWidget*>(menu), static_cast<QWidget*>(help), static_cast<QWidget*>(panel_nastaveni)})
        pristupnost::zakryva(nad);
    znovu(this);
    for (QWidget* w : findChildren<QWidget*>())
        znovu(w);
    // Fields and lists by their labels; each name field by its player's colour too.
    const std::pair<QWidget*, const char*> pole_a_popisky[] = {
        {Edit1, "Jméno černého hráče"}, {Edit2, "Jméno bílého hráče"}, {Edit3, "port"},
        {Edit4, "server"},              {Edit5, "port"},               {ComboBox1, "Uložená hra"},
        {ListBox1, "Historie tahů"}};
    for (auto [ovladac, nazev] : pole_a_popisky)
        ovladac->setAccessibleName(QString::fromUtf8(nazev));
    // The turn line and the advice label their boxes: Orca then no longer reads them as loose
    // text of the game screen when the focus enters it, on top of their being told.
    Label23->setBuddy(Panel3);
    Label17->setBuddy(GroupBox4);
    // The clocks tick in the boxes' names too.
    connect(Timer1, &QTimer::timeout, this, [this] { popis_hrace(); });
    // The last line of the move list is the list's description, also once lines are taken
    // back; a new line is told.
    hlasatel_ = new Hlasatel(this);
    hlasej_slot(ComboBox1);
    // The computer's strength: its description follows the level already.
    hlasej_volbu(ComboBox3);
    const auto popis_seznamu = [this] {
        const int n = ListBox1->count();
        ListBox1->setAccessibleDescription(n > 0 ? ListBox1->item(n - 1)->text() : QString());
    };
    connect(ListBox1->model(), &QAbstractItemModel::rowsRemoved, hlasatel_, popis_seznamu);
    connect(ListBox1->model(), &QAbstractItemModel::rowsInserted, hlasatel_,
            [this, popis_seznamu](const QModelIndex&, int prvni, int posledni) {
                for (int i = prvni; i <= posledni && !obnovuje_se_; ++i)
                    hlasatel_->tahy.append(ListBox1->item(i)->text());
                popis_seznamu();
                ohlas_deni();
            });
    // A new game's board starts from a clean slate: its first turn line is told.
    connect(ListBox1->model(), &QAbstractItemModel::modelReset, hlasatel_, [h = hlasatel_] {
        h->ohlaseno = {};
        h->tahy.clear();
    });
    vysledky->installEventFilter(new Pozorovatel(hlasatel_, QEvent::Show, [this] { ohlas_deni(); }));
    // Coming back to the board (from the menu, the help, Shift+Tab) names the cursor's cell,
    // as the first entry does: the board's own focus event names only the board.
    Image1->installEventFilter(new Pozorovatel(hlasatel_, QEvent::FocusIn, [this] {
        QTimer::singleShot(0, hlasatel_, [this] { ohlas_kurzor(); });
    }));
}

void TMain::ohlas_deni()
{
    if (hlasatel_->ceka)
        return;
    hlasatel_->ceka = true;
    // Told once the event loop is back: a move, the turn passing and the new advice all
    // happen in one go, and are told together in the order a sighted player reads them.
    QTimer::singleShot(0, hlasatel_, [this, h = hlasatel_] {
        h->ceka = false;
        const QStringList vlastni = std::exchange(h->vety, {});
        if (!deska->isVisible()) {
            h->tahy.clear();
            return;
        }
        QStringList vety = std::exchange(h->tahy, {});
        vety += vlastni;
        auto pridej = [&vety](QString& bylo, const QString& je) {
            if (!je.isEmpty() && je != bylo)
                vety.append(je);
            bylo = je;
        };
        if (vysledky->isVisible())
            pridej(h->ohlaseno.vysledek, vysledek_nahlas());
        else {
            // A sentence of its own that says the turn line says it for it.
            if (std::any_of(vlastni.begin(), vlastni.end(), [this](const QString& v) { return v.contains(Label23->text()); }))
                h->ohlaseno.na_tahu = Label23->text();
            pridej(h->ohlaseno.na_tahu, Label23->text());
            if (GroupBox4->isVisible())
                pridej(h->ohlaseno.rada, Label17->text().simplified());
            else
                // Without the advisor the player learns of having no move all the same.
                pridej(h->ohlaseno.rada, hraje_se_odsud() && moznych_tahu(hrac) == 0
                                             ? texty_desky::zadny_tah
                                             : QString());
        }
        if (vety.isEmpty())
            return;
        // Sentences joined with a full stop where they have none of their own.
        QString text = vety.first();
        for (qsizetype i = 1; i < vety.size(); ++i)
            text += (text.endsWith(u'.') ? QStringLiteral(" ") : QStringLiteral(". ")) + vety[i];
        h->ohlas(text);
    });
}

QString TMain::vysledek_nahlas() const
{
    // The result as shown names the winner's stones; the player who hears it learns the
    // loser's as well.
    QString text = Label10->text().simplified();
    const int cernych = pocet_kamenu(CERNY), bilych = pocet_kamenu(BILY);
    if (cernych != bilych) {
        const int porazeny = cernych < bilych ? 0 : 1;
        text += u' ' + jmena[porazeny] + u' ' + texty_desky::kamenu(std::min(cernych, bilych)) + u'.';
    }
    return text;
}

void TMain::ohlas_vraceni(const QStringList& radky)
{
    // Told like a move, before the turn line and the advice it brings back.
    hlasatel_->tahy.append(QStringLiteral("Vráceno: ") + radky.join(QStringLiteral(", ")));
    ohlas_deni();
}

QAccessibleInterface* TMain::ohlaseni() const { return hlasatel_->rozhrani(); }

void TMain::hlasej_slot(QComboBox* seznam)
{
    pristupnost::hlasej_vyber(seznam);
    hlasej_volbu(seznam);
}

void TMain::hlasej_volbu(QComboBox* seznam)
{
    // A screen reader reads no new choice of a closed list: the item chosen by the arrows is
    // told as what happens.
    connect(seznam, &QComboBox::currentIndexChanged, hlasatel_, [this, seznam] {
        if (seznam->hasFocus() && !seznam->view()->isVisible())
            hlasatel_->ohlas(seznam->currentText());
    });
}

void TMain::ohlas(const QString& veta)
{
    hlasatel_->vety.append(veta);
    ohlas_deni();
}

QString TMain::box_hrace(int barva) const
{
    return barva == 0 ? texty_desky::box_hrace(0, Label18->text(), pocet_kamenu(CERNY), Label20->text())
                      : texty_desky::box_hrace(1, Label19->text(), pocet_kamenu(BILY), Label21->text());
}

QString TMain::stav_hry() const
{
    return box_hrace(0) + QStringLiteral(". ") + box_hrace(1) + QStringLiteral(". ") + Label23->text() + u'.';
}

void TMain::pojmenuj_menu()
{
    ComboBox2->setAccessibleName(QStringLiteral("Uložená hra"));
    hlasej_slot(ComboBox2);
    Edit6->setAccessibleName(QStringLiteral("Název hry"));
}

void TMain::pojmenuj_help()
{
    TreeView1->setAccessibleName(QStringLiteral("Témata nápovědy"));
    QTextEdit* const boxy[] = {RichEdit1, RichEdit2, RichEdit3, RichEdit4, RichEdit5, RichEdit6, RichEdit7, RichEdit8};
    for (int i = 0; i < pocet_temat; ++i)
        boxy[i]->setAccessibleName(temata_napovedy()[i].nazev);
}

void TMain::ohlas_obnoveni(const QString& nazev)
{
    ohlas(nazev + QStringLiteral(", ") + QString::number(historie.size() / 2 + 1) + QStringLiteral(". tah. Černý ") +
          texty_desky::kamenu(pocet_kamenu(CERNY)) + QStringLiteral(", bílý ") + texty_desky::kamenu(pocet_kamenu(BILY)) +
          QStringLiteral(". ") + Label23->text() + u'.');
}

void TMain::ohlas_pole(int x, int y)
{
    if (!QAccessible::isActive() || obnovuje_se_)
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

QString TMain::hodnota_nahlas(QPoint bunka) const
{
    for (const HodnotaPole& h : hodnoty_na_desce())
        if (h.bunka == bunka) {
            // A plain minus, which every speech reads; "přibližně" where the board shows "≈".
            const QString cislo = h.skore > 0 ? u'+' + QString::number(h.skore) : QString::number(h.skore);
            return (h.presne ? QStringLiteral(", hodnota ") : QStringLiteral(", hodnota přibližně ")) + cislo;
        }
    return {};
}

void TMain::popis_hrace()
{
    ohlas_deni();
    Panel1->setAccessibleName(box_hrace(0));
    Panel2->setAccessibleName(box_hrace(1));
}
