// What a screen reader learns through Qt's accessibility interfaces: the board as a table of
// 64 named cells with their stones, the cursor as its focused cell, the player boxes, the
// buttons, the result, and the announcements as the game goes on.

#include "flow/stav.h"
#include "prostredi.h"
#include "ui/texty_desky.h"

#include <QAccessible>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <thread>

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

QAccessibleInterface* rozhrani(QWidget* w) { return QAccessible::queryAccessibleInterface(w); }

// Every interface under `koren` that reports the focus, and every one that shows though a
// widget it lies in is hidden.
void projdi(QAccessibleInterface* koren, QStringList& se_zamerem, QStringList& ukazane_skryte, int hloubka = 0)
{
    if (!koren || hloubka > 30)
        return;
    const QAccessible::State s = koren->state();
    const QString kdo = koren->text(QAccessible::Name) + u'/' + QString::number(koren->role());
    if (s.focused)
        se_zamerem.append(kdo);
    for (QAccessibleInterface* i = koren; i; i = i->parent()) {
        auto* w = qobject_cast<QWidget*>(i->object());
        if (w && !w->isVisible()) {
            if (!s.invisible)
                ukazane_skryte.append(kdo);
            break;
        }
        if (w && w->isWindow())
            break;
    }
    for (int i = 0; i < koren->childCount(); ++i)
        projdi(koren->child(i), se_zamerem, ukazane_skryte, hloubka + 1);
}

// What the window has told a screen reader last.
QString ohlaseno(TMain& m) { return m.ohlaseni()->text(QAccessible::Name); }
} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void the_board_is_8_by_8_cells()
    {
        Prostredi p;
        auto m = otevri(p);
        hra_dvou(*m);
        for (auto [x, y] : {std::pair{4, 3}, {3, 3}, {3, 4}})
            klikni(*m, x, y);
        QAccessibleInterface* deska = QAccessible::queryAccessibleInterface(m->Image1);
        QVERIFY(deska);
        QCOMPARE(deska->role(), QAccessible::Grouping);   // no table: Orca would read whole rows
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
        stiskni(Qt::Key_Right);   // from D3, where the start put it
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
        // Told with the loser's stones too.
        QTRY_VERIFY2(ohlaseno(*m).endsWith(vysledek.simplified() + QStringLiteral(" Jakub 0 kamenů.")), qPrintable(ohlaseno(*m)));
    }

    void the_screens_and_controls_have_roles_and_names();
    void one_focus_and_nothing_hidden_shows();
    void the_board_reads_by_rows_columns_and_points();
    void no_move_is_offered_once_the_game_is_over();
    void stones_are_counted_in_czech();
    void what_happens_is_told();
    void the_advice_is_told_as_it_changes();
    void text_fields_answer_at_their_end();
    void text_fields_have_one_attribute_run();
    void what_changes_nothing_is_told();
    void keys_that_do_nothing_say_why();
    void the_help_text_has_a_caret();
    void flat_review_reads_stones_and_whole_boxes();
    void a_covered_screen_is_not_read();
    void no_move_is_told_without_the_advisor();
    void the_status_key();
    void the_end_leaves_no_advice();
    void a_slot_list_reads_its_slot();
    void a_resumed_game_is_one_notice();
};

void TestAccessibility::the_screens_and_controls_have_roles_and_names()
{
    Prostredi p;
    auto m = otevri(p);
    m->priprav_menu();
    m->priprav_help();
    const struct {
        QWidget* w;
        QAccessible::Role role;
        const char* nazev;
    } ocekavane[] = {
        {m->nova, QAccessible::Pane, "Nová hra"},
        {m->deska, QAccessible::Pane, "Hra"},
        {m->menu, QAccessible::Pane, "Menu"},
        {m->help, QAccessible::Pane, "Nápověda"},
        {m->vysledky, QAccessible::Pane, "Výsledek hry"},
        {m->Panel4, QAccessible::Pane, "Čekám na připojení klienta..."},
        {m->Panel5, QAccessible::Pane, "Připojuji se k serveru..."},
        {m->GroupBox1, QAccessible::Grouping, ""},
        {m->GroupBox2, QAccessible::Grouping, ""},
        {m->GroupBox3, QAccessible::Grouping, "Uložení aktuální hry"},
        {m->GroupBox4, QAccessible::Grouping, ""},
        {m->Edit1, QAccessible::EditableText, "Jméno černého hráče"},
        {m->Edit2, QAccessible::EditableText, "Jméno bílého hráče"},
        {m->Edit3, QAccessible::EditableText, "port"},
        {m->Edit4, QAccessible::EditableText, "server"},
        {m->Edit5, QAccessible::EditableText, "port"},
        {m->Edit6, QAccessible::EditableText, "Název hry"},
        {m->ComboBox1, QAccessible::ComboBox, "Uložená hra"},
        {m->ComboBox2, QAccessible::ComboBox, "Uložená hra"},
        {m->ListBox1, QAccessible::List, "Historie tahů"},
        {m->TreeView1, QAccessible::Tree, "Témata nápovědy"},
        {m->RichEdit1, QAccessible::EditableText, "Pravidla hry"},
        {m->Image10, QAccessible::ProgressBar, ""},
        {m->Image9, QAccessible::ProgressBar, ""},
    };
    for (const auto& o : ocekavane) {
        QAccessibleInterface* i = rozhrani(o.w);
        QVERIFY(i);
        QCOMPARE(i->role(), o.role);
        QCOMPARE(i->text(QAccessible::Name), QString::fromUtf8(o.nazev));
    }
    // The waiting bar's value is the length drawn.
    m->Image10->Tag = 120;
    QAccessibleValueInterface* hodnota = rozhrani(m->Image10)->valueInterface();
    QVERIFY(hodnota);
    QCOMPARE(hodnota->currentValue().toInt(), 120);
    QCOMPARE(hodnota->maximumValue().toInt(), m->Image10->width());
    // The help's topics read as its rows, the header before them as Qt counts it.
    QAccessibleInterface* temata = rozhrani(m->TreeView1);
    QCOMPARE(temata->childCount(), m->TreeView1->topLevelItemCount() + 1);
    QCOMPARE(temata->child(1)->role(), QAccessible::TreeItem);
    QCOMPARE(temata->child(1)->text(QAccessible::Name), m->TreeView1->topLevelItem(0)->text(0));
    QCOMPARE(temata->indexOfChild(temata->child(2)), 2);
    QCOMPARE(temata->child(2)->parent(), temata);
}

void TestAccessibility::one_focus_and_nothing_hidden_shows()
{
    Prostredi p;
    auto m = otevri(p);
    QAccessibleInterface* okno = rozhrani(m.get());
    auto over = [&](const QString& kde, const QString& zamer) {
        QStringList se_zamerem, ukazane_skryte;
        projdi(okno, se_zamerem, ukazane_skryte);
        QVERIFY2(ukazane_skryte.isEmpty(), qPrintable(kde + u':' + ukazane_skryte.join(u',')));
        // The control with the focus, and within a board or list the cell or row it is on.
        QVERIFY2(!se_zamerem.isEmpty() && se_zamerem.size() <= 2 && se_zamerem.last().startsWith(zamer + u'/'),
                 qPrintable(kde + u':' + se_zamerem.join(u',')));
        if (se_zamerem.size() == 2) {
            QAccessibleInterface* f = rozhrani(QApplication::focusWidget());
            QVERIFY2(se_zamerem[0].startsWith(f->text(QAccessible::Name) + u'/') && f->focusChild(),
                     qPrintable(kde + u':' + se_zamerem.join(u',')));
        }
    };
    over(QStringLiteral("start"), QStringLiteral("Jméno černého hráče"));
    hra_dvou(*m);
    QAccessibleInterface* deska = rozhrani(m->Image1);
    over(QStringLiteral("deska"), QStringLiteral("D3"));
    // A move: the move list's new row is selected, but the focus stays on the board.
    klikni(*m, 4, 3);
    QCOMPARE(m->ListBox1->count(), 1);
    QAccessibleInterface* radek = rozhrani(m->ListBox1)->child(0);
    QVERIFY(radek->state().selected);
    QVERIFY(!radek->state().focused);
    over(QStringLiteral("po tahu"), QStringLiteral("D3"));
    // The focus on a button: no cell has it.
    m->SpeedButton9->setFocus();
    QVERIFY(!deska->focusChild());
    over(QStringLiteral("tlačítko"), QStringLiteral("Vzdát tah"));
    // The help over the board, then closed again: its topic list keeps its current row
    // but neither focus nor showing.
    m->Image1->setFocus();
    m->zobraz_help();
    over(QStringLiteral("nápověda"), m->TreeView1->currentItem()->text(0));
    m->SpeedButton8Click();
    over(QStringLiteral("po nápovědě"), QStringLiteral("D3"));
    // The board hidden behind the new-game screen.
    m->opust_hru();
    QVERIFY(!m->deska->isVisible());
    QVERIFY(!deska->focusChild());
    for (int i = 0; i < 64; ++i)
        QVERIFY(deska->child(i)->state().invisible);
    over(QStringLiteral("nová hra"), QStringLiteral("Jméno černého hráče"));
}

void TestAccessibility::the_board_reads_by_rows_columns_and_points()
{
    Prostredi p;
    auto m = otevri(p);
    hra_dvou(*m);
    QAccessibleInterface* deska = rozhrani(m->Image1);
    QAccessibleTableInterface* tabulka = deska->tableInterface();
    for (int i = 0; i < 8; ++i) {
        QCOMPARE(tabulka->rowDescription(i), QString::number(i + 1));
        QCOMPARE(tabulka->columnDescription(i), QString(QChar(u'A' + i)));
    }
    // A point names the cell under it, and nothing just outside the board.
    const struct {
        QPoint bod;
        const char* bunka;
    } body[] = {{{0, 0}, "A1"},     {{560, 0}, "H1"},   {{0, 560}, "A8"},     {{560, 560}, "H8"},
                {{69, 70}, "A2"},   {{70, 69}, "B1"},   {{-1, 10}, nullptr},  {{10, -1}, nullptr},
                {{561, 10}, nullptr}, {{10, 561}, nullptr}};
    for (const auto& b : body) {
        QAccessibleInterface* i = deska->childAt(m->Image1->mapToGlobal(b.bod).x(), m->Image1->mapToGlobal(b.bod).y());
        if (!b.bunka)
            QVERIFY2(!i, qPrintable(i ? i->text(QAccessible::Name) : QString()));
        else {
            QVERIFY(i);
            QCOMPARE(i->text(QAccessible::Name), QString::fromLatin1(b.bunka));
        }
    }
}

void TestAccessibility::no_move_is_offered_once_the_game_is_over()
{
    auto moznych = [](TMain& m) {
        int n = 0;
        for (int i = 0; i < 64; ++i)
            n += rozhrani(m.Image1)->child(i)->text(QAccessible::Value).endsWith(texty_desky::mozny_tah);
        return n;
    };
    {   // ended by its last move
        Prostredi p;
        auto m = otevri(p);
        hra_dvou(*m);
        rozestav(*m, {"BW......", "........", "........", "........", "........", "........", "........", "........"});
        QCOMPARE(moznych(*m), 1);
        klikni(*m, 3, 1);
        QVERIFY(konec);
        // A position with moves on the finished game's board: none is offered.
        rozestav(*m, {"........", "........", "........", "...BW...", "...WB...", "........", "........", "........"});
        QVERIFY(moznych_tahu(hrac) > 0);
        QCOMPARE(moznych(*m), 0);
    }
    {   // broken off as the peer left
        Prostredi p;
        auto m = otevri(p);
        hra_dvou(*m);
        pripojeno = true;
        QVERIFY(moznych(*m) > 0);
        m->ClientSocket1Disconnect();
        QVERIFY(konec);
        QCOMPARE(moznych(*m), 0);
    }
}

void TestAccessibility::stones_are_counted_in_czech()
{
    const std::pair<int, const char*> pocty[] = {{0, "0 kamenů"}, {1, "1 kámen"},  {2, "2 kameny"},  {3, "3 kameny"},
                                                 {4, "4 kameny"}, {5, "5 kamenů"}, {21, "21 kamenů"}, {64, "64 kamenů"}};
    for (auto [n, text] : pocty)
        QCOMPARE(texty_desky::kamenu(n), QString::fromUtf8(text));
}

void TestAccessibility::what_happens_is_told()
{
    Prostredi p;
    auto m = otevri(p);
    QCOMPARE(m->ohlaseni()->role(), QAccessible::Notification);
    hra_dvou(*m);
    QTRY_COMPARE(ohlaseno(*m), QStringLiteral("Na tahu je Alena"));
    klikni(*m, 4, 3);
    QTRY_COMPARE(ohlaseno(*m), m->ListBox1->item(0)->text() + QStringLiteral(". Na tahu je Jakub"));
    // The computer's or the peer's move is told as the own one: whatever the move list writes.
    m->hraj(3, 3, BILY);
    QTRY_VERIFY(ohlaseno(*m).startsWith(m->ListBox1->item(1)->text()));
    // The end: the result, as the result box shows it, not the turn line.
    rozestav(*m, {"BW......", "........", "........", "........", "........", "........", "........", "........"});
    klikni(*m, 3, 1);
    QVERIFY(m->vysledky->isVisible());
    QTRY_VERIFY(ohlaseno(*m).contains(m->Label10->text().simplified()));
    QVERIFY(ohlaseno(*m).startsWith(m->ListBox1->item(m->ListBox1->count() - 1)->text()));
}

void TestAccessibility::the_advice_is_told_as_it_changes()
{
    Prostredi p;
    auto m = otevri(p);
    m->Edit1->setText(QStringLiteral("Alena"));
    m->CheckBox1->setChecked(true);
    klikni(m->SpeedButton1);
    QVERIFY(m->GroupBox4->isVisible());
    const QString rada = m->Label17->text().simplified();
    QVERIFY(rada.startsWith(QStringLiteral("Máte")));
    QTRY_VERIFY2(ohlaseno(*m).endsWith(rada), qPrintable(ohlaseno(*m)));
    // The computer answers a move; then the advice is told after both moves, where it has
    // changed (the same advice again is not told twice).
    klikni(*m, 4, 3);
    QTRY_COMPARE(m->ListBox1->count(), 2);
    const QString nova = m->Label17->text().simplified();
    QTRY_VERIFY2(ohlaseno(*m).startsWith(m->ListBox1->item(1)->text()), qPrintable(ohlaseno(*m)));
    if (nova != rada)
        QVERIFY2(ohlaseno(*m).endsWith(nova), qPrintable(ohlaseno(*m)));
    else
        QVERIFY2(!ohlaseno(*m).contains(QStringLiteral("Máte")), qPrintable(ohlaseno(*m)));
}


void TestAccessibility::text_fields_answer_at_their_end()
{
    // A screen reader moving by words asks for the word at the end of the text; no question
    // about any part of any field's text may hang the program.
    Prostredi p;
    auto m = otevri(p);
    m->priprav_menu();
    const QList<QLineEdit*> pole = m->findChildren<QLineEdit*>();
    QVERIFY(pole.size() >= 6);
    using Otazka = QString (QAccessibleTextInterface::*)(int, QAccessible::TextBoundaryType, int*, int*) const;
    const std::pair<Otazka, const char*> otazky[] = {{&QAccessibleTextInterface::textAtOffset, "na"},
                                                     {&QAccessibleTextInterface::textBeforeOffset, "před"},
                                                     {&QAccessibleTextInterface::textAfterOffset, "za"}};
    for (QLineEdit* e : pole) {
        e->setMaxLength(100);
        e->setText(QStringLiteral("Jan Novák"));
        QAccessibleTextInterface* t = rozhrani(e)->textInterface();
        QVERIFY(t);
        const int n = int(e->text().size());
        for (auto hranice : {QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::SentenceBoundary,
                             QAccessible::LineBoundary})
            for (int offset = -1; offset <= n + 1; ++offset)
                for (auto [otazka, nazev] : otazky) {
                    // Asked on a thread of its own, the window's thread waiting: a question
                    // that never returns fails the test instead of hanging it.
                    auto slib = std::make_shared<std::promise<void>>();
                    std::future<void> hotovo = slib->get_future();
                    std::thread([=] {
                        int od = 0, po = 0;
                        (t->*otazka)(offset, hranice, &od, &po);
                        slib->set_value();
                    }).detach();
                    if (hotovo.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
                        std::fprintf(stderr, "FAIL: text %s offset %d (hranice %d) pole %s se nevrátil\n", nazev, offset,
                                     int(hranice), qPrintable(e->accessibleName()));
                        std::fflush(stderr);
                        std::_Exit(1);
                    }
                }
        // The answers at the end: no word there, the one line whole.
        int od = -2, po = -2;
        QCOMPARE(t->textAtOffset(n, QAccessible::WordBoundary, &od, &po), QString());
        QCOMPARE(t->textAtOffset(n, QAccessible::LineBoundary, &od, &po), e->text());
        QCOMPARE(std::pair(od, po), std::pair(0, n));
        QCOMPARE(t->textBeforeOffset(n, QAccessible::WordBoundary, &od, &po).trimmed(), e->text().section(u' ', -1));
    }
}

void TestAccessibility::text_fields_have_one_attribute_run()
{
    // A run of attributes of no length makes a screen reader cut the text before the run.
    Prostredi p;
    auto m = otevri(p);
    m->Edit1->setText(QStringLiteral("Šárka"));
    QAccessibleTextInterface* t = rozhrani(m->Edit1)->textInterface();
    QVERIFY(t);
    QCOMPARE(t->characterCount(), 5);
    QCOMPARE(t->text(0, t->characterCount()), QStringLiteral("Šárka"));
    for (int i = 0; i <= 5; ++i) {
        int od = -2, po = -2;
        t->attributes(i, &od, &po);
        QCOMPARE(std::pair(od, po), std::pair(0, 5));
    }
}

// Backspace and Ctrl+Z that take nothing back say why; Escape on the board says that it
// closes nothing.
void TestAccessibility::keys_that_do_nothing_say_why()
{
    Prostredi p;
    auto m = otevri(p);
    hra_dvou(*m);
    QTRY_COMPARE(ohlaseno(*m), QStringLiteral("Na tahu je Alena"));
    stiskni(Qt::Key_Escape);
    QTRY_COMPARE(ohlaseno(*m), texty_desky::escape_na_desce);
    QVERIFY(m->Image1->hasFocus());
    // Ended by its last move, the result closed: the board stays, and nothing goes back.
    rozestav(*m, {"BW......", "........", "........", "........", "........", "........", "........", "........"});
    klikni(*m, 3, 1);
    QVERIFY(konec);
    QTRY_VERIFY(m->vysledky->isVisible());
    klikni(m->SpeedButton13);
    QVERIFY(m->deska->isVisible());
    for (Qt::Key klavesa : {Qt::Key_Backspace, Qt::Key_Z}) {
        m->Image1->setFocus();
        m->ohlas(QStringLiteral("Jiné."));
        QTRY_VERIFY(ohlaseno(*m).contains(QStringLiteral("Jiné.")));
        QTest::keyClick(m->Image1, klavesa, klavesa == Qt::Key_Z ? Qt::ControlModifier : Qt::NoModifier);
        QTRY_COMPARE(ohlaseno(*m), texty_desky::hra_skoncila);
    }
    m->opust_hru();
    // A network game: the peer has no message for it.
    hra_dvou(*m);
    klikni(*m, 4, 3);
    QTRY_VERIFY(ohlaseno(*m).endsWith(QStringLiteral("Na tahu je Jakub")));
    typ_hry = sit_server;
    stiskni(Qt::Key_Backspace);
    QTRY_COMPARE(ohlaseno(*m), texty_desky::nevraci_se_v_siti);
    QCOMPARE(historie, QStringLiteral("43"));
    typ_hry = lokalni;
}

// The help's text is read by the arrows: a caret moves in it line by line, as in any
// read-only document, and the text stays as it is.
void TestAccessibility::the_help_text_has_a_caret()
{
    Prostredi p;
    auto m = otevri(p);
    m->zobraz_help();
    QTextEdit* text = m->RichEdit1;
    QVERIFY(text->isVisible());
    text->setFocus();
    const QString pred = text->toPlainText();
    QCOMPARE(text->textCursor().position(), 0);
    QTest::keyClick(text, Qt::Key_Down);
    const int druhy_radek = text->textCursor().position();
    QVERIFY(druhy_radek > 0);
    QTest::keyClick(text, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(text->textCursor().position(), pred.size());
    QTest::keyClick(text, Qt::Key_X);
    QCOMPARE(text->toPlainText(), pred);
    QAccessibleTextInterface* cteni = rozhrani(text)->textInterface();
    QVERIFY(cteni);
    QCOMPARE(cteni->cursorPosition(), pred.size());
}

// What a screen reader's flat review reads of the game screen: each cell's text is its
// square and its stone; a player's box is read by its name alone, its labels never apart.
void TestAccessibility::flat_review_reads_stones_and_whole_boxes()
{
    Prostredi p;
    auto m = otevri(p);
    hra_dvou(*m);
    QAccessibleInterface* deska = rozhrani(m->Image1);
    const std::pair<QPoint, const char*> bunky[] = {{{3, 4}, "C4 prázdné"}, {{4, 4}, "D4 bílý"}, {{5, 4}, "E4 černý"}};
    for (const auto& [bunka, text] : bunky) {
        QAccessibleTextInterface* cteni = deska->child((bunka.y() - 1) * 8 + bunka.x() - 1)->textInterface();
        QVERIFY(cteni);
        QCOMPARE(cteni->text(0, cteni->characterCount()), QString::fromUtf8(text));
    }
    klikni(*m, 4, 3);
    QAccessibleTextInterface* d4 = deska->child(3 * 8 + 3)->textInterface();
    QCOMPARE(d4->text(0, d4->characterCount()), QStringLiteral("D4 černý"));
    for (QLabel* popisek : {m->Label15, m->Label18, m->Label20, m->Label13, m->Label19, m->Label21}) {
        QAccessibleInterface* i = rozhrani(popisek);
        QVERIFY2(i->state().invisible && i->text(QAccessible::Name).isEmpty(), qPrintable(popisek->text()));
    }
    QCOMPARE(rozhrani(m->Panel1)->text(QAccessible::Name), QStringLiteral("Černý: Alena, 4 kameny, 00:00"));
}

// While the game menu or the help lies over a screen, what it covers is not among the
// children a screen reader reads; once it closes, it is again.
void TestAccessibility::a_covered_screen_is_not_read()
{
    Prostredi p;
    auto m = otevri(p);
    hra_dvou(*m);
    QAccessibleInterface* hra = rozhrani(m->deska);
    QAccessibleInterface* okno = rozhrani(m.get());
    const int deti_hry = hra->childCount(), deti_okna = okno->childCount();
    QVERIFY(deti_hry > 1);
    klikni(m->SpeedButton10);
    QTRY_VERIFY(m->menu->isVisible());
    QCOMPARE(hra->childCount(), 1);
    QCOMPARE(hra->child(0), rozhrani(m->menu));
    QCOMPARE(hra->indexOfChild(rozhrani(m->menu)), 0);
    QCOMPARE(hra->indexOfChild(rozhrani(m->Image1)), -1);
    m->zobraz_help();
    QVERIFY(m->help->isVisible());
    QCOMPARE(okno->childCount(), 1);
    QCOMPARE(okno->child(0), rozhrani(m->help));
    klikni(m->SpeedButton8);
    QTRY_VERIFY(!m->help->isVisible());
    QCOMPARE(okno->childCount(), deti_okna);
    // The settings, opened from the menu, cover the game and its menu alike.
    m->zobraz_nastaveni();
    QVERIFY(m->panel_nastaveni->isVisible());
    QCOMPARE(okno->childCount(), 1);
    QCOMPARE(okno->child(0), rozhrani(m->panel_nastaveni));
    klikni(m->zavrit_nastaveni);
    QTRY_VERIFY(!m->panel_nastaveni->isVisible());
    QCOMPARE(okno->childCount(), deti_okna);
    klikni(m->SpeedButton5);
    QTRY_VERIFY(!m->menu->isVisible());
    QCOMPARE(hra->childCount(), deti_hry);
}

void TestAccessibility::what_changes_nothing_is_told()
{
    Prostredi p;
    auto m = otevri(p);
    hra_dvou(*m);
    QTRY_COMPARE(ohlaseno(*m), QStringLiteral("Na tahu je Alena"));
    // Nothing to take back at the start.
    stiskni(Qt::Key_Backspace);
    QTRY_COMPARE(ohlaseno(*m), QStringLiteral("Není co vrátit."));
    // A square where no move is possible: said, nothing drawn.
    const QImage pred = m->Image1->grab().toImage();
    stiskni(Qt::Key_Home);
    stiskni(Qt::Key_Return);
    QTRY_COMPARE(ohlaseno(*m), QStringLiteral("Na A1 nelze táhnout."));
    QVERIFY(historie.isEmpty());
    stiskni(Qt::Key_Down);
    stiskni(Qt::Key_Return);
    QTRY_COMPARE(ohlaseno(*m), QStringLiteral("Na A2 nelze táhnout."));
    QVERIFY(p.zpravy.isEmpty());
    m->opust_hru();

    // Against the computer: during its two seconds Enter says whose turn it is, and no cell
    // offers a move.
    klikni(m->RadioButton3);
    m->Edit1->setText(QStringLiteral("Alena"));
    m->CheckBox1->setChecked(false);
    klikni(m->SpeedButton1);
    stiskni(Qt::Key_Return);   // D3, where the start put the cursor
    QCOMPARE(historie, QStringLiteral("43"));
    QVERIFY(m->Timer3->isActive());
    QTest::keyClick(m->Image1, Qt::Key_C);
    QTest::keyClick(m->Image1, Qt::Key_3);   // white's own square
    QTRY_VERIFY(ohlaseno(*m).endsWith(QStringLiteral("Na tahu je ") + jmena[1]));
    stiskni(Qt::Key_Return);
    QTRY_COMPARE(ohlaseno(*m), QStringLiteral("Na tahu je ") + jmena[1] + u'.');
    QAccessibleInterface* deska = rozhrani(m->Image1);
    for (int i = 0; i < 64; ++i)
        QVERIFY2(!deska->child(i)->text(QAccessible::Value).contains(QStringLiteral("možný tah")),
                 qPrintable(deska->child(i)->text(QAccessible::Name)));
    QCOMPARE(historie, QStringLiteral("43"));
    m->Timer3Timer();
    QCOMPARE(hrac, CERNY);
    int moznych = 0;
    for (int i = 0; i < 64; ++i)
        moznych += deska->child(i)->text(QAccessible::Value).endsWith(QStringLiteral("možný tah"));
    QCOMPARE(moznych, moznych_tahu(CERNY));
}

void TestAccessibility::no_move_is_told_without_the_advisor()
{
    Prostredi p;
    auto m = otevri(p);
    hra_dvou(*m);
    // Black on turn has no move, white has one: black is told, as the advice would be.
    rozestav(*m, {"WB......", "........", "........", "........", "........", "........", "........", "........"});
    QCOMPARE(moznych_tahu(CERNY), 0);
    QCOMPARE(moznych_tahu(BILY), 1);
    hrac = BILY;
    m->zobraz_hrace();
    QTRY_COMPARE(ohlaseno(*m), QStringLiteral("Na tahu je Jakub"));
    hrac = CERNY;
    m->zobraz_hrace();
    QTRY_VERIFY2(ohlaseno(*m).endsWith(QStringLiteral("Nemáte žádný tah, stiskněte Vzdát tah.")), qPrintable(ohlaseno(*m)));
}

void TestAccessibility::the_status_key()
{
    Prostredi p;
    auto m = otevri(p);
    hra_dvou(*m);
    stiskni(Qt::Key_Return);   // D3
    m->Timer1->stop();
    m->Timer1Timer();
    QTRY_VERIFY(ohlaseno(*m).endsWith(QStringLiteral("Na tahu je Jakub")));
    QTest::keyClick(m->Image1, Qt::Key_S, Qt::NoModifier);
    QTRY_COMPARE(ohlaseno(*m), QStringLiteral("Černý: Alena, 4 kameny, ") + m->Label20->text() +
                                   QStringLiteral(". Bílý: Jakub, 1 kámen, ") + m->Label21->text() +
                                   QStringLiteral(". Na tahu je Jakub."));
    QCOMPARE(m->Label21->text(), QStringLiteral("00:01"));
    QCOMPARE(historie, QStringLiteral("43"));   // nothing played, the cursor where it was
    QCOMPARE(m->Image1->kurzor(), QPoint(4, 3));
}

void TestAccessibility::the_end_leaves_no_advice()
{
    Prostredi p;
    auto m = otevri(p);
    m->Edit1->setText(QStringLiteral("Alena"));
    m->CheckBox1->setChecked(true);
    klikni(m->SpeedButton1);
    QVERIFY(m->Label17->text().contains(QStringLiteral("Hrajte na")) || m->Label17->text().contains(QStringLiteral("Nejvýhodnější")));
    rozestav(*m, {"BW......", "........", "........", "........", "........", "........", "........", "........"});
    klikni(*m, 3, 1);
    QVERIFY(konec);
    QVERIFY(!m->Label17->text().contains(QStringLiteral("na ")));
    QCOMPARE(m->Label17->text(), QStringLiteral("Hra skončila."));
}

void TestAccessibility::a_slot_list_reads_its_slot()
{
    // Named by its label, and the slot shown read after the name: as the list's description,
    // which follows the arrows.
    Prostredi p;
    auto m = otevri(p);
    klikni(m->RadioButton7);
    m->ComboBox1->setFocus();
    QAccessibleInterface* seznam = rozhrani(m->ComboBox1);
    QCOMPARE(seznam->text(QAccessible::Name), QStringLiteral("Uložená hra"));
    QCOMPARE(seznam->text(QAccessible::Value), m->ComboBox1->itemText(0));
    QTest::keyClick(m->ComboBox1, Qt::Key_Down);
    QCOMPARE(m->ComboBox1->currentIndex(), 1);
    QVERIFY(m->ComboBox1->itemText(1) != m->ComboBox1->itemText(0));
    QCOMPARE(seznam->text(QAccessible::Value), m->ComboBox1->itemText(1));
    // Its text, as flat review reads it: the name, then the slot; the computer's strength
    // the choice alone, its caption shown beside it read where it stands.
    QAccessibleTextInterface* text = seznam->textInterface();
    QVERIFY(text);
    QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("Uložená hra: ") + m->ComboBox1->itemText(1));
    QAccessibleTextInterface* sila = rozhrani(m->ComboBox3)->textInterface();
    QVERIFY(sila);
    QCOMPARE(sila->text(0, sila->characterCount()), m->ComboBox3->currentText());
    m->popisek_sily->hide();
    QCOMPARE(sila->text(0, sila->characterCount()), QStringLiteral("Síla počítače: ") + m->ComboBox3->currentText());
}

void TestAccessibility::a_resumed_game_is_one_notice()
{
    Prostredi p;
    auto m = otevri(p);
    hra_dvou(*m);
    while (historie.size() < 120 && !konec) {
        if (const auto tah = prvni_tah())
            m->hraj(tah->x(), tah->y(), hrac);
        else
            m->vzdat_tah(hrac);
    }
    QVERIFY(!konec);
    m->priprav_menu();
    m->uloz_hru(1, QStringLiteral("Dlouhá partie"));
    m->opust_hru();
    QTRY_VERIFY(!m->deska->isVisible());
    // The list fills in one change, the cells without a change told each, and one notice.
    QSignalSpy radky(m->ListBox1->model(), &QAbstractItemModel::rowsInserted);
    m->start_ulozene(1);
    QCOMPARE(m->ListBox1->count(), 60);
    QCOMPARE(radky.count(), 1);
    QTRY_VERIFY(!ohlaseno(*m).isEmpty() && ohlaseno(*m) != QStringLiteral("Na tahu je Alena"));
    QCoreApplication::processEvents();
    QCOMPARE(ohlaseno(*m), QStringLiteral("Dlouhá partie, 61. tah. Černý ") + texty_desky::kamenu(pocet_kamenu(CERNY)) +
                               QStringLiteral(", bílý ") + texty_desky::kamenu(pocet_kamenu(BILY)) +
                               QStringLiteral(". Na tahu je ") + jmena[hrac] + u'.');
    // The game is whole: its board, record, last move and the list's last line.
    QCOMPARE(historie.size(), 120);
    QCOMPARE(m->ListBox1->currentRow(), 59);
    QVERIFY(!m->Image1->posledni_tah().isNull());
}

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
