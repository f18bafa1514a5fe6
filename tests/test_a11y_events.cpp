// What a screen reader is told as the game goes on, seen inside the process: the events the
// program and Qt's own controls send, caught by an update handler. The offscreen platform
// has no bridge to a screen reader, so nothing would send them; its accessibility is
// switched on here as a screen reader's bridge switches it on, and every control then sends
// what it sends under X to AT-SPI. The whole way to Orca is the Orca test's under X.

#include "flow/stav.h"
#include "prostredi.h"

#include <QAccessible>
#include <QTest>
#include <QTimer>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace {

// One event as the screen reader gets it: what it is about, read at once, as the bridge
// reads it; for a focus event also the focused child, which the screen reader reads next.
struct Udalost {
    QAccessible::Event typ;
    QAccessibleInterface* rozhrani;
    QAccessible::Role role;
    QString nazev, popis;
    bool zamereno;
    QString zamerene_dite;
};
QList<Udalost> udalosti;

void zaznamenej(QAccessibleEvent* e)
{
    QAccessibleInterface* i = e->accessibleInterface();
    if (!i || !i->isValid())
        return;
    QString dite;
    if (e->type() == QAccessible::Focus)
        if (QAccessibleInterface* d = i->focusChild())
            dite = d->text(QAccessible::Name);
    udalosti.append({e->type(), i, i->role(), i->text(QAccessible::Name), i->text(QAccessible::Description),
                     bool(i->state().focused), dite});
}

// The events of one kind about interfaces of one role, from the recorded ones.
QList<Udalost> jen(QAccessible::Event typ, QAccessible::Role role)
{
    QList<Udalost> vybrane;
    for (const Udalost& u : std::as_const(udalosti))
        if (u.typ == typ && u.role == role)
            vybrane.append(u);
    return vybrane;
}
QStringList nazvy(const QList<Udalost>& vybrane)
{
    QStringList n;
    for (const Udalost& u : vybrane)
        n << u.nazev;
    return n;
}

// Lets everything already queued run: a call queued now comes after all queued before it.
void dobehni()
{
    bool hotovo = false;
    QTimer::singleShot(0, [&hotovo] { hotovo = true; });
    QTRY_VERIFY(hotovo);
}

// A key pressed where the focus is.
void stiskni(Qt::Key klavesa) { QTest::keyClick(QApplication::focusWidget(), klavesa); }

void hra_dvou(TMain& m)
{
    klikni(m.RadioButton4);
    m.Edit1->setText(QStringLiteral("Šárka"));
    m.Edit2->setText(QStringLiteral("Jakub"));
    klikni(m.SpeedButton1);
}

} // namespace

class TestA11yEvents : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QPlatformAccessibility* pristupnost = QGuiApplicationPrivate::platformIntegration()->accessibility();
        QVERIFY(pristupnost);
        QVERIFY(!QAccessible::isActive());
        pristupnost->setActive(true);
        QVERIFY(QAccessible::isActive());
        QAccessible::installUpdateHandler(zaznamenej);
    }
    void cleanupTestCase()
    {
        QAccessible::installUpdateHandler(nullptr);
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
    }
    void init() { platforma::nastav_nahodu([](int) { return 0; }); }

    // Each arrow on the board tells the focus on the cell the cursor is on, by its square,
    // from the first legal move (D3), where the cursor stands from the start.
    void the_cursors_cell()
    {
        Prostredi p;
        auto m = otevri(p);
        hra_dvou(*m);
        QCOMPARE(QApplication::focusWidget(), m->Image1);
        dobehni();
        for (auto [klavesa, bunka] :
             {std::pair{Qt::Key_Right, "E3"}, {Qt::Key_Down, "E4"}, {Qt::Key_End, "H8"}, {Qt::Key_Home, "A1"}}) {
            udalosti.clear();
            stiskni(klavesa);
            const QList<Udalost> fokus = jen(QAccessible::Focus, QAccessible::Cell);
            QCOMPARE(nazvy(fokus), QStringList{QLatin1String(bunka)});
            QVERIFY(fokus[0].zamereno);
        }
    }

    // The computer's strength tells the level each arrow chooses on the closed list, and
    // nothing of its own when the focus comes: the focus reads the level already.
    void the_strength_tells_the_level_chosen()
    {
        Prostredi p;
        auto m = otevri(p);
        m->CheckBox1->setFocus(Qt::TabFocusReason);
        dobehni();
        udalosti.clear();
        QTest::keyClick(m->CheckBox1, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), m->ComboBox3);
        dobehni();
        QVERIFY(jen(QAccessible::ObjectShow, QAccessible::Notification).isEmpty());
        for (auto [klavesa, uroven] : {std::pair{Qt::Key_Down, 1}, {Qt::Key_Down, 2}, {Qt::Key_Up, 1}}) {
            udalosti.clear();
            stiskni(klavesa);
            dobehni();
            QCOMPARE(m->ComboBox3->currentIndex(), uroven);
            QCOMPARE(nazvy(jen(QAccessible::ObjectShow, QAccessible::Notification)),
                     QStringList{m->ComboBox3->itemText(uroven)});
        }
    }

    // Opening the game menu, the first time as every later time, puts the focus on the name
    // field and changes none of its text: a change sent with the opening is read by Orca after
    // the focus, and the menu and the field's name go unsaid.
    void the_menu_opens_on_its_unchanged_name_field()
    {
        Prostredi p;
        auto m = otevri(p);
        hra_dvou(*m);
        QTRY_VERIFY(m->GroupBox3);   // filled a moment after the start
        dobehni();
        for (int otevreni = 1; otevreni <= 2; ++otevreni) {
            udalosti.clear();
            QTest::mouseClick(m->SpeedButton10, Qt::LeftButton);
            dobehni();
            QVERIFY(m->Edit6->hasFocus());
            QCOMPARE(m->Edit6->text(), QStringLiteral("Uložená hra 1"));
            QStringList zmeny;
            for (const Udalost& u : std::as_const(udalosti)) {
                if (u.nazev != QStringLiteral("Název hry"))
                    continue;
                if (u.typ == QAccessible::TextInserted || u.typ == QAccessible::TextRemoved ||
                    u.typ == QAccessible::TextUpdated)
                    zmeny << QString::number(int(u.typ));
            }
            QVERIFY2(zmeny.isEmpty(), qPrintable(QString::number(otevreni) + QStringLiteral(". otevření: ") + zmeny.join(u' ')));
            QTest::mouseClick(m->SpeedButton5, Qt::LeftButton);   // "Zpět"
        }
    }

    // The move list: the focus that Tab brings there is told with the current line, the
    // last move, as its focused child; the arrow keys there tell each line they reach. While
    // the board has the focus, the lines coming tell no focus.
    void the_move_lists_focus()
    {
        Prostredi p;
        auto m = otevri(p);
        hra_dvou(*m);
        dobehni();
        udalosti.clear();
        klikni(*m, 4, 3);
        klikni(*m, 3, 3);
        dobehni();
        QCOMPARE(m->ListBox1->count(), 2);
        const QString prvni = m->ListBox1->item(0)->text(), druhy = m->ListBox1->item(1)->text();
        QCOMPARE(QApplication::focusWidget(), m->Image1);
        QCOMPARE(jen(QAccessible::Focus, QAccessible::ListItem).size(), 0);
        QCOMPARE(jen(QAccessible::Focus, QAccessible::List).size(), 0);

        udalosti.clear();
        stiskni(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), m->ListBox1);
        const QList<Udalost> seznam = jen(QAccessible::Focus, QAccessible::List);
        QCOMPARE(seznam.size(), 1);
        QCOMPARE(seznam[0].nazev, QStringLiteral("Historie tahů"));
        QVERIFY(seznam[0].zamereno);
        QCOMPARE(seznam[0].zamerene_dite, druhy);

        udalosti.clear();
        stiskni(Qt::Key_Up);
        const QList<Udalost> radek = jen(QAccessible::Focus, QAccessible::ListItem);
        QCOMPARE(nazvy(radek), QStringList{prvni});
        QVERIFY(radek[0].zamereno);
    }

    // A move is told through the notification, the move's line with the turn line, once;
    // each cell it changed tells its new stone.
    void a_move_is_told()
    {
        Prostredi p;
        auto m = otevri(p);
        hra_dvou(*m);
        dobehni();
        udalosti.clear();
        klikni(*m, 4, 3);
        dobehni();
        const QList<Udalost> ohlaseni = jen(QAccessible::ObjectShow, QAccessible::Notification);
        QCOMPARE(ohlaseni.size(), 1);
        QCOMPARE(ohlaseni[0].rozhrani, m->ohlaseni());
        QCOMPARE(ohlaseni[0].nazev, m->ListBox1->item(0)->text() + QStringLiteral(". Na tahu je Jakub"));
        QStringList bunky;
        for (const Udalost& u : jen(QAccessible::DescriptionChanged, QAccessible::Cell)) {
            QVERIFY2(u.popis.startsWith(QStringLiteral("černý kámen")), qPrintable(u.nazev + u.popis));
            bunky << u.nazev;
        }
        bunky.sort();
        QCOMPARE(bunky, (QStringList{QStringLiteral("D3"), QStringLiteral("D4")}));
    }

    // A telling right after another (the advice worked out on the worker a moment after the
    // move) leaves the first its own text: a screen reader reads a shown notification's text
    // only later, and must still find the move there.
    void a_telling_keeps_its_text()
    {
        Prostredi p;
        auto m = otevri(p);
        hra_dvou(*m);
        dobehni();
        udalosti.clear();
        klikni(*m, 4, 3);
        dobehni();
        m->ohlas(QStringLiteral("Druhé."));
        dobehni();
        const QList<Udalost> ohlaseni = jen(QAccessible::ObjectShow, QAccessible::Notification);
        QCOMPARE(ohlaseni.size(), 2);
        QVERIFY(ohlaseni[0].rozhrani != ohlaseni[1].rozhrani);
        QCOMPARE(ohlaseni[0].rozhrani->text(QAccessible::Name), m->ListBox1->item(0)->text() + QStringLiteral(". Na tahu je Jakub"));
        QCOMPARE(ohlaseni[1].rozhrani->text(QAccessible::Name), QStringLiteral("Druhé."));
        QCOMPARE(m->ohlaseni(), ohlaseni[1].rozhrani);
    }

    // The board taking the focus back (from the menu, the help, Shift+Tab) tells the focus on
    // the cursor's cell, not the board alone.
    void back_on_the_board()
    {
        Prostredi p;
        auto m = otevri(p);
        hra_dvou(*m);
        dobehni();
        stiskni(Qt::Key_Right);   // E3
        m->SpeedButton10->setFocus();
        dobehni();
        udalosti.clear();
        m->Image1->setFocus(Qt::BacktabFocusReason);
        dobehni();
        const QList<Udalost> fokus = jen(QAccessible::Focus, QAccessible::Cell);
        QCOMPARE(nazvy(fokus), QStringList{QStringLiteral("E3")});
        QVERIFY(fokus[0].zamereno);
    }
};

QTEST_MAIN(TestA11yEvents)
#include "test_a11y_events.moc"
