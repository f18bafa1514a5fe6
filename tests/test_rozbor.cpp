// Going through a game with the engine: a planted blunder found with its exact loss, the
// moves after it (the solver's own) losing nothing, bad games refused, and a stop obeyed.

#include <QtTest>

#include <atomic>
#include <chrono>
#include <thread>

#include "ai/motor/deska.h"
#include "ai/motor/motor.h"
#include "ai/motor/rozbor.h"
#include "partie_s_chybou.h"

using namespace motor;
using namespace partie_s_chybou;

class TestRozbor : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void najde_chybu_data()
    {
        QTest::addColumn<unsigned>("seed");
        QTest::addColumn<int>("od");
        QTest::newRow("14 prázdných") << 11u << 14;
        QTest::newRow("12 prázdných") << 27u << 12;
    }

    void najde_chybu()
    {
        QFETCH(unsigned, seed);
        QFETCH(int, od);
        const Hra hra = hra_s_chybou(seed, od);
        QVERIFY(hra.chyba >= 0);

        Hledani h(1);
        Zadani z;
        z.uroven = pocet_urovni();
        z.cas_ms = 20;
        int hlaseni = 0, posledni = 0;
        const auto r = rozeber(h, hra.tahy, z, [&](int hotovo, int celkem) {
            ++hlaseni;
            QCOMPARE(celkem, int(hra.tahy.size()));
            posledni = hotovo;
        });
        QVERIFY(r);
        QVERIFY(r->dokonceno);
        QCOMPARE(int(r->tahy.size()), int(hra.tahy.size()));
        QCOMPARE(hlaseni, int(hra.tahy.size()));
        QCOMPARE(posledni, int(hra.tahy.size()));

        const Tah_rozboru& chyba = r->tahy[std::size_t(hra.chyba)];
        QCOMPARE(chyba.cislo, hra.chyba + 1);
        QCOMPARE(chyba.tah, hra.tahy[std::size_t(hra.chyba)]);
        QVERIFY(chyba.presne);
        QCOMPARE(chyba.ztrata, hra.ztrata);
        QVERIFY(chyba.nejlepsi_tah != chyba.tah);
        const auto chyby = nejvetsi_chyby(*r, chyba.cerny);
        QVERIFY(std::find(chyby.begin(), chyby.end(), hra.chyba) != chyby.end());
        QVERIFY(chyby.size() <= 3);
        for (std::size_t i = 1; i < chyby.size(); ++i)
            QVERIFY(r->tahy[std::size_t(chyby[i - 1])].ztrata >= r->tahy[std::size_t(chyby[i])].ztrata);

        // From the blunder on everything is solved, and the solver's moves lose nothing.
        for (std::size_t i = std::size_t(hra.chyba) + 1; i < r->tahy.size(); ++i) {
            const Tah_rozboru& t = r->tahy[i];
            QVERIFY2(t.presne, qPrintable(QString::number(t.cislo)));
            QCOMPARE(t.ztrata, 0);
            // Each side's view of the same game: the value after a move is the next entry's best.
            if (i + 1 < r->tahy.size())
                QCOMPARE(t.pro_cerneho(), r->tahy[i + 1].cerny ? r->tahy[i + 1].nejlepsi : -r->tahy[i + 1].nejlepsi);
        }
    }

    void spatna_hra_data()
    {
        QTest::addColumn<std::vector<int>>("tahy");
        // f5 = 37, d6 = 43, c3 = 18, d3 = 19.
        QTest::newRow("obsazené pole") << std::vector<int>{37, 37};
        QTest::newRow("nepovolený tah") << std::vector<int>{0};
        QTest::newRow("mimo desku") << std::vector<int>{64};
        QTest::newRow("pas s tahem") << std::vector<int>{37, PAS};
        QTest::newRow("špatný až později") << std::vector<int>{37, 43, 18, 18};
    }

    void spatna_hra()
    {
        QFETCH(std::vector<int>, tahy);
        Hledani h;
        QVERIFY(!rozeber(h, tahy, Zadani{}));
    }

    void stop_do_100_ms()
    {
        // The first 20 entries of a game: every position far from the end, so that each
        // search takes its whole budget.
        std::vector<int> tahy = hra_s_chybou(5, 14).tahy;
        tahy.resize(20);
        Hledani h(2);
        Zadani z;
        z.uroven = pocet_urovni();
        z.cas_ms = 1000;
        std::atomic<bool> stop{false};
        std::atomic<int> hotovo{0};
        std::optional<Rozbor> r;
        std::thread prace([&] { r = rozeber(h, tahy, z, [&](int n, int) { hotovo = n; }, &stop); });
        // Once the last entry is done, the one before it is being searched.
        QTRY_VERIFY_WITH_TIMEOUT(hotovo >= 1, 10000);
        const auto pred = std::chrono::steady_clock::now();
        stop = true;
        prace.join();
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::steady_clock::now() - pred).count();
#ifdef TAVRELA_POMALU
        const long mez = 400; // the checkers slow every step of the search
#else
        const long mez = 100;
#endif
        QVERIFY2(ms < mez, qPrintable(QString::number(ms)));
        QVERIFY(r);
        QVERIFY(!r->dokonceno);
        QVERIFY(!r->tahy.empty() && r->tahy.size() < tahy.size());
        // What was done is the end of the game, numbered as in the game.
        for (std::size_t i = 0; i < r->tahy.size(); ++i)
            QCOMPARE(r->tahy[i].cislo, int(tahy.size() - r->tahy.size() + i + 1));
    }
};

QTEST_GUILESS_MAIN(TestRozbor)
#include "test_rozbor.moc"
