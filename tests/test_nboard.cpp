// tavrela-engine --nboard driven through a pipe as an Othello front end drives it.

#include <QtTest>

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <algorithm>
#include <bit>
#include <string>
#include <vector>

#include "ai/motor/deska.h"
#include "ai/motor/nboard.h"
#include "ai/motor/zapis.h"

namespace {

// The engine checks run many times slower under the sanitizers.
#if defined(TAVRELA_SANITIZE)
constexpr int POMALEJI = 5;
#else
constexpr int POMALEJI = 1;
#endif

// The protocol's replies, as a front end parses them.
const QRegularExpression radek_search(QStringLiteral(R"(^search ([A-H][1-8]|PA) (-?\d+\.\d\d) 0 (\d+|100%)$)"));
const QRegularExpression radek_tahu(QStringLiteral(R"(^=== ([A-H][1-8]|PA)(/(-?\d+\.\d\d)/(\d+\.\d))?$)"));
const QRegularExpression radek_status(QStringLiteral(R"(^status( .*)?$)"));

class Motor {
public:
    explicit Motor(const QStringList& argumenty = {})
    {
        proces.start(QStringLiteral(TAVRELA_ENGINE), QStringList{QStringLiteral("--nboard")} + argumenty);
        if (!proces.waitForStarted(10000))
            qFatal("tavrela-engine did not start");
    }
    ~Motor()
    {
        if (proces.state() != QProcess::NotRunning) {
            proces.kill();
            proces.waitForFinished(5000);
        }
    }
    void posli(const QByteArray& radek) { proces.write(radek + "\n"); }
    // The next n lines of the output, within the time; fewer when they did not come.
    QStringList radky(int n, int limit_ms = 20000)
    {
        QStringList r;
        QElapsedTimer t;
        t.start();
        while (r.size() < n) {
            if (proces.canReadLine()) {
                r << QString::fromUtf8(proces.readLine()).chopped(1);
                continue;
            }
            const qint64 zbyva = limit_ms * POMALEJI - t.elapsed();
            if (zbyva <= 0 || !proces.waitForReadyRead(int(zbyva)))
                break;
        }
        return r;
    }
    QProcess proces;
};

// Moves played by the rules from the start, each side taking the first legal move in the
// order `klic` gives, until `tahu` moves are made or the side on turn must pass.
std::vector<int> partie(int klic, int tahu, bool az_po_pas = false)
{
    zapis::Hra h;
    std::vector<int> t;
    while (int(t.size()) < tahu && !h.skoncila()) {
        if (h.musi_pasovat()) {
            if (az_po_pas)
                return t;
            h.zahraj(motor::PAS);
            t.push_back(motor::PAS);
            continue;
        }
        for (int k = 0; k < 64; ++k) {
            const int pole = (k * klic + klic / 2) % 64;
            if (h.zahraj(pole) == zapis::Hra::Tah::zahran) {
                t.push_back(pole);
                break;
            }
        }
    }
    return az_po_pas ? std::vector<int>{} : t;
}

zapis::Hra po(const std::vector<int>& tahy)
{
    zapis::Hra h;
    for (const int t : tahy)
        h.zahraj(t);
    return h;
}

QByteArray ggf(const std::vector<int>& tahy)
{
    zapis::Partie p;
    p.cerny = "Eva Černá";
    p.bily = "Tavrela";
    p.tahy = tahy;
    return QByteArray::fromStdString(zapis::ggf(p));
}

// The exact final margin of the side to move, by plain alpha-beta.
int presne(const motor::Pozice& p, int alfa = -64, int beta = 64, bool po_pasu = false)
{
    motor::Bitboard m = motor::tahy(p.hrac, p.souper);
    if (!m)
        return po_pasu ? -motor::konecne_skore(motor::pas(p)) : -presne(motor::pas(p), -beta, -alfa, true);
    int nejlepsi = -65;
    while (m && nejlepsi < beta) {
        const int pole = std::countr_zero(m);
        m &= m - 1;
        nejlepsi = std::max(nejlepsi, -presne(motor::zahraj(p, pole, motor::otocene(pole, p.hrac, p.souper)),
                                              -beta, -std::max(alfa, nejlepsi)));
    }
    return nejlepsi;
}

int pole_z(const QString& jak)
{
    return *zapis::pole_z_nazvu(jak.toStdString());
}

} // namespace

class TestNboard : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A session as a front end holds it: every reply by the protocol's grammar, the moves legal
    // in the position the commands built, bad lines answered on standard error without ending
    // the session, the end of the input ending it with status 0.
    void relace()
    {
        Motor m;
        m.posli("nboard 2");
        QCOMPARE(m.radky(1), QStringList{QStringLiteral("set myname Tavrela")});

        const std::vector<int> zacatek = partie(5, 20);
        m.posli("set depth 6");
        m.posli("set contempt 0");
        m.posli("set game " + ggf(zacatek));
        zapis::Hra hra = po(zacatek);
        const int odpoved = std::countr_zero(motor::tahy(hra.pozice().hrac, hra.pozice().souper));
        QCOMPARE(hra.zahraj(odpoved), zapis::Hra::Tah::zahran);
        m.posli("move " + QByteArray::fromStdString(zapis::nazev_pole(odpoved)).toUpper() + "/-1.00/2.5");
        m.posli("hint 3");
        const QStringList rada = m.radky(4);
        QCOMPARE(rada.size(), 4);
        QVERIFY2(radek_status.match(rada[0]).hasMatch(), qPrintable(rada[0]));
        const motor::Bitboard legalni = motor::tahy(hra.pozice().hrac, hra.pozice().souper);
        QVERIFY(std::popcount(legalni) >= 3);
        double predchozi = 1000;
        std::vector<int> videne;
        for (int i = 1; i < 4; ++i) {
            const QRegularExpressionMatch z = radek_search.match(rada[i]);
            QVERIFY2(z.hasMatch(), qPrintable(rada[i]));
            const int pole = pole_z(z.captured(1));
            QVERIFY2(legalni & motor::bit(pole), qPrintable(rada[i]));
            QVERIFY(std::find(videne.begin(), videne.end(), pole) == videne.end());
            videne.push_back(pole);
            QVERIFY2(z.captured(2).toDouble() <= predchozi, qPrintable(rada.join(u'\n')));
            predchozi = z.captured(2).toDouble();
        }

        m.posli("go");
        const QStringList tah = m.radky(3);
        QCOMPARE(tah.size(), 3);
        QCOMPARE(tah[0], QStringLiteral("status Tavrela přemýšlí…"));
        const QRegularExpressionMatch z = radek_tahu.match(tah[1]);
        QVERIFY2(z.hasMatch() && z.hasCaptured(3), qPrintable(tah[1]));
        QVERIFY2(legalni & motor::bit(pole_z(z.captured(1))), qPrintable(tah[1]));
        QCOMPARE(tah[2], QStringLiteral("status"));

        // Faults: each a line on standard error, the position left as it was.
        for (const QByteArray& spatne : {QByteArray("foo"), QByteArray("move z9"), QByteArray("move D4"),
                                          QByteArray("move pa"), QByteArray("set game (;B[f5"),
                                          QByteArray("set game (;B[a1];)"), QByteArray("set depth 61"),
                                          QByteArray("hint x"), QByteArray("ping"), QByteArray("set colour red"),
                                          "set game " + QByteArray(2'000'000, '(')})
            m.posli(spatne);
        m.posli("ping 42");
        QCOMPARE(m.radky(1), QStringList{QStringLiteral("pong 42")});
        m.posli("hint 1");
        const QStringList po_chybach = m.radky(2);
        QCOMPARE(po_chybach.size(), 2);
        QVERIFY2(legalni & motor::bit(pole_z(radek_search.match(po_chybach[1]).captured(1))), qPrintable(po_chybach[1]));
        m.posli("learn");
        QCOMPARE(m.radky(1), QStringList{QStringLiteral("learned")});

        m.proces.closeWriteChannel();
        QVERIFY(m.proces.waitForFinished(20000 * POMALEJI));
        QCOMPARE(m.proces.exitStatus(), QProcess::NormalExit);
        QCOMPARE(m.proces.exitCode(), 0);
        QCOMPARE(m.proces.readAllStandardOutput(), QByteArray());
        const QStringList chyby = QString::fromUtf8(m.proces.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(chyby.size(), 11);
        for (const QString& c : chyby)
            QVERIFY2(c.startsWith(QStringLiteral("tavrela-engine: řádek ")), qPrintable(c));
        QVERIFY(chyby[0].contains(QStringLiteral("„foo“")));
        QVERIFY(chyby[2].contains(QStringLiteral("D4 není možný: pole je obsazené")));
        QVERIFY(chyby[5].contains(QStringLiteral("Tah 1 (a1)")));
        QVERIFY2(chyby[10].contains(QStringLiteral("delší než")), qPrintable(chyby[10]));
    }

    // Near the end the values are exact: each of the best moves with the solver's own value,
    // marked as solved, and the pass of a side without a move.
    void hodnoty_presne()
    {
        for (const int klic : {3, 7, 11}) {
            const std::vector<int> tahy = partie(klic, 52);
            const zapis::Hra hra = po(tahy);
            QVERIFY(!hra.skoncila());
            std::vector<int> ocekavane;
            const motor::Pozice p = hra.pozice();
            for (motor::Bitboard b = motor::tahy(p.hrac, p.souper); b; b &= b - 1) {
                const int pole = std::countr_zero(b);
                ocekavane.push_back(-presne(motor::zahraj(p, pole, motor::otocene(pole, p.hrac, p.souper))));
            }
            std::sort(ocekavane.rbegin(), ocekavane.rend());
            const int n = std::min<int>(3, int(ocekavane.size()));

            Motor m;
            m.posli("set depth 60");
            m.posli("set game " + ggf(tahy));
            m.posli("hint 3");
            const QStringList rada = m.radky(1 + n);
            QCOMPARE(rada.size(), 1 + n);
            for (int i = 0; i < n; ++i) {
                const QRegularExpressionMatch z = radek_search.match(rada[i + 1]);
                QVERIFY2(z.hasMatch(), qPrintable(rada[i + 1]));
                QCOMPARE(z.captured(3), QStringLiteral("100%"));
                QCOMPARE(z.captured(2), QString::asprintf("%d.00", ocekavane[std::size_t(i)]));
                const int pole = pole_z(z.captured(1));
                QCOMPARE(-presne(motor::zahraj(p, pole, motor::otocene(pole, p.hrac, p.souper))),
                         ocekavane[std::size_t(i)]);
            }
        }

        // A side that must pass, and after the other side's reply has a move again.
        std::vector<int> pred_pasem;
        for (int klic = 1; klic < 64 && pred_pasem.empty(); klic += 2) {
            pred_pasem = partie(klic, 200, true);
            zapis::Hra h = po(pred_pasem);
            h.zahraj(motor::PAS);
            h.zahraj(std::countr_zero(motor::tahy(h.pozice().hrac, h.pozice().souper)));
            if (pred_pasem.empty() || h.musi_pasovat() || h.skoncila())
                pred_pasem.clear();
        }
        QVERIFY(!pred_pasem.empty());
        Motor m;
        m.posli("set depth 4");
        m.posli("set game " + ggf(pred_pasem));
        m.posli("go");
        m.posli("hint 2");
        const QStringList pas = m.radky(5);
        QCOMPARE(pas.size(), 5);
        QCOMPARE(pas[1], QStringLiteral("=== PA"));
        QVERIFY2(pas[4].startsWith(QStringLiteral("search PA ")), qPrintable(pas[4]));
        // The pass played, or left out by the front end before the other side's move: either way
        // the engine goes on from the position after that move.
        zapis::Hra hra = po(pred_pasem);
        QCOMPARE(hra.zahraj(motor::PAS), zapis::Hra::Tah::zahran);
        const int x = std::countr_zero(motor::tahy(hra.pozice().hrac, hra.pozice().souper));
        QCOMPARE(hra.zahraj(x), zapis::Hra::Tah::zahran);
        const QByteArray tah_x = "move " + QByteArray::fromStdString(zapis::nazev_pole(x));
        for (const QByteArray& tahy : {"move PA\n" + tah_x, tah_x}) {
            Motor dale;
            dale.posli("set depth 4");
            dale.posli("set game " + ggf(pred_pasem));
            dale.posli(tahy);
            dale.posli("go");
            const QStringList r = dale.radky(3);
            QCOMPARE(r.size(), 3);
            const QRegularExpressionMatch z = radek_tahu.match(r[1]);
            QVERIFY2(z.hasMatch(), qPrintable(r[1]));
            zapis::Hra h = hra;
            QCOMPARE(h.zahraj(pole_z(z.captured(1))), zapis::Hra::Tah::zahran);
        }
    }

    // A game from another start (BO): the moves are the start's.
    void jiny_zacatek()
    {
        Motor m;
        // White to move (its moves d1, d2 and d3): the answer must be legal from this start.
        zapis::Zacatek z;
        z.cerne = motor::bit(0) | motor::bit(2) | motor::bit(10);
        z.bile = motor::bit(1) | motor::bit(9);
        z.cerny_na_tahu = false;
        zapis::Partie p;
        p.zacatek = z;
        m.posli("set depth 3");
        m.posli(QByteArray("set game ") + QByteArray::fromStdString(zapis::ggf(p)));
        m.posli("go");
        const QStringList tah = m.radky(3);
        QCOMPARE(tah.size(), 3);
        const QRegularExpressionMatch shoda = radek_tahu.match(tah[1]);
        QVERIFY2(shoda.hasMatch(), qPrintable(tah[1]));
        zapis::Hra h(z);
        QCOMPARE(h.zahraj(pole_z(shoda.captured(1))), zapis::Hra::Tah::zahran);
    }

    // A ping stops the search that runs: the move comes at once, then the pong.
    void ping_zastavi()
    {
        Motor m;
        m.posli("set depth 60");
        m.posli("set game " + ggf({}));
        m.posli("go");
        QCOMPARE(m.radky(1), QStringList{QStringLiteral("status Tavrela přemýšlí…")});
        QElapsedTimer t;
        t.start();
        m.posli("ping 5");
        const QStringList r = m.radky(3);
        QCOMPARE(r.size(), 3);
        QVERIFY2(radek_tahu.match(r[0]).hasMatch(), qPrintable(r[0]));
        QCOMPARE(r[1], QStringLiteral("status"));
        QCOMPARE(r[2], QStringLiteral("pong 5"));
        // The budget of depth 60 is 6 s; stopped, the search answers within a fraction of it.
        QVERIFY2(t.elapsed() < 1500 * POMALEJI, qPrintable(QString::number(t.elapsed())));
        QCOMPARE(nboard::sila_hloubky(60).cas_ms, 6000);
        // quit ends the session at once too, even with a search running.
        m.posli("go");
        m.posli("quit");
        QVERIFY(m.proces.waitForFinished(1500 * POMALEJI));
        QCOMPARE(m.proces.exitCode(), 0);
    }

    void sila()
    {
        // Each depth plays at least as strong as the one below.
        int uroven = 0, cas = 0;
        for (int h = 1; h <= 60; ++h) {
            const nboard::Sila s = nboard::sila_hloubky(h);
            const int c = s.cas_ms >= 0 ? s.cas_ms : motor::cas_urovne(s.uroven);
            QVERIFY(s.uroven >= uroven && s.uroven <= motor::pocet_urovni());
            QVERIFY(s.uroven > uroven || c >= cas);
            uroven = s.uroven;
            cas = c;
        }
        QCOMPARE(uroven, motor::pocet_urovni());
    }
};

QTEST_GUILESS_MAIN(TestNboard)
#include "test_nboard.moc"
