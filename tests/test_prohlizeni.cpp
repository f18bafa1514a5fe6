// Reviewing the game from the move list: each line shows the board as the game stood after
// it, while the game itself goes on untouched.

#include "flow/stav.h"
#include "flow/vraceni.h"
#include "saves/soubor_her.h"
#include "saves/ulozena_hra.h"
#include "prostredi.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>

namespace {
// Recorded games, two characters an entry, "00" a pass: white passes at entry 23 of the
// first; the second ends by rule after nine moves.
const QString bily_pasuje = QStringLiteral("5666654637473828356436251826748476485886676878004357");
const QString kratka = QStringLiteral("566676463435367788");

void hra_dvou(TMain& m)
{
    klikni(m.RadioButton4);
    m.Edit1->setText(QStringLiteral("Eva"));
    m.Edit2->setText(QStringLiteral("Jakub"));
    klikni(m.SpeedButton1);
}

void proti_pocitaci(TMain& m)
{
    klikni(m.RadioButton1);
    m.Edit1->setText(QStringLiteral("Alena"));
    m.CheckBox1->setChecked(false);
    klikni(m.SpeedButton1);
}

void zahraj(TMain& m, const QString& zaznam, int k)
{
    const int x = zaznam[2 * k].digitValue(), y = zaznam[2 * k + 1].digitValue();
    if (x == 0)
        klikni(m.SpeedButton9);
    else
        klikni(m, x, y);
}

// What the board screen shows of a moment of the game.
struct Obraz {
    Pozice pozice;
    QImage deska;   // the board as drawn, the last move's mark included
    QString cerni, bili;
    QPoint posledni;
};

Obraz obraz(TMain& m, const Pozice& pozice)
{
    return {pozice, m.Image1->grab().toImage(), m.Label15->text(), m.Label13->text(), m.Image1->posledni_tah()};
}

// A click on line `radek` of the move list, as the mouse user chooses it.
void vyber(TMain& m, int radek)
{
    QListWidgetItem* polozka = m.ListBox1->item(radek);
    m.ListBox1->scrollToItem(polozka);
    QTest::mouseClick(m.ListBox1->viewport(), Qt::LeftButton, {}, m.ListBox1->visualItemRect(polozka).center());
}

QString ohlaseno(TMain& m) { return m.ohlaseni()->text(QAccessible::Name); }

// What a screen reader reads of a cell: its value, and its text as flat review reads it.
QAccessibleInterface* bunka(TMain& m, int x, int y)
{
    return QAccessible::queryAccessibleInterface(m.Image1)->child((y - 1) * 8 + x - 1);
}
QString hodnota(TMain& m, int x, int y) { return bunka(m, x, y)->text(QAccessible::Value); }
QString text_pole(TMain& m, int x, int y)
{
    QAccessibleTextInterface* text = bunka(m, x, y)->textInterface();
    return text->text(0, text->characterCount());
}

// The reviewed moment is the recorded one, and the game's own board has not changed.
void je_prohlizeno(TMain& m, const Obraz& ma_byt, int tahu, const Pozice& zive)
{
    QCOMPARE(m.prohlizeny_tah(), tahu);
    QVERIFY(m.prohlizena_pozice() == ma_byt.pozice);
    QVERIFY(aktualni_pozice() == zive);
    const Obraz je = obraz(m, aktualni_pozice());
    QCOMPARE(je.cerni, ma_byt.cerni);
    QCOMPARE(je.bili, ma_byt.bili);
    QCOMPARE(je.posledni, ma_byt.posledni);
    QVERIFY(je.deska == ma_byt.deska);
    // The line under the board, not over it.
    QVERIFY(m.prohlizeni_radek->isVisible());
    QVERIFY(!m.prohlizeni_radek->geometry().intersects(m.Image1->geometry()));
    QCOMPARE(m.prohlizeni_radek->text(),
             QStringLiteral("Prohlížíte %1. tah. Zpět ke hře: Esc, End nebo klepnutí na desku.").arg(tahu));
}
#define JE_PROHLIZENO(m, ma_byt, tahu, zive)                                                               \
    do {                                                                                                   \
        je_prohlizeno(m, ma_byt, tahu, zive);                                                              \
        if (QTest::currentTestFailed())                                                                    \
            return;                                                                                        \
    } while (false)

void je_zive(TMain& m, const Obraz& zive)
{
    QCOMPARE(m.prohlizeny_tah(), -1);
    QVERIFY(!m.prohlizena_pozice());
    QVERIFY(!m.prohlizeni_radek->isVisible());
    const Obraz je = obraz(m, aktualni_pozice());
    QVERIFY(je.pozice == zive.pozice);
    QCOMPARE(je.cerni, zive.cerni);
    QCOMPARE(je.bili, zive.bili);
    QCOMPARE(je.posledni, zive.posledni);
    QVERIFY(je.deska == zive.deska);
}
#define JE_ZIVE(m, zive)                                                                                   \
    do {                                                                                                   \
        je_zive(m, zive);                                                                                  \
        if (QTest::currentTestFailed())                                                                    \
            return;                                                                                        \
    } while (false)

// Plays a record between two players, the board recorded after each entry.
QList<Obraz> odehraj(TMain& m, const QString& zaznam)
{
    hra_dvou(m);
    QList<Obraz> obrazy{obraz(m, aktualni_pozice())};
    for (int k = 0; k < zaznam.size() / 2; ++k) {
        zahraj(m, zaznam, k);
        obrazy << obraz(m, aktualni_pozice());
    }
    return obrazy;
}
} // namespace

class TestProhlizeni : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { platforma::nastav_nahodu([](int) { return 0; }); }

    // Every line but the last shows the board after it: the stones, the mark of its move, the
    // counts; the last line is the live board again. During the game and after its end.
    void each_line_shows_the_board_after_it_data()
    {
        QTest::addColumn<QString>("zaznam");
        QTest::addColumn<bool>("skonci");
        QTest::newRow("during a game, a pass among the moves") << bily_pasuje << false;
        QTest::newRow("after the end") << kratka << true;
    }
    void each_line_shows_the_board_after_it()
    {
        QFETCH(QString, zaznam);
        QFETCH(bool, skonci);
        Prostredi p;
        auto m = otevri(p);
        const QList<Obraz> obrazy = odehraj(*m, zaznam);
        QCOMPARE(konec, skonci);
        if (skonci) {
            QVERIFY(m->vysledky->isVisible());
            klikni(m->SpeedButton13);   // "Zavřít": the final position and the list stay
        }
        const qsizetype n = zaznam.size() / 2;
        QCOMPARE(m->ListBox1->count(), n);
        const Pozice zive = aktualni_pozice();
        for (int tahu = 1; tahu < n; ++tahu) {
            vyber(*m, tahu - 1);
            JE_PROHLIZENO(*m, obrazy[tahu], tahu, zive);
        }
        QVERIFY(m->Timer1->isActive() != skonci);
        vyber(*m, int(n) - 1);
        JE_ZIVE(*m, obrazy[n]);
        QVERIFY(p.zpravy.isEmpty());
    }

    // The list's keys once Tab has reached it, and the board's while it shows a review.
    void the_keys_step_through_the_game()
    {
        Prostredi p;
        auto m = otevri(p);
        const QList<Obraz> obrazy = odehraj(*m, bily_pasuje);
        const int n = int(obrazy.size()) - 1;
        const Pozice zive = aktualni_pozice();
        QTest::keyClick(m->Image1, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), m->ListBox1);
        const struct {
            Qt::Key klavesa;
            int tahu;   // -1 live
        } kroky[] = {{Qt::Key_Up, n - 1},   {Qt::Key_Up, n - 2},  {Qt::Key_Left, n - 3}, {Qt::Key_Right, n - 2},
                     {Qt::Key_Home, 1},     {Qt::Key_Right, 2},   {Qt::Key_Escape, -1},  {Qt::Key_Left, n - 1},
                     {Qt::Key_End, -1},     {Qt::Key_Up, n - 1},  {Qt::Key_Down, -1}};
        for (const auto& krok : kroky) {
            QTest::keyClick(m->ListBox1, krok.klavesa);
            if (krok.tahu < 0)
                JE_ZIVE(*m, obrazy[n]);
            else
                JE_PROHLIZENO(*m, obrazy[krok.tahu], krok.tahu, zive);
        }
        // On the board: Home, End and the arrows step, Escape goes back.
        vyber(*m, 4);
        m->Image1->setFocus(Qt::TabFocusReason);
        const struct {
            Qt::Key klavesa;
            int tahu;
        } na_desce[] = {{Qt::Key_Left, 4}, {Qt::Key_Right, 5}, {Qt::Key_Right, 6}, {Qt::Key_Home, 1},
                        {Qt::Key_Escape, -1}};
        for (const auto& krok : na_desce) {
            QTest::keyClick(m->Image1, krok.klavesa);
            if (krok.tahu < 0)
                JE_ZIVE(*m, obrazy[n]);
            else
                JE_PROHLIZENO(*m, obrazy[krok.tahu], krok.tahu, zive);
        }
        // Escape ends it wherever the focus is on the board screen: on "Vzdát tah" too.
        vyber(*m, 3);
        m->SpeedButton9->setFocus(Qt::TabFocusReason);
        QTest::keyClick(m->SpeedButton9, Qt::Key_Escape);
        JE_ZIVE(*m, obrazy[n]);
        m->Image1->setFocus(Qt::TabFocusReason);
        // Live again, the arrows are the cursor's as before.
        QVERIFY(!m->Image1->kurzor_videt());
        QTest::keyClick(m->Image1, Qt::Key_Right);
        QCOMPARE(m->prohlizeny_tah(), -1);
        QVERIFY(m->Image1->kurzor_videt());
        QVERIFY(p.zpravy.isEmpty());
    }

    // A click on the board or Enter there brings the live board back and plays nothing; the
    // next click plays. A take-back ends the review too.
    void no_move_is_made_on_a_reviewed_board()
    {
        Prostredi p;
        auto m = otevri(p);
        odehraj(*m, bily_pasuje.left(20));
        const QPoint tah = *prvni_tah();
        const Obraz zive = obraz(*m, aktualni_pozice());
        vyber(*m, 2);
        klikni(*m, tah.x(), tah.y());
        QCOMPARE(historie, bily_pasuje.left(20));
        JE_ZIVE(*m, zive);
        m->Image1->setFocus(Qt::TabFocusReason);
        m->Image1->nastav_kurzor(tah, true);
        const Obraz s_kurzorem = obraz(*m, aktualni_pozice());
        vyber(*m, 2);
        QTest::keyClick(m->Image1, Qt::Key_Return);
        QCOMPARE(historie, bily_pasuje.left(20));
        JE_ZIVE(*m, s_kurzorem);
        klikni(*m, tah.x(), tah.y());
        QCOMPARE(historie.size(), 22);
        // A take-back while reviewing: the game one entry back, live.
        vyber(*m, 3);
        QTest::keyClick(m->Image1, Qt::Key_Backspace);
        QCOMPARE(historie, bily_pasuje.left(20));
        JE_ZIVE(*m, zive);
    }

    // Against the computer the review goes on while the computer waits or thinks; its move
    // brings the live board back and is played, the clocks counting all the while.
    void the_computers_move_brings_the_game_back_data()
    {
        QTest::addColumn<int>("uroven");
        QTest::newRow("level 1, its delay") << 1;
        QTest::newRow("level 2, the worker thread") << 2;
    }
    void the_computers_move_brings_the_game_back()
    {
        QFETCH(int, uroven);
        Prostredi p;
        auto m = otevri(p);
        m->ComboBox3->setCurrentIndex(uroven - 1);
        proti_pocitaci(*m);
        for (int kolo = 0; kolo < 3; ++kolo) {
            const QPoint tah = *prvni_tah();
            klikni(*m, tah.x(), tah.y());
            QCOMPARE(hrac, BILY);
            QCOMPARE(m->premysli(), uroven > 1);
            if (kolo == 0) {   // a line of the list to go back to
                m->Timer3Timer();
                QTRY_COMPARE_WITH_TIMEOUT(hrac, CERNY, 5000);
                continue;
            }
            vyber(*m, 0);
            QCOMPARE(m->prohlizeny_tah(), 1);
            const std::int32_t bile = casy[1];
            m->Timer1Timer();
            QCOMPARE(casy[1], bile + 1);
            m->Timer3Timer();   // the delay is over
            QTRY_COMPARE_WITH_TIMEOUT(hrac, CERNY, 5000);
            QCOMPARE(historie.size(), 4 * (kolo + 1));
            QCOMPARE(m->prohlizeny_tah(), -1);
            QVERIFY(!m->prohlizeni_radek->isVisible());
            QCOMPARE(m->Label15->text(), QString::number(pocet_kamenu(CERNY)));
            QCOMPARE(m->Label13->text(), QString::number(pocet_kamenu(BILY)));
            QCOMPARE(m->Image1->posledni_tah(), posledni_tah_zaznamu(historie, historie.size() / 2));
            QCOMPARE(m->ListBox1->currentRow(), m->ListBox1->count() - 1);
            QVERIFY(m->Timer1->isActive());
        }
        QTRY_VERIFY(!m->premysli());
    }

    // In a network game the peer's moves arrive in their order while this side reviews: the
    // first brings the live board back, nothing is sent for the review, and a click on the
    // reviewed board sends no move.
    void the_peers_moves_during_a_review()
    {
        Prostredi p;
        auto m = otevri(p);
        const quint16 port = volny_port();
        m->RadioButton2->setChecked(true);
        m->Edit1->setText(QStringLiteral("Alena"));
        m->Edit3->setText(QString::number(port));
        klikni(m->SpeedButton1);
        QTcpSocket peer;
        QByteArray prijato;
        connect(&peer, &QTcpSocket::readyRead, &peer, [&] { prijato += peer.readAll(); });
        peer.connectToHost(QHostAddress::LocalHost, port);
        QTRY_VERIFY_WITH_TIMEOUT(pripojeno && prijato == "$Alena", 5000);
        peer.write("$Jakub");
        QTRY_COMPARE_WITH_TIMEOUT(jmena[1], QStringLiteral("Jakub"), 5000);
        klikni(*m, 4, 3);
        peer.write("35");
        QTRY_COMPARE_WITH_TIMEOUT(historie, QStringLiteral("4335"), 5000);
        const auto zapis = [](QPoint t) { return QByteArray::number(t.x()) + QByteArray::number(t.y()); };
        const QPoint druhy = *prvni_tah();
        klikni(*m, druhy.x(), druhy.y());
        const QByteArray odeslano = "$Alena43" + zapis(druhy);
        QTRY_COMPARE_WITH_TIMEOUT(prijato, odeslano, 5000);
        vyber(*m, 0);
        QCOMPARE(m->prohlizeny_tah(), 1);
        // The peer's answer comes while the review shows: played, the board live again.
        const QByteArray odpoved = zapis(*prvni_tah(BILY));
        peer.write(odpoved);
        const QString po_odpovedi = QString::fromLatin1("4335" + zapis(druhy) + odpoved);
        QTRY_COMPARE_WITH_TIMEOUT(historie, po_odpovedi, 5000);
        QCOMPARE(m->prohlizeny_tah(), -1);
        // A click on a reviewed board sends nothing; the next move is the next thing read.
        vyber(*m, 1);
        const QPoint tah = *prvni_tah();
        klikni(*m, tah.x(), tah.y());
        QCOMPARE(historie, po_odpovedi);
        klikni(*m, tah.x(), tah.y());
        QTRY_COMPARE_WITH_TIMEOUT(prijato, odeslano + zapis(tah), 5000);
        peer.abort();
    }

    // A resumed game's list is its record played again: every line shows its board. A saved
    // board that its record does not play to shows none, and says so.
    void in_a_resumed_game()
    {
        Prostredi p;
        QList<Obraz> obrazy;
        {
            auto m = otevri(p);
            obrazy = odehraj(*m, bily_pasuje.left(30));
            m->uloz_hru(1, QStringLiteral("Rozehraná"));
            QCOMPARE(uloz_hry(), Ulozeni::ulozeno);
        }
        auto m = otevri(p);
        m->start_ulozene(1);
        m->Image1->nastav_kurzor(m->Image1->kurzor(), false);   // as after the clicks of the recorded game
        const Pozice zive = aktualni_pozice();
        for (int tahu : {1, 8, 14}) {
            vyber(*m, tahu - 1);
            JE_PROHLIZENO(*m, obrazy[tahu], tahu, zive);
        }
        QTest::keyClick(m->Image1, Qt::Key_Escape);
        JE_ZIVE(*m, obrazy[15]);

        sloty[0].pozice.znaky[0] = '0';   // a black stone on A1 that no move put there
        m->start_ulozene(1);
        vyber(*m, 3);
        QTRY_COMPARE(m->ListBox1->currentRow(), 14);
        QCOMPARE(m->prohlizeny_tah(), -1);
        QTRY_VERIFY(ohlaseno(*m).contains(QStringLiteral("Pozici po 4. tahu nelze ukázat, záznam hry ji neobsahuje.")));
    }

    // A screen reader hears which move is shown, its line and the counts of that moment; and
    // that the game is back.
    void told_to_a_screen_reader()
    {
        Prostredi p;
        auto m = otevri(p);
        const QList<Obraz> obrazy = odehraj(*m, bily_pasuje);
        QTRY_VERIFY(ohlaseno(*m).contains(m->Label23->text()));   // the game's own moves told
        vyber(*m, 22);
        const QString veta =
            QStringLiteral("Prohlížíte 23. tah: Eva táhne na G8. Černý %1, bílý %2.").arg(obrazy[23].cerni, obrazy[23].bili);
        QTRY_COMPARE(ohlaseno(*m), veta);
        // The cells read the position shown: after the first move F6 was empty, and no move
        // is offered on a reviewed board.
        vyber(*m, 0);
        QCOMPARE(hodnota(*m, 5, 6), QStringLiteral("černý kámen, poslední tah"));
        QCOMPARE(hodnota(*m, 6, 6), QStringLiteral("prázdné pole"));
        QCOMPARE(text_pole(*m, 6, 6), QStringLiteral("F6 prázdné"));
        QTest::keyClick(m->Image1, Qt::Key_Escape);
        QTRY_VERIFY(ohlaseno(*m).contains(QStringLiteral("Zpět ke hře. Černý ")));
        QCOMPARE(hodnota(*m, 6, 6), QStringLiteral("bílý kámen"));
    }
};

QTEST_MAIN(TestProhlizeni)
#include "test_prohlizeni.moc"
