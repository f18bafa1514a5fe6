// The computer's levels in the game: the strength chosen on the new-game screen and
// remembered between runs, the higher levels' moves and advice searched on a worker thread
// while the window goes on, and every way of leaving a position stopping the search. These
// tests wait the computer's real two-second delay.

#include "ai/motor/deska.h"
#include "ai/motor/motor.h"
#include "ai/premysleni.h"
#include "ai/rada.h"
#include "flow/stav.h"
#include "prostredi.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QSocketNotifier>
#include <QTest>
#include <algorithm>
#include <poll.h>
#include <sys/resource.h>

namespace {
const int nejvyssi = motor::pocet_urovni();
const QColor nebeska(166, 202, 240);
const QColor seda(128, 128, 128);
#ifdef TAVRELA_TSAN
// Under the thread checker the engine and the window run many times slower: what must come
// within a time may take this many times longer (the computer's delay itself stays).
constexpr int skluz = 5;
#else
constexpr int skluz = 1;
#endif

QString nazev_urovne(int u) { return QString::fromStdString(motor::nazev_urovne(u)); }

// Types text key by key; keyClicks takes only ASCII.
void napis(QWidget* policko, const QString& text)
{
    for (const QChar znak : text)
        QTest::sendKeyEvent(QTest::Click, policko, Qt::Key_unknown, QString(znak), Qt::NoModifier);
}

// Tab from "radit" onto the strength, then Home and Down to level u, as the user does;
// whether Tab got there.
bool zvol_uroven(TMain& m, int u)
{
    m.CheckBox1->setFocus(Qt::TabFocusReason);
    QTest::keyClick(m.CheckBox1, Qt::Key_Tab);
    if (QApplication::focusWidget() != m.ComboBox3)
        return false;
    QTest::keyClick(m.ComboBox3, Qt::Key_Home);
    for (int i = 1; i < u; ++i)
        QTest::keyClick(m.ComboBox3, Qt::Key_Down);
    return true;
}

// A game against the computer at level u, started from the new-game screen by the keys:
// the level, the name, "radit" ticked with Space or not, then Enter.
bool hraj_proti(TMain& m, int u, bool s_radou)
{
    if (!zvol_uroven(m, u))
        return false;
    m.Edit1->setFocus(Qt::TabFocusReason);
    napis(m.Edit1, QStringLiteral("Alena"));
    if (s_radou) {
        m.CheckBox1->setFocus(Qt::TabFocusReason);
        QTest::keyClick(m.CheckBox1, Qt::Key_Space);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    return m.deska->isVisible() && typ_hry == proti_pc && hrac == 0;
}

// The exact final margin of the side to move (empty squares to the winner), by plain
// minimax over the board's own rules.
int presne(Bunka p, bool pas_pred = false)
{
    int nejlepsi = -100;
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y) {
            if (!spravny_tah(x, y, p))
                continue;
            const QList<Bunka> pred = deska_ted();
            pole[x][y] = p;
            otoc_kameny(x, y, p);
            nejlepsi = std::max(nejlepsi, -presne(souper(p)));
            for (int i = 0; i < 64; ++i)
                pole[i / 8 + 1][i % 8 + 1] = pred[i];
        }
    if (nejlepsi > -100)
        return nejlepsi;
    if (!pas_pred)
        return -presne(souper(p), true);
    const int vlastni = pocet_kamenu(p), cizi = pocet_kamenu(souper(p)), prazdne = 64 - vlastni - cizi;
    return vlastni > cizi ? vlastni - cizi + prazdne : vlastni < cizi ? vlastni - cizi - prazdne : 0;
}

// Calls `co` for every event of type `typ` that the watched object receives.
class Pocitadlo : public QObject {
public:
    Pocitadlo(QObject* objekt, QEvent::Type typ) : typ_(typ) { objekt->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override
    {
        pocet += e->type() == typ_;
        return false;
    }
    int pocet = 0;

private:
    QEvent::Type typ_;
};

// The first moment a condition holds, polled every 5 ms from now; -1 if not within `limit` ms.
template <typename F> qint64 kdy(F podminka, int limit)
{
    QElapsedTimer hodiny;
    hodiny.start();
    while (hodiny.elapsed() <= limit) {
        if (podminka())
            return hodiny.elapsed();
        QTest::qWait(5);
    }
    return -1;
}
} // namespace

class TestLevels : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Under white's name, named for a screen reader, its value the level's name, in the look of
    // the slot list, level 1 unless chosen otherwise.
    void the_level_control()
    {
        Prostredi p;
        auto m = otevri(p);
        QCOMPARE(m->ComboBox3->parentWidget(), m->nova);
        QCOMPARE(m->ComboBox3->count(), nejvyssi);
        QVERIFY(nejvyssi > 1);
        for (int u = 1; u <= nejvyssi; ++u)
            QCOMPARE(m->ComboBox3->itemText(u - 1), nazev_urovne(u));
        QCOMPARE(m->uroven(), 1);
        QCOMPARE(m->ComboBox3->font().pixelSize(), m->ComboBox1->font().pixelSize());
        QCOMPARE(m->ComboBox3->height(), m->ComboBox1->height());
        QCOMPARE(m->ComboBox3->palette().color(QPalette::Base), nebeska);
        // Under white's name field, its right edge under the field's, above the icons.
        const QRect misto = m->ComboBox3->geometry();
        QCOMPARE(misto.right(), m->Edit2->geometry().right());
        QVERIFY(misto.top() > m->Edit2->geometry().bottom());
        QVERIFY(misto.bottom() < m->Image4->y());
        // Every level's name shows whole in the closed list.
        QStyleOptionComboBox volba;
        volba.initFrom(m->ComboBox3);
        const QRect text = m->ComboBox3->style()->subControlRect(QStyle::CC_ComboBox, &volba,
                                                                 QStyle::SC_ComboBoxEditField, m->ComboBox3);
        for (int u = 1; u <= nejvyssi; ++u)
            QVERIFY2(m->ComboBox3->fontMetrics().horizontalAdvance(nazev_urovne(u)) <= text.width() - 2,
                     qPrintable(nazev_urovne(u)));

        QVERIFY(zvol_uroven(*m, 3));
        QAccessibleInterface* rozhrani = QAccessible::queryAccessibleInterface(m->ComboBox3);
        QVERIFY(rozhrani);
        QCOMPARE(rozhrani->text(QAccessible::Name), QStringLiteral("Síla počítače"));
        QCOMPARE(rozhrani->text(QAccessible::Value), nazev_urovne(3));
        QCOMPARE(m->uroven(), 3);
        // Tab goes on to the option below, Shift+Tab back to "radit".
        QTest::keyClick(m->ComboBox3, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), m->CheckBox1);
        // Enter starts the game from it, as from the screen's other controls.
        napis(m->Edit1, QStringLiteral("Alena"));
        m->ComboBox3->setFocus(Qt::TabFocusReason);
        QTest::keyClick(m->ComboBox3, Qt::Key_Return);
        QVERIFY(m->deska->isVisible());
    }

    // Switched on and off with "radit": only against the computer.
    void enabled_with_radit_data()
    {
        QTest::addColumn<QStringList>("kliky");
        QTest::addColumn<bool>("zapnuto");
        QTest::newRow("two players") << QStringList{"RadioButton4"} << false;
        QTest::newRow("saved game") << QStringList{"RadioButton7"} << false;
        QTest::newRow("network game") << QStringList{"RadioButton2"} << false;
        QTest::newRow("network icon") << QStringList{"Image5"} << false;
        QTest::newRow("client") << QStringList{"RadioButton2", "RadioButton6"} << false;
        QTest::newRow("back to the computer") << QStringList{"RadioButton4", "RadioButton3"} << true;
        QTest::newRow("computer icon from the network") << QStringList{"RadioButton2", "Image4"} << true;
    }
    void enabled_with_radit()
    {
        QFETCH(QStringList, kliky);
        QFETCH(bool, zapnuto);
        Prostredi p;
        auto m = otevri(p);
        for (const QString& k : kliky) {
            const std::pair<const char*, QWidget*> ovladace[] = {
                {"RadioButton2", m->RadioButton2}, {"RadioButton3", m->RadioButton3},
                {"RadioButton4", m->RadioButton4}, {"RadioButton6", m->RadioButton6},
                {"RadioButton7", m->RadioButton7}, {"Image4", m->Image4}, {"Image5", m->Image5}};
            for (auto [nazev, w] : ovladace)
                if (k == QLatin1String(nazev))
                    klikni(w);
        }
        QCOMPARE(m->CheckBox1->isEnabled(), zapnuto);
        QCOMPARE(m->ComboBox3->isEnabled(), zapnuto);
        QCOMPARE(m->ComboBox3->palette().color(QPalette::Base), zapnuto ? nebeska : seda);
        // Tab from the option chosen in the frame passes it when it is off.
        m->CheckBox1->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget() == m->ComboBox3, zapnuto);
    }

    // Remembered in the user's settings across a restart, never in the save file; a value
    // there that names no level is level 1.
    void remembered_across_a_restart()
    {
        Prostredi p;
        const QString sav = QDir(p.pracovni.path()).filePath(QStringLiteral("tavrela.sav"));
        QByteArray pred;
        {
            auto m = otevri(p);
            QFile f(sav);
            if (f.open(QIODevice::ReadOnly))
                pred = f.readAll();
            QVERIFY(zvol_uroven(*m, nejvyssi));
            QCOMPARE(m->uroven(), nejvyssi);
        }
        {
            auto m = otevri(p);
            QCOMPARE(m->uroven(), nejvyssi);
            QCOMPARE(m->ComboBox3->currentText(), nazev_urovne(nejvyssi));
            QVERIFY(zvol_uroven(*m, 2));
        }
        QFile f(sav);
        QByteArray po;
        if (f.open(QIODevice::ReadOnly))
            po = f.readAll();
        QCOMPARE(po, pred);
        QVERIFY(QFile::exists(p.uzivatel.filePath(QStringLiteral("tavrela/tavrela.conf"))));
        QCOMPARE(otevri(p)->uroven(), 2);

        for (const QVariant& spatna : {QVariant(0), QVariant(nejvyssi + 1), QVariant(-3), QVariant(QStringLiteral("x"))}) {
            QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("tavrela"), QStringLiteral("tavrela"))
                .setValue(QStringLiteral("pocitac/uroven"), spatna);
            QCOMPARE(otevri(p)->uroven(), 1);
        }
    }

    // Level 1 is the game as it always was: no worker thread and no engine table, whatever
    // is played.
    void level_1_never_uses_the_engine()
    {
        Prostredi p;
        auto m = otevri(p);
        QVERIFY(hraj_proti(*m, 1, true));
        for (int tah = 0; tah < 6 && !konec; ++tah) {
            if (const auto t = prvni_tah())
                klikni(*m, t->x(), t->y());
            else
                klikni(m->SpeedButton9);
            QVERIFY(!m->premysli());
            QVERIFY(!m->Label17->text().isEmpty());
            m->Timer3Timer();
            QVERIFY(!m->premysli());
        }
        QVERIFY(!m->tabulka_motoru());
    }

    // The computer's box tells the level it plays at; a game of two players tells none.
    void the_panel_tells_the_level()
    {
        Prostredi p;
        auto m = otevri(p);
        QVERIFY(hraj_proti(*m, 4, false));
        const QString popis = QStringLiteral("Síla počítače: ") + nazev_urovne(4);
        QCOMPARE(m->Label19->toolTip(), popis);
        QCOMPARE(m->Label19->accessibleDescription(), popis);
        QCOMPARE(m->Panel2->accessibleDescription(), popis);
        QCOMPARE(m->Label19->geometry(), QRect(8, 80, 161, 25));
        klikni(m->SpeedButton10);
        klikni(m->SpeedButton6);
        QVERIFY(m->nova->isVisible());
        klikni(m->RadioButton4);
        napis(m->Edit2, QStringLiteral("Jakub"));
        klikni(m->SpeedButton1);
        QCOMPARE(typ_hry, lokalni);
        QCOMPARE(m->Label19->toolTip(), QString());
        QCOMPARE(m->Panel2->accessibleDescription(), QString());
    }

    // At the top level the search starts with the computer's turn and runs while the window
    // goes on: the clock ticks and repaints, the event loop never stalls, and the move
    // comes 2,000 to 2,100 ms after the human's.
    void top_level_moves_after_the_delay()
    {
        Prostredi p({800, 600});   // the offscreen platform's screen is 800 wide: the clocks show
        auto m = otevri(p);
        QVERIFY(hraj_proti(*m, nejvyssi, false));
        QVERIFY(!m->tabulka_motoru());

        QElapsedTimer hodiny;
        qint64 odpoved = -1, mezera = 0, posledni = 0;
        QTimer tep;   // the event loop's pulse
        tep.setTimerType(Qt::PreciseTimer);
        tep.setInterval(10);
        connect(&tep, &QTimer::timeout, this, [&] {
            mezera = std::max(mezera, hodiny.elapsed() - posledni);
            posledni = hodiny.elapsed();
        });
        connect(m->ListBox1->model(), &QAbstractItemModel::rowsInserted, this, [&] {
            if (m->ListBox1->count() % 2 == 0 && odpoved < 0)
                odpoved = hodiny.elapsed();
        });
        Pocitadlo prekresleni(m->Label21, QEvent::Paint);
        for (int tah = 0; tah < 3; ++tah) {
            const auto t = prvni_tah();
            QVERIFY(t);
            const QString hodiny_pred = m->Label21->text();
            odpoved = -1;
            mezera = posledni = 0;
            prekresleni.pocet = 0;
            hodiny.start();
            tep.start();
            klikni(*m, t->x(), t->y());
            QCOMPARE(hrac, BILY);
            QVERIFY(m->premysli());
            QTRY_VERIFY_WITH_TIMEOUT(odpoved >= 0, 5000);
            tep.stop();
            QVERIFY2(odpoved >= 2000 && odpoved <= 2000 + 100 * skluz, qPrintable(QString::number(odpoved)));
            QVERIFY2(mezera < 200 * skluz, qPrintable(QString::number(mezera)));
            // White's clock went on and was drawn while the computer thought.
            QVERIFY(m->Label21->text() != hodiny_pred);
            QVERIFY(prekresleni.pocet > 0);
            QCOMPARE(hrac, CERNY);
            QVERIFY(!m->premysli());
        }
        QVERIFY(m->tabulka_motoru());
    }

    // With the delay cut to 300 ms the top level's search, far from its budget's end, is
    // hurried when the delay is over, and its move is played as it comes: within 550 ms of
    // the human's, the first time (the engine's table made too) and later. The bound holds
    // in every build: a hurried search ends at once (some 320 ms in all, also under the
    // thread checker on two busy cores).
    void a_short_delay_hurries_the_search()
    {
        Prostredi p;
        auto m = otevri(p);
        QVERIFY(hraj_proti(*m, nejvyssi, false));
        m->Timer3->setInterval(300);
        QElapsedTimer hodiny;
        qint64 odpoved = -1;
        connect(m->ListBox1->model(), &QAbstractItemModel::rowsInserted, this, [&] {
            if (m->ListBox1->count() % 2 == 0 && odpoved < 0)
                odpoved = hodiny.elapsed();
        });
        for (int tah = 0; tah < 2; ++tah) {
            const auto t = prvni_tah();
            QVERIFY(t);
            odpoved = -1;
            hodiny.start();
            klikni(*m, t->x(), t->y());
            QCOMPARE(hrac, BILY);
            QVERIFY(m->premysli());
            QTRY_VERIFY_WITH_TIMEOUT(odpoved >= 0, 5000);
            QVERIFY2(odpoved >= 300 && odpoved <= 550, qPrintable(QString::number(odpoved)));
            QCOMPARE(hrac, CERNY);
        }
    }

    // A take-back while the top level thinks returns at once, and nothing of the stop stays
    // behind: after black's move again the computer is still thinking 300 ms later (its
    // budget is 1.8 s), and its move comes after the delay.
    void thinking_again_after_a_take_back()
    {
        Prostredi p;
        auto m = otevri(p);
        QVERIFY(hraj_proti(*m, nejvyssi, false));
        const auto t = prvni_tah();
        klikni(*m, t->x(), t->y());
        QVERIFY(m->premysli());
        QElapsedTimer hodiny;
        hodiny.start();
        QTest::keyClick(m->Image1, Qt::Key_Backspace);
        QVERIFY2(hodiny.elapsed() < 150 * skluz, qPrintable(QString::number(hodiny.elapsed())));
        QCOMPARE(hrac, CERNY);
        QCOMPARE(m->ListBox1->count(), 0);
        QVERIFY(!m->premysli());

        klikni(*m, t->x(), t->y());
        QVERIFY(m->premysli());
        QCOMPARE(kdy([&] { return !m->premysli(); }, 300), -1);
        QTRY_VERIFY_WITH_TIMEOUT(m->ListBox1->count() == 2, 5000);
        QCOMPARE(hrac, CERNY);
    }

    // A search replaced after it had ended but before its wake-up was taken: that wake-up is
    // not taken for the next search's, whose thread the window would then wait for. The
    // window's loop goes on while the next search thinks, and only its result comes.
    void a_stale_wake_up_is_not_the_next_searchs()
    {
        Premysleni premysleni(nullptr);
        const QSocketNotifier* budik = premysleni.findChild<QSocketNotifier*>();
        QVERIFY(budik);
        int prvni = 0, druhe = 0;
        motor::Zadani hned;
        hned.uroven = nejvyssi;
        hned.cas_ms = 0;
        premysleni.hledej(motor::zacatek(), hned, [&](const std::optional<motor::Vysledek>&) { ++prvni; });
        // Its wake-up written, and no event loop run since to take it.
        pollfd budici{int(budik->socket()), POLLIN, 0};
        QCOMPARE(poll(&budici, 1, 5000 * skluz), 1);

        motor::Zadani dlouho;
        dlouho.uroven = nejvyssi;
        dlouho.cas_ms = 2000;
        std::optional<motor::Vysledek> vysledek;
        QElapsedTimer hodiny;
        qint64 mezera = 0, posledni = 0;
        // The event loop's pulse, up to the result too: a wait for the thread just before it
        // shows there.
        const auto tep = [&] {
            mezera = std::max(mezera, hodiny.elapsed() - posledni);
            posledni = hodiny.elapsed();
        };
        QTimer tikani;
        tikani.setTimerType(Qt::PreciseTimer);
        tikani.setInterval(10);
        connect(&tikani, &QTimer::timeout, this, tep);
        hodiny.start();
        tikani.start();
        premysleni.hledej(motor::zacatek(), dlouho, [&](const std::optional<motor::Vysledek>& v) {
            tep();
            ++druhe;
            vysledek = v;
        });
        QTRY_VERIFY_WITH_TIMEOUT(druhe > 0, 5000 * skluz);
        tikani.stop();
        QVERIFY2(mezera < 200 * skluz, qPrintable(QString::number(mezera)));
        // Long enough that a wait for it would show.
        QVERIFY2(hodiny.elapsed() >= 500, qPrintable(QString::number(hodiny.elapsed())));
        QCOMPARE(druhe, 1);
        QCOMPARE(prvni, 0);
        QVERIFY(vysledek && (motor::tahy(motor::zacatek().hrac, motor::zacatek().souper) & motor::bit(vysledek->tah)));
        QVERIFY(!premysleni.bezi());
    }

    // The top level's move is the engine's, on any square, where the first level's rule would
    // play another: after black's C1 in the first, white's D1 wins by 14 and every other move
    // by far less, while the rule takes C3 (a win by 4); in the second, white's H8 (the last
    // square) wins by 18 and every other move by 14 or less, while the rule takes A8.
    void the_top_level_plays_the_engines_move_data()
    {
        QTest::addColumn<QStringList>("radky");
        QTest::addColumn<QPoint>("motoru");
        QTest::addColumn<QPoint>("pravidla");
        QTest::newRow("D1") << QStringList{".B..BBB.", ".WWWB.W.", ".W.BBW.B", "WBBWBWBB", "WBBWBBWB", "WBWBWBBB",
                                           "WWWWBBWB", "WWWWWWWB"}
                            << QPoint(4, 1) << QPoint(3, 3);
        QTest::newRow("H8") << QStringList{"WB.W....", "BWWW.W..", "BBWBWW.W", "WWWWWWWW", "WWWWWWBW", "BWWB.WWB",
                                           "BBWBBWB.", ".BWWBBW."}
                            << QPoint(8, 8) << QPoint(1, 8);
    }
    void the_top_level_plays_the_engines_move()
    {
        QFETCH(QStringList, radky);
        QFETCH(QPoint, motoru);
        QFETCH(QPoint, pravidla);
        Prostredi p;
        auto m = otevri(p);
        QVERIFY(hraj_proti(*m, nejvyssi, false));
        QList<QByteArray> bajty;
        for (const QString& radek : radky)
            bajty << radek.toLatin1();
        rozestav(*m, {bajty[0].constData(), bajty[1].constData(), bajty[2].constData(), bajty[3].constData(),
                      bajty[4].constData(), bajty[5].constData(), bajty[6].constData(), bajty[7].constData()});
        QCOMPARE(prvni_tah(), QPoint(3, 1));
        klikni(*m, 3, 1);
        QCOMPARE(hrac, BILY);
        // The rule's move, whichever way its coin falls.
        for (const int strana : {0, 1}) {
            platforma::nastav_nahodu([strana](int n) { return n == 2 ? strana : 0; });
            QCOMPARE(TMain::tah_prvni_urovne(BILY), std::optional<QPoint>(pravidla));
        }
        platforma::nastav_nahodu({});
        QTRY_VERIFY_WITH_TIMEOUT(m->ListBox1->count() == 2, 5000);
        QCOMPARE(pole[motoru.x()][motoru.y()], BILY);
        QCOMPARE(pole[pravidla.x()][pravidla.y()], PRAZDNO);
    }

    // The advice at the top level: the text of the first level's advice, naming a legal
    // move, shown within a second of the turn and told to a screen reader.
    void top_level_advice_within_a_second()
    {
        Prostredi p;
        auto m = otevri(p);
        QVERIFY(hraj_proti(*m, nejvyssi, true));
        QCOMPARE(m->Label17->text(), QString());   // being worked out
        QVERIFY(m->premysli());
        for (int kolo = 0; kolo < 3; ++kolo) {
            const qint64 za = kdy([&] { return !m->Label17->text().isEmpty(); }, 1000 * skluz);
            QVERIFY2(za >= 0, "no advice within a second");
            const QString rada = m->Label17->text();
            const int n = moznych_tahu(CERNY);
            QVERIFY2(rada.startsWith(QStringLiteral("Máte %1 ").arg(n)), qPrintable(rada));
            const QString druha = rada.section(u'\n', 1, 1);
            QVERIFY2(druha.startsWith(QStringLiteral("Nejvýhodnější je na ")) || n == 1, qPrintable(rada));
            const QString ctverec = druha.section(u' ', -1).chopped(1);
            QCOMPARE(ctverec.size(), 2);
            const int x = ctverec[0].unicode() - u'A' + 1, y = ctverec[1].digitValue();
            QVERIFY2(spravny_tah(x, y, CERNY), qPrintable(rada));
            QTRY_VERIFY(m->ohlaseni()->text(QAccessible::Name).endsWith(rada.simplified()));
            QVERIFY(!m->premysli());
            // The advised move, then the computer's answer, then the next advice.
            klikni(*m, x, y);
            QVERIFY(m->premysli());
            QTRY_VERIFY_WITH_TIMEOUT(hrac == CERNY && m->ListBox1->count() % 2 == 0, 5000);
        }
    }

    // In the last moves the advice adds the exact result of the game, told with the rest.
    void the_advice_tells_the_exact_result_near_the_end_data()
    {
        QTest::addColumn<QStringList>("radky");
        // Eight empty squares, black to move with three moves or more.
        QTest::newRow("a win") << QStringList{"WBBBBBB.", ".BWWWWBW", "WWWBWWBB", "WWBWWW..",
                                              "WBWBBWWB", "WBBBBWWW", "WW.WWBBB", ".W.BW.BB"};
        QTest::newRow("a loss") << QStringList{"BWWWW.W.", "BWWW.WW.", "BWWWW.WB", "BBBBBBW.",
                                               "BBWBBBW.", "WWWWBWWW", "WBBBWWWW", "WB.BBBBW"};
        QTest::newRow("a draw") << QStringList{"WWW..WW.", "WBWWBWWB", "BBBBWBWB", "BBWWWBWB",
                                               "BWBBBWWW", ".BBBWBWW", "WWBBBWWW", "BB.B.B.."};
    }
    void the_advice_tells_the_exact_result_near_the_end()
    {
        QFETCH(QStringList, radky);
        Prostredi p;
        auto m = otevri(p);
        QVERIFY(hraj_proti(*m, nejvyssi, true));
        QTRY_VERIFY_WITH_TIMEOUT(!m->premysli(), 2000);
        std::array<const char*, 8> r;
        const QList<QByteArray> bajty = [&] {
            QList<QByteArray> b;
            for (const QString& radek : radky)
                b << radek.toLatin1();
            return b;
        }();
        for (int i = 0; i < 8; ++i)
            r[i] = bajty[i].constData();
        rozestav(*m, r);
        QVERIFY(moznych_tahu(CERNY) > 1);
        int ocekavane;
        {
            const BezKresleni ticho;
            ocekavane = presne(CERNY);
        }
        const QString vysledek = ocekavane > 0   ? QStringLiteral("Výsledek: výhra o %1.").arg(ocekavane)
                               : ocekavane < 0 ? QStringLiteral("Výsledek: prohra o %1.").arg(-ocekavane)
                                               : QStringLiteral("Výsledek: remíza.");
        m->porad(CERNY);   // as the turn's switch does
        QVERIFY(kdy([&] { return !m->Label17->text().isEmpty(); }, 1000 * skluz) >= 0);
        const QString rada = m->Label17->text();
        QCOMPARE(rada.section(u'\n', 2), vysledek);
        QTRY_VERIFY(m->ohlaseni()->text(QAccessible::Name).endsWith(rada.simplified()));
        // The move it names reaches that result.
        const QString ctverec = rada.section(u'\n', 1, 1).section(u' ', -1).chopped(1);
        const int x = ctverec[0].unicode() - u'A' + 1, y = ctverec[1].digitValue();
        QVERIFY(spravny_tah(x, y, CERNY));
        const BezKresleni ticho;
        pole[x][y] = CERNY;
        otoc_kameny(x, y, CERNY);
        QCOMPARE(-presne(BILY), ocekavane);
    }

    // Far from the end the advice adds the engine's estimate of the result, in discs and
    // marked as an estimate, on a line that fits the box, told with the rest.
    void the_advice_tells_an_estimate_before_the_end_data()
    {
        QTest::addColumn<QStringList>("radky");
        QTest::addColumn<int>("znamenko");
        // 27 empty squares, black to move: black holds every edge, or white does.
        const QStringList vyhra{"BBBBBBBB", "B......B", "B.BWW..B", "B.WWWB.B",
                                "B..WB..B", "B......B", "B......B", "BBBBBBBB"};
        QStringList prohra = vyhra;
        for (QString& r : prohra)
            for (QChar& c : r)
                c = c == u'B' ? u'W' : c == u'W' ? u'B' : c;
        QTest::newRow("a win") << vyhra << 1;
        QTest::newRow("a loss") << prohra << -1;
    }
    void the_advice_tells_an_estimate_before_the_end()
    {
        QFETCH(QStringList, radky);
        QFETCH(int, znamenko);
        Prostredi p;
        auto m = otevri(p);
        QVERIFY(hraj_proti(*m, nejvyssi, true));
        QTRY_VERIFY_WITH_TIMEOUT(!m->premysli(), 2000);
        QList<QByteArray> bajty;
        for (const QString& radek : radky)
            bajty << radek.toLatin1();
        std::array<const char*, 8> r;
        for (int i = 0; i < 8; ++i)
            r[i] = bajty[i].constData();
        rozestav(*m, r);
        QVERIFY(moznych_tahu(CERNY) > 1);
        m->porad(CERNY);
        QVERIFY(kdy([&] { return !m->Label17->text().isEmpty(); }, 1000 * skluz) >= 0);
        const QString rada = m->Label17->text();
        const QString odhad = rada.section(u'\n', 2);
        const QRegularExpressionMatch shoda =
            QRegularExpression(QStringLiteral("^Odhad: (výhra|prohra) asi o (\\d+)\\.$")).match(odhad);
        QVERIFY2(shoda.hasMatch(), qPrintable(rada));
        QCOMPARE(shoda.captured(1), znamenko > 0 ? QStringLiteral("výhra") : QStringLiteral("prohra"));
        QVERIFY2(shoda.captured(2).toInt() >= 10, qPrintable(odhad));   // far ahead or behind
        QVERIFY(QFontMetrics(m->Label17->font()).horizontalAdvance(QStringLiteral("Odhad: prohra asi o 64."))
                <= m->Label17->width());
        QTRY_VERIFY(m->ohlaseni()->text(QAccessible::Name).endsWith(rada.simplified()));
    }

    void text_of_the_estimate_data()
    {
        QTest::addColumn<int>("skore");
        QTest::addColumn<QString>("text");
        QTest::newRow("ahead") << 4 << "Odhad: výhra asi o 4.";
        QTest::newRow("behind") << -12 << "Odhad: prohra asi o 12.";
        QTest::newRow("even") << 0 << "Odhad: asi remíza.";
    }
    void text_of_the_estimate()
    {
        QFETCH(int, skore);
        QFETCH(QString, text);
        QCOMPARE(text_odhadu_rady(skore), text);
    }

    // A result that comes for a board no longer on the screen is dropped.
    void a_result_for_another_board_is_dropped()
    {
        Prostredi p;
        auto m = otevri(p);
        QVERIFY(hraj_proti(*m, nejvyssi, true));
        QCOMPARE(m->Label17->text(), QString());
        QVERIFY(m->premysli());
        // The board changed behind the search's back (nothing in the game does this without
        // stopping it first).
        const auto t = prvni_tah();
        pole[t->x()][t->y()] = CERNY;
        otoc_kameny(t->x(), t->y(), CERNY);
        // Its thread is joined as its result is taken, or dropped.
        QTRY_VERIFY_WITH_TIMEOUT(!m->premysli(), 2000);
        QCOMPARE(m->Label17->text(), QString());
    }

    // A search that cannot start (no descriptor left for its wake-up here) leaves the move
    // to the first level's rule: the game goes on.
    void a_search_that_cannot_start()
    {
        Prostredi p;
        auto m = otevri(p);
        QVERIFY(hraj_proti(*m, nejvyssi, false));
        const auto t = prvni_tah();
        rlimit puvodni{};
        QCOMPARE(getrlimit(RLIMIT_NOFILE, &puvodni), 0);
        rlimit zadne = puvodni;
        zadne.rlim_cur = 0;   // no new descriptor at all, while the computer's turn begins
        QCOMPARE(setrlimit(RLIMIT_NOFILE, &zadne), 0);
        klikni(*m, t->x(), t->y());
        setrlimit(RLIMIT_NOFILE, &puvodni);
        QCOMPARE(hrac, BILY);
        QVERIFY(!m->premysli());
        QTRY_VERIFY_WITH_TIMEOUT(m->ListBox1->count() == 2, 5000);
        QCOMPARE(hrac, CERNY);
        QVERIFY(!m->tabulka_motoru());
    }

    // During the computer's thinking, take-back, leaving, a new game, a resumed game and
    // quitting stop the search at once: no thread is left, and no move comes later.
    void stopping_during_the_thinking_data()
    {
        QTest::addColumn<QString>("jak");
        for (const char* jak : {"take-back", "leaving", "new game", "resumed game", "quitting", "window gone"})
            QTest::newRow(jak) << jak;
    }
    void stopping_during_the_thinking()
    {
        QFETCH(QString, jak);
        Prostredi p;
        auto m = otevri(p);
        QVERIFY(hraj_proti(*m, nejvyssi, false));
        const QList<Bunka> zacatek = deska_ted();
        if (jak == QStringLiteral("resumed game")) {
            klikni(m->SpeedButton10);
            m->Edit6->setText(QStringLiteral("Začátek"));
            klikni(m->SpeedButton4);
            klikni(m->SpeedButton5);
        }
        const auto t = prvni_tah();
        klikni(*m, t->x(), t->y());
        QVERIFY(m->premysli());
        QSignalSpy radky(m->ListBox1->model(), &QAbstractItemModel::rowsInserted);
        // The search is stopped, never waited for: each way returns at once.
        QElapsedTimer hodiny;
        hodiny.start();
        const auto hned = [&] {
            const qint64 ms = hodiny.elapsed();
            QVERIFY2(ms < 150 * skluz, qPrintable(QStringLiteral("%1 ms").arg(ms)));
        };

        if (jak == QStringLiteral("take-back")) {
            QTest::keyClick(m->Image1, Qt::Key_Backspace);
            QCOMPARE(deska_ted(), zacatek);
        } else if (jak == QStringLiteral("window gone")) {
            m.reset();   // the window destroyed with the search running
            hned();
            if (QTest::currentTestFailed())
                return;
            QVERIFY(!radky.wait(2500));
            return;
        } else if (jak == QStringLiteral("quitting")) {
            m->close();
            QVERIFY(!m->isVisible());
        } else {
            klikni(m->SpeedButton10);
            klikni(m->SpeedButton6);   // "Konec hry", answered Yes
            QVERIFY(m->nova->isVisible());
            if (jak == QStringLiteral("new game")) {
                QTest::keyClick(m->Edit1, Qt::Key_Return);
            } else if (jak == QStringLiteral("resumed game")) {
                klikni(m->RadioButton7);
                m->ComboBox1->setCurrentIndex(0);
                klikni(m->SpeedButton1);
            }
        }
        hned();
        if (QTest::currentTestFailed())
            return;
        QVERIFY(!m->premysli());
        QVERIFY(!m->Timer3->isActive());
        if (jak != QStringLiteral("leaving") && jak != QStringLiteral("quitting")) {
            QVERIFY(m->deska->isVisible());
            QCOMPARE(hrac, CERNY);
            QCOMPARE(deska_ted(), zacatek);
        }
        radky.clear();
        const QList<Bunka> ted = deska_ted();
        QVERIFY(!radky.wait(2500));   // past the delay's end: no move comes
        QCOMPARE(deska_ted(), ted);
        QVERIFY(!m->premysli());
    }
};

QTEST_MAIN(TestLevels)
#include "test_levels.moc"
