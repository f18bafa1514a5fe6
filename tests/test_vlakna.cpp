// The engine's search on several threads: its answers, its ends and its shared table.

#include <QtTest>

#include <QDir>
#include <atomic>
#include <chrono>
#include <optional>
#include <thread>
#include <vector>

#include "ai/motor/deska.h"
#include "ai/motor/hledani.h"
#include "ai/motor/hodnoceni.h"
#include "ai/motor/motor.h"
#include "ai/motor/tabulka.h"
#include "ai/motor/urovne.h"
#include "ai/motor/vahy_programu.h"
#include "ai/motor/vlakna.h"

Q_DECLARE_METATYPE(motor::Pozice)

using namespace motor;
using Hodiny = std::chrono::steady_clock;

namespace {

#ifdef TAVRELA_TSAN
// Under the thread checker the engine runs many times slower: its bounds of time are relaxed.
constexpr int skluz = 50;
#else
constexpr int skluz = 1;
#endif

// A position `tahu` random plies from the start (passes taken as they come), the game not over.
Pozice nahodna_pozice(std::uint64_t seed, int tahu)
{
    for (;; seed += 1000) {
        Nahoda n(seed);
        Pozice p = zacatek();
        int i = 0;
        for (; i < tahu; ++i) {
            Bitboard m = tahy(p.hrac, p.souper);
            if (!m) {
                if (!tahy(p.souper, p.hrac))
                    break;
                p = pas(p);
                continue;
            }
            for (int k = n.pod(pocet(m)); k > 0; --k)
                m &= m - 1;
            const int pole = std::countr_zero(m);
            p = zahraj(p, pole, otocene(pole, p.hrac, p.souper));
        }
        if (i == tahu && (tahy(p.hrac, p.souper) || tahy(p.souper, p.hrac)))
            return p;
    }
}

int prazdnych(const Pozice& p) { return 64 - pocet(p.hrac | p.souper); }

Pozice z_radku(const char* r)
{
    Pozice p;
    for (int i = 0; i < 64; ++i) {
        if (r[i] == 'X')
            p.hrac |= bit(i);
        else if (r[i] == 'O')
            p.souper |= bit(i);
    }
    if (r[65] == 'O')
        std::swap(p.hrac, p.souper);
    return p;
}

// The threads of this process now.
int vlaken_procesu()
{
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

// Waits, a bounded time, until the process has `n` threads; whether it came to that.
bool dockej_vlaken(int n, int ms)
{
    const auto konec = Hodiny::now() + std::chrono::milliseconds(ms);
    while (vlaken_procesu() != n) {
        if (Hodiny::now() > konec)
            return false;
        std::this_thread::yield();
    }
    return true;
}

Vysledek vyres_jednim(const Pozice& p)
{
    Hledani h(1);
    Zadani z;
    z.uroven = pocet_urovni();
    z.vyresit = true;
    z.vlakna = 1;
    return h.hledej(p, z);
}

bool legalni(const Pozice& p, int tah)
{
    const Bitboard m = tahy(p.hrac, p.souper);
    return m ? tah >= 0 && tah < 64 && (m & bit(tah)) : tah == PAS;
}

} // namespace

class TestVlakna : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // The learned weights are decoded by the top level's first search, which no stop
        // flag cuts short: here, before any search is timed.
        QVERIFY(vzory::vahy_programu());
    }

    // A legal move from every kind of position, at every level that searches.
    void legalni_tah_data()
    {
        QTest::addColumn<Pozice>("pozice");
        QTest::addColumn<int>("uroven");
        QTest::addColumn<bool>("vyresit");
        const Pozice stred = nahodna_pozice(11, 20);
        QTest::newRow("stredni hra") << stred << pocet_urovni() << false;
        QTest::newRow("nizsi uroven s nahodou") << stred << 2 << false;
        QTest::newRow("uroven 5") << nahodna_pozice(12, 26) << 5 << false;
        Pozice pasova;
        for (std::uint64_t s = 600;; ++s) {
            pasova = nahodna_pozice(s, 48);
            if (!tahy(pasova.hrac, pasova.souper))
                break;
        }
        QTest::newRow("pas") << pasova << pocet_urovni() << false;
        QTest::newRow("blizko konce") << nahodna_pozice(13, 48) << pocet_urovni() << false;
        QTest::newRow("reseni") << nahodna_pozice(14, 46) << pocet_urovni() << true;
    }
    void legalni_tah()
    {
        QFETCH(Pozice, pozice);
        QFETCH(int, uroven);
        QFETCH(bool, vyresit);
        Hledani h(5);
        Zadani z;
        z.uroven = uroven;
        z.cas_ms = 60 * skluz;
        z.vyresit = vyresit;
        z.vlakna = 4;
        for (int i = 0; i < 3; ++i) {   // the table filled by the search before
            const Vysledek v = h.hledej(pozice, z);
            QVERIFY2(legalni(pozice, v.tah), qPrintable(QString::number(v.tah)));
            if (prazdnych(pozice) <= 12 && uroven == pocet_urovni()) {
                QVERIFY(v.presne);
                QCOMPARE(v.skore, vyres_jednim(pozice).skore);
            }
        }
    }

    // Solved on four threads, the score is the one thread's, and the move reaches it.
    void reseni_jako_jedno_vlakno_data()
    {
        QTest::addColumn<Pozice>("pozice");
        QTest::addColumn<int>("znamo");   // the known score, or 100
        QTest::newRow("FFO 40") << z_radku("O--OOOOX-OOOOOOXOOXXOOOXOOXOOOXXOOOOOOXX---OOOOX----O--X-------- X") << 38;
#ifndef TAVRELA_TSAN
        QTest::newRow("FFO 41") << z_radku("-OOOOO----OOOOX--OOOOOO-XXXXXOO--XXOOX--OOXOXX----OXXO---OOO--O- X") << 0;
        QTest::newRow("FFO 42") << z_radku("--OOO-------XX-OOOOOOXOO-OOOOXOOX-OOOXXO---OOXOO---OOOXO--OOOO-- X") << 6;
#endif
        for (int i = 0; i < 10; ++i) {
            const Pozice p = nahodna_pozice(200 + std::uint64_t(i), 42 + i % 5);   // 18 to 14 empty squares
            QTest::addRow("nahodna %d (%d prazdnych)", i, prazdnych(p)) << p << 100;
        }
    }
    void reseni_jako_jedno_vlakno()
    {
        QFETCH(Pozice, pozice);
        QFETCH(int, znamo);
        const Vysledek jedno = vyres_jednim(pozice);
        QVERIFY(jedno.presne);
        if (znamo != 100)
            QCOMPARE(jedno.skore, znamo);
        Hledani h(2);
        Zadani z;
        z.uroven = pocet_urovni();
        z.vyresit = true;
        z.vlakna = 4;
        const Vysledek v = h.hledej(pozice, z);
        QVERIFY(v.presne);
        QCOMPARE(v.skore, jedno.skore);
        QVERIFY(legalni(pozice, v.tah));
        const Pozice po = zahraj(pozice, v.tah, otocene(v.tah, pozice.hrac, pozice.souper));
        QCOMPARE(-vyres_jednim(po).skore, v.skore);
    }

    // The search's threads run while it searches, as many as asked (or all the machine's but
    // one); stopped, it returns within 10 ms with a legal move, and none of them is left.
    void stop_do_10_ms_data()
    {
        QTest::addColumn<bool>("vyresit");
        QTest::addColumn<int>("vlakna");
        QTest::newRow("stredni hra, 4 vlakna") << false << 4;
        QTest::newRow("koncovka, 4 vlakna") << true << 4;
        QTest::newRow("stredni hra, vychozi") << false << 0;
    }
    void stop_do_10_ms()
    {
        QFETCH(bool, vyresit);
        QFETCH(int, vlakna);
        const int ocekavano = vlakna > 0 ? vlakna : std::max(1, int(std::thread::hardware_concurrency()) - 1);
        const Pozice p = nahodna_pozice(77, vyresit ? 30 : 20); // far too many empty squares to finish
        const int pred = vlaken_procesu();
        std::atomic<bool> stop{false};
        std::optional<Hledani> h(std::in_place, 3);
        Zadani z;
        z.uroven = pocet_urovni();
        z.cas_ms = 600000;
        z.vyresit = vyresit;
        z.stop = &stop;
        z.vlakna = vlakna;
        Vysledek v;
        std::atomic<bool> hotovo{false};
        Hodiny::time_point konec;
        std::thread t([&] {
            v = h->hledej(p, z);
            konec = Hodiny::now();
            hotovo = true;
        });
        // The caller's thread (here t) and the helpers.
        const bool vsechna = dockej_vlaken(pred + ocekavano, 5000 * skluz);
        const int behem = vlaken_procesu();
        const auto zastaveno = Hodiny::now();
        stop = true;
        t.join();
        QVERIFY2(vsechna, qPrintable(QStringLiteral("%1 threads besides the test's %2").arg(behem - pred).arg(pred)));
        QVERIFY(!hotovo || konec >= zastaveno);
        const auto ms = std::chrono::duration_cast<std::chrono::microseconds>(konec - zastaveno).count() / 1000.0;
        QVERIFY2(ms <= 10.0 * skluz, qPrintable(QString::number(ms) + " ms"));
        QVERIFY(legalni(p, v.tah) && v.tah != PAS);
        QCOMPARE(vlaken_procesu(), pred);
        h.reset();
        QCOMPARE(vlaken_procesu(), pred);
    }

    // A helper thread ends once the threads' search is over, with no budget and no stop flag
    // set: the main thread's end is enough.
    void pomocnik_konci_s_hlavnim()
    {
        const Pozice p = nahodna_pozice(80, 20);
        Tabulka t(std::size_t(1) << 20);
        const Nastaveni n;   // to the end of the game, with no budget
        std::atomic<bool> konec{false}, nouze{false}, hotovo{false};
        Vysledek v;
        Hodiny::time_point skoncil;
        std::thread vlakno([&] {
            Nahoda r(1);
            v = prohledej(p, n, vychozi_vahy(), &t, &nouze, r, Vlakno{1, &konec});
            skoncil = Hodiny::now();
            hotovo = true;
        });
        const auto ukonceno = Hodiny::now();
        konec = true;
        // Should it not end, the emergency flag ends it for the test to fail.
        while (!hotovo && Hodiny::now() - ukonceno < std::chrono::seconds(2 * skluz))
            std::this_thread::yield();
        nouze = true;
        vlakno.join();
        const auto ms = std::chrono::duration_cast<std::chrono::microseconds>(skoncil - ukonceno).count() / 1000.0;
        QVERIFY2(ms <= 10.0 * skluz, qPrintable(QString::number(ms) + " ms"));
        QVERIFY(legalni(p, v.tah) && v.tah != PAS);
    }

    // The budget holds on several threads: the first search, which makes the table too, and
    // one in the endgame, where the solver starts and the clock cuts it off.
    void cas_drzi_data()
    {
        QTest::addColumn<int>("tahu");
        QTest::newRow("stredni hra") << 16;
        QTest::newRow("koncovka") << 38;
    }
    void cas_drzi()
    {
        QFETCH(int, tahu);
        const Pozice p = nahodna_pozice(78, tahu);
        Hledani h;
        Zadani z;
        z.uroven = pocet_urovni();
        z.cas_ms = 100;
        z.vlakna = 4;
        for (int i = 0; i < 2; ++i) {
            const auto pred = Hodiny::now();
            const Vysledek v = h.hledej(p, z);
            const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Hodiny::now() - pred).count();
            QVERIFY2(ms < 100 + 10 * skluz, qPrintable(QString::number(ms) + " ms"));
            QVERIFY(legalni(p, v.tah));
        }
    }

    // The node count is all the threads': four of them at the same budget count well over
    // what one does.
    void uzly_vsech_vlaken()
    {
#ifdef TAVRELA_TSAN
        QSKIP("the thread checker's build does not run threads side by side at full speed");
#endif
        const Pozice p = nahodna_pozice(79, 20);
        std::uint64_t uzly[2];
        for (const int vlakna : {1, 4}) {
            Hledani h;
            Zadani z;
            z.uroven = pocet_urovni();
            z.cas_ms = 200;
            z.vlakna = vlakna;
            h.hledej(p, z);   // the table made, the weights read
            uzly[vlakna == 4] = h.hledej(p, z).uzly;
        }
        QVERIFY2(uzly[1] > 2 * uzly[0], qPrintable(QStringLiteral("%1 against %2").arg(uzly[1]).arg(uzly[0])));
    }

    // Threads storing into and reading from a table of few buckets all at once: what a lookup
    // gives is always what was stored for that very position, never a mix of two entries.
    void tabulka_soubezne()
    {
        Tabulka t(1024);
        std::vector<Pozice> pozice;
        for (int i = 0; i < 500; ++i)
            pozice.push_back(nahodna_pozice(std::uint64_t(i), 10 + i % 40));
        // What each position's entry holds, from the position alone.
        const auto hodnota = [](const Pozice& p) {
            return int((p.hrac * 0x9E3779B97F4A7C15ULL ^ p.souper) >> 52); // 0..4095
        };
        std::atomic<int> spatne{0}, nalezeno{0};
        std::vector<std::thread> vlakna;
        for (int v = 0; v < 4; ++v)
            vlakna.emplace_back([&, v] {
                Nahoda n(std::uint64_t(v) + 1);
                for (int i = 0; i < 100000; ++i) {
                    const Pozice& p = pozice[std::size_t(n.pod(int(pozice.size())))];
                    const int h = hodnota(p);
                    const bool koncovka = h & 1;
                    if (n.pod(2)) {
                        t.uloz(p, koncovka, h % 60, h - 2048, h - 2000, h % 64);
                    } else if (const Zaznam* z = t.najdi(p, koncovka)) {
                        ++nalezeno;
                        if (z->hrac != p.hrac || z->souper != p.souper || z->dolni != h - 2048 || z->horni != h - 2000
                            || z->hloubka != h % 60 || z->tah != h % 64 || z->koncovka != koncovka)
                            ++spatne;
                    }
                }
            });
        for (std::thread& v : vlakna)
            v.join();
        QCOMPARE(spatne.load(), 0);
        QVERIFY(nalezeno > 1000);
        // The other kind of entry of the same position is another entry.
        t.vymaz();
        t.uloz(pozice[0], false, 5, 1, 2, 3);
        QVERIFY(t.najdi(pozice[0], false));
        QVERIFY(!t.najdi(pozice[0], true));
        QVERIFY(!t.najdi(pozice[1], false));
    }
};

QTEST_GUILESS_MAIN(TestVlakna)
#include "test_vlakna.moc"
