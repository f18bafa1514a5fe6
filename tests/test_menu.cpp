// The game menu over the player panel: its layout, opening and going back, the save list's
// selection, leaving the game with and without the question, and the result box's way back
// to the new-game screen.

#include "flow/stav.h"
#include "prostredi.h"
#include "saves/ulozena_hra.h"

#include <QTest>

namespace {
const QString otazka_konce = QStringLiteral("Opravdu si přejete ukončit hru?");
// One black move on C1 takes white's only stone and ends the game.
const std::array<const char*, 8> posledni_tah = {"BW......", "........", "........", "........",
                                                 "........", "........", "........", "........"};

// A two-player game started from the new-game screen.
void hra_dvou(TMain& m)
{
    klikni(m.RadioButton4);
    m.Edit1->setText(QStringLiteral("Alena"));
    m.Edit2->setText(QStringLiteral("Jakub"));
    QTest::mouseClick(m.SpeedButton1, Qt::LeftButton);
}

void otevri_menu(TMain& m) { QTest::mouseClick(m.SpeedButton10, Qt::LeftButton); }

// The game ended by a move and the result box closed with "Zavřít".
void dohraj(TMain& m)
{
    rozestav(m, posledni_tah);
    klikni(m, 3, 1);
    QVERIFY(konec);
    QTest::mouseClick(m.SpeedButton13, Qt::LeftButton);
}
} // namespace

class TestMenu : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void layout_over_the_player_panel()
    {
        Prostredi p({800, 600});
        auto m = otevri(p);
        QVERIFY(!m->GroupBox3);   // built when a game starts, not at start-up
        hra_dvou(*m);
        QVERIFY(m->menu->isHidden());
        otevri_menu(*m);
        QVERIFY(m->menu->isVisible());
        QVERIFY(m->Panel3->isVisible());
        QCOMPARE(m->menu->geometry(), m->Panel3->geometry());
        QCOMPARE(m->menu->size(), QSize(209, 561));
        QVERIFY(m->menu->isAncestorOf(m->deska->childAt(m->Panel3->geometry().center())));   // on top
        QCOMPARE(m->menu->barva(), QColor(0, 0, 128));

        const std::tuple<QWidget*, QWidget*, QRect> mista[] = {
            {m->Label24, m->menu, {8, 16, 193, 49}},          {m->GroupBox3, m->menu, {16, 72, 177, 169}},
            {m->ComboBox2, m->GroupBox3, {16, 24, 145, 24}},  {m->Edit6, m->GroupBox3, {16, 72, 145, 24}},
            {m->SpeedButton4, m->GroupBox3, {16, 112, 145, 41}}, {m->SpeedButton7, m->menu, {16, 256, 177, 41}},
            {m->SpeedButton6, m->menu, {16, 312, 177, 41}},   {m->vratit_tah, m->menu, {16, 360, 177, 38}},
            {m->znovu_zahrat, m->menu, {16, 398, 177, 38}},   {m->nastaveni_z_menu, m->menu, {16, 436, 177, 33}},
            {m->zapis_partie, m->menu, {16, 469, 177, 33}},
            {m->SpeedButton5, m->menu, {16, 504, 177, 41}}};
        for (auto [w, rodic, misto] : mista) {
            QCOMPARE(w->parentWidget(), rodic);
            QCOMPARE(w->geometry(), misto);
        }
        QCOMPARE(m->Label16->pos(), QPoint(16, 56));
        QCOMPARE(m->Label16->text(), QStringLiteral("Název hry:"));
        QCOMPARE(m->Label24->text(), QStringLiteral("Tavrela 1.1"));
        QCOMPARE(m->GroupBox3->title(), QStringLiteral(" Uložení aktuální hry "));
        QCOMPARE(m->Edit6->maxLength(), 16);

        const std::pair<QWidget*, int> pisma[] = {{m->Label24, 37}, {m->GroupBox3, 13}, {m->ComboBox2, 13},
                                                  {m->Label16, 13}, {m->Edit6, 13},     {m->SpeedButton5, 21}};
        for (auto [w, pixelu] : pisma) {
            QCOMPARE(w->font().family(), QStringLiteral("Tahoma"));
            QCOMPARE(w->font().pixelSize(), pixelu);
        }
        for (QWidget* w : {static_cast<QWidget*>(m->ComboBox2), static_cast<QWidget*>(m->Edit6)})
            QCOMPARE(w->palette().color(QPalette::Base), QColor(166, 202, 240));
        QCOMPARE(m->ComboBox2->palette().color(QPalette::ButtonText), QColor(Qt::black));
        const std::pair<Tlacitko*, const char*> tlacitka[] = {
            {m->SpeedButton4, "Uložit hru"}, {m->SpeedButton7, "Nápověda"},
            {m->SpeedButton6, "Konec hry"},  {m->SpeedButton5, "Zpět"},
            {m->vratit_tah, "Vrátit tah"},   {m->znovu_zahrat, "Znovu zahrát"}};
        for (auto [tlacitko, text] : tlacitka) {
            QCOMPARE(tlacitko->text(), QString::fromUtf8(text));
            QVERIFY(!tlacitko->icon().isNull());
        }

        // The keys are told with the buttons that stand for them.
        QCOMPARE(m->vratit_tah->accessibleDescription(), QStringLiteral("Backspace, Ctrl+Z"));
        QCOMPARE(m->znovu_zahrat->accessibleDescription(), QStringLiteral("Ctrl+Y, Ctrl+Shift+Z"));

        // Keyboard order: the list, then the name.
        m->ComboBox2->setFocus();
        QTest::keyClick(m->ComboBox2, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), m->Edit6);
    }

    void the_save_list_remembers_its_slot()
    {
        Prostredi p;
        auto m = otevri(p);
        klikni(m->RadioButton7);
        QTest::keyClick(m->ComboBox1, Qt::Key_Down);
        QTest::keyClick(m->ComboBox1, Qt::Key_Down);
        QTest::keyClick(m->ComboBox1, Qt::Key_Down);
        hra_dvou(*m);

        // The first opening proposes the slot picked on the new-game screen.
        otevri_menu(*m);
        QCOMPARE(m->ComboBox2->count(), 10);
        QCOMPARE(m->ComboBox2->currentIndex(), 3);
        QCOMPARE(m->Edit6->text(), QStringLiteral("Uložená hra 4"));
        QCOMPARE(QApplication::focusWidget(), m->Edit6);
        QCOMPARE(m->Edit6->selectedText(), m->Edit6->text());

        // Choosing another slot proposes its name; chosen in the opened list, the name is
        // ready to be typed over (the closed list's arrows: test_keys).
        m->ComboBox2->setFocus();
        m->ComboBox2->showPopup();
        QTest::keyClick(m->ComboBox2->view(), Qt::Key_Down);
        QTest::keyClick(m->ComboBox2->view(), Qt::Key_Return);
        QCOMPARE(m->Edit6->text(), QStringLiteral("Uložená hra 5"));
        QCOMPARE(QApplication::focusWidget(), m->Edit6);
        QCOMPARE(m->Edit6->selectedText(), m->Edit6->text());

        // A later opening keeps the menu's own choice, whatever the new-game screen holds.
        m->Edit6->setText(QStringLiteral("rozepsáno"));
        QTest::mouseClick(m->SpeedButton5, Qt::LeftButton);
        QVERIFY(m->menu->isHidden());
        otevri_menu(*m);
        QCOMPARE(m->ComboBox2->currentIndex(), 4);
        QCOMPARE(m->Edit6->text(), QStringLiteral("Uložená hra 5"));
        QVERIFY(p.zpravy.isEmpty());
    }

    void the_game_goes_on_beside_the_open_menu()
    {
        Prostredi p;
        auto m = otevri(p);
        hra_dvou(*m);
        otevri_menu(*m);
        QVERIFY(m->Timer1->isActive());
        klikni(*m, 4, 3);
        QCOMPARE(pole[4][3], CERNY);
        QCOMPARE(hrac, Bunka(1));
        QVERIFY(m->menu->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(m->Label21->text(), QStringLiteral("00:01"), 3000);   // white's clock runs

        // "Nápověda" keeps the menu open and fails nowhere.
        QTest::mouseClick(m->SpeedButton7, Qt::LeftButton);
        QVERIFY(m->menu->isVisible());
        QVERIFY(p.zpravy.isEmpty());
        QTest::mouseClick(m->SpeedButton8, Qt::LeftButton);   // closes the help

        QTest::mouseClick(m->SpeedButton5, Qt::LeftButton);
        QVERIFY(m->menu->isHidden());
        QVERIFY(m->Panel3->isVisible());
        QVERIFY(m->Timer1->isActive());
    }

    void back_after_the_end_leaves_the_clocks_stopped()
    {
        Prostredi p;
        auto m = otevri(p);
        hra_dvou(*m);
        m->Timer1Timer();
        dohraj(*m);
        otevri_menu(*m);
        QTest::mouseClick(m->SpeedButton5, Qt::LeftButton);
        QVERIFY(!m->Timer1->isActive());
        QCOMPARE(m->Label20->text(), QStringLiteral("00:01"));
        QVERIFY(m->Panel3->isVisible());
    }

    void ending_the_game_data()
    {
        QTest::addColumn<bool>("skoncila");
        QTest::addColumn<bool>("odpoved");
        QTest::addColumn<bool>("otazka");
        QTest::addColumn<bool>("odchod");
        QTest::newRow("running, Yes") << false << true << true << true;
        QTest::newRow("running, No") << false << false << true << false;
        QTest::newRow("over: nothing asked") << true << false << false << true;
    }
    void ending_the_game()
    {
        QFETCH(bool, skoncila);
        QFETCH(bool, odpoved);
        QFETCH(bool, otazka);
        QFETCH(bool, odchod);
        Prostredi p;
        p.odpoved = odpoved;
        auto m = otevri(p);
        m->Edit1->setText(QStringLiteral("Alena"));
        QTest::mouseClick(m->SpeedButton1, Qt::LeftButton);   // against the computer
        if (skoncila)
            dohraj(*m);
        else
            klikni(*m, 4, 3);   // the computer's move now waits out its delay
        QCOMPARE(m->Timer3->isActive(), !skoncila);
        otevri_menu(*m);
        m->ComboBox2->setCurrentIndex(1);
        m->Edit6->setText(QStringLiteral("Partie"));
        if (!skoncila)
            QTest::mouseClick(m->SpeedButton4, Qt::LeftButton);
        p.zpravy.clear();
        const QString pred = historie;

        QTest::mouseClick(m->SpeedButton6, Qt::LeftButton);
        QCOMPARE(p.texty(), otazka ? QStringList{otazka_konce} : QStringList{});
        if (otazka)
            QCOMPARE(p.zpravy[0].ikona, platforma::Ikona::otazka);
        QCOMPARE(m->nova->isVisible(), odchod);
        QCOMPARE(m->deska->isVisible(), !odchod);
        QCOMPARE(m->menu->isVisible(), !odchod);
        QCOMPARE(historie, pred);
        // Leaving stops the clock and the computer's pending move; staying keeps both.
        QCOMPARE(m->Timer1->isActive(), !odchod && !skoncila);
        QCOMPARE(m->Timer3->isActive(), !odchod && !skoncila);
        if (odchod && !skoncila)
            QCOMPARE(m->ComboBox1->itemText(1), QStringLiteral("Partie"));   // the list shows the new save
    }

    void result_box_konec_returns_with_a_fresh_list()
    {
        Prostredi p;
        auto m = otevri(p);
        hra_dvou(*m);
        otevri_menu(*m);
        m->ComboBox2->setCurrentIndex(2);
        m->Edit6->setText(QStringLiteral("Rozehraná"));
        QTest::mouseClick(m->SpeedButton4, Qt::LeftButton);
        // The last move is played with the menu still open.
        rozestav(*m, posledni_tah);
        klikni(*m, 3, 1);
        QVERIFY(m->vysledky->isVisible());
        QTest::mouseClick(m->SpeedButton15, Qt::LeftButton);
        QVERIFY(m->nova->isVisible());
        QVERIFY(m->deska->isHidden());
        QVERIFY(!m->Timer1->isActive());
        QVERIFY(!m->Timer3->isActive());
        QCOMPARE(m->ComboBox1->itemText(2), QStringLiteral("Rozehraná"));

        // The next game begins with its players in view.
        QTest::mouseClick(m->SpeedButton1, Qt::LeftButton);
        QVERIFY(m->deska->isVisible());
        QVERIFY(m->menu->isHidden());
        QVERIFY(m->Panel3->isVisible());
    }
};

QTEST_MAIN(TestMenu)
#include "test_menu.moc"
