// Taking back moves with Backspace and Ctrl+Z, and the mark of the last move on the board:
// the game after a take-back is the game as it stood at that earlier turn.

#include "flow/stav.h"
#include "flow/vraceni.h"
#include "saves/soubor_her.h"
#include "saves/ulozena_hra.h"
#include "prostredi.h"

#include <QAccessible>
#include <QFile>
#include <QPaintEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <optional>

namespace {
const QColor cervena(255, 0, 0), namornicka(0, 0, 128), nebeska(166, 202, 240);

// Recorded games, two characters an entry, "00" a pass. In `cerny_pasuje` black passes at
// entry 8 (after A3); in `bily_pasuje` white passes at entry 23; `kratka` ends by rule
// after nine moves.
const QString cerny_pasuje = QStringLiteral("3433322256311113006677");
const QString bily_pasuje = QStringLiteral("5666654637473828356436251826748476485886676878004357");
const QString kratka = QStringLiteral("566676463435367788");

void stiskni(TMain& m, Qt::Key klavesa, Qt::KeyboardModifiers modifikatory = Qt::NoModifier)
{
    QWidget* fokus = QApplication::focusWidget();
    QTest::keyClick(fokus ? fokus : &m, klavesa, modifikatory);
}
void zpet(TMain& m) { stiskni(m, Qt::Key_Backspace); }
void ctrl_z(TMain& m) { stiskni(m, Qt::Key_Z, Qt::ControlModifier); }

// What the player sees of the game at a turn.
struct Stav {
    Pozice pozice;
    QString historie;
    QStringList seznam;
    QString cerni, bili, na_tahu, rada, vybrany;
    Bunka hrac;
    QPoint posledni;
    QImage obraz;   // the board picture's own pixels
};

Stav stav(const TMain& m)
{
    QStringList seznam;
    for (int i = 0; i < m.ListBox1->count(); ++i)
        seznam << m.ListBox1->item(i)->text();
    const QString vybrany = m.ListBox1->currentItem() ? m.ListBox1->currentItem()->text() : QString();
    return {aktualni_pozice(), historie, seznam, m.Label15->text(), m.Label13->text(), m.Label23->text(),
            m.Label17->text(), vybrany, hrac, m.Image1->posledni_tah(), m.Image1->platno.copy()};
}

// QCOMPARE in a helper: the caller checks QTest::currentTestFailed().
void porovnej(const Stav& je, const Stav& ma_byt)
{
    QVERIFY(je.pozice == ma_byt.pozice);
    QCOMPARE(je.historie, ma_byt.historie);
    QCOMPARE(je.seznam, ma_byt.seznam);
    QCOMPARE(je.vybrany, ma_byt.vybrany);
    QCOMPARE(je.cerni, ma_byt.cerni);
    QCOMPARE(je.bili, ma_byt.bili);
    QCOMPARE(je.na_tahu, ma_byt.na_tahu);
    QCOMPARE(je.rada, ma_byt.rada);
    QCOMPARE(je.hrac, ma_byt.hrac);
    QCOMPARE(je.posledni, ma_byt.posledni);
    QVERIFY(je.obraz == ma_byt.obraz);
}
#define POROVNEJ(je, ma_byt)                                                                               \
    do {                                                                                                   \
        porovnej(je, ma_byt);                                                                              \
        if (QTest::currentTestFailed())                                                                    \
            return;                                                                                        \
    } while (false)

// Plays one entry of a record as the user does: a click on the square, or "Vzdát tah".
void zahraj(TMain& m, const QString& zaznam, int k)
{
    const int x = zaznam[2 * k].digitValue(), y = zaznam[2 * k + 1].digitValue();
    if (x == 0)
        klikni(m.SpeedButton9);
    else
        klikni(m, x, y);
}

void hra_dvou(TMain& m)
{
    klikni(m.RadioButton4);
    m.Edit1->setText(QStringLiteral("Šárka Čapková"));
    m.Edit2->setText(QStringLiteral("Jakub"));
    klikni(m.SpeedButton1);
}

void proti_pocitaci(TMain& m, bool s_radou = true)
{
    klikni(m.RadioButton1);
    m.Edit1->setText(QStringLiteral("Alena"));
    m.CheckBox1->setChecked(s_radou);
    klikni(m.SpeedButton1);
}

// Lets everything already queued run: a call queued now comes after all queued before it.
void dobehni()
{
    bool hotovo = false;
    QTimer::singleShot(0, [&hotovo] { hotovo = true; });
    QTRY_VERIFY(hotovo);
}

// The value a screen reader reads for a cell.
QString hodnota(TMain& m, int x, int y)
{
    QAccessibleInterface* deska = QAccessible::queryAccessibleInterface(m.Image1);
    return deska->child((y - 1) * 8 + x - 1)->text(QAccessible::Value);
}

// The board as shown, the mark over the picture.
QImage obrazovka(TMain& m) { return m.Image1->grab().toImage(); }

// Cell (x, y) carries the mark: the red dot at its centre in a navy ring, the pixels just
// outside it and the picture's own pixels under it untouched.
void je_znacka(TMain& m, QPoint b)
{
    const QImage g = obrazovka(m);
    const QImage& platno = m.Image1->platno;
    const int x0 = (b.x() - 1) * 70, y0 = (b.y() - 1) * 70;
    for (int i = 32; i <= 37; ++i) {
        QCOMPARE(g.pixelColor(x0 + i, y0 + 35), cervena);
        QCOMPARE(g.pixelColor(x0 + 35, y0 + i), cervena);
    }
    for (QPoint okraj : {QPoint(31, 35), QPoint(38, 35), QPoint(35, 31), QPoint(35, 38)})
        QCOMPARE(g.pixelColor(QPoint(x0, y0) + okraj), namornicka);
    for (QPoint vedle : {QPoint(29, 35), QPoint(40, 35), QPoint(35, 29), QPoint(35, 40), QPoint(31, 31)})
        QCOMPARE(g.pixelColor(QPoint(x0, y0) + vedle), platno.pixelColor(QPoint(x0, y0) + vedle));
    QVERIFY(platno.pixelColor(x0 + 35, y0 + 35) != cervena);
}

// Cell (x, y) shows just the picture.
void bez_znacky(TMain& m, QPoint b)
{
    const QRect r((b.x() - 1) * 70, (b.y() - 1) * 70, 70, 70);
    QVERIFY(obrazovka(m).copy(r) == m.Image1->platno.copy(r).convertToFormat(obrazovka(m).format()));
}

// The regions the board picture repaints.
class Malby : public QObject {
public:
    explicit Malby(QWidget* w) { w->installEventFilter(this); }
    QRegion oblast;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            oblast += static_cast<QPaintEvent*>(e)->region();
        return false;
    }
};
} // namespace

class TestUndo : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { platforma::nastav_nahodu([](int) { return 0; }); }

    // Against the computer, a take-back goes back over the computer's reply and the human's
    // move to the turn before them, with the advice of that turn; again and again to the
    // start, then it does nothing. The clocks and the cursor stay.
    void against_the_computer_back_to_each_earlier_turn()
    {
        Prostredi p;
        auto m = otevri(p);
        proti_pocitaci(*m);
        QCOMPARE(QApplication::focusWidget(), m->Image1);
        QList<Stav> tahy{stav(*m)};
        for (int kolo = 0; kolo < 3; ++kolo) {
            const QPoint tah = *prvni_tah();
            klikni(*m, tah.x(), tah.y());
            QCOMPARE(hrac, Bunka(1));
            m->Timer3Timer();   // the computer's delay over
            QCOMPARE(hrac, Bunka(0));
            tahy << stav(*m);
        }
        QCOMPARE(historie.size(), 12);
        casy[0] = 75;
        casy[1] = 42;
        for (int kolo = 2; kolo >= 0; --kolo) {
            QVERIFY(tahy[kolo].rada != stav(*m).rada);
            if (kolo == 1)
                stiskni(*m, Qt::Key_Up);   // the cursor shown again after the clicks, one row up
            const QPoint kurzor = m->Image1->kurzor();
            const bool videt = m->Image1->kurzor_videt();
            kolo % 2 ? ctrl_z(*m) : zpet(*m);
            POROVNEJ(stav(*m), tahy[kolo]);
            QCOMPARE(m->Image1->kurzor(), kurzor);
            QCOMPARE(m->Image1->kurzor_videt(), videt);
            QCOMPARE(QApplication::focusWidget(), m->Image1);
        }
        zpet(*m);
        ctrl_z(*m);
        POROVNEJ(stav(*m), tahy[0]);
        QCOMPARE(casy[0], 75);
        QCOMPARE(casy[1], 42);
        QVERIFY(m->Timer1->isActive());
        QVERIFY(!m->Timer3->isActive());
        QVERIFY(p.zpravy.isEmpty());
        // The game goes on from there.
        const QPoint tah = *prvni_tah();
        klikni(*m, tah.x(), tah.y());
        m->Timer3Timer();
        QCOMPARE(historie.size(), 4);
    }

    // The cursor stays on its cell, also where the advice at the start put it and a new
    // advice at the start names another square.
    void the_cursor_stays_where_it_is()
    {
        Prostredi p;
        int mince = 0;
        // The first advice's three ties go to the later square (F5), every later one stays.
        platforma::nastav_nahodu([&](int n) { return n == 2 && mince++ < 3 ? 1 : 0; });
        auto m = otevri(p);
        proti_pocitaci(*m);
        QCOMPARE(m->Label17->text(), QStringLiteral("Máte 4 možné tahy.\nNejvýhodnější je na F5."));
        QCOMPARE(m->Image1->kurzor(), QPoint(6, 5));
        klikni(*m, 3, 4);
        m->Timer3Timer();
        zpet(*m);
        QCOMPARE(historie, QString());
        QCOMPARE(m->Label17->text(), QStringLiteral("Máte 4 možné tahy.\nNejvýhodnější je na C4."));
        QCOMPARE(m->Image1->kurzor(), QPoint(6, 5));
    }

    // Ctrl+Z while the computer waits out its delay takes back the human's move and the
    // computer's move never comes.
    void during_the_computers_delay()
    {
        Prostredi p;
        auto m = otevri(p);
        proti_pocitaci(*m, false);
        const Stav zacatek = stav(*m);
        klikni(*m, 4, 3);
        QVERIFY(m->Timer3->isActive());
        ctrl_z(*m);
        QVERIFY(!m->Timer3->isActive());
        POROVNEJ(stav(*m), zacatek);
        // The human moves again: the computer answers once, two seconds after that move.
        klikni(*m, 3, 4);
        QSignalSpy vyprseni(m->Timer3, &QTimer::timeout);
        QVERIFY(vyprseni.wait(3000));
        QCOMPARE(historie.size(), 4);
        QCOMPARE(hrac, Bunka(0));
    }

    // Between two players one entry at a time, a pass too, down to the start; then
    // nothing. Each line taken back is told to the screen reader.
    void two_players_one_entry_at_a_time()
    {
        Prostredi p;
        auto m = otevri(p);
        hra_dvou(*m);
        QList<Stav> tahy{stav(*m)};
        for (int k = 0; k < cerny_pasuje.size() / 2; ++k) {
            zahraj(*m, cerny_pasuje, k);
            QCOMPARE(historie, cerny_pasuje.left(2 * k + 2));
            tahy << stav(*m);
        }
        QVERIFY(p.zpravy.isEmpty());
        for (int k = int(tahy.size()) - 2; k >= 0; --k) {
            const QString radek = m->ListBox1->item(k)->text();
            zpet(*m);
            POROVNEJ(stav(*m), tahy[k]);
            QTRY_VERIFY2(m->ohlaseni()->text(QAccessible::Name).contains(QStringLiteral("Vráceno: ") + radek),
                         qPrintable(m->ohlaseni()->text(QAccessible::Name)));
        }
        QCOMPARE(tahy[9].seznam.last(), QStringLiteral("Šárka Čapková se vzdává tahu"));
        zpet(*m);
        POROVNEJ(stav(*m), tahy[0]);
        QVERIFY(!konec);
        QVERIFY(m->Timer1->isActive());
    }

    // Against the computer, turns at which the human could only pass are gone over: the
    // take-back lands where there was a move to choose.
    void passes_against_the_computer_data()
    {
        QTest::addColumn<QString>("zaznam");
        QTest::addColumn<int>("zbyva");
        QTest::newRow("the human passed") << cerny_pasuje.left(20) << 6;
        QTest::newRow("the computer passed") << bily_pasuje.left(48) << 22;
        QTest::newRow("the computer about to move") << cerny_pasuje.left(18) << 6;
    }
    void passes_against_the_computer()
    {
        QFETCH(QString, zaznam);
        QFETCH(int, zbyva);
        // A game of these moves, saved and resumed as a game against the computer.
        Prostredi p;
        auto m = otevri(p);
        hra_dvou(*m);
        QList<Stav> tahy{stav(*m)};
        for (int k = 0; k < zaznam.size() / 2; ++k) {
            zahraj(*m, zaznam, k);
            tahy << stav(*m);
        }
        QCOMPARE(historie, zaznam);
        m->uloz_hru(1, QStringLiteral("Přeskoč"));
        sloty[0].typ_hry = proti_pc;
        m->start_ulozene(1);
        QCOMPARE(typ_hry, proti_pc);
        QCOMPARE(m->Timer3->isActive(), zaznam.size() / 2 % 2 == 1);
        zpet(*m);
        QCOMPARE(historie, zaznam.left(2 * zbyva));
        QVERIFY(stav(*m).pozice == tahy[zbyva].pozice);
        QCOMPARE(hrac, Bunka(0));
        QVERIFY(moznych_tahu(0) > 0);
        QVERIFY(!m->Timer3->isActive());
    }

    // The record as the take-back reads it: only legal moves, and passes of a player with
    // no move; the board is left as it was and nothing is drawn.
    void the_replay_refuses_a_broken_record_data()
    {
        QTest::addColumn<QString>("zaznam");
        QTest::addColumn<bool>("platny");
        QTest::newRow("a whole game") << kratka << true;
        QTest::newRow("with passes") << cerny_pasuje << true;
        QTest::newRow("an occupied square") << QStringLiteral("4344") << false;
        QTest::newRow("a square that turns nothing") << QStringLiteral("11") << false;
        QTest::newRow("a pass with moves left") << QStringLiteral("4300") << false;
        QTest::newRow("a column out of range") << QStringLiteral("4390") << false;
        QTest::newRow("half a pass") << QStringLiteral("4305") << false;
    }
    void the_replay_refuses_a_broken_record()
    {
        QFETCH(QString, zaznam);
        QFETCH(bool, platny);
        inicializuj_pole();
        pole[1][1] = BILY;
        const Pozice pred = aktualni_pozice();
        int nakresleno = 0;
        nastav_kreslic([&](int, int, Bunka) { ++nakresleno; });
        const auto kroky = prehraj(zaznam);
        nastav_kreslic({});
        QCOMPARE(kroky.has_value(), platny);
        if (platny)
            QCOMPARE(kroky->size(), zaznam.size() / 2 + 1);
        QVERIFY(aktualni_pozice() == pred);
        QCOMPARE(nakresleno, 0);
    }

    // A network game has no take-back: the keys change nothing and nothing goes to the peer.
    void not_in_a_network_game()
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
        // As a client does: without its name no move of the server's goes out.
        peer.write("$Jakub");
        QTRY_COMPARE_WITH_TIMEOUT(jmena[1], QStringLiteral("Jakub"), 5000);
        klikni(*m, 4, 3);
        QTRY_COMPARE_WITH_TIMEOUT(prijato, QByteArray("$Alena43"), 5000);
        peer.write("35");
        peer.flush();
        QTRY_COMPARE_WITH_TIMEOUT(historie, QStringLiteral("4335"), 5000);
        m->Image1->setFocus();
        const Stav pred = stav(*m);
        zpet(*m);
        ctrl_z(*m);
        POROVNEJ(stav(*m), pred);
        // The next move is the next thing the peer reads: the keys sent nothing before it.
        const QPoint tah = *prvni_tah();
        klikni(*m, tah.x(), tah.y());
        const QByteArray dalsi = QByteArray::number(tah.x()) + QByteArray::number(tah.y());
        QTRY_COMPARE_WITH_TIMEOUT(prijato, QByteArray("$Alena43") + dalsi, 5000);
        peer.abort();
    }

    // Once the game has ended by rule, the result stands: under the result box and after
    // "Zavřít".
    void not_once_the_game_has_ended()
    {
        Prostredi p;
        auto m = otevri(p);
        hra_dvou(*m);
        for (int k = 0; k < kratka.size() / 2; ++k)
            zahraj(*m, kratka, k);
        QVERIFY(konec);
        QVERIFY(m->vysledky->isVisible());
        const Stav pred = stav(*m);
        zpet(*m);
        POROVNEJ(stav(*m), pred);
        klikni(m->SpeedButton13);
        QVERIFY(!m->vysledky->isVisible());
        m->Image1->setFocus();
        zpet(*m);
        ctrl_z(*m);
        POROVNEJ(stav(*m), pred);
        QVERIFY(konec);
        QCOMPARE(m->Label23->text(), QStringLiteral("Hra skončila"));
    }

    // Under the open game menu the keys belong to the menu: Backspace on its slot list
    // takes nothing back.
    void not_under_the_game_menu()
    {
        Prostredi p;
        auto m = otevri(p);
        hra_dvou(*m);
        for (int k = 0; k < 2; ++k)
            zahraj(*m, kratka, k);
        klikni(m->SpeedButton10);
        QVERIFY(m->menu->isVisible());
        const Stav pred = stav(*m);
        m->ComboBox2->setFocus();
        zpet(*m);
        ctrl_z(*m);
        POROVNEJ(stav(*m), pred);
    }

    // A game saved after take-backs is saved as it stands and resumes so; the resumed game
    // can be taken back further, through the history it brought.
    void saved_after_take_backs()
    {
        Prostredi p;
        QList<Stav> tahy;
        {
            auto m = otevri(p);
            hra_dvou(*m);
            tahy << stav(*m);
            for (int k = 0; k < 6; ++k) {
                zahraj(*m, cerny_pasuje, k);
                tahy << stav(*m);
            }
            zpet(*m);
            zpet(*m);
            POROVNEJ(stav(*m), tahy[4]);
            m->uloz_hru(2, QStringLiteral("Zpět"));
            QCOMPARE(uloz_hry(), Ulozeni::ulozeno);
        }
        auto m = otevri(p);
        m->start_ulozene(2);
        POROVNEJ(stav(*m), tahy[4]);
        zpet(*m);
        POROVNEJ(stav(*m), tahy[3]);
    }

    // A saved board that its history does not play to: the take-back cannot rebuild the
    // earlier turns, so it does nothing.
    void a_resumed_board_its_history_does_not_reach()
    {
        Prostredi p;
        auto m = otevri(p);
        hra_dvou(*m);
        for (int k = 0; k < 4; ++k)
            zahraj(*m, cerny_pasuje, k);
        m->uloz_hru(1, QStringLiteral("Jinak"));
        TUlozenaHra& slot = sloty[0];
        slot.pozice.znaky[0] = '0';   // a black stone on A1 that no move put there
        m->start_ulozene(1);
        const Stav pred = stav(*m);
        zpet(*m);
        POROVNEJ(stav(*m), pred);
    }

    // The mark of the last move: on a black and a white stone and on an empty-looking cell,
    // left by a pass, moved by a take-back; the board picture under it untouched.
    void the_last_move_mark()
    {
        Prostredi p;
        auto m = otevri(p);
        QCOMPARE(m->Image1->devicePixelRatioF(), 1.0);
        hra_dvou(*m);
        QCOMPARE(m->Image1->posledni_tah(), QPoint());
        bez_znacky(*m, {4, 4});
        for (int k = 0; k < 8; ++k)
            zahraj(*m, cerny_pasuje, k);
        const QPoint a3(1, 3), a1(1, 1);
        QCOMPARE(pole[1][3], BILY);
        je_znacka(*m, a3);   // on white
        bez_znacky(*m, a1);
        zahraj(*m, cerny_pasuje, 8);   // black passes
        QCOMPARE(historie.right(2), QStringLiteral("00"));
        je_znacka(*m, a3);
        zpet(*m);   // the pass
        je_znacka(*m, a3);
        zpet(*m);   // white's A3
        QCOMPARE(pole[1][1], CERNY);
        je_znacka(*m, a1);   // on black
        bez_znacky(*m, a3);
        // On the sky blue of an empty cell.
        m->Image1->nastav_posledni_tah({8, 8});
        je_znacka(*m, {8, 8});
        QCOMPARE(m->Image1->platno.pixelColor(7 * 70 + 35, 7 * 70 + 35), nebeska);
        bez_znacky(*m, a1);
        // A new game has no last move.
        m->opust_hru();
        hra_dvou(*m);
        QCOMPARE(m->Image1->posledni_tah(), QPoint());
    }

    // Only the cell the mark leaves and the one it enters are repainted.
    void the_mark_repaints_two_cells()
    {
        Prostredi p;
        auto m = otevri(p);
        hra_dvou(*m);
        klikni(*m, 4, 3);
        QVERIFY(QTest::qWaitForWindowExposed(m.get()));
        QCoreApplication::processEvents();
        Malby malby(m->Image1);
        m->Image1->nastav_posledni_tah({6, 6});
        QTRY_VERIFY_WITH_TIMEOUT(!malby.oblast.isEmpty(), 2000);
        const QRegion dve = QRegion(QRect(3 * 70, 2 * 70, 70, 70)) + QRect(5 * 70, 5 * 70, 70, 70);
        QCOMPARE(malby.oblast - dve, QRegion());
        QVERIFY(malby.oblast.contains(QPoint(3 * 70 + 35, 2 * 70 + 35)));
        QVERIFY(malby.oblast.contains(QPoint(5 * 70 + 35, 5 * 70 + 35)));
    }

    // The screen reader reads the last move's cell with ", poslední tah".
    void the_last_move_is_read_aloud()
    {
        Prostredi p;
        auto m = otevri(p);
        hra_dvou(*m);
        klikni(*m, 4, 3);
        klikni(*m, 3, 3);
        QCOMPARE(hodnota(*m, 3, 3), QStringLiteral("bílý kámen, poslední tah"));
        QCOMPARE(hodnota(*m, 4, 3), QStringLiteral("černý kámen"));
        zpet(*m);
        QCOMPARE(hodnota(*m, 4, 3), QStringLiteral("černý kámen, poslední tah"));
        QCOMPARE(hodnota(*m, 3, 3), QStringLiteral("prázdné pole, možný tah"));
        int oznacenych = 0;
        for (int y = 1; y <= 8; ++y)
            for (int x = 1; x <= 8; ++x)
                oznacenych += hodnota(*m, x, y).endsWith(QStringLiteral(", poslední tah"));
        QCOMPARE(oznacenych, 1);
    }

    // Ctrl+Z while the computer waits out its delay after a whole round takes back the
    // human's last move only: the game is as that round left it.
    void during_the_delay_after_a_round()
    {
        Prostredi p;
        auto m = otevri(p);
        proti_pocitaci(*m);
        const QPoint prvni = *prvni_tah();
        klikni(*m, prvni.x(), prvni.y());
        m->Timer3Timer();
        const Stav po_kole = stav(*m);
        QCOMPARE(historie.size(), 4);
        const QPoint druhy = *prvni_tah();
        klikni(*m, druhy.x(), druhy.y());
        QVERIFY(m->Timer3->isActive());
        ctrl_z(*m);
        POROVNEJ(stav(*m), po_kole);
        QVERIFY(!m->Timer3->isActive());
    }

    // Two turns in a row at which the human could only pass: the take-back goes over both
    // to the turn before them. The game is played by two players, saved from the menu and
    // resumed from the file as a game against the computer.
    void two_passes_in_a_row_against_the_computer()
    {
        // Black passes at entries 11 and 13; black is on turn after entry 14, with a move.
        const QString zaznam = QStringLiteral("5666765352627271338200510057");
        Prostredi p;
        QList<Stav> tahy;
        {
            auto m = otevri(p);
            hra_dvou(*m);
            tahy << stav(*m);
            for (int k = 0; k < zaznam.size() / 2; ++k) {
                zahraj(*m, zaznam, k);
                tahy << stav(*m);
            }
            QCOMPARE(historie, zaznam);
            klikni(m->SpeedButton10);
            m->ComboBox2->setCurrentIndex(0);
            m->Edit6->setText(QStringLiteral("Dvakrát"));
            klikni(m->SpeedButton4);
            QCOMPARE(p.texty(), QStringList{QStringLiteral("Aktuální hra byla úspěšně uložena pod názvem Dvakrát.")});
        }
        QFile soubor(soubor_her);
        QVERIFY(soubor.open(QIODevice::ReadWrite));
        QVERIFY(soubor.seek(0));   // the first slot's kind of game: 0, against the computer
        QCOMPARE(soubor.write(QByteArray(1, '\0')), 1);
        soubor.close();

        auto m = otevri(p);
        klikni(m->RadioButton7);
        m->ComboBox1->setCurrentIndex(0);
        klikni(m->SpeedButton1);
        QCOMPARE(typ_hry, proti_pc);
        QCOMPARE(historie, zaznam);
        QVERIFY(moznych_tahu(CERNY) > 0);
        zpet(*m);
        const Stav je = stav(*m), &ma_byt = tahy[8];
        QCOMPARE(je.historie, ma_byt.historie);
        QVERIFY(je.pozice == ma_byt.pozice);
        QCOMPARE(je.seznam, ma_byt.seznam);
        QCOMPARE(je.posledni, ma_byt.posledni);
        QCOMPARE(je.hrac, CERNY);
    }

    // At the very start of a game against the computer there is nothing to take back: the
    // keys say so, and neither tell a take-back nor ask the advisor again (whose next tie
    // would name another square).
    void nothing_to_take_back_at_the_start()
    {
        Prostredi p;
        int mince = 0;
        platforma::nastav_nahodu([&](int n) { return n == 2 && mince++ < 3 ? 1 : 0; });
        auto m = otevri(p);
        proti_pocitaci(*m);
        QCOMPARE(m->Label17->text(), QStringLiteral("Máte 4 možné tahy.\nNejvýhodnější je na F5."));
        dobehni();
        const Stav zacatek = stav(*m);
        zpet(*m);
        dobehni();
        QCOMPARE(m->ohlaseni()->text(QAccessible::Name), QStringLiteral("Není co vrátit."));
        ctrl_z(*m);
        dobehni();
        POROVNEJ(stav(*m), zacatek);
        QCOMPARE(m->ohlaseni()->text(QAccessible::Name), QStringLiteral("Není co vrátit."));
        QCOMPARE(m->Image1->kurzor(), QPoint(6, 5));
        QVERIFY(p.zpravy.isEmpty());
    }

    // A take-back against the computer is told with both lines it takes back, the human's
    // and the computer's, before the turn line.
    void the_take_back_is_told_with_both_lines()
    {
        Prostredi p;
        auto m = otevri(p);
        proti_pocitaci(*m, false);
        const QPoint tah = *prvni_tah();
        klikni(*m, tah.x(), tah.y());
        m->Timer3Timer();
        QCOMPARE(m->ListBox1->count(), 2);
        const QString clovek = m->ListBox1->item(0)->text(), pocitac = m->ListBox1->item(1)->text();
        dobehni();   // the moves told
        zpet(*m);
        dobehni();
        // The first thing told, before anything the take-back brings back.
        const QString ohlaseno = m->ohlaseni()->text(QAccessible::Name);
        QCOMPARE(ohlaseno.section(QStringLiteral(". "), 0, 0),
                 QStringLiteral("Vráceno: ") + clovek + QStringLiteral(", ") + pocitac);
    }

    // Ctrl+Y and Ctrl+Shift+Z play again what the take-backs took, one take-back at a time,
    // passes too; once everything is back, or a move has been made anew, nothing.
    void playing_again_between_two_players()
    {
        Prostredi p;
        auto m = otevri(p);
        hra_dvou(*m);
        QList<Stav> tahy{stav(*m)};
        for (int k = 0; k < cerny_pasuje.size() / 2; ++k) {
            zahraj(*m, cerny_pasuje, k);
            tahy << stav(*m);
        }
        const int n = int(tahy.size()) - 1;
        stiskni(*m, Qt::Key_Y, Qt::ControlModifier);   // nothing taken back yet
        POROVNEJ(stav(*m), tahy[n]);
        for (int i = 0; i < 4; ++i)   // back over black's pass (entry 8)
            zpet(*m);
        POROVNEJ(stav(*m), tahy[n - 4]);
        stiskni(*m, Qt::Key_Y, Qt::ControlModifier);
        POROVNEJ(stav(*m), tahy[n - 3]);
        stiskni(*m, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        stiskni(*m, Qt::Key_Y, Qt::ControlModifier);
        stiskni(*m, Qt::Key_Y, Qt::ControlModifier);
        POROVNEJ(stav(*m), tahy[n]);
        stiskni(*m, Qt::Key_Y, Qt::ControlModifier);
        POROVNEJ(stav(*m), tahy[n]);
        QTRY_COMPARE(m->ohlaseni()->text(QAccessible::Name).contains(QStringLiteral("Není co znovu zahrát.")), true);

        // A move made anew forgets what was taken back.
        zpet(*m);
        zpet(*m);
        // Another move than the one taken back (F6), so that the record could still go on.
        std::optional<QPoint> jiny;
        for (int y = 1; y <= 8 && !jiny; ++y)
            for (int x = 1; x <= 8 && !jiny; ++x)
                if (spravny_tah(x, y, hrac) && QPoint(x, y) != QPoint(6, 6))
                    jiny = QPoint(x, y);
        QVERIFY(jiny);
        klikni(*m, jiny->x(), jiny->y());
        m->SpeedButton10Click();
        QVERIFY(!m->znovu_zahrat->isEnabled());
        klikni(m->SpeedButton5);
        const Stav novy = stav(*m);
        stiskni(*m, Qt::Key_Y, Qt::ControlModifier);
        POROVNEJ(stav(*m), novy);
        QVERIFY(p.zpravy.isEmpty());
    }

    // From the game menu against the computer: the take-back closes the menu and goes back
    // over the computer's reply; playing again brings the move and the reply back without
    // the computer thinking again.
    void playing_again_from_the_menu_against_the_computer()
    {
        Prostredi p;
        auto m = otevri(p);
        proti_pocitaci(*m);
        QList<Stav> tahy{stav(*m)};
        for (int kolo = 0; kolo < 3; ++kolo) {
            const QPoint tah = *prvni_tah();
            klikni(*m, tah.x(), tah.y());
            m->Timer3Timer();
            tahy << stav(*m);
        }
        const auto v_menu = [&](Tlacitko* TMain::*tlacitko) {
            m->SpeedButton10Click();
            QVERIFY(((*m).*tlacitko)->isEnabled());
            klikni((*m).*tlacitko);
            QVERIFY(m->menu->isHidden());
        };
        m->SpeedButton10Click();
        QVERIFY(!m->znovu_zahrat->isEnabled());
        klikni(m->SpeedButton5);
        v_menu(&TMain::vratit_tah);
        POROVNEJ(stav(*m), tahy[2]);
        v_menu(&TMain::vratit_tah);
        POROVNEJ(stav(*m), tahy[1]);
        v_menu(&TMain::znovu_zahrat);
        POROVNEJ(stav(*m), tahy[2]);
        QVERIFY(!m->Timer3->isActive());
        QVERIFY(!m->premysli());
        v_menu(&TMain::znovu_zahrat);
        POROVNEJ(stav(*m), tahy[3]);
        m->SpeedButton10Click();
        QVERIFY(!m->znovu_zahrat->isEnabled());
        QVERIFY(p.zpravy.isEmpty());
    }
};

QTEST_MAIN(TestUndo)
#include "test_undo.moc"
