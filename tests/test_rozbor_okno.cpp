// The rozbor of a finished game as a screen: opened from the result box and, after the end
// only, from the game menu; the worker's result listed, the planted blunder among its
// player's biggest mistakes, the chart, the keys and what a screen reader hears; and every
// way out stopping the worker at once with no thread left.

#include "ai/motor/deska.h"
#include "ai/motor/motor.h"
#include "ai/motor/rozbor.h"
#include "ai/rozbor_prace.h"
#include "partie_s_chybou.h"
#include "prostredi.h"
#include "ui/rozbor_graf.h"

#include <QAccessible>
#include <QDir>
#include <QElapsedTimer>
#include <QProgressBar>
#include <QTest>
#include <unistd.h>

namespace {
using namespace motor;

#ifdef TAVRELA_POMALU
constexpr qint64 mez_zastaveni_ms = 400;   // the thread checker slows every step of the search
#else
constexpr qint64 mez_zastaveni_ms = 100;
#endif


const partie_s_chybou::Hra& hra()
{
    // The blunder where the solver finishes within the rozbor's small budget of the tests, also
    // in the checkers' slow builds.
#ifdef TAVRELA_POMALU
    static const partie_s_chybou::Hra h = partie_s_chybou::hra_s_chybou(11, 10);
#else
    static const partie_s_chybou::Hra h = partie_s_chybou::hra_s_chybou(11, 14);
#endif
    return h;
}

QString ctverec(int t) { return nazev_pole(t % 8 + 1, t / 8 + 1); }

// The game played out between Eva and Jakub on the window, to its result box.
void dohraj(TMain& m, const std::vector<int>& tahy)
{
    m.start(QStringLiteral("Eva"), QStringLiteral("Jakub"));
    for (const int t : tahy) {
        if (t == PAS)
            m.vzdat_tah(hrac);
        else
            m.hraj(t % 8 + 1, t / 8 + 1, hrac);
    }
}

void stiskni(Qt::Key klavesa, Qt::KeyboardModifiers modifikatory = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), klavesa, modifikatory);
}

// The threads of this process that are not Qt's own: a std::thread keeps the name of the
// thread that started it, Qt names its pool's and its own.
int vlaken()
{
    const auto jmeno = [](const QString& vlakno) {
        QFile f(QStringLiteral("/proc/self/task/%1/comm").arg(vlakno));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray hlavni = jmeno(QString::number(getpid()));
    int n = 0;
    for (const QString& t : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        n += jmeno(t) == hlavni;
    return n;
}

QString ohlaseno(TMain& m) { return m.ohlaseni()->text(QAccessible::Name); }
} // namespace

class TestRozborOkno : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY(hra().ztrata > 0); }

    // The whole way by the keys from the result box: the button reached by Tab, the bar while
    // the engine works, the list, the mistakes and the chart, Escape back to the box.
    void from_the_result_box()
    {
        Prostredi p;
        auto m = otevri(p);
        m->cas_rozboru_ms = 20;
        dohraj(*m, hra().tahy);
        QVERIFY(konec);
        QVERIFY(m->vysledky->isVisible());
        QVERIFY(m->rozbor_z_vysledku->isVisible());
        QCOMPARE(m->rozbor_z_vysledku->text(), QStringLiteral("Rozbor partie"));
        QCOMPARE(m->rozbor_z_vysledku->accessibleDescription(), m->Label10->text());   // read with the result
        QVERIFY(m->rozbor_z_vysledku->geometry().top() >= m->SpeedButton13->geometry().bottom());
        QVERIFY(m->vysledky->rect().contains(m->rozbor_z_vysledku->geometry()));
        m->SpeedButton15->setFocus(Qt::TabFocusReason);
        stiskni(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), m->rozbor_z_vysledku);
        const int pred = vlaken();
        stiskni(Qt::Key_Space);

        const int n = int(hra().tahy.size());
        QVERIFY(m->panel_rozboru->isVisible());
        QVERIFY(m->vysledky->isHidden());
        QVERIFY(!m->deska->isEnabled());
        QVERIFY(m->rozbor_bezi());
        // Over the player panel: the board stays in view.
        QCOMPARE(m->panel_rozboru->geometry(), QRect(m->deska->mapTo(m.get(), m->Panel3->pos()), m->Panel3->size()));
        QCOMPARE(QApplication::focusWidget(), m->zrusit_rozbor);
        QAccessibleInterface* obrazovka = QAccessible::queryAccessibleInterface(m->panel_rozboru);
        QCOMPARE(obrazovka->role(), QAccessible::Pane);
        QCOMPARE(obrazovka->text(QAccessible::Name), QStringLiteral("Rozbor partie"));
        QTRY_VERIFY2(ohlaseno(*m).contains(QStringLiteral("Rozbor partie. Rozbor partie: 0 z %1 tahů. Escape jej zruší.").arg(n)), qPrintable(ohlaseno(*m)));
        // The bar follows the worker as it goes.
        QTRY_VERIFY_WITH_TIMEOUT(m->prubeh_rozboru->value() > 0, 20000);
        QCOMPARE(m->prubeh_rozboru->maximum(), n);
        QVERIFY(m->popis_prubehu->text().startsWith(QStringLiteral("Rozbor partie: ")));
        QVERIFY(m->zrusit_rozbor->accessibleDescription().endsWith(QStringLiteral(" z %1 tahů").arg(n)));

        QTRY_VERIFY_WITH_TIMEOUT(m->tahy_rozboru->isVisible(), 60000);
        QVERIFY(!m->rozbor_bezi());
        QVERIFY(vlaken() <= pred);
        QVERIFY(m->prubeh_rozboru->isHidden());
        QVERIFY(m->zrusit_rozbor->isHidden());
        QCOMPARE(QApplication::focusWidget(), m->tahy_rozboru);
        QCOMPARE(m->tahy_rozboru->count(), n);
        QCOMPARE(m->graf_rozboru->hodnoty().size(), std::size_t(n));
        QCOMPARE(m->tahy_rozboru->currentRow(), n - 1);
        QCOMPARE(m->prohlizeny_tah(), -1);   // after the last move: the board as the game ended

        // The blunder with its exact loss, as its line reads and among its player's mistakes.
        const int i = hra().chyba;
        const QString hrac_chyby = i % 2 == 0 ? QStringLiteral("Eva") : QStringLiteral("Jakub");
        const QString radek = m->tahy_rozboru->item(i)->text();
        QVERIFY2(radek.startsWith(QStringLiteral("%1. %2 %3 ").arg(i + 1).arg(hrac_chyby, ctverec(hra().tahy[std::size_t(i)]))),
                 qPrintable(radek));
        QVERIFY2(radek.endsWith(QStringLiteral(", ztráta %1)").arg(hra().ztrata)), qPrintable(radek));
        QVERIFY2(!radek.contains(u'\u2248'), qPrintable(radek));   // solved, not estimated
        int radek_chyby = -1;
        for (int k = 0; k < m->chyby_rozboru->count(); ++k)
            if (m->chyby_rozboru->item(k)->text().startsWith(QStringLiteral("%1: %2. ").arg(hrac_chyby).arg(i + 1)))
                radek_chyby = k;
        QVERIFY(radek_chyby >= 0);
        QVERIFY(m->chyby_rozboru->item(radek_chyby)->text().contains(QStringLiteral("ztráta %1 ").arg(hra().ztrata)));
        // Each player's own, at most three each, biggest first.
        for (const QString& jmeno : {QStringLiteral("Eva"), QStringLiteral("Jakub")}) {
            QList<int> ztraty;
            for (int k = 0; k < m->chyby_rozboru->count(); ++k) {
                const QString t = m->chyby_rozboru->item(k)->text();
                if (!t.startsWith(jmeno + u':'))
                    continue;
                const int cislo = t.section(u' ', 1, 1).chopped(1).toInt();
                QCOMPARE(cislo % 2 == 1, jmeno == QStringLiteral("Eva"));
                ztraty << t.section(QStringLiteral("ztráta "), 1).section(u' ', 0, 0).toInt();
            }
            QVERIFY(!ztraty.isEmpty() && ztraty.size() <= 3);
            QVERIFY(std::is_sorted(ztraty.rbegin(), ztraty.rend()));
        }
        // The chart: what each position is worth to black, its end the game's result, the
        // empty squares of a game that ended early counted to the winner as the engine counts.
        const auto& graf = m->graf_rozboru->hodnoty();
        const int cernych = pocet_kamenu(CERNY), bilych = pocet_kamenu(BILY), prazdnych = 64 - cernych - bilych;
        const int vysledek = cernych > bilych ? cernych - bilych + prazdnych
                             : cernych < bilych ? cernych - bilych - prazdnych : 0;
        QCOMPARE(graf.back(), vysledek);
        QVERIFY(m->graf_rozboru->rozsah() >= std::abs(graf.back()));
        QTRY_VERIFY(ohlaseno(*m).startsWith(QStringLiteral("Rozbor partie je hotov. Největší chyby: ")));
        QVERIFY(ohlaseno(*m).contains(m->chyby_rozboru->item(radek_chyby)->text()));

        // The arrows choose a move: the chart marks it and the board is asked for its position.
        stiskni(Qt::Key_Home);
        stiskni(Qt::Key_Down);
        QCOMPARE(m->tahy_rozboru->currentRow(), 1);
        QCOMPARE(m->graf_rozboru->oznaceny(), 1);
        QCOMPARE(m->prohlizeny_tah(), 2);
        QCOMPARE(QAccessible::queryAccessibleInterface(m->tahy_rozboru)->child(1)->text(QAccessible::Name),
                 m->tahy_rozboru->item(1)->text());
        // A click on the chart at the blunder.
        QTest::mouseClick(m->graf_rozboru, Qt::LeftButton, {}, m->graf_rozboru->bod(i).toPoint());
        QCOMPARE(m->tahy_rozboru->currentRow(), i);
        QCOMPARE(m->prohlizeny_tah(), i + 1);
        m->tahy_rozboru->setCurrentRow(0);
        // Tab to the mistakes, a mistake chosen goes to its move.
        stiskni(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), m->chyby_rozboru);
        for (int k = m->chyby_rozboru->currentRow(); k < radek_chyby; ++k)
            stiskni(Qt::Key_Down);
        QCOMPARE(m->chyby_rozboru->currentRow(), radek_chyby);
        QCOMPARE(m->tahy_rozboru->currentRow(), i);
        QCOMPARE(m->graf_rozboru->oznaceny(), i);
        QCOMPARE(m->prohlizeny_tah(), i + 1);
        stiskni(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), m->zavrit_rozbor);
        stiskni(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), m->tahy_rozboru);

        stiskni(Qt::Key_Escape);
        QVERIFY(m->panel_rozboru->isHidden());
        QVERIFY(m->vysledky->isVisible());
        QVERIFY(!m->deska->isEnabled());
        QCOMPARE(m->prohlizeny_tah(), -1);   // the board back to the game as it ended
        QCOMPARE(QApplication::focusWidget(), m->rozbor_z_vysledku);
    }

    // The menu offers it in place of the take-back pair, and only once the game has ended.
    void from_the_menu_after_the_end()
    {
        Prostredi p;
        auto m = otevri(p);
        m->cas_rozboru_ms = 20;
        m->start(QStringLiteral("Eva"), QStringLiteral("Jakub"));
        m->SpeedButton10Click();
        QVERIFY(!m->rozbor_z_menu->isVisible());
        QVERIFY(m->vratit_tah->isVisible());
        m->SpeedButton5Click();
        m->zobraz_rozbor();   // nothing in a running game
        QVERIFY(!m->panel_rozboru || m->panel_rozboru->isHidden());
        QVERIFY(!m->rozbor_bezi());

        dohraj(*m, hra().tahy);
        klikni(m->SpeedButton13);
        QVERIFY(m->vysledky->isHidden());
        klikni(m->SpeedButton10);
        QVERIFY(m->menu->isVisible());
        QVERIFY(m->rozbor_z_menu->isVisible());
        QVERIFY(m->rozbor_z_menu->isEnabled());
        QVERIFY(!m->vratit_tah->isVisible());
        QVERIFY(!m->znovu_zahrat->isVisible());
        QCOMPARE(m->rozbor_z_menu->geometry(), QRect(16, 360, 177, 38));
        m->Edit6->setFocus(Qt::TabFocusReason);
        for (int k = 0; k < 4 && QApplication::focusWidget() != m->rozbor_z_menu; ++k)
            stiskni(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), m->rozbor_z_menu);
        stiskni(Qt::Key_Return);
        QVERIFY(m->panel_rozboru->isVisible());
        QVERIFY(m->menu->isHidden());
        QTRY_VERIFY_WITH_TIMEOUT(m->zavrit_rozbor->isVisible(), 60000);
        klikni(m->zavrit_rozbor);
        QVERIFY(m->panel_rozboru->isHidden());
        QVERIFY(m->menu->isVisible());
        QVERIFY(m->deska->isEnabled());
        QCOMPARE(QApplication::focusWidget(), m->rozbor_z_menu);
        // A new game: the pair is back.
        m->SpeedButton5Click();
        m->start(QStringLiteral("Eva"), QStringLiteral("Jakub"));
        m->SpeedButton10Click();
        QVERIFY(!m->rozbor_z_menu->isVisible());
        QVERIFY(m->vratit_tah->isVisible());
    }

    // Every way out while the engine works: it stops within the limit and its thread is gone.
    void stopped_at_once_data()
    {
        QTest::addColumn<int>("jak");
        QTest::newRow("Zrušit") << 0;
        QTest::newRow("Escape") << 1;
        QTest::newRow("nová hra") << 2;
        QTest::newRow("konec hry") << 3;
        QTest::newRow("zavření okna") << 4;
    }

    void stopped_at_once()
    {
        QFETCH(int, jak);
        Prostredi p;
        auto m = otevri(p);
        m->cas_rozboru_ms = 2000;   // every search far from the end takes its whole budget
        dohraj(*m, hra().tahy);
        const int pred = vlaken();
        klikni(m->rozbor_z_vysledku);
        QVERIFY(m->rozbor_bezi());
        QVERIFY(vlaken() > pred);
        // Once the last entry is done, the one before it is being searched.
        QTRY_VERIFY_WITH_TIMEOUT(m->prubeh_rozboru->value() >= 1, 60000);
        QElapsedTimer hodiny;
        hodiny.start();
        switch (jak) {
        case 0: klikni(m->zrusit_rozbor); break;
        case 1: stiskni(Qt::Key_Escape); break;
        case 2: m->start(QStringLiteral("Eva"), QStringLiteral("Jakub")); break;
        case 3: m->opust_hru(); break;
        case 4: m.reset(); break;
        }
        const qint64 ms = hodiny.elapsed();
        QVERIFY2(ms < mez_zastaveni_ms, qPrintable(QString::number(ms)));
        QVERIFY(vlaken() <= pred);
        if (!m)
            return;
        QVERIFY(!m->rozbor_bezi());
        QVERIFY(m->panel_rozboru->isHidden());
        QVERIFY(!m->sledovani_rozboru->isActive());
        if (jak <= 1) {
            QVERIFY(m->vysledky->isVisible());
            QCOMPARE(QApplication::focusWidget(), m->rozbor_z_vysledku);
        } else if (jak == 2) {
            QVERIFY(m->deska->isVisible());
            QVERIFY(m->deska->isEnabled());
            QVERIFY(!konec);
        } else {
            QVERIFY(m->nova->isVisible());
        }
        // No result comes later for the work stopped.
        QTest::qWait(50);
        QVERIFY(m->tahy_rozboru->isHidden());
        QCOMPARE(m->tahy_rozboru->count(), 0);
    }

    // A resumed game whose record does not replay: said so, nothing listed.
    void record_that_does_not_replay()
    {
        Prostredi p;
        auto m = otevri(p);
        dohraj(*m, hra().tahy);
        historie = QStringLiteral("11") + historie.mid(2);
        klikni(m->rozbor_z_vysledku);
        QTRY_VERIFY(m->zavrit_rozbor->isVisible());
        QCOMPARE(m->popis_prubehu->text(), QStringLiteral("Rozbor partie se nezdařil."));
        QVERIFY(m->popis_prubehu->isVisible());
        QVERIFY(m->tahy_rozboru->isHidden());
        QCOMPARE(QApplication::focusWidget(), m->zavrit_rozbor);
        QVERIFY(!m->rozbor_bezi());
    }

    // The worker alone: its count reaches the end, its result comes from the event loop only,
    // and a run replaced by another never delivers.
    void worker_delivers_once_from_the_loop()
    {
        const std::vector<int>& tahy = hra().tahy;
        RozborPrace prace(nullptr);
        Zadani z;
        z.uroven = pocet_urovni();
        z.cas_ms = 20;
        int prvni = 0, druhy = 0;
        std::optional<Rozbor> vysledek;
        prace.spust(tahy, z, [&](const std::optional<Rozbor>&) { ++prvni; });
        prace.spust(tahy, z, [&](const std::optional<Rozbor>& r) {
            ++druhy;
            vysledek = r;
        });
        QCOMPARE(druhy, 0);
        QTRY_COMPARE_WITH_TIMEOUT(druhy, 1, 60000);
        QVERIFY(!prace.bezi());
        QCOMPARE(prvni, 0);
        QCOMPARE(prace.hotovo(), int(tahy.size()));
        QCOMPARE(prace.celkem(), int(tahy.size()));
        QVERIFY(vysledek && vysledek->dokonceno);
        QCOMPARE(vysledek->tahy[std::size_t(hra().chyba)].ztrata, hra().ztrata);
        // A game that does not replay: none, from the loop too.
        bool prazdny = false;
        prace.spust({0}, z, [&](const std::optional<Rozbor>& r) { prazdny = !r; });
        QVERIFY(!prazdny);
        QTRY_VERIFY(prazdny);
    }
};

QTEST_MAIN(TestRozborOkno)
#include "test_rozbor_okno.moc"
