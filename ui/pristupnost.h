#pragma once
// What a screen reader is told about the controls beyond the board: the frames as groupings,
// the screens as named panels, the waiting bars as progress bars, and item views whose rows
// are focused only while the view has the keyboard focus and show only while it shows.

#include <QAccessible>

class QComboBox;
class QListWidget;
class QWidget;

namespace pristupnost {

// An interface of no widget of its own and without children: a board cell, a list's row,
// the notification of what happens. Its text is read only.
class Koncovy : public QAccessibleInterface {
public:
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}
};

// A text read whole, as a screen reader's flat review reads a line: no caret and nothing to
// select. The interface that has it gives the text and where it stands.
class CelyText : public QAccessibleTextInterface {
public:
    virtual QString cely_text() const = 0;
    virtual QRect misto_textu() const = 0;

    QString text(int od, int po) const override { return cely_text().mid(od, po - od); }
    int characterCount() const override { return int(cely_text().size()); }
    QRect characterRect(int) const override { return misto_textu(); }
    void selection(int, int* od, int* po) const override { *od = *po = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    int offsetAtPoint(const QPoint&) const override { return 0; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* od, int* po) const override
    {
        *od = 0;
        *po = characterCount();
        return {};
    }
};

// The role a screen reader sees for a plain widget: set before the widget is first read.
void nastav_roli(QWidget* w, QAccessible::Role role);
// A control read as part of its container's name, never alone: set before it is first read.
void skryj(QWidget* w);
// A screen laid over the others of its parent: while it shows, they are not read.
void zakryva(QWidget* w);
// The main window's interface, for the screens laid over it.
QAccessibleInterface* okno(QWidget* w);
// The interfaces of the controls above, or null for Qt's own.
QAccessibleInterface* rozhrani(const QString& trida, QObject* objekt);

// The move list: as Qt's own, except that the program moving its current row while the
// focus is elsewhere does not tell a screen reader the focus has come to it.
QListWidget* seznam_tahu(QWidget* rodic);
// Tells a screen reader each new choice of a drop-down list.
void hlasej_vyber(QComboBox* vyber);
// Tells a screen reader, from now on, that a control is visible when it shows.
void hlasej_viditelnost();

} // namespace pristupnost
