// The controls beyond the board as a screen reader sees them. Qt shows a frame as a
// top-level "frame", inside which Orca hears nothing; it shows a plain widget as a filler
// and a picture as nothing at all; and it lets a row of a list report the focus whenever it
// is the current row, though the list may be hidden or another control may have the focus.

#include "ui/pristupnost.h"
#include "ui/ovladace.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>

namespace {

const char* const vlastnost_role = "tavrela_role";
const char* const vlastnost_skryti = "tavrela_skryty";
const char* const vlastnost_zakryvani = "tavrela_zakryva";

// A widget with the role given to it; a frame's name is its caption without the blanks
// around it.
// While a screen laid over others inside it is shown (the game menu over the game, the help
// over the window), its children are only that screen: a screen reader's flat review reads
// no word of what it covers.
class SRoli : public QAccessibleWidget {
public:
    SRoli(QWidget* w, QAccessible::Role role) : QAccessibleWidget(w, role) {}
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            if (const auto* ramec = qobject_cast<const QGroupBox*>(widget()))
                return ramec->title().trimmed();
        return QAccessibleWidget::text(t);
    }
    int childCount() const override
    {
        const QList<QWidget*> nad = zakryvajici();
        return nad.isEmpty() ? QAccessibleWidget::childCount() : int(nad.size());
    }
    QAccessibleInterface* child(int i) const override
    {
        const QList<QWidget*> nad = zakryvajici();
        if (nad.isEmpty())
            return QAccessibleWidget::child(i);
        return i >= 0 && i < nad.size() ? QAccessible::queryAccessibleInterface(nad[i]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* dite) const override
    {
        const QList<QWidget*> nad = zakryvajici();
        if (nad.isEmpty())
            return QAccessibleWidget::indexOfChild(dite);
        return dite ? int(nad.indexOf(qobject_cast<QWidget*>(dite->object()))) : -1;
    }

private:
    QList<QWidget*> zakryvajici() const
    {
        QList<QWidget*> nad;
        for (QObject* o : widget()->children())
            if (auto* w = qobject_cast<QWidget*>(o); w && w->property(vlastnost_zakryvani).toBool() && w->isVisible())
                nad.append(w);
        return nad;
    }
};

// A control whose text a screen reader gets from its container, whole: never showing.
class Skryty : public QAccessibleWidget {
public:
    explicit Skryty(QWidget* w) : QAccessibleWidget(w, QAccessible::StaticText) {}
    QString text(QAccessible::Text) const override { return {}; }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = s.offscreen = true;
        return s;
    }
};

// A waiting bar: its value is the length drawn, out of its width.
class Pruh : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit Pruh(Obrazek* o) : QAccessibleWidget(o, QAccessible::ProgressBar) {}
    void* interface_cast(QAccessible::InterfaceType typ) override
    {
        return typ == QAccessible::ValueInterface ? static_cast<QAccessibleValueInterface*>(this)
                                                  : QAccessibleWidget::interface_cast(typ);
    }
    QVariant currentValue() const override { return static_cast<Obrazek*>(widget())->Tag; }
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return widget()->width(); }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }
};

// A drop-down list: named by its label, its value and its description the choice shown, its
// one child the list it opens. Qt names it by the choice shown. A screen reader reads a
// drop-down's value only from a selection Qt does not pass on: the description carries it,
// and a new choice is told as its change.
// A drop-down list: its value is the item chosen, also as its text, which a screen reader's
// flat review reads where it would read the list's name alone.
class Vyber : public QAccessibleWidget, public pristupnost::CelyText {
public:
    using pristupnost::CelyText::text;
    explicit Vyber(QComboBox* c) : QAccessibleWidget(c, QAccessible::ComboBox) {}
    QComboBox* vyber() const { return static_cast<QComboBox*>(widget()); }
    void* interface_cast(QAccessible::InterfaceType typ) override
    {
        return typ == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this)
                                                 : QAccessibleWidget::interface_cast(typ);
    }
    QString cely_text() const override
    {
        // With its caption shown beside it, flat review reads the caption where it stands.
        const QString nazev = ma_popisek() ? QString() : widget()->accessibleName();
        return nazev.isEmpty() ? vyber()->currentText() : nazev + QStringLiteral(": ") + vyber()->currentText();
    }
    bool ma_popisek() const
    {
        const QWidget* rodic = widget()->parentWidget();
        if (!rodic)
            return false;
        for (const QLabel* popisek : rodic->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            if (popisek->buddy() == widget() && popisek->isVisible())
                return true;
        return false;
    }
    QRect misto_textu() const override { return rect(); }
    QString text(QAccessible::Text t) const override
    {
        // The item chosen is the value and the text, not the description as well: Orca would
        // say it twice.
        if (t == QAccessible::Value)
            return vyber()->currentText();
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return vyber()->currentText();
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int i) const override
    {
        return i == 0 ? QAccessible::queryAccessibleInterface(vyber()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* dite) const override
    {
        return dite && dite->object() == vyber()->view() ? 0 : -1;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = vyber()->view()->isVisible();
        s.hasPopup = true;
        return s;
    }
    QStringList actionNames() const override
    {
        return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& akce) override
    {
        if (akce == showMenuAction())
            vyber()->showPopup();
        else
            QAccessibleWidget::doAction(akce);
    }
};


// A single-line text field. As Qt's own, with two answers of its own: a part of the text
// asked for at or past its end is answered here, where Qt's boundary search would never
// return, and the text has one run of attributes over its whole length (it has none), where
// Qt's runs of no length make a screen reader cut the text short.
class PoleTextu : public QAccessibleWidget, public QAccessibleTextInterface, public QAccessibleEditableTextInterface {
public:
    explicit PoleTextu(QLineEdit* pole) : QAccessibleWidget(pole, QAccessible::EditableText) {}
    QLineEdit* pole() const { return static_cast<QLineEdit*>(widget()); }
    bool citelne() const { return pole()->echoMode() == QLineEdit::Normal; }

    void* interface_cast(QAccessible::InterfaceType typ) override
    {
        if (typ == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (typ == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(typ);
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return citelne() ? pole()->text() : pole()->echoMode() == QLineEdit::NoEcho ? QString() : pole()->displayText();
        return QAccessibleWidget::text(t);
    }
    void setText(QAccessible::Text t, const QString& text) override
    {
        if (t == QAccessible::Value && !pole()->isReadOnly())
            pole()->setText(text);
        else
            QAccessibleWidget::setText(t, text);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (pole()->isReadOnly())
            s.readOnly = true;
        else
            s.editable = true;
        s.passwordEdit = !citelne();
        s.selectableText = true;
        return s;
    }

    // The text.
    QString text(int od, int po) const override
    {
        const QString t = citelne() ? pole()->text() : pole()->displayText();
        if (od < 0 || po < od || od > t.size())
            return {};
        return t.mid(od, po - od);
    }
    int characterCount() const override { return int(pole()->text().size()); }
    QString attributes(int offset, int* od, int* po) const override
    {
        const int n = characterCount();
        if (offset < 0 || offset > n) {
            *od = *po = -1;
            return {};
        }
        *od = 0;
        *po = n;
        return {};
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType typ, int* od, int* po) const override
    {
        return cast_textu(Kde::na, offset, typ, od, po);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType typ, int* od, int* po) const override
    {
        return cast_textu(Kde::pred, offset, typ, od, po);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType typ, int* od, int* po) const override
    {
        return cast_textu(Kde::za, offset, typ, od, po);
    }

    // The cursor and the selection.
    int cursorPosition() const override { return pole()->cursorPosition(); }
    void setCursorPosition(int pozice) override { pole()->setCursorPosition(pozice); }
    int selectionCount() const override { return pole()->hasSelectedText() ? 1 : 0; }
    void selection(int i, int* od, int* po) const override
    {
        *od = *po = 0;
        if (i == 0 && pole()->hasSelectedText()) {
            *od = pole()->selectionStart();
            *po = *od + int(pole()->selectedText().size());
        }
    }
    void addSelection(int od, int po) override { setSelection(0, od, po); }
    void removeSelection(int i) override
    {
        if (i == 0)
            pole()->deselect();
    }
    void setSelection(int i, int od, int po) override
    {
        if (i == 0)
            pole()->setSelection(od, po - od);
    }

    // Where the characters are.
    QRect characterRect(int offset) const override
    {
        const QString znak = text(offset, offset + 1);
        if (znak.isEmpty())
            return {};
        const QFontMetrics fm(pole()->font());
        const QRect obsah = pole()->contentsRect();
        const QMargins okraje = pole()->textMargins();
        const int x = obsah.left() + okraje.left() + 2 + fm.horizontalAdvance(text(0, offset));
        const QRect r(x, obsah.top() + okraje.top() + (obsah.height() - fm.height()) / 2, fm.horizontalAdvance(znak), fm.height());
        return {pole()->mapToGlobal(r.topLeft()), r.size()};
    }
    int offsetAtPoint(const QPoint& bod) const override { return pole()->cursorPositionAt(pole()->mapFromGlobal(bod)); }
    void scrollToSubstring(int od, int) override { pole()->setCursorPosition(od); }

    // Editing.
    void deleteText(int od, int po) override { replaceText(od, po, {}); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int od, int po, const QString& text) override
    {
        if (pole()->isReadOnly())
            return;
        QString t = pole()->text();
        if (od < 0 || po < od || po > t.size())
            return;
        pole()->setText(t.replace(od, po - od, text));
    }

private:
    enum class Kde { pred, na, za };
    QString cast_textu(Kde kde, int offset, QAccessible::TextBoundaryType typ, int* od, int* po) const
    {
        *od = *po = -1;
        if (!citelne())
            return {};
        const int n = characterCount();
        if (offset == -1)
            offset = n;
        if (offset < 0 || offset > n)
            return {};
        const bool znak_nebo_slovo = typ == QAccessible::CharBoundary || typ == QAccessible::WordBoundary;
        if (!znak_nebo_slovo) {
            // One line, one sentence, one paragraph: the whole text, with nothing before or after.
            if (kde != Kde::na || n == 0)
                return {};
            *od = 0;
            *po = n;
            return pole()->text();
        }
        if (offset == n) {
            // Nothing stands at or after the end; before it, what stands at its last character.
            if (kde != Kde::pred || n == 0) {
                *od = *po = n;
                return {};
            }
            return QAccessibleTextInterface::textAtOffset(n - 1, typ, od, po);
        }
        switch (kde) {
        case Kde::pred:
            return QAccessibleTextInterface::textBeforeOffset(offset, typ, od, po);
        case Kde::za:
            return QAccessibleTextInterface::textAfterOffset(offset, typ, od, po);
        case Kde::na:
            break;
        }
        return QAccessibleTextInterface::textAtOffset(offset, typ, od, po);
    }
};

class Seznam;

// One row of a list: its text, selected as the view shows it, focused only as the focus
// is really there.
class Radek : public pristupnost::Koncovy {
public:
    Radek(Seznam* seznam, QPersistentModelIndex index) : seznam_(seznam), index_(std::move(index)) {}
    bool isValid() const override;
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && index_.isValid() ? index_.data().toString() : QString();
    }
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    const QPersistentModelIndex& index() const { return index_; }

private:
    Seznam* seznam_;
    QPersistentModelIndex index_;
};

// A list or a tree of one level. Qt numbers a tree's children from its header, hidden or
// not, and tells of its rows by that number: the header is child 0 here too.
class Seznam : public QAccessibleWidget {
public:
    Seznam(QAbstractItemView* pohled, QAccessible::Role role, int posun)
        : QAccessibleWidget(pohled, role), posun_(posun)
    {
    }
    ~Seznam() override
    {
        for (QAccessible::Id id : std::as_const(radky_))
            QAccessible::deleteAccessibleInterface(id);
    }
    QAbstractItemView* pohled() const { return static_cast<QAbstractItemView*>(widget()); }
    bool ukazany() const { return pohled()->isVisible(); }

    int childCount() const override { return pohled()->model()->rowCount() + posun_; }
    QAccessibleInterface* child(int i) const override
    {
        const QModelIndex index = pohled()->model()->index(i - posun_, 0);
        if (!index.isValid())
            return nullptr;
        // A row's interface lives as long as its row; rows gone are forgotten when met.
        for (auto it = radky_.begin(); it != radky_.end();) {
            QAccessibleInterface* r = QAccessible::accessibleInterface(it.value());
            if (!static_cast<Radek*>(r)->index().isValid()) {
                QAccessible::deleteAccessibleInterface(it.value());
                it = radky_.erase(it);
            } else
                ++it;
        }
        const QPersistentModelIndex klic(index);
        auto it = radky_.find(klic);
        if (it == radky_.end())
            it = radky_.insert(klic, QAccessible::registerAccessibleInterface(
                                         new Radek(const_cast<Seznam*>(this), klic)));
        return QAccessible::accessibleInterface(it.value());
    }
    int indexOfChild(const QAccessibleInterface* dite) const override
    {
        for (auto it = radky_.begin(); it != radky_.end(); ++it)
            if (QAccessible::accessibleInterface(it.value()) == dite && it.key().isValid())
                return it.key().row() + posun_;
        return -1;
    }
    QAccessibleInterface* focusChild() const override
    {
        const QModelIndex k = pohled()->currentIndex();
        return pohled()->hasFocus() && k.isValid() ? child(k.row() + posun_) : nullptr;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        const QModelIndex index = pohled()->indexAt(pohled()->viewport()->mapFromGlobal(QPoint(x, y)));
        return index.isValid() ? child(index.row() + posun_) : nullptr;
    }
    QAccessible::Role roleRadku() const { return role() == QAccessible::Tree ? QAccessible::TreeItem : QAccessible::ListItem; }

private:
    int posun_;
    mutable QHash<QPersistentModelIndex, QAccessible::Id> radky_;
};

bool Radek::isValid() const { return seznam_->isValid() && index_.isValid(); }
QWindow* Radek::window() const { return seznam_->window(); }
QAccessibleInterface* Radek::parent() const { return seznam_; }
QAccessible::Role Radek::role() const { return seznam_->roleRadku(); }

QRect Radek::rect() const
{
    const QAbstractItemView* v = seznam_->pohled();
    const QRect r = v->visualRect(index_);
    return {v->viewport()->mapToGlobal(r.topLeft()), r.size()};
}

QAccessible::State Radek::state() const
{
    QAccessible::State s;
    const QAbstractItemView* v = seznam_->pohled();
    s.selectable = true;
    s.focusable = v->focusPolicy() != Qt::NoFocus;
    s.readOnly = true;
    s.selected = v->selectionModel()->isSelected(index_);
    s.focused = v->hasFocus() && v->currentIndex() == index_;
    if (!seznam_->ukazany() || !v->viewport()->rect().intersects(v->visualRect(index_)))
        s.invisible = s.offscreen = true;
    return s;
}

// Qt's list view tells of the focus on its current row whenever that row changes, the
// focus being there or not; past it, to the item view's own handling.
class SeznamTahu : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    void currentChanged(const QModelIndex& aktualni, const QModelIndex& predchozi) override
    {
        if (hasFocus())
            QListWidget::currentChanged(aktualni, predchozi);
        else
            QAbstractItemView::currentChanged(aktualni, predchozi);
    }
};

} // namespace

namespace pristupnost {

QListWidget* seznam_tahu(QWidget* rodic) { return new SeznamTahu(rodic); }

void hlasej_vyber(QComboBox* vyber)
{
    QObject::connect(vyber, &QComboBox::currentIndexChanged, vyber, [vyber] {
        if (!QAccessible::isActive())
            return;
        if (QAccessibleInterface* i = QAccessible::queryAccessibleInterface(vyber)) {
            QAccessibleEvent udalost(i, QAccessible::DescriptionChanged);
            QAccessible::updateAccessibility(&udalost);
        }
    });
}

void nastav_roli(QWidget* w, QAccessible::Role role) { w->setProperty(vlastnost_role, static_cast<int>(role)); }
void skryj(QWidget* w) { w->setProperty(vlastnost_skryti, true); }
void zakryva(QWidget* w) { w->setProperty(vlastnost_zakryvani, true); }
QAccessibleInterface* okno(QWidget* w) { return new SRoli(w, QAccessible::Client); }

QAccessibleInterface* rozhrani(const QString& trida, QObject* objekt)
{
    auto* w = qobject_cast<QWidget*>(objekt);
    if (!w)
        return nullptr;
    // The move list, the help's topics and the slot lists' drop-downs: one level of rows each.
    if (trida == QLatin1String("QListWidget") || trida == QLatin1String("QTreeWidget") ||
        trida == QLatin1String("QComboBoxListView")) {
        const bool strom = trida == QLatin1String("QTreeWidget");
        return new Seznam(static_cast<QAbstractItemView*>(w), strom ? QAccessible::Tree : QAccessible::List, strom ? 1 : 0);
    }
    if (trida == QLatin1String("QLineEdit"))
        return new PoleTextu(static_cast<QLineEdit*>(w));
    if (trida == QLatin1String("QComboBox"))
        return new Vyber(static_cast<QComboBox*>(w));
    if (w->property(vlastnost_skryti).toBool())
        return new Skryty(w);
    const QVariant role = w->property(vlastnost_role);
    if (role.isValid()) {
        const auto r = static_cast<QAccessible::Role>(role.toInt());
        if (r == QAccessible::ProgressBar)
            return new Pruh(static_cast<Obrazek*>(w));
        return new SRoli(w, r);
    }
    if (trida == QLatin1String("QFrame") && dynamic_cast<Ramecek*>(w))
        return new SRoli(w, QAccessible::Grouping);
    if (trida == QLatin1String("QGroupBox"))
        return new SRoli(w, QAccessible::Grouping);
    return nullptr;
}

} // namespace pristupnost
