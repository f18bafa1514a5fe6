#include <QtTest>

#include <QProcess>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

#include "ai/kandidati.h"
#include "ai/motor/deska.h"
#include "ai/motor/hledani.h"
#include "ai/motor/hodnoceni.h"
#include "ai/motor/kontext.h"
#include "ai/motor/koncovka.h"
#include "ai/motor/motor.h"
#include "ai/motor/urovne.h"
#include "ai/motor/vahy_programu.h"
#include "rules/pravidla.h"

using namespace motor;

namespace {

// The engine's position (side to move: barva) on the rules' board.
void na_desku(const motor::Pozice& p, Bunka barva)
{
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y) {
            const Bitboard b = bit((y - 1) * 8 + x - 1);
            pole[x][y] = (p.hrac & b) ? barva : (p.souper & b) ? souper(barva) : PRAZDNO;
        }
}

// A position reached by `tahu` random plies from the start (passes included), the game not over.
motor::Pozice nahodna_pozice(std::uint64_t seed, int tahu)
{
    Nahoda n(seed);
    for (;;) {
        motor::Pozice p = zacatek();
        int i = 0;
        for (; i < tahu; ++i) {
            Bitboard m = motor::tahy(p.hrac, p.souper);
            if (!m) {
                if (!motor::tahy(p.souper, p.hrac))
                    break;
                p = pas(p);
                continue;
            }
            for (int k = n.pod(pocet(m)); k > 0; --k)
                m &= m - 1;
            const int pole = std::countr_zero(m);
            p = zahraj(p, pole, otocene(pole, p.hrac, p.souper));
        }
        if (i == tahu && (motor::tahy(p.hrac, p.souper) || motor::tahy(p.souper, p.hrac)))
            return p;
        seed += 1000;
        n = Nahoda(seed);
    }
}

int prazdnych(const motor::Pozice& p)
{
    return 64 - pocet(p.hrac | p.souper);
}

// Plain minimax to the end of the game, on the engine's (perft-checked) moves.
int minimax(const motor::Pozice& p, bool po_pasu = false)
{
    Bitboard m = motor::tahy(p.hrac, p.souper);
    if (!m)
        return po_pasu ? -konecne_skore(pas(p)) : -minimax(pas(p), true);
    int nejlepsi = -100;
    while (m) {
        const int pole = std::countr_zero(m);
        m &= m - 1;
        nejlepsi = std::max(nejlepsi, -minimax(zahraj(p, pole, otocene(pole, p.hrac, p.souper))));
    }
    return nejlepsi;
}

// Plain alpha-beta to the end of the game, with no table and no move order: for positions
// too far from the end for minimax.
int alfabeta(const motor::Pozice& p, int alpha, int beta, bool po_pasu = false)
{
    Bitboard m = motor::tahy(p.hrac, p.souper);
    if (!m)
        return po_pasu ? -konecne_skore(pas(p)) : -alfabeta(pas(p), -beta, -alpha, true);
    int nejlepsi = -100;
    while (m && nejlepsi < beta) {
        const int pole = std::countr_zero(m);
        m &= m - 1;
        const motor::Pozice d = zahraj(p, pole, otocene(pole, p.hrac, p.souper));
        nejlepsi = std::max(nejlepsi, -alfabeta(d, -beta, -std::max(alpha, nejlepsi)));
    }
    return nejlepsi;
}

// The exact final margin, by whichever plain search is quick enough.
int presne(const motor::Pozice& p)
{
    return prazdnych(p) <= 10 ? minimax(p) : alfabeta(p, -65, 65);
}

// Plain negamax to a fixed depth over the engine's evaluation, counted as the middle game's
// search counts it: a side without a move passes without using up a ply. `konec` is set when
// a line reaches the end of the game, which the search scores by a rule of its own.
int negamax(const motor::Pozice& p, int hloubka, bool& konec)
{
    Bitboard m = motor::tahy(p.hrac, p.souper);
    if (!m) {
        if (!motor::tahy(p.souper, p.hrac)) {
            konec = true;
            return 0;
        }
        return -negamax(pas(p), hloubka, konec);
    }
    if (hloubka == 0)
        return ohodnot(p, vychozi_vahy());
    int nejlepsi = INT_MIN;
    while (m) {
        const int pole = std::countr_zero(m);
        m &= m - 1;
        nejlepsi = std::max(nejlepsi, -negamax(zahraj(p, pole, otocene(pole, p.hrac, p.souper)), hloubka - 1, konec));
    }
    return nejlepsi;
}

// Sets its stop flag once `ms` have passed, unless it is gone first: a solve that takes far
// longer than it should (a move order turned upside down, say) fails in seconds with a
// message, long before the test's own time-out.
class Hlidac {
public:
    explicit Hlidac(int ms)
        : vlakno_([this, ms] {
              std::unique_lock z(zamek_);
              if (!podminka_.wait_for(z, std::chrono::milliseconds(ms), [this] { return hotovo_; }))
                  stop = true;
          })
    {
    }
    ~Hlidac()
    {
        {
            std::lock_guard z(zamek_);
            hotovo_ = true;
        }
        podminka_.notify_one();
        vlakno_.join();
    }
    std::atomic<bool> stop{false};

private:
    std::mutex zamek_;
    std::condition_variable podminka_;
    bool hotovo_ = false;
    std::thread vlakno_;
};

// A position in the analyser's one-line form.
QByteArray radek(const motor::Pozice& p, bool cerny_na_tahu)
{
    QByteArray r;
    const Bitboard c = cerny_na_tahu ? p.hrac : p.souper, b = cerny_na_tahu ? p.souper : p.hrac;
    for (int i = 0; i < 64; ++i)
        r += (c & bit(i)) ? 'X' : (b & bit(i)) ? 'O' : '-';
    r += cerny_na_tahu ? " X" : " O";
    return r;
}

motor::Pozice z_radku(const char* r)
{
    motor::Pozice p;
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

QString jmeno_pole(int pole)
{
    return pole == PAS ? QStringLiteral("pass") : QString(QChar(u'a' + pole % 8)) + QString::number(pole / 8 + 1);
}

// A coin of scripted bits that counts its throws.
struct Mince {
    Nahoda zdroj;
    int hozeno = 0;
    explicit Mince(std::uint64_t seed) : zdroj(seed) {}
    int operator()() { ++hozeno; return int(zdroj.dalsi() >> 63); }
};

} // namespace

#ifdef TAVRELA_TSAN
// Under the thread checker the engine runs many times slower: only its bounds of time are
// relaxed, what it answers is checked as ever.
constexpr int skluz = 50;
#else
constexpr int skluz = 1;
#endif
// The bound a stop is held to: 10 ms, and the checkers' slower threads on top.
#if defined(TAVRELA_SANITIZE) && !defined(TAVRELA_TSAN)
constexpr double mez_stopu_ms = 20.0;
#else
constexpr double mez_stopu_ms = 10.0 * skluz;
#endif
// The longest any one exact solve here may take, so that a solver gone slow fails in seconds
// with a message, not at the test's time-out: five to ten times the slowest of them in each
// build (the known positions 40 and 41: 0.8 s and 1.8 s, under the sanitizers 1.1 s and
// 2.6 s, under the thread checker 2.7 s and 5.9 s, of which only 40 is solved there).
#if defined(TAVRELA_TSAN)
constexpr int cas_reseni_ms = 20000;
#elif defined(TAVRELA_SANITIZE)
constexpr int cas_reseni_ms = 15000;
#else
constexpr int cas_reseni_ms = 10000;
#endif

class TestEngine : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void perft_od_zacatku()
    {
        const std::uint64_t ocekavano[] = {4, 12, 56, 244, 1396, 8200, 55092, 390216, 3005288};
        for (int h = 1; h <= 9; ++h)
            QCOMPARE(perft(zacatek(), h), ocekavano[h - 1]);
        BezKresleni ticho;
        inicializuj_pole();
        QCOMPARE(perft_pravidel(CERNY, 8, false), ocekavano[7]);
    }

    void perft_jako_pravidla_data()
    {
        QTest::addColumn<quint64>("seed");
        QTest::addColumn<int>("tahu");
        QTest::addColumn<int>("hloubka");
        // Later positions reach passes and finished games inside the tree.
        QTest::newRow("po 12 tazich") << quint64(1) << 12 << 5;
        QTest::newRow("po 24 tazich") << quint64(2) << 24 << 5;
        QTest::newRow("po 40 tazich") << quint64(3) << 40 << 6;
        QTest::newRow("po 54 tazich") << quint64(4) << 54 << 8;
        QTest::newRow("po 50 tazich") << quint64(5) << 50 << 8;
        QTest::newRow("po 52 tazich") << quint64(6) << 52 << 8;
    }
    void perft_jako_pravidla()
    {
        QFETCH(quint64, seed);
        QFETCH(int, tahu);
        QFETCH(int, hloubka);
        const motor::Pozice p = nahodna_pozice(seed, tahu);
        BezKresleni ticho;
        na_desku(p, CERNY);
        QCOMPARE(perft(p, hloubka), perft_pravidel(CERNY, hloubka, false));
    }

    // The solver against plain minimax, and its bounds outside a narrow window.
    void reseni_jako_minimax()
    {
        // Random positions of 1 to 10 empty squares, and games that end with a square no one
        // can take: black's row 8, column h and long diagonal wall off h8; black to move
        // on b1 (or a pass first, or white to move).
        motor::Pozice ohrazeno;
        for (int i = 0; i < 64; ++i) {
            const bool cerny = i / 8 == 7 || i % 8 == 7 || i % 9 == 0;
            (cerny ? ohrazeno.hrac : ohrazeno.souper) |= bit(i);
        }
        ohrazeno.hrac &= ~bit(63);
        ohrazeno.souper &= ~bit(1);
        motor::Pozice ohrazeno_3 = ohrazeno;
        ohrazeno_3.souper &= ~bit(2);
        // And a wipe-out: black's a5 turns white's last stone, and g8 and h8 stay empty.
        motor::Pozice vyhlazeni{~(bit(62) | bit(63) | bit(32) | bit(33)), bit(33)};
        QList<motor::Pozice> pozice = {ohrazeno, pas(ohrazeno), ohrazeno_3, pas(ohrazeno_3), vyhlazeni};
        for (int i = 0; i < 60; ++i)
            pozice.append(nahodna_pozice(100 + std::uint64_t(i), 50 + i % 10));
        // Near wipe-outs of 15 and 16 empty squares, where the cut by the other side's stable
        // stones decides the margin.
        for (const char* r : {"XXXX----XXXO--O-XXXXXOXXXXXXOX--XXXXXO--XXXXOXXXXXXOO-XXXXXX---X O",
                              "XXXX----XXXO--O-XXXXXOX-XXXXOX--XXXOXX--XXXXOXXXXXXOO-XXXXXX---X X",
                              "XXXX--X-XXXO--O-XXXXXOXXXXXXOX--XXXXXO--XXXX-XXXXXXOO-XXXXXX---X X",
                              "OOOO----OOOX--X-OOOOOX-OOOOOXO--OOOOOX--OOOOXOOOOOOXX-OOOOOO---O X"})
            pozice.append(z_radku(r));
        for (int i = 0; i < pozice.size(); ++i) {
            const motor::Pozice p = pozice[i];
            const int skore = presne(p);
            Hlidac hlidac(cas_reseni_ms);
            Kontext k;
            k.stop = &hlidac.stop;
            const Reseni r = vyres(p, k);
            QVERIFY2(r.hotovo, qPrintable(QStringLiteral("%1: not solved within %2 ms").arg(i).arg(cas_reseni_ms)));
            QCOMPARE(r.skore, skore);
            if (r.tah != PAS) {
                const Bitboard o = otocene(r.tah, p.hrac, p.souper);
                QVERIFY(o);
                QCOMPARE(-presne(zahraj(p, r.tah, o)), skore);
            } else {
                QVERIFY(!motor::tahy(p.hrac, p.souper));
            }
            Kontext k2;
            const int nad = vyres_okno(p, skore, skore + 2, k2);
            const int pod = vyres_okno(p, skore - 2, skore, k2);
            QVERIFY2(nad <= skore, qPrintable(QString::number(i)));
            QVERIFY2(pod >= skore, qPrintable(QString::number(i)));
            QCOMPARE(vyres_okno(p, skore - 1, skore + 1, k2), skore);
        }
    }

    // Random positions of 11 to 14 empty squares, where the move order and the table and
    // stability cuts all work, against plain alpha-beta; each bound-only window too.
    void reseni_jako_alfabeta()
    {
        for (int i = 0; i < 12; ++i) {
            const motor::Pozice p = nahodna_pozice(1200 + std::uint64_t(i), 46 + i % 4);
            const int skore = alfabeta(p, -65, 65);
            Tabulka tabulka(std::size_t(4) << 20);
            Hlidac hlidac(cas_reseni_ms);
            Kontext k;
            k.tabulka = &tabulka;
            k.stop = &hlidac.stop;
            const Reseni r = vyres(p, k, skore + 3 - i % 7);   // from a wrong estimate too
            const QString kde = QStringLiteral("%1 (%2 empty squares)").arg(i).arg(prazdnych(p));
            QVERIFY2(r.hotovo, qPrintable(kde));
            QVERIFY2(r.skore == skore, qPrintable(kde + QStringLiteral(": %1 for %2").arg(r.skore).arg(skore)));
            if (r.tah != PAS)
                QCOMPARE(-alfabeta(zahraj(p, r.tah, otocene(r.tah, p.hrac, p.souper)), -65, 65), skore);
            QVERIFY(vyres_okno(p, skore, skore + 1, k) <= skore);
            QVERIFY(vyres_okno(p, skore - 1, skore, k) >= skore);
        }
    }

    void reseni_s_tabulkou()
    {
        // The same through the search object, whose table is kept between the positions.
        Hledani h(1);
        Zadani z;
        z.vyresit = true;
        z.uroven = pocet_urovni();
        for (int i = 0; i < 30; ++i) {
            const motor::Pozice p = nahodna_pozice(300 + std::uint64_t(i), 50 + i % 3);
            QVERIFY(prazdnych(p) >= 8); // where the solver uses its table
            const Vysledek v = h.hledej(p, z);
            QVERIFY(v.presne);
            QCOMPARE(v.skore, minimax(p));
        }
    }

    // The middle game's search to a fixed depth, with its table and without: the value and a
    // move of plain negamax over the same evaluation.
    void do_hloubky_jako_negamax()
    {
        int porovnano = 0;
        for (int i = 0; i < 40; ++i) {
            const motor::Pozice p = nahodna_pozice(700 + std::uint64_t(i), 6 + i);
            const int hloubka = 1 + i % 5;
            QList<int> hodnoty;   // of each move, in the engine's units
            bool konec = false;
            for (Bitboard m = motor::tahy(p.hrac, p.souper); m; m &= m - 1) {
                const int pole = std::countr_zero(m);
                hodnoty << -negamax(zahraj(p, pole, otocene(pole, p.hrac, p.souper)), hloubka - 1, konec);
            }
            if (konec || hodnoty.isEmpty())
                continue;
            const int nejlepsi = *std::max_element(hodnoty.begin(), hodnoty.end());
            const int kameny = nejlepsi >= 0 ? (nejlepsi + 50) / 100 : -((-nejlepsi + 50) / 100);
            for (const bool s_tabulkou : {false, true}) {
                Tabulka tabulka(std::size_t(1) << 20);
                Nahoda nahoda(1);
                const Nastaveni n{hloubka, -1, 0, 0, false};
                const Vysledek v = prohledej(p, n, vychozi_vahy(), s_tabulkou ? &tabulka : nullptr, nullptr, nahoda);
                const QString kde = QStringLiteral("%1, depth %2, %3").arg(i).arg(hloubka)
                                        .arg(s_tabulkou ? QStringLiteral("table") : QStringLiteral("no table"));
                QCOMPARE(v.hloubka, hloubka);
                QVERIFY2(v.skore == kameny, qPrintable(kde + QStringLiteral(": %1 for %2").arg(v.skore).arg(kameny)));
                const Bitboard m = motor::tahy(p.hrac, p.souper);
                QVERIFY(v.tah >= 0 && (m & bit(v.tah)));
                const int k = pocet(m & (bit(v.tah) - 1));   // the move's place among the moves
                QVERIFY2(hodnoty[k] == nejlepsi, qPrintable(kde + QStringLiteral(": a move worth %1 for %2")
                                                                     .arg(hodnoty[k]).arg(nejlepsi)));
            }
            ++porovnano;
        }
        QVERIFY(porovnano >= 35);
    }

    void ffo_data()
    {
        QTest::addColumn<QByteArray>("pozice");
        QTest::addColumn<int>("skore");
        QTest::addColumn<QString>("tah");
        QTest::newRow("40") << QByteArray("O--OOOOX-OOOOOOXOOXXOOOXOOXOOOXXOOOOOOXX---OOOOX----O--X-------- X") << 38 << "a2";
#ifndef TAVRELA_TSAN
        // Six seconds under the thread checker, whose build leaves it to the others.
        QTest::newRow("41") << QByteArray("-OOOOO----OOOOX--OOOOOO-XXXXXOO--XXOOX--OOXOXX----OXXO---OOO--O- X") << 0 << "h4";
#endif
    }
    void ffo()
    {
        QFETCH(QByteArray, pozice);
        QFETCH(int, skore);
        QFETCH(QString, tah);
        Hledani h;
        Zadani z;
        z.vyresit = true;
        z.uroven = pocet_urovni();
        Hlidac hlidac(cas_reseni_ms);
        z.stop = &hlidac.stop;
        QElapsedTimer hodiny;
        hodiny.start();
        const Vysledek v = h.hledej(z_radku(pozice.constData()), z);
        QVERIFY2(v.presne, qPrintable(QStringLiteral("not solved within %1 ms").arg(hodiny.elapsed())));
        QCOMPARE(v.skore, skore);
        QCOMPARE(jmeno_pole(v.tah), tah);
    }

    // Level 1 is the game's rule: the same move and the same coin throws on positions with
    // many ties, for either colour.
    void uroven_1_jako_hra()
    {
        BezKresleni ticho;
        int remiz = 0;
        for (int i = 0; i < 300; ++i) {
            const motor::Pozice p = nahodna_pozice(1000 + std::uint64_t(i), 1 + i % 55);
            if (!motor::tahy(p.hrac, p.souper))
                continue;
            const Bunka barva = i % 2 ? BILY : CERNY;
            na_desku(p, barva);
            Mince hra{std::uint64_t(i)}, mince_motoru{std::uint64_t(i)};
            mozne_tahy(barva);
            const int k = vyber_tah(::tahy, std::ref(hra));
            const int ocekavany = (::tahy[k].y - 1) * 8 + ::tahy[k].x - 1;
            ::tahy.clear();
            Hledani h(7);
            Zadani z;
            z.uroven = 1;
            z.mince = std::ref(mince_motoru);
            const Vysledek v = h.hledej(p, z);
            QCOMPARE(jmeno_pole(v.tah), jmeno_pole(ocekavany));
            QCOMPARE(mince_motoru.hozeno, hra.hozeno);
            remiz += hra.hozeno;
            QVERIFY(!h.ma_tabulku()); // level 1 needs no table
        }
        QVERIFY(remiz > 100);
    }

    // Each level's search answers at once when stopped, the move legal.
    void stop_do_10_ms_data()
    {
        QTest::addColumn<bool>("vyresit");
        QTest::newRow("stredni hra") << false;
        QTest::newRow("koncovka") << true;
    }
    void stop_do_10_ms()
    {
        QFETCH(bool, vyresit);
        const motor::Pozice p = nahodna_pozice(77, vyresit ? 30 : 20); // far too many empty squares to finish
        std::atomic<bool> stop{false};
        Hledani h(3);
        Zadani z;
        z.uroven = pocet_urovni();
        z.cas_ms = 600000;
        z.vyresit = vyresit;
        z.stop = &stop;
        Vysledek v;
        std::atomic<bool> hotovo{false};
        Hodiny::time_point konec;
        std::thread t([&] {
            v = h.hledej(p, z);
            konec = Hodiny::now();
            hotovo = true;
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        QVERIFY(!hotovo);
        const auto zastaveno = Hodiny::now();
        stop = true;
        t.join();
        const auto ms = std::chrono::duration_cast<std::chrono::microseconds>(konec - zastaveno).count() / 1000.0;
        QVERIFY2(ms <= mez_stopu_ms, qPrintable(QString::number(ms) + " ms"));
        QVERIFY(v.tah != PAS && (motor::tahy(p.hrac, p.souper) & bit(v.tah)));
        QVERIFY(!v.presne);
        QVERIFY(h.ma_tabulku());

        // Stopped before it starts: still a legal move, at once.
        const auto pred = Hodiny::now();
        const Vysledek w = h.hledej(p, z);
        const double hned_ms = std::chrono::duration<double, std::milli>(Hodiny::now() - pred).count();
        QVERIFY2(hned_ms < mez_stopu_ms, qPrintable(QString::number(hned_ms) + " ms"));
        QVERIFY(w.tah != PAS && (motor::tahy(p.hrac, p.souper) & bit(w.tah)));
    }

    // Searches cut short by their budget leave nothing false in the table: the next whole
    // search with that table answers as one with a fresh table does, in the middle game and
    // in the endgame, at level 5 and solving. Exactly so without the selective search; with
    // it, whose cuts rightly depend on what the table knows, to the same depth, and exactly
    // where solved.
    void preruseni_netrvi()
    {
        // Under the thread checker a fresh table alone takes a sixth of a second to make:
        // fewer positions there.
        const int dvojic = skluz > 1 ? 8 : 20;
        QList<motor::Pozice> pozice;
        for (int i = 0; i < dvojic; ++i) {
            pozice.append(nahodna_pozice(800 + std::uint64_t(i), 20 + i));        // 40 to 21 empty squares
            pozice.append(nahodna_pozice(850 + std::uint64_t(i), 45 + i % 4));    // 15 to 12
        }
        // Each position with as many stones as the one before or more: then no line of an
        // earlier search reaches a position the later one wants to less depth than it asks
        // (which would rightly tell it more than a fresh search knows).
        std::stable_sort(pozice.begin(), pozice.end(),
                         [](const motor::Pozice& a, const motor::Pozice& b) { return prazdnych(a) > prazdnych(b); });
        for (const bool vyber : {false, true}) {
            const auto hledej = [vyber](const motor::Pozice& p, Tabulka& t, int ms, bool vyresit) {
                Nastaveni n = uroven(5).nastaveni;
                n.cas_ms = ms;
                n.vyresit = vyresit;
                n.probcut = vyber;
                Nahoda nahoda(1);
                return prohledej(p, n, vychozi_vahy(), &t, nullptr, nahoda);
            };
            Tabulka tabulka(std::size_t(16) << 20);
            for (int i = 0; i < pozice.size(); ++i) {
                const motor::Pozice& p = pozice[i];
                Tabulka cerstva(std::size_t(16) << 20);   // only ever searches whole: it holds nothing false
                for (const bool vyresit : {false, true}) {
                    if (vyresit && prazdnych(p) > 16)
                        continue;
                    for (const int ms : {1, 4, 16})
                        hledej(p, tabulka, ms, false);
                    // No limit in practice: the level's depth decides.
                    const Vysledek v = hledej(p, tabulka, 600000, vyresit);
                    const Vysledek w = hledej(p, cerstva, 600000, vyresit);
                    const QString kde = QStringLiteral("%1 (%2 empty squares%3%4)").arg(i).arg(prazdnych(p))
                                            .arg(vyresit ? QStringLiteral(", solved") : QString())
                                            .arg(vyber ? QStringLiteral(", selective") : QString());
                    QVERIFY2((v.skore == w.skore || (vyber && !w.presne)) && v.hloubka == w.hloubka
                                 && v.presne == w.presne,
                             qPrintable(kde + QStringLiteral(": %1 at depth %2 for %3 at depth %4")
                                                  .arg(v.skore).arg(v.hloubka).arg(w.skore).arg(w.hloubka)));
                    QVERIFY(motor::tahy(p.hrac, p.souper) & bit(v.tah));
                }
            }
        }
    }

    void cas_urovne_drzi_data()
    {
        QTest::addColumn<int>("tahu");
        QTest::newRow("stredni hra") << 16;
        // 22 empty squares: the solver starts and is cut off by the clock.
        QTest::newRow("koncovka") << 38;
    }
    void cas_urovne_drzi()
    {
        // The budget is wall time: a search ends near it, never long after. The first search
        // of the object: making its table counts against the budget too.
        QFETCH(int, tahu);
        const motor::Pozice p = nahodna_pozice(78, tahu);
        Hledani h;
        Zadani z;
        z.uroven = pocet_urovni();
        z.cas_ms = 150;
        const auto pred = Hodiny::now();
        const Vysledek v = h.hledej(p, z);
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Hodiny::now() - pred).count();
        QVERIFY2(ms < 150 + 40 * skluz, qPrintable(QString::number(ms)));
        QVERIFY(v.hloubka >= 3 || skluz > 1);   // a speed the thread checker's build has not
        QVERIFY(motor::tahy(p.hrac, p.souper) & bit(v.tah));
    }

    // Where the top level solves is chosen from its budget: a position it can solve in time
    // is solved; one it cannot gets the whole budget of the middle game's search, not a
    // shallow look before a solve that would not finish.
    void reseni_podle_casu()
    {
        Zadani z;
        z.uroven = pocet_urovni();
        const motor::Pozice kratka = nahodna_pozice(1300, 42);   // 18 empty squares
        QCOMPARE(prazdnych(kratka), 18);
        const Vysledek v = Hledani(1).hledej(kratka, z);
        QVERIFY(v.presne || skluz > 1);
        QCOMPARE(v.presne, v.hloubka == 18);
        Zadani reseni = z;
        reseni.vyresit = true;
        if (v.presne)
            QCOMPARE(v.skore, Hledani(2).hledej(kratka, reseni).skore);

        const motor::Pozice dlouha = nahodna_pozice(1301, 38);   // 22: not in half a second
        QCOMPARE(prazdnych(dlouha), 22);
        z.cas_ms = 500;
        const Vysledek w = Hledani(1).hledej(dlouha, z);
        QVERIFY(!w.presne);
        QVERIFY2(w.hloubka > 8 || skluz > 1, qPrintable(QString::number(w.hloubka)));
        // With no budget it is solved whatever the number.
        QCOMPARE(resit_v_case(30, -1), Resit::ano);
        QCOMPARE(resit_v_case(22, 500), Resit::ne);
        QCOMPARE(resit_v_case(18, cas_urovne(pocet_urovni())), Resit::ano);
    }

    void urovne()
    {
        QVERIFY(pocet_urovni() >= 5);
        QCOMPARE(QString::fromStdString(nazev_urovne(1)), QStringLiteral("Začátečník"));
        QCOMPARE(cas_urovne(pocet_urovni()), 1800);
        QSet<QString> jmena;
        for (int u = 1; u <= pocet_urovni(); ++u) {
            jmena.insert(QString::fromStdString(nazev_urovne(u)));
            if (u > 1)
                QVERIFY(cas_urovne(u) >= cas_urovne(u - 1));
        }
        QCOMPARE(jmena.size(), pocet_urovni());
    }

    // What each level searches given all the time it wants: the middle game to its depth, and
    // exactly from its number of empty squares down.
    void hloubka_urovni_data()
    {
        QTest::addColumn<int>("uroven");
        QTest::addColumn<int>("hloubka");
        QTest::addColumn<int>("resi_od");
        QTest::newRow("Učeň") << 2 << 1 << 4;
        QTest::newRow("Amatér") << 3 << 2 << 8;
        QTest::newRow("Pokročilý") << 4 << 4 << 12;
        QTest::newRow("Expert") << 5 << 8 << 16;
    }
    void hloubka_urovni()
    {
        QFETCH(int, uroven);
        QFETCH(int, hloubka);
        QFETCH(int, resi_od);
        QCOMPARE(nazev_urovne(uroven), std::string(QTest::currentDataTag()));
        Zadani z;
        z.uroven = uroven;
        z.cas_ms = 600000;   // no limit in practice
        for (const int tahu : {30, 60 - resi_od - 1, 60 - resi_od}) {
            const motor::Pozice p = nahodna_pozice(950 + std::uint64_t(tahu), tahu);
            QCOMPARE(prazdnych(p), 60 - tahu);
            const Vysledek v = Hledani(3).hledej(p, z);
            const bool resi = prazdnych(p) <= resi_od;
            QCOMPARE(v.presne, resi);
            QCOMPARE(v.hloubka, resi ? prazdnych(p) : hloubka);
        }
    }

    // The top level has no depth of its own: given ten times what level 5 takes for its whole
    // search (on this machine, in this build), it goes deeper.
    void nejvyssi_bez_hloubky()
    {
        const motor::Pozice p = nahodna_pozice(990, 24);
        Zadani z;
        z.uroven = 5;
        z.cas_ms = 600000;
        QElapsedTimer hodiny;
        hodiny.start();
        const Vysledek expert = Hledani(4).hledej(p, z);
        z.cas_ms = std::max(50, 10 * int(hodiny.elapsed()));
        z.uroven = pocet_urovni();
        const Vysledek v = Hledani(4).hledej(p, z);
        QVERIFY2(v.hloubka > expert.hloubka,
                 qPrintable(QStringLiteral("depth %1 in %2 ms").arg(v.hloubka).arg(z.cas_ms)));
    }

    // The top level, at a short budget, beats the game's rule in every game.
    void nejvyssi_proti_urovni_1()
    {
        Nahoda mince(5);
        for (int hra = 0; hra < 4; ++hra) {
            Hledani silny{std::uint64_t(hra)}, slaby{std::uint64_t(hra) + 50};
            motor::Pozice p = nahodna_pozice(900 + std::uint64_t(hra / 2), 4);
            bool silny_na_tahu = hra % 2 == 0;
            int pasy = 0;
            int skore_silneho = 0;
            while (pasy < 2) {
                Zadani z;
                z.uroven = silny_na_tahu ? pocet_urovni() : 1;
                z.cas_ms = 40;
                z.mince = [&] { return int(mince.dalsi() >> 63); };
                const Vysledek v = (silny_na_tahu ? silny : slaby).hledej(p, z);
                if (v.tah == PAS) {
                    ++pasy;
                    p = pas(p);
                } else {
                    pasy = 0;
                    const Bitboard o = otocene(v.tah, p.hrac, p.souper);
                    QVERIFY(o);
                    p = zahraj(p, v.tah, o);
                }
                silny_na_tahu = !silny_na_tahu;
                skore_silneho = silny_na_tahu ? konecne_skore(p) : -konecne_skore(p);
            }
            QVERIFY2(skore_silneho > 0, qPrintable(QString::number(skore_silneho)));
        }
    }

    void analyzator()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Positions of few empty squares (exact answers known by minimax), one the side to
        // move must pass in, then a bad line.
        QList<motor::Pozice> pozice;
        for (int i = 0; i < 3; ++i)
            pozice.append(nahodna_pozice(500 + std::uint64_t(i), 54));
        motor::Pozice pasova;
        for (std::uint64_t s = 600;; ++s) {
            pasova = nahodna_pozice(s, 52);
            if (!motor::tahy(pasova.hrac, pasova.souper))
                break;
        }
        pozice.append(pasova);
        QByteArray vstup;
        QStringList ocekavano;
        for (int i = 0; i < pozice.size(); ++i) {
            const bool cerny = i % 2 == 0;
            QByteArray r = radek(pozice[i], cerny);
            if (i == 1)
                r.replace('-', '.').replace('X', '*') += "  ; a comment";
            vstup += r + (i == 2 ? "\r\n" : "\n");
            const int s = minimax(pozice[i]);
            ocekavano << (s > 0 ? QStringLiteral("+%1").arg(s) : QString::number(s));
        }
        vstup += "\n"; // an empty line asks for nothing
        vstup += radek(pozice[0], true).replace(" X", " B") + "\n"; // line 6
        vstup += radek(pozice[1], true) + "\n";

        QFile f(dir.filePath(QStringLiteral("pozice.txt")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(vstup);
        f.close();

        QProcess pr;
        pr.start(QStringLiteral(TAVRELA_ENGINE), {QStringLiteral("--solve"), QStringLiteral("--threads"), QStringLiteral("3"), f.fileName()});
        QVERIFY(pr.waitForFinished(60000));
        QCOMPARE(pr.exitStatus(), QProcess::NormalExit);
        QCOMPARE(pr.exitCode(), 2);
        const QStringList radky = QString::fromUtf8(pr.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(radky.size(), pozice.size());
        for (int i = 0; i < radky.size(); ++i) {
            const QStringList casti = radky[i].split(u' ');
            QCOMPARE(casti.size(), 3);
            QCOMPARE(casti[1], ocekavano[i]);
            QCOMPARE(casti[2], QStringLiteral("exact"));
            if (i == 3)
                QCOMPARE(casti[0], QStringLiteral("pass"));
            else
                QVERIFY(QRegularExpression(QStringLiteral("^[a-h][1-8]$")).match(casti[0]).hasMatch());
        }
        const QString chyba = QString::fromUtf8(pr.readAllStandardError());
        QVERIFY2(chyba.contains(QStringLiteral("řádek 6:")), qPrintable(chyba));
        QVERIFY2(chyba.contains(QStringLiteral("X nebo O")), qPrintable(chyba));

        // Standard input, a line at a time: each answer comes before the next line is sent.
        // Level 3 estimates the start and solves 6 empty squares exactly without --solve.
        QProcess ziva;
        ziva.start(QStringLiteral(TAVRELA_ENGINE), {QStringLiteral("--level"), QStringLiteral("3")});
        QVERIFY(ziva.waitForStarted());
        ziva.write(radek(zacatek(), true) + "\n");
        QVERIFY(ziva.waitForReadyRead(10000));
        while (!ziva.canReadLine())
            QVERIFY(ziva.waitForReadyRead(10000));
        const QString odpoved = QString::fromUtf8(ziva.readLine()).trimmed();
        QVERIFY2(QRegularExpression(QStringLiteral("^(d3|c4|f5|e6) [+-]?\\d+ estimate$")).match(odpoved).hasMatch(),
                 qPrintable(odpoved));
        QCOMPARE(prazdnych(pozice[0]), 6);
        ziva.write(radek(pozice[0], true) + "\n");
        while (!ziva.canReadLine())
            QVERIFY(ziva.waitForReadyRead(10000));
        const QStringList presna = QString::fromUtf8(ziva.readLine()).trimmed().split(u' ');
        QCOMPARE(presna.value(1), ocekavano[0]);
        QCOMPARE(presna.value(2), QStringLiteral("exact"));
        ziva.closeWriteChannel();
        QVERIFY(ziva.waitForFinished(10000));
        QCOMPARE(ziva.exitCode(), 0);
    }

    // --threads N: the search of the analyser runs on N threads, not on the default number.
    void analyzator_vlakna()
    {
        QProcess pr;
        pr.start(QStringLiteral(TAVRELA_ENGINE), {QStringLiteral("--threads"), QStringLiteral("3"), QStringLiteral("--time"),
                                                  QStringLiteral("%1").arg(600 * skluz)});
        QVERIFY(pr.waitForStarted());
        const QString ulohy = QStringLiteral("/proc/%1/task").arg(pr.processId());
        const auto vlaken = [&] { return int(QDir(ulohy).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size()); };
        // Waiting for its input, it runs on the threads it starts with.
        const int zaklad = vlaken();
        QVERIFY(zaklad >= 1);
        pr.write(radek(nahodna_pozice(81, 20), true) + "\n");
        int nejvic = zaklad;
        QElapsedTimer hodiny;
        hodiny.start();
        while (!pr.canReadLine() && hodiny.elapsed() < 20000 * skluz) {
            nejvic = std::max(nejvic, vlaken());
            pr.waitForReadyRead(1);
        }
        QVERIFY(pr.canReadLine());
#ifdef TAVRELA_TSAN
        const int navic = 1;   // the thread checker's own, started with the program's second
#else
        const int navic = 0;
#endif
        QCOMPARE(nejvic, zaklad + 2 + navic);
        pr.closeWriteChannel();
        QVERIFY(pr.waitForFinished(10000));
        QCOMPARE(pr.exitCode(), 0);
    }

    void analyzator_chyby_data()
    {
        QTest::addColumn<QStringList>("argumenty");
        QTest::addColumn<QByteArray>("vstup");
        QTest::addColumn<int>("kod");
        QTest::addColumn<QString>("zprava");
        const QByteArray dobra = radek(zacatek(), true) + "\n";
        QTest::newRow("kratka") << QStringList{} << QByteArray("XO- X\n") << 2 << "řádek 1: pozice má 3 znaky";
        QTest::newRow("znak") << QStringList{} << dobra + QByteArray(dobra).replace(10, 1, "#") << 2
                              << "řádek 2: nepovolený znak „#“ na 11. místě";
        QTest::newRow("bez strany") << QStringList{} << dobra.left(64) + "\n" << 2 << "řádek 1: chybí strana";
        QTest::newRow("za stranou") << QStringList{} << dobra.left(66) + " xyz\n" << 2 << "řádek 1: za stranou";
        QTest::newRow("dlouha") << QStringList{} << QByteArray(100000, 'X') + "\n" << 2 << "řádek 1: pozice má přes";
        QTest::newRow("binarni") << QStringList{} << QByteArray(64, '\0') + " X\n" << 2 << "s kódem 0x00";
        QTest::newRow("uroven") << QStringList{QStringLiteral("--level"), QStringLiteral("0")} << dobra << 2
                                << "úroveň musí být číslo od 1";
        QTest::newRow("cas") << QStringList{QStringLiteral("--time"), QStringLiteral("x")} << dobra << 2 << "čas musí";
        QTest::newRow("volba") << QStringList{QStringLiteral("--fast")} << dobra << 2 << "neznámá volba";
        for (const char* n : {"0", "-1", "x", "3x", "257"})
            QTest::addRow("vlakna %s", n) << QStringList{QStringLiteral("--threads"), QString::fromLatin1(n)} << dobra
                                          << 2 << "počet vláken musí být číslo od 1 do 256";
        QTest::newRow("vlakna bez hodnoty") << QStringList{QStringLiteral("--threads")} << dobra << 2 << "chybí hodnota";
        QTest::newRow("soubor") << QStringList{QStringLiteral("/nonexistent/x")} << dobra << 1 << "nelze otevřít";
        QTest::newRow("navod") << QStringList{QStringLiteral("--help")} << QByteArray() << 0 << "";
    }
    void analyzator_chyby()
    {
        QFETCH(QStringList, argumenty);
        QFETCH(QByteArray, vstup);
        QFETCH(int, kod);
        QFETCH(QString, zprava);
        QProcess pr;
        pr.start(QStringLiteral(TAVRELA_ENGINE), QStringList{QStringLiteral("--level"), QStringLiteral("2")} + argumenty);
        QVERIFY(pr.waitForStarted());
        pr.write(vstup);
        pr.closeWriteChannel();
        QVERIFY(pr.waitForFinished(20000));
        QCOMPARE(pr.exitStatus(), QProcess::NormalExit);
        QCOMPARE(pr.exitCode(), kod);
        const QString chyba = QString::fromUtf8(pr.readAllStandardError());
        QVERIFY2(chyba.contains(zprava), qPrintable(chyba));
        if (kod == 0) {
            const QString navod = QString::fromUtf8(pr.readAllStandardOutput());
            for (const char* slovo : {"--solve", "--threads N", "TAH SKÓRE DRUH", "exact", "estimate"})
                QVERIFY2(navod.contains(QString::fromUtf8(slovo)), slovo);
        }
    }
    // The selective search prunes by estimates only: an exact solve, and a middle-game search
    // that reaches the end of the game, give the same results with it and without. Drawn
    // positions most of all: elsewhere the scores of won and lost games keep the windows
    // far from any estimate.
    void vyber_nemeni_presne()
    {
        QVERIFY(vzory::vahy_programu());
        const auto vyres_s = [](const motor::Pozice& p, bool vyber, bool az_do_konce) {
            Tabulka tabulka(std::size_t(4) << 20);
            Nahoda nahoda(1);
            const Nastaveni n{60, -1, 0, 0, !az_do_konce, true, vyber};
            return prohledej(p, n, vychozi_vahy(), &tabulka, nullptr, nahoda);
        };
        QList<motor::Pozice> pozice{z_radku("O--OOOOX-OOOOOOXOOXXOOOXOOXOOOXXOOOOOOXX---OOOOX----O--X-------- X")};
        for (int i = 0; i < 20; ++i)
            pozice << nahodna_pozice(4100 + std::uint64_t(i), 60 - 14 - i % 5);
        for (int i = 0; i < pozice.size(); ++i) {
            const Vysledek bez = vyres_s(pozice[i], false, false), s = vyres_s(pozice[i], true, false);
            QVERIFY(bez.presne && s.presne);
            QVERIFY2(bez.skore == s.skore, qPrintable(QStringLiteral("%1: %2 and %3").arg(i).arg(bez.skore).arg(s.skore)));
        }
        int remiz = 0;
        for (int i = 0; i < 600 && remiz < 6; ++i) {
            const motor::Pozice p = nahodna_pozice(4200 + std::uint64_t(i), 60 - 14);
            if (vyres_s(p, false, false).skore != 0)
                continue;
            const Vysledek v = vyres_s(p, true, true);
            QVERIFY(v.presne);
            QVERIFY2(v.skore == 0, qPrintable(QStringLiteral("%1, to the end: %2 for a draw").arg(i).arg(v.skore)));
            ++remiz;
        }
        QCOMPARE(remiz, 6);
    }

    // The statistics are read and the cuts made: far fewer positions to the same depth in
    // the middle game, and values near those of the full search.
    void vyber_orezava()
    {
        QVERIFY(vzory::vahy_programu());
        std::uint64_t uzly[2] = {};
        double rozdil = 0;
        const int pozic = 8;
        for (int i = 0; i < pozic; ++i) {
            const motor::Pozice p = nahodna_pozice(5200 + std::uint64_t(i), 20 + 2 * i);
            int skore[2] = {};
            for (const bool vyber : {false, true}) {
                Tabulka tabulka(std::size_t(8) << 20);
                Nahoda nahoda(1);
                const Nastaveni n{9, -1, 0, 0, false, true, vyber};
                const Vysledek v = prohledej(p, n, vychozi_vahy(), &tabulka, nullptr, nahoda);
                QCOMPARE(v.hloubka, 9);
                uzly[vyber] += v.uzly;
                skore[vyber] = v.skore;
            }
            rozdil += std::abs(skore[1] - skore[0]);
        }
        QVERIFY2(uzly[1] * 2 < uzly[0], qPrintable(QStringLiteral("%1 positions with, %2 without").arg(uzly[1]).arg(uzly[0])));
        QVERIFY2(rozdil / pozic <= 3, qPrintable(QString::number(rozdil / pozic)));
    }
};

QTEST_GUILESS_MAIN(TestEngine)
#include "test_engine.moc"
