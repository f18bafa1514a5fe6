// What a screen reader learns through Qt's accessibility interfaces: the board as a table of
// 64 named cells with their stones, the cursor as its focused cell, the player boxes, the
// buttons, the result, and the announcements as the game goes on.

#include "flow/stav.h"
#include "prostredi.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>

namespace {
void stiskni(Qt::Key klavesa) { QTest::keyClick(QApplication::focusWidget(), klavesa); }

QString ocekavana_hodnota(int x, int y)
{
    if (pole[x][y] == CERNY)
        return QStringLiteral("černý kámen");
    if (pole[x][y] == BILY)
        return QStringLiteral("bílý kámen");
    return spravny_tah(x, y, hrac) ? QStringLiteral("prázdné pole, možný tah") : QStringLiteral("prázdné pole");
}

void hra_dvou(TMain& m, const QString& cerny = QStringLiteral("Alena"))
{
    klikni(m.RadioButton4);
    m.Edit1->setText(cerny);
    m.Edit2->setText(QStringLiteral("Jakub"));
    klikni(m.SpeedButton1);
}
} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void the_board_is_a_table_of_64_cells()
    {
        Prostredi p;
        auto m = otevri(p);
        hra_dvou(*m);
        for (auto [x, y] : {std::pair{4, 3}, {3, 3}, {3, 4}})
            klikni(*m, x, y);
        QAccessibleInterface* deska = QAccessible::queryAccessibleInterface(m->Image1);
        QVERIFY(deska);
        QCOMPARE(deska->role(), QAccessible::Table);
        QCOMPARE(deska->text(QAccessible::Name), QStringLiteral("Hrací deska"));
        QCOMPARE(deska->childCount(), 64);
        QAccessibleTableInterface* tabulka = deska->tableInterface();
        QVERIFY(tabulka);
        QCOMPARE(tabulka->rowCount(), 8);
        QCOMPARE(tabulka->columnCount(), 8);
        int moznych = 0;
        for (int y = 1; y <= 8; ++y)
            for (int x = 1; x <= 8; ++x) {
                QAccessibleInterface* bunka = deska->child((y - 1) * 8 + x - 1);
                QVERIFY(bunka);
                QCOMPARE(bunka->role(), QAccessible::Cell);
                QCOMPARE(bunka->text(QAccessible::Name), QString(QChar(u'A' + x - 1)) + QString::number(y));
                const QString posledni = m->Image1->posledni_tah() == QPoint(x, y) ? QStringLiteral(", poslední tah") : QString();
                QCOMPARE(bunka->text(QAccessible::Value), ocekavana_hodnota(x, y) + posledni);
                QCOMPARE(bunka->text(QAccessible::Description), ocekavana_hodnota(x, y) + posledni);
                QCOMPARE(tabulka->cellAt(y - 1, x - 1), bunka);
                QCOMPARE(deska->indexOfChild(bunka), (y - 1) * 8 + x - 1);
                QCOMPARE(bunka->parent(), deska);
                moznych += bunka->text(QAccessible::Value).endsWith(QStringLiteral(", možný tah"));
            }
        QCOMPARE(moznych, moznych_tahu(hrac));
        QVERIFY(moznych > 0);
        QCOMPARE(deska->child(2 * 8 + 2)->text(QAccessible::Value), QStringLiteral("bílý kámen"));   // C3
        QCOMPARE(deska->child(2 * 8 + 3)->text(QAccessible::Value), QStringLiteral("černý kámen"));  // D3
        // The cell's place on the screen is the cell's.
        QCOMPARE(deska->child(9)->rect(), QRect(m->Image1->mapToGlobal(QPoint(70, 70)), QSize(70, 70)));
    }

    void the_focused_cell_follows_the_cursor()
    {
        Prostredi p;
        auto m = otevri(p);
        hra_dvou(*m);
        QAccessibleInterface* deska = QAccessible::queryAccessibleInterface(m->Image1);
        QCOMPARE(deska->focusChild()->text(QAccessible::Name), QStringLiteral("D3"));   // placed at the start
        stiskni(Qt::Key_Right);   // shows it
        stiskni(Qt::Key_Right);
        stiskni(Qt::Key_Down);
        QCOMPARE(deska->focusChild()->text(QAccessible::Name), QStringLiteral("E4"));
        QVERIFY(deska->focusChild()->state().focused);
        QVERIFY(!deska->child(0)->state().focused);
        // A move: the cells it changed read anew, and the move list's last line is its
        // description, which Qt announces as it changes.
        QTest::keyClick(m->Image1, Qt::Key_F);
        QTest::keyClick(m->Image1, Qt::Key_5);
        stiskni(Qt::Key_Return);
        QCOMPARE(pole[6][5], CERNY);
        QCOMPARE(deska->child(4 * 8 + 5)->text(QAccessible::Value), QStringLiteral("černý kámen, poslední tah"));
        QCOMPARE(deska->child(4 * 8 + 4)->text(QAccessible::Value), QStringLiteral("černý kámen"));
        QCOMPARE(deska->focusChild()->text(QAccessible::Name), QStringLiteral("F5"));
        QCOMPARE(m->ListBox1->accessibleDescription(), m->ListBox1->item(0)->text());
        QCOMPARE(QAccessible::queryAccessibleInterface(m->Label23)->text(QAccessible::Name),
                 QStringLiteral("Na tahu je Jakub"));
    }

    void the_panel_reads_aloud()
    {
        Prostredi p;
        auto m = otevri(p);
        hra_dvou(*m, QStringLiteral("Šárka"));
        auto nazev = [](QWidget* w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name); };
        QCOMPARE(nazev(m->Panel1), QStringLiteral("Černý: Šárka, 2 kameny, 00:00"));
        QCOMPARE(nazev(m->Panel2), QStringLiteral("Bílý: Jakub, 2 kameny, 00:00"));
        rozestav(*m, {"BBBBBBBB", "BBBB....", "....W...", "........", "........", "........", "........", "........"});
        QCOMPARE(nazev(m->Panel1), QStringLiteral("Černý: Šárka, 12 kamenů, 00:00"));
        QCOMPARE(nazev(m->Panel2), QStringLiteral("Bílý: Jakub, 1 kámen, 00:00"));
        // The clock's tick, by the real timer.
        casy[0] = 74;
        QSignalSpy tik(m->Timer1, &QTimer::timeout);
        QVERIFY(tik.wait(3000));
        QCOMPARE(nazev(m->Panel1), QStringLiteral("Černý: Šárka, 12 kamenů, 01:15"));

        m->priprav_menu();
        const std::pair<QWidget*, const char*> tlacitka[] = {
            {m->SpeedButton9, "Vzdát tah"}, {m->SpeedButton10, "Menu"},  {m->SpeedButton4, "Uložit hru"},
            {m->SpeedButton7, "Nápověda"},  {m->SpeedButton6, "Konec hry"}, {m->SpeedButton5, "Zpět"}};
        for (auto [tlacitko, text] : tlacitka) {
            QAccessibleInterface* i = QAccessible::queryAccessibleInterface(tlacitko);
            QCOMPARE(i->role(), QAccessible::Button);
            QCOMPARE(i->text(QAccessible::Name), QString::fromUtf8(text));
        }
        QCOMPARE(nazev(m->Label23), QStringLiteral("Na tahu je Šárka"));
    }

    void the_result_is_readable()
    {
        Prostredi p;
        auto m = otevri(p);
        hra_dvou(*m);
        rozestav(*m, {"BW......", "........", "........", "........", "........", "........", "........", "........"});
        klikni(*m, 3, 1);
        QVERIFY(m->vysledky->isVisible());
        const QString vysledek = m->Label10->text();
        QVERIFY(vysledek.startsWith(QStringLiteral("Hra skončila.")));
        QCOMPARE(QAccessible::queryAccessibleInterface(m->Label10)->text(QAccessible::Name), vysledek);
        QAccessibleInterface* zavrit = QAccessible::queryAccessibleInterface(QApplication::focusWidget());
        QCOMPARE(zavrit->text(QAccessible::Name), QStringLiteral("Zavřít"));
        QCOMPARE(zavrit->text(QAccessible::Description), vysledek);
    }
};

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
